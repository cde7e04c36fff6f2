#pragma once
// What the administration windows on the gradient share.

#include "ui/form.h"

namespace admin {

// A frame on the gradient: a white bold caption, transparent. Buttons and lists put into it
// keep the standard text colours through `standardText`.
ui::Frame& gradientFrame(ui::Form& form, const QString& name, const QString& caption, int left,
                         int top, int width, int height);
void standardText(QWidget& control);

// A check box or option button on the gradient: a white caption, and the mark in its box dark
// as usual, so the choice can be seen.
void styleChoiceOnGradient(ui::ControlBase& choice);

}  // namespace admin
