#include "ui/toolbar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace ui {

Toolbar::Toolbar(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(1);
    row->addStretch(1);
}

void Toolbar::setButtons(const QList<ToolbarButton>& list) {
    auto* row = static_cast<QHBoxLayout*>(layout());
    for (const ToolbarButton& b : list) {
        if (b.key.isEmpty()) {
            auto* gap = new QFrame(this);
            gap->setFrameShape(QFrame::VLine);
            gap->setFrameShadow(QFrame::Sunken);
            row->insertWidget(row->count() - 1, gap);
            continue;
        }
        auto* button = new QToolButton(this);
        button->setObjectName(b.key);
        button->setIcon(QIcon(b.picture));
        button->setIconSize(b.picture.size());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);  // the text box being edited keeps the focus
        button->setAccessibleName(b.accessible.isEmpty() ? b.key : b.accessible);
        const QString key = b.key;
        QObject::connect(button, &QToolButton::clicked, this, [this, key] {
            if (ButtonClick) ButtonClick(key);
        });
        row->insertWidget(row->count() - 1, button);
        buttons_.append(button);
    }
}

QStringList Toolbar::keys() const {
    QStringList out;
    for (const QToolButton* b : buttons_) out << b->objectName();
    return out;
}

QToolButton* Toolbar::button(const QString& key) const {
    for (QToolButton* b : buttons_)
        if (b->objectName() == key) return b;
    return nullptr;
}

bool Toolbar::clickButton(const QString& key) {
    QToolButton* b = button(key);
    if (!b || !isEnabled()) return false;
    b->click();
    return true;
}

}  // namespace ui
