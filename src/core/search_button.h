#pragma once
// The search button that many windows carry: the search picture lies on a button that opens
// the search window; under the pointer the picture gives way to the button's caption.

#include <QColor>
#include <QString>

namespace ui {
class CommandButton;
class Form;
class PictureBox;
}  // namespace ui

namespace core {

struct SearchButton {
    QString picture;               // the picture box lying on the button
    int left, top, width, height;  // of the picture box, in twips
    QString caption;               // shown under the pointer; empty: the button has no hover
    QColor hover = {};
    // The picture keeps its proportions, centred on a wide button; otherwise it fills its box.
    // Either way its clicks go to the button beneath.
    bool centred = false;
    QString toolTip = {};               // of the button with a centred picture
    bool hoverOnlyWhenEnabled = false;  // a disabled button gets no hover colour at all
};

// Adds the picture onto `button` and wires both to the search, which opens over `form`.
ui::PictureBox& addSearchButton(ui::Form& form, ui::CommandButton& button, const SearchButton& s);

}  // namespace core
