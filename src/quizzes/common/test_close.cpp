/*
 * Lets every close but the user's pass without a question; for the user's, Form46 opens on Yes
 * before the caller learns it may close.
 */
#include "quizzes/common/test_close.h"

#include "core/navigation.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace quizzes {

bool confirmTestClose(ui::CloseReason reason) {
    if (reason != ui::CloseReason::User) return true;
    if (ui::MsgBox(QStringLiteral("Opravdu chceš ukončit test?"), ui::vbYesNo,
                   QStringLiteral("Dotaz...")) != ui::vbYes)
        return false;
    core::open("Form46");
    return true;
}

}  // namespace quizzes
