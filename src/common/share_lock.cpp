#include "common/share_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <optional>

#include "common/plain_file.h"
#include "common/user_data.h"

namespace common {

namespace {

// Removals and reads a file share answers with "busy" or a passing I/O error are tried again
// for this long.
constexpr int kRetryMs = 5000;
constexpr int kFirstPauseMs = 5;
constexpr int kLongestPauseMs = 100;
constexpr int kLookEveryMs = 300;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// A request that may succeed a moment later: the share is busy or briefly away.
bool passing(int error) {
    return error == EBUSY || error == EIO || error == ESTALE || error == EAGAIN || error == EINTR ||
           error == ETXTBSY;
}

QByteArray randomToken() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray out;
    for (int i = 0; i < 16; ++i)
        out += kChars[QRandomGenerator::system()->bounded(int(sizeof kChars) - 1)];
    return out;
}

const QByteArray& bootId() {
    static const QByteArray id = QSysInfo::bootUniqueId();
    return id;
}

// The tokens of the locks this process holds now.
QSet<QByteArray>& liveTokens() {
    static QSet<QByteArray> tokens;
    return tokens;
}

// The lines of a lock file, in the order other lock files of the program have them too: the
// process, the program, the computer, a token of this lock, the computer's boot.
QByteArray contentFor(const QByteArray& token) {
    return QByteArray::number(qint64(::getpid())) + "\nFlavinka_chlorovka\n" +
           QSysInfo::machineHostName().toUtf8() + '\n' + token + '\n' + bootId() + '\n';
}

struct Holder {
    bool named = false;
    qint64 pid = 0;
    QByteArray host, token, boot;
};

Holder holderOf(const QByteArray& content) {
    const QList<QByteArray> lines = content.split('\n');
    Holder h;
    if (lines.size() < 3 || lines[1].isEmpty()) return h;
    bool ok = false;
    h.pid = lines[0].toLongLong(&ok);
    if (!ok || h.pid <= 0) return h;
    h.named = true;
    h.host = lines[2];
    h.token = lines.value(3);
    h.boot = lines.value(4);
    return h;
}

enum class Read { Content, Missing, Failed };

// Reads a small file and closes it at once; never waits on a pipe planted in its place.
Read readSmall(const QString& path, QByteArray* out, struct stat* seen = nullptr) {
    struct stat st {};
    const int fd = openPlainFile(native(path), O_NOFOLLOW, &st);
    if (seen) *seen = st;
    if (fd < 0) return errno == ENOENT ? Read::Missing : Read::Failed;
    out->clear();
    bool ok = true;
    char buf[512];
    while (out->size() < 4096) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        out->append(buf, n);
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok ? Read::Content : Read::Failed;
}

// Removes the file, trying again while the share says it is open elsewhere. True when it is gone.
bool removeRetrying(const QString& path) {
    const QByteArray name = native(path);
    return retryOnShare([&name] {
        const int r = ::unlink(name.constData());
        return r != 0 && errno == ENOENT ? 0 : r;
    });
}

// Who holds a lock folder is written beside it rather than in it: a file that other computers
// open to read is one the server must take back from each of them before it may be deleted,
// which a file share does slowly (seconds, with a class waiting); a file that is only written
// again is not. So the owner file stays, and says "free" while nobody holds the lock.
QString ownerOf(const QString& lock) {
    return lock + QStringLiteral(".owner");
}

const QByteArray kFree = QByteArrayLiteral("free\n");

// Writes a small file whole and closes it; errno tells why not. One that cannot be written in
// place (another account's without the group's right to write, a link, a pipe) is replaced by a
// new one, which shares like its folder, so that every account of the class can write it next.
bool writeSmall(const QString& path, const QByteArray& content) {
    const QByteArray name = native(path);
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    struct stat before {};
    bool made = ::lstat(name.constData(), &before) != 0;
    int fd = ::open(name.constData(), flags | O_TRUNC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == ELOOP || errno == ENXIO)) {
        if (!removeRetrying(path)) return false;
        fd = ::open(name.constData(), flags | O_EXCL, 0666);
        made = true;
    }
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EIO;
        return false;
    }
    const char* at = content.constData();
    qsizetype left = content.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        at += n;
        left -= n;
    }
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) errno = passing(error) ? error : EIO;
    if (ok && made) shareLikeFolder(path);
    return ok;
}

// Removes a lock folder, and anything in it; its owner file says "free" first, so that a waiter
// never takes the next holder's lock for the one that was left. A lock file of an older kind is
// a plain file. True when nothing is there any more.
bool removeLock(const QString& lock) {
    struct stat st {};
    if (::lstat(native(lock).constData(), &st) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return removeRetrying(lock);
    if (!writeSmall(ownerOf(lock), kFree)) return false;
    const QByteArray name = native(lock);
    if (retryOnShare([&name] {
            const int r = ::rmdir(name.constData());
            return r != 0 && errno == ENOENT ? 0 : r;
        }))
        return true;
    if (errno != ENOTEMPTY && errno != EEXIST) return false;
    const QStringList inside =
        QDir(lock).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : inside) removeRetrying(lock + QLatin1Char('/') + n);
    return retryOnShare([&name] { return ::rmdir(name.constData()); });
}

