#pragma once
// Form18: the results eraser. Deletes chosen lines of the all-results file or of one user's
// results file, and a user's results file as a whole; refreshes by hand or every 30 seconds.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/window_ids.h"
#include "shell/results/results_window.h"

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

class ResultsEraser : public ResultsWindow {
  public:
    static constexpr const char* kName = core::windows::ResultsEraser;
    ResultsEraser();

  protected:
    void setup() override;
    void Form_Load() override;
    // Reads the all-results file into List1; false after a missing file, which is reported
    // and made anew.
    bool readAll() override;
    void File1_Click() override;
    void Command4_Click() override;

  private:
    void disableDeleteWithoutUser();
    void Command5_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
};

}  // namespace shell
