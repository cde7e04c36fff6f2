#include "core/results_files.h"

#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <future>
#include <optional>
#include <vector>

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
    const auto after = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) > 0;
    };
    // A full results file is sorted in four parts at once, merged as they stood: equal lines
    // keep their order as in one stable sort.
    constexpr qsizetype kParts = 4;
    if (lines.size() < 4096) {
        std::stable_sort(lines.begin(), lines.end(), after);
        return;
    }
    lines.detach();
    QString* begin = lines.data();
    const qsizetype n = lines.size();
    std::vector<QString*> bounds;
    for (qsizetype i = 0; i <= kParts; ++i) bounds.push_back(begin + n * i / kParts);
    std::vector<std::future<void>> parts;
    for (qsizetype i = 1; i < kParts; ++i)
        parts.push_back(std::async(std::launch::async, [&, i] {
            std::stable_sort(bounds[size_t(i)], bounds[size_t(i) + 1], after);
        }));
    std::stable_sort(bounds[0], bounds[1], after);
    for (auto& p : parts) p.get();
    std::inplace_merge(bounds[0], bounds[1], bounds[2], after);
    std::inplace_merge(bounds[2], bounds[3], bounds[4], after);
    std::inplace_merge(bounds[0], bounds[2], bounds[4], after);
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
std::function<void()> whileWaitingForLock;
constexpr int kLockPollMs = 10;

// The busy cursor over every window while a save waits for another copy's lock, shown once the
// lock is really waited for (a free lock is taken with no flicker) and put back however the
// wait ends.
class BusyCursor {
  public:
    BusyCursor() = default;
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor() {
        if (shown_) QGuiApplication::restoreOverrideCursor();
    }
    void show() {
        if (shown_ || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        shown_ = true;
    }

  private:
    bool shown_ = false;
};

// A lock file that names no holder (empty, or not a lock file at all), as one look saw it.
struct Nameless {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    bool operator==(const Nameless& o) const = default;
};

std::optional<Nameless> nameless(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    qint64 pid = 0;
    QString host, app;
    if (QLockFile(path).getLockInfo(&pid, &host, &app)) return std::nullopt;
    return Nameless{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

}  // namespace

ResultsLockWait::ResultsLockWait(int ms, std::function<void()> whileWaiting)
    : before_(lockWaitMs), whileWaitingBefore_(std::move(whileWaitingForLock)) {
    lockWaitMs = ms;
    whileWaitingForLock = std::move(whileWaiting);
}

ResultsLockWait::~ResultsLockWait() {
    lockWaitMs = before_;
    whileWaitingForLock = std::move(whileWaitingBefore_);
}

std::unique_ptr<QLockFile> lockResults() {
    // A link in the results folder's place counts as no folder: no lock is made through it.
    if (!common::makeFolders(resultsFolder()) && common::isUserDataLink(resultsFolder()))
        return nullptr;
    auto lock = std::make_unique<QLockFile>(resultsFolder() + QStringLiteral("/vysledky.lock"));
    // QLockFile takes over a lock of a dead process of this machine at once, and any lock
    // older than the stale time.
    lock->setStaleLockTime(kResultsStaleLockMs);
    const QDeadlineTimer deadline(lockWaitMs);
    // The same guard as QLockFile's own, so two copies never both remove a stale lock.
    const QString guardName = lock->fileName() + QStringLiteral(".rmlock");
    std::optional<Nameless> seen, guardSeen;
    BusyCursor busy;
    for (;;) {
        if (lock->tryLock(0)) return lock;
        if (lock->error() != QLockFile::LockFailedError) return nullptr;  // none can be made
        // A holder writes its name the moment it makes the file: one that names nobody a poll
        // later was left by a copy that died making it, and is taken over at once.
        const std::optional<Nameless> now = nameless(lock->fileName());
        if (now && seen && *now == *seen) {
            QLockFile guard(guardName);
            if (guard.tryLock(0) && nameless(lock->fileName()) == now) lock->removeStaleLockFile();
            seen.reset();
            continue;
        }
        // A guard left so would keep every stale lock, for QLockFile too, until it is old. The
        // removal takes the file's own lock first, which a live maker of it still holds.
        const std::optional<Nameless> guardNow = nameless(guardName);
        if (guardNow && guardSeen && *guardNow == *guardSeen) {
            QLockFile(guardName).removeStaleLockFile();
            guardSeen.reset();
            continue;
        }
        seen = now;
        guardSeen = guardNow;
        if (deadline.hasExpired()) return nullptr;
        busy.show();
        if (whileWaitingForLock) whileWaitingForLock();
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

std::vector<QStringList> readResultFiles(const QStringList& paths) {
    // Every user's file at once: a thousand small files read by four threads.
    constexpr qsizetype kThreads = 4;
    std::vector<QStringList> out(size_t(paths.size()));
    auto readPart = [&paths, &out](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) out[size_t(i)] = readResultFile(paths[i]);
    };
    std::vector<std::future<void>> parts;
    const qsizetype n = paths.size();
    for (qsizetype t = 1; t < kThreads; ++t)
        parts.push_back(
            std::async(std::launch::async, readPart, n * t / kThreads, n * (t + 1) / kThreads));
    readPart(0, n / kThreads);
    for (auto& p : parts) p.get();
    return out;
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