// What a lock says of its owner: the owner file of a lock folder (none, or "free": a holder that
// has not yet said who it is, read as empty), or the lock file of an older kind itself.
Read readOwner(const QString& lock, QByteArray* out, struct stat* seen) {
    struct stat st {};
    if (::lstat(native(lock).constData(), &st) != 0)
        return errno == ENOENT ? Read::Missing : Read::Failed;
    if (!S_ISDIR(st.st_mode)) return readSmall(lock, out, seen);
    const Read read = readSmall(ownerOf(lock), out, seen);
    if (read == Read::Content && *out != kFree) return read;
    if (read == Read::Failed) return read;
    out->clear();
    if (read == Read::Missing) *seen = st;
    return Read::Content;
}

// Makes the lock: a folder, since making one is the request a file share answers for one
// computer only, however many ask at once (a new file may be made by two of them), then names
// its owner. errno tells why not.
bool make(const QString& lock, const QByteArray& content) {
    if (::mkdir(native(lock).constData(), 0777) != 0) return false;
    if (writeSmall(ownerOf(lock), content)) return true;
    const int error = errno;
    ::rmdir(native(lock).constData());
    errno = error;
    return false;
}

// How old the lock at `path` is by the clock of the computer that keeps the folder: the time a
// file made there now gets, less the lock's. Other computers' clocks may be off by minutes.
std::optional<qint64> ageOnItsDisk(const QString& path, const struct stat& lock) {
    const QFileInfo info(path);
    const QString probe = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                          QLatin1Char('.') + QString::fromLatin1(randomToken()) +
                          QStringLiteral(".clock");
    const int fd = ::open(native(probe).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return std::nullopt;
    struct stat now {};
    const bool ok = ::fstat(fd, &now) == 0;
    ::close(fd);
    removeRetrying(probe);
    if (!ok) return std::nullopt;
    const auto modifiedMs = [](const struct stat& file) {
        return qint64(file.st_mtim.tv_sec) * 1000 + file.st_mtim.tv_nsec / 1000000;
    };
    return modifiedMs(now) - modifiedMs(lock);
}

bool processGone(qint64 pid) {
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

bool writeSmallFile(const QString& path, const QByteArray& content) {
    return writeSmall(path, content);
}

QByteArray holderRecord() {
    return contentFor(randomToken());
}

bool holderLeft(const QString& record, qint64 idleMs) {
    QByteArray content;
    struct stat st {};
    if (readSmall(record, &content, &st) != Read::Content) return true;
    const Holder h = holderOf(content);
    if (!h.named) return true;
    // Work of this very process is never under way while it looks for work left behind.
    if (h.boot == bootId()) return h.pid == qint64(::getpid()) || processGone(h.pid);
    const std::optional<qint64> age = ageOnItsDisk(record, st);
    return age && *age >= idleMs;
}

bool retryOnShare(const std::function<int()>& request) {
    QElapsedTimer clock;
    clock.start();
    int pause = kFirstPauseMs;
    for (;;) {
        if (request() == 0) return true;
        if (!passing(errno) || clock.elapsed() >= kRetryMs) return false;
        QThread::msleep(pause);
        pause = std::min(pause * 2, kLongestPauseMs);
    }
}

ShareLock::ShareLock(QString path, QByteArray content, int staleMs)
    : path_(std::move(path)), content_(std::move(content)), staleMs_(staleMs) {
    since_.start();
}

ShareLock::~ShareLock() {
    release();
}

bool ShareLock::release() {
    if (!held_) return true;
    held_ = false;
    liveTokens().remove(holderOf(content_).token);
    // Held so long that another copy may have judged this one gone and taken it over: then the
    // lock is theirs now. A lock held for less is this one's still, and goes without a look.
    if (since_.elapsed() >= staleMs_ / 2) {
        QByteArray now;
        struct stat st {};
        const Read read = readOwner(path_, &now, &st);
        if (read == Read::Missing) return true;
        if (read == Read::Content && now != content_) return true;
    }
    return removeLock(path_);
}

// One wait for one lock: what was seen of its holder, and of the takeover guard, meanwhile.
class ShareLockTaker {
  public:
    ShareLockTaker(const QString& path, const ShareLockWait& wait)
        : path_(path), guardPath_(path + QStringLiteral(".takeover")), wait_(wait) {}

    std::unique_ptr<ShareLock> take() {
        QElapsedTimer total;
        total.start();
        int pause = kFirstPauseMs;
        for (;;) {
            const QByteArray token = randomToken();
            const QByteArray content = contentFor(token);
            if (make(path_, content)) {
                liveTokens().insert(token);
                return std::unique_ptr<ShareLock>(new ShareLock(path_, content, wait_.staleMs));
            }
            // A lock just removed on a share is gone only once every computer has let go of
            // it, and making it anew meanwhile reads as "no such folder".
            if (errno == ENOENT && folderThere()) errno = EBUSY;
            if (errno != EEXIST && !passing(errno)) return nullptr;  // none can be made here
            // Who holds it is read now and then only: a class of waiters reading it at every
            // try would keep the share too busy for the holder.
            if (errno != EEXIST)
                see(QByteArrayLiteral("\0unanswered"));
            else if (!looked_.isValid() || looked_.elapsed() >= kLookEveryMs) {
                looked_.start();
                lookAtHolder();
            }
            if ((sameHolder_.isValid() && sameHolder_.elapsed() >= wait_.holderWaitMs) ||
                total.elapsed() >= 4 * qint64(wait_.holderWaitMs))
                return nullptr;
            if (wait_.whileWaiting) wait_.whileWaiting();
            // Each waiter pauses for a random part of its pause: a class that began to wait
            // together would otherwise try together, all at once after a long silence.
            QThread::msleep(1 + QRandomGenerator::global()->bounded(pause));
            pause = std::min(pause * 3 / 2 + 1, kLongestPauseMs);
        }
    }

  private:
    bool folderThere() const {
        struct stat st {};
        return ::stat(native(QFileInfo(path_).absolutePath()).constData(), &st) == 0 &&
               S_ISDIR(st.st_mode);
    }

    // A new holder, or the same one a moment later.
    bool see(const QByteArray& what) {
        if (sameHolder_.isValid() && what == seen_) return false;
        seen_ = what;
        sameHolder_.start();
        return true;
    }

    void lookAtHolder() {
        QByteArray content;
        struct stat st {};
        const Read read = readOwner(path_, &content, &st);
        if (read == Read::Missing) return;  // just released: made at the next try
        if (read == Read::Failed) {
            // The share briefly away is waited out; something else in the lock's place (a
            // link, a pipe) holds nobody, and goes like a lock that names nobody.
            const bool briefly = passing(errno);
            see(briefly ? QByteArrayLiteral("\0unanswered") : QByteArrayLiteral("\0unreadable"));
            if (!briefly && sameHolder_.elapsed() >= wait_.namelessMs) takeOver(std::nullopt);
            return;
        }
        // The same bytes in another file are another holder (an empty file, say).
        const QByteArray identity = content + '\0' + QByteArray::number(qint64(st.st_ino)) + '\0' +
                                    QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                                    QByteArray::number(qint64(st.st_mtim.tv_nsec));
        const bool fresh = see(identity);
        const Holder h = holderOf(content);
        bool gone = false;
        if (!h.named) {
            gone = sameHolder_.elapsed() >= wait_.namelessMs;
        } else if (h.boot.isEmpty() ? h.host == QSysInfo::machineHostName().toUtf8()
                                    : h.boot == bootId()) {
            // A copy on this computer since its start (a lock of an older kind names the
            // computer only): its process can be asked.
            gone =
                h.pid == qint64(::getpid()) ? !liveTokens().contains(h.token) : processGone(h.pid);
        } else if (fresh) {
            const std::optional<qint64> age = ageOnItsDisk(path_, st);
            gone = age && *age >= wait_.staleMs;
        }
        if (!gone && h.named) gone = sameHolder_.elapsed() >= wait_.staleMs;
        if (gone) takeOver(content);
    }

    // Removes the lock of `content` (none: one that cannot be read), which was left, unless it
    // changed meanwhile; under the guard, so that a waiter that judged it left too never
    // removes the next holder's lock.
    void takeOver(const std::optional<QByteArray>& content) {
        const QByteArray mine = contentFor(randomToken());
        if (make(guardPath_, mine)) {
            QByteArray now;
            struct stat st {};
            const Read read = readOwner(path_, &now, &st);
            if (content ? read == Read::Content && now == *content
                        : read == Read::Failed && !passing(errno))
                removeLock(path_);
            removeLock(guardPath_);
            sameHolder_.invalidate();
            return;
        }
        if (errno != EEXIST) return;
        // A guard is held for a moment; one that stays was left by a copy that died taking over.
        QByteArray guard;
        struct stat st {};
        if (readOwner(guardPath_, &guard, &st) != Read::Content) return;
        if (!guardSeen_.isValid() || guard != guard_) {
            guard_ = guard;
            guardSeen_.start();
        } else if (guardSeen_.elapsed() >= wait_.namelessMs) {
            QByteArray now;
            if (readOwner(guardPath_, &now, &st) == Read::Content && now == guard)
                removeLock(guardPath_);
            guardSeen_.invalidate();
        }
    }

    QString path_, guardPath_;
    ShareLockWait wait_;
    QByteArray seen_, guard_;
    QElapsedTimer sameHolder_, guardSeen_, looked_;
};

std::unique_ptr<ShareLock> takeShareLock(const QString& path, const ShareLockWait& wait) {
    return ShareLockTaker(path, wait).take();
}

}  // namespace common
