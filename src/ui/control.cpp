/*
 * Gives widgets of different Qt classes one set of properties and event handlers. Mouse events
 * pass through handleMouse, which raises the mouse handlers and works out Click; keys pass through
 * handleKey, which offers them to KeyDown first and then may turn them into a press. The same
 * handlers decide whether Tab reaches a control. Labels and their fields keep links to each other,
 * so that a changed caption renames the field for assistive technologies.
 */
#include "ui/control.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

#include "ui/drag.h"

namespace ui {

// The bits add up when several buttons are held, as in a mouse move.
int vbButtons(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

// Shift with Alt gives 1 | 4 = 5.
int vbShift(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}

bool isModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return false;
    }
}

// An explicit setting is final: tabStopSet_ keeps updateTabStop from changing the policy later.
// Switching off removes only the Tab part, so a control that took focus by a click still does.
void ControlBase::setTabStop(bool on) {
    QWidget* w = widget();
    tabStopSet_ = true;
    if (on)
        w->setFocusPolicy(Qt::StrongFocus);
    else
        w->setFocusPolicy((w->focusPolicy() & Qt::ClickFocus) ? Qt::ClickFocus : Qt::NoFocus);
}

QColor ControlBase::BackColor() const {
    const QWidget* w = widget();
    const bool button = qobject_cast<const QAbstractButton*>(w) != nullptr;
    return w->palette().color(button ? QPalette::Button : QPalette::Window);
}

