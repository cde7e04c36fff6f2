#pragma once
// Form1: the splash. It fixes the application folder, tests the connection once and after
// two seconds (or a click) opens the background window and the main menu.

#include "ui/form.h"

namespace shell {

class Splash : public ui::Form {
  public:
    static constexpr const char* kName = "Form1";
    Splash() : ui::Form(kName) {}
    bool IsWebConnected(QString& reserved);

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Timer1_Timer();
    void finish();
    qint64 startMs_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace shell
