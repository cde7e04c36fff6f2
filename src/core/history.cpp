/*
 * Keeps the trail of visited window codes in a hidden list box and steps back through it. Windows
 * append their codes; back picks its target from the end of the list, trims the list and then
 * shows the target.
 */
#include "core/history.h"

#include "core/window_roles.h"
#include "ui/forms.h"

namespace core::history {

const QStringList& codes() {
    static const QStringList c = {"2",   "3",   "4",   "5",   "6",   "7",  "8",  "11", "13", "20",
                                  "23",  "24",  "26",  "27",  "29",  "30", "31", "32", "33", "34",
                                  "35",  "36",  "37",  "38",  "39",  "40", "41", "42", "43", "44",
                                  "46",  "70",  "78",  "82",  "84",  "88", "90", "98", "99", "100",
                                  "101", "104", "109", "111", "122", "128"};
    return c;
}

// An unlisted or empty code gives an empty name, which back takes as nothing to show.
QString windowFor(const QString& code) {
    return codes().contains(code) ? "Form" + code : QString();
}

namespace {
ui::ListBox& list() {
    return historyHolder().historyList();
}
}  // namespace

void append(const QString& code) {
    list().AddItem(code);
}

QStringList entries() {
    return list().items();
}

void back(ui::Form& self, const QString& ownCode, ui::CommandButton& button) {
    ui::ListBox& h = list();
    const int n = h.ListCount();
    const QString target = n >= 2 ? h.List(n - 2) : QString();
    const QString window = windowFor(target);
    // With 46, 2, 35 the target is 2, and both 35 and 2 go, leaving 46; the shown window then
    // appends its own 2 again. The first entry is kept.
    if (h.ListCount() > 1) h.RemoveItem(h.ListCount() - 1);
    if (h.ListCount() > 1) h.RemoveItem(h.ListCount() - 1);
    if (!window.isEmpty()) ui::forms().show(window);
    // The count is read afresh because the window just shown may have appended its code.
    if (h.ListCount() > 1 && target != ownCode) self.Unload();
    if (h.ListCount() <= 1) button.setEnabled(false);
}

}  // namespace core::history
