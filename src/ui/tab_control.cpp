/*
 * Builds one page per caption and forwards a change of the shown tab to Click.
 */
#include "ui/tab_control.h"

namespace ui {

TabControl::TabControl(QWidget* parent, const QString& name, const QStringList& captions)
    : Control<QTabWidget>(parent, name) {
    clickFromMouse_ = false;
    for (const QString& c : captions) {
        auto* page = new QWidget(this);
        page->setObjectName(name + "_tab" + QString::number(count()));
        addTab(page, c);
    }
    setCurrentIndex(0);
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (Click) Click();
    });
}

// An index outside the existing tabs is ignored; a real change raises Click, just as the user's
// does.
void TabControl::setTab(int index) {
    if (index >= 0 && index < count()) setCurrentIndex(index);
}

}  // namespace ui
