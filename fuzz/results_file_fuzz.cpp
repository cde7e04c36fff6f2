// The results files as other copies of the program, an old version or a damaged disk may leave
// them: any bytes. The input is the old file; its first line is also the new result and its
// second the pupil's name. Saving a result puts its line, made one line, in front of every old
// line of both files; the viewer's sort is a permutation in descending order; the eraser takes
// out exactly the lines chosen, keeps every other line of the file and writes back nothing that
// is not in it; nothing is written outside the results folder.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <memory>

#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "core/results_files.h"
#include "core/results_store.h"
#include "core/state.h"
#include "shell/results/results_eraser.h"
#include "support.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace {

std::shared_ptr<ui::FakeDialogs> messages;

// What an event loop would do after the store's unload: without one, the posted events pile up
// and each new one is compared with them all.
void settle() {
    QCoreApplication::sendPostedEvents();
    ui::FormRegistry::flushDeletes();
}

QString firstMessage() {
    return messages->messages.isEmpty() ? QString() : messages->messages[0].text;
}

QString joined(const QStringList& lines) {
    return lines.join(QStringLiteral(" | "));
}

void checkSort(const QStringList& lines) {
    QStringList sorted = lines;
    core::sortDescending(sorted);
    for (qsizetype i = 1; i < sorted.size(); ++i)
        fuzz::check(QString::compare(sorted[i - 1], sorted[i], Qt::CaseSensitive) >= 0,
                    "sorted in descending order", sorted[i - 1] + " < " + sorted[i]);
    QStringList a = lines, b = sorted;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    fuzz::check(a == b, "the sort is a permutation");
}

void checkClean(const QString& line) {
    const QString clean = core::cleanResultLine(line);
    fuzz::check(clean.size() == line.size(), "cleaning keeps the length");
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = clean[i].unicode();
        fuzz::check(c >= 0x20 && c != 0x7F && c != 0x2028 && c != 0x2029,
                    "a clean line has no control character or line separator");
        fuzz::check(clean[i] == line[i] || c == ' ', "cleaning only blanks characters out");
    }
    fuzz::check(core::cleanResultLine(clean) == clean, "a clean line stays as it is");
}

// The lines of `file` less one copy of each line chosen, as counts: what the eraser must
// leave, in whatever order it chooses.
QHash<QString, int> lessChosen(const QStringList& file, const QStringList& shown,
                               const QList<int>& chosen) {
    QHash<QString, int> n;
    for (const QString& l : file) ++n[l];
    for (int i : chosen) --n[shown[i]];
    for (auto it = n.begin(); it != n.end();) it = it.value() <= 0 ? n.erase(it) : std::next(it);
    return n;
}

QHash<QString, int> counts(const QStringList& lines) {
    QHash<QString, int> n;
    for (const QString& l : lines) ++n[l];
    return n;
}

// Erases the lines of `shown` at `chosen` from the file at `path`, which holds `file`.
QStringList erase(const QString& path, const QStringList& file, const QStringList& shown,
                  const QList<int>& chosen) {
    fuzz::check(shell::eraseResultLines(path, shown, chosen) == shell::EraseOutcome::Written,
                "the eraser writes the file");
    const QStringList after = common::readLines(path);
    fuzz::check(counts(after) == lessChosen(file, shown, chosen),
                "the chosen lines go, every other line of the file stays", joined(after));
    return after;
}

// Every third line, and the last: a choice that the input steers.
QList<int> choose(const QStringList& shown) {
    QList<int> chosen;
    for (int i = 0; i < shown.size(); ++i)
        if (shown[i].size() % 3 == 1 || i == shown.size() - 1) chosen << i;
    return chosen;
}

QStringList without(const QStringList& shown, const QList<int>& chosen) {
    QStringList out;
    for (int i = 0; i < shown.size(); ++i)
        if (!chosen.contains(i)) out << shown[i];
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApp(argc, argv, fuzz::AppKind::Widgets);
    messages = std::make_shared<ui::FakeDialogs>();
    ui::setDialogs(messages);
    ui::forms().add<core::ResultsStore>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString root = fuzz::scratchFolder();
    fuzz::emptyFolder(root);
    messages->messages.clear();
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString allPath = core::allResultsPath();
    QDir().mkpath(core::usersResultsFolder());
    common::writeBytes(allPath, bytes);

    const QStringList old = core::readResultFile(allPath);
    fuzz::check(old == common::readLines(allPath), "a results file is a list file");
    checkSort(old);
    for (const QString& l : old) checkClean(l);
    checkClean(common::decode1250(bytes));

    // The line of a file made anew is a results line too.
    qint64 ms = 0;
    memcpy(&ms, data, std::min(size, sizeof ms));
    const QString recovery = shell::recoveryLine(QDateTime::fromMSecsSinceEpoch(ms));
    fuzz::check(
        core::cleanResultLine(recovery) == recovery && common::representableIn1250(recovery),
        "the recovery line is one storable line", recovery);

    // A save: the new line in front of the old lines of both files.
    const QString line = old.value(0);
    QString name = old.value(1);
    // The test menu takes no name too long for a file name.
    if (common::isSafeName(name) && !common::fitsFileName(name, QStringLiteral(".txt")))
        name.clear();
    core::state().jmeno = name;
    const QString userPath = core::userResultsPath(name);
    if (!userPath.isEmpty()) common::writeBytes(userPath, bytes);
    if (line.isEmpty()) return 0;  // a test saves no empty line
    fuzz::check(core::storeResult(line), "a result is saved", firstMessage());
    settle();
    const QStringList want = fuzz::asStored(QStringList{core::cleanResultLine(line)} + old);
    const QStringList all = common::readLines(allPath);
    fuzz::check(all == want, "the new line is saved in front of every old line", joined(all));
    // Beside them the results lock's owner file, which says the lock is free again.
    const QString owner = core::resultsFolder() + QStringLiteral("/vysledky.lock.owner");
    fuzz::check(common::readBytes(owner) == "free\n", "the results lock is given back",
                QString::fromLatin1(common::readBytes(owner)));
    QStringList files{QDir(root).relativeFilePath(allPath), QDir(root).relativeFilePath(owner)};
    if (!userPath.isEmpty()) {
        fuzz::check(common::readLines(userPath) == want, "the user's file gets the line too",
                    joined(common::readLines(userPath)));
        files << QDir(root).relativeFilePath(userPath);
    }
    files.sort();
    fuzz::check(fuzz::filesBelow(root) == files, "no file but the results files is written",
                joined(fuzz::filesBelow(root)));

    // Erasing from the file as shown: exactly the chosen lines go, the rest keep their order.
    QList<int> chosen = choose(all);
    QStringList now = erase(allPath, all, all, chosen);
    fuzz::check(now == without(all, chosen), "the lines not chosen keep their order");

    // Sorted by the viewer, and a save meanwhile: the new line stays in front.
    QStringList shown = now;
    core::sortDescending(shown);
    fuzz::check(core::storeResult(line), "a second result is saved", firstMessage());
    settle();
    const QStringList file = common::readLines(allPath);
    chosen = choose(shown);
    now = erase(allPath, file, shown, chosen);
    fuzz::check(!now.isEmpty() && now[0] == fuzz::asStored(core::cleanResultLine(line)),
                "a line saved meanwhile stays in front", joined(now));

    // Shown before another copy erased lines: none of them is written back.
    shown = now;
    const QStringList shorter = now.mid(0, now.size() / 2);
    common::writeLines(allPath, shorter);
    erase(allPath, common::readLines(allPath), shown, choose(shown));

    return 0;
}
