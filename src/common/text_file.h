#pragma once
// Text and list files: Windows-1250, written with CR LF, read with CR LF or LF. A list file is
// one item a line; lines are kept exactly (never trimmed), an empty line inside the file is a
// line, a final line break only ends the last line, and an empty file has no lines.

#include <QString>
#include <QStringList>
#include <vector>

namespace common {

// Raise RuntimeError 53/76 when the file is missing, 75 when it cannot be read. In the user
// data tree a symbolic link counts as a missing file, or folder (user_data.h).
QString readText(const QString& path);
QStringList readLines(const QString& path);

// Split text the way readLines does.
QStringList splitLines(const QString& text);

// Write the whole file anew through a temporary file and a rename, so a crash never leaves
// half a file. Raise 76 when the folder is missing, 75 when it cannot be written. In the user
// data tree a link to a file is replaced by a plain file, a folder link counts as a missing
// folder, and a new file shares like its folder.
void writeText(const QString& path, const QString& text);
void writeLines(const QString& path, const QStringList& lines);

// The bytes that writeLines would write for `lines` put in front of the lines of the file. The
// file's own lines are copied as they stand where they already end with CR LF, so a long file
// is read once and never decoded. With `missingIsEmpty` a missing file has no lines; any other
// failure to read raises as readLines does.
QByteArray linesInFront(const QString& path, const QStringList& lines, bool missingIsEmpty);

// What tells whether a file has changed since it was read: its path, its inode (a file written
// anew through a rename is another one), its size and its times to the nanosecond; a missing
// file has none. What was read from files that are opened again and again is read anew only
// once one of them has changed.
struct FileStamp {
    QString path;
    bool exists = false;
    qint64 inode = 0, size = 0, modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
using FileStamps = std::vector<FileStamp>;
FileStamps fileStamps(const QStringList& paths);

// Raw bytes, for callers that need them (pictures, RTF).
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

}  // namespace common
