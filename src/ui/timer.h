#pragma once
// A timer control. In the unit tests timers never fire by themselves: the test calls tick().

#include <QObject>
#include <QTimer>
#include <functional>

namespace ui {

class Timer : public QObject {
  public:
    Timer(QObject* parent, const QString& name, int intervalMs = 0, bool enabled = false);
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    std::function<void()> onTimer;

    // Fire the handler as if the interval had passed; false when the timer is stopped.
    bool tick();

    // Manual mode (tests): the timers are never started on the event loop.
    static void setManual(bool manual);
    static bool manual();

  private:
    void sync();
    QTimer timer_;
    int interval_;
    bool enabled_;
};

}  // namespace ui
