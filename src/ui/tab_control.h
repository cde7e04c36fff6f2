#pragma once
// A tab control (SSTab): numbered tabs, each a page that holds its own controls
// (form.addIn(tabs.page(i), ...)). Click is raised when the shown tab changes.

#include <QTabWidget>

#include "ui/control.h"

namespace ui {

class TabControl : public Control<QTabWidget> {
  public:
    TabControl(QWidget* parent, const QString& name, const QStringList& captions);
    int Tab() const { return currentIndex(); }
    void setTab(int index);
    int Tabs() const { return count(); }
    QString TabCaption(int index) const { return tabText(index); }
    QWidget* page(int index) const { return QTabWidget::widget(index); }
};

}  // namespace ui
