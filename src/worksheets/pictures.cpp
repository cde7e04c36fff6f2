/*
 * Draws the viewer's pictures with QPainter at the size asked for. Each starts from a transparent
 * pixmap and is built from back to front, the ground first and then the leaf or text on top. Most
 * measures are fractions of the size, so the shapes scale, while text has a smallest size in
 * pixels. Nothing is kept between calls.
 */
#include "worksheets/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace worksheets {

namespace {
QPixmap blank(int width, int height) {
    QPixmap p(width, height);
    // Needed because a new QPixmap has undefined contents; parts left undrawn would show whatever
    // was there.
    p.fill(Qt::transparent);
    return p;
}

// Two curves join the lower left corner to the upper right and lead back, forming a closed shape.
// The painter's brush and pen stay changed afterwards.
void drawLeaf(QPainter& g, const QRectF& r) {
    QPainterPath leaf;
    leaf.moveTo(r.left(), r.bottom());
    leaf.cubicTo(r.left(), r.top() + r.height() * 0.3, r.left() + r.width() * 0.4, r.top(),
                 r.right(), r.top());
    leaf.cubicTo(r.right(), r.top() + r.height() * 0.6, r.left() + r.width() * 0.6, r.bottom(),
                 r.left(), r.bottom());
    g.setBrush(QColor(0, 150, 60));
    g.setPen(QPen(QColor(0, 90, 30), 1));
    g.drawPath(leaf);
}
// Bold Arial text in a box.
void drawText(QPainter& g, const QRectF& box, int flags, const QString& text, int pixels,
              const QColor& colour) {
    g.setPen(colour);
    QFont f("Arial");
    f.setPixelSize(pixels);
    f.setBold(true);
    g.setFont(f);
    g.drawText(box, flags, text);
}
}  // namespace

QPixmap programIcon(int size) {
    QPixmap p = blank(size, size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(255, 255, 240));
    g.setPen(QPen(QColor(60, 60, 60), 1));
    // The half pixel inset puts the one pixel outline on pixel centres, which keeps its straight
    // sides sharp under antialiasing.
    g.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 8.0, size / 8.0);
    drawLeaf(g, QRectF(size * 0.2, size * 0.2, size * 0.6, size * 0.6));
    return p;
}

QPixmap documentIcon(int size) {
    // Whole-number division: a size of 55 gives a width of 41.
    const int w = size * 3 / 4;
    QPixmap p = blank(w, size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The cut corner takes a third of the width: at 41 wide it runs from x = 27.3 on the top edge
    // to y = 13.7 on the right.
    const qreal fold = w / 3.0;
    QPainterPath page;
    page.moveTo(0.5, 0.5);
    page.lineTo(w - fold, 0.5);
    page.lineTo(w - 0.5, fold);
    page.lineTo(w - 0.5, size - 0.5);
    page.lineTo(0.5, size - 0.5);
    page.closeSubpath();
    g.setBrush(Qt::white);
    g.setPen(QPen(QColor(90, 90, 90), 1));
    g.drawPath(page);
    g.setBrush(QColor(200, 30, 30));
    g.setPen(Qt::NoPen);
    g.drawRect(QRectF(0.5, size * 0.55, w - 1, size * 0.25));
    // The text is a fifth of the size, 11 pixels at 55, but at least 6.
    drawText(g, QRectF(0, size * 0.55, w, size * 0.25), Qt::AlignCenter, QStringLiteral("PDF"),
             qMax(6, size / 5), Qt::white);
    return p;
}

QPixmap readerLogo(int size) {
    QPixmap p = blank(size, size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(190, 20, 20));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    drawText(g, QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("PDF"), qMax(8, size / 3),
             Qt::white);
    return p;
}

QPixmap mobileTeaser(int width, int height) {
    QPixmap p = blank(width, height);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(40, 40, 40));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(0, 0, width, height), width / 8.0, width / 8.0);
    const QRectF screen(width * 0.08, height * 0.08, width * 0.84, height * 0.84);
    g.setBrush(QColor(235, 250, 235));
    g.drawRect(screen);
    // Both sides use the screen's width, so the leaf's frame stays square. At 104 × 200 it ends
    // near y = 85, above the text that starts at 100.
    drawLeaf(g, QRectF(screen.left() + screen.width() * 0.2, screen.top() + screen.height() * 0.1,
                       screen.width() * 0.6, screen.width() * 0.6));
    drawText(g, screen.adjusted(0, screen.height() * 0.5, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
             QStringLiteral("Flavinka\nChlorovka"), qMax(8, width / 9), QColor(0, 110, 40));
    return p;
}

}  // namespace worksheets
