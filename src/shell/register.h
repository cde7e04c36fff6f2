#pragma once
// shell: the windows of the application shell, by group. start/ the diagnostics, the splash and
// the background window; menus/ the main menu and the theory menu; results/ the results viewer and
// eraser; info/ the about window, the presenter help, the news and the author's word; pictures/ the
// picture pop-ups; tablet/ the tablet viewer. What they share with the other subsystems lives in
// core/.

namespace ui {
class FormRegistry;
}

namespace shell {

// Registers the windows of the application shell.
void registerForms(ui::FormRegistry& registry);

}  // namespace shell
