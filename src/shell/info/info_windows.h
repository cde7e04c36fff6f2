/*
 * Declares two forms that create their controls in setup: one fills in its facts on load, the
 * other answers key presses with a timed highlight.
 */
#pragma once
// The about window and the presenter help.

#include "core/window_ids.h"
#include "ui/form.h"

namespace shell {

class AboutWindow : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::AboutWindow;
    AboutWindow() : ui::Form(kName) {}
    static QString programTitle() { return QStringLiteral("Flavinka_chlorovka"); }
    void StartSysInfo();

  protected:
    void setup() override;
    void Form_Load() override;
};

class PresenterHelp : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::PresenterHelp;
    PresenterHelp() : ui::Form(kName) {}
    // Shared by the building of the labels and the timer's reset, so a lit label returns to its
    // first colour.
    static QColor restColour() { return QColor(255, 128, 0); }

  protected:
    void setup() override;
    void Form_KeyDown(int& key, int shift) override;

  private:
    void Timer1_Timer();
};

}  // namespace shell
