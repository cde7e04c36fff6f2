#include "quizzes/register.h"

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
    registerFillInTests(r);
    registerLabellingTests(r);
    registerChoiceTests(r);
    registerPhotoTests(r);
    r.add<custom::TestEditor>();
    custom::registerCustomChoiceTests(r);
    custom::registerCustomPhotoTests(r);
}

}  // namespace quizzes
