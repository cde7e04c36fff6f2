#pragma once
// Form18: the results eraser. Deletes chosen lines of the all-results file or of one user's
// results file, and a user's results file as a whole; refreshes by hand or every 30 seconds.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "ui/form.h"

namespace shell {

enum class EraseOutcome { Written, Locked, Missing, Failed };

// Removes the lines at `chosen` of `shown` (the file as last read, maybe sorted) from the
// results file at `path`. Other copies of the program may have saved to the file since it was
// read, so it is read again under the results lock: lines it got meanwhile stay in front, and
// a line that is no longer in the file is never written back. The kept lines follow in the
// order of `shown`. Nothing is written unless the outcome is Written.
EraseOutcome eraseResultLines(const QString& path, const QStringList& shown,
                              const QList<int>& chosen);

// The only line of an all-results file made anew after a deletion found it gone.
QString recoveryLine(const QDateTime& now);

class ResultsEraser : public ui::Form {
  public:
    static constexpr const char* kName = "Form18";
    ResultsEraser() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void setupTabs();
    // Reads the all-results file into List1; false after a missing file, which is reported
    // and made anew (empty, or holding the recovery line after a deletion).
    bool readShared(bool afterDeletion = false);
    bool readAllResults(QStringList& lines, bool afterDeletion);
    // The chosen user's file inside the users folder, or empty when there is none to use.
    QString chosenUserPath() const;
    void refreshUserList();
    void showUserCount();
    void disableDeleteWithoutUser();
    void File1_Click();
    void Command1_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
};

}  // namespace shell
