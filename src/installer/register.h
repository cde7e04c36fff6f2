#pragma once
// The installer's windows, in a registry of their own (they reuse the names Form1 to Form3 of
// the main program), and how the installer starts.

namespace ui {
class FormRegistry;
}

namespace installer {

void registerForms(ui::FormRegistry& r);

// Registers the windows and opens the welcome window. The installer folder is the current
// directory, normally the root of the medium.
void start();

}  // namespace installer
