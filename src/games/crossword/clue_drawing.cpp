/*
 * Paints the crossword's clue pictures and small icons as vectors with QPainter, so that one
 * description serves any image size. drawClue lays down the sky in pixels, then switches the
 * painter to a logical 400 by 300 window and hands it to drawShape, which picks one case by shape.
 * The cases build their subject from leaf, stalk and ball, later strokes covering earlier ones.
 * Those helpers share the caller's painter: leaf restores its state, while stalk and ball leave
 * their pen or brush behind, so a case sets its own after calling them. smallImage works alike in
 * a 40 by 55 window.
 */
#include "games/crossword/clue_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace games {

namespace {

const QColor kStalk(70, 120, 40);
const QColor kLeaf(60, 150, 50);
const QColor kSoil(120, 85, 50);

// Splits 0xRRGGBB by shifting and masking: 0xD04040 gives 208, 64, 64. Bits above the lowest 24
// are masked away, so an alpha byte would have no effect.
QColor colourOf(unsigned rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The angle is in degrees and turns clockwise, since y grows downwards: 0 points right, -90 up. A
// quadratic curve reaches half the height of its control point, so the full width is length *
// breadth: a leaf of 90 at 0.3 has control points 27 off the rib and is 27 wide.
void leaf(QPainter& g, QPointF base, double angle, double length, const QColor& c = kLeaf,
          double breadth = 0.3) {
    // Pen, brush and transform are all changed below; the restore at the end lets callers go on
    // drawing with their own.
    g.save();
    g.translate(base);
    g.rotate(angle);
    QPainterPath p;
    p.moveTo(0, 0);
    p.quadTo(length * 0.5, -length * breadth, length, 0);
    p.quadTo(length * 0.5, length * breadth, 0, 0);
    g.setBrush(c);
    g.setPen(QPen(c.darker(140), 2));
    g.drawPath(p);
    g.drawLine(QPointF(0, 0), QPointF(length, 0));
    g.restore();
}

// The pen stays set afterwards. A case that outlines something next must set its own pen first, or
// it gets this thick green one.
void stalk(QPainter& g, QPointF from, QPointF to, double width = 6) {
    g.setPen(QPen(kStalk, width, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(from, to);
}

// The highlight sits a third of the radius up and to the left. For r = 30 the gradient is centred
// 10, 10 off and reaches 42, while the far rim is about 44 away, so a thin edge at the lower right
// has the flat darkest tone. Both the gradient brush and the outline pen stay set for the caller.
void ball(QPainter& g, QPointF centre, double r, const QColor& c) {
    QRadialGradient shade(centre - QPointF(r / 3, r / 3), r * 1.4);
    shade.setColorAt(0, c.lighter(150));
    shade.setColorAt(1, c.darker(130));
    g.setPen(QPen(c.darker(170), 1.5));
    g.setBrush(shade);
    g.drawEllipse(centre, r, r);
}

// All coordinates are in the 400 by 300 window set by drawClue. What count means depends on the
// case, and several cases ignore it. There is no default, so a value outside the enumeration
// leaves the bare sky.
void drawShape(QPainter& g, const Clue& clue) {
    const QColor c = colourOf(clue.rgb);
    switch (clue.shape) {
        case Shape::Berry: {
            stalk(g, {200, 30}, {200, 80}, 5);
            leaf(g, {200, 50}, -20, 90);
            // A count of zero or less still draws one fruit.
            const int n = qMax(1, clue.count);
            // A bunch narrowing downwards.
            int drawn = 0;
            // Only drawn ends this loop. The rows hold 5, 4, 3, 2 and 1 fruits, 15 in all, and the
            // qMax keeps later rows at one; without it they would hold none and the loop would not
            // end. A count of 9 fills two rows.
            for (int row = 0; drawn < n; ++row) {
                const int inRow = qMax(1, 5 - row);
                // Subtracting half the row's extent centres it on x = 200: five fruits stand at
                // 124 to 276. The step of 38 is just under the diameter of 40, so neighbours
                // touch.
                for (int i = 0; i < inRow && drawn < n; ++i, ++drawn)
                    ball(g, {200 + (i - (inRow - 1) / 2.0) * 38, 105.0 + row * 34}, 20, c);
            }
            break;
        }
        case Shape::Round:
            stalk(g, {205, 50}, {200, 95});
            leaf(g, {205, 60}, -30, 80);
            ball(g, {200, 170}, 80, c);
            break;
        case Shape::Long: {
            g.setBrush(c);
            g.setPen(QPen(c.darker(160), 2));
            g.drawEllipse(QRectF(70, 80, 260, 150));
            g.setPen(QPen(c.darker(140), 6));
            // Each stripe is a full ellipse, 5760 being 360 degrees in the sixteenths Qt counts
            // in. The widths shrink from 220 to 60 at the same height, so the stripes meet at top
            // and bottom like meridians.
            for (int i = 1; i < 6; ++i)
                g.drawArc(QRectF(70 + i * 20, 80, 260 - i * 40, 150), 0, 5760);
            stalk(g, {330, 150}, {360, 120}, 5);
            break;
        }
        case Shape::Pepper: {
            QPainterPath p;
            p.moveTo(140, 90);
            p.cubicTo(90, 120, 100, 250, 160, 265);
            p.cubicTo(185, 275, 215, 275, 240, 265);
            p.cubicTo(300, 250, 310, 120, 260, 90);
            p.cubicTo(235, 75, 165, 75, 140, 90);
            g.setBrush(c);
            g.setPen(QPen(c.darker(160), 3));
            g.drawPath(p);
            g.drawLine(QPointF(200, 95), QPointF(200, 262));
            g.setPen(QPen(c.lighter(140), 8, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(150, 130), QPointF(145, 200));
            stalk(g, {200, 90}, {210, 45}, 9);
            break;
        }
        case Shape::Pod: {
            QPainterPath p;
            p.moveTo(60, 170);
            p.quadTo(200, 60, 350, 130);
            p.quadTo(200, 220, 60, 170);
            g.setBrush(c);
            g.setPen(QPen(c.darker(160), 3));
            g.drawPath(p);
            // At least three seeds. They step 50 right and 6 up to follow the pod's slope: the
            // first five run from 110, 160 to 310, 136, short of the tip at 350, 130. Their green
            // is fixed; the clue's colour is the pod's.
            for (int i = 0; i < qMax(3, clue.count); ++i)
                ball(g, {110.0 + i * 50, 160.0 - i * 6}, 16, QColor(90, 140, 50));
            stalk(g, {350, 130}, {380, 90}, 4);
            break;
        }
        case Shape::Nut:
            ball(g, {200, 175}, 70, c);
            // Drawn after the nut so that the husk overlaps its top. Seven leaves fan from -160 to
            // -40 degrees.
            for (int i = 0; i < 7; ++i)
                leaf(g, {200, 110}, -160 + i * 20, 70, QColor(120, 170, 70));
            break;
        case Shape::Capsule: {
            stalk(g, {200, 290}, {200, 190});
            g.setBrush(c);
            g.setPen(QPen(c.darker(160), 3));
            g.drawEllipse(QRectF(130, 80, 140, 130));
            g.setBrush(c.darker(130));
            // Angles are sixteenths of a degree, counterclockwise from the right. i * 720 / 2 is
            // 360, or 22.5 degrees, a step; each wedge spans 18.75, which leaves narrow gaps. The
            // eight start at 11.25 to 168.75 degrees and so crown the upper half.
            for (int i = 0; i < 8; ++i) g.drawPie(QRectF(140, 55, 120, 50), i * 720 / 2 + 180, 300);
            g.setPen(QPen(c.darker(180), 3));
            for (int i = 0; i < 6; ++i) g.drawLine(QPointF(200, 80), QPointF(150 + i * 20, 70));
            break;
        }
        case Shape::Ear: {
            stalk(g, {200, 295}, {200, 60}, 4);
            // Set after the stalk, whose pen would otherwise outline the grains.
            g.setPen(QPen(c.darker(150), 2));
            g.setBrush(c);
            for (int i = 0; i < 8; ++i) {
                const double y = 70 + i * 24;
                g.drawEllipse(QRectF(168, y, 30, 22));
                // The right column hangs 10 lower than the left, so the grains alternate along the
                // stalk.
                g.drawEllipse(QRectF(202, y + 10, 30, 22));
                if (clue.count > 5) {  // awns
                    g.drawLine(QPointF(170, y), QPointF(140, y - 30));
                    g.drawLine(QPointF(230, y + 10), QPointF(260, y - 20));
                }
            }
            break;
        }
        case Shape::Head: {
            stalk(g, {200, 295}, {200, 200});
            // Twenty petals of 18 degrees close the circle. They start at radius 60 and the disc
            // drawn later has 70, so it hides their inner ends.
            for (int i = 0; i < 20; ++i) {
                const double a = i * 18.0;
                g.save();
                g.translate(200, 140);
                g.rotate(a);
                g.setBrush(QColor(250, 200, 30));
                g.setPen(QPen(QColor(200, 150, 0), 1));
                g.drawEllipse(QRectF(60, -12, 60, 24));
                g.restore();
            }
            g.setBrush(c);
            g.setPen(Qt::NoPen);
            g.drawEllipse(QPointF(200, 140), 70, 70);
            g.setBrush(c.lighter(160));
            // Five rings, at radius 10, 22, 34, 46 and 58. A ring gets r / 3 seeds in whole
            // numbers, 3 up to 19, which keeps the spacing near 20 all over the disc.
            for (int r = 10; r < 65; r += 12)
                for (int k = 0; k < r / 3; ++k) {
                    // The divisor must be the same whole-number r / 3 as in the loop's limit, or
                    // the seeds would not spread evenly round the ring.
                    const double a = k * 2 * M_PI / (r / 3);
                    g.drawEllipse(QPointF(200 + r * qCos(a), 140 + r * qSin(a)), 3, 3);
                }
            break;
        }
        case Shape::Winged:
            for (int i = 0; i < 2; ++i) {
                g.save();
                g.translate(200, 150);
                // The wings mirror each other and droop: 150 degrees points down to the left, 30
                // down to the right.
                g.rotate(i ? 30 : 150);
                QPainterPath w;
                w.moveTo(0, 0);
                w.quadTo(90, -50, 170, -10);
                w.quadTo(90, 30, 0, 0);
                g.setBrush(c);
                g.setPen(QPen(c.darker(160), 2));
                g.drawPath(w);
                // Drawn inside the rotated frame, so that the seed sits at the root of its wing.
                ball(g, {20, 0}, 18, c.darker(140));
                g.restore();
            }
            break;
        case Shape::Cone: {
            stalk(g, {200, 40}, {200, 70}, 5);
            g.setPen(QPen(c.darker(170), 2));
            for (int row = 0; row < 7; ++row)
                for (int i = 0; i < 4; ++i) {
                    // Widest in the middle row: 120 at row 3, 84 at rows 0 and 6. Scales are w / 3
                    // wide but w / 4 apart, and 40 high with rows 30 apart, so they overlap both
                    // ways. Odd rows shift 10 to the left.
                    const double w = 120 - qAbs(row - 3) * 12;
                    g.setBrush(row % 2 ? c : c.darker(115));
                    g.drawEllipse(
                        QRectF(200 - w / 2 + i * w / 4 - (row % 2) * 10, 70 + row * 30, w / 3, 40));
                }
            break;
        }
        case Shape::Needles: {
            stalk(g, {40, 220}, {370, 90}, 7);
            g.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
            // Three tufts replace the single needles altogether: the break at the end of this
            // block leaves the switch.
            if (clue.count == 3) {  // tufts on short shoots
                for (int i = 0; i < 6; ++i) {
                    // 52 right and 20.5 up has the same slope as the twig, which keeps the tufts
                    // on it; the single needles below do likewise with 11 and 4.3.
                    const QPointF p(70 + i * 52, 208 - i * 20.5);
                    for (int k = 0; k < 14; ++k) {
                        // Fourteen needles in 13 equal steps from -pi to 0, both ends included.
                        // With y growing downwards that is the upper half circle.
                        const double a = -M_PI + k * M_PI / 13;
                        g.drawLine(p, p + QPointF(32 * qCos(a), 32 * qSin(a)));
                    }
                }
                break;
            }
            for (int i = 0; i < 30; ++i) {
                const QPointF p(50 + i * 11, 216 - i * 4.3);
                // Above 5 the needles are 60 long upwards and 48 downwards, otherwise 30 and 24.
                const int l = clue.count > 5 ? 60 : 30;
                g.drawLine(p, p + QPointF(-10, -l));
                g.drawLine(p, p + QPointF(12, l * 0.8));
            }
            if (clue.count == 5)  // red arils under the twig
                for (int i = 0; i < 4; ++i)
                    ball(g, {110.0 + i * 60, 230.0 - i * 24}, 14, QColor(220, 30, 40));
            break;
        }
        case Shape::Clover: {
            stalk(g, {200, 295}, {200, 150});
            for (int side : {-1, 1}) {
                const QPointF base(200, 235);
                for (int k = 0; k < 3; ++k) {
                    g.save();
                    g.translate(base + QPointF(side * 40, 0));
                    // The three leaflets point to -140, -90 and -40 degrees. The side only
                    // reverses their order, so both leaves look alike, one 40 left and one 40
                    // right of the stalk.
                    g.rotate(side * (k * 50 - 50) - 90);
                    g.setBrush(kLeaf);
                    g.setPen(QPen(kLeaf.darker(140), 1.5));
                    g.drawEllipse(QRectF(0, -14, 42, 28));
                    g.restore();
                }
            }
            for (int i = 0; i < 40; ++i) {
                // The angle is in radians: 2.4 is about 137.5 degrees, the golden angle, which
                // scatters the florets without visible spokes. The radius cycles through eight
                // values from 6 to 41.
                const double a = i * 2.4, r = 6 + (i % 8) * 5;
                ball(g, {200 + r * qCos(a), 110 + r * qSin(a)}, 9, c);
            }
            break;
        }
        case Shape::Scales:
            for (int b = 0; b < 5; ++b) {
                // Five branches share one foot and end at x = 80 to 320, the middle one highest at
                // y = 40, the outer ones at 100.
                const QPointF from(200, 280), to(80 + b * 60, 40 + qAbs(b - 2) * 30);
                stalk(g, from, to, 4);
                g.setBrush(c);
                g.setPen(QPen(c.darker(150), 1));
                // Scales sit at one to seven eighths of the branch, leaving foot and tip bare. Pen
                // and brush are set anew for each branch because stalk changes the pen.
                for (int k = 1; k < 8; ++k) {
                    const QPointF p = from + (to - from) * (k / 8.0);
                    g.drawEllipse(p, 12, 9);
                }
            }
            break;
        case Shape::Fan:
            for (int i = 0; i < qMax(2, clue.count); ++i) {
                // The blades spread over 120 degrees: a count of 3 gives -150, -90 and -30. The
                // inner qMax avoids dividing by zero for a count of 1, which draws the same two
                // blades, at -150 and -30, as a count of 2.
                const double a = -150 + i * (120.0 / qMax(1, clue.count - 1));
                g.save();
                g.translate(200, 270);
                g.rotate(a);
                stalk(g, {0, 0}, {100, 0}, 3);
                g.setBrush(c);
                g.setPen(QPen(c.darker(150), 2));
                // A sector of 50 degrees to either side of the stalk's direction, in sixteenths of
                // a degree.
                g.drawPie(QRectF(60, -60, 120, 120), -50 * 16, 100 * 16);
                g.restore();
            }
            break;
        case Shape::Frond: {
            stalk(g, {200, 295}, {230, 30}, 4);
            for (int i = 0; i < 12; ++i) {
                const QPointF p(202 + i * 2.4, 270 - i * 20);
                // Longest at the fifth pair with 110, falling to 62 at the foot and 26 at the tip.
                const double l = 110 - qAbs(i - 4) * 12;
                leaf(g, p, 180 + 10, l, c);
                leaf(g, p, -10, l, c);
            }
            break;
        }
        case Shape::Moss: {
            g.setBrush(c);
            g.setPen(Qt::NoPen);
            // Without an outline the overlapping ellipses, 72 wide and 26 apart, merge into one
            // cushion.
            for (int i = 0; i < 12; ++i) g.drawEllipse(QPointF(60 + i * 26, 250), 36, 26);
            g.setPen(QPen(QColor(150, 90, 40), 3));
            g.setBrush(QColor(150, 90, 40));
            for (int i = 0; i < 5; ++i) {
                const QPointF top(100 + i * 50 + (i % 2) * 10, 90 + (i % 3) * 20);
                // The foot at 230 lies below the cushion's top edge at 224, so no stalk seems to
                // float.
                g.drawLine(QPointF(top.x(), 230), top);
                g.drawEllipse(QRectF(top.x() - 7, top.y() - 22, 14, 24));
            }
            break;
        }
        case Shape::Horsetail: {
            stalk(g, {200, 295}, {200, 30}, 8);
            g.setPen(QPen(c, 2));
            for (int i = 0; i < 10; ++i) {
                const double y = 270 - i * 24;
                g.drawLine(QPointF(190, y), QPointF(210, y));
                // Six branches a node, k = 0 being the stem itself. The outer ones end higher: 27
                // below the node for k = 1, 21 for k = 3.
                for (int k = -3; k <= 3; ++k)
                    if (k) g.drawLine(QPointF(200, y), QPointF(200 + k * 22, y + 30 - qAbs(k) * 3));
            }
            if (clue.count > 5) {  // the spore cone on a fertile stem
                g.setBrush(QColor(170, 120, 70));
                g.drawEllipse(QRectF(186, 10, 28, 50));
            }
            break;
        }
        case Shape::Fossil: {
            g.fillRect(QRectF(20, 20, 360, 260), QColor(170, 165, 150));
            g.setPen(QPen(QColor(90, 85, 75), 3));
            g.drawLine(QPointF(80, 250), QPointF(320, 50));
            // Thirteen ribs at fourteenths of the midrib, so neither end carries one. The stone
            // and print colours are fixed here.
            for (int i = 1; i < 14; ++i) {
                const QPointF p =
                    QPointF(80, 250) + (QPointF(320, 50) - QPointF(80, 250)) * (i / 14.0);
                g.drawLine(p, p + QPointF(-40, -50));
                g.drawLine(p, p + QPointF(50, 40));
            }
            break;
        }
        case Shape::Spore: {
            ball(g, {200, 150}, 50, c);
            g.setPen(QPen(c.darker(170), 5, Qt::SolidLine, Qt::RoundCap));
            // ball leaves its gradient brush set, and drawPath would fill the open bands with it.
            g.setBrush(Qt::NoBrush);
            for (int i = 0; i < 4; ++i) {
                QPainterPath band;
                const double a = i * M_PI / 2 + 0.4;
                // The bands start at radius 45, inside the ball's 50, so that they join it without
                // a gap.
                band.moveTo(200 + 45 * qCos(a), 150 + 45 * qSin(a));
                band.cubicTo(200 + 140 * qCos(a), 150 + 140 * qSin(a), 200 + 160 * qCos(a + 0.8),
                             150 + 120 * qSin(a + 0.8), 200 + 120 * qCos(a + 1.2),
                             150 + 110 * qSin(a + 1.2));
                g.drawPath(band);
            }
            break;
        }
        case Shape::Flower: {
            stalk(g, {200, 295}, {200, 130});
            leaf(g, {200, 240}, -150, 90);
            leaf(g, {200, 210}, -30, 90);
            // At least three petals. The angle below divides 360.0 as a double, so counts such as
            // 7 still close the circle.
            const int n = qMax(3, clue.count);
            for (int i = 0; i < n; ++i) {
                g.save();
                g.translate(200, 110);
                g.rotate(i * 360.0 / n);
                g.setBrush(c);
                g.setPen(QPen(c.darker(150), 1.5));
                g.drawEllipse(QRectF(10, -20, 70, 40));
                g.restore();
            }
            ball(g, {200, 110}, 18, QColor(250, 210, 40));
            break;
        }
        case Shape::Bulb: {
            g.setPen(QPen(QColor(230, 220, 190), 2));
            // The roots come first, so that the bulb covers their common start at y = 250.
            for (int i = 0; i < 7; ++i) g.drawLine(QPointF(200, 250), QPointF(150 + i * 17, 290));
            QPainterPath b;
            b.moveTo(200, 60);
            b.cubicTo(330, 170, 290, 260, 200, 255);
            b.cubicTo(110, 260, 70, 170, 200, 60);
            g.setBrush(c);
            g.setPen(QPen(c.darker(150), 2));
            g.drawPath(b);
            g.drawLine(QPointF(200, 60), QPointF(200, 250));
            g.drawLine(QPointF(200, 60), QPointF(250, 250));
            g.drawLine(QPointF(200, 60), QPointF(150, 250));
            break;
        }
        case Shape::Grass: {
            for (int s = 0; s < 3; ++s) {
                const double x = 140 + s * 60;
                stalk(g, {x, 295}, {x + 10, 60.0 + s * 15}, 5);
                for (int k = 1; k < 4; ++k) {
                    // The brush is set for each joint because it follows the stalk call and the
                    // previous leaf restores its caller's state; the outline is still the stalk's
                    // pen.
                    g.setBrush(kStalk.darker(130));
                    g.drawEllipse(QPointF(x + k * 2.5, 295 - k * 60), 5, 5);
                    leaf(g, {x + k * 2.5, 295 - k * 60.0}, s == 1 ? -40 : -140, 110, kLeaf);
                }
            }
            g.setBrush(c);
            g.setPen(QPen(c.darker(150), 1));
            for (int i = 0; i < 14; ++i)
                g.drawEllipse(QRectF(190 + (i % 3) * 12, 25 + i * 5, 14, 8));
            break;
        }
        case Shape::Rosette: {
            // Long narrow leaves from the ground; with a count, a flower spike above them.
            if (clue.count > 0) {
                stalk(g, {200, 260}, {200, 60}, 5);
                // Three flowers for each count, staggered 9 to either side and 9 apart downwards:
                // a count of 5 gives 15, down to y = 191.
                for (int i = 0; i < clue.count * 3; ++i)
                    ball(g, {200.0 + (i % 2 ? 9 : -9), 65.0 + i * 9}, 8, c);
            }
            for (int i = 0; i < 9; ++i) {
                const double a = -160 + i * 17.5;
                // The leaves fan from -160 to -20 degrees, 170 long in the middle and 122 outside.
                // A breadth of 0.09 makes the longest about 15 wide.
                leaf(g, {200, 270}, a, 170 - qAbs(i - 4) * 12, QColor(70, 140, 90), 0.09);
            }
            break;
        }
        case Shape::Monstera: {
            stalk(g, {200, 295}, {200, 170}, 8);
            g.save();
            g.translate(200, 150);
            QPainterPath blade;
            blade.addEllipse(QPointF(0, 0), 150, 115);
            // The slits from the edge towards the middle rib, and the holes between them.
            QPainterPath cuts;
            for (int i = 0; i < 7; ++i) {
                const double a = M_PI * (0.15 + i * 0.12);
                for (int side : {-1, 1}) {
                    QPainterPath slit;
                    // The angle runs from the top of the blade. The outer end uses radii 165 and
                    // 120, beyond the blade's 150 and 115, so the slit opens at the edge; the
                    // inner end stops at a third of that.
                    const QPointF out(side * 165 * qSin(a), -120 * qCos(a));
                    const QPointF in(side * 55 * qSin(a), -40 * qCos(a));
                    slit.moveTo(out);
                    slit.lineTo(in);
                    // A bare line has no area to subtract, so the stroker turns it into an outline
                    // 9 wide.
                    cuts.addPath(QPainterPathStroker(QPen(Qt::black, 9)).createStroke(slit));
                    cuts.addEllipse((in + out) / 2 * 0.8, 5, 5);
                }
            }
            g.setBrush(c);
            g.setPen(QPen(c.darker(160), 2));
            g.drawPath(blade.subtracted(cuts));
            g.setPen(QPen(c.darker(170), 4));
            g.drawLine(QPointF(0, 110), QPointF(0, -105));
            g.restore();
            break;
        }
        case Shape::Herb: {
            stalk(g, {200, 295}, {200, 100});
            for (int i = 0; i < 4; ++i) {
                // Left leaves start 20 lower than right ones, so they alternate. Going up they
                // shorten from 120 to 75 and point more steeply.
                leaf(g, {200, 270.0 - i * 45}, -160 + i * 8, 120 - i * 15);
                leaf(g, {200, 250.0 - i * 45}, -20 - i * 8, 120 - i * 15);
            }
            // At least one flower, three to a row; whole-number i / 3 picks the row, so a count of
            // 9 makes three rows.
            for (int i = 0; i < qMax(1, clue.count); ++i)
                ball(g, {185.0 + (i % 3) * 15, 70.0 + (i / 3) * 15 - (i % 2) * 6}, 11, c);
            break;
        }
    }
}

}  // namespace

QImage drawClue(const Clue& clue, const QSize& size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(215, 235, 250));
    sky.setColorAt(0.85, QColor(235, 245, 225));
    sky.setColorAt(1, kSoil.lighter(170));
    // This must precede setWindow: the gradient and the rectangle are in pixels. It also covers
    // every pixel, which matters because a new QImage is uninitialised.
    g.fillRect(img.rect(), sky);
    // Stretches the window over the whole image without keeping proportions: at 800 by 600
    // everything doubles, at 200 by 200 circles become narrower than high.
    g.setWindow(0, 0, 400, 300);
    drawShape(g, clue);
    return img;
}

// A QPixmap belongs to the GUI thread, so the drawing itself is left to smallImage and only the
// conversion happens here.
QPixmap smallPicture(SmallPicture kind, const QSize& size) {
    return QPixmap::fromImage(smallImage(kind, size));
}

QImage smallImage(SmallPicture kind, const QSize& size) {
    // A negative or default-constructed size falls back to 40 by 55. QSize counts 0 by 0 as valid,
    // so that gives a null image instead.
    QImage img(size.isValid() ? size : QSize(40, 55), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setWindow(0, 0, 40, 55);
    switch (kind) {
        case SmallPicture::Flower: {
            g.setPen(QPen(kStalk, 2));
            g.drawLine(20, 54, 20, 22);
            g.setBrush(QColor(240, 90, 170));
            g.setPen(Qt::NoPen);
            for (int i = 0; i < 5; ++i) {
                g.save();
                g.translate(20, 18);
                g.rotate(i * 72);
                g.drawEllipse(QRectF(3, -5, 14, 10));
                g.restore();
            }
            g.setBrush(QColor(250, 220, 40));
            g.drawEllipse(QPointF(20, 18), 5, 5);
            break;
        }
        case SmallPicture::Error:
            g.setPen(QPen(QColor(220, 0, 0), 7, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(8, 14, 32, 40);
            g.drawLine(32, 14, 8, 40);
            break;
        case SmallPicture::Success:
            g.setBrush(QColor(250, 220, 40));
            g.setPen(QPen(QColor(180, 130, 0), 2));
            g.drawEllipse(QPointF(20, 27), 17, 17);
            g.setBrush(Qt::black);
            g.drawEllipse(QPointF(14, 22), 2, 3);
            g.drawEllipse(QPointF(26, 22), 2, 3);
            g.setBrush(Qt::NoBrush);
            // From 200 degrees through 340 counterclockwise passes the bottom at 270, which makes
            // the arc a smile.
            g.drawArc(QRectF(11, 22, 18, 14), 200 * 16, 140 * 16);
            break;
    }
    g.end();
    return img;
}

}  // namespace games
