#pragma once
// The gradient background: blue at the top fading row by row to black at the bottom. The
// results viewer and eraser paint it, and so does the worksheet viewer's catalogue.

#include <QPainter>

namespace ui {

class Form;
class ControlBase;

// Paints a w x h pixel area; with a height under 1 nothing is painted.
void paintGradient(QPainter& painter, int width, int height);

// Paints the gradient behind the controls of `form` on every repaint of its client area.
void useGradientBackground(Form& form);

// A label or check box standing on the gradient: transparent, white text.
void styleOnGradient(ControlBase& c);

}  // namespace ui
