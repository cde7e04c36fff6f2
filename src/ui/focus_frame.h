#pragma once
// The one focus frame of the program: a dark and a light ring, each two pixels wide, drawn just
// inside the control that has the keyboard focus, over whatever the control draws, so that it
// shows on a green menu, a photo and a white field alike and nothing under it moves; the ring
// that stands out more on the control's own edge goes outside. It shows
// only while the focus came from the keyboard (Tab, the arrows, a key that opened the window);
// a click gives the focus without it.

#include <QColor>

class QWidget;

namespace ui {

// Watches the focus of the whole application; made once, by the first window.
void installFocusFrame();

// The control the frame is drawn on when `focus` has the keyboard focus: an edit line inside
// a combo box frames the box.
QWidget* focusFrameTarget(QWidget* focus);

// The rings' colours.
inline constexpr QColor focusDark{0, 0, 0};
inline constexpr QColor focusLight{255, 255, 255};
inline constexpr int focusRingWidth = 2;

}  // namespace ui
