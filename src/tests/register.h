#pragma once

namespace ui {
class FormRegistry;
}

namespace tests {

// Registers the test menu and the tests.
void registerForms(ui::FormRegistry& registry);

}  // namespace tests
