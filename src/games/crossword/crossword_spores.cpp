// Form99: the spore plants on one page. Answers: tobolka, rašelina, jarní, rolní, fosilie,
// samec, mrštníky, uhlí, buněk, ledviník, cévnaté.

#include "core/window_ids.h"
#include "games/crossword/crossword_table.h"

namespace windows = core::windows;

namespace games {

namespace {

// The page's texts and the clues.
std::vector<PageLabel> texts() {
    // clang-format off
    return {
        titleText("Label41", "Výtrusné rostliny", 360, 120, 4095),
        {.name = "Label10", .caption = "V křížovce doplň správné pojmy. Piš malými písmeny.", .left = 6360, .top = 240, .width = 3255, .height = 615, .size = 11.25, .color = 0x0000C0},
        {.name = "Label9", .caption = "Jiný název pro výtrusné rosliny zjistíš vyluštěním této tajenky:", .left = 9840, .top = 240, .width = 4695, .height = 615, .color = 0x0000C0},
        {.name = "Label39", .caption = "Podle čeho vznikl název, který je výsledkem tajenky?", .left = 10800, .top = 8160, .width = 3615, .height = 495, .size = 9.75, .color = 0x0000FF, .hidden = true},
        clueText("Label22", " 1. Jak se nazývá část vyrůstající na konci štětu?", "Picture1", 0, 3000, 2775, 615),
        clueText("Label12", "2. Z rašeliníku vzniká...?", "Picture2", 0, 1920, 2415, 615),
        clueText("Label11", "3. Typ lodyhy u této přesličky?", "Picture4", 0, 3480, 2010, 615),
        clueText("Label13", "4. Druhový název této přesličky je...?", "Picture6", 0, 2160, 2535, 615),
        clueText("Label14", "5. Zkamenělý otisk se nazývá...?", "Picture8", 0, 1800, 2535, 615),
        clueText("Label25", " 6. Druhové jméno nejběžnější kapradiny je...?", "Picture5", 0, 1920, 3015, 615),
        clueText("Label23", "7. Výtrusy přesliček jsou opatřeny...?", "Picture11", 0, 2300, 2415, 615),
        clueText("Label16", "8. Z pravěkých přesliček vznikalo...?", nullptr, 6360, 7320, 3375, 495),
        clueText("Label17", "9. Oplodnění je závislé na splynutí dvou pohlavních...?", nullptr, 6360, 7920, 3375, 615),
        clueText("Label15", "10. Rodové jméno pokojové kapradiny je...?", "Picture3", 0, 2640, 3735, 615),
        clueText("Label24", "11. Podle vodivých pletiv jsou plavuně \"rostliny ...........\".", nullptr, 6360, 8640, 3375, 615),
    };
    // clang-format on
}

}  // namespace

// The hidden column stands at 2040 twips in the panel and reads "tajnosnubné": row 4 starts at 960
// and hides its fourth cell, so 960 + 3 * 360 = 2040. Row 5 needs a tail because row 6 already
// begins at cell 32. Its length of 7 counts the tail, so its cells are 26 to 31 and then 69;
// without the tail it would claim cell 32 as well. Row 10 has its number on the right: its eight
// cells end at 240 + 8 * 360 = 3120, and the number stands at 3360.
const Crossword& sporesCrossword() {
    static const Crossword
        c =
            {
                .frame = {.form = windows::SporePlantsCrossword,
                          .caption = "FLAVINKA - Křížovka - Výtrusné rostliny",
                          .code = "99",
                          .closeTo = windows::MainMenu},
                .rowColor = 0xFFFF80,
                .successColor = 0x00FFFF,
                .learnCaption = "Učit se Mechorosty >>",
                .learnTarget = windows::MossesChapter,
                .parts =
                    {
                        {.panel = {"Frame1", 9840, 1080, 4695, 6855},
                         .panelColor = 0xEAFECF,
                         .hiddenColor = 0x80FF80,
                         .rows =
                             {
                                 {"1.", 1440, 120, 2040, 1, 7, 0, {1, "t"}, {2, "o"}},
                                 {"2.", 1200, 600, 1680, 8, 8, 0, {9, "a"}, {10, "š"}},
                                 {"3.", 1440, 1080, 2040, 16, 5, 0, {16, "j"}, {17, "a"}},
                                 {"4.", 480, 1560, 960, 21, 5, 0, {24, "n"}, {25, "í"}},
                                 {"5.", 1080, 2040, 1680, 26, 7, 69, {27, "o"}, {28, "s"}},
                                 {"6.", 1440, 2520, 2040, 32, 5, 0, {32, "s"}, {33, "a"}},
                                 {"7.", 120, 3000, 600, 37, 8, 0, {41, "n"}, {42, "í"}},
                                 {"8.", 1440, 3480, 2040, 45, 4, 0, {45, "u"}, {46, "h"}},
                                 {"9.", 1440, 3960, 2040, 49, 5, 0, {49, "b"}, {50, "u"}},
                                 {"10.", 3360, 4440, 240, 54, 8, 0, {59, "n"}, {60, "í"}},
                                 {"11.", 1080, 4920, 1680, 62, 7, 0, {63, "é"}, {64, "v"}},
                             },
                         .background = "\\soubory\\pozadi_5.jpg",
                         .check = {"Command2", 1800, 5640, 2655, 495, true},
                         .clear = {"Command1", 240, 5640, 1335, 495, true},
                         .games = {"Command3", 10200, 9360, 1695, 615},
                         .learn = {"Command4", 12000, 9360, 2415, 615},
                         .back = {"Command5", 8520, 9360, 1575, 615},
                         .result = {"Label19", 240, 6240, 4215, 495, true},
                         .resultSize = 11.25,
                         .keyboard = {"Image3", 840, 120, 480, 480, true},
                         .error = {"Image1", 120, 240, 600, 825, true},
                         .success = {"Image2", 10080, 7920},
                         .followUp = "Label39",
                         .labels = texts(),
                         .pictures =
                             // clang-format off
                             {
                                 {.name = "Picture1", .left = 360, .top = 720, .width = 2775, .height = 3615, .file = "\\soubory\\image\\výtrusné\\39_mech2.jpg", .art = {Shape::Moss, 0x4A9A3A, 1}},
                                 {.name = "Picture2", .left = 480, .top = 4440, .width = 2415, .height = 2535, .file = "\\soubory\\image\\výtrusné\\39_rohozub.jpg", .art = {Shape::Moss, 0x8AB04A, 1}},
                                 {.name = "Picture3", .left = 5760, .top = 960, .width = 3735, .height = 3255, .file = "\\soubory\\image\\výtrusné\\41_kapradina4.jpg", .art = {Shape::Frond, 0x5AAA4A, 1}},
                                 {.name = "Picture4", .left = 3480, .top = 720, .width = 2055, .height = 4095, .file = "\\soubory\\image\\výtrusné\\40_preslicka.jpg", .art = {Shape::Horsetail, 0xC0A080, 9}},
                                 {.name = "Picture5", .left = 3240, .top = 4920, .width = 3015, .height = 2535, .file = "\\soubory\\image\\výtrusné\\41_kapradina.jpg", .art = {Shape::Frond, 0x3A8A3A, 1}},
                                 {.name = "Picture6", .left = 360, .top = 7200, .width = 2655, .height = 2775, .file = "\\soubory\\image\\výtrusné\\40_preslicka3.jpg", .art = {Shape::Horsetail, 0x4A9A3A, 3}},
                                 {.name = "Picture8", .left = 3480, .top = 7560, .width = 2535, .height = 2415, .file = "\\soubory\\image\\výtrusné\\42_otisk2.jpg", .art = {Shape::Fossil, 0x5A554B, 1}},
                                 {.name = "Picture11", .left = 6720, .top = 4320, .width = 2415, .height = 2895, .file = "\\soubory\\image\\výtrusné\\spora.jpg", .art = {Shape::Spore, 0x5A8A3A, 1}},
                             },
                             // clang-format on
                         .lines = {{10320, 960, 14040, 960},
                                   {10200, 9240, 14400, 9240},
                                   {6360, 7850, 9720, 7850, 0x00C000},
                                   {6360, 8520, 9720, 8520, 0x00C000},
                                   {6360, 9240, 9720, 9240, 0x00C000},
                                   {720, 840, 1920, 2880, 0x0000C0, "Picture1"}},
                         .decorations = {{"Image7", 5640, 0}},
                         .praise = "Výborně!"},
                    },
                .loadOrder = {"Picture9", "Picture1", "Picture2", "Picture3", "Picture4",
                              "Picture5", "Picture6", "Picture8", "Picture11"},
                .capitals = true,
                .focusClearAfterCheck = true,
                .version = true,
            };
    // The table, with the labels from texts(), is built once on the first call and stays in place
    // until the program ends. A clue text that names a picture is placed inside it, so its
    // position depends on that picture's size: the first clue has top 3000 and height 615, which
    // ends exactly at Picture1's height of 3615. Clues 8, 9 and 11 name no picture and use page
    // coordinates. The last line also names Picture1, so its end points are measured there. With a
    // single part, the tabs keep their null captions.
    return c;
}

}  // namespace games
