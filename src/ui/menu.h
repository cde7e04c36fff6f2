#pragma once
// Menu items of a window's menu bar, by name, with caption, shortcut, enabled and visible.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <functional>

namespace ui {

class MenuItem : public QObject {
  public:
    MenuItem(QObject* parent, const QString& name, QAction* action, QMenu* submenu);
    QString Caption() const;
    void setCaption(const QString& c);
    bool Enabled() const { return action_->isEnabled(); }
    void setEnabled(bool on) { action_->setEnabled(on); }
    bool Visible() const { return action_->isVisible(); }
    void setVisible(bool on) { action_->setVisible(on); }
    bool Checked() const { return action_->isChecked(); }
    void setChecked(bool on);
    void setShortcut(const QKeySequence& k) { action_->setShortcut(k); }
    QKeySequence shortcut() const { return action_->shortcut(); }
    bool isSeparator() const { return action_->isSeparator(); }
    QMenu* submenu() const { return submenu_; }
    QAction* action() const { return action_; }

    std::function<void()> Click;
    // Chooses the item as a user would: nothing happens while it is disabled.
    void click();

  private:
    QAction* action_;
    QMenu* submenu_;
};

}  // namespace ui
