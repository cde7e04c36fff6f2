#pragma once
// Form114: the background window behind every other window for the whole run. It holds the
// navigation history in its hidden List1.

#include "ui/form.h"

namespace shell {

class Form114 : public ui::Form {
  public:
    Form114() : ui::Form("Form114") {}

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Timer1_Timer();
    void hideWindow();
};

}  // namespace shell
