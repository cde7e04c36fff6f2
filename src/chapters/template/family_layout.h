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
    double characteristicHeight = 4680;  // RichTextBox6 at the base height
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

// The design heights of the tab pages' boxes, each ending above the buttons of its page: the
// notes above "Manuál k programu", the questions above "Editovat otázky", the photo list above
// its hints and the file list above "Přidat soubor".
constexpr int kNotesHeight = 6420;
constexpr int kQuestionsHeight = 9120;
constexpr int kPhotoListHeight = 3300;
constexpr int kFileListHeight = 8400;

// A fixed hint of the tab "Obr.": its place in the column under the photo list, on the tab
// control (twips), and its look.
struct PhotoHint {
    const char* name;
    int top;
    int height;
    const char* text;
    bool bold = false;
    bool red = false;
};
const std::vector<PhotoHint>& photoHints();

// What the tab pages of every chapter layout share: the controls on the pages, whose tops the
// rows give on the tab control, and the rows of the hints, which widen as the photo list does.
std::vector<QString> tabPageControls(const QString& qrNote);
std::vector<ui::LayoutRow> photoHintRows(double widthShare);

// The template's table, which a chapter with controls of its own extends.
ui::LayoutTable familyTable(const LayoutInput& in);
ui::LayoutSize layoutSize(const LayoutInput& in);
LayoutResult familyLayout(const LayoutInput& in);

using ui::layoutValue;

}  // namespace chapters
