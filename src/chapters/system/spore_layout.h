#pragma once
// The layout of the spore-plant and the cycad chapter screens as a pure function of the window's
// outer size. The whole width change goes to the tab control on the right; heights and tops follow
// the height change. The first step that would give a negative width or height ends the run (the
// steps before it stand); nothing is clamped.

#include <QString>
#include <vector>

#include "chapters/template/family_layout.h"

namespace chapters {

// A control of a chapter's designed panel that moves with the height: its top (or a line's
// ends) at base + dH.
struct SporeMove {
    QString control;
    LayoutProperty property;
    double base;
};

// A place of a control whose caption needs more room in the large fonts.
using SporeFontPlace = ui::LayoutFontPlace;

struct SporeLayoutInput {
    double outerWidth = 0;
    double outerHeight = 0;
    QString osName{};
    QString enlargedFlag{};
    // What the chapter's row changes.
    double characteristicTop = 5640;     // RichTextBox6, which ends where "E" begins
    double listHeight = 1380;            // List1
    double shrinkTop = 6840;             // "+ >>" and "- >>"
    double iconTop = 8745;               // Picture2 beside "Testy"
    double characteristicButtonTop = 0;  // Command3; 0: not moved
    double editTop = 9500;               // "E" and its toolbar
    double listWidth = 0;                // List1's width at base + dW; 0: unchanged
    // The large fonts once this width, at base + dW, is above fontsAbove.
    double fontsWidth = 2300, fontsAbove = 3200;
    QString qrNote = QStringLiteral("Command25");
    std::vector<SporeMove> moves{};       // the panel's own texts and icons
    std::vector<QString> panelButtons{};  // the panel buttons in the font rule
    std::vector<SporeFontPlace> fontPlaces{};
};

LayoutResult sporeLayout(const SporeLayoutInput& in);

}  // namespace chapters
