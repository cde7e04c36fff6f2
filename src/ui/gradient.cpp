/*
 * Draws a vertical fade and hangs it behind a form's controls through an event filter on the
 * client area. The filter paints first and returns false, so the client's own painting still
 * follows.
 */
#include "ui/gradient.h"

#include <QEvent>
#include <QWidget>

#include "ui/control.h"
#include "ui/form.h"

namespace ui {

void paintGradient(QPainter& painter, int width, int height) {
    if (height < 1) return;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i <= height; ++i) {
        // With height 100, blue is 255 at i = 0, 128 at 50 and 0 at 100.
        painter.setBrush(QColor(0, 0, 255 - (255 * i) / height));
        painter.drawRect(QRect(QPoint(-1, i - 1), QPoint(width, i + 1)));
    }
}

namespace {
class GradientPainter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            QPainter p(w);
            paintGradient(p, w->width(), w->height());
        }
        return false;
    }
};
}  // namespace

void useGradientBackground(Form& form) {
    // The client owns the filter, so both go together.
    form.client()->installEventFilter(new GradientPainter(form.client()));
}

void styleOnGradient(ControlBase& c) {
    c.setBackStyle(false);
    c.setForeColor(QColor(255, 255, 255));
}

}  // namespace ui
