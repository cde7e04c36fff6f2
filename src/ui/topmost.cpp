#include "ui/topmost.h"

#include "ui/form.h"

namespace ui {

void setTopmost(Form& form, bool on) {
    QWidget* w = form.window();
    if (!w) return;
    const bool visible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) w->show();  // changing the flags hides the window
}

}  // namespace ui
