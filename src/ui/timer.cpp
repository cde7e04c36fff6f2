/*
 * Runs a handler from a QTimer whose running state sync() works out anew from the interval, the
 * enabled flag and a manual flag shared by all timers.
 */
#include "ui/timer.h"

namespace ui {

namespace {
bool& manualFlag() {
    static bool m = false;
    return m;
}
}  // namespace

// Timers already running go on until their next sync().
void Timer::setManual(bool manual) {
    manualFlag() = manual;
}
bool Timer::manual() {
    return manualFlag();
}

Timer::Timer(QObject* parent, const QString& name, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(enabled) {
    setObjectName(name);
    QObject::connect(&timer_, &QTimer::timeout, this, [this]() { tick(); });
    sync();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    sync();
}

void Timer::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    sync();
}

// True means enabled, even with no handler set or an interval of 0.
bool Timer::tick() {
    if (!enabled_) return false;
    if (onTimer) onTimer();
    return true;
}

void Timer::sync() {
    // As in the original, an interval of 0 means the timer does not run.
    if (enabled_ && interval_ > 0 && !manual())
        timer_.start(interval_);
    else
        timer_.stop();
}

}  // namespace ui
