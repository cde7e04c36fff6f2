#include "ui/dir_list_box.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include "common/app_folder.h"
#include "common/runtime_error.h"

namespace ui {

DirListBox::DirListBox(QWidget* parent, const QString& name) : ListBox(parent, name, false) {}

void DirListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    ListBox::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton) return;
    if (QListWidgetItem* item = itemAt(e->position().toPoint())) {
        setCurrentItem(item);
        openHighlighted();
    }
}

void DirListBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        openHighlighted();
        return;
    }
    ListBox::keyPressEvent(e);
}

QString DirListBox::folderAt(int index) const {
    return index >= 0 && index < folders_.size() ? folders_[index] : QString();
}

void DirListBox::setPath(const QString& path) {
    if (!common::folderExists(path))
        throw common::RuntimeError(common::ErrPathNotFound, "Path not found: " + path);
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const bool changed = clean != path_;
    path_ = clean;
    Refresh();
    if (changed && Change) Change();
}

void DirListBox::openHighlighted() {
    const QString folder = highlighted();
    if (folder.isEmpty()) return;
    try {
        setPath(folder);
    } catch (const common::RuntimeError&) {
        Refresh();  // gone meanwhile
    }
}

void DirListBox::up() {
    if (path_.isEmpty()) return;
    const QString parent = QFileInfo(path_).absolutePath();
    if (parent != path_) setPath(parent);
}

void DirListBox::addLine(int depth, const QString& name) {
    // Indented on the screen; read out by its name alone.
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, this);
    item->setData(Qt::AccessibleTextRole, name);
}

void DirListBox::Refresh() {
    QSignalBlocker quiet(this);
    clear();
    folders_.clear();
    if (path_.isEmpty()) return;
    QStringList chain;
    for (QString p = path_;; p = QFileInfo(p).absolutePath()) {
        chain.prepend(p);
        if (QFileInfo(p).absolutePath() == p) break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = QFileInfo(p).fileName();
        addLine(depth, name.isEmpty() ? QDir::toNativeSeparators(p) : name);
        folders_ << p;
        ++depth;
    }
    QStringList subs = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator col;
    col.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(subs.begin(), subs.end(),
              [&](const QString& a, const QString& b) { return col.compare(a, b) < 0; });
    for (const QString& s : subs) {
        addLine(depth, s);
        folders_ << path_ + (path_.endsWith('/') ? "" : "/") + s;
    }
    setCurrentRow(-1);
}

}  // namespace ui
