#include "ui/toolbar.h"

#include <QFrame>
#include <QRegion>
#include <QToolButton>

namespace ui {

namespace {
constexpr int kButton = 22;    // pixels, square
constexpr int kSeparator = 6;  // pixels
}  // namespace

Toolbar::Toolbar(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {}

void Toolbar::setButtons(const QList<ToolbarButton>& list) {
    int x = 1;
    for (const ToolbarButton& b : list) {
        if (b.key.isEmpty()) {
            auto* gap = new QFrame(this);
            gap->setFrameShape(QFrame::VLine);
            gap->setFrameShadow(QFrame::Sunken);
            gap->setGeometry(x, 1, kSeparator, kButton);
            x += kSeparator;
            continue;
        }
        auto* button = new QToolButton(this);
        button->setGeometry(x, 1, kButton, kButton);
        x += kButton + 1;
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
        buttons_.append(button);
    }
    // Beyond its buttons the bar neither hides nor catches what lies under it.
    setMask(QRegion(0, 0, x + 1, kButton + 2));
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
