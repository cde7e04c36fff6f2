// Form23: the kinds of fruits, rows 1 to 10 on the first tab and 11 to 17 on the second.
// Answers: hrozen, obilka, malvice, nažka, souplodí, nažka, tobolka, tvrdka, plodenství,
// oříšek; peckovice, bobule, lusk, obilka, tvrdka, nažka, oříšek.

#include "core/window_ids.h"
#include "games/crossword/crossword_table.h"

namespace windows = core::windows;

namespace games {

namespace {

// The value is 0xRRGGBB, so only the low byte, blue, is set. tableColour() turns it into a QColor
// through QRgb and ignores the top byte, so no alpha has to be written. The introductions and
// instructions of both parts use this colour, while the follow-up questions Label39 and Label28
// carry their own 0x0000FF.
constexpr unsigned kBlue = 0x0000C0;
// Label10 of the first part and Label22 of the second share this text but lay it out differently:
// 1680 by 1200 twips at size 9.75 against 4215 by 495 at size 11.25. A longer wording has to fit
// both boxes. PageLabel keeps only the pointer, so the text must live as long as the table does,
// which a string literal ensures.
constexpr const char* kInstruction =
    "Pojmenuj plody podle základního rozdělení - např. bobule, malvice apod.";

}  // namespace

// The hidden letters of a part stand in one column: a row's left plus 360 twips for each cell
// before the hidden one gives 2520 in Frame1 and 2160 in Frame2. Row 5 starts at 720 with cell 26
// and hides cell 31, so 720 + 5 * 360 = 2520. Changing a row's left, first or answer therefore
// means adjusting its hidden and neighbour cells too. Cell numbers run on across the parts, 1 to
// 68 and then 69 to 111. The preset cells 13, 52 and 84 complete the columns, which read
// "rozmnožování" and "pohlavní".
const Crossword& seedsCrossword() {
    static const Crossword c =
        {
            .frame = {.form = windows::SeedsCrossword,
                      .caption = "FLAVINKA - Křížovky - Určování semen a plodů podle základního "
                                 "rozdělení",
                      .code = "23",
                      .width = 14970,
                      .height = 10665},
            .rowColor = 0xFFFFC0,
            .successColor = 0xFF0000,
            .learnCaption = "Učit se PLODY >>",
            .learnTarget = windows::FruitsChapter,
            .parts =
                {
                    {.panel = {"Frame1", 9240, 1080, 5175, 6375},
                     .hiddenColor = 0xCBFA5C,
                     .rows =
                         {
                             {"1.", 1680, 120, 2160, 1, 6, 0, {2, "r"}, {3, "o"}},
                             {"2.", 2040, 600, 2520, 7, 6, 0, {7, "o"}, {8, "b"}},
                             {nullptr, 0, 1080, 2520, 13, 1, 0, {13, "z"}, {}, {}, true},
                             {"3.", 2040, 1560, 2520, 14, 7, 0, {14, "m"}, {15, "a"}},
                             {"4.", 2040, 2040, 2520, 21, 5, 0, {21, "n"}, {22, "a"}},
                             {"5.", 240, 2520, 720, 26, 8, 0, {31, "o"}, {32, "d"}},
                             {"6.", 1320, 3000, 1800, 34, 5, 0, {36, "ž"}, {37, "k"}},
                             {"7.", 1680, 3480, 2160, 39, 7, 0, {40, "o"}, {41, "b"}},
                             {"8.", 1680, 3960, 2160, 46, 6, 0, {47, "v"}, {48, "r"}},
                             {nullptr, 0, 4440, 2520, 52, 1, 0, {52, "á"}, {}, {}, true},
                             {"9.", 240, 4920, 720, 53, 10, 0, {58, "n"}, {59, "s"}},
                             {"10.", 1320, 5400, 1800, 63, 6, 0, {65, "í"}, {66, "š"}},
                         },
                     .background = "\\soubory\\pozadi.jpg",
                     .check = {"Command2", 11280, 7440, 3015, 495},
                     .clear = {"Command1", 9360, 7440, 1335, 495},
                     .games = {"Command3", 10200, 9120, 1695, 615},
                     .learn = {"Command4", 12000, 9120, 2415, 615},
                     .back = {"Command9", 8520, 9120, 1575, 615},
                     .result = {"Label19", 9120, 8040, 5175, 495},
                     .keyboard = {"Image9", 600, 120, 480, 480, true},
                     .error = {"Image1", 960, 1080, 600, 825, true},
                     .success = {"Image2", 8520, 8040},
                     .followUp = "Label39",
                     .labels =
                         // clang-format off
                         {
                             titleText("Label41", "Určování semen a plodů", 360, 120, 6015, 17.25, 0xFF00FF),
                             {.name = "Label9",
                              .caption =
                                  "V přírodopise se učíš určovat základní druhy plodů. Pokus "
                                  "se je správně označit a zapsat do křížovky. ---   "
                                  "Výsledkem tajenky je význam plodů v přírodě:",
                              .left = 9000,
                              .top = 120,
                              .width = 5415,
                              .height = 975,
                              .size = 11.25,
                              .bold = false,
                              .color = kBlue,
                              .align = 0},
                             {.name = "Label10", .caption = kInstruction, .left = 7320, .top = 960, .width = 1680, .height = 1200, .size = 9.75, .bold = false, .color = kBlue},
                             {.name = "Label39", .caption = "Které dva způsoby rozmnožování znáš?", .left = 9240, .top = 8520, .width = 5055, .height = 375, .color = 0x0000FF, .hidden = true},
                             numberText("Label1", "1.", 0, 6960),
                             numberText("Label2", "2.", 6480, 4680),
                             numberText("Label3", "3.", 0, 1560),
                             numberText("Label4", "4.", 6480, 6600),
                             numberText("Label5", "6.", 6480, 6960),
                             numberText("Label6", "5.", 7080, 2160),
                             numberText("Label7", "7.", 6480, 9360),
                             numberText("Label8", "8.", 6480, 1560),
                             numberText("Label11", "9.", 0, 9360),
                             numberText("Label12", "10.", 0, 4680),
                             clueText("Label13", "celek...?", "Picture5", 1680, 1800, 1215, 330, 0xFFFFFF, 12),
                             clueText("Label14", "celek...?", "Picture20", 0, 1680, 1215, 330, 0xFFFFFF, 12),
                             clueText("Label15", "celek...?", "Picture6", 1680, 1800, 1215, 330, 0xFFFFFF, 12),
                         },
                         // clang-format on
                     .pictures =
                         // clang-format off
                         {
                             {.name = "Picture5", .left = 360, .top = 5160, .art = {Shape::Berry, 0x3C7A2A, 13}},
                             {.name = "Picture4", .left = 3480, .top = 2880, .file = "\\soubory\\image\\plody\\13_oves.jpg", .art = {Shape::Ear, 0xD0B870, 7}},
                             {.name = "Picture1", .left = 360, .top = 600, .file = "\\soubory\\image\\plody\\13_jablko.jpg", .art = {Shape::Round, 0x9AC030, 1}},
                             {.name = "Picture3", .left = 3480, .top = 5160, .file = "\\soubory\\image\\plody\\13_slunecnice.jpg", .art = {Shape::Head, 0x4A3020, 1}},
                             {.name = "Picture20", .left = 6840, .top = 2400, .width = 2280, .height = 2000, .file = "\\soubory\\image\\růžovité\\27_sipek2.jpg", .art = {Shape::Round, 0xD03010, 1}},
                             {.name = "Picture8", .left = 3480, .top = 7440, .file = "\\soubory\\image\\plody\\08_mak2.jpg", .art = {Shape::Capsule, 0x8AA070, 1}},
                             {.name = "Picture7", .left = 3480, .top = 600, .file = "\\soubory\\image\\hluchavkovité\\29_tvrdka2.jpg", .art = {Shape::Herb, 0x4A3A2A, 4}},
                             {.name = "Picture6", .left = 360, .top = 7440, .art = {Shape::Berry, 0xE01020, 8}},
                             {.name = "Picture2", .left = 360, .top = 2880, .file = "\\soubory\\image\\plody\\13_liska.jpg", .art = {Shape::Nut, 0xA06A30, 1}},
                         },
                         // clang-format on
                     .lines = {{9720, 960, 13440, 960}, {8400, 9000, 14400, 9000}},
                     .decorations = {{"Image3", 7920, 120}, {"Image4", 4920, 600}},
                     .praise = "Výborně! Pokračuj druhou částí křížovky..."},
                    {.panel = {"Frame2", 4440, 2760, 5535, 4215},
                     .hiddenColor = 0xFFC0FF,
                     .rows =
                         {
                             {"11.", 1680, 120, 2160, 69, 9, 0, {69, "p"}, {70, "e"}},
                             {"12.", 1320, 600, 1800, 78, 6, 0, {79, "o"}, {80, "b"}},
                             {nullptr, 0, 1080, 2160, 84, 1, 0, {84, "h"}, {}, {}, true},
                             {"13.", 1680, 1560, 2160, 85, 4, 0, {85, "l"}, {86, "u"}},
                             {"14.", 0, 2040, 360, 89, 6, 0, {94, "a"}, {93, "k"}},
                             {"15.", 1320, 2520, 1800, 95, 6, 0, {96, "v"}, {97, "r"}},
                             {"16.", 1680, 3000, 2160, 101, 5, 0, {101, "n"}, {102, "a"}},
                             {"17.", 960, 3480, 1440, 106, 6, 0, {108, "í"}, {109, "š"}},
                         },
                     .background = "\\soubory\\pozadi.jpg",
                     .check = {"Command7", 6720, 7080, 3015, 495},
                     .clear = {"Command8", 4800, 7080, 1335, 495},
                     .games = {"Command6", 6120, 9000, 1695, 615},
                     .learn = {"Command5", 7920, 9000, 2415, 615},
                     .back = {"Command10", 4440, 9000, 1575, 615},
                     .result = {"Label40", 5040, 7680, 4935, 495},
                     .keyboard = {"Image10", 720, 120, 480, 480, true},
                     .error = {"Image8", 4440, 1320, 600, 825, true},
                     .success = {"Image5", 4320, 7800},
                     .followUp = "Label28",
                     .labels =
                         // clang-format off
                         {
                             {.name = "Label38",
                              .caption =
                                  "Už víš, že plody mají v přírodě velký význam. Pokračuj "
                                  "vyluštěním 2. části tajenky a dozvíš se to, co je důležité "
                                  "pro evoluci a přenos dědičné informace:",
                              .left = 5640,
                              .top = 600,
                              .width = 3735,
                              .height = 1335,
                              .size = 11.25,
                              .bold = false,
                              .color = kBlue},
                             {.name = "Label22", .caption = kInstruction, .left = 5280, .top = 2040, .width = 4215, .height = 495, .size = 11.25, .bold = false, .color = kBlue},
                             {.name = "Label28", .caption = "Víš, jaké rozmnožování se uplatňuje při šlechtění rostlin?", .left = 5040, .top = 8160, .width = 5055, .height = 615, .color = 0x0000FF, .hidden = true},
                             numberText("Label16", "11.", 10440, 4560),
                             numberText("Label17", "12.", 240, 2160),
                             numberText("Label18", "12.", 10440, 9240),
                             numberText("Label20", "13.", 240, 9360),
                             numberText("Label21", "14.", 10440, 6960),
                             numberText("Label23", "15.", 240, 6960),
                             numberText("Label24", "16.", 240, 4680),
                             numberText("Label25", "17.", 10440, 2160),
                         },
                         // clang-format on
                     .pictures =
                         // clang-format off
                         {
                             {.name = "Picture15", .left = 10800, .top = 2640, .art = {Shape::Berry, 0x9A1020, 2}},
                             {.name = "Picture18", .left = 600, .top = 240, .art = {Shape::Pepper, 0xD02818, 1}},
                             {.name = "Picture11", .left = 10800, .top = 7440, .art = {Shape::Berry, 0x303A80, 6}},
                             {.name = "Picture13", .left = 600, .top = 7440, .art = {Shape::Pod, 0x60A030, 5}},
                             {.name = "Picture16", .left = 10800, .top = 5040, .art = {Shape::Ear, 0xC8A050, 8}},
                             {.name = "Picture14", .left = 600, .top = 5040, .file = "\\soubory\\image\\brutnákovité\\06_brutnak.jpg", .art = {Shape::Flower, 0x3050D0, 5}},
                             {.name = "Picture17", .left = 600, .top = 2640, .art = {Shape::Winged, 0xB09050, 1}},
                             {.name = "Picture12", .left = 10800, .top = 240, .art = {Shape::Nut, 0x8A5A2A, 1}},
                         },
                         // clang-format on
                     .lines = {{5520, 1920, 9240, 1920}, {4320, 8880, 10320, 8880}},
                     .decorations = {{"Image6", 4680, 600}},
                     .errorText = "CHYBA! - vyplň správně křížovku",
                     .hoverLeave = false},
                },
            .tabs = {"Určování semen a plodů - I. část", "Určování semen a plodů - II. část"},
            .loadOrder = {"Picture9", "Picture10", "Picture1", "Picture2", "Picture8", "Picture4",
                          "Picture3", "Picture14", "Picture7", "Picture20"},
            .clearUnlocksPresets = true,
        };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid. Rows are filled by position, so a field inserted in the middle of CrosswordRow
    // would shift their values; the named initialisers must follow the order of declaration. Row
    // 14 hides its last cell, 94, so its neighbour is the cell before it, 93. Clue texts find
    // their picture by name, so renaming "Picture5" means changing Label13 as well. After Picture9
    // and Picture10, loadOrder holds just the pictures that have a file; those with art alone are
    // left out.
    return c;
}

}  // namespace games
