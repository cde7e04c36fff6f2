#pragma once
// Toolbar: a row of picture buttons, each known by its key. A click passes the key to
// ButtonClick; the window maps it to the command of that name. An empty key is a separator.
//
// By keyboard: F10, or Alt pressed and let go alone, moves the focus from the box being edited
// to its toolbar (or to the window's first toolbar); the arrows go along it, Space and Enter
// press a button, Esc returns to where the focus was. In the box the toolbar formats, Ctrl+B,
// Ctrl+I and Ctrl+U press its bold, italic and underline buttons; Ctrl+S presses the "ulozit"
// button wherever the focus is in the window, while the toolbar is shown.
//
// A bar's buttons are made when it first shows or one of them is asked for: most bars wait
// hidden until editing starts, and a window with several of them opens without making them.

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "ui/control.h"

class QToolButton;

namespace ui {

class RichTextBox;

struct ToolbarButton {
    QString key;           // empty: a separator
    QPixmap picture{};     // shown without caption or tool tip
    QString accessible{};  // what a screen reader says of the button
};

class Toolbar : public Control<QWidget> {
  public:
    Toolbar(QWidget* parent, const QString& name);
    ~Toolbar() override;
    void setButtons(const QList<ToolbarButton>& buttons);
    QStringList keys() const;  // separators left out, in order
    QToolButton* button(const QString& key) const;
    // Presses the button as a user would; nothing while the toolbar is disabled.
    bool clickButton(const QString& key);

    // The box whose text this toolbar formats (its keys of bold, italic and underline act on
    // it): the box's Ctrl+B, Ctrl+I and Ctrl+U press them, and F10 there moves to this bar.
    void setEditedBox(RichTextBox& box);
    // Presses the first button whose key is `stem` with any ending ("tucne", "tucne2").
    bool clickStem(const QString& stem);
    // The focus moves to the first button it can take; Esc brings it back. False when the
    // toolbar is hidden or disabled.
    bool takeFocus();
    // Shown and enabled with a button to press.
    bool usable() const;
    QWidget* editedBox() const { return box_; }

    std::function<void(const QString& key)> ButtonClick;

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Makes the buttons set but not made yet.
    void makeButtons() const;
    const QList<QToolButton*>& buttons() const;
    QList<QToolButton*> pressable() const;
    void moveAlong(QToolButton* from, int step);

    mutable QList<ToolbarButton> unmade_;  // set, made at the first need
    mutable QList<QToolButton*> buttons_;
    int end_ = 1;                 // where the next button set goes
    mutable int madeEnd_ = 1;     // where the next button made goes
    QPointer<QWidget> returnTo_;  // where Esc sends the focus back
    QPointer<QWidget> box_;       // the box it formats
};

}  // namespace ui
