#include "ui/file_list_box.h"

#include <QCollator>
#include <QDir>
#include <QRegularExpression>

#include "common/app_folder.h"
#include "common/runtime_error.h"

namespace ui {

namespace {
bool matchesOne(const QString& name, QString pattern) {
    pattern = pattern.trimmed();
    if (pattern.isEmpty()) return false;
    if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) return true;
    if (pattern.endsWith('.')) {  // "*." and "abc.": no extension at all
        if (name.contains('.')) return false;
        pattern.chop(1);
    }
    QString rx;
    for (const QChar c : pattern) {
        if (c == '*')
            rx += QStringLiteral(".*");
        else if (c == '?')
            rx += '.';
        else
            rx += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression re(QRegularExpression::anchoredPattern(rx),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}
}  // namespace

bool matchesFilePattern(const QString& fileName, const QString& pattern) {
    for (const QString& p : pattern.split(';'))
        if (matchesOne(fileName, p)) return true;
    return false;
}

FileListBox::FileListBox(QWidget* parent, const QString& name) : ListBox(parent, name, false) {}

void FileListBox::setPath(const QString& path) {
    if (!common::folderExists(path))
        throw common::RuntimeError(common::ErrPathNotFound, "Path not found: " + path);
    path_ = path;
    Refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern.isEmpty() ? QStringLiteral("*.*") : pattern;
    if (!path_.isEmpty()) Refresh();
}

void FileListBox::Refresh() {
    QSignalBlocker quiet(this);
    clear();
    if (path_.isEmpty()) return;
    QStringList names;
    const QStringList entries = QDir(path_).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& n : entries)
        if (matchesFilePattern(n, pattern_)) names << n;
    QCollator col;
    col.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return col.compare(a, b) < 0; });
    addItems(names);
    setCurrentRow(-1);
}

}  // namespace ui
