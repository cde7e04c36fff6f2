#include "core/navigation.h"

#include <QDebug>

#include "core/window_names.h"
#include "ui/forms.h"
#include "ui/menu.h"

namespace core {

namespace {

QStringList& unknown() {
    static QStringList names;
    return names;
}

// A name outside the window table is a typo in the caller's table; say so where it shows.
void check(const QString& window) {
    if (isWindowName(window) || unknown().contains(window)) return;
    qWarning("Navigation to %s, which is no window of the program", qPrintable(window));
    unknown().append(window);
}

}  // namespace

bool isBuilt(const QString& window) {
    check(window);
    return ui::forms().has(window);
}

bool open(const QString& target, ui::Form* from, Leave leave) {
    if (!isBuilt(target)) return false;
    if (from && leave == Leave::BeforeShow) from->Unload();
    ui::forms().show(target);
    if (from && leave == Leave::AfterShow) from->Unload();
    return true;
}

void wire(ui::ControlBase& control, ui::Form& from, const QString& target, Leave leave,
          std::function<void()> before) {
    if (!isBuilt(target)) {
        control.setEnabled(false);
        return;
    }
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
