// Form101: the dicots on two tabs. Answers: podběl, brokolice, makovité, kostival, hadinec,
// měsíček, pestík, bobovité, dobromysl, stvol, blizna, tyčinky, zemědým; prvosenka, řepka,
// náprstník, štětka, rulík, kopřiva, divizna, konopí.

#include "core/window_ids.h"
#include "games/crossword/crossword_table.h"

namespace windows = core::windows;

namespace games {

namespace {

// For the labels written out in full below: the instruction, the lead-in to the hidden sentence,
// the follow-up question and the second tab's heading. Labels made by clue() and alone() pass a
// background colour instead and take no text colour from here.
constexpr unsigned kBlue = 0x0000C0;

// Clue texts along the bottom edge of their pictures, and alone in the middle column.
PageLabel clue(const char* name, const char* caption, const char* picture, unsigned back,
               int height = 255) {
    // The top is worked out from the height so that the lower edge stays at 2295: the usual 255
    // gives a top of 2040, the 375 of Label14 gives 1920. A taller caption therefore grows
    // upwards, over more of the picture. The picture is tied by name, and its number is not the
    // clue's number: clue 2 belongs to Picture5. A wrong name would put the question on another
    // plant. The background differs by tab, 0xF9FD57 on the first and 0xFAFC9C on the second.
    return clueText(name, caption, picture, 0, 2295 - height, 3015, height, back);
}
// For clues answered without a picture of their own to sit on, all on the first tab. The column
// runs from 6480 to 8775, just left of the panel that starts at 8880, so a wider label would run
// into the grid.
PageLabel alone(const char* name, const char* caption, int top, int height) {
    // The null picture marks a label placed by its own left and top. The separators in the first
    // part's lines list are matched to these labels by hand: Label31 ends at 1800 + 615 = 2415 and
    // its line lies at 2400, Label34 ends at 6975 with its line at 6960. Moving or resizing a
    // label means moving its line too. Label51 ends at 2895 and serves as the heading of
    // Picture19, which starts at 2880.
    return clueText(name, caption, nullptr, 6480, top, 2295, height, 0xF9FD57);
}

// Sets no width or height, so these pictures keep the default size of CluePicture. Picture19 is
// taller and narrower, 2280 by 3300, and is therefore written out in full below instead of using
// this helper. The art is a Clue, the shape, colour and count that drawClue turns into a picture.
CluePicture picture(const char* name, int left, int top, const char* file, Clue art) {
    // Designated initialisers must follow the order in which the fields are declared, and a field
    // left out keeps its default. A new field has to be inserted here at its declared place.
    return {.name = name, .left = left, .top = top, .file = file, .art = art};
}

}  // namespace

// One crossword in two parts, listed in the same order as the two tab captions. Entries refer to
// each other by name: a clue label to its picture, followUp to Label39, which starts hidden and
// has to be among the labels of the same part. The number opening a clue's text matches the label
// of its row, but only within a part, since 11, 12 and 13 occur on both tabs with different words.
// Cell numbers do not repeat: the first part uses 1 to 93, the second 94 to 155, leaving out 103
// to 107.
const Crossword& dicotsCrossword() {
    // A row gives its first cell and its length, so podběl takes 1 to 6 and brokolice starts at 7.
    // The first pair of each row names the cell in the solution column and its letter. With cells
    // 360 apart, kostival starts at 360 and its sixth cell, 29, stands at 2160, where podběl
    // begins; read downwards the column gives pravděpodobně. The second part's column is at 2640,
    // with one-cell rows for t, a and ů, and the extra pairs d, n and í complete původní. Changing
    // a word or a position means checking this column again.
    static const Crossword c = {
        .frame = {.form = windows::DicotsCrossword,
                  .caption = "FLAVINKA - Křížovky - Dvouděložné rostliny",
                  .code = "101",
                  .height = 10635},
        .rowColor = 0xE9F768,
        .successColor = 0x00FF00,
        .learnCaption = "Učit se dvouděložné >>",
        .learnTarget = windows::DicotMenu,
        .parts =
            {
                {.panel = {"Frame1", 8880, 840, 5535, 7695},
                 .panelColor = 0xFFFDE1,
                 .hiddenColor = 0xC0C0FF,
                 .rows =
                     {
                         {"1.", 1680, 120, 2160, 1, 6, 0, {1, "p"}, {2, "o"}},
                         {"2.", 1320, 600, 1800, 7, 9, 0, {8, "r"}, {9, "o"}},
                         {"3.", 1320, 1080, 1800, 16, 8, 0, {17, "a"}, {18, "k"}},
                         {"4.", 3360, 1560, 360, 24, 8, 0, {29, "v"}, {30, "a"}},
                         {"5.", 960, 2040, 1440, 32, 7, 0, {34, "d"}, {35, "i"}},
                         {"6.", 1320, 2520, 1800, 39, 7, 0, {40, "ě"}, {41, "s"}},
                         {"7.", 1680, 3000, 2160, 46, 6, 0, {46, "p"}, {47, "e"}},
                         {"8.", 1320, 3480, 1800, 52, 8, 0, {53, "o"}, {54, "b"}},
                         {"9.", 1680, 3960, 2160, 60, 9, 0, {60, "d"}, {61, "o"}},
                         {"10.", 600, 4440, 1080, 69, 5, 0, {72, "o"}, {73, "l"}},
                         {"11.", 1680, 4920, 2160, 74, 6, 0, {74, "b"}, {75, "l"}},
                         {"12.", 240, 5400, 720, 80, 7, 0, {84, "n"}, {85, "k"}},
                         {"13.", 600, 5880, 1080, 87, 7, 0, {90, "ě"}, {91, "d"}},
                     },
                 .background = "\\soubory\\pozadi_8.jpg",
                 .check = {"Command2", 2160, 6480, 3015, 495, true},
                 .clear = {"Command1", 360, 6480, 1335, 495, true},
                 .games = {"Command3", 9840, 9120, 1695, 615},
                 .learn = {"Command4", 11640, 9120, 2775, 615},
                 .back = {"Command9", 8400, 9120, 1335, 615},
                 .result = {"Label19", 360, 7080, 4935, 495, true},
                 .keyboard = {"Image2", 960, 120, 480, 480, true},
                 .error = {"Image1", 240, 240, 600, 825, true},
                 .followUp = "Label39",
                 .labels =
                     // clang-format off
                     {
                         titleText("Label41", "Dvouděložné rostliny", 360, 0, 6015),
                         {.name = "Label10", .caption = "V křížovce doplň správné názvy. Piš malými písmeny.", .left = 6480, .top = 840, .width = 2295, .height = 855, .size = 11.25, .bold = false, .color = kBlue},
                         {.name = "Label9", .caption = "Dvouděložné rostliny jsou narozdíl od rostlin jednoděložných...  - odpověď zjistíš v tajenkách:", .left = 8880, .top = 120, .width = 5535, .height = 615, .color = kBlue},
                         {.name = "Label39", .caption = "Podle čeho vznikla většina názvosloví?", .left = 9000, .top = 8640, .width = 5055, .height = 375, .color = kBlue, .hidden = true},
                         clue("Label11", "1. Rodový název...?", "Picture4", 0xF9FD57),
                         clue("Label37", "2. Rodový název...?", "Picture5", 0xF9FD57),
                         clue("Label50", "3. Název čeledi...?", "Picture7", 0xF9FD57),
                         clue("Label47", "4. Rodový název...?", "Picture8", 0xF9FD57),
                         clue("Label48", "5. Rodový název...?", "Picture2", 0xF9FD57),
                         clue("Label49", "6. Rodový název...?", "Picture3", 0xF9FD57),
                         alone("Label34", "7. Samičí pohlavní orgán uvnitř květu...?", 6360, 615),
                         clue("Label24", "8. Název čeledi...?", "Picture6", 0xF9FD57),
                         clue("Label52", "9. Rodový název...?", "Picture1", 0xF9FD57),
                         alone("Label25", "10. Bezlistý stonek se nazývá...?", 8280, 615),
                         alone("Label31", "11. Horní část pestíku se nazývá...?", 1800, 615),
                         alone("Label32", "12. Samčí pohlavní orgány uvnitř květu...?", 7200, 855),
                         alone("Label51", "13. Rodový název...?", 2640, 255),
                     },
                     // clang-format on
                 .pictures =
                     // clang-format off
                     {
                         picture("Picture1", 240, 480, "\\soubory\\image\\hluchavkovité\\29_dobromysl_obecna_4.jpg", {Shape::Herb, 0xC070B0, 9}),
                         picture("Picture2", 240, 2880, "\\soubory\\image\\brutnákovité\\06_hadinec_obecny.jpg", {Shape::Flower, 0x3A5AE0, 5}),
                         picture("Picture3", 3360, 5280, "\\soubory\\image\\hvězdnicovité\\30_mesicek_lekarsky_2.jpg", {Shape::Flower, 0xF08A10, 14}),
                         picture("Picture4", 3360, 2880, "\\soubory\\image\\hvězdnicovité\\30_podbel_obecny.jpg", {Shape::Flower, 0xF0C020, 12}),
                         picture("Picture5", 240, 5280, "\\soubory\\image\\brukvovité\\11_brokolice.jpg", {Shape::Herb, 0x3A7A3A, 9}),
                         picture("Picture6", 240, 7680, "\\soubory\\image\\bobovité\\05_jetel_luční.jpg", {Shape::Clover, 0xD05A9A, 1}),
                         picture("Picture7", 3360, 480, "\\soubory\\image\\makovité\\32_mak_vlci.jpg", {Shape::Flower, 0xE02010, 4}),
                         picture("Picture8", 3360, 7680, "\\soubory\\image\\brutnákovité\\06_kostival_lekarsky.jpg", {Shape::Flower, 0x8A4AA0, 5}),
                         {.name = "Picture19", .left = 6480, .top = 2880, .width = 2280, .height = 3300, .file = "\\soubory\\image\\ostatní\\35_zemedym_lekarsky.jpg", .art = {Shape::Herb, 0xC05A9A, 6}},
                     },
                     // clang-format on
                 .lines = {{9720, 720, 13440, 720},
                           {8400, 9000, 14400, 9000},
                           {6480, 2400, 8760, 2400},
                           {6480, 6960, 8760, 6960},
                           {6480, 8040, 8760, 8040},
                           {6480, 8880, 8760, 8880}},
                 .decorations = {{"Image7", 7320, 0}, {"Image6", 4920, 600}},
                 .praise = "Výborně! Pokračuj druhou částí křížovky..."},
                {.panel = {"Frame2", 4560, 1560, 5535, 7095},
                 .panelColor = 0xFFFDE1,
                 .hiddenColor = 0xC0C0FF,
                 .rows =
                     {
                         {"11.", 720, 120, 1200, 94, 9, 0, {98, "s"}, {99, "e"}},
                         {nullptr, 0, 600, 2640, 108, 1, 0, {108, "t"}, {}, {}, true},
                         {"12.", 720, 1080, 1200, 109, 5, 0, {113, "a"}, {112, "k"}},
                         {"13.", 1080, 1560, 1560, 114, 9, 0, {117, "r"}, {118, "s"}},
                         {"14.", 2160, 2040, 2640, 123, 6, 0, {123, "š"}, {124, "t"}},
                         {"15.", 1080, 2520, 1560, 129, 5, 0, {132, "í"}, {133, "k"}},
                         {nullptr, 0, 3120, 2640, 134, 1, 0, {134, "a"}, {}, {}, true},
                         {"16.", 1320, 3720, 1920, 135, 7, 0, {137, "p"}, {138, "ř"}},
                         {nullptr, 0, 4200, 2640, 142, 1, 0, {142, "ů"}, {}, {}, true},
                         {"17.",
                          1440,
                          4680,
                          1920,
                          143,
                          7,
                          0,
                          {145, "v"},
                          {146, "i"},
                          {{{143, "d"}, {148, "n"}}}},
                         {"18.", 1800, 5160, 2280, 150, 6, 0, {151, "o"}, {152, "n"}, {{{155, "í"}}}},
                     },
                 .background = "\\soubory\\pozadi_9.jpg",
                 .check = {"Command7", 2280, 5880, 3015, 495, true},
                 .clear = {"Command8", 480, 5880, 1335, 495, true},
                 .games = {"Command6", 6000, 8880, 1695, 615},
                 .learn = {"Command5", 7800, 8880, 2535, 615},
                 .back = {"Command10", 4320, 8880, 1575, 615},
                 .result = {"Label40", 240, 6480, 5055, 615, true},
                 .keyboard = {"Image5", 120, 600, 480, 480, true},
                 .error = {"Image8", 4800, 600, 600, 825, true},
                 .labels =
                     // clang-format off
                     {
                         {.name = "Label38", .caption = "...pokračuj vyluštěním druhé části tajenky:", .left = 5640, .top = 240, .width = 3735, .height = 735, .color = kBlue},
                         clue("Label18", " 11. Rodový název...?", "Picture15", 0xFAFC9C),
                         clue("Label16", " 12. Rodový název...?", "Picture14", 0xFAFC9C),
                         clue("Label22", " 13. Rodový název...?", "Picture11", 0xFAFC9C),
                         clue("Label13", " 14. Rodový název...?", "Picture18", 0xFAFC9C),
                         clue("Label15", "15. Rodový název...?", "Picture17", 0xFAFC9C),
                         clue("Label14", " 16. Rodový název...?", "Picture13", 0xFAFC9C, 375),
                         clue("Label33", " 17. Rodový název...?", "Picture16", 0xFAFC9C),
                         clue("Label28", " 18. Rodový název...?", "Picture12", 0xFAFC9C),
                     },
                     // clang-format on
                 .pictures =
                     // clang-format off
                     {
                         picture("Picture11", 10800, 7440, "\\soubory\\image\\ostatní\\35_naprstnik_cerveny_2.jpg", {Shape::Herb, 0xC04A90, 6}),
                         picture("Picture12", 10800, 240, "\\soubory\\image\\ostatní\\35_konopi_2.jpg", {Shape::Herb, 0x5A9A3A, 4}),
                         picture("Picture13", 600, 7440, "\\soubory\\image\\ostatní\\35_kopriva_dvoudoma_3.jpg", {Shape::Herb, 0x4A8A3A, 1}),
                         picture("Picture14", 600, 5040, "\\soubory\\image\\brukvovité\\11_repka.jpg", {Shape::Flower, 0xF0E020, 4}),
                         picture("Picture15", 10800, 2640, "\\soubory\\image\\ostatní\\35_prvosenka_jarni_3.jpg", {Shape::Flower, 0xF0D040, 5}),
                         picture("Picture16", 10800, 5040, "\\soubory\\image\\ostatní\\35_divizna_velkokveta.jpg", {Shape::Flower, 0xF0D020, 5}),
                         picture("Picture17", 600, 2640, "\\soubory\\image\\lilkovité\\31_rulik_zlomocny_3.jpg", {Shape::Herb, 0x201818, 3}),
                         picture("Picture18", 600, 240, "\\soubory\\image\\ostatní\\35_stetka_lesni.jpg", {Shape::Herb, 0xB08AC0, 3}),
                     },
                     // clang-format on
                 .lines = {{5640, 840, 9360, 840}, {4320, 8760, 10320, 8760}},
                 .decorations = {{"Image3", 4680, 120}}},
            },
        .tabs = {"Dvouděložné rostliny - I. část", "Dvouděložné rostliny - II. část"},
        .loadOrder = {"Picture9",  "Picture10", "Picture1",  "Picture2",  "Picture3",
                      "Picture4",  "Picture5",  "Picture6",  "Picture7",  "Picture8",
                      "Picture19", "Picture11", "Picture12", "Picture13", "Picture14",
                      "Picture15", "Picture16", "Picture17", "Picture18"},
        .capitals = true,
        .keyboardFocus = false,
    };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid and later calls cost nothing. It is const and shared by all callers, so a window
    // has to keep the pupil's letters and other state elsewhere.
    return c;
}

}  // namespace games
