/*
 * Appends lines to the list boxes of chapter windows. The public functions differ only in the
 * window and list they name; the shared append fetches the form, looks up the list box and adds
 * the line.
 */
#include "core/hand_off.h"

#include "core/window_ids.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace core {

namespace {
// False means that the form has no list box of that name, and then nothing is added.
bool append(const QString& window, const QString& list, const QString& line) {
    auto* box = ui::forms().get(window).find<ui::ListBox>(list);
    if (!box) return false;
    box->AddItem(line);
    return true;
}
}  // namespace

bool handOff(const QString& window, const QString& list, const QString& line) {
    return append(window, list, line);
}

bool handOffItem(const QString& window, const QString& item) {
    return append(window, QStringLiteral("List1"), item);
}

bool handOffFamily(const QString& family) {
    return append(QString(windows::MinorFamiliesChapter), QStringLiteral("List2"), family);
}

}  // namespace core
