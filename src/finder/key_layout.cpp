/*
 * Works out the places, sizes and type sizes of the key window's controls for one outer size and
 * returns them as plain data. The table of steps is built anew on a call, because its last step
 * depends on the height, and ui::evaluateLayout runs it together with the font rules. Form_Resize
 * of the window then applies the result.
 */
#include "finder/key_layout.h"

namespace finder {

namespace {

using P = ui::LayoutProperty;

// The title box stops this far left of the threat class box, which keeps its left edge.
constexpr double kTitleLeft = 120, kClassesLeft = 9600, kTitleGap = 105;

// The jump button grows with a taller window only; the photo keeps its size. The family
// heading stays as wide as the family list under it, within its tab.
std::vector<ui::LayoutRow> rows(const KeyLayoutInput& in) {
    using ui::byHeight;
    using ui::byWidth;
    // False at exactly the base height too, so the height step of Command2 counts in a taller
    // window only. In the table, the cap of RichTextBox2 comes to 9600 - 105 - 120 = 9375, its own
    // base width, so a wider window does not push it into the class box.
    const bool taller = in.outerHeight > ui::kLayoutBaseHeight;
    // clang-format off
    return {
        byWidth("RichTextBox4", P::Width, 2300, 1.5),
        byWidth("SSTab1",       P::Width, 2500, 1.5),
        byWidth("List2",        P::Width, 2175, 1.5),
        byWidth("Label1",       P::Width, 2175, 1.5),
        byWidth("Command3",     P::Width, 2175, 1.5),
        byWidth("Command28",    P::Width, 1815, 1.5),
        byWidth("Label3",       P::Left,  6840, 1),
        byWidth("List1",        P::Width, 2535, 3),
        byWidth("Label51",      P::Width, 2535, 3),
        byWidth("Picture1",     P::Left,  2760, 3),
        byWidth("Command2",     P::Left,  2760, 3),
        byWidth("RichTextBox2", P::Width, 9375, 3).atMost(kClassesLeft - kTitleGap - kTitleLeft),
        byWidth("SSTab1",       P::Left,  12480, 3),
        byWidth("Label2",       P::Width, 2175, 1.5),
        byWidth("Combo2",       P::Width, 2775, 3),
        byWidth("Option7",      P::Width, 2055, 3),
        byWidth("Combo1",       P::Width, 2055, 3),
        byWidth("Line2",        P::X2,    12360, 3),
        byWidth("Line3",        P::X2,    12360, 3),
        byWidth("Image7",       P::Left,  3480, 3),
        byWidth("Label28",      P::Left,  4320, 3),
        byWidth("Picture2",     P::Left,  1800, 4),
        byWidth("Command1",     P::Width, 1215, 6),
        byWidth("Command5",     P::Width, 1215, 6),
        byWidth("Command14",    P::Width, 1215, 6),
        byWidth("Command4",     P::Left,  2280, 6),
        byWidth("Command4",     P::Width, 375, 6),
        byWidth("Command14",    P::Left,  1440, 6),
        byWidth("Option14",     P::Width, 2055, 6),

        byHeight("List1",        P::Height, 6240),
        byHeight("RichTextBox4", P::Height, 9135),
        byHeight("SSTab1",       P::Height, 10215),
        byHeight("List2",        P::Height, 8130),
        byHeight("Label1",       P::Top,    9000),
        byHeight("Command28",    P::Top,    9000),
        byHeight("Command3",     P::Top,    9360),
        byHeight("Toolbar2",     P::Top,    9600),
        byHeight("Command1",     P::Top,    9240),
        byHeight("Command14",    P::Top,    9240),
        byHeight("Command5",     P::Top,    9720),
        byHeight("Picture2",     P::Top,    9480),
        byHeight("Label51",      P::Top,    8880),
        byHeight("Label3",       P::Top,    10200),
        byHeight("Command2",     P::Height, 615).onlyIf(taller),
    };
    // clang-format on
}

// The larger type size stands first. The second is the one the setup methods give these controls:
// 10 for Command1, 8 for Command28, 14 for Label2.
const std::vector<ui::LayoutFontRow> kFonts = {
    {{"Command1", "Command2", "Command3", "Command5", "Command14"}, 11, 10},
    {{"Command28"}, 9, 8},
    {{"Label2"}, 16, 14},
};

}  // namespace

// The font rule repeats the 2300 and 1.5 of the width step of RichTextBox4, so change both
// together. The controls in onTabPages are children of the tab pages, while the table gives their
// places in the tab control's terms.
ui::LayoutResult keyLayout(const KeyLayoutInput& in) {
    // The large fonts once the notes box is wider than 3200.
    return ui::evaluateLayout(
        {in.outerWidth, in.outerHeight, in.osName},
        {.rows = rows(in),
         .largeFonts = {.base = 2300, .share = 1.5, .above = 3200},
         .fonts = kFonts,
         .onTabPages = {"RichTextBox4", "List2", "Label1", "Command28", "Command3", "Toolbar2"}});
}

}  // namespace finder
