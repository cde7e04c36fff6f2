#include "common/app_folder.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <atomic>
#include <cerrno>

#include "common/runtime_error.h"
#include "common/user_data.h"

namespace common {

namespace {
// LookFailure: the paths whose next looks fail, and how many of them.
struct FailingLook {
    const LookFailure* owner;
    QString path;
    int left;
};
QMutex failingMutex;
QList<FailingLook> failingLooks;
std::atomic<int> failingCount{0};  // entries of failingLooks; none for every look but in tests

QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// True when a LookFailure takes this look at `path`.
bool lookFails(const QString& path) {
    if (failingCount.load() == 0) return false;
    const QString clean = cleanAbsolute(path);
    QMutexLocker lock(&failingMutex);
    for (FailingLook& f : failingLooks) {
        if (f.path != clean || f.left == 0) continue;
        --f.left;
        return true;
    }
    return false;
}

// 0 and the status of `path` when it could be looked at, else why not.
int look(const QString& path, struct stat* st) {
    if (lookFails(path)) return EIO;
    return ::stat(QFile::encodeName(path).constData(), st) == 0 ? 0 : errno;
}

// A look that says the path is not there, rather than that it could not be looked at.
bool notThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

QString& folderRef() {
    static QString folder = QDir::currentPath();
    return folder;
}
// A folder's entries by their case-folded names, the first by name of each kept. Listing the
// content folder (thousands of entries) for every path written in another case, or for every
// optional file that is missing, made opening some windows take a third of a second.
struct Listing {
    QDateTime modified;
    QHash<QString, QString> byFoldedName;
};

// A listing is kept only once its folder has been still for a while: a change made later then
// has a later time stamp even where the file system stamps only a few times a second, so a kept
// listing is never stale.
constexpr qint64 kSettledMs = 2000;

QString entryAnyCase(const QString& folder, const QString& name) {
    static QMutex mutex;
    static QHash<QString, Listing> listings;
    const QDateTime modified = QFileInfo(folder).lastModified();
    {
        QMutexLocker lock(&mutex);
        const auto it = listings.constFind(folder);
        if (it != listings.cend() && it->modified == modified)
            return it->byFoldedName.value(name.toCaseFolded());
    }
    Listing listing{modified, {}};
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // entryList sorts by name and the first entry of a folded name is the one meant; insert
    // keeps the last, hence the reverse walk.
    for (auto e = entries.crbegin(); e != entries.crend(); ++e)
        listing.byFoldedName.insert(e->toCaseFolded(), *e);
    const QString match = listing.byFoldedName.value(name.toCaseFolded());
    if (modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > kSettledMs) {
        QMutexLocker lock(&mutex);
        listings.insert(folder, std::move(listing));
    }
    return match;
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
        const QString match = entryAnyCase(current, parts[i]);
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
    if (lookFails(path)) return false;
    QFileInfo fi(path);
    return fi.exists() && fi.isFile() && !isUserDataLink(path);
}

bool folderExists(const QString& path) {
    if (lookFails(path)) return false;
    QFileInfo fi(path);
    return fi.exists() && fi.isDir() && !isUserDataLink(path);
}

void raiseMissing(const QString& path) {
    // A share that fails a look for a moment (EIO, ESTALE, EBUSY) or refuses it (EACCES) has
    // not said that the file is missing; nor has a plain file that is there at this look. A
    // link of the user data tree counts as missing.
    struct stat st {};
    const int own = look(path, &st);
    if (own != 0 ? !notThere(own) : S_ISREG(st.st_mode) && !isUserDataLink(path))
        throw RuntimeError(ErrPathFileAccess, "Cannot read " + path);
    const QString parent = QFileInfo(path).absolutePath();
    if (folderExists(parent)) throw RuntimeError(ErrFileNotFound, "File not found: " + path);
    const int up = look(parent, &st);
    if (up != 0 && !notThere(up)) throw RuntimeError(ErrPathFileAccess, "Cannot read " + path);
    throw RuntimeError(ErrPathNotFound, "Path not found: " + path);
}

LookFailure::LookFailure(const QString& path, int times) {
    QMutexLocker lock(&failingMutex);
    failingLooks.append({this, cleanAbsolute(path), times});
    ++failingCount;
}

LookFailure::~LookFailure() {
    QMutexLocker lock(&failingMutex);
    failingLooks.removeIf([this](const FailingLook& f) { return f.owner == this; });
    --failingCount;
}

}  // namespace common
