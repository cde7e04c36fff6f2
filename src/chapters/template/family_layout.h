#pragma once
// The layout of the plant-family chapter screens as a pure function of the window's outer size:
// each step sets one property of one control to a constant plus a fixed fraction of the size
// difference from the base size. The first step that would give a negative width or height
// ends the run; the steps before it stand.

#include <QString>
#include <vector>

#include "ui/layout_steps.h"

namespace chapters {

using ui::LayoutFont;
using ui::LayoutProperty;
using ui::LayoutResult;
using ui::LayoutStep;

struct LayoutInput {
    double outerWidth = 0;           // twips
    double outerHeight = 0;          // twips
    QString osName{};                // "Windows XP" gives the narrower base
    QString enlargedFlag{};          // "1" while the caption frame is enlarged
    bool plantListSelected = false;  // with a family list: Option1, 2, 3 or 6 chosen
    // What the chapter's row changes.
    bool hasCharacteristic = true;       // RichTextBox6, Command26 and Toolbar4 are there
    double characteristicHeight = 5205;  // RichTextBox6 at the base height
    bool familyList = false;             // List2, Option4, Option5 and Label48 are there
    double headingLarge = 16;            // Label2's points in the large font set
    double headingSmall = 14;            // and in the small one
    // The names some chapters give the QR note button, the "E" and the item counter.
    QString qrNote = QStringLiteral("Command23");
    QString editButton = QStringLiteral("Command26");
    QString counter = QStringLiteral("Label48");
};

using ui::kLayoutBaseHeight;
using ui::layoutBaseWidth;

// The template's table, which a chapter with controls of its own extends.
ui::LayoutTable familyTable(const LayoutInput& in);
ui::LayoutSize layoutSize(const LayoutInput& in);
LayoutResult familyLayout(const LayoutInput& in);

using ui::layoutValue;

}  // namespace chapters
