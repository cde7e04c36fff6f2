#pragma once
// The worksheet viewer's windows, in a registry of their own (they reuse the names Form1 and
// Form2 of the main program), and how the viewer starts.

namespace ui {
class FormRegistry;
}

namespace worksheets {

void registerForms(ui::FormRegistry& r);

// Registers the windows and opens the splash.
void start();

}  // namespace worksheets
