#include "core/results_files.h"

#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <optional>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "common/user_data.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"

namespace core {

QString resultsFolder() {
    return common::appPath(QStringLiteral("soubory_uzivatel/vysledky"));
}

QString usersResultsFolder() {
    return common::appPath(QStringLiteral("soubory_uzivatel/vysledky/uzivatele"));
}

QString allResultsPath() {
    return common::appPath(QStringLiteral("soubory_uzivatel/vysledky/vysledky.txt"));
}

QString userResultsPath(const QString& name) {
    if (!common::isSafeName(name)) return QString();
    return common::resolvePath(usersResultsFolder(), name + QStringLiteral(".txt"));
}

QString separatorLine() {
    return QString(142, QChar('-'));
}

void sortDescending(QStringList& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) > 0;
    });
}

QString cleanResultLine(const QString& line) {
    QString out = line;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QChar(' ');
    return out;
}

namespace {

int lockWaitMs = kResultsStaleLockMs + 1000;
constexpr int kLockPollMs = 10;

// A lock file that names no holder (empty, or not a lock file at all), as one look saw it.
struct Nameless {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    bool operator==(const Nameless& o) const = default;
};

std::optional<Nameless> nameless(const QLockFile& lock) {
    struct stat st {};
    if (::stat(QFile::encodeName(lock.fileName()).constData(), &st) != 0) return std::nullopt;
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app)) return std::nullopt;
    return Nameless{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

}  // namespace

ResultsLockWait::ResultsLockWait(int ms) : before_(lockWaitMs) {
    lockWaitMs = ms;
}

ResultsLockWait::~ResultsLockWait() {
    lockWaitMs = before_;
}

std::unique_ptr<QLockFile> lockResults() {
    common::makeFolders(resultsFolder());
    auto lock = std::make_unique<QLockFile>(resultsFolder() + QStringLiteral("/vysledky.lock"));
    // QLockFile takes over a lock of a dead process of this machine at once, and any lock
    // older than the stale time.
    lock->setStaleLockTime(kResultsStaleLockMs);
    const QDeadlineTimer deadline(lockWaitMs);
    std::optional<Nameless> seen;
    for (;;) {
        if (lock->tryLock(0)) return lock;
        if (lock->error() != QLockFile::LockFailedError) return nullptr;  // none can be made
        // A holder writes its name the moment it makes the file: one that names nobody a poll
        // later was left by a copy that died making it, and is taken over at once.
        const std::optional<Nameless> now = nameless(*lock);
        if (now && seen && *now == *seen) {
            // The same guard as QLockFile's own, so two copies never both remove it.
            QLockFile guard(lock->fileName() + QStringLiteral(".rmlock"));
            if (guard.tryLock(0) && nameless(*lock) == now) lock->removeStaleLockFile();
            seen.reset();
            continue;
        }
        seen = now;
        if (deadline.hasExpired()) return nullptr;
        QThread::msleep(kLockPollMs);
    }
}

bool showUsersFolder(ui::FileListBox& list) {
    try {
        if (list.Path().isEmpty()) {
            list.setPattern(QStringLiteral("*.txt"));
            list.setPath(usersResultsFolder());
        } else {
            list.Refresh();
        }
    } catch (const common::RuntimeError&) {
        return false;
    }
    return true;
}

QStringList readResultFile(const QString& path) {
    if (path.isEmpty()) return {};
    try {
        return common::readLines(path);
    } catch (const common::RuntimeError&) {
        return {};  // deleted or locked since the list was read: shown empty
    }
}

}  // namespace core
