#pragma once
// The base of every control: a Qt widget that keeps the name, twips geometry, colours, fonts
// and event callbacks of the original controls. Events are plain callbacks named as the
// original events; the window wires them once in its set-up.

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <vector>

#include "ui/colors.h"
#include "ui/twips.h"

namespace ui {

enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

int vbButtons(Qt::MouseButtons b);
int vbShift(Qt::KeyboardModifiers m);
// Shift, Ctrl, Alt and the like, and the lock keys: pressed alone they type nothing.
bool isModifierKey(int key);

// Events shared by all controls.
struct ControlEvents {
    std::function<void()> Click;
    std::function<void()> DblClick;
    // button, shift, x, y (twips, in the control's own coordinates)
    std::function<void(int, int, int, int)> MouseDown;
    std::function<void(int, int, int, int)> MouseUp;
    std::function<void(int, int, int, int)> MouseMove;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // Qt key code; setting it to 0 swallows the key.
    std::function<void(int& keyCode, int shift)> KeyDown;
};

// Non-template part: twips geometry, colours, fonts, hover highlight.
class ControlBase : public ControlEvents {
  public:
    virtual ~ControlBase() = default;
    virtual QWidget* widget() = 0;
    const QWidget* widget() const { return const_cast<ControlBase*>(this)->widget(); }

    QString Name() const { return widget()->objectName(); }

    int Left() const { return toTwips(widget()->x()); }
    int Top() const { return toTwips(widget()->y()); }
    int Width() const { return toTwips(widget()->width()); }
    int Height() const { return toTwips(widget()->height()); }
    void setLeft(int t) { widget()->move(toPixels(t), widget()->y()); }
    void setTop(int t) { widget()->move(widget()->x(), toPixels(t)); }
    void setWidth(int t) { widget()->resize(toPixels(t), widget()->height()); }
    void setHeight(int t) { widget()->resize(widget()->width(), toPixels(t)); }
    void Move(int left, int top, int width, int height) {
        widget()->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    }

    // The control's own visibility flag, whatever its window shows.
    bool Visible() const { return !widget()->isHidden(); }
    void setVisible(bool v) { widget()->setVisible(v); }
    bool Enabled() const { return widget()->isEnabled(); }
    void setEnabled(bool e) { widget()->setEnabled(e); }
    QString ToolTipText() const { return widget()->toolTip(); }
    void setToolTipText(const QString& t) { widget()->setToolTip(t); }
    bool TabStop() const { return (widget()->focusPolicy() & Qt::TabFocus) != 0; }
    // Off: Tab passes the control by, but a click still gives it the focus.
    void setTabStop(bool on);
    void SetFocus() { widget()->setFocus(Qt::OtherFocusReason); }

    QColor BackColor() const;
    virtual void setBackColor(const QColor& c);
    QColor ForeColor() const;
    void setForeColor(const QColor& c);
    // Opaque or transparent background (labels); buttons are always opaque.
    void setBackStyle(bool opaque);

    void setFont(const QString& family, double points, bool bold = false, bool italic = false);
    QString FontName() const { return widget()->font().family(); }
    double FontSize() const { return widget()->font().pointSizeF(); }
    bool FontBold() const { return widget()->font().bold(); }
    void setFontSize(double points);
    void setFontBold(bool bold);

    // Hover highlight: the back colour becomes `color` while the pointer is over the control
    // and returns to the button face when it leaves; `extra` runs on entry (true) and leave
    // (false). While a mouse button is held nothing changes.
    void setHover(const QColor& color, std::function<void(bool)> extra = {});
    bool hasHover() const { return hoverColor_.isValid(); }

    // Presses the control as a user would: nothing happens while it is disabled.
    virtual void click();

    // A picture or label a user acts on (a Click, DblClick or MouseDown handler, a drag or a
    // drop): Tab reaches it and a screen reader is told it is a button that can be pressed.
    bool actsAsButton() const;
    // Presses it as Space does: its Click, else its DblClick, else a press and release of the
    // left button at its middle. False when none of them is there.
    bool pressLikeAClick();

