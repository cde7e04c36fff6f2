#pragma once
// Opening one window from another. Every button and menu item that leads to a window goes
// through here, so two rules live in one place: a window the program does not have leaves its
// button disabled and opens nothing, and a name that is no window of the program is reported
// (the window-name test keeps that list empty and every name of the table registered).

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {
class ControlBase;
class Form;
class MenuItem;
}  // namespace ui

namespace core {

// The window is part of this program now (built and registered).
bool isBuilt(const QString& window);

// What becomes of the window that opens another.
enum class Leave {
    Stay,        // stays open: pop-ups, the search, the results viewer
    AfterShow,   // the target shows, then the opener unloads
    BeforeShow,  // the opener unloads, then the target shows
};

// Shows `target`, and unloads `from` as `leave` says. False, and nothing happens, while the
// target is not built, or while it is a test window and another test window is loaded: that one
// comes to the front instead.
bool open(const QString& target, ui::Form* from = nullptr, Leave leave = Leave::Stay);

// One test window at a time: a run's flags and clock belong to the window that started it, so
// a second test must not load beside it. The tests' subsystem names its windows at registration;
// a loaded window counts when it plays TestWindowRole.
void markTestWindow(const QString& window);
bool isTestWindow(const QString& window);
// When `target` is a test window and another test window is loaded, brings that one to the front
// and returns it; else null, and nothing happens.
ui::Form* raiseOtherTest(const QString& target);

// Makes a click on `control` open `target` from `from`; disabled while the target is not built.
// `before` runs first (a request flag the target reads at its load).
void wire(ui::ControlBase& control, ui::Form& from, const QString& target, Leave leave,
          std::function<void()> before = {});
void wire(ui::MenuItem& item, ui::Form& from, const QString& target, Leave leave,
          std::function<void()> before = {});

// Names given to navigation that are no window of the program, each once, in order.
QStringList unknownWindows();
void clearUnknownWindows();

}  // namespace core
