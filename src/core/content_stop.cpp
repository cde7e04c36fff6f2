#include "core/content_stop.h"

#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace core {

bool isMissing(const common::RuntimeError& e) {
    return e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound;
}

void missingContentStop() {
    for (const QString& name : ui::forms().loaded()) {
        if (auto* w = dynamic_cast<SavesOnStop*>(ui::forms().find(name))) {
            try {
                w->saveDirtyTexts();
            } catch (const common::RuntimeError&) {
                // Ending anyway: what could be saved is saved.
            }
        }
    }
    ui::MsgBox(QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři "
                              "programu."),
               ui::vbCritical | ui::vbOKOnly, QStringLiteral("Chyba"));
    ui::app().end();
}

}  // namespace core
