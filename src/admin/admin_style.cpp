#include "admin/admin_style.h"

#include <QApplication>

#include "core/messages.h"
#include "ui/dialogs.h"
#include "ui/gradient.h"

namespace admin {

ui::Frame& gradientFrame(ui::Form& form, const QString& name, const QString& caption, int left,
                         int top, int width, int height) {
    auto& frame = form.add<ui::Frame>(name, left, top, width, height);
    frame.setFont("Arial", 9, true);
    ui::styleOnGradient(frame);
    frame.setCaption(caption);
    // The caption label is the frame's only child yet: as wide as the frame, so a font that
    // comes out wider on the screen than when measured here still fits.
    if (auto* label = frame.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        label->resize(frame.width(), label->height());
    return frame;
}

namespace {
void standardRoles(QWidget& control, std::initializer_list<QPalette::ColorRole> roles) {
    QPalette p = control.palette();
    const QPalette standard = QApplication::palette(&control);
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole r : roles) p.setColor(g, r, standard.color(g, r));
    control.setPalette(p);
}
}  // namespace

void styleChoiceOnGradient(ui::ControlBase& choice) {
    ui::styleOnGradient(choice);
    standardRoles(*choice.widget(), {QPalette::Text});
}

void standardText(QWidget& control) {
    // The frame's white text is not for the buttons and lists; disabled text stays grey.
    standardRoles(control, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text});
}

void diskErrorBox() {
    core::diskErrorBox();
}

}  // namespace admin
