/*
 * Computes the geometry and fonts of the plant system screen from the window's size, its enlarged
 * flag and the system's name, and leaves applying them to the caller. One table of rows, built for
 * each call, mixes unconditional steps with steps that hold just on a window taller than the base.
 * The control names and base numbers mirror those used where the screen is built, so a control
 * moved there needs its row changed here too. Rows that follow the width come before those that
 * follow the height, and a run that ends early drops what comes later.
 */
#include "chapters/system/system_layout.h"

namespace chapters {

namespace {

using P = LayoutProperty;

// The side panel and the version label follow the width; the caption frame, the left column
// and, on a window taller than the base, the diagram's lower part follow the height. A line's
// ends are its top and height: Line27 runs from 4560 down to 6000 + dH, Line33 from 2040 down
// to 6600 + dH, and the bracket's arrow (Line36, Line37) spans 6360 + dH to 6600 + dH.
std::vector<ui::LayoutRow> rows(const SystemLayoutInput& in) {
    using ui::byHeight;
    using ui::byWidth;
    // Any text but "1" counts as not enlarged. Frame3 and the RichTextBox1 inside it switch bases
    // together: with dH at 300 they become 10155 and 9795 high when enlarged, else 2955 and 2600.
    // Switching one without the other would leave the text cut off or the frame mostly empty.
    const bool enlarged = in.enlargedFlag == QLatin1String("1");
    // The comparison is strict, so at exactly the base height the diagram's rows are left out.
    // Rows that meet must carry the same condition. With dH at 600, Line27 grows from 1440 to 2040
    // and ends at 4560 + 2040 = 6600, just where Line14 now lies at 6000 + 600. If one of them
    // moved without the other, the branch to the flowering plants would come apart. The picture
    // boxes and their captions likewise shift by one dH, from 7200 and 8880, and keep their
    // distance.
    const bool taller = in.outerHeight > kLayoutBaseHeight;
    // clang-format off
    std::vector<ui::LayoutRow> rows = {
        byWidth("RichTextBox4", P::Width, 2300),
        byWidth("RichTextBox5", P::Width, 2300),
        byWidth("File1",        P::Width, 2300),
        byWidth("File2",        P::Width, 2300),
        byWidth("SSTab1",       P::Width, 2500),
        byWidth("Command10",    P::Width, 1815),
        byWidth("Command6",     P::Width, 1815),
        byWidth("Command11",    P::Width, 1815),
        byWidth("Command7",     P::Width, 1815),
        byWidth("Command19",    P::Width, 1815),
        byWidth("Command20",    P::Width, 1815),
        byWidth("Command21",    P::Width, 1815),
        byWidth("Command22",    P::Width, 1815),
        byWidth("Command28",    P::Width, 1815),
        byWidth("Label3",       P::Left,  6720),

        byHeight("RichTextBox6", P::Height, 4695),
        byHeight("Picture3",     P::Height, 9855),
        byHeight("RichTextBox4", P::Height, kNotesHeight),
        byHeight("RichTextBox5", P::Height, kQuestionsHeight),
        byHeight("File1",        P::Height, kPhotoListHeight),
        byHeight("File2",        P::Height, kFileListHeight),
        byHeight("Command6",     P::Top,    7380),
        byHeight("Label19",      P::Top,    7860),
        byHeight("SSTab1",       P::Height, 10215),
        byHeight("Command10",    P::Top,    8640),
        byHeight("Toolbar2",     P::Top,    9600),
        byHeight("Command11",    P::Top,    9120),
        byHeight("Command7",     P::Top,    9600),
        byHeight("Toolbar3",     P::Top,    9600),
        byHeight("Command19",    P::Top,    9120),
        byHeight("Command20",    P::Top,    9600),
        byHeight("Command22",    P::Top,    9120),
        byHeight("Command21",    P::Top,    9600),
        byHeight("Command28",    P::Top,    8160),
        byHeight("Frame3",       P::Height, enlarged ? 9855 : 2655),
        byHeight("RichTextBox1", P::Height, enlarged ? 9495 : 2300),

        byHeight("Command13",    P::Top,    9720),
        byHeight("Command14",    P::Top,    9720),
        byHeight("Command15",    P::Top,    8640),
        byHeight("Command16",    P::Top,    8640),
        byHeight("Command27",    P::Top,    8640),
        byHeight("Picture2",     P::Top,    9840),
        byHeight("Check3",       P::Top,    9360),
        byHeight("Check4",       P::Top,    9360),
        byHeight("Label3",       P::Top,    10200),

        byHeight("Label50",      P::Height, 2415).onlyIf(taller),
        byHeight("Label52",      P::Height, 2565).onlyIf(taller),
        byHeight("Label10",      P::Height, 6615).onlyIf(taller),
        byHeight("Line27",       P::Height, 1440).onlyIf(taller),
        byHeight("Line14",       P::Top,    6000).onlyIf(taller),
        byHeight("Line40",       P::Top,    5880).onlyIf(taller),
        byHeight("Line41",       P::Top,    6360).onlyIf(taller),
        byHeight("Label24",      P::Top,    5760).onlyIf(taller),
        byHeight("Command1",     P::Top,    6120).onlyIf(taller),
        byHeight("Command2",     P::Top,    5640).onlyIf(taller),
        byHeight("Label22",      P::Top,    5760).onlyIf(taller),
        byHeight("Label23",      P::Top,    6240).onlyIf(taller),
        byHeight("Label1",       P::Top,    6720).onlyIf(taller),
        byHeight("Line33",       P::Height, 4560).onlyIf(taller),
        byHeight("Picture4",     P::Top,    7200).onlyIf(taller),
        byHeight("Picture5",     P::Top,    7200).onlyIf(taller),
        byHeight("Picture6",     P::Top,    7200).onlyIf(taller),
        byHeight("Picture7",     P::Top,    7200).onlyIf(taller),
        byHeight("Label36",      P::Top,    8880).onlyIf(taller),
        byHeight("Label37",      P::Top,    8880).onlyIf(taller),
        byHeight("Label38",      P::Top,    8880).onlyIf(taller),
        byHeight("Label44",      P::Top,    8880).onlyIf(taller),
        byHeight("Line37",       P::Top,    6360).onlyIf(taller),
        byHeight("Line36",       P::Top,    6360).onlyIf(taller),
        byHeight("Label33",      P::Top,    9360).onlyIf(taller),
    };
    // clang-format on
    const std::vector<ui::LayoutRow> hints = photoHintRows(1);
    // The hints go last, so they are reached after the diagram's own rows, and a negative height
    // earlier in the table leaves them out.
    rows.insert(rows.end(), hints.begin(), hints.end());
    return rows;
}

// clang-format off
const std::vector<ui::LayoutFontRow> kFonts = {
    {{"Command1", "Command2", "Command3", "Command7", "Command9", "Command12", "Command13", "Command14",
      "Command19", "Command20", "Command21", "Command22", "Command23", "Command24", "Command25", "Command26"}, 11, 10},
    {{"Command10", "Command11", "Command28"}, 9, 8},
    {{"Check3", "Check4"}, 10, 8},
    {{"Label2"}, 16, 14},
};
// clang-format on

}  // namespace

// The note button is Command28 here, not the Command25 that the spore layout takes by default,
// because on this screen Command25 is one of the diagram's buttons. For the fonts, dW at 900 gives
// exactly 3200 and is not yet enough; 901 is. The font table needs nothing from the input, so it
// is a constant, unlike the geometry rows.
LayoutResult systemLayout(const SystemLayoutInput& in) {
    // The large fonts once the notes box is wider than 3200.
    return ui::evaluateLayout({in.outerWidth, in.outerHeight, in.osName},
                              {.rows = rows(in),
                               .largeFonts = {.base = 2300, .above = 3200},
                               .fonts = kFonts,
                               .onTabPages = tabPageControls(QStringLiteral("Command28"))});
}

}  // namespace chapters