    // The label that names this field (a text box, a list) for assistive technology: the
    // field's accessible name is the label's caption without its trailing colon and blanks,
    // and follows the caption as it changes. A name the window gives the field itself wins.
    void setBuddy(ControlBase& label);
    // The caption this control shows, as a label naming a field reads it.
    virtual QString captionText() const;

  protected:
    void handleEnter();
    void handleLeave();
    void handleMouse(QMouseEvent* e, int kind);  // 0 down, 1 up, 2 move
    void handleDoubleClick(QMouseEvent* e);
    // true: the handler swallowed the key, or the key pressed the control.
    bool handleKey(QKeyEvent* e);
    // A key (Space, Return, Enter, unmodified) that presses this control, as a click would; a
    // window's shortcut on the same key waits while the control has the focus.
    virtual bool pressedByKey(int key) const;
    virtual void pressByKey(int key);
    bool takesShortcut(QKeyEvent* e) const;
    // A picture or label that became one a user acts on takes the focus by Tab; one that no
    // longer is gives it up again. A tab stop the window set itself stays as it is.
    void updateTabStop();
    // A click this control handles stops at it and never reaches the control behind it.
    bool keepsMouse() const;
    // A button's own click: mouse, Space, Enter on the default button, accessible press.
    virtual void buttonClicked() {
        if (Click) Click();
    }

    // The caption changed: the fields this control names take the new name.
    void captionChanged();

    QColor hoverColor_;
    std::function<void(bool)> hoverExtra_;
    bool pressedInside_ = false;
    bool clickFromMouse_ = true;  // buttons and lists raise Click themselves
    bool pressedByHandlers_ = false;  // pictures and labels: pressed as their handlers say

  private:
    bool tabStopSet_ = false;   // the window chose the tab stop
    bool tabStopAuto_ = false;  // Tab reaches it because a user acts on it

    void takeNameFrom(ControlBase& label);

    std::vector<QPointer<QWidget>> namedFields_;  // the fields this control is the label of
    QPointer<QWidget> buddy_;                     // the label that names this field
    QString buddyName_;                           // the name last taken from it
};

// A control made of Qt widget W.
template <class W>
class Control : public W, public ControlBase {
  public:
    Control(QWidget* parent, const QString& name) : W(parent) {
        this->setObjectName(name);
        this->setMouseTracking(true);
        if constexpr (std::is_base_of_v<QAbstractButton, W>) {
            clickFromMouse_ = false;
            QObject::connect(this, &QAbstractButton::clicked, this, [this]() { buttonClicked(); });
        }
    }
    QWidget* widget() override { return this; }

    void click() override {
        if constexpr (std::is_base_of_v<QAbstractButton, W>)
            W::click();
        else
            ControlBase::click();
    }
    using ControlBase::Move;
    using ControlBase::setEnabled;
    using ControlBase::setFont;
    using ControlBase::setVisible;

  protected:
    void enterEvent(QEnterEvent* e) override {
        W::enterEvent(e);
        handleEnter();
    }
    void leaveEvent(QEvent* e) override {
        W::leaveEvent(e);
        handleLeave();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride && takesShortcut(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        if (e->type() == QEvent::Show) updateTabStop();
        return W::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        handleMouse(e, 0);
        W::mousePressEvent(e);
        if (keepsMouse()) e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        W::mouseReleaseEvent(e);
        handleMouse(e, 1);
        if (keepsMouse()) e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        handleMouse(e, 2);
        W::mouseMoveEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        W::mouseDoubleClickEvent(e);
        handleDoubleClick(e);
        if (keepsMouse()) e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!handleKey(e)) W::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        W::focusInEvent(e);
        if (GotFocus) GotFocus();
    }
    void focusOutEvent(QFocusEvent* e) override {
        W::focusOutEvent(e);
        if (LostFocus) LostFocus();
    }
};

}  // namespace ui
