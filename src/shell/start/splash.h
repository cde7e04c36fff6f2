#pragma once
// Form1: the splash. It fixes the application folder, tests the connection once and after
// two seconds (or a click) opens the background window and the main menu. The connection test
// and the decoding of the pictures the next windows show wait until the splash is painted, and
// use the seconds it stays up.

#include "core/window_ids.h"
#include "ui/form.h"

namespace shell {

class Splash : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::Splash;
    Splash() : ui::Form(kName) {}
    bool IsWebConnected(QString& reserved);
    // Starts decoding the start picture in a worker, so that it is ready when the splash loads
    // after the start-up work before it. `folder` is the application folder to be.
    static void prepare(const QString& folder);

  protected:
    void setup() override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_KeyDown(int& key, int shift) override;

  private:
    void Timer1_Timer();
    void finish();
    // What the load leaves to the time after the splash is painted; each runs once.
    void afterPainted();
    bool connectionPending_ = false;
    qint64 startMs_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace shell
