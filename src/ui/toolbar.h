#pragma once
// Toolbar: a row of picture buttons, each known by its key. A click passes the key to
// ButtonClick; the window maps it to the command of that name. An empty key is a separator.

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "ui/control.h"

class QToolButton;

namespace ui {

struct ToolbarButton {
    QString key;           // empty: a separator
    QPixmap picture{};     // shown without caption or tool tip
    QString accessible{};  // what a screen reader says of the button
};

class Toolbar : public Control<QWidget> {
  public:
    Toolbar(QWidget* parent, const QString& name);
    void setButtons(const QList<ToolbarButton>& buttons);
    QStringList keys() const;  // separators left out, in order
    QToolButton* button(const QString& key) const;
    // Presses the button as a user would; nothing while the toolbar is disabled.
    bool clickButton(const QString& key);

    std::function<void(const QString& key)> ButtonClick;

  private:
    QList<QToolButton*> buttons_;
};

}  // namespace ui
