#include "common/user_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/app_folder.h"

namespace common {

bool inUserData(const QString& path) {
    // Content trees come from Windows, so the folder may be spelled in any case.
    const QString root = QDir::cleanPath(appFolder() + QStringLiteral("/soubory_uzivatel"));
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return p.compare(root, Qt::CaseInsensitive) == 0 ||
           p.startsWith(root + QLatin1Char('/'), Qt::CaseInsensitive);
}

bool isUserDataLink(const QString& path) {
    return inUserData(path) && QFileInfo(path).isSymLink();  // the cheap test first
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
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (folderExists(target)) return true;
    QStringList missing;
    for (QString p = target; !QFileInfo::exists(p) && p != QFileInfo(p).absolutePath();
         p = QFileInfo(p).absolutePath())
        missing.prepend(p);
    for (const QString& p : missing) {
        if (QDir().mkdir(p)) {
            if (inUserData(p)) shareLikeFolder(p);
        } else if (!folderExists(p)) {  // not made meanwhile by another copy either
            return false;
        }
    }
    return folderExists(target);
}

bool createFile(const QString& path) {
    if (isUserDataLink(path)) QFile::remove(path);
    // O_EXCL never follows a link, and never truncates a file another copy has just made.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        if (inUserData(path)) shareLikeFolder(path);
        return true;
    }
    return errno == EEXIST && fileExists(path) && !isUserDataLink(path);
}

}  // namespace common
