/*
 * Saves what the loaded windows still hold, then shows the message and ends the program.
 */
#include "core/content_stop.h"

#include "core/messages.h"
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
            // The try stands inside the loop, so one window that fails to save does not keep later
            // ones from saving.
            try {
                w->saveDirtyTexts();
            } catch (const common::RuntimeError&) {
                // Ending anyway: what could be saved is saved.
            }
        }
    }
    fileNotFoundBox();
    ui::app().end();
}

}  // namespace core
