#pragma once
// The results files: the all-results file and one per-user results file per name, newest
// first, one result line a line, Windows-1250 with CR LF. Shared by the store, the viewer and
// the eraser.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "common/share_lock.h"

namespace ui {
class FileListBox;
}

namespace core {

QString resultsFolder();       // soubory_uzivatel/vysledky
QString usersResultsFolder();  // soubory_uzivatel/vysledky/uzivatele
QString allResultsPath();      // soubory_uzivatel/vysledky/vysledky.txt
// The per-user file of `name`, or empty when the name is refused as a file name.
QString userResultsPath(const QString& name);

// A line of 142 minus signs, after each user's lines and around printed lists.
QString separatorLine();

// Sorts descending by whole lines, compared as UTF-16 code units (case-sensitive, no locale),
// so "STO" (100 %) comes first; equal lines keep their order.
void sortDescending(QStringList& lines);

// A result line as it may be stored: CR, LF and other control characters become blanks, so a
// line never splits.
QString cleanResultLine(const QString& line);

// Several copies of the program may share the folder (network installation, on the school's
// file server): readers that rewrite a results file hold this lock meanwhile. A whole classroom
// saves at the bell, so each holder is waited for as long as a stale lock may live, and then a
// little longer, with the busy cursor shown from the first wait on. Null when one holder kept it
// all that time, or when no lock can be made there.
std::unique_ptr<common::ShareLock> lockResults();

// A lock older than this counts as left behind by a crash (another machine's process cannot be
// checked); a merge takes well under a second.
constexpr int kResultsStaleLockMs = 30000;

// For tests that hold the lock themselves: lockResults() waits `ms` for one holder while this
// lives, calls `whileWaiting` each time it waits a moment for the lock, and `whenTaken` once it
// holds it.
class ResultsLockWait {
  public:
    explicit ResultsLockWait(int ms, std::function<void()> whileWaiting = {},
                             std::function<void()> whenTaken = {});
    ~ResultsLockWait();
    ResultsLockWait(const ResultsLockWait&) = delete;
    ResultsLockWait& operator=(const ResultsLockWait&) = delete;

  private:
    int before_;
    std::function<void()> whileWaitingBefore_, whenTakenBefore_;
};

// Shows the per-user results files (*.txt of the users folder) in `list`, reading the folder
// again when it is already shown; a missing folder leaves the list as it is and gives false.
bool showUsersFolder(ui::FileListBox& list);

// The lines of a results file; a missing or unreadable file has none.
QStringList readResultFile(const QString& path);
// The lines of each file, in the order given.
std::vector<QStringList> readResultFiles(const QStringList& paths);

}  // namespace core
