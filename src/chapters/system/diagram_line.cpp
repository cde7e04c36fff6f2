/*
 * Draws one chart line as a widget: setLine turns the two ends into a box, and paintEvent draws
 * across whatever box the widget then has, taking only direction, colour and dots from the stored
 * ends.
 */
#include "chapters/system/diagram_line.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace chapters {

namespace {
constexpr int kStroke = 30;  // a line's width, 2 pixels
}  // namespace

DiagramLine::DiagramLine(QWidget* parent, const QString& name) : Control(parent, name) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DiagramLine::setLine(const DiagramLineEnds& r) {
    ends_ = r;
    // A level or upright line would get a box without height or width, so each side is at least
    // kStroke: (480, 1700) to (6600, 1700) becomes 6120 by 30.
    Move(std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(kStroke, std::abs(r.x2 - r.x1)),
         std::max(kStroke, std::abs(r.y2 - r.y1)));
}

QLineF DiagramLine::stroke() const {
    const int w = width(), h = height();
    if (ends_.y1 == ends_.y2) return QLineF(0, h / 2, w, h / 2);
    if (ends_.x1 == ends_.x2) return QLineF(w / 2, 0, w / 2, h);
    // Falling when the end to the left is the higher one.
    if ((ends_.x1 < ends_.x2) == (ends_.y1 < ends_.y2)) return QLineF(0, 0, w, h);
    return QLineF(0, h, w, 0);
}

void DiagramLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(QColor::fromRgb(ends_.colour), 2, ends_.dotted ? Qt::DotLine : Qt::SolidLine));
    if (ends_.x1 != ends_.x2 && ends_.y1 != ends_.y2) p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(stroke());
}

}  // namespace chapters
