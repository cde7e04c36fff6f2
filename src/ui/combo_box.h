#pragma once
// ComboBox: a drop-down list the user can only pick from (the original's style 2), sorted or in
// the order of adding. Click comes when the user picks a line and when code sets ListIndex.

#include <QComboBox>

#include "ui/control.h"

namespace ui {

class ComboBox : public Control<QComboBox> {
  public:
    ComboBox(QWidget* parent, const QString& name, bool sorted = false);
    bool Sorted() const { return sorted_; }
    void AddItem(const QString& item);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    QStringList items() const;
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    QString Text() const { return currentText(); }

  private:
    bool sorted_;
};

}  // namespace ui
