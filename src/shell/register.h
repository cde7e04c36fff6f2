#pragma once

namespace ui {
class FormRegistry;
}

namespace shell {

// Registers the windows of the application shell.
void registerForms(ui::FormRegistry& registry);

}  // namespace shell
