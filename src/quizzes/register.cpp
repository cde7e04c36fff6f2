/*
 * Adds the test menu, the test editor and the tests to the form registry, then marks as test
 * windows only the names that the test registrars brought in.
 */
#include "quizzes/register.h"

#include "core/navigation.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/custom/custom_choice.h"
#include "quizzes/custom/custom_photo.h"
#include "quizzes/custom/quiz_editor.h"
#include "quizzes/fillin/fillin_window.h"
#include "quizzes/labelling/labelling_window.h"
#include "quizzes/menu/quiz_menu.h"
#include "quizzes/photo/photo_window.h"
#include "ui/forms.h"

namespace quizzes {

void registerForms(ui::FormRegistry& r) {
    r.add<QuizMenu>();
    r.add<custom::TestEditor>();
    // Snapshot of everything registered so far. A registration moved across this line changes
    // whether its window gets marked below.
    const QStringList others = r.names();
    registerFillInTests(r);
    registerLabellingTests(r);
    registerChoiceTests(r);
    registerPhotoTests(r);
    custom::registerCustomChoiceTests(r);
    custom::registerCustomPhotoTests(r);
    for (const QString& name : r.names())
        if (!others.contains(name)) core::markTestWindow(name);
}

}  // namespace quizzes
