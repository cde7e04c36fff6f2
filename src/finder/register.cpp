#include "finder/register.h"

#include "finder/key_window.h"
#include "ui/forms.h"

namespace finder {

void registerForms(ui::FormRegistry& r) {
    r.add<KeyWindow>();
}

}  // namespace finder
