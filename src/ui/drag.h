#pragma once
// In-program drag and drop of controls: a control in automatic drag mode is dragged as an
// outline while the left button is held on it; releasing over a control that has a drop
// handler raises it with the dragged control as its source. Done with plain mouse press,
// move and release (no QDrag), so tests drive it with QTest mouse events or dragDrop().
//
// The keyboard does the same: every control that can be dragged or takes drops is a button
// that Tab reaches. Space or Enter on one that can be dragged picks it up ("vybráno: <term>"
// to a screen reader, the outline around it); the arrows move among the fields that take
// drops; Space or Enter on one of them drops it there through dragDrop(), so with the checks
// and the handler of the mouse; Esc, or Space on it again, puts it back. With nothing picked
// up, Space or Enter on a control that only takes drops is its Click.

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

// The control picked up by the keyboard, or null.
ControlBase* pickedUp();

// A field that takes drops is told by its number and what it shows: "pole 3: ?". Without a
// number a control is told by its own accessible name, else by its caption; two controls
// of a window that can be dragged and show the same caption are told apart by their order:
// "kořenové vlásky", "kořenové vlásky (2)".
void setFieldNumber(ControlBase& field, int number);
// What a screen reader hears of a control that can be dragged or takes drops.
QString dragName(const ControlBase& control);

}  // namespace ui
