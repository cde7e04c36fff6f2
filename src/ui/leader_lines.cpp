/*
 * Draws lines from widgets to points on a picture, each ending in a dot, on a child layer that
 * covers the picture and lets the mouse through. The layer follows the picture's size through an
 * event filter.
 */
#include "ui/leader_lines.h"

#include <QEvent>
#include <QPainter>

namespace ui {

LeaderLines::LeaderLines(QWidget* picture) : QWidget(picture) {
    setObjectName(QStringLiteral("leaderLines"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(picture->rect());
    picture->installEventFilter(this);
    // Puts the layer beneath the picture's existing children, so they cover the lines.
    lower();
    show();
}

LeaderLines& LeaderLines::of(QWidget* picture) {
    // Reuses a layer found among the direct children, so repeated calls add to the same one.
    for (QObject* c : picture->children())
        if (auto* l = dynamic_cast<LeaderLines*>(c)) return *l;
    return *new LeaderLines(picture);
}

void LeaderLines::add(const QWidget* from, QPoint to) {
    lines_.push_back({from, to});
    update();
}

QPoint LeaderLines::start(const QRect& from, QPoint to) {
    // Clamps the target into the rectangle, giving its nearest point: with x from 10 to 29, a
    // target at 50 starts at 29.
    return {qBound(from.left(), to.x(), from.right()), qBound(from.top(), to.y(), from.bottom())};
}

bool LeaderLines::eventFilter(QObject* watched, QEvent* e) {
    // The layer keeps the picture's size, whatever the layout makes of it.
    if (watched == parentWidget() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void LeaderLines::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 40);
    p.setPen(QPen(ink, 2));
    p.setBrush(ink);
    for (const Line& l : lines_) {
        if (!l.from->isVisibleTo(parentWidget())) continue;
        // geometry() is relative to the widget's own parent, so the line fits only direct children
        // of the picture.
        p.drawLine(start(l.from->geometry(), l.to), l.to);
        p.drawEllipse(QPointF(l.to), 2, 2);
    }
}

}  // namespace ui
