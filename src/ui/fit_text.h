#pragma once
// A caption that keeps its whole text in its control: the type shrinks, by half points, until
// the text fits the room the control gives it.

#include <QSize>
#include <QString>

class QFont;
class QWidget;

namespace ui {

// The largest size from `points` down to 7 at which `text` fits `room` pixels: on one line
// its width alone, or, with `wraps`, broken between words within the room's width and height.
// At 7 points it is 7, whether the text fits or not.
double fittingPoints(const QFont& font, const QString& text, double points, QSize room,
                     bool wraps = false);

// Gives `w` that size.
void fitText(QWidget& w, const QString& text, double points, QSize room, bool wraps = false);

}  // namespace ui
