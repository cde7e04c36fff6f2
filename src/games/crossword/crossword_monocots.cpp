// Form100: the monocots on two tabs. Answers: pšenice, kosatec, česnek, aloe, stéblo,
// bledule, souběžná, cibule, obilniny, zlatohlávek; zahradní, setá, rákos, monstera,
// dračinec, klas, kukuřice.

#include "core/window_ids.h"
#include "games/crossword/crossword_table.h"

namespace windows = core::windows;

namespace games {

namespace {

// Used on both tabs for the instruction, the intro and the follow-up question, so one change
// recolours the three together. The fruit crossword has a constant of the same name; each sits in
// an unnamed namespace, so the two do not clash and can differ.
constexpr unsigned kBlue = 0x0000C0;
// Passed as the last argument of each of the seventeen clues, so the strips look the same on both
// tabs. The strips lie over the pictures and need a background of their own to stay readable. In
// 0xRRGGBB order this is a pale yellow, which leaves the text on it dark against light.
constexpr unsigned kClueBack = 0xFAFC9C;
// Both tabs show this sentence, but in boxes of different shape: Label10 is 2175 wide and 1095
// high, Label12 is 4575 wide and 615 high. A longer text has to fit the narrow box over several
// lines and the wide one over fewer. The constexpr makes the pointer itself constant, and the
// const before char protects the letters.
constexpr const char* kInstruction = "V křížovce doplň správné názvy. Piš pouze malými písmeny.";

// The two pictures each part shows.
constexpr const char* kWheatFile = "\\soubory\\image\\jednoděložné\\38_psenice_seta.jpg";
// The first tab uses this file for Picture4, which carries clue 10 and its answer zlatohlávek. The
// second tab shows it again as Picture12, where no clue is attached, so there it fills the page
// and asks nothing. Renaming the file on disk needs just this one edit for both tabs. The doubled
// backslashes are single ones in the string.
constexpr const char* kLilyFile = "\\soubory\\image\\jednoděložné\\38_lilie_zlatohlavek.jpg";
// Goes with kWheatFile wherever that is used, so file and drawing stay a pair. Picture1 on the
// first tab carries two clues, 1 for pšenice and 9 for obilniny, and Picture13 on the second
// carries clue 16 for klas. The kukuřice and proso pictures use Shape::Ear as well but with values
// of their own, so a change here touches the wheat alone.
constexpr Clue kWheat = {Shape::Ear, 0xD8B050, 8};
// The drawing that goes with kLilyFile, in Picture4 and Picture12. Other flowers on the page, such
// as the kosatec and the bledule, share the shape but set their own colour in place, so they do
// not follow a change made here.
constexpr Clue kLily = {Shape::Flower, 0xD080B0, 6};

}  // namespace

// The numbering runs on over both tabs, cells 1 to 70 on the first and 71 to 115 on the second.
// Row 11 breaks the simple rule of start plus length: zahradní needs eight cells from 71, but 78
// already starts setá in row 12. Its last letter therefore takes cell 115, given as the seventh
// value, which is 0 in the other rows. 115 is the first number free after kukuřice, since 107 + 8
// = 115. Any further cell would have to start at 116.
const Crossword& monocotsCrossword() {
    // The first letter pair of each row marks the solution column, at 2160 on the first tab and
    // 1800 on the second, with cells 360 apart. Zlatohlávek starts at 360 and its cell 65 is the
    // sixth: 360 + 5 * 360 = 2160. Setá starts at 720 and its cell 81 is the fourth: 720 + 3 * 360
    // = 1800. The columns read počet děloh and zárodku, two halves of one answer, so the tabs must
    // keep their order. Aloe and setá list the higher cell first because their last letter is the
    // one in the column.
    static const Crossword
        c =
            {
                .frame = {.form = windows::MonocotsCrossword,
                          .caption = "FLAVINKA - Křížovky - Jednoděložné rostliny",
                          .code = "100",
                          .height = 10650},
                .rowColor = 0xE9F768,
                .successColor = 0x00FF00,
                .learnCaption = "Učit se jednoděložné >>",
                .learnTarget = windows::MonocotsChapter,
                .parts =
                    {
                        {.panel = {"Frame1", 9120, 1200, 5175, 6855},
                         .panelColor = 0xFFFDE1,
                         .hiddenColor = 0xFFC0FF,
                         .rows =
                             {
                                 {"1.", 1680, 120, 2160, 1, 7, 0, {1, "p"}, {2, "š"}},
                                 {"2.", 1320, 600, 1800, 8, 7, 0, {9, "o"}, {10, "s"}},
                                 {"3.", 1680, 1080, 2160, 15, 6, 0, {15, "č"}, {16, "e"}},
                                 {"4.", 600, 1560, 1080, 21, 4, 0, {24, "e"}, {23, "o"}},
                                 {"5.", 1320, 2040, 1800, 25, 6, 0, {26, "t"}, {27, "é"}},
                                 {"6.", 600, 2760, 1080, 31, 7, 0, {34, "d"}, {35, "u"}},
                                 {"7.", 240, 3240, 720, 38, 8, 0, {42, "ě"}, {43, "ž"}},
                                 {"8.", 240, 3720, 720, 46, 6, 0, {50, "l"}, {51, "e"}},
                                 {"9.", 1680, 4200, 2160, 52, 8, 0, {52, "o"}, {53, "b"}},
                                 {"10.", 0, 4680, 360, 60, 11, 0, {65, "h"}, {66, "l"}},
                             },
                         .background = "\\soubory\\pozadi_6.jpg",
                         .check = {"Command2", 2040, 5520, 3015, 495, true},
                         .clear = {"Command1", 360, 5520, 1335, 495, true},
                         .games = {"Command3", 9840, 9120, 1815, 615},
                         .learn = {"Command4", 11760, 9120, 2655, 615},
                         .back = {"Command9", 8400, 9120, 1335, 615},
                         .result = {"Label19", 480, 6120, 4455, 615, true},
                         .keyboard = {"Image9", 960, 120, 480, 480, true},
                         .error = {"Image1", 240, 240, 600, 825, true},
                         .success = {"Image2", 8520, 8040},
                         .followUp = "Label39",
                         .labels =
                             // clang-format off
                             {
                                 titleText("Label41", "Jednoděložné rostliny", 360, 0, 6015),
                                 {.name = "Label10", .caption = kInstruction, .left = 6840, .top = 960, .width = 2175, .height = 1095, .size = 11.25, .bold = false, .color = kBlue},
                                 {.name = "Label9", .caption = "Z výsledků obou tajenek se dozvíš, co udává název této skupiny rostlin:", .left = 9360, .top = 240, .width = 4815, .height = 615, .color = kBlue},
                                 {.name = "Label39", .caption = "Podle čeho vzniká většina názvosloví?", .left = 9240, .top = 8400, .width = 5055, .height = 375, .color = kBlue, .hidden = true},
                                 clueText("Label25", " 1. Rodový název...?", "Picture1", 0, 0, 3015, 255, kClueBack),
                                 clueText("Label37", "2. Rodový název...?", "Picture5", 0, 0, 3015, 255, kClueBack),
                                 clueText("Label47", "3. Rodový název...?", "Picture8", 0, 0, 3015, 255, kClueBack),
                                 clueText("Label48", "4. Rodový název...?", "Picture2", 0, 0, 3015, 255, kClueBack),
                                 clueText("Label49", "5. Název stonku je...?", "Picture3", 0, 0, 3015, 255, kClueBack),
                                 clueText("Label50", "6. Rodový název...?", "Picture7", 0, 0, 3015, 255, kClueBack),
                                 clueText("Label51", "7. Listová žilnatina je...?", nullptr, 6600, 2745, 2295, 375, kClueBack),
                                 clueText("Label24", "8. Zásobní orgán je...?", "Picture6", 0, 0, 3015, 255, kClueBack),
                                 clueText("Label52", "9. Souborné označení těchto rostlin je...?", "Picture1", 0, 1680, 3015, 615, kClueBack),
                                 clueText("Label11", "10. Druhový název...?", "Picture4", 0, 0, 3015, 255, kClueBack),
                             },
                             // clang-format on
                         .pictures =
                             // clang-format off
                             {
                                 {.name = "Picture1", .left = 360, .top = 480, .file = kWheatFile, .art = kWheat},
                                 {.name = "Picture5", .left = 360, .top = 5280, .file = "\\soubory\\image\\jednoděložné\\38_kosatec.jpg", .art = {Shape::Flower, 0x6A4AC0, 3}},
                                 {.name = "Picture8", .left = 3480, .top = 7680, .file = "\\soubory\\image\\jednoděložné\\38_cesnek_kuchynsky.jpg", .art = {Shape::Bulb, 0xF0EEE0, 1}},
                                 {.name = "Picture2", .left = 360, .top = 2880, .file = "\\soubory\\image\\jednoděložné\\38_aloe_vera_3.jpg", .art = {Shape::Rosette, 0xE08030, 4}},
                                 {.name = "Picture3", .left = 3480, .top = 5280, .file = "\\soubory\\image\\teorie\\68_steblo.jpg", .art = {Shape::Grass, 0xC0A060, 1}},
                                 {.name = "Picture7", .left = 3480, .top = 480, .file = "\\soubory\\image\\jednoděložné\\38_bledule_jarni.jpg", .art = {Shape::Flower, 0xF4F4F4, 6}},
                                 {.name = "Picture19", .left = 6600, .top = 3120, .width = 2280, .height = 3300, .file = "\\soubory\\image\\jednoděložné\\38_rakos_obecny_2.jpg", .art = {Shape::Grass, 0x7A5A4A, 1}},
                                 {.name = "Picture6", .left = 360, .top = 7680, .file = "\\soubory\\image\\jednoděložné\\38_cibule_kuchynska.jpg", .art = {Shape::Bulb, 0xC08040, 1}},
                                 {.name = "Picture4", .left = 3480, .top = 2880, .file = kLilyFile, .art = kLily},
                             },
                             // clang-format on
                         .lines = {{9720, 960, 13440, 960}, {8400, 9000, 14400, 9000}},
                         .decorations = {{"Image7", 7680, 120}, {"Image6", 4920, 600}},
                         .praise = "Výborně! Pokračuj druhou částí křížovky..."},
                        {.panel = {"Frame2", 4440, 2160, 5535, 5055},
                         .hiddenColor = 0xFFC0FF,
                         .rows =
                             {
                                 {"11.", 1320, 120, 1800, 71, 8, 115, {71, "z"}, {72, "a"}},
                                 {"12.", 240, 600, 720, 78, 4, 0, {81, "á"}, {80, "t"}},
                                 {"13.", 1320, 1080, 1800, 82, 5, 0, {82, "r"}, {83, "á"}},
                                 {"14.", 960, 1560, 1440, 87, 8, 0, {88, "o"}, {89, "n"}},
                                 {"15.", 1320, 2040, 1800, 95, 8, 0, {95, "d"}, {96, "r"}},
                                 {"16.", 1320, 2520, 1800, 103, 4, 0, {103, "k"}, {104, "l"}},
                                 {"17.", 960, 3000, 1440, 107, 8, 0, {108, "u"}, {109, "k"}},
                             },
                         .background = "\\soubory\\pozadi_7.jpg",
                         .check = {"Command7", 2160, 3720, 3015, 495, true},
                         .clear = {"Command8", 240, 3720, 1335, 495, true},
                         .games = {"Command6", 5760, 8640, 1935, 615},
                         .learn = {"Command5", 7800, 8640, 2535, 615},
                         .back = {"Command10", 4320, 8640, 1335, 615},
                         .result = {"Label40", 600, 4320, 4455, 615, true},
                         .keyboard = {"Image10", 360, 0, 480, 480, true},
                         .error = {"Image8", 4560, 720, 600, 825, true},
                         .success = {"Image5", 4320, 7440},
                         .followUp = "Label28",
                         .labels =
                             // clang-format off
                             {
                                 {.name = "Label12", .caption = kInstruction, .left = 4920, .top = 1560, .width = 4575, .height = 615, .size = 11.25, .bold = false, .color = kBlue},
                                 {.name = "Label38", .caption = "...pokračuj vyluštěním druhé části tajenky:", .left = 5400, .top = 600, .width = 3735, .height = 735, .color = kBlue},
                                 {.name = "Label28", .caption = "Víš, od čeho je odvozen název rostlin \"Dvouděložných\"?", .left = 5040, .top = 7680, .width = 5055, .height = 615, .color = kBlue, .hidden = true},
                                 clueText("Label16", " 11. Druhový název...?", "Picture14", 0, 2040, 3015, 255, kClueBack),
                                 clueText("Label17", "12. Druhový název...?", "Picture18", 0, 0, 3015, 255, kClueBack),
                                 clueText("Label18", " 13. Rodový název...?", "Picture15", 0, 2040, 3015, 255, kClueBack),
                                 clueText("Label22", " 14. Rodový název...?", "Picture11", 0, 2040, 3015, 255, kClueBack),
                                 clueText("Label15", "15. Rodový název...?", "Picture17", 0, 2040, 3015, 255, kClueBack),
                                 clueText("Label14", " 16. Květenství obilnin...?", "Picture13", 0, 2040, 3015, 255, kClueBack),
                                 clueText("Label13", " 17. Rodový název...?", "Picture18", 0, 2040, 3015, 255, kClueBack),
                             },
                             // clang-format on
                         .pictures =
                             // clang-format off
                             {
                                 {.name = "Picture14", .left = 600, .top = 5040, .file = "\\soubory\\image\\jednoděložné\\38_tulipan_zahradni.jpg", .art = {Shape::Flower, 0xE02020, 6}},
                                 {.name = "Picture18", .left = 600, .top = 240, .file = "\\soubory\\image\\jednoděložné\\38_kukurice_seta_2.jpg", .art = {Shape::Ear, 0xF0C020, 3}},
                                 {.name = "Picture15", .left = 10800, .top = 2640, .file = "\\soubory\\image\\jednoděložné\\38_rakos_obecny.jpg", .art = {Shape::Grass, 0x7A5A4A, 1}},
                                 {.name = "Picture11", .left = 10800, .top = 7440, .file = "\\soubory\\image\\teorie\\70_monstera.jpg", .art = {Shape::Monstera, 0x2A7A2A, 1}},
                                 {.name = "Picture17", .left = 600, .top = 2640, .file = "\\soubory\\image\\jednoděložné\\38_dracinec_2.jpg", .art = {Shape::Rosette, 0x4A9A4A, 0}},
                                 {.name = "Picture13", .left = 600, .top = 7440, .file = kWheatFile, .art = kWheat},
                                 {.name = "Picture12", .left = 10800, .top = 240, .file = kLilyFile, .art = kLily},
                                 {.name = "Picture16", .left = 10800, .top = 5040, .file = "\\soubory\\image\\plody\\13_proso.jpg", .art = {Shape::Ear, 0xE0C060, 5}},
                             },
                             // clang-format on
                         .lines = {{5400, 1440, 9120, 1440}, {4320, 8520, 10320, 8520}},
                         .decorations = {{"Image3", 4680, 360}}},
                    },
                .tabs = {"Jednoděložné rostliny - I. část", "Jednoděložné rostliny - II. část"},
                .loadOrder = {"Picture9", "Picture10", "Picture1", "Picture13", "Picture2",
                              "Picture3", "Picture4", "Picture12", "Picture7", "Picture5",
                              "Picture15", "Picture6", "Picture8", "Picture19", "Picture18",
                              "Picture17", "Picture14", "Picture11", "Picture16"},
                .capitals = true,
                .focusClearAfterCheck = true,
                .keyboardFocus = false,
            };
    // The same object comes back on each call and lasts until the program ends. Some pictures
    // above serve two clues: Picture18 carries 12 at its top and 17 at its foot, for setá and
    // kukuřice, so removing it would take both away. Clue 7 names no picture and is placed on the
    // page, where 2745 + 375 = 3120 brings it exactly to the top of Picture19; the two have to be
    // moved together. The load order names the seventeen pictures of both tabs, as each has a
    // .file, and a new one belongs there too.
    return c;
}

}  // namespace games
