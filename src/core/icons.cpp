/*
 * Paints two small icons onto transparent pixmaps and hands them out through a store keyed by name
 * and size. Coordinates are mostly fractions of the requested size, so the shapes scale with it.
 * Shapes painted later cover earlier ones, which makes the order of the draw calls matter.
 */
#include "core/icons.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/prepared_pictures.h"

namespace core {

namespace {
QPixmap drawSearchIcon(const QSize& size) {
    QPixmap pm(size);
    // A new QPixmap holds undefined pixels, so it has to be cleared before painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The open book.
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(QColor(250, 245, 225));
    QPainterPath left, right;
    // The pages mirror each other about w * 0.5: an x on the left has its partner at w minus x,
    // such as 0.35 and 0.65. Change both together to keep the book symmetrical.
    left.moveTo(w * 0.5, h * 0.3);
    left.cubicTo(w * 0.35, h * 0.2, w * 0.15, h * 0.22, w * 0.05, h * 0.28);
    left.lineTo(w * 0.05, h * 0.85);
    left.cubicTo(w * 0.15, h * 0.8, w * 0.35, h * 0.8, w * 0.5, h * 0.9);
    left.closeSubpath();
    right.moveTo(w * 0.5, h * 0.3);
    right.cubicTo(w * 0.65, h * 0.2, w * 0.85, h * 0.22, w * 0.95, h * 0.28);
    right.lineTo(w * 0.95, h * 0.85);
    right.cubicTo(w * 0.85, h * 0.8, w * 0.65, h * 0.8, w * 0.5, h * 0.9);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(150, 140, 120), 1));
    // Three text lines on each page, at 0.42, 0.54 and 0.66 of the height, dropping by 0.02
    // towards the spine.
    for (int i = 0; i < 3; ++i) {
        const qreal y = h * (0.42 + 0.12 * i);
        p.drawLine(QPointF(w * 0.12, y), QPointF(w * 0.42, y + h * 0.02));
        p.drawLine(QPointF(w * 0.58, y + h * 0.02), QPointF(w * 0.88, y));
    }
    // The pointing hand: a finger on the right page.
    p.setPen(QPen(QColor(120, 70, 30), 1));
    p.setBrush(QColor(240, 190, 140));
    p.drawRoundedRect(QRectF(w * 0.62, h * 0.05, w * 0.1, h * 0.45), w * 0.05, w * 0.05);
    p.drawRoundedRect(QRectF(w * 0.58, h * 0.38, w * 0.26, h * 0.3), w * 0.08, w * 0.08);
    return pm;
}

QPixmap drawKeyboardIcon(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(200, 200, 205));
    p.drawRoundedRect(QRectF(1, h * 0.2, w - 2, h * 0.6), 3, 3);
    p.setBrush(QColor(250, 250, 250));
    const int cols = 6;
    // The columns share the width less 3 pixels at each side. At w = 48 a column is 7 wide and a
    // key 5, the last key ending at 44. A width of 18 or less leaves the keys no width.
    const qreal kw = (w - 6) / cols;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < cols; ++c)
            p.drawRect(QRectF(3 + c * kw + 1, h * 0.27 + r * h * 0.17, kw - 2, h * 0.12));
    p.drawRect(QRectF(w * 0.25, h * 0.62, w * 0.5, h * 0.1));
    return pm;
}

}  // namespace

// Drawn once for each size and kept with the pictures: the search and keyboard buttons are on
// windows opened again and again, and their curves were drawn anew each time.
QPixmap searchIcon(const QSize& size) {
    return ui::keptDrawing(QStringLiteral("search-icon"), size,
                           [&] { return drawSearchIcon(size); });
}

QPixmap keyboardIcon(const QSize& size) {
    return ui::keptDrawing(QStringLiteral("keyboard-icon"), size,
                           [&] { return drawKeyboardIcon(size); });
}

}  // namespace core
