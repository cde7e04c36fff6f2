/*
 * Shows one folder as an indented tree of its ancestors and its subfolders. Double click, Enter
 * and up() all lead to setPath, which stores the cleaned path, has Refresh rebuild the lines and
 * then reports the change. Refresh fills folders_ in step with the visible lines, so a row number
 * finds its full path.
 */
#include "ui/dir_list_box.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include "common/app_folder.h"
#include "common/runtime_error.h"

namespace ui {

DirListBox::DirListBox(QWidget* parent, const QString& name) : ListBox(parent, name, false) {
    // Indented on the screen; read out by its name alone.
    lines().setReadWithoutIndent(true);
}

void DirListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    ListBox::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton) return;
    const QModelIndex line = indexAt(e->position().toPoint());
    if (line.isValid()) {
        setCurrentRow(line.row());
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

// Enter opens the line even in a window whose default button answers Enter.
bool DirListBox::pressedByKey(int key) const {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString DirListBox::folderAt(int index) const {
    return index >= 0 && index < folders_.size() ? folders_[index] : QString();
}

void DirListBox::setPath(const QString& path) {
    if (!common::folderExists(path))
        throw common::RuntimeError(common::ErrPathNotFound, "Path not found: " + path);
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const bool changed = clean != path_;
    // Path and lines are updated before Change runs, so its handler sees the new folder. Setting
    // the same folder again only rereads it.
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
        // When the existence check in setPath throws, path_ is still the old folder, so this
        // rereads that one.
        Refresh();  // gone meanwhile
    }
}

void DirListBox::up() {
    if (path_.isEmpty()) return;
    const QString parent = QFileInfo(path_).absolutePath();
    if (parent != path_) setPath(parent);
}

void DirListBox::Refresh() {
    QSignalBlocker quiet(this);
    clear();
    folders_.clear();
    if (path_.isEmpty()) return;
    QStringList chain;
    for (QString p = path_;; p = QFileInfo(p).absolutePath()) {
        chain.prepend(p);
        // The root is its own parent, which ends the climb.
        if (QFileInfo(p).absolutePath() == p) break;
    }
    QStringList shown;
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = QFileInfo(p).fileName();
        // For /usr/share the lines are "/", "usr" after 2 spaces and "share" after 4; depth ends
        // at 3, so subfolders get 6.
        shown << QString(depth * 2, ' ') + (name.isEmpty() ? QDir::toNativeSeparators(p) : name);
        folders_ << p;
        ++depth;
    }
    QStringList subs = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator col;
    col.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(subs.begin(), subs.end(),
              [&](const QString& a, const QString& b) { return col.compare(a, b) < 0; });
    for (const QString& s : subs) {
        shown << QString(depth * 2, ' ') + s;
        // The root already ends in a slash, so a second one is not added.
        folders_ << path_ + (path_.endsWith('/') ? "" : "/") + s;
    }
    addItems(shown);
    setCurrentRow(-1);
}

}  // namespace ui
