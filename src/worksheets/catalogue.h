#pragma once
// Form1 of the worksheet viewer: the catalogue. Four tabs: the introduction with the links, and
// the sheets by group (one table, worksheets/sheets.h). A double-click on a sheet's box opens
// a read-only copy of its PDF on the desktop. About 100 ms after the load it checks once that
// the main program lies in the current directory, and ends the viewer when it does not.

#include "ui/form.h"
#include "worksheets/sheets.h"

namespace worksheets {

class Catalogue : public ui::Form {
  public:
    static constexpr const char* kName = "Form1";
    Catalogue() : ui::Form(kName) {}

    static QString caption();
    static QString footer(int year);
    // The introduction of tab 0, as HTML.
    static QString introduction();

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void setupIntroduction(QWidget* tab);
    void setupSheets(const QList<QWidget*>& tabs);
    void Timer1_Timer();

    SheetOpener opener_;
};

}  // namespace worksheets