// Buttons paint their face from the Button role. Other widgets may fill from Window or Base, so
// both are set, and the background must be filled or the colour could stay unseen.
void ControlBase::setBackColor(const QColor& c) {
    QWidget* w = widget();
    QPalette p = w->palette();
    if (qobject_cast<QAbstractButton*>(w)) {
        p.setColor(QPalette::Button, c);
    } else {
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Base, c);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QColor ControlBase::ForeColor() const {
    const QWidget* w = widget();
    const bool button = qobject_cast<const QAbstractButton*>(w) != nullptr;
    return w->palette().color(button ? QPalette::ButtonText : QPalette::WindowText);
}

void ControlBase::setForeColor(const QColor& c) {
    QWidget* w = widget();
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

void ControlBase::setBackStyle(bool opaque) {
    widget()->setAutoFillBackground(opaque);
}

void ControlBase::setFont(const QString& family, double points, bool bold, bool italic) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    widget()->setFont(f);
}

void ControlBase::setFontSize(double points) {
    QFont f = widget()->font();
    f.setPointSizeF(points);
    widget()->setFont(f);
}

void ControlBase::setFontBold(bool bold) {
    QFont f = widget()->font();
    f.setBold(bold);
    widget()->setFont(f);
}

// An invalid colour turns hovering off, extra included, since entering and leaving both test the
// colour first.
void ControlBase::setHover(const QColor& color, std::function<void(bool)> extra) {
    hoverColor_ = color;
    hoverExtra_ = std::move(extra);
}

void ControlBase::click() {
    if (widget()->isEnabled() && Click) Click();
}

QString ControlBase::captionText() const {
    const QWidget* w = widget();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return w->accessibleName();
}

namespace {
// "Heslo:" names its field "Heslo"; a caption broken over lines is read as one line.
QString nameFromCaption(const QString& caption) {
    // Simplifying turns line breaks into single spaces, so the loop only has to strip colons and
    // spaces from the end: "Heslo :" also gives "Heslo".
    QString name = caption.simplified();
    qsizetype end = name.size();
    while (end > 0 && (name.at(end - 1) == u':' || name.at(end - 1).isSpace())) --end;
    name.truncate(end);
    return name;
}
}  // namespace

// The link is held on both sides: the field knows its label, the label lists its fields. A field
// has one label at a time, so the former label must forget it. Calling again with the same label
// adds no second entry but takes the name afresh.
void ControlBase::setBuddy(ControlBase& label) {
    if (label.widget() == widget()) return;
    if (buddy_ && buddy_ != label.widget())
        if (auto* old = dynamic_cast<ControlBase*>(buddy_.data()))
            std::erase_if(old->namedFields_,
                          [this](const QPointer<QWidget>& f) { return f == widget(); });
    buddy_ = label.widget();
    auto& fields = label.namedFields_;
    std::erase_if(fields, [](const QPointer<QWidget>& f) { return f.isNull(); });
    if (std::find(fields.begin(), fields.end(), widget()) == fields.end())
        fields.emplace_back(widget());
    takeNameFrom(label);
}

// buddyName_ remembers the name last taken from a label; a current name that differs from it was
// set elsewhere.
void ControlBase::takeNameFrom(ControlBase& label) {
    QWidget* w = widget();
    // A name given to the field by other means than its label stays.
    if (!w->accessibleName().isEmpty() && w->accessibleName() != buddyName_) return;
    buddyName_ = nameFromCaption(label.captionText());
    w->setAccessibleName(buddyName_);
}

void ControlBase::captionChanged() {
    for (const QPointer<QWidget>& f : namedFields_) {
        auto* field = dynamic_cast<ControlBase*>(f.data());
        if (field && field->buddy_ == widget()) field->takeNameFrom(*this);
    }
}

void ControlBase::handleEnter() {
    // While a mouse button is down the colours stay as they are, so a press or drag across
    // controls doesn't light them up.
    if (!hoverColor_.isValid() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
    if (!widget()->isEnabled()) return;
    setBackColor(hoverColor_);
    if (hoverExtra_) hoverExtra_(true);
}

void ControlBase::handleLeave() {
    if (!hoverColor_.isValid() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
    setBackColor(buttonFace());
    if (hoverExtra_) hoverExtra_(false);
}

// Kind 0 is a press, 1 a release, anything else a move. Click needs a left press here and a left
// release inside the control, and comes after MouseUp.
void ControlBase::handleMouse(QMouseEvent* e, int kind) {
    const QPoint p = e->position().toPoint();
    const int x = toTwips(p.x()), y = toTwips(p.y());
    const int shift = vbShift(e->modifiers());
    switch (kind) {
        case 0:
            pressedInside_ = e->button() == Qt::LeftButton;
            if (MouseDown) MouseDown(vbButtons(e->button()), shift, x, y);
            break;
        case 1: {
            if (MouseUp) MouseUp(vbButtons(e->button()), shift, x, y);
            const bool inside = widget()->rect().contains(p);
            if (clickFromMouse_ && pressedInside_ && inside && e->button() == Qt::LeftButton)
                click();
            pressedInside_ = false;
            break;
        }
        default:
            // A move reports all the buttons held; a press or release only the one that changed.
            if (MouseMove) MouseMove(vbButtons(e->buttons()), shift, x, y);
            break;
    }
}

void ControlBase::handleDoubleClick(QMouseEvent*) {
    if (DblClick && widget()->isEnabled()) DblClick();
}

// Returns true when the key is used up. KeyDown can swallow a key by setting its code to 0, and
// then no press follows.
bool ControlBase::handleKey(QKeyEvent* e) {
    if (KeyDown) {
        int code = e->key();
        KeyDown(code, vbShift(e->modifiers()));
        if (code == 0) return true;
    }
    // A repeated key is still used up, though it presses nothing.
    if (!takesShortcut(e)) return false;
    // Held down, the key presses once.
    if (!e->isAutoRepeat()) pressByKey(e->key());
    return true;
}

namespace {
bool isPressKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

// Shift does not count as held here, so Shift+Space still presses.
bool ControlBase::takesShortcut(QKeyEvent* e) const {
    constexpr auto held = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (e->modifiers() & held) return false;
    // A key the focused child left unhandled travels up to here: not this control's press.
    const QWidget* w = widget();
    return w->hasFocus() && w->isEnabled() && pressedByKey(e->key());
}

bool ControlBase::pressedByKey(int key) const {
    if (!pressedByHandlers_ || !isPressKey(key)) return false;
    // A dragged control is picked up by the keys of the drag, not pressed.
    return Click || DblClick || (MouseDown && !dragMode(*this));
}

void ControlBase::pressByKey(int) {
    pressLikeAClick();
}

// Runs the first kind of handler present: Click, else DblClick, else a left MouseDown and MouseUp
// at the middle of the control. False means that nothing was run.
bool ControlBase::pressLikeAClick() {
    QWidget* w = widget();
    if (!w->isEnabled()) return false;
    if (Click) {
        click();
        return true;
    }
    if (DblClick) {
        DblClick();
        return true;
    }
    if (!MouseDown || dragMode(*this)) return false;
    const int x = toTwips(w->width() / 2), y = toTwips(w->height() / 2);
    const auto up = MouseUp;  // the press may change the handlers
    MouseDown(vbLeftButton, 0, x, y);
    if (up) up(vbLeftButton, 0, x, y);
    return true;
}

// Wider than pressedByKey: drag or drop handling alone is enough, so that Tab also reaches
// controls which the keys do not press.
bool ControlBase::actsAsButton() const {
    if (!pressedByHandlers_) return false;
    return Click || DblClick || MouseDown || dragMode(*this) || hasDropHandler(*this);
}

void ControlBase::updateTabStop() {
    if (!pressedByHandlers_ || tabStopSet_) return;
    QWidget* w = widget();
    const bool acts = actsAsButton();
    if (acts && !(w->focusPolicy() & Qt::TabFocus)) {
        // Tab reaches it; a click leaves the focus where it is, as before.
        w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::TabFocus));
        // Marks the Tab focus as added here; only then is it taken away again once the handlers
        // are gone.
        tabStopAuto_ = true;
    } else if (!acts && tabStopAuto_) {
        w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
        tabStopAuto_ = false;
    }
}

// MouseMove alone doesn't count, nor does a Click that the mouse release does not raise.
bool ControlBase::keepsMouse() const {
    return (clickFromMouse_ && Click) || DblClick || MouseDown || MouseUp;
}

}  // namespace ui
