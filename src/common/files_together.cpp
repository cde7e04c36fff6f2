#include "common/files_together.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <optional>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/share_lock.h"
#include "common/user_data.h"

namespace common {

namespace {

constexpr int kRandomChars = 6;
const char* const kSuffix = ".part";

QString failingPath;  // WriteFailure

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

[[noreturn]] void cannotWrite(const QString& path) {
    throw RuntimeError(ErrPathFileAccess, "Cannot write " + path);
}

// ".<file name>." in front of the random part: the copies of one file only, never another file
// of the folder (a results file ends with ".txt", these with ".part").
// The copy's name must be a file name too: the name of a file whose own name nearly fills the
// limit is cut in front of its random part, never within a character.
QString copyPrefix(const QString& target) {
    QString name = QFileInfo(target).fileName();
    const QString rest = QString(kRandomChars, QLatin1Char('x')) + QLatin1String(kSuffix);
    while (!name.isEmpty() && !fitsFileName(QLatin1Char('.') + name + QLatin1Char('.'), rest)) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
    }
    return QLatin1Char('.') + name + QLatin1Char('.');
}

bool isCopyOf(const QString& name, const QString& prefix) {
    return name.size() == prefix.size() + kRandomChars + qsizetype(qstrlen(kSuffix)) &&
           name.startsWith(prefix) && name.endsWith(QLatin1String(kSuffix));
}

void removeLeftovers(const QString& target) {
    const QString prefix = copyPrefix(target);
    const QDir dir(QFileInfo(target).absolutePath());
    const QStringList names =
        dir.entryList({QStringLiteral(".*") + QLatin1String(kSuffix)},  // no name's own wildcards
                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : names)
        if (isCopyOf(n, prefix)) ::unlink(native(dir.filePath(n)).constData());  // never a folder
}

QString copyName(const QString& target) {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString random;
    for (int i = 0; i < kRandomChars; ++i)
        random += QLatin1Char(kChars[QRandomGenerator::system()->bounded(int(sizeof kChars) - 1)]);
    return QFileInfo(target).absolutePath() + QLatin1Char('/') + copyPrefix(target) + random +
           QLatin1String(kSuffix);
}

// A new file of its own beside `target` (O_EXCL: never an existing file, never through a link).
int makeCopy(const QString& target, QString* made) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = copyName(target);
        const int fd =
            ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *made = name;
            return fd;
        }
        if (errno != EEXIST) break;
    }
    cannotWrite(target);
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= n;
    }
    return true;
}

// Writes `bytes` to a new copy beside `target`, flushed to the disk, with the permissions the
// file will have. Gives the copy's path.
QString writeCopy(const QString& target, const QByteArray& bytes, const struct stat* old,
                  bool shared) {
    QString name;
    const int fd = makeCopy(target, &name);
    const bool fails = !failingPath.isEmpty() && cleanAbsolute(target) == failingPath;
    bool ok = !fails && (!old || ::fchmod(fd, old->st_mode & 07777) == 0) && writeAll(fd, bytes) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(native(name).constData());
        cannotWrite(target);
    }
    if (!old && shared) shareLikeFolder(name);
    return name;
}

