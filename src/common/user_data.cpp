#include "common/user_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/app_folder.h"

namespace common {

namespace {

QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The length of the tree's own folder at the start of the clean absolute path `p`, or -1 when
// `p` lies outside the tree. Content trees come from Windows, so the folder may be spelled in
// any case.
qsizetype treeRootLength(const QString& p) {
    const QString root = userDataFolder();
    if (p.size() < root.size() || !p.startsWith(root, Qt::CaseInsensitive)) return -1;
    if (p.size() == root.size() || p[root.size()] == QLatin1Char('/')) return root.size();
    return -1;
}

// Whether a ".." leads back up somewhere in `path`: the folders it names are then not those
// that a clean path names once a link is on the way.
bool climbs(const QString& path) {
    return path == QLatin1String("..") || path.startsWith(QLatin1String("../")) ||
           path.contains(QLatin1String("/../")) || path.endsWith(QLatin1String("/.."));
}

bool isLink(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// One lstat per part of `p` from the first below the tree's folder to the folder of the last
// part, and the last part too `withLast`. A part that is not there ends the look: nothing
// below it is there either.
bool linkBelowRoot(const QString& p, qsizetype rootLength, bool withLast) {
    QByteArray bytes = QFile::encodeName(p);
    const qsizetype rootBytes = QFile::encodeName(p.left(rootLength)).size();
    char* d = bytes.data();
    for (qsizetype i = rootBytes + 1; i < bytes.size(); ++i) {
        if (d[i] != '/') continue;
        d[i] = '\0';
        struct stat st {};
        const int r = ::lstat(d, &st);
        d[i] = '/';
        if (r != 0) return false;
        if (S_ISLNK(st.st_mode)) return true;
    }
    return withLast && bytes.size() > rootBytes && isLink(bytes);
}

bool linkOnTheWay(const QString& path, bool withLast) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString p = QDir::cleanPath(absolute);
    const qsizetype root = treeRootLength(p);
    if (root < 0) return false;
    if (climbs(absolute)) return true;  // the cheap test first
    return linkBelowRoot(p, root, withLast);
}

}  // namespace

QString userDataFolder() {
    return QDir::cleanPath(appFolder() + QStringLiteral("/soubory_uzivatel"));
}

bool inUserData(const QString& path) {
    return treeRootLength(cleanAbsolute(path)) >= 0;
}

bool isUserDataLink(const QString& path) {
    return linkOnTheWay(path, true);
}

bool userDataFolderIsLink(const QString& path) {
    return linkOnTheWay(path, false);
}

bool clearForWriting(const QString& path) {
    if (!inUserData(path)) return true;
    if (userDataFolderIsLink(path)) return false;
    const QByteArray self = QFile::encodeName(path);
    // unlink never follows a link: the link goes, what it leads to stays.
    if (isLink(self) && ::unlink(self.constData()) != 0 && errno != ENOENT) return false;
    return true;
}

bool removeUserFile(const QString& path) {
    if (userDataFolderIsLink(path)) return false;
    const QByteArray self = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(self.constData(), &st) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) return false;
    return ::unlink(self.constData()) == 0 || errno == ENOENT;
}

bool removeUserFolder(const QString& path) {
    if (userDataFolderIsLink(path)) return false;
    const QByteArray self = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(self.constData(), &st) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) {
        if (!S_ISLNK(st.st_mode)) return false;  // a file is no folder to delete
        return ::unlink(self.constData()) == 0 || errno == ENOENT;
    }
    // Links inside go alone too: removeRecursively deletes a link, never what it leads to.
    return QDir(path).removeRecursively();
}

void shareLikeFolder(const QString& path) {
    const QByteArray self = QFile::encodeName(path);
    const QByteArray parent = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat folder {};
    struct stat made {};
    if (::stat(parent.constData(), &folder) != 0 || !(folder.st_mode & S_IWGRP)) return;
    if (::lstat(self.constData(), &made) != 0 || S_ISLNK(made.st_mode)) return;
    // chmod keeps the set-group-ID bit a folder got from its parent only when it is given.
    const mode_t add = S_IRGRP | S_IWGRP | (S_ISDIR(made.st_mode) ? S_IXGRP : 0);
    ::chmod(self.constData(), (made.st_mode & 07777) | add);
}

bool makeFolders(const QString& path) {
    const QString target = cleanAbsolute(path);
    if (isUserDataLink(target)) return false;
    if (folderExists(target)) return true;
    // Inside the tree a part counts as there only as itself: lstat, never through a link.
    const qsizetype root = treeRootLength(target);
    auto there = [root](const QString& p) {
        if (root < 0 || p.size() <= root) return QFileInfo::exists(p);
        struct stat st {};
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0;
    };
    QStringList missing;
    for (QString p = target; !there(p) && p != QFileInfo(p).absolutePath();
         p = QFileInfo(p).absolutePath())
        missing.prepend(p);
    for (const QString& p : missing) {
        const bool shared = inUserData(p);
        if (shared && userDataFolderIsLink(p)) return false;  // put there meanwhile
        if (QDir().mkdir(p)) {
            if (shared) shareLikeFolder(p);
        } else if (!folderExists(p)) {  // not made meanwhile by another copy either
            return false;
        }
    }
    return folderExists(target);
}

bool createFile(const QString& path) {
    if (!clearForWriting(path)) return false;
    // O_EXCL never follows a link, and never truncates a file another copy has just made.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        if (inUserData(path)) shareLikeFolder(path);
        return true;
    }
    return errno == EEXIST && fileExists(path);
}

}  // namespace common
