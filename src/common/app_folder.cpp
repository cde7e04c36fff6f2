#include "common/app_folder.h"

#include <QDir>
#include <QFileInfo>

#include "common/runtime_error.h"
#include "common/user_data.h"

namespace common {

namespace {
QString& folderRef() {
    static QString folder = QDir::currentPath();
    return folder;
}
}  // namespace

QString appFolder() {
    return folderRef();
}

void setAppFolder(const QString& folder) {
    QString f = QDir::cleanPath(folder);
    folderRef() = f;
}

QString resolvePath(const QString& base, const QString& relative) {
    QString rel = relative;
    rel.replace('\\', '/');
    while (rel.startsWith('/')) rel.remove(0, 1);
    const QString direct = base + "/" + rel;
    if (rel.isEmpty() || QFileInfo::exists(direct)) return direct;

    const QStringList parts = rel.split('/', Qt::SkipEmptyParts);
    QString current = base;
    for (int i = 0; i < parts.size(); ++i) {
        const QString candidate = current + "/" + parts[i];
        if (QFileInfo::exists(candidate)) {
            current = candidate;
            continue;
        }
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::Hidden |
                                                            QDir::System | QDir::NoDotAndDotDot);
        QString match;
        for (const QString& e : entries) {
            if (e.compare(parts[i], Qt::CaseInsensitive) == 0) {
                match = e;
                break;
            }
        }
        if (match.isEmpty()) {
            // Keep the rest as written: the caller reports the missing file.
            for (int j = i; j < parts.size(); ++j) current += "/" + parts[j];
            return current;
        }
        current += "/" + match;
    }
    return current;
}

QString appPath(const QString& relative) {
    return resolvePath(appFolder(), relative);
}

bool fileExists(const QString& path) {
    QFileInfo fi(path);
    return fi.exists() && fi.isFile() && !isUserDataLink(path);
}

bool folderExists(const QString& path) {
    QFileInfo fi(path);
    return fi.exists() && fi.isDir() && !isUserDataLink(path);
}

void raiseMissing(const QString& path) {
    const QString parent = QFileInfo(path).absolutePath();
    if (folderExists(parent)) throw RuntimeError(ErrFileNotFound, "File not found: " + path);
    throw RuntimeError(ErrPathNotFound, "Path not found: " + path);
}

}  // namespace common
