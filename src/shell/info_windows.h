/*
 * Declares two forms that hand fixed window names to ui::Form; the second also takes key presses
 * and has a timer handler.
 */
#pragma once
// The about window and the presenter help.

#include "ui/form.h"

namespace shell {

class frmAbout : public ui::Form {
  public:
    frmAbout() : ui::Form("frmAbout") {}
    static QString programTitle() { return QStringLiteral("Flavinka_chlorovka"); }
    void StartSysInfo();

  protected:
    void setup() override;
    void Form_Load() override;
};

class Form133 : public ui::Form {
  public:
    Form133() : ui::Form("Form133") {}
    // Static, so the colour can be read without a window.
    static QColor restColour() { return QColor(255, 128, 0); }

  protected:
    void setup() override;
    void Form_KeyDown(int& key, int shift) override;

  private:
    void Timer1_Timer();
};

}  // namespace shell
