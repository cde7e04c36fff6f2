#pragma once
// What the administration windows share: the frames and choices on the gradient, and the
// message of a disk that cannot be written.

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

// "Na disk nelze zapisovat!", titled "Chyba", with the error icon.
void diskErrorBox();

}  // namespace admin
