/*
 * Finds the type size at which a text fits its room by measuring it at ever smaller sizes, and can
 * set that size on a widget.
 */
#include "ui/fit_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace ui {

double fittingPoints(const QFont& font, const QString& text, double points, QSize room,
                     bool wraps) {
    QFont f = font;
    double pt = points;
    // From 8 points it measures 8 and 7.5; 7 is the floor and is not measured.
    for (; pt > 7; pt -= 0.5) {
        f.setPointSizeF(pt);
        const QFontMetrics fm(f);
        if (!wraps) {
            if (fm.horizontalAdvance(text) <= room.width()) break;
            continue;
        }
        const QRect need =
            fm.boundingRect(QRect(QPoint(0, 0), room), Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.width() <= room.width() && need.height() <= room.height()) break;
    }
    // A start of 7.25 steps to 6.75, which is raised to 7 here.
    return std::max(pt, 7.0);
}

void fitText(QWidget& w, const QString& text, double points, QSize room, bool wraps) {
    QFont f = w.font();
    f.setPointSizeF(fittingPoints(f, text, points, room, wraps));
    w.setFont(f);
}

}  // namespace ui
