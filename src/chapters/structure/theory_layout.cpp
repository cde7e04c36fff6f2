#include "chapters/structure/theory_layout.h"

namespace chapters {

namespace {

using P = LayoutProperty;
using V = TheoryVariant;

struct Spread {
    const char* control;
    double base;
    double share;
};

// Nature protection's introduction panel; the rules are lines, set by their top.
// clang-format off
const Spread kSpread[] = {
    {"Picture3", 8160, 1.5}, {"Picture4", 8160, 1.5}, {"Picture5", 8160, 1.5},
    {"Picture8", 8160, 1.5}, {"Picture9", 8160, 1.5}, {"Picture10", 8160, 1.5},
    {"Line24", 6260, 3},     {"Line1", 6960, 1.5},    {"Label35", 7200, 1.5},
    {"Label34", 6960, 1.5},  {"Line23", 7200, 1.5},   {"Label40", 6240, 3},
    {"Label39", 6000, 3},    {"Label49", 6960, 1.5},  {"Label41", 6720, 1.5},
    {"Picture22", 4680, 2},  {"Label27", 5520, 3},    {"Label26", 5280, 3},
    {"Label29", 4560, 5},    {"Image6", 4320, 5},     {"Picture12", 4440, 6},
    {"Picture21", 5040, 6},
};
// clang-format on

// The side panel takes all extra width and height. The introduction moves its left column and
// then stretches the caption frame; nature protection stretches the frame first, sets the
// version label with its column (Command8 and Command9 with it) and spreads its introduction
// panel on a window taller than the base.
std::vector<ui::LayoutRow> rows(const TheoryLayoutInput& in) {
    using ui::byHeight;
    using ui::byWidth;
    const bool intro = in.variant == V::Introduction;
    const bool protection = in.variant == V::Protection;
    const bool column = intro || protection;
    const double frame = in.enlargedFlag == QLatin1String("1") ? 9855 : 2655;
    const double caption = in.enlargedFlag == QLatin1String("1") ? 9495 : 2300;
    // "<<- Zpět" stands in front of nature protection's introduction panel, so it keeps within
    // the panel's foot (10215) as in the template; the introduction has no panel there.
    const double back = protection ? 9840 : 9960;
    // clang-format off
    std::vector<ui::LayoutRow> rows = {
        byWidth("RichTextBox4", P::Width, 2300),
        byWidth("RichTextBox5", P::Width, 2300),
        byWidth("File1",        P::Width, 2300),
        byWidth("File2",        P::Width, 2300),
        byWidth("SSTab1",       P::Width, 2500),
        byWidth("Label3",       P::Left,  6720),
        byWidth("Command10",    P::Width, 1815),
        byWidth("Command11",    P::Width, 1815),
        byWidth("Command7",     P::Width, 1815),
        byWidth("Command19",    P::Width, 1815),
        byWidth("Command20",    P::Width, 1815),
        byWidth("Command21",    P::Width, 1815),
        byWidth("Command22",    P::Width, 1815),
        byWidth(in.qrButton,    P::Width, 1815),
        byHeight("Picture13",    P::Height, 9855).onlyIf(protection),

        byHeight("RichTextBox4", P::Height, kNotesHeight),
        byHeight("RichTextBox5", P::Height, kQuestionsHeight),
        byHeight("File1",        P::Height, kPhotoListHeight),
        byHeight("File2",        P::Height, kFileListHeight),
        byHeight("SSTab1",       P::Height, 10215),
        byHeight("Label3",       P::Top,    10200).onlyIf(!protection),
        byHeight("Command10",    P::Top,    8640),
        byHeight("Toolbar2",     P::Top,    9600),
        byHeight("Command11",    P::Top,    9120),
        byHeight("Command7",     P::Top,    9600),
        byHeight("Toolbar3",     P::Top,    9600),
        byHeight("Command19",    P::Top,    9120),
        byHeight("Command20",    P::Top,    9600),
        byHeight("Command22",    P::Top,    9120),
        byHeight("Command21",    P::Top,    9600),
        byHeight(in.qrButton,    P::Top,    8160),
        byHeight("Command6",     P::Top,    7380),
        byHeight("Label19",      P::Top,    7860),

        byHeight("Frame3",       P::Height, frame).onlyIf(protection),
        byHeight("RichTextBox1", P::Height, caption).onlyIf(protection),
        byHeight("Command8",     P::Top,    7080).onlyIf(protection),
        byHeight("Command2",     P::Top,    8640).onlyIf(column),
        byHeight("Command9",     P::Top,    7080).onlyIf(protection),
        byHeight("Command13",    P::Top,    8640).onlyIf(column),
        byHeight("Command15",    P::Top,    7560).onlyIf(column),
        byHeight("Command16",    P::Top,    7560).onlyIf(column),
        byHeight("Picture2",     P::Top,    8740).onlyIf(column),
        byHeight("Check3",       P::Top,    8280).onlyIf(column),
        byHeight("Check4",       P::Top,    8280).onlyIf(column),
        byHeight("Label3",       P::Top,    10200).onlyIf(column),
        byHeight("Command1",     P::Top,    9360).onlyIf(column),
        byHeight("Command14",    P::Top,    back).onlyIf(column),
        byHeight("Command3",     P::Top,    7560).onlyIf(column),
        byHeight("Label36",      P::Top,    8160).onlyIf(column),
        byHeight("Frame3",       P::Height, frame).onlyIf(intro),
        byHeight("RichTextBox1", P::Height, caption).onlyIf(intro),
    };
    // clang-format on
    // Each box of the spread moves down from where the screen itself puts it.
    const bool spread = protection && in.outerHeight > kLayoutBaseHeight;
    for (const Spread& s : kSpread) {
        const QString name = QString::fromUtf8(s.control);
        rows.push_back(
            byHeight(name, P::Top, in.placedTops.value(name, s.base), s.share).onlyIf(spread));
    }
    const std::vector<ui::LayoutRow> hints = photoHintRows(1);
    rows.insert(rows.end(), hints.begin(), hints.end());
    return rows;
}

std::vector<ui::LayoutFontRow> fonts(const TheoryLayoutInput& in) {
    const V v = in.variant;
    // clang-format off
    return {
        {{"Command1"}, in.command1Large, 10},
        {{"Command2", "Command3", "Command7", "Command13", "Command14", "Command19", "Command20", "Command21", "Command22"}, 11, 10},
        {{"Command8"}, 11, 10, v != V::Introduction && v != V::Biotopes},
        {{"Command4"}, 11, 10, v == V::Leaves},
        {{"Command9"}, 11, 10, v == V::Protection},
        {{"Command10", "Command11", in.qrButton}, 9, 8},
        {{"Check3", "Check4"}, 10, 8},
    };
    // clang-format on
}

}  // namespace

LayoutResult theoryLayout(const TheoryLayoutInput& in) {
    // The large fonts once the notes box is wider than 3200.
    // "popisek" in the large type takes a wider box, which the column keeps by moving it left.
    return ui::evaluateLayout(
        {in.outerWidth, in.outerHeight, in.osName},
        {.rows = rows(in),
         .largeFonts = {.base = 2300, .above = 3200},
         .fonts = fonts(in),
         .fontPlaces = {{"Check4", P::Left, 1800, 1680}, {"Check4", P::Width, 975, 1080}},
         .onTabPages = tabPageControls(in.qrButton)});
}

}  // namespace chapters
