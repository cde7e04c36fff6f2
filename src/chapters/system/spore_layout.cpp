/*
 * Turns a window's outer size and a chapter's own values into positions, sizes and fonts without
 * touching a widget. The geometry table comes from rows(), the font table from fonts(), and
 * sporeLayout() hands both to ui::evaluateLayout with the rule for the large fonts. Row order
 * matters: rows that follow the width come first, then the template's heights and tops, the
 * chapter's moves and the photo hints, so a run that ends early loses the later groups.
 */
#include "chapters/system/spore_layout.h"

namespace chapters {

namespace {

using P = LayoutProperty;

// The template's rows with the chapter's own values; the panel's own moves follow them.
std::vector<ui::LayoutRow> rows(const SporeLayoutInput& in) {
    using ui::byHeight;
    using ui::byWidth;
    // Any text but "1" counts as not enlarged. The flag switches the bases of Frame3 and
    // RichTextBox1 together, so the text box keeps fitting its frame: with dH at 600 they are
    // 10455 and 10095 high when enlarged, else 3255 and 2900. RichTextBox6 takes its base from two
    // tops, 9500 - 5640 = 3860 by default, so it ends at Command26 even if a chapter changes
    // either value.
    const bool enlarged = in.enlargedFlag == QLatin1String("1");
    // clang-format off
    std::vector<ui::LayoutRow> rows = {
        byWidth("SSTab1",       P::Width, 2500),
        byWidth("RichTextBox4", P::Width, 2300),
        byWidth("RichTextBox5", P::Width, 2300),
        byWidth("File1",        P::Width, 2300),
        byWidth("File2",        P::Width, 2300),
        byWidth("Command10",    P::Width, 1815),
        byWidth("Command6",     P::Width, 1815),
        byWidth("Command11",    P::Width, 1815),
        byWidth("Command7",     P::Width, 1815),
        byWidth("Command19",    P::Width, 1815),
        byWidth("Command20",    P::Width, 1815),
        byWidth("Command21",    P::Width, 1815),
        byWidth("Command22",    P::Width, 1815),
        byWidth(in.qrNote,      P::Width, 1815),
        byWidth("Label3",       P::Left,  6720),
        byWidth("List1",        P::Width, in.listWidth).onlyIf(in.listWidth > 0),

        byHeight("Command6",     P::Top,    7380),
        byHeight("Label19",      P::Top,    7860),
        byHeight("SSTab1",       P::Height, 10215),
        byHeight("RichTextBox4", P::Height, kNotesHeight),
        byHeight("RichTextBox5", P::Height, kQuestionsHeight),
        byHeight("File1",        P::Height, kPhotoListHeight),
        byHeight("File2",        P::Height, kFileListHeight),
        byHeight("Command10",    P::Top,    8640),
        byHeight("Command11",    P::Top,    9120),
        byHeight("Command7",     P::Top,    9600),
        byHeight("Command19",    P::Top,    9120),
        byHeight("Command20",    P::Top,    9600),
        byHeight("Command21",    P::Top,    9600),
        byHeight("Command22",    P::Top,    9120),
        byHeight(in.qrNote,      P::Top,    8160),
        byHeight("Toolbar2",     P::Top,    9600),
        byHeight("Toolbar3",     P::Top,    9600),
        byHeight("Label3",       P::Top,    10200),
        byHeight("Picture13",    P::Height, 9855),
        byHeight("RichTextBox6", P::Height, in.editTop - in.characteristicTop),
        byHeight("Command26",    P::Top,    in.editTop),
        byHeight("Toolbar4",     P::Top,    in.editTop),
        byHeight("Frame3",       P::Height, enlarged ? 9855 : 2655),
        byHeight("RichTextBox1", P::Height, enlarged ? 9495 : 2300),
        byHeight("RichTextBox3", P::Height, 735),
        byHeight("List1",        P::Height, in.listHeight),
        byHeight("Command1",     P::Top,    9360),
        byHeight("Command2",     P::Top,    8640),
        byHeight("Command13",    P::Top,    8640),
        byHeight("Command14",    P::Top,    9840),
        byHeight("Command15",    P::Top,    in.shrinkTop),
        byHeight("Command16",    P::Top,    in.shrinkTop),
        byHeight("Picture2",     P::Top,    in.iconTop),
        byHeight("Check3",       P::Top,    8280),
        byHeight("Check4",       P::Top,    8280),
        byHeight("Command3",     P::Top,    in.characteristicButtonTop).onlyIf(in.characteristicButtonTop > 0),
    };
    // clang-format on
    for (const SporeMove& m : in.moves) rows.push_back(byHeight(m.control, m.property, m.base));
    // Appended after the chapter's moves, so a move that ends the run also leaves the photo hints
    // where they were.
    const std::vector<ui::LayoutRow> hints = photoHintRows(1);
    rows.insert(rows.end(), hints.begin(), hints.end());
    return rows;
}

// Built anew for each call because the note button's name and the panel buttons differ between
// chapters. Each row pairs a larger with a smaller point size.
std::vector<ui::LayoutFontRow> fonts(const SporeLayoutInput& in) {
    std::vector<QString> big = {"Command1",  "Command2",  "Command3",  "Command7",
                                "Command9",  "Command13", "Command14", "Command19",
                                "Command20", "Command21", "Command22"};
    // The chapter's panel buttons share the sizes of the template's big buttons; an empty list
    // adds nothing.
    big.insert(big.end(), in.panelButtons.begin(), in.panelButtons.end());
    return {{big, 11, 10},
            {{"Command10", "Command11", in.qrNote}, 9, 8},
            {{"Check3", "Check4"}, 10, 8},
            {{"Label2"}, 16, 14}};
}

}  // namespace

// With the default 2300 and 3200 the large fonts need dW above 900; at exactly 900 the width is
// 3200 and they stay off. The note's name must be the same in the rows, the fonts and the tab page
// list.
LayoutResult sporeLayout(const SporeLayoutInput& in) {
    return ui::evaluateLayout({in.outerWidth, in.outerHeight, in.osName},
                              {.rows = rows(in),
                               .largeFonts = {.base = in.fontsWidth, .above = in.fontsAbove},
                               .fonts = fonts(in),
                               .fontPlaces = in.fontPlaces,
                               .onTabPages = tabPageControls(in.qrNote)});
}

}  // namespace chapters
