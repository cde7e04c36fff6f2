/*
 * Draws the two pictures from a gradient, ellipses and, for the welcome window, text, with sizes
 * derived from the height asked for. Both start from shaded() and paint over what it returns.
 */
#include "installer/pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace installer {

namespace {
QFont boldArial(int pixels) {
    QFont f("Arial");
    f.setBold(true);
    // The lower limit keeps the size usable in a small picture: a height of 100 gives 100 / 28 =
    // 3, raised to 6.
    f.setPixelSize(qMax(6, pixels));
    return f;
}

// Leaves along the lower edge, one row of them, so the picture stays calm behind the texts.
void drawLeaves(QPainter& p, int width, int height, int y) {
    p.setPen(Qt::NoPen);
    const int step = qMax(20, height / 3);
    for (int x = step / 2, i = 0; x < width; x += step, ++i) {
        // The remainders vary the greens but keep them in range: red 60 to 139, green 150 to 219.
        p.setBrush(QColor(60 + (i * 37) % 80, 150 + (i * 23) % 70, 60));
        // Without save and restore each leaf would add its shift and turn to those before it.
        p.save();
        p.translate(x, y);
        p.rotate(i % 2 ? 30 : -30);
        p.drawEllipse(QRectF(-step * 0.35, -step * 0.15, step * 0.7, step * 0.3));
        p.restore();
    }
}

// Green from `top` down to `bottom`.
QPixmap shaded(int width, int height, const QColor& top, const QColor& bottom) {
    // A new pixmap has undefined content, so the fill has to cover all of it.
    QPixmap pix(width, height);
    QPainter p(&pix);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(pix.rect(), g);
    return pix;
}
}  // namespace

QPixmap welcomeBackground(int width, int height) {
    QPixmap pix = shaded(width, height, QColor(30, 110, 50), QColor(5, 35, 15));
    QPainter p(&pix);
    p.setPen(Qt::white);
    p.setFont(boldArial(height / 12));
    // Below the version line at the top right.
    p.drawText(QRect(0, height / 5, width, height / 6), Qt::AlignCenter,
               QStringLiteral("FLAVINKA - CHLOROVKA"));
    p.setFont(boldArial(height / 28));
    p.drawText(QRect(0, height * 7 / 20, width, height / 12), Qt::AlignCenter,
               QStringLiteral("Instalace programu"));
    drawLeaves(p, width, height / 8, height * 9 / 10);
    return pix;
}

QPixmap pictureBand(int width, int height) {
    QPixmap pix = shaded(width, height, QColor(10, 60, 25), QColor(0, 20, 5));
    QPainter p(&pix);
    drawLeaves(p, width, height, height / 3);
    return pix;
}

}  // namespace installer
