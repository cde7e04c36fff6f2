/*
 * Finds the dots that end leader lines by comparing a picture without the lines to one with them.
 * leaderDots gives the centres of the dots, leaderEnd takes these and picks the one joined to a
 * given field, and showsColour tests the colour at a point. The two pictures should be of one
 * size, as bounds are checked against the lined one alone.
 */
#include "support/leader_ends.h"

#include <QColor>
#include <QLineF>
#include <QtMath>
#include <cstdlib>

namespace testing {

namespace {

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The line layer drew here.
bool drawn(const QImage& plain, const QImage& lined, QPoint p) {
    // The bounds come first, so a point over the edge counts as not drawn and no pixel is read
    // there.
    return lined.rect().contains(p) &&
           distance(plain.pixelColor(p), lined.pixelColor(p)) > 20;
}

}  // namespace

QList<QPointF> leaderDots(const QImage& plain, const QImage& lined, const QColor& ink) {
    // A dot's core: a 3 x 3 block all of the ink and all drawn by the lines; a line alone is
    // too thin to hold one.
    QList<QPoint> core;
    // Starts at 1 and stops one short of the edge, so the whole block lies inside the picture.
    for (int y = 1; y + 1 < lined.height(); ++y)
        for (int x = 1; x + 1 < lined.width(); ++x) {
            bool full = true;
            for (int dy = -1; dy <= 1 && full; ++dy)
                for (int dx = -1; dx <= 1 && full; ++dx) {
                    const QPoint q(x + dx, y + dy);
                    full = drawn(plain, lined, q) && distance(lined.pixelColor(q), ink) < 60;
                }
            if (full) core << QPoint(x, y);
        }
    // Neighbouring core pixels are one dot.
    QList<QList<QPoint>> groups;
    for (const QPoint& p : core) {
        // Near means at most 2 pixels off on both axes: (12, 7) joins a group holding (10, 5),
        // while (13, 5) needs another pixel in between.
        QList<QPoint>* in = nullptr;
        for (QList<QPoint>& g : groups)
            for (const QPoint& q : g)
                if (std::abs(q.x() - p.x()) <= 2 && std::abs(q.y() - p.y()) <= 2) {
                    in = &g;
                    break;
                }
        if (in)
            *in << p;
        else
            groups << QList<QPoint>{p};
    }
    QList<QPointF> dots;
    for (const QList<QPoint>& g : groups) {
        QPointF sum;
        for (const QPoint& p : g) sum += p;
        // The mean of the core pixels: (10, 5) and (11, 5) give (10.5, 5).
        dots << sum / g.size();
    }
    return dots;
}

std::optional<QPointF> leaderEnd(const QImage& plain, const QImage& lined, const QRect& field,
                                 const QList<QPointF>& dots) {
    std::optional<QPointF> end;
    double farthest = -1;
    for (const QPointF& dot : dots) {
        // Skips dots inside the field or within a pixel of it, as no leader runs out to them.
        if (field.adjusted(-1, -1, 1, 1).contains(dot.toPoint())) continue;
        // The field's nearest point to the dot: for x from 10 to 50 and y from 20 to 40, the dot
        // (80, 30) gives (50, 30).
        const QPointF from(qBound(double(field.left()), dot.x(), double(field.right())),
                           qBound(double(field.top()), dot.y(), double(field.bottom())));
        const QLineF line(from, dot);
        // At least 1, so the division below is never by zero.
        const int steps = qMax(1, int(line.length()));
        int covered = 0;
        for (int s = 0; s <= steps; ++s) {
            const QPoint at = line.pointAt(double(s) / steps).toPoint();
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = drawn(plain, lined, at + QPoint(dx, dy));
            covered += near;
        }
        // A length of 30 makes 31 samples, of which 30 must be covered (0.95 * 31 = 29.45), so one
        // gap is forgiven. Of the dots that pass, the farthest wins.
        if (covered >= 0.95 * (steps + 1) && line.length() > farthest) {
            farthest = line.length();
            end = dot;
        }
    }
    // Empty when no dot is joined to the field.
    return end;
}

bool showsColour(const QImage& img, QPointF at, const QList<QColor>& colours, int tolerance) {
    // One pixel of the 3 x 3 block is enough, but all three of its channels must be within the
    // tolerance of the same wanted colour.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = at.toPoint() + QPoint(dx, dy);
            if (!img.rect().contains(q)) continue;
            const QColor c = img.pixelColor(q);
            for (const QColor& want : colours)
                if (std::abs(c.red() - want.red()) <= tolerance &&
                    std::abs(c.green() - want.green()) <= tolerance &&
                    std::abs(c.blue() - want.blue()) <= tolerance)
                    return true;
        }
    return false;
}

}  // namespace testing
