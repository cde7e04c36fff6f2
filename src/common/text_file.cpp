#include "common/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/plain_file.h"
#include "common/runtime_error.h"
#include "common/user_data.h"

namespace common {

QByteArray readBytes(const QString& path) {
    if (path.isEmpty()) throw RuntimeError(ErrBadCall, "No file name");
    if (isUserDataLink(path)) raiseMissing(path);
    // Opened first and asked why only when that fails: a folder of many files is read fast.
    // Only a plain file is read, and nothing planted in its place can make the program wait.
    struct stat st {};
    const int fd = openPlainFile(QFile::encodeName(path), 0, &st);
    if (fd < 0) {
        // A folder is refused, as a missing file; a socket (which cannot be opened) or a pipe
        // is there, and cannot be read.
        if ((errno != EINVAL && errno != ENXIO) || S_ISDIR(st.st_mode))
            if (!fileExists(path)) raiseMissing(path);
        throw RuntimeError(ErrPathFileAccess, "Cannot read " + path);
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw RuntimeError(ErrPathFileAccess, "Cannot read " + path);
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw RuntimeError(ErrPathFileAccess, "Cannot read " + path);
    return bytes;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) throw RuntimeError(ErrBadCall, "No file name");
    // In the user data tree a folder link counts as a missing folder.
    if (!folderExists(QFileInfo(path).absolutePath()))
        throw RuntimeError(ErrPathNotFound, "Path not found: " + path);
    // QSaveFile writes to the target of a link; in the user data tree the link goes instead.
    const bool shared = inUserData(path);
    if (!clearForWriting(path)) throw RuntimeError(ErrPathNotFound, "Path not found: " + path);
    const bool made = shared && !QFileInfo::exists(path);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw RuntimeError(ErrPathFileAccess, "Cannot write " + path);
    // A link put back meanwhile, in the file's place or on the way to it, gets nothing.
    if (shared && isUserDataLink(path)) {
        f.cancelWriting();
        throw RuntimeError(ErrPathFileAccess, "Cannot write " + path);
    }
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        throw RuntimeError(ErrPathFileAccess, "Cannot write " + path);
    }
    if (shared && isUserDataLink(path)) {
        f.cancelWriting();
        throw RuntimeError(ErrPathFileAccess, "Cannot write " + path);
    }
    if (!f.commit()) throw RuntimeError(ErrPathFileAccess, "Cannot write " + path);
    if (made) shareLikeFolder(path);
}

QString readText(const QString& path) {
    return decode1250(readBytes(path));
}

QStringList splitLines(const QString& text) {
    if (text.isEmpty()) return {};
    QStringList lines = text.split('\n');
    if (text.endsWith('\n')) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    return lines;
}

FileStamps fileStamps(const QStringList& paths) {
    FileStamps out;
    out.reserve(size_t(paths.size()));
    for (const QString& path : paths) {
        FileStamp& f = out.emplace_back();
        f.path = path;
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) continue;
        f.exists = true;
        f.inode = qint64(st.st_ino);
        f.size = qint64(st.st_size);
        f.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        f.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    }
    return out;
}

QStringList readLines(const QString& path) {
    // As splitLines(readText(path)), each line decoded straight from the file's bytes: a
    // results file of tens of thousands of lines is not first made one long text.
    const QByteArray bytes = readBytes(path);
    QStringList lines;
    const qsizetype n = bytes.size();
    const char* d = bytes.constData();
    lines.reserve(bytes.count('\n') + 1);
    for (qsizetype start = 0; start < n;) {
        const char* nl = static_cast<const char*>(memchr(d + start, '\n', size_t(n - start)));
        const qsizetype end = nl ? nl - d : n;
        qsizetype len = end - start;
        if (len > 0 && d[end - 1] == '\r') --len;
        lines << decode1250(QByteArray::fromRawData(d + start, len));
        start = end + 1;
    }
    return lines;
}

void writeText(const QString& path, const QString& text) {
    writeBytes(path, encode1250(text));
}

namespace {

QByteArray linesBytes(const QStringList& lines) {
    QString text;
    for (const QString& l : lines) {
        text += l;
        text += "\r\n";
    }
    return encode1250(text);
}

// Whether writing the lines read from `bytes` gives `bytes` again: every line ends with CR LF
// (the code page maps every byte to a character and back).
bool writtenAsRead(const QByteArray& bytes) {
    if (bytes.isEmpty()) return true;
    if (!bytes.endsWith('\n')) return false;
    const char* d = bytes.constData();
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1))
        if (at == 0 || d[at - 1] != '\r') return false;
    return true;
}

}  // namespace

void writeLines(const QString& path, const QStringList& lines) {
    writeBytes(path, linesBytes(lines));
}

QByteArray linesInFront(const QString& path, const QStringList& lines, bool missingIsEmpty) {
    QByteArray old;
    try {
        old = readBytes(path);
    } catch (const RuntimeError& e) {
        if (!missingIsEmpty || e.number() != ErrFileNotFound) throw;
    }
    QByteArray out = linesBytes(lines);
    out += writtenAsRead(old) ? old : linesBytes(splitLines(decode1250(old)));
    return out;
}

}  // namespace common