// Keeps what is at `target` (a file or a link) under a second name, so it can be put back.
std::optional<QString> keepOld(const QString& target, const struct stat& old) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = copyName(target);
        // A second name for the same file, where the file system has them.
        if (::linkat(AT_FDCWD, native(target).constData(), AT_FDCWD, native(name).constData(), 0) ==
            0)
            return name;
        if (errno == EEXIST) continue;
        if (S_ISLNK(old.st_mode)) {
            char to[4096];
            const ssize_t n = ::readlink(native(target).constData(), to, sizeof to - 1);
            if (n < 0) return std::nullopt;
            to[n] = '\0';
            if (::symlink(to, native(name).constData()) == 0) return name;
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        QFile f(target);
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) return std::nullopt;
        try {
            return writeCopy(target, bytes, &old, false);
        } catch (const RuntimeError&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

struct Pending {
    QString target;  // the file put in place (outside the user data tree a link's target)
    QByteArray bytes;
    bool shared = false;
    std::optional<struct stat> old;  // what was there
    QString copy;                    // the new content, complete
    QString kept;                    // the old file, while it may be put back
};

// A rename onto a file that another computer is reading fails on a share until it is closed.
bool renameRetrying(const QByteArray& from, const QByteArray& to) {
    return retryOnShare([&] { return ::rename(from.constData(), to.constData()); });
}

void syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Pending prepare(const NewContent& file) {
    if (file.path.isEmpty()) throw RuntimeError(ErrBadCall, "No file name");
    const QFileInfo info(file.path);
    const QString folder = info.absolutePath();
    if (!folderExists(folder)) throw RuntimeError(ErrPathNotFound, "Path not found: " + file.path);
    Pending p;
    p.target = info.absoluteFilePath();
    p.bytes = file.bytes;
    p.shared = inUserData(file.path);
    if (p.shared) {
        // A folder of the tree that is a link counts as missing: nothing is written through it.
        // A link in the file's own place is replaced by the plain file.
        const bool folderBelowTree = inUserData(QFileInfo(folder).absolutePath());
        if ((folderBelowTree && isUserDataLink(folder)) ||
            (isUserDataLink(file.path) && !info.isSymLink()))
            throw RuntimeError(ErrPathNotFound, "Path not found: " + file.path);
    } else if (info.isSymLink()) {
        p.target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    }
    struct stat st {};
    if (::lstat(native(p.target).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return p;  // no file: putting one in its place fails, undone
        if (!S_ISLNK(st.st_mode) && ::access(native(p.target).constData(), W_OK) != 0)
            cannotWrite(file.path);
        p.old = st;
    } else if (errno != ENOENT) {
        cannotWrite(file.path);
    }
    return p;
}

// Removes the copies that were not put in place, whatever happened.
struct Tidy {
    std::vector<Pending>& files;
    ~Tidy() {
        for (const Pending& p : files) {
            if (!p.copy.isEmpty()) ::unlink(native(p.copy).constData());
            if (!p.kept.isEmpty()) ::unlink(native(p.kept).constData());
        }
    }
};

}  // namespace

void writeTogether(const std::vector<NewContent>& files) {
    std::vector<Pending> pending;
    for (const NewContent& f : files) pending.push_back(prepare(f));
    Tidy tidy{pending};
    for (const Pending& p : pending) removeLeftovers(p.target);
    for (Pending& p : pending) {
        const struct stat* old = p.old && !S_ISLNK(p.old->st_mode) ? &*p.old : nullptr;
        p.copy = writeCopy(p.target, p.bytes, old, p.shared);
    }
    // Every file but the last keeps its old self, so that a failed rename after it can undo it.
    for (size_t i = 0; i + 1 < pending.size(); ++i) {
        Pending& p = pending[i];
        if (!p.old) continue;
        const std::optional<QString> kept = keepOld(p.target, *p.old);
        if (!kept) cannotWrite(p.target);
        p.kept = *kept;
    }
    // The renames follow one another with nothing between them, so a crash seldom falls there.
    std::vector<std::pair<QByteArray, QByteArray>> renames;
    for (const Pending& p : pending) renames.emplace_back(native(p.copy), native(p.target));
    size_t renamed = 0;
    while (renamed < renames.size() &&
           renameRetrying(renames[renamed].first, renames[renamed].second))
        ++renamed;
    for (size_t i = 0; i < renamed; ++i) pending[i].copy.clear();
    if (renamed < renames.size()) {
        // Those already in place go back to what they were.
        for (size_t j = 0; j < renamed; ++j) {
            Pending& done = pending[j];
            if (done.kept.isEmpty())
                ::unlink(renames[j].second.constData());  // there was none
            else if (renameRetrying(native(done.kept), renames[j].second))
                done.kept.clear();
        }
        cannotWrite(pending[renamed].target);
    }
    QStringList folders;
    for (const Pending& p : pending) {
        const QString folder = QFileInfo(p.target).absolutePath();
        if (!folders.contains(folder)) folders << folder;
    }
    for (const QString& folder : folders) syncFolder(folder);
}

WriteFailure::WriteFailure(const QString& path) : before_(failingPath) {
    failingPath = cleanAbsolute(path);
}

WriteFailure::~WriteFailure() {
    failingPath = before_;
}

}  // namespace common
