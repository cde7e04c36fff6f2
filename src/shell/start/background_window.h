#pragma once
// Form114: the background window behind every other window for the whole run. It holds the
// navigation history in its hidden List1.

#include "ui/form.h"

namespace shell {

class BackgroundWindow : public ui::Form {
  public:
    static constexpr const char* kName = "Form114";
    BackgroundWindow() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Timer1_Timer();
    void hideWindow();
};

}  // namespace shell
