#pragma once
// quizzes: the pupils' tests ("testy" in the program). common/ the test run state, the result
// line, the feedback pictures, the used-term hider and what the test windows do alike; menu/
// the test menu; fillin/ the fill-in name tests, one window class and the table of its sixteen
// rows; choice/ the multiple-choice tests, labelling/ the picture-labelling tests and photo/
// the photo-naming tests, each one window class and the table of its rows.

namespace ui {
class FormRegistry;
}

namespace quizzes {

// Registers the test menu and the tests.
void registerForms(ui::FormRegistry& registry);

}  // namespace quizzes
