/*
 * Adds Form46 under its own name, then lets the fill-in tests add theirs.
 */
#include "tests/register.h"

#include "tests/fillin/fillin_window.h"
#include "tests/menu/test_menu.h"
#include "ui/forms.h"

namespace tests {

void registerForms(ui::FormRegistry& r) {
    r.add<Form46>("Form46");
    registerFillInTests(r);
}

}  // namespace tests
