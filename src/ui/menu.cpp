/*
 * Gives a menu action and its optional submenu one named object, whose Click handler runs when a
 * plain action is triggered or click() is called.
 */
#include "ui/menu.h"

namespace ui {

MenuItem::MenuItem(QObject* parent, const QString& name, QAction* action, QMenu* submenu)
    : QObject(parent), action_(action), submenu_(submenu) {
    setObjectName(name);
    action_->setObjectName(name);
    if (!submenu_ && !action_->isSeparator())
        QObject::connect(action_, &QAction::triggered, this, [this]() {
            if (Click) Click();
        });
}

QString MenuItem::Caption() const {
    return submenu_ ? submenu_->title() : action_->text();
}

void MenuItem::setCaption(const QString& c) {
    if (submenu_) submenu_->setTitle(c);
    action_->setText(c);
}

void MenuItem::setChecked(bool on) {
    action_->setCheckable(true);
    action_->setChecked(on);
}

void MenuItem::click() {
    // Calls the handler directly instead of triggering the action, so a checkable item keeps its
    // mark.
    if (action_->isEnabled() && Click) Click();
}

}  // namespace ui
