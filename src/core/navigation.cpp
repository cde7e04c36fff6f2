/*
 * Opens windows for buttons and menu items under shared rules. wire checks the target once, when
 * the control is set up, and installs a click that runs open. open checks again, gives way to
 * another test that is already loaded, and orders the show and the unload. Static collections hold
 * the names marked as tests and the unknown names met so far.
 */
#include "core/navigation.h"

#include <QDebug>
#include <QMainWindow>
#include <QSet>

#include "core/window_names.h"
#include "core/window_roles.h"
#include "ui/forms.h"
#include "ui/menu.h"

namespace core {

namespace {

QSet<QString>& testWindows() {
    static QSet<QString> names;
    return names;
}

QStringList& unknown() {
    static QStringList names;
    return names;
}

// A name outside the window table is a typo in the caller's table; say so where it shows.
void check(const QString& window) {
    // A name is reported once until clearUnknownWindows empties the list, so repeated lookups do
    // not flood the log.
    if (isWindowName(window) || unknown().contains(window)) return;
    qWarning("Navigation to %s, which is no window of the program", qPrintable(window));
    unknown().append(window);
}

}  // namespace

bool isBuilt(const QString& window) {
    check(window);
    return ui::forms().has(window);
}

void markTestWindow(const QString& window) {
    testWindows().insert(window);
}

bool isTestWindow(const QString& window) {
    return testWindows().contains(window);
}

ui::Form* raiseOtherTest(const QString& target) {
    if (!isTestWindow(target)) return nullptr;
    for (const QString& name : ui::forms().loaded()) {
        // Asking again for the test that is already loaded is no clash, so it is passed over.
        if (name == target) continue;
        ui::Form* loaded = ui::forms().find(name);
        if (!dynamic_cast<TestWindowRole*>(loaded)) continue;
        // A pupil who minimised his test and asks for another gets his own back in view.
        if (QMainWindow* w = loaded->window())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        loaded->Show();
        return loaded;
    }
    return nullptr;
}

bool open(const QString& target, ui::Form* from, Leave leave) {
    // Both refusals come before any unload, so the opener stays when the target is not shown.
    if (!isBuilt(target) || raiseOtherTest(target)) return false;
    if (from && leave == Leave::BeforeShow) from->Unload();
    ui::forms().show(target);
    if (from && leave == Leave::AfterShow) from->Unload();
    return true;
}

void wire(ui::ControlBase& control, ui::Form& from, const QString& target, Leave leave,
          std::function<void()> before) {
    // This is settled at wiring time, so a target has to be registered before its controls are
    // wired; otherwise they stay disabled.
    if (!isBuilt(target)) {
        control.setEnabled(false);
        return;
    }
    // target, leave and before are copied because the parameters are gone by the time of the
    // click. The form is held by reference, so it must outlive this handler.
    control.Click = [&from, target, leave, before] {
        if (before) before();
        open(target, &from, leave);
    };
}

void wire(ui::MenuItem& item, ui::Form& from, const QString& target, Leave leave,
          std::function<void()> before) {
    if (!isBuilt(target)) {
        item.setEnabled(false);
        return;
    }
    item.Click = [&from, target, leave, before] {
        if (before) before();
        open(target, &from, leave);
    };
}

QStringList unknownWindows() {
    return unknown();
}

void clearUnknownWindows() {
    unknown().clear();
}

}  // namespace core
