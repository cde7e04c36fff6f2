#pragma once
// Keeping a window above all others, as the main program's and the installer's windows ask.

namespace ui {

class Form;

// Puts the window into the topmost layer, or back among the normal windows; neither moved
// nor resized.
void setTopmost(Form& form, bool on);

}  // namespace ui
