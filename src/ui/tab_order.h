#pragma once
// Tab in reading order: the stops of a window container by container (a frame, a tab page, a
// panel), each read top to bottom and left to right, a column of the layout to its end before
// the next, wherever the controls were made. An order the window gives itself stays.

#include <QList>
#include <initializer_list>

class QWidget;

namespace ui {

// The stops Tab goes through in `window` now (visible, enabled, taking the focus by Tab), in
// reading order.
QList<QWidget*> tabStops(QWidget* window);

// The stop after (or before) `from` in that order, round the end; null when there is none.
QWidget* nextTabStop(QWidget* from, bool forward);

// Tab goes through these one after the other, whatever their places; the first stands where
// reading order puts it.
void setTabOrder(std::initializer_list<QWidget*> widgets);
void setTabOrder(QWidget* first, QWidget* second);

// `widget` follows another stop by an order its window gives itself (its steps are the window's,
// not reading order's).
bool placedByOwnOrder(QWidget* widget);

}  // namespace ui
