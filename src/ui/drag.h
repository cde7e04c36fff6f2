#pragma once
// In-program drag and drop of controls: a control in automatic drag mode is dragged as an
// outline while the left button is held on it; releasing over a control that has a drop
// handler raises it with the dragged control as its source. Done with plain mouse press,
// move and release (no QDrag), so tests drive it with QTest mouse events or dragDrop().

#include <functional>

#include "ui/control.h"

namespace ui {

// source, x, y (twips, in the target's own coordinates)
using DropHandler = std::function<void(ControlBase& source, int x, int y)>;

// Automatic: a press starts a drag. Manual (the default): the control cannot be dragged.
void setDragMode(ControlBase& control, bool automatic);
bool dragMode(const ControlBase& control);

// The control's DragDrop event. A control with a handler also keeps its mouse presses to
// itself, so a click on it never reaches the control behind it.
void setDropHandler(ControlBase& target, DropHandler handler);
bool hasDropHandler(const ControlBase& target);

// Drags `source` onto the middle of `target` as the mouse would: nothing happens while the
// source is in manual mode, disabled, or the target has no handler. True when it dropped.
bool dragDrop(ControlBase& source, ControlBase& target);

// The control being dragged, or null; its outline while a drag runs.
ControlBase* dragSource();
QWidget* dragOutline();

}  // namespace ui
