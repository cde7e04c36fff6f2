#pragma once
// Form2 of the worksheet viewer: the small borderless splash. It hides its tip in the usual
// installation folder and, on its first timer tick, opens the catalogue.

#include "ui/form.h"

namespace worksheets {

class Splash : public ui::Form {
  public:
    static constexpr const char* kName = "Form2";
    Splash() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Timer1_Timer();
};

}  // namespace worksheets
