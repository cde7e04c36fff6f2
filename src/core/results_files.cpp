#include "core/results_files.h"

#include <QGuiApplication>
#include <algorithm>
#include <future>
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
std::function<void()> whileWaitingForLock, whenLockTaken;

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

}  // namespace

ResultsLockWait::ResultsLockWait(int ms, std::function<void()> whileWaiting,
                                 std::function<void()> whenTaken)
    : before_(lockWaitMs),
      whileWaitingBefore_(std::move(whileWaitingForLock)),
      whenTakenBefore_(std::move(whenLockTaken)) {
    lockWaitMs = ms;
    whileWaitingForLock = std::move(whileWaiting);
    whenLockTaken = std::move(whenTaken);
}

ResultsLockWait::~ResultsLockWait() {
    lockWaitMs = before_;
    whileWaitingForLock = std::move(whileWaitingBefore_);
    whenLockTaken = std::move(whenTakenBefore_);
}

std::unique_ptr<common::ShareLock> lockResults() {
    // A link in the results folder's place counts as no folder: no lock is made through it.
    if (!common::makeFolders(resultsFolder()) && common::isUserDataLink(resultsFolder()))
        return nullptr;
    BusyCursor busy;
    common::ShareLockWait wait;
    wait.staleMs = kResultsStaleLockMs;
    wait.holderWaitMs = lockWaitMs;
    wait.whileWaiting = [&busy] {
        busy.show();
        if (whileWaitingForLock) whileWaitingForLock();
    };
    auto lock = common::takeShareLock(resultsFolder() + QStringLiteral("/vysledky.lock"), wait);
    if (lock && whenLockTaken) whenLockTaken();
    return lock;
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
