/*
 * Builds a row of tool buttons and lets the keyboard reach and work them. setButtons() queues the
 * descriptions and sizes the mask; makeButtons() turns the queue into widgets once the bar shows
 * or a caller asks for its buttons. One event filter on the application knows the bars and hands
 * the focus to a fitting one through takeFocus(), which remembers where the focus was. From there
 * the bar's own filter on its buttons moves along them, clicks them or gives the focus back.
 */
#include "ui/toolbar.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QRegion>
#include <QShortcut>
#include <QToolButton>
#include <utility>

#include "ui/rich_text_box.h"
#include "ui/toolbar_pictures.h"

namespace ui {

namespace {
constexpr int kButton = 22;    // pixels, square
constexpr int kSeparator = 6;  // pixels

// F10 and a lone Alt, in whatever window has the focus: the focus goes to a toolbar there.
class ToolbarKeys : public QObject {
  public:
    // The first bar creates the filter, so the QApplication must exist before any bar is made.
    static ToolbarKeys& get() {
        static ToolbarKeys* keys = new ToolbarKeys(qApp);
        return *keys;
    }
    void add(Toolbar* bar) { bars_.append(bar); }
    void remove(Toolbar* bar) { bars_.removeAll(bar); }

  protected:
    // altAlone_ carries the state from the press of Alt to its release. Alt down then up moves the
    // focus; Alt down, F down, Alt up does not, because the F cleared the flag.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress) altAlone_ = false;
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride)
            return false;
        // A key travels up to the parents when unhandled: see it once, at the focused control.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || watched != focus) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (t == QEvent::ShortcutOverride) {
            // Alt with a letter (a menu's) is no lone Alt, even when a shortcut takes the letter.
            if (k->key() != Qt::Key_Alt) altAlone_ = false;
            return false;
        }
        if (t == QEvent::KeyPress) {
            // A repeated press clears the flag too, so an Alt held until it repeats no longer
            // counts as a lone one.
            altAlone_ = k->key() == Qt::Key_Alt && !k->isAutoRepeat();
            if (k->key() == Qt::Key_F10 && k->modifiers() == Qt::NoModifier)
                return toToolbar(focus);
            return false;
        }
        if (k->key() == Qt::Key_Alt && altAlone_) {
            altAlone_ = false;
            toToolbar(focus);
        }
        return false;
    }

  private:
    explicit ToolbarKeys(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    // A bar that is hidden, disabled or without a pressable button refuses in takeFocus(), and the
    // search goes on to the next one.
    bool toToolbar(QWidget* focus) {
        if (qobject_cast<QToolButton*>(focus) && dynamic_cast<Toolbar*>(focus->parentWidget()))
            return false;  // already there
        // The bar of the box being edited first, then the window's bars in the order made.
        for (Toolbar* bar : bars_)
            if (bar->editedBox() == focus && bar->window() == focus->window() && bar->takeFocus())
                return true;
        for (Toolbar* bar : bars_)
            if (bar->window() == focus->window() && bar->takeFocus()) return true;
        return false;
    }

    QList<Toolbar*> bars_;
    bool altAlone_ = false;
};

