/*
 * Adds a result line to both lists of Form113 before unloading it, since the unload saves them.
 */
#include "shell/results_api.h"

#include "ui/forms.h"

namespace shell {

void storeResultLine(const QString& line) {
    ui::Form& store = ui::forms().get("Form113");
    store.control<ui::ListBox>("List1").AddItem(line);
    store.control<ui::ListBox>("List2").AddItem(line);
    ui::forms().unload("Form113");
}

}  // namespace shell
