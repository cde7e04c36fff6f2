#pragma once

namespace ui {
class FormRegistry;
}

namespace quizzes {

// Registers the test menu and the tests.
void registerForms(ui::FormRegistry& registry);

}  // namespace quizzes
