#pragma once
// Where leader lines end, found in the pictures alone: a picture without its lines, the same
// with them, and the ink the lines are drawn in. A line ends in a small dot of that ink; the
// line of a field is the drawn straight line from the field's edge to a dot. What the
// picture shows under that dot is what the field names, whatever the code that drew the
// line meant it to point at.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <optional>

namespace testing {

// The centres of the dots of ink `ink` that `lined` has and `plain` has not (pixels).
QList<QPointF> leaderDots(const QImage& plain, const QImage& lined, const QColor& ink);

// The dot the leader of `field` (pixels) runs to: the farthest of `dots` joined to the field
// by a drawn straight line; none when no line leaves the field.
std::optional<QPointF> leaderEnd(const QImage& plain, const QImage& lined, const QRect& field,
                                 const QList<QPointF>& dots);

// `img` shows one of `colours` at `at` or a pixel beside it, each channel within `tolerance`.
bool showsColour(const QImage& img, QPointF at, const QList<QColor>& colours, int tolerance = 30);

}  // namespace testing
