/*
 * Builds the layout of a chapter screen as data: rows that place and size controls, rows that
 * choose font sizes, and the names of the controls sitting on tab pages. No control is touched
 * here; familyTable gathers the parts and ui::evaluateLayout works out the values. The photo hints
 * live in one table that feeds both the rows and the tab page names, so the two stay in step.
 * Order counts, because a later row for the same control and property replaces an earlier one. A
 * chapter with its own controls can take familyTable, add rows and evaluate them with layoutSize.
 */
#include "chapters/template/family_layout.h"

namespace chapters {

namespace {

using P = LayoutProperty;

// The template's rows. A chapter may call three controls otherwise (the QR note button, the
// "E" and the item counter); the rows of the family list, the characteristic and the plant
// list choice hold only where the chapter has them.
std::vector<ui::LayoutRow> rows(const LayoutInput& in) {
    using ui::byHeight;
    using ui::byWidth;
    using ui::fixedAt;
    // The last number of a byWidth row divides the width difference, so the shares of one line of
    // controls must add up. With a window 300 twips wider than the base, the left column gains 300
    // / 3 = 100, SSTab1 moves right by 100 and widens by 300 / 1.5 = 200, which uses up the 300.
    // Controls in half a column take 6: Option5 widens by 50, Option4 moves by 50 and widens by
    // 50, and its right edge, 1610 + 1145 = 2755, still meets that of List1, 120 + 2635.
    const bool list = in.familyList;
    // A chosen plant list counts only together with a family list. List1 then starts at 3360 with
    // height 3810, ending at 7170; otherwise, below List2, it has height 2190 and no Top row, so
    // it keeps the top the screen gave it. The fixedAt heights are provisional: the byHeight row
    // for List1 further down starts from the same numbers and adds the height difference. Change
    // both places together, or the height will depend on how far the run gets.
    const bool chosen = list && in.plantListSelected;
    // Without a characteristic the rows of its text box, edit button and Toolbar4 drop out, since
    // those controls do not exist then.
    const bool own = in.hasCharacteristic;
    // Only the exact text "1" enlarges; an empty flag or other text gives the small Frame3 (2655)
    // and RichTextBox1 (2300). Both heights hang on this one flag because the box must keep
    // fitting its frame.
    const bool enlarged = in.enlargedFlag == QLatin1String("1");
    // clang-format off
    return {
        byWidth("RichTextBox4", P::Width, 2300, 1.5),
        byWidth("RichTextBox5", P::Width, 2300, 1.5),
        byWidth("File1",        P::Width, 2300, 1.5),
        byWidth("File2",        P::Width, 2300, 1.5),
        byWidth("SSTab1",       P::Width, 2500, 1.5),
        byWidth("Command6",     P::Width, 1815, 1.5),
        byWidth("Command10",    P::Width, 1815, 1.5),
        byWidth("Command11",    P::Width, 1815, 1.5),
        byWidth(in.qrNote,      P::Width, 1815, 1.5),
        byWidth("Command7",     P::Width, 1815, 1.5),
        byWidth("Command19",    P::Width, 1815, 1.5),
        byWidth("Command20",    P::Width, 1815, 1.5),
        byWidth("Command21",    P::Width, 1815, 1.5),
        byWidth("Command22",    P::Width, 1815, 1.5),
        byWidth("List1",        P::Width, 2535, 3),
        byWidth("Label3",       P::Left,  6720, 1),
        byWidth("List2",        P::Width, 2535, 3).onlyIf(list),
        byWidth("Option1",      P::Width, 2295, 3),
        byWidth("Option2",      P::Width, 2295, 3),
        byWidth("Option3",      P::Width, 2295, 3),
        byWidth("Option6",      P::Width, 1935, 6),
        byWidth("Picture13",    P::Left,  2760, 3),
        byWidth("Picture1",     P::Left,  2760, 3),
        byWidth("Frame3",       P::Left,  2760, 3),
        byWidth("RichTextBox2", P::Left,  2760, 3),
        byWidth("SSTab1",       P::Left,  12480, 3),
        byWidth("Command3",     P::Width, 1815, 6),
        byWidth("Command15",    P::Left,  2040, 6),
        byWidth("Command15",    P::Width, 615, 6),
        byWidth("Command16",    P::Left,  2040, 6),
        byWidth("Command16",    P::Width, 615, 6),
        byWidth("Command2",     P::Width, 1455, 6),
        byWidth("Command1",     P::Width, 2535, 3),
        byWidth("Command14",    P::Width, 2535, 3),
        byWidth("Command13",    P::Left,  1680, 6),
        byWidth("Command13",    P::Width, 975, 6),
        byWidth("Picture2",     P::Left,  1920, 4),
        byWidth("Check3",       P::Width, 975, 6),
        byWidth("Check4",       P::Left,  1800, 6),
        byWidth("Check4",       P::Width, 975, 6),
        byWidth("Command12",    P::Left,  2280, 6),
        byWidth("Command12",    P::Width, 375, 6),
        byWidth("Option4",      P::Left,  1560, 6).onlyIf(list),
        byWidth("Option4",      P::Width, 1095, 6).onlyIf(list),
        byWidth("Option5",      P::Width, 1215, 6).onlyIf(list),
        byWidth("Label1",       P::Width, 2775, 3),
        byWidth("Label2",       P::Width, 2775, 3),
        byWidth("Line2",        P::X2,    2520, 3),
        byWidth("Line12",       P::X2,    2520, 3),
        byWidth(in.counter,     P::Width, 2535, 3).onlyIf(list),
        fixedAt("List1",        P::Height, 2190).onlyIf(list),
        fixedAt("List2",        P::Height, 1380).onlyIf(list),
        fixedAt("List1",        P::Top,    3360).onlyIf(chosen),
        fixedAt("List1",        P::Height, 3810).onlyIf(chosen),

        byHeight("RichTextBox6", P::Height, in.characteristicHeight).onlyIf(own),
        byHeight("Picture13",    P::Height, 9855),
        byHeight("RichTextBox4", P::Height, kNotesHeight),
        byHeight("RichTextBox5", P::Height, kQuestionsHeight),
        byHeight("File1",        P::Height, kPhotoListHeight),
        byHeight("File2",        P::Height, kFileListHeight),
        byHeight("SSTab1",       P::Height, 10215),
        byHeight("Command6",     P::Top,    7380),
        byHeight("Label19",      P::Top,    7860),
        byHeight(in.editButton,  P::Top,    9500).onlyIf(own),
        byHeight("Toolbar4",     P::Top,    9500).onlyIf(own),
        byHeight("Label3",       P::Top,    10200),
        byHeight("Command10",    P::Top,    8640),
        byHeight("Toolbar2",     P::Top,    9600),
        byHeight("Command11",    P::Top,    9120),
        byHeight(in.qrNote,      P::Top,    8160),
        byHeight("Command7",     P::Top,    9600),
        byHeight("Toolbar3",     P::Top,    9600),
        byHeight("Command19",    P::Top,    9120),
        byHeight("Command20",    P::Top,    9600),
        byHeight("Command22",    P::Top,    9120),
        byHeight("Command21",    P::Top,    9600),
        byHeight("Frame3",       P::Height, enlarged ? 9855 : 2655),
        byHeight("RichTextBox1", P::Height, enlarged ? 9495 : 2300),
        byHeight("RichTextBox3", P::Height, 735),
        byHeight("List1",        P::Height, list ? (chosen ? 3810 : 2190) : 4350),
        byHeight("Command1",     P::Top,    9360),
        byHeight("Command2",     P::Top,    8640),
        byHeight("Command3",     P::Top,    7560),
        byHeight("Command13",    P::Top,    8640),
        byHeight("Command14",    P::Top,    9840),
        byHeight("Command15",    P::Top,    7560),
        byHeight("Command16",    P::Top,    7560),
        byHeight("Picture2",     P::Top,    8740),
        byHeight("Check3",       P::Top,    8280),
        byHeight("Check4",       P::Top,    8280),
        byHeight("Check5",       P::Top,    8280),
        byHeight(in.counter,     P::Top,    7200).onlyIf(list),
    };
    // clang-format on
}

// Each row gives its controls a size for the large font set, then one for the small set. The
// optional last value is a condition: Option4, Option5 and the counter get a font only with a
// family list, matching the onlyIf(list) rows above.
std::vector<ui::LayoutFontRow> fonts(const LayoutInput& in) {
    // clang-format off
    return {
        {{"Command1", "Command2", "Command3", "Command6", "Command7", "Command9"}, 11, 10},
        {{"Command10", "Command11"}, 9, 8},
        {{"Command12", "Command13", "Command14", "Command19", "Command20", "Command21", "Command22"}, 11, 10},
        {{in.qrNote}, 9, 8},
        {{"Option1", "Option2", "Option3", "Option6"}, 11, 10},
        {{"Check3", "Check4", "Check5"}, 10, 8},
        {{"Label2"}, in.headingLarge, in.headingSmall},
        {{"Label1"}, 11, 10},
        {{"Option4", "Option5"}, 10, 9, in.familyList},
        {{in.counter}, 11, 10, in.familyList},
    };
    // clang-format on
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. Each hint starts 60 twips below the end of the one before: Label11 ends at 4020 + 1020 =
// 5040 and Label12 starts at 5100. A longer text therefore needs a greater height and a matching
// shift of the tops after it. Names are read as Latin-1, so keep them plain ASCII.
const std::vector<PhotoHint>& photoHints() {
    // clang-format off
    static const std::vector<PhotoHint> hints = {
        {"Label11", 4020, 1020, "Jakmile přidáš obrázky do programu, zobrazí se Ti zde jejich seznam. Obrázky můžeš poté vybírat a prohlížet v programu. "},
        {"Label12", 5100, 420, "Do programu můžeš přidat i své vlastní obrázky!"},
        {"Label14", 5580, 420, "Jak přidat obrázky do programu, přečteš v nápovědě."},
        {"Label16", 6060, 255, "TIP - Jak na to?", true},
        {"Label17", 6375, 1410, "Má-li Tvůj učitel nebo kamarád spoustu nových obrázků, může Ti je předat překopírováním celého uložiště a navíc už budou  správně setříděné podle čeledí. Funkce Export a Import!"},
        {"Label18", 7845, 1020, "POZOR! Vždy dodržuj autorský zákon a nekopíruj obrázky bez vědomí jeho autora! Porušení zákona je trestné!", false, true},
    };
    // clang-format on
    return hints;
}

// The caller passes the QR note button's name because chapters may rename it; it has to be the
// same name the rows use, or the button's top would not be taken as lying on the tab control.
std::vector<QString> tabPageControls(const QString& qrNote) {
    std::vector<QString> out = {"RichTextBox4", "RichTextBox5", "File1",     "File2",
                                "Command6",     "Label19",      "Command7",  "Command10",
                                "Command11",    "Command19",    "Command20", "Command21",
                                "Command22",    "Toolbar2",     "Toolbar3",  qrNote};
    // Taking the names from the hint table means a new hint is listed here without a second edit.
    for (const PhotoHint& h : photoHints()) out.push_back(QString::fromLatin1(h.name));
    return out;
}

// Gives each hint a width row and a top row. The base width 2300 equals that of File1, so passing
// File1's share keeps hints and photo list equally wide. Heights get no row: the hints move down
// as the list above them grows, but do not stretch.
std::vector<ui::LayoutRow> photoHintRows(double widthShare) {
    std::vector<ui::LayoutRow> out;
    for (const PhotoHint& h : photoHints()) {
        const QString name = QString::fromLatin1(h.name);
        out.push_back(ui::byWidth(name, P::Width, 2300, widthShare));
        out.push_back(ui::byHeight(name, P::Top, h.top));
    }
    return out;
}

// The font limit uses List1's own base and share, so it follows the list's real width: 2535 + 1095
// / 3 = 2900, which puts the switch at about 1095 twips above the base width, before rounding to
// whole pixels. If List1's width row changes, these numbers must change with it.
ui::LayoutTable familyTable(const LayoutInput& in) {
    std::vector<ui::LayoutRow> all = rows(in);
    const std::vector<ui::LayoutRow> hints = photoHintRows(1.5);
    // The hints go last, so a run that stops at an earlier row leaves them where they were.
    all.insert(all.end(), hints.begin(), hints.end());
    // The large fonts once the plant list, as shown, is wider than 2900.
    return {.rows = std::move(all),
            .largeFonts = {.base = 2535, .share = 3, .above = 2900, .wholePixels = true},
            .fonts = fonts(in),
            .onTabPages = tabPageControls(in.qrNote)};
}

// The system name travels with the size because the base width, from which differences are taken,
// depends on it.
ui::LayoutSize layoutSize(const LayoutInput& in) {
    return {in.outerWidth, in.outerHeight, in.osName};
}

LayoutResult familyLayout(const LayoutInput& in) {
    return ui::evaluateLayout(layoutSize(in), familyTable(in));
}

}  // namespace chapters
