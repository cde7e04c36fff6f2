/*
 * Adds the finder's three window classes to the registry that the caller passes in.
 */
#include "finder/register.h"

#include "finder/key_window.h"
#include "finder/search_window.h"
#include "finder/tablet_search.h"
#include "ui/forms.h"

namespace finder {

void registerForms(ui::FormRegistry& r) {
    r.add<KeyWindow>();
    r.add<SearchWindow>();
    r.add<TabletSearch>();
}

}  // namespace finder