// Keys of the numeric keypad carry KeypadModifier; without masking it out, the keypad's Enter
// would not count as plain.
bool isPlain(const QKeyEvent* k) {
    return (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
}  // namespace

Toolbar::Toolbar(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {
    ToolbarKeys::get().add(this);
}

// The filter keeps raw pointers and outlives the bar, so the bar must take itself out.
Toolbar::~Toolbar() {
    ToolbarKeys::get().remove(this);
}

// Each call appends to the buttons already there. A button takes 23 pixels and a separator, marked
// by an empty key, takes 6: button, separator, button adds 52 to end_.
void Toolbar::setButtons(const QList<ToolbarButton>& list) {
    for (const ToolbarButton& b : list) {
        end_ += b.key.isEmpty() ? kSeparator : kButton + 1;
        if (b.key == QLatin1String("ulozit")) {
            // Saving answers Ctrl+S anywhere in the window while the bar is shown and enabled.
            auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
            QObject::connect(save, &QShortcut::activated, this, [this] { clickButton("ulozit"); });
        }
    }
    unmade_ += list;
    // Beyond its buttons the bar neither hides nor catches what lies under it.
    setMask(QRegion(0, 0, end_ + 1, kButton + 2));
    if (isVisible()) makeButtons();
}

void Toolbar::makeButtons() const {
    if (unmade_.isEmpty()) return;
    // The queue is emptied before any widget is made, so a nested call finds nothing to do and no
    // button is made twice.
    const QList<ToolbarButton> list = std::exchange(unmade_, {});
    auto* self = const_cast<Toolbar*>(this);
    // A reference to the member, so buttons added by a later setButtons() continue where the last
    // ones ended.
    int& x = madeEnd_;
    for (const ToolbarButton& b : list) {
        QWidget* made;
        if (b.key.isEmpty()) {
            auto* gap = new QFrame(self);
            gap->setFrameShape(QFrame::VLine);
            gap->setFrameShadow(QFrame::Sunken);
            gap->setGeometry(x, 1, kSeparator, kButton);
            x += kSeparator;
            made = gap;
        } else {
            auto* button = new QToolButton(self);
            button->setGeometry(x, 1, kButton, kButton);
            x += kButton + 1;
            button->setObjectName(b.key);
            button->setIcon(QIcon(b.picture));
            button->setIconSize(b.picture.size());
            button->setAutoRaise(true);
            // Neither Tab nor a click takes the focus from the text box being edited; F10 does.
            button->setFocusPolicy(Qt::NoFocus);
            button->setAccessibleName(b.accessible.isEmpty() ? b.key : b.accessible);
            button->installEventFilter(self);
            const QString key = b.key;
            QObject::connect(button, &QToolButton::clicked, self, [self, key] {
                if (self->ButtonClick) self->ButtonClick(key);
            });
            buttons_.append(button);
            made = button;
        }
        // Made while the bar shows: a child made then is not shown with it.
        if (isVisible()) made->show();
    }
}

// Makes the queued buttons first, so lookups by key work on a bar that was never shown.
const QList<QToolButton*>& Toolbar::buttons() const {
    makeButtons();
    return buttons_;
}

bool Toolbar::event(QEvent* e) {
    if (e->type() == QEvent::Show) makeButtons();
    return Control<QWidget>::event(e);
}

QStringList Toolbar::keys() const {
    QStringList out;
    for (const QToolButton* b : buttons()) out << b->objectName();
    return out;
}

QToolButton* Toolbar::button(const QString& key) const {
    for (QToolButton* b : buttons())
        if (b->objectName() == key) return b;
    return nullptr;
}

// True means the key was found on an enabled bar. A button that is itself disabled still gives
// true, though its click() does nothing.
bool Toolbar::clickButton(const QString& key) {
    QToolButton* b = button(key);
    if (!b || !isEnabled()) return false;
    b->click();
    return true;
}

// Links both ways: the bar learns which box it serves, and the box learns which bar its formatting
// keys press.
void Toolbar::setEditedBox(RichTextBox& box) {
    box_ = &box;
    box.setFormatBar(this);
}

bool Toolbar::clickStem(const QString& stem) {
    for (QToolButton* b : buttons())
        if (keyStem(b->objectName()) == stem) return clickButton(b->objectName());
    return false;
}

// Visibility is asked relative to the bar, so buttons of a hidden bar still count; usable() checks
// the bar itself.
QList<QToolButton*> Toolbar::pressable() const {
    QList<QToolButton*> out;
    for (QToolButton* b : buttons())
        if (b->isVisibleTo(this) && b->isEnabled()) out << b;
    return out;
}

bool Toolbar::usable() const {
    return isVisible() && isEnabled() && !pressable().isEmpty();
}

bool Toolbar::takeFocus() {
    if (!usable()) return false;
    // Must be read before the focus moves, or Escape would lead back to the button.
    returnTo_ = QApplication::focusWidget();
    pressable().first()->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void Toolbar::moveAlong(QToolButton* from, int step) {
    const QList<QToolButton*> list = pressable();
    if (list.isEmpty()) return;
    const qsizetype at = list.indexOf(from);
    const qsizetype n = list.size();
    // Wraps at both ends: with 4 buttons, a step of -1 from index 0 gives (-1 % 4 + 4) % 4 = 3. A
    // button no longer pressable is not in the list, and the focus then goes to the first one.
    list[((at < 0 ? 0 : at + step) % n + n) % n]->setFocus(Qt::TabFocusReason);
}

// Sees each handled key twice: first as ShortcutOverride, where it is claimed, then as the
// KeyPress that does the work. Keys with Ctrl, Alt or Shift and keys not listed pass through
// untouched.
bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
    auto* b = qobject_cast<QToolButton*>(watched);
    if (!b || !buttons_.contains(b)) return false;
    const QEvent::Type t = event->type();
    if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (!isPlain(k)) return false;
    switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            break;
        default:
            return false;
    }
    // On the bar these keys are its own, not the window's shortcuts.
    if (t == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary press instead of running
        // a shortcut bound to it.
        event->accept();
        return true;
    }
    switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            moveAlong(b, -1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            moveAlong(b, 1);
            return true;
        case Qt::Key_Home:
            pressable().first()->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_End:
            pressable().last()->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Holding Enter down clicks once; the repeats are still swallowed.
            if (!k->isAutoRepeat()) b->click();
            return true;
        case Qt::Key_Escape: {
            // The control that had the focus before takeFocus() comes first, and the edited box
            // stands in when there is none. If the chosen one is hidden or disabled, the button
            // just drops the focus.
            QWidget* back = returnTo_ ? returnTo_.data() : box_.data();
            if (back && back->isVisible() && back->isEnabled())
                back->setFocus(Qt::ShortcutFocusReason);
            else
                b->clearFocus();
            return true;
        }
        default:
            return false;  // Space: the button's own press and release
    }
}

}  // namespace ui
