#include "ui/choice_controls.h"

namespace ui {

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : Control<QRadioButton>(parent, name) {
    setText(caption);
}

void OptionButton::setValue(bool on) {
    if (on == isChecked()) return;
    setChecked(on);
    if (on && Click) Click();
}

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : Control<QCheckBox>(parent, name) {
    setText(caption);
}

void CheckBox::setValue(int v) {
    const bool on = v != vbUnchecked;
    if (on == isChecked()) return;
    setChecked(on);
    if (Click) Click();
}

}  // namespace ui
