#pragma once
// The multiple-choice tests on the teacher's own tests and on random catalogue sets: rows of
// the multiple-choice window's table with the custom start screen and their own options.

#include <vector>

#include "quizzes/choice/choice_table.h"

namespace ui {
class FormRegistry;
}

namespace quizzes::custom {

const std::vector<ChoiceTest>& customChoiceTests();
void registerCustomChoiceTests(ui::FormRegistry& r);

}  // namespace quizzes::custom
