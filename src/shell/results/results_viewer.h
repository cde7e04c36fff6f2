#pragma once
// Form10: the results viewer. All results by score, all results newest first, and one user's
// results or every user's one after another; printouts of each view; refresh by hand or
// every 30 seconds.

#include <QStringList>

#include "core/window_ids.h"
#include "shell/results/results_window.h"

namespace shell {

struct ResultsPrintout;

class ResultsViewer : public ResultsWindow {
  public:
    static constexpr const char* kName = core::windows::ResultsViewer;
    ResultsViewer();

  protected:
    void setup() override;
    void Form_Load() override;
    // Reads the all-results file into List1 and List2 (sorted); false after a missing file,
    // which is reported and made anew.
    bool readAll() override;
    void File1_Click() override;
    void Timer1_Timer() override;

  private:
    // What List1 and List2 hold, so that a refresh need not fill them anew.
    QStringList shownAll_;
    QStringList shownByScore_;
    void print(const ResultsPrintout& p);
    void printList(const QString& heading, const QStringList& lines, int count);
    QString printedBy() const;
};

}  // namespace shell
