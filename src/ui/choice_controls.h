#pragma once
// Option buttons (one chosen per container) and check boxes. Setting Value in code raises
// Click when it changes, as the original controls do.

#include <QCheckBox>
#include <QRadioButton>

#include "ui/control.h"

namespace ui {

class OptionButton : public Control<QRadioButton> {
  public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption = QString());
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    bool Value() const { return isChecked(); }
    void setValue(bool on);
};

enum CheckValue { vbUnchecked = 0, vbChecked = 1 };

class CheckBox : public Control<QCheckBox> {
  public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption = QString());
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    int Value() const { return isChecked() ? vbChecked : vbUnchecked; }
    void setValue(int v);
};

}  // namespace ui
