#include "quizzes/labelling/drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>
#include <span>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "quizzes/labelling/labelling_table.h"
#include "ui/controls.h"

namespace quizzes {

namespace {

// Every drawing is drawn in twips of the box it was made for (15 to a pixel) and scaled to the
// pixmap, so a part's place and a field's place share one measure.
constexpr double kPx = 15;
// The height of a drop field (the window's own measure).
constexpr double kFieldHeight = 255;

// The palette: stems and leaves green, wood and soil brown, the parts of the cell in the
// colours a textbook gives them.
const QColor kInk(60, 60, 55);
const QColor kStem(70, 120, 45);
const QColor kLeaf(140, 190, 90);
const QColor kLeafLine(55, 105, 40);
const QColor kBrown(125, 85, 45);
const QColor kSoil(150, 110, 70);
const QColor kYellow(245, 205, 50);
const QColor kOrange(235, 130, 40);
const QColor kViolet(150, 100, 200);
const QColor kPink(225, 120, 170);
const QColor kWhiteFlower(252, 252, 245);
const QColor kCream(250, 240, 200);

QPen pen(const QColor& c, double px) {
    return QPen(c, px * kPx, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void dot(QPainter& p, QPointF c, double r, const QColor& fill, const QColor& line = kInk,
         double px = 1) {
    p.setPen(pen(line, px));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& c, double px) {
    p.setPen(pen(c, px));
    p.drawLine(a, b);
}

QPointF polar(QPointF c, double degrees, double length) {
    const double a = qDegreesToRadians(degrees);
    return c + QPointF(qCos(a), -qSin(a)) * length;  // 90 points up
}

// ------------------------------------------------------------------ leaves

enum class Margin { Entire, Crenate, Serrate, DoublySerrate, Dentate, Lobed, Crisped };

// The half width of a blade at `t` along it (0 at the base, 1 at the tip).
double bladeWidth(double t, double halfWidth, Margin m) {
    const double s = std::pow(qBound(0.0, t, 1.0), 0.85);
    double w = halfWidth * std::pow(qSin(M_PI * s), 0.9);
    if (m == Margin::Lobed) w *= 0.45 + 0.55 * std::pow(std::abs(qSin(4.5 * M_PI * t)), 0.5);
    if (m == Margin::Crisped) w += halfWidth * 0.07 * qSin(16 * M_PI * t) * qSin(M_PI * t);
    return w;
}

// A leaf blade from `base` to `tip`, widest a little below its middle, with the margin drawn
// as the textbook draws it: teeth that lean to the tip (serrate), stand straight out
// (dentate), round scallops (crenate), deep rounded lobes, or a ruffled edge.
QPainterPath leafBlade(QPointF base, QPointF tip, double halfWidth, Margin m) {
    const QPointF axis = tip - base;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF along = axis / length;
    const QPointF across(-along.y(), along.x());
    auto width = [&](double t) { return bladeWidth(t, halfWidth, m); };
    auto at = [&](double t, double out, int side) {
        return base + along * (length * t) + across * ((width(t) + out) * side);
    };
    // One side from the base to the tip; the other comes back mirrored.
    auto side = [&](QPainterPath& path, int s, bool forward) {
        const double d = halfWidth * 0.2;  // tooth depth
        auto tooth = [&](int n, auto&& each) {
            for (int k = forward ? 0 : n - 1; forward ? k < n : k >= 0; k += forward ? 1 : -1) {
                const double t0 = 0.04 + 0.93 * k / n, t1 = 0.04 + 0.93 * (k + 1) / n;
                each(t0, t1);
            }
        };
        auto lineTo = [&](double t, double out) { path.lineTo(at(t, out, s)); };
        switch (m) {
            case Margin::Entire:
            case Margin::Lobed:
            case Margin::Crisped: {
                const int n = m == Margin::Entire ? 40 : 240;
                for (int k = 0; k <= n; ++k) {
                    const double t = forward ? double(k) / n : 1 - double(k) / n;
                    lineTo(t, 0);
                }
                break;
            }
            case Margin::Serrate:
                tooth(10, [&](double t0, double t1) {
                    if (forward) {
                        lineTo(t0, 0);
                        lineTo(t0 + 0.8 * (t1 - t0), 1.3 * d * qSin(M_PI * (t0 + 0.1)));
                        lineTo(t1, 0);
                    } else {
                        lineTo(t1, 0);
                        lineTo(t0 + 0.8 * (t1 - t0), 1.3 * d * qSin(M_PI * (t0 + 0.1)));
                        lineTo(t0, 0);
                    }
                });
                break;
            case Margin::DoublySerrate:
                tooth(6, [&](double t0, double t1) {
                    const double dt = t1 - t0, k = qSin(M_PI * (t0 + 0.1));
                    // Two small teeth on the long side of each large one.
                    const double pts[][2] = {
                        {0, 0},          {0.28, 0.5 * d}, {0.34, 0.2 * d}, {0.58, 0.85 * d},
                        {0.64, 0.5 * d}, {0.9, 1.6 * d},  {1, 0}};
                    for (int i = 0; i < 7; ++i) {
                        const auto& q = pts[forward ? i : 6 - i];
                        lineTo(t0 + q[0] * dt, q[1] * k);
                    }
                });
                break;
            case Margin::Dentate:
                tooth(7, [&](double t0, double t1) {
                    const double k = qSin(M_PI * (t0 + 0.1));
                    lineTo(forward ? t0 : t1, 0);
                    lineTo(t0 + (forward ? 0.15 : 0.85) * (t1 - t0), 0);
                    lineTo(t0 + 0.5 * (t1 - t0), 1.5 * d * k);
                    lineTo(t0 + (forward ? 0.85 : 0.15) * (t1 - t0), 0);
                    lineTo(forward ? t1 : t0, 0);
                });
                break;
            case Margin::Crenate:
                tooth(9, [&](double t0, double t1) {
                    const double k = qSin(M_PI * (t0 + 0.1));
                    const double a = forward ? t0 : t1, b = forward ? t1 : t0;
                    lineTo(a, 0);
                    path.cubicTo(at(a, 1.3 * d * k, s), at(b, 1.3 * d * k, s), at(b, 0, s));
                });
                break;
        }
    };
    QPainterPath path(base);
    side(path, 1, true);
    side(path, -1, false);
    path.closeSubpath();
    return path;
}

// The blade with its midrib and side veins.
void leaf(QPainter& p, QPointF base, QPointF tip, double halfWidth, Margin m,
          const QColor& fill = kLeaf) {
    const QPainterPath blade = leafBlade(base, tip, halfWidth, m);
    p.setPen(pen(kLeafLine, 1.2));
    p.setBrush(fill);
    p.drawPath(blade);
    p.save();
    p.setClipPath(blade, Qt::IntersectClip);
    const QPointF axis = tip - base;
    const QPointF across = QPointF(-axis.y(), axis.x()) / std::hypot(axis.x(), axis.y());
    p.setPen(pen(kLeafLine, 1));
    p.drawLine(base, base + axis * 0.96);
    p.setPen(pen(kLeafLine.lighter(120), 0.7));
    for (int k = 1; k <= 5; ++k) {
        const double t = 0.12 + 0.14 * k;
        const double w = halfWidth * 0.6 * qSin(M_PI * t);
        for (int s : {-1, 1}) p.drawLine(base + axis * t, base + axis * (t + 0.1) + across * w * s);
    }
    p.restore();
}

void marginLeaf(QPainter& p, Margin m) {
    line(p, QPointF(615, 1590), QPointF(615, 1330), kLeafLine, 2);
    leaf(p, QPointF(615, 1340), QPointF(615, 130), m == Margin::Lobed ? 520 : 450, m);
}

void entireMargin(QPainter& p) {
    marginLeaf(p, Margin::Entire);
}
void crenateMargin(QPainter& p) {
    marginLeaf(p, Margin::Crenate);
}
void serrateMargin(QPainter& p) {
    marginLeaf(p, Margin::Serrate);
}
void doublySerrateMargin(QPainter& p) {
    marginLeaf(p, Margin::DoublySerrate);
}
void lobedMargin(QPainter& p) {
    marginLeaf(p, Margin::Lobed);
}
void dentateMargin(QPainter& p) {
    marginLeaf(p, Margin::Dentate);
}

// A leaf with a ruffled, wavy edge: its margin rises and falls, the folds turned down
// shaded darker.
void crispedMargin(QPainter& p) {
    const QPointF base(1350, 3330), tip(1350, 480);
    const double halfWidth = 1050, length = base.y() - tip.y();
    line(p, QPointF(1350, 3400), base, kLeafLine, 3);
    leaf(p, base, tip, halfWidth, Margin::Crisped);
    const QPainterPath blade = leafBlade(base, tip, halfWidth, Margin::Crisped);
    p.save();
    p.setClipPath(blade, Qt::IntersectClip);
    for (int k = 0; k < 16; ++k) {
        for (int side : {-1, 1}) {
            QPolygonF band;
            for (int j = 0; j <= 8; ++j) {
                const double t = (k + j / 8.0) / 16;
                band << QPointF(1350 + side * (bladeWidth(t, halfWidth, Margin::Crisped) + 40),
                                base.y() - length * t);
            }
            for (int j = 8; j >= 0; --j) {
                const double t = (k + j / 8.0) / 16;
                band << QPointF(1350 + side * bladeWidth(t, halfWidth, Margin::Entire) * 0.72,
                                base.y() - length * t);
            }
            p.setPen(pen(kLeafLine, 0.6));
            p.setBrush(k % 2 ? kLeaf.darker(118) : kLeaf.lighter(112));
            p.drawPolygon(band);
        }
    }
    p.restore();
    p.setPen(pen(kLeafLine, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(blade);
    line(p, base, tip, kLeafLine, 1);
}

// A leaf on a long stalk from the stem.
void stalkedLeaf(QPainter& p) {
    line(p, QPointF(520, 2260), QPointF(520, 420), kStem, 6);
    dot(p, QPointF(520, 400), 55, kLeaf, kLeafLine);
    const QPointF node(520, 1650), blade(1200, 1150);
    line(p, node, blade, kLeafLine, 2.2);
    leaf(p, blade, QPointF(2180, 640), 380, Margin::Entire);
    // The stalk of a leaf on the far side, cut short by the stem.
    line(p, QPointF(520, 1000), QPointF(300, 820), kLeafLine, 2);
    leaf(p, QPointF(300, 820), QPointF(80, 560), 120, Margin::Entire);
}

// A round leaf that the stem runs through.
void perfoliateLeaf(QPainter& p) {
    const QPointF pierce(1200, 1420);
    line(p, QPointF(1200, 2260), pierce, kStem, 6);
    QPainterPath blade;
    blade.moveTo(220, 1420);
    blade.cubicTo(260, 900, 900, 760, 1200, 800);
    blade.cubicTo(1500, 760, 2140, 900, 2180, 1420);
    blade.cubicTo(2140, 1900, 1500, 2080, 1200, 2040);
    blade.cubicTo(900, 2080, 260, 1900, 220, 1420);
    p.setPen(pen(kLeafLine, 1.2));
    p.setBrush(kLeaf);
    p.drawPath(blade);
    p.setPen(pen(kLeafLine, 0.8));
    for (int k = 0; k < 10; ++k) {
        const double a = 18 + k * 36;
        p.drawLine(pierce, polar(pierce, a, k % 5 == 2 || k % 5 == 0 ? 760 : 560));
    }
    // The stem comes out of the blade: its cut ring where it passes.
    p.setPen(pen(kLeafLine, 1));
    p.setBrush(kStem.darker(115));
    p.drawEllipse(pierce, 70, 35);
    line(p, pierce, QPointF(1200, 520), kStem, 5);
    // A smaller pair higher up, pierced alike.
    QPainterPath upper;
    upper.addEllipse(QPointF(1200, 620), 420, 170);
    p.setPen(pen(kLeafLine, 1.2));
    p.setBrush(kLeaf);
    p.drawPath(upper);
    p.setBrush(kStem.darker(115));
    p.setPen(pen(kLeafLine, 1));
    p.drawEllipse(QPointF(1200, 620), 50, 25);
    line(p, QPointF(1200, 620), QPointF(1200, 340), kStem, 4);
    dot(p, QPointF(1200, 330), 45, kLeaf, kLeafLine);
}

// ------------------------------------------------------------------ stems

// A branch that tapers from `from` to `to`.
void branch(QPainter& p, QPointF from, QPointF to, double px0, double px1,
            const QColor& c = kBrown) {
    const QPointF d = to - from;
    const QPointF n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
    QPolygonF poly;
    poly << from + n * (px0 * kPx / 2) << to + n * (px1 * kPx / 2) << to - n * (px1 * kPx / 2)
         << from - n * (px0 * kPx / 2);
    p.setPen(pen(c, 0.5));
    p.setBrush(c);
    p.drawPolygon(poly);
    p.drawEllipse(to, px1 * kPx / 2, px1 * kPx / 2);
}

void bud(QPainter& p, QPointF at) {
    dot(p, at, 45, kLeaf, kLeafLine, 0.8);
}

// The main axis grows on from its top bud; the side branches stay shorter.
void monopodialBranching(QPainter& p) {
    branch(p, QPointF(900, 1480), QPointF(900, 120), 7, 2);
    bud(p, QPointF(900, 100));
    const double ys[] = {1220, 1000, 790, 590, 400};
    for (int k = 0; k < 5; ++k) {
        const double len = 700 - k * 120;
        const int side = k % 2 ? -1 : 1;
        const QPointF from(900, ys[k]);
        const QPointF to = polar(from, side > 0 ? 25 : 155, len);
        branch(p, from, to, 3.5 - k * 0.4, 1.2);
        bud(p, to);
        // Each side branch carries shorter ones of its own.
        if (k < 3) {
            const QPointF mid = from + (to - from) * 0.55;
            const QPointF twig = polar(mid, side > 0 ? 60 : 120, len * 0.3);
            branch(p, mid, twig, 1.5, 1);
        }
    }
}

// Each shoot ends (in a flower or a withered tip) and a side bud below it grows on, so the
// axis is a chain of side shoots that zigzags.
void sympodialBranching(QPainter& p) {
    const QPointF nodes[] = {{900, 1480}, {900, 1080}, {1200, 760}, {880, 450}, {1120, 150}};
    const double widths[] = {7, 5.5, 4, 3, 2};
    for (int k = 0; k < 4; ++k) branch(p, nodes[k], nodes[k + 1], widths[k], widths[k + 1]);
    // The ended tips, each just above the point where the next shoot leaves.
    const QPointF ends[][2] = {
        {{900, 1080}, {870, 900}}, {{1200, 760}, {1280, 600}}, {{880, 450}, {800, 310}}};
    for (const auto& e : ends) {
        branch(p, e[0], e[1], 3, 1.5, kBrown.lighter(130));
        dot(p, e[1], 55, kYellow);
    }
    bud(p, QPointF(1125, 130));
}

// The tip forks into two equal branches, and each of them forks again.
void dichotomousBranching(QPainter& p) {
    std::function<void(QPointF, double, double, double, int)> fork =
        [&](QPointF from, double angle, double len, double w, int depth) {
            const QPointF to = polar(from, angle, len);
            branch(p, from, to, w, w * 0.7);
            if (depth == 0) {
                bud(p, to);
                return;
            }
            fork(to, angle + 32, len * 0.72, w * 0.7, depth - 1);
            fork(to, angle - 32, len * 0.72, w * 0.7, depth - 1);
        };
    fork(QPointF(900, 1480), 90, 420, 7, 3);
}

// A grass stalk: hollow, with swollen nodes; a leaf sheath wraps it from a node up to the
// ligule and the two auricles, where the narrow blade bends away.
void culm(QPainter& p) {
    const QColor straw(185, 195, 100);
    branch(p, QPointF(1800, 4180), QPointF(1800, 160), 9, 6, straw);
    for (double y : {3350.0, 2000.0, 760.0}) {
        p.setPen(pen(kLeafLine, 1));
        p.setBrush(straw.darker(125));
        p.drawRoundedRect(QRectF(1720, y - 50, 160, 100), 40, 40);
    }
    auto leafAt = [&](double node, double top, int side, QPointF tipPoint) {
        // The sheath.
        p.setPen(pen(kLeafLine, 1));
        p.setBrush(kLeaf.darker(105));
        p.drawRect(QRectF(1690, top, 220, node - top));
        // The ligule.
        p.setBrush(kCream);
        p.drawRect(QRectF(1745, top - 90, 110, 90));
        // The auricles, hooked round the stalk.
        QPainterPath ear;
        ear.moveTo(1690, top + 20);
        ear.quadTo(1590, top - 30, 1650, top - 110);
        ear.quadTo(1680, top - 40, 1730, top - 10);
        ear.moveTo(1910, top + 20);
        ear.quadTo(2010, top - 30, 1950, top - 110);
        ear.quadTo(1920, top - 40, 1870, top - 10);
        p.setBrush(kLeaf.lighter(110));
        p.drawPath(ear);
        // The blade.
        QPainterPath blade;
        const QPointF root(side > 0 ? 1900 : 1700, top);
        blade.moveTo(root + QPointF(0, -10));
        blade.quadTo(root + QPointF(side * 700, -500), tipPoint);
        blade.quadTo(root + QPointF(side * 600, -300), root + QPointF(-side * 180, 10));
        p.setBrush(kLeaf);
        p.drawPath(blade);
    };
    leafAt(2000, 1180, 1, QPointF(3450, 2300));
    leafAt(3350, 2560, -1, QPointF(200, 3800));
    // The ear at the top.
    for (int k = 0; k < 6; ++k) {
        const double y = 170 + k * 90;
        for (int s : {-1, 1}) {
            p.setPen(pen(kLeafLine, 0.8));
            p.setBrush(straw);
            p.drawEllipse(QPointF(1800 + s * 90, y), 70, 45);
        }
    }
}

// ------------------------------------------------------------------ inflorescences

const QColor kBloom(240, 215, 90);

void floret(QPainter& p, QPointF c, double r, const QColor& fill = kBloom) {
    dot(p, c, r, fill, kInk, 0.9);
}

void stalk(QPainter& p, QPointF from, QPointF to, double px = 2) {
    line(p, from, to, kStem, px);
}

// Flowers on stalks of equal length along an axis that grows on at its tip.
void raceme(QPainter& p) {
    stalk(p, QPointF(660, 1480), QPointF(660, 180), 2.5);
    for (int k = 0; k < 7; ++k) {
        const double y = 1260 - k * 155;
        const int side = k % 2 ? -1 : 1;
        const QPointF end(660 + side * 300, y - 180);
        stalk(p, QPointF(660, y), end, 1.2);
        floret(p, end, 80 - k * 6);
    }
    bud(p, QPointF(660, 170));
}

// Flowers with no stalks, sitting on the long axis.
void spike(QPainter& p) {
    stalk(p, QPointF(660, 1480), QPointF(660, 200), 2.5);
    for (int k = 0; k < 9; ++k) {
        const double y = 1230 - k * 115;
        const int side = k % 2 ? -1 : 1;
        floret(p, QPointF(660 + side * 95, y), 85 - k * 4);
    }
    bud(p, QPointF(660, 190));
}

// A short, swollen axis covered with flowers that have no stalks: a ball.
void head(QPainter& p) {
    stalk(p, QPointF(660, 1480), QPointF(660, 700), 2.5);
    const QPointF c(660, 560);
    p.setPen(pen(kLeafLine, 1));
    p.setBrush(kLeaf);
    p.drawEllipse(c + QPointF(0, 100), 180, 120);
    for (int row = -3; row <= 3; ++row)
        for (int col = -3; col <= 3; ++col) {
            const QPointF f = c + QPointF(col * 120 + (row % 2 ? 60 : 0), row * 105);
            const QPointF d = f - c;
            if (d.x() * d.x() + d.y() * d.y() > 380 * 380) continue;
            floret(p, f, 62, kPink);
        }
}

// Stalks of equal length from one point, their flowers on a dome.
void umbel(QPainter& p) {
    const QPointF top(660, 1000);
    stalk(p, QPointF(660, 1480), top, 2.5);
    for (int k = 0; k < 7; ++k) {
        const QPointF end = polar(top, 150 - k * 20, 560);
        stalk(p, top, end, 1.2);
        floret(p, end, 70, kWhiteFlower);
    }
    // The bracts at the foot of the rays.
    for (int s : {-1, 1}) line(p, top, top + QPointF(s * 120, 60), kLeafLine, 1.2);
}

// An umbel whose rays each end in a small umbel.
void compoundUmbel(QPainter& p) {
    const QPointF top(660, 1080);
    stalk(p, QPointF(660, 1480), top, 2.5);
    for (int k = 0; k < 5; ++k) {
        const QPointF end = polar(top, 150 - k * 30, 470);
        stalk(p, top, end, 1.2);
        for (int j = 0; j < 5; ++j) {
            const QPointF f = polar(end, 150 - j * 30, 170);
            stalk(p, end, f, 0.7);
            floret(p, f, 38, kWhiteFlower);
        }
    }
    for (int s : {-1, 1}) line(p, top, top + QPointF(s * 120, 60), kLeafLine, 1.2);
}

// A limp, hanging axis thick with small scale-covered flowers.
void catkin(QPainter& p) {
    line(p, QPointF(80, 300), QPointF(1240, 180), kBrown, 3.5);
    QPainterPath axis;
    axis.moveTo(640, 240);
    axis.cubicTo(600, 600, 760, 1000, 760, 1420);
    for (int k = 0; k <= 14; ++k) {
        const double t = 0.08 + 0.9 * k / 14.0;
        const QPointF c = axis.pointAtPercent(t);
        const double r = 130 * (1 - 0.35 * std::abs(t - 0.45));
        p.setPen(pen(kInk, 0.8));
        p.setBrush(k % 2 ? QColor(215, 190, 90) : QColor(195, 170, 70));
        p.drawChord(QRectF(c.x() - r, c.y() - r * 0.7, 2 * r, 1.4 * r), 180 * 16, 180 * 16);
    }
    stalk(p, QPointF(640, 240), axis.pointAtPercent(0.08), 1.5);
}

// A thick fleshy axis set with flowers, in its large sheathing bract.
void spadix(QPainter& p) {
    stalk(p, QPointF(660, 1480), QPointF(660, 1180), 3);
    QPainterPath spathe;
    spathe.moveTo(660, 1200);
    spathe.cubicTo(200, 1050, 180, 450, 760, 80);
    spathe.cubicTo(1050, 450, 1120, 1050, 660, 1200);
    p.setPen(pen(kLeafLine, 1.2));
    p.setBrush(QColor(225, 240, 200));
    p.drawPath(spathe);
    const QRectF club(560, 330, 200, 820);
    p.setPen(pen(kInk, 1));
    p.setBrush(kYellow);
    p.drawRoundedRect(club, 100, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawEllipse(QPointF(600 + col * 60 + (row % 2) * 30, 400 + row * 68), 18, 18);
}

// A cyme whose new flowers come always on the same side, so that the axis rolls up like a
// crozier: open flowers at its foot, buds rolled in at its tip.
void scorpioidCyme(QPainter& p) {
    const QPointF c(720, 560);
    QList<QPointF> points;
    for (int k = 0; k <= 60; ++k) {
        const double t = k / 60.0;
        const double a = qDegreesToRadians(180 - 400 * t);
        const double r = 300 * (1 - 0.82 * t);
        points << c + QPointF(qCos(a) * r, -qSin(a) * r);
    }
    QPainterPath curl(QPointF(420, 1480));
    curl.cubicTo(QPointF(420, 1100), QPointF(420, 800), points.first());
    for (const QPointF& q : points) curl.lineTo(q);
    p.setPen(pen(kStem, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curl);
    for (int k = 0; k < 8; ++k) {
        const int i = 2 + k * 7;
        const QPointF q = points[i];
        const QPointF d = q - c;
        const QPointF out = d / qMax(1.0, std::hypot(d.x(), d.y()));
        const double r = 85 - k * 8;
        const QPointF f = q + out * (r + 60);
        stalk(p, q, f, 0.8);
        floret(p, f, r, k < 4 ? QColor(120, 160, 235) : kPink);
    }
    // The lower flowers, already past, on the straight part of the axis.
    for (int k = 0; k < 2; ++k) {
        const QPointF on = curl.pointAtPercent(0.12 + k * 0.12);
        const QPointF f = on + QPointF(-170, -60);
        stalk(p, on, f, 0.8);
        floret(p, f, 60, QColor(120, 160, 235).darker(115));
    }
}

// The axis ends in a flower; below it two opposite branches do the same, and again.
void dichasium(QPainter& p) {
    stalk(p, QPointF(660, 1480), QPointF(660, 960), 2.5);
    std::function<void(QPointF, double, int)> unit = [&](QPointF node, double r, int depth) {
        const QPointF flower = node + QPointF(0, -r - 50);
        stalk(p, node, flower, 1.2);
        if (depth > 0)
            for (int s : {-1, 1}) {
                const QPointF next = node + QPointF(s * (depth == 2 ? 300 : 150), -260);
                stalk(p, node, next, 1.2);
                unit(next, r * 0.72, depth - 1);
            }
        floret(p, flower, r, kWhiteFlower);
    };
    unit(QPointF(660, 960), 90, 2);
}

// A raceme of racemes: the side branches branch again, longest at the foot.
void panicle(QPainter& p) {
    stalk(p, QPointF(660, 1480), QPointF(660, 160), 2.5);
    const double ys[] = {1180, 900, 640, 400};
    for (int k = 0; k < 4; ++k) {
        const double len = 520 - k * 110;
        for (int s : {-1, 1}) {
            const QPointF from(660, ys[k] + (s > 0 ? 0 : 60));
            const QPointF to = from + QPointF(s * len, -len * 0.55);
            stalk(p, from, to, 1.3);
            floret(p, to, 42);
            const int flowers = 3 - qMin(k, 2);
            for (int j = 1; j <= flowers; ++j) {
                const QPointF on = from + (to - from) * (j / (flowers + 1.0));
                const QPointF f = on + QPointF(s * 40, -150);
                stalk(p, on, f, 0.8);
                floret(p, f, 40);
            }
        }
    }
    floret(p, QPointF(660, 140), 45);
}

// ------------------------------------------------------------------ flower forms

// A flower stalk with its green calyx.
void calyx(QPainter& p, QPointF at, double w, double h) {
    QPainterPath cup;
    cup.moveTo(at + QPointF(-w / 2, -h));
    cup.lineTo(at + QPointF(-w / 4, 0));
    cup.lineTo(at + QPointF(w / 4, 0));
    cup.lineTo(at + QPointF(w / 2, -h));
    cup.lineTo(at + QPointF(w / 4, -h * 0.6));
    cup.lineTo(at + QPointF(0, -h));
    cup.lineTo(at + QPointF(-w / 4, -h * 0.6));
    cup.closeSubpath();
    p.setPen(pen(kLeafLine, 1));
    p.setBrush(kLeaf);
    p.drawPath(cup);
}

// Pea flower from the side: the big upright standard, a wing, and the keel below.
void papilionaceousFlower(QPainter& p) {
    stalk(p, QPointF(860, 860), QPointF(1100, 1120), 2);
    const QColor violet(165, 110, 210);
    QPainterPath standard;
    standard.moveTo(840, 760);
    standard.cubicTo(600, 620, 560, 130, 820, 90);
    standard.cubicTo(1150, 60, 1180, 520, 900, 760);
    standard.closeSubpath();
    p.setPen(pen(kInk, 1));
    p.setBrush(violet.lighter(115));
    p.drawPath(standard);
    // Lines of the standard.
    p.setPen(pen(violet.darker(140), 0.6));
    for (int k = -2; k <= 2; ++k)
        p.drawLine(QPointF(860, 720), QPointF(860 + k * 90, 260 + std::abs(k) * 60));
    QPainterPath wing;
    wing.moveTo(840, 740);
    wing.cubicTo(600, 480, 280, 480, 250, 650);
    wing.cubicTo(300, 780, 620, 790, 840, 760);
    p.setPen(pen(kInk, 1));
    p.setBrush(violet);
    p.drawPath(wing);
    QPainterPath keel;
    keel.moveTo(850, 770);
    keel.cubicTo(650, 900, 350, 900, 180, 720);
    keel.cubicTo(360, 760, 620, 720, 850, 740);
    p.setBrush(QColor(235, 225, 245));
    p.drawPath(keel);
    p.save();
    p.translate(880, 790);
    p.rotate(-55);
    calyx(p, QPointF(0, 0), 150, 150);
    p.restore();
}

// A regular flower seen from above, `n` petals round its centre.
void radialFlower(QPainter& p, int n, const QColor& petal, double length, double width) {
    const QPointF c(660, 570);
    for (int k = 0; k < n; ++k) {
        p.save();
        p.translate(c);
        p.rotate(360.0 * k / n);
        QPainterPath pet;
        pet.moveTo(0, 0);
        pet.cubicTo(-width, -length * 0.35, -width * 0.8, -length, 0, -length);
        pet.cubicTo(width * 0.8, -length, width, -length * 0.35, 0, 0);
        p.setPen(pen(kInk, 0.9));
        p.setBrush(petal);
        p.drawPath(pet);
        p.setPen(pen(petal.darker(130), 0.6));
        p.drawLine(QPointF(0, -length * 0.25), QPointF(0, -length * 0.8));
        p.restore();
    }
    dot(p, c, 100, kYellow.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    for (int k = 0; k < n; ++k) p.drawEllipse(polar(c, 90 + 360.0 * k / n, 55), 20, 20);
}

void octamerousFlower(QPainter& p) {
    radialFlower(p, 8, QColor(245, 170, 200), 470, 150);
}

// Five petals and, between them, the tips of the five sepals.
void pentamerousFlower(QPainter& p) {
    const QPointF c(660, 570);
    for (int k = 0; k < 5; ++k) {
        const QPointF tip = polar(c, 90 + 36 + 72 * k, 420);
        QPainterPath sepal;
        sepal.moveTo(c);
        sepal.lineTo(polar(c, 90 + 36 + 72 * k - 12, 250));
        sepal.lineTo(tip);
        sepal.lineTo(polar(c, 90 + 36 + 72 * k + 12, 250));
        sepal.closeSubpath();
        p.setPen(pen(kLeafLine, 0.9));
        p.setBrush(kLeaf);
        p.drawPath(sepal);
    }
    radialFlower(p, 5, kYellow, 440, 260);
}

// A bell hanging from a bent stalk, its rim in five turned-out lobes.
void campanulateFlower(QPainter& p) {
    QPainterPath bent;
    bent.moveTo(160, 1100);
    bent.cubicTo(200, 300, 480, 120, 660, 230);
    p.setPen(pen(kStem, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bent);
    calyx(p, QPointF(660, 330), 200, -110);
    const QColor blue(120, 120, 220);
    QPainterPath bell;
    bell.moveTo(590, 320);
    bell.cubicTo(560, 550, 400, 700, 320, 930);
    for (int k = 0; k < 5; ++k) {
        const double x0 = 320 + k * 136, x1 = x0 + 136;
        bell.quadTo((x0 + x1) / 2, 1060, x1, 930);
    }
    bell.cubicTo(920, 700, 760, 550, 730, 320);
    bell.closeSubpath();
    p.setPen(pen(kInk, 1));
    p.setBrush(blue);
    p.drawPath(bell);
    p.setPen(pen(blue.darker(140), 0.7));
    for (int k = 1; k < 5; ++k) p.drawLine(QPointF(620 + k * 15, 360), QPointF(320 + k * 136, 930));
    // The style hangs out of the mouth.
    line(p, QPointF(660, 700), QPointF(660, 1080), kCream.darker(130), 1.5);
    dot(p, QPointF(660, 1090), 28, kCream);
}

// Dead-nettle from the side: an arched upper lip over a spread lower lip.
void labiateFlower(QPainter& p) {
    line(p, QPointF(1160, 80), QPointF(1160, 1130), kStem, 3);
    const QColor pink(210, 110, 180);
    QPainterPath tube;
    tube.moveTo(1100, 760);
    tube.cubicTo(900, 740, 760, 640, 640, 560);
    tube.lineTo(620, 720);
    tube.cubicTo(760, 820, 920, 860, 1100, 840);
    tube.closeSubpath();
    p.setPen(pen(kInk, 1));
    p.setBrush(pink.lighter(120));
    p.drawPath(tube);
    QPainterPath upper;
    upper.moveTo(660, 580);
    upper.cubicTo(620, 150, 200, 160, 170, 430);
    upper.cubicTo(300, 360, 480, 420, 600, 660);
    upper.closeSubpath();
    p.setBrush(pink);
    p.drawPath(upper);
    QPainterPath lower;
    lower.moveTo(620, 700);
    lower.cubicTo(480, 640, 300, 700, 220, 820);
    lower.cubicTo(260, 900, 330, 880, 370, 850);
    lower.cubicTo(380, 960, 480, 990, 520, 900);
    lower.cubicTo(560, 870, 600, 800, 640, 760);
    lower.closeSubpath();
    p.setBrush(pink.lighter(108));
    p.drawPath(lower);
    // Spots on the lower lip.
    p.setPen(Qt::NoPen);
    p.setBrush(pink.darker(150));
    for (const QPointF& s : {QPointF(420, 790), QPointF(480, 830), QPointF(360, 820)})
        p.drawEllipse(s, 16, 16);
    p.save();
    p.translate(1120, 800);
    p.rotate(-90);
    calyx(p, QPointF(0, 0), 150, 190);
    p.restore();
}

// A narrow tube opening into a wide funnel, seen half from above.
void funnelFlower(QPainter& p) {
    stalk(p, QPointF(660, 1130), QPointF(660, 960), 2);
    calyx(p, QPointF(660, 980), 160, 150);
    const QColor rose(245, 190, 215);
    QPainterPath funnel;
    funnel.moveTo(620, 840);
    funnel.cubicTo(610, 560, 300, 420, 160, 300);
    funnel.lineTo(1160, 300);
    funnel.cubicTo(1020, 420, 710, 560, 700, 840);
    funnel.closeSubpath();
    p.setPen(pen(kInk, 1));
    p.setBrush(rose);
    p.drawPath(funnel);
    // The open mouth, with the five folds that run down into the tube.
    const QRectF mouth(160, 170, 1000, 260);
    p.setBrush(QColor(252, 235, 245));
    p.drawEllipse(mouth);
    p.setPen(pen(rose.darker(135), 0.8));
    for (int k = 0; k < 5; ++k) {
        const double a = qDegreesToRadians(90.0 + 72 * k);
        const QPointF rim(660 + qCos(a) * 500, 300 - qSin(a) * 130);
        p.drawLine(QPointF(660, 320), rim);
    }
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(660, 320), 60, 22);
}

// ------------------------------------------------------------------ signs

// The signs lie on photos and drawings of any colour: each is drawn over a white halo.
void maleSign(QPainter& p) {
    const QPointF c(200, 280);
    const QPointF from = polar(c, 45, 120), to(420, 60);
    for (const QPen& stroke : {pen(Qt::white, 5), pen(kInk, 2.5)}) {
        p.setPen(stroke);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 120, 120);
        p.drawLine(from, to);
        p.drawLine(to, to + QPointF(-130, 0));
        p.drawLine(to, to + QPointF(0, 130));
    }
}

void femaleSign(QPainter& p) {
    const QPointF c(240, 170);
    for (const QPen& stroke : {pen(Qt::white, 5), pen(kInk, 2.5)}) {
        p.setPen(stroke);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 120, 120);
        p.drawLine(QPointF(240, 290), QPointF(240, 455));
        p.drawLine(QPointF(150, 380), QPointF(330, 380));
    }
}

// A small leafy moss plant: the male one ends in a cup of spread leaves round its
// antheridia, the female one in a closed bud round its archegonia.
void mossPlantlet(QPainter& p, bool male) {
    // Its sign in the upper corner.
    p.save();
    p.translate(250, 0);
    p.scale(0.36, 0.36);
    if (male)
        maleSign(p);
    else
        femaleSign(p);
    p.restore();
    p.save();
    p.translate(-50, 0);
    // The male plant is short, its top a wide open cup; the female one taller, with a bud.
    const double top = male ? 230 : 150;
    line(p, QPointF(210, 410), QPointF(210, top), kStem, 1.5);
    p.setPen(pen(kLeafLine, 0.6));
    p.setBrush(kLeaf);
    for (int k = 0; k < (male ? 3 : 4); ++k) {
        const double y = 380 - k * 60;
        for (int s : {-1, 1}) {
            QPainterPath l;
            l.moveTo(210, y);
            l.quadTo(210 + s * 60, y - 10, 210 + s * 90, y - 50);
            l.quadTo(210 + s * 40, y - 40, 210, y - 20);
            p.drawPath(l);
        }
    }
    const QPointF crown(210, top);
    if (male) {
        for (int k = 0; k < 7; ++k) {
            QPainterPath l;
            l.moveTo(crown);
            l.lineTo(polar(crown, 5 + k * 28, 80));
            l.lineTo(polar(crown, 15 + k * 25, 170));
            l.lineTo(polar(crown, 25 + k * 28, 80));
            l.closeSubpath();
            p.drawPath(l);
        }
        dot(p, crown + QPointF(0, -40), 45, kOrange, kInk, 0.5);
    } else {
        QPainterPath budPath;
        budPath.moveTo(170, 170);
        budPath.quadTo(190, 60, 210, 20);
        budPath.quadTo(230, 60, 250, 170);
        budPath.closeSubpath();
        p.drawPath(budPath);
    }
    p.restore();
}

void maleMossPlant(QPainter& p) {
    mossPlantlet(p, true);
}
void femaleMossPlant(QPainter& p) {
    mossPlantlet(p, false);
}

// A bullet of the definition list: a small leaf.
void bullet(QPainter& p) {
    QPainterPath l;
    l.moveTo(20, 160);
    l.quadTo(20, 20, 160, 20);
    l.quadTo(160, 160, 20, 160);
    p.setPen(pen(kLeafLine, 0.6));
    p.setBrush(kLeaf);
    p.drawPath(l);
}

// ------------------------------------------------------------------ moss life cycle

const QColor kSpore(190, 140, 60);

// Spores as they fall from the capsule, one of them germinating, and the branched green
// thread that grows from it, with the bud of a new plant.
void sporesAndProtonema(QPainter& p) {
    for (const QPointF& s : {QPointF(330, 330), QPointF(560, 250), QPointF(480, 520),
                             QPointF(740, 430), QPointF(300, 620), QPointF(700, 680)}) {
        dot(p, s, 75, kSpore, kInk, 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(kSpore.darker(130));
        p.drawEllipse(s + QPointF(15, 10), 25, 25);
    }
    // The germinating spore: its coat split, a green tube coming out.
    const QPointF g(520, 1130);
    dot(p, g, 90, kSpore, kInk, 0.9);
    QPainterPath tube;
    tube.moveTo(g + QPointF(60, -40));
    tube.cubicTo(g + QPointF(250, -90), g + QPointF(330, 40), g + QPointF(480, 20));
    p.setPen(pen(kLeafLine, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tube);
    p.setPen(pen(kLeaf, 2.2));
    p.drawPath(tube);
    // The protonema: a branched thread of cells along the ground.
    const QPointF start(200, 1980);
    QList<QPointF> cells;
    for (int k = 0; k <= 10; ++k)
        cells << start + QPointF(k * 220, (k % 2 ? -40 : 40) + (k > 5 ? -60 : 0));
    p.setPen(pen(kLeafLine, 4));
    for (int k = 0; k < 10; ++k) p.drawLine(cells[k], cells[k + 1]);
    p.setPen(pen(kLeaf, 2.2));
    for (int k = 0; k < 10; ++k) p.drawLine(cells[k], cells[k + 1]);
    for (int k = 1; k < 10; k += 2) {
        const QPointF up = cells[k] + QPointF(80, k % 4 == 1 ? -230 : 200);
        p.setPen(pen(kLeafLine, 3));
        p.drawLine(cells[k], up);
        p.setPen(pen(kLeaf, 1.6));
        p.drawLine(cells[k], up);
    }
    // Cross walls of the cells.
    p.setPen(pen(kLeafLine, 0.8));
    for (int k = 1; k < 10; ++k) p.drawLine(cells[k] + QPointF(0, -45), cells[k] + QPointF(0, 45));
    // A bud of the new leafy plant on the thread.
    const QPointF b = cells[6];
    QPainterPath budPath;
    budPath.moveTo(b);
    budPath.quadTo(b + QPointF(-120, -150), b + QPointF(0, -290));
    budPath.quadTo(b + QPointF(120, -150), b);
    p.setPen(pen(kLeafLine, 0.9));
    p.setBrush(kLeaf);
    p.drawPath(budPath);
    // Rhizoids under the thread.
    p.setPen(pen(kBrown, 0.8));
    for (int k = 0; k < 10; k += 3) p.drawLine(cells[k], cells[k] + QPointF(-40, 260));
}

// Antheridia: club-shaped sacs among thread-like hairs, swimming sperm cells beside them.
void antheridia(QPainter& p) {
    line(p, QPointF(540, 1080), QPointF(1460, 1080), kLeafLine, 2);
    for (int k = 0; k < 3; ++k) {
        const double x = 700 + k * 280;
        const QRectF sac(x - 85, 420 + (k % 2) * 80, 170, 560 - (k % 2) * 80);
        line(p, QPointF(x, 1080), QPointF(x, sac.bottom()), kLeafLine, 1.5);
        p.setPen(pen(kInk, 0.9));
        p.setBrush(kOrange.lighter(115));
        p.drawRoundedRect(sac, 85, 85);
        p.setPen(Qt::NoPen);
        p.setBrush(kOrange.darker(120));
        for (int j = 0; j < 4; ++j)
            p.drawEllipse(QPointF(x + (j % 2 ? 25 : -25), sac.top() + 110 + j * 90), 20, 20);
    }
    // Hairs between the sacs.
    for (int k = 0; k < 2; ++k) {
        const double x = 840 + k * 280;
        line(p, QPointF(x, 1080), QPointF(x + 20, 480), kLeaf, 1.2);
    }
    // Sperm cells with their two whips.
    for (const QPointF& s : {QPointF(1330, 420), QPointF(600, 480)}) {
        dot(p, s, 22, kOrange, kInk, 0.5);
        p.setPen(pen(kInk, 0.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath whip;
        whip.moveTo(s);
        whip.cubicTo(s + QPointF(40, -30), s + QPointF(70, 30), s + QPointF(110, -10));
        whip.moveTo(s);
        whip.cubicTo(s + QPointF(40, 30), s + QPointF(70, 70), s + QPointF(110, 50));
        p.drawPath(whip);
    }
}

// Archegonia: flasks with a long neck and the egg cell in the swollen belly.
void archegonia(QPainter& p) {
    line(p, QPointF(540, 1080), QPointF(1460, 1080), kLeafLine, 2);
    for (int k = 0; k < 3; ++k) {
        const double x = 700 + k * 280;
        QPainterPath flask;
        flask.moveTo(x - 35, 1080);
        flask.cubicTo(x - 130, 1000, x - 110, 820, x - 30, 780);
        flask.lineTo(x - 25, 330);
        flask.lineTo(x + 25, 330);
        flask.lineTo(x + 30, 780);
        flask.cubicTo(x + 110, 820, x + 130, 1000, x + 35, 1080);
        flask.closeSubpath();
        p.setPen(pen(kInk, 0.9));
        p.setBrush(QColor(200, 160, 110));
        p.drawPath(flask);
        dot(p, QPointF(x, 930), 48, kCream, kInk, 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(kOrange.darker(130));
        p.drawEllipse(QPointF(x, 930), 16, 16);
        line(p, QPointF(x, 760), QPointF(x, 350), QColor(150, 110, 70), 0.6);
    }
}

// ------------------------------------------------------------------ the umbellifer

// A flowering umbellifer: a branched stem with finely divided leaves and white compound
// umbels. The lower right corner is left to the picture of the root set into it.
void umbellifer(QPainter& p) {
    line(p, QPointF(60, 2040), QPointF(2220, 2040), kSoil, 2);
    branch(p, QPointF(700, 2040), QPointF(650, 560), 5, 2.5, kStem);
    branch(p, QPointF(680, 1400), QPointF(1050, 700), 3, 2, kStem);
    auto compound = [&](QPointF top, double ray) {
        for (int k = 0; k < 5; ++k) {
            const QPointF end = polar(top, 150 - k * 30, ray);
            stalk(p, top, end, 1);
            for (int j = 0; j < 5; ++j) {
                const QPointF f = polar(end, 150 - j * 30, ray * 0.35);
                stalk(p, end, f, 0.6);
                dot(p, f, ray * 0.1, kWhiteFlower, kInk, 0.6);
            }
        }
    };
    compound(QPointF(650, 560), 260);
    compound(QPointF(1050, 700), 200);
    // Finely divided leaves.
    auto divided = [&](QPointF from, QPointF to) {
        line(p, from, to, kLeafLine, 1.5);
        for (int k = 1; k <= 5; ++k) {
            const QPointF on = from + (to - from) * (k / 6.0);
            const QPointF d = (to - from) / 6.0;
            for (int s : {-1, 1}) {
                const QPointF side = on + QPointF(-d.y(), d.x()) * (0.9 * s) + d * 0.5;
                leaf(p, on, side, 40, Margin::Entire);
            }
        }
        leaf(p, to - (to - from) * 0.08, to + (to - from) * 0.1, 40, Margin::Entire);
    };
    divided(QPointF(700, 1850), QPointF(150, 1450));
    divided(QPointF(690, 1600), QPointF(1150, 1200));
    divided(QPointF(660, 1050), QPointF(250, 800));
}

// A carrot: the orange storage root with its rings, the feathery leaves above.
void carrot(QPainter& p) {
    for (int k = 0; k < 3; ++k) {
        const QPointF top = polar(QPointF(480, 330), 130 - k * 40, 300);
        line(p, QPointF(480, 330), top, kLeafLine, 1.2);
        for (int j = 1; j <= 3; ++j) {
            const QPointF on = QPointF(480, 330) + (top - QPointF(480, 330)) * (j / 3.5);
            for (int s : {-1, 1}) line(p, on, on + QPointF(s * 60, -40), kLeaf.darker(110), 1.2);
        }
    }
    QPainterPath root;
    root.moveTo(330, 330);
    root.cubicTo(330, 550, 450, 750, 500, 880);
    root.cubicTo(540, 750, 640, 550, 630, 330);
    root.closeSubpath();
    p.setPen(pen(kBrown, 1));
    p.setBrush(kOrange);
    p.drawPath(root);
    p.setPen(pen(kOrange.darker(130), 0.7));
    for (int k = 1; k <= 5; ++k) {
        const double y = 380 + k * 80;
        const double w = 150 * (1 - (y - 330) / 600.0);
        p.drawLine(QPointF(480 - w * 0.6, y), QPointF(480 + w * 0.3, y + 15));
    }
    p.setPen(pen(kBrown, 0.6));
    p.drawLine(QPointF(380, 520), QPointF(300, 560));
    p.drawLine(QPointF(580, 620), QPointF(660, 650));
}

// ------------------------------------------------------------------ the plant cell

// A plant cell as a textbook draws it: the wall with the channels to its neighbours, the
// membrane inside it, the cytoplasm with the nucleus (its nucleolus, pores), the rough and
// the smooth endoplasmic reticulum, the Golgi stack, mitochondria, chloroplasts, free
// ribosomes and the large vacuole. The fields stand left and right of it.
const QRectF kCell(2900, 230, 2640, 4120);

void mitochondrion(QPainter& p, QPointF c, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(pen(QColor(150, 70, 40), 1));
    p.setBrush(QColor(240, 170, 120));
    p.drawEllipse(QPointF(0, 0), 210, 110);
    QPainterPath cristae;
    cristae.moveTo(-170, 0);
    for (int k = 0; k < 6; ++k) {
        const double x = -150 + k * 60;
        cristae.lineTo(x, k % 2 ? 70 : -70);
    }
    cristae.lineTo(170, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(150, 70, 40), 0.8));
    p.drawPath(cristae);
    p.restore();
}

void chloroplast(QPainter& p, QPointF c, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(pen(QColor(30, 100, 30), 1));
    p.setBrush(QColor(100, 185, 70));
    p.drawEllipse(QPointF(0, 0), 260, 130);
    // The stacks of thylakoids.
    p.setPen(pen(QColor(30, 100, 30), 0.6));
    p.setBrush(QColor(40, 130, 40));
    for (int k = -2; k <= 2; ++k) p.drawRect(QRectF(k * 90 - 30, -50, 60, 100));
    p.drawLine(QPointF(-200, 0), QPointF(200, 0));
    p.restore();
}

void plantCell(QPainter& p) {
    const QColor wall(170, 150, 90);
    // Slices of the neighbouring cells, wall against wall.
    for (const QRectF& n :
         {QRectF(kCell.left() - 180, kCell.top() + 150, 180, kCell.height() - 300),
          QRectF(kCell.right(), kCell.top() + 150, 160, kCell.height() - 300)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(wall.lighter(112));
        p.drawRect(n);
        p.setBrush(QColor(250, 245, 225));
        p.drawRect(n.left() < kCell.left() ? n.adjusted(0, 100, -110, -100)
                                           : n.adjusted(110, 100, 0, -100));
    }
    // The wall, with the channels through it.
    p.setPen(pen(wall.darker(130), 1));
    p.setBrush(wall);
    p.drawRoundedRect(kCell, 200, 200);
    const QRectF membrane = kCell.adjusted(110, 110, -110, -110);
    p.setBrush(QColor(250, 245, 225));
    p.setPen(pen(QColor(200, 120, 60), 1.4));
    p.drawRoundedRect(membrane, 130, 130);
    // Each channel: a strand of cytoplasm through a pit of the wall, a fine tube in its middle.
    for (double y : {1650.0, 2250.0, 3600.0}) {
        const QLineF right(kCell.right() - 110, y, kCell.right() + 130, y);
        const QLineF left(kCell.left() - 130, y + 150, kCell.left() + 110, y + 150);
        for (const QLineF& l : {right, left}) {
            p.setPen(pen(QColor(250, 245, 225), 3));
            p.drawLine(l);
            p.setPen(pen(kInk, 0.7));
            p.drawLine(l);
        }
    }
    // The central vacuole.
    QPainterPath vacuole;
    vacuole.moveTo(3900, 2000);
    vacuole.cubicTo(4100, 1750, 4900, 1800, 5050, 2050);
    vacuole.cubicTo(5200, 2400, 5150, 2950, 4900, 3100);
    vacuole.cubicTo(4600, 3250, 4000, 3150, 3850, 2900);
    vacuole.cubicTo(3700, 2650, 3750, 2200, 3900, 2000);
    p.setPen(pen(QColor(70, 110, 170), 1));
    p.setBrush(QColor(200, 225, 250));
    p.drawPath(vacuole);
    // The nucleus with its pores and the nucleolus.
    const QPointF nucleus(3640, 1350);
    p.setPen(pen(QColor(110, 60, 140), 1.6));
    p.setBrush(QColor(220, 195, 235));
    p.drawEllipse(nucleus, 430, 380);
    p.setPen(pen(QColor(220, 195, 235), 1.4));
    for (int k = 0; k < 8; ++k) {
        const double a = qDegreesToRadians(22.5 + k * 45);
        const QPointF on = nucleus + QPointF(qCos(a) * 430, -qSin(a) * 380);
        p.drawPoint(on);
    }
    p.setPen(pen(QColor(90, 40, 110), 0.8));
    p.setBrush(QColor(110, 50, 130));
    p.drawEllipse(nucleus + QPointF(90, -60), 130, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 130, 190));
    for (const QPointF& c : {QPointF(-230, 80), QPointF(-120, 200), QPointF(60, 190),
                             QPointF(-250, -120), QPointF(200, 130)})
        p.drawEllipse(nucleus + c, 30, 30);
    // The rough reticulum folds round the nucleus, set with ribosomes.
    const QColor er(200, 110, 150);
    QPainterPath rough;
    for (int k = 0; k < 3; ++k) {
        const double r = 480 + k * 80;
        rough.moveTo(nucleus + QPointF(-r, 60));
        rough.cubicTo(nucleus + QPointF(-r - 20, 350), nucleus + QPointF(-r * 0.5, r + 80),
                      nucleus + QPointF(r * 0.2, r - 40));
    }
    p.setPen(pen(er, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rough);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 60));
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j <= 12; ++j) {
            const double r = 480 + k * 80;
            QPainterPath one(nucleus + QPointF(-r, 60));
            one.cubicTo(nucleus + QPointF(-r - 20, 350), nucleus + QPointF(-r * 0.5, r + 80),
                        nucleus + QPointF(r * 0.2, r - 40));
            p.drawEllipse(one.pointAtPercent(j / 12.0) + QPointF(0, -35), 18, 18);
        }
    // The smooth reticulum: a net of tubes with no ribosomes.
    QPainterPath smooth;
    smooth.moveTo(3050, 2800);
    smooth.cubicTo(3200, 2650, 3350, 2950, 3500, 2800);
    smooth.cubicTo(3650, 2650, 3700, 2950, 3780, 2850);
    smooth.moveTo(3080, 2950);
    smooth.cubicTo(3250, 3100, 3400, 2850, 3600, 3050);
    smooth.moveTo(3300, 2720);
    smooth.cubicTo(3320, 2850, 3280, 2950, 3350, 3080);
    p.setPen(pen(er.darker(110), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smooth);
    p.setPen(pen(QColor(250, 245, 225), 1.2));
    p.drawPath(smooth);
    // The Golgi stack with its vesicles.
    const QColor golgi(220, 170, 40);
    for (int k = 0; k < 5; ++k) {
        QPainterPath sac;
        const double y = 3400 + k * 75;
        sac.moveTo(3100, y);
        sac.quadTo(3400, y - 140, 3700, y);
        p.setPen(pen(golgi.darker(120), 2.6));
        p.drawPath(sac);
    }
    p.setPen(pen(golgi.darker(140), 0.6));
    p.setBrush(golgi);
    for (const QPointF& v :
         {QPointF(3760, 3440), QPointF(3800, 3560), QPointF(3050, 3460), QPointF(3730, 3680)})
        p.drawEllipse(v, 38, 38);
    // Chloroplasts and mitochondria.
    chloroplast(p, QPointF(4780, 1400), -20);
    chloroplast(p, QPointF(4700, 800), 15);
    chloroplast(p, QPointF(4560, 3700), 10);
    mitochondrion(p, QPointF(5050, 3300), 70);
    mitochondrion(p, QPointF(4300, 3900), -10);
    // Free ribosomes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 60));
    for (const QPointF& r :
         {QPointF(3200, 3950), QPointF(3300, 4020), QPointF(3260, 3890), QPointF(3380, 3960),
          QPointF(3150, 4080), QPointF(3450, 4060), QPointF(4150, 560), QPointF(4230, 640),
          QPointF(5200, 2600), QPointF(5250, 2700), QPointF(3950, 3550), QPointF(4050, 3480)})
        p.drawEllipse(r, 22, 22);
}

// ------------------------------------------------------------------ the table

struct Part {
    const char* term;
    double x, y;  // twips of the box
};

using Paint = void (*)(QPainter&);

struct Drawing {
    const char* name;
    double width, height;  // twips of the box it was made for
    Paint paint;
    bool transparent = false;
    std::span<const Part> parts = {};
};

// Where the cell's fields point: at its parts, each where the drawing shows it.
constexpr Part kCellParts[] = {
    {"ribozomy", 3300, 4020},
    {"napojení na další buňky", 5620, 2250},
    {"endoplazmatické retikulum drsné", 3072, 1678},
    {"jádro", 3400, 1620},
    {"jadérko", 3760, 1280},
    {"endoplazmatické retikulum hladké", 3200, 2790},
    {"mitochondrie", 5090, 3240},
    {"Golgiho aparát", 3200, 3440},
    {"cytoplazma", 4950, 3900},
    {"chloroplasty s chlorofylem", 4900, 1330},
    {"plazmatická membrána", 5430, 1090},
    {"vakuola", 4600, 2650},
    {"buněčná stěna", 5495, 560},
};

constexpr Part kSporeParts[] = {
    {"výtrusy", 740, 430},
    {"klíčící výtrus", 520, 1130},
    {"prvoklíček", 1630, 1920},
};
constexpr Part kAntheridiumParts[] = {{"pelatky", 980, 640}};
constexpr Part kArchegoniumParts[] = {{"zárodečníky", 980, 700}};

// The name a table row gives its box, what it shows.
const Drawing kDrawings[] = {
    {"rostlinná buňka", 8400, 4560, plantCell, false, kCellParts},
    {"hroznovité větvení", 1800, 1500, monopodialBranching},
    {"vrcholičnaté větvení", 1800, 1500, sympodialBranching},
    {"vidličnaté větvení", 1800, 1500, dichotomousBranching},
    {"stéblo", 3600, 4200, culm},
    {"miříkovitá rostlina", 2280, 2100, umbellifer},
    {"mrkev", 960, 900, carrot},
    {"hrozen", 1320, 1500, raceme},
    {"klas", 1320, 1500, spike},
    {"hlávka", 1320, 1500, head},
    {"okolík", 1320, 1500, umbel},
    {"jehněda", 1320, 1500, catkin},
    {"palice", 1320, 1500, spadix},
    {"vijan", 1320, 1500, scorpioidCyme},
    {"vidlan", 1320, 1500, dichasium},
    {"lata", 1320, 1500, panicle},
    {"složený okolík", 1320, 1500, compoundUmbel},
    {"motýlovitý květ", 1320, 1140, papilionaceousFlower},
    {"osmičetný květ", 1320, 1140, octamerousFlower},
    {"zvonkovitý květ", 1320, 1140, campanulateFlower},
    {"pyskatý květ", 1320, 1140, labiateFlower},
    {"nálevkovitý květ", 1320, 1140, funnelFlower},
    {"pětičetný květ", 1320, 1140, pentamerousFlower},
    {"samčí znak", 480, 480, maleSign, true},
    {"samičí znak", 480, 480, femaleSign, true},
    {"výtrusy a prvoklíček", 2700, 2400, sporesAndProtonema, false, kSporeParts},
    {"pelatky", 1500, 1140, antheridia, false, kAntheridiumParts},
    {"zárodečníky", 1500, 1140, archegonia, false, kArchegoniumParts},
    {"samčí rostlinka", 420, 420, maleMossPlant, true},
    {"samičí rostlinka", 420, 420, femaleMossPlant, true},
    {"odrážka", 180, 180, bullet, true},
    {"celokrajný okraj", 1230, 1620, entireMargin},
    {"vroubkovaný okraj", 1230, 1620, crenateMargin},
    {"pilovitý okraj", 1230, 1620, serrateMargin},
    {"dvakrát pilovitý okraj", 1230, 1620, doublySerrateMargin},
    {"chobotnatý okraj", 1230, 1620, lobedMargin},
    {"zubatý okraj", 1230, 1620, dentateMargin},
    {"kadeřavý okraj", 2700, 3420, crispedMargin},
    {"řapíkatý list", 2400, 2280, stalkedLeaf},
    {"prorostlý list", 2400, 2280, perfoliateLeaf},
};

const Drawing* find(const QString& name) {
    for (const Drawing& d : kDrawings)
        if (QString::fromUtf8(d.name) == name) return &d;
    return nullptr;
}

// A leader line from each field that stands beside the drawing to the part it names, from
// the point of the field nearest to that part.
void leaders(QPainter& p, const Drawing& d) {
    for (const LabellingTest& t : labellingTests())
        for (const LabellingBox& b : t.boxes) {
            if (!b.drawing || qstrcmp(b.drawing, d.name) != 0) continue;
            for (const LabellingField& f : t.fields) {
                if (!f.on || qstrcmp(f.on, b.name) != 0 || f.place != Place::At) continue;
                const auto part =
                    drawingPart(QString::fromUtf8(d.name), QString::fromUtf8(f.answer));
                if (!part) continue;
                const QRectF field(f.left, f.top, f.width, kFieldHeight);
                if (field.contains(*part)) continue;
                const QPointF from(qBound(field.left(), part->x(), field.right()),
                                   qBound(field.top(), part->y(), field.bottom()));
                p.setPen(pen(kInk, 1));
                p.drawLine(from, *part);
                p.setPen(Qt::NoPen);
                p.setBrush(kInk);
                p.drawEllipse(*part, 40, 40);
            }
        }
}

}  // namespace

QPixmap ownDrawing(const QString& name, const QSize& size, bool withLeaders) {
    QPixmap pm(size.expandedTo(QSize(8, 8)));
    const Drawing* d = find(name);
    pm.fill(d && d->transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    if (!d) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pm.width() / d->width, pm.height() / d->height);
    d->paint(p);
    if (withLeaders) leaders(p, *d);
    return pm;
}

QString drawingFile(const QString& name) {
    for (const char* ext : {".png", ".jpg"}) {
        const QString path = common::appPath(QStringLiteral("soubory/kresby/") + name + ext);
        if (common::fileExists(path)) return path;
    }
    return QString();
}

QPixmap storedDrawing(const QString& name, const QSize& size) {
    const QString file = drawingFile(name);
    if (!file.isEmpty()) {
        try {
            return ui::loadPictureCovering(file, size);
        } catch (const common::RuntimeError&) {
            // A file that cannot be read leaves our drawing in its place.
        }
    }
    return ownDrawing(name, size);
}

QStringList drawingNames() {
    QStringList names;
    for (const Drawing& d : kDrawings) names << QString::fromUtf8(d.name);
    return names;
}

bool hasDrawing(const QString& name) {
    return find(name) != nullptr;
}

std::optional<QPointF> drawingPart(const QString& name, const QString& term) {
    if (const Drawing* d = find(name))
        for (const Part& part : d->parts)
            if (QString::fromUtf8(part.term) == term) return QPointF(part.x, part.y);
    return std::nullopt;
}

}  // namespace quizzes
