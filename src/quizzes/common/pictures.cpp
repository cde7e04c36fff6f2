/*
 * Paints the five grade faces and the flowers into pixmaps of the requested size. Shapes are
 * placed by fractions of the width and height, so the drawings scale. Grades outside 1 to 5 are
 * clamped in the same way for the face and for its name, so the two stay in step.
 */
#include "quizzes/common/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace quizzes {

QString gradeFaceName(int grade) {
    const char* const words[] = {"výborně", "chvalitebně", "dobře", "dostatečně", "nedostatečně"};
    const int g = qBound(1, grade, 5);
    return QStringLiteral("známka %1 - %2").arg(g).arg(QString::fromUtf8(words[g - 1]));
}

QPixmap gradeFace(int grade, const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor faces[] = {QColor(250, 220, 20), QColor(190, 230, 40), QColor(250, 180, 40),
                            QColor(250, 130, 40), QColor(120, 170, 250)};
    const int g = qBound(1, grade, 5);
    // Inset by 2 pixels to leave room for the outline inside the pixmap.
    const QRectF r(2, 2, size.width() - 4, size.height() - 4);
    p.setPen(QPen(Qt::black, qMax(1.0, r.width() / 40)));
    p.setBrush(faces[g - 1]);
    p.drawEllipse(r);
    const double w = r.width(), h = r.height();
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(r.left() + w * 0.33, r.top() + h * 0.38), w * 0.06, h * 0.08);
    p.drawEllipse(QPointF(r.left() + w * 0.67, r.top() + h * 0.38), w * 0.06, h * 0.08);
    // The mouth bends from a broad laugh (1) through a straight line (3) to a frown (5).
    const double bend = (3 - g) * h * 0.12;
    QPainterPath mouth;
    mouth.moveTo(r.left() + w * 0.28, r.top() + h * 0.68);
    // A quadratic curve reaches half its control point's offset, hence the doubled bend: grade 1
    // gives a bend of 0.24h, and the middle of the mouth lies 0.24h below its corners.
    mouth.quadTo(r.left() + w * 0.5, r.top() + h * 0.68 + bend * 2, r.left() + w * 0.72,
                 r.top() + h * 0.68);
    // Only the laugh is closed and filled; the other mouths are open lines, so the brush left from
    // the eyes must be switched off.
    if (g == 1) {
        mouth.closeSubpath();
        p.setBrush(QColor(160, 20, 20));
    } else {
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(mouth);
    if (g == 5) {  // tears
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 120, 250));
        p.drawEllipse(QPointF(r.left() + w * 0.30, r.top() + h * 0.52), w * 0.04, h * 0.07);
        p.drawEllipse(QPointF(r.left() + w * 0.70, r.top() + h * 0.52), w * 0.04, h * 0.07);
    }
    return pm;
}

QPixmap decorativeFlower(int seed, const QSize& size) {
    QPixmap pm(size);
    pm.fill(QColor(110, 170, 90));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Expects a seed of 0 or more: seed 6 gives hue 402 % 360 = 42 and, below, 5 + 6 % 4 = 7
    // petals.
    const QColor petal = QColor::fromHsv((seed * 67) % 360, 160, 240);
    const double s = qMin(size.width(), size.height());
    const QPointF c(size.width() / 2.0, size.height() * 0.45);
    p.setPen(QPen(QColor(40, 110, 40), s * 0.04));
    p.drawLine(c, QPointF(c.x(), size.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    const int petals = 5 + seed % 4;
    for (int i = 0; i < petals; ++i) {
        const double a = 2 * M_PI * i / petals;
        p.drawEllipse(c + QPointF(qCos(a), qSin(a)) * s * 0.2, s * 0.13, s * 0.13);
    }
    // Painted last, over the inner ends of the petals.
    p.setBrush(QColor(250, 210, 40));
    p.drawEllipse(c, s * 0.1, s * 0.1);
    return pm;
}

}  // namespace quizzes
