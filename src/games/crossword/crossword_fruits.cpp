// Form13: the names of fruits, fleshy ones on the first tab and dry ones on the second.
// Answers: víno, paprika, švestka, rajče, meloun, šípek, malina, rybíz; vikev, líska, mák,
// kmín, slunečnice, pšenice, trnovník, řepka.

#include "core/window_ids.h"
#include "games/crossword/crossword_table.h"

namespace windows = core::windows;

namespace games {

namespace {

// The value reads as 0xRRGGBB, so the low byte is the blue one; the picture colours below use the
// same order, as in 0xE03020 for the red tomato. The intro and the instruction on both tabs take
// it. The follow-up question has its own brighter 0x0000FF, so a change here does not reach it.
constexpr unsigned kBlue = 0x0000C0;

// Builds the four labels the two tabs lay out alike. The names are arguments because both tabs sit
// on one form and need separate label names. The value passed as followUpName must equal the
// .followUp of the same part, or the label that starts hidden here is not the one the part refers
// to. The instruction asks for the singular because each row has an exact number of cells: rajče
// fills five, while the plural rajčata would need seven. Its example, hruška, is none of the
// sixteen answers, so it gives nothing away.
std::vector<PageLabel> texts(const char* title, const char* intro, int introWidth,
                             const char* introName, const char* instructionName,
                             const char* followUpName, const char* followUp, int followUpLeft) {
    // clang-format off
    return {
        titleText(title, "Názvy plodů podle rostlin", 4320, 0, 6015, 17.25),
        {.name = introName, .caption = intro, .left = 5640, .top = 480, .width = introWidth, .height = 1335, .size = 11.25, .color = kBlue, .align = 0},
        {.name = instructionName,
         .caption = "Podle obrázků zapiš do křížovky správné názvy plodů rostlin. Názvy plodů piš "
                    "v jednotném čísle - např. hruška atd.",
         .left = 5280,
         .top = 2040,
         .width = 4215,
         .height = 855,
         .size = 11.25,
         .bold = false,
         .color = kBlue,
         .align = 0},
        {.name = followUpName, .caption = followUp, .left = followUpLeft, .top = 8280, .width = 5055, .height = 375, .color = 0x0000FF, .hidden = true},
    };
    // clang-format on
}

// Each entry reads as x1, y1, x2, y2, and both tabs share the pair because their layouts match.
// The first line, at 1920, runs between the intro, which ends at 480 + 1335 = 1815, and the
// instruction at 2040. The second, at 8760, runs between the follow-up question, which ends at
// 8280 + 375 = 8655, and the buttons at 8880. Moving any of those blocks means moving the line as
// well.
const std::vector<PageLine> kLines = {{5520, 1920, 9240, 1920}, {4320, 8760, 10320, 8760}};

}  // namespace

// Cells are numbered straight through both tabs. The fifth value of a row is its first cell and
// the sixth its length, so the next row starts at their sum: víno has 1 and 4, and paprika starts
// at 5. The first tab ends with rybíz in 41 to 45 and the second starts at 46. A longer or shorter
// answer therefore shifts the start and the letter pairs of the rows after it, on the second tab
// too. Lengths count letters, not bytes: švestka has seven cells although š takes two bytes in
// UTF-8.
const Crossword& fruitsCrossword() {
    // The first letter pair of a row is its cell in the solution column, the second a direct
    // neighbour. With cells 360 apart the column lies at 2160 on both tabs: paprika starts at 720
    // and its cell 9 is the fifth, so 720 + 4 * 360 = 2160. Read downwards, the first pairs give
    // vitamíny and vláknina, the words the follow-up questions ask about. The order of the pairs
    // matters: řepka lists 92 before 91 because its last letter is the one in the column.
    static const Crossword c =
        {
            .frame = {.form = windows::FruitsCrossword,
                      .caption = "FLAVINKA - Křížovky - Plody rostlin",
                      .code = "13",
                      .width = 15000,
                      .height = 10710,
                      .closeTo = windows::MainMenu},
            .rowColor = 0xFFFFC0,
            .successColor = 0xFF0000,
            .learnCaption = "Učit se PLODY >>",
            .learnTarget = windows::FruitsChapter,
            .parts =
                {
                    {.panel = {"Frame1", 5040, 3000, 4455, 4095},
                     .panelColor = 0xFDEEAA,
                     .hiddenColor = 0xFFC0C0,
                     .rows =
                         {
                             {"1.", 1560, 120, 2160, 1, 4, 0, {1, "v"}, {2, "í"}},
                             {"2.", 240, 600, 720, 5, 7, 0, {9, "i"}, {10, "k"}},
                             {"3.", 240, 1080, 720, 12, 7, 0, {16, "t"}, {17, "k"}},
                             {"4.", 1320, 1560, 1800, 19, 5, 0, {20, "a"}, {21, "j"}},
                             {"5.", 1560, 2040, 2160, 24, 6, 0, {24, "m"}, {25, "e"}},
                             {"6.", 1320, 2520, 1800, 30, 5, 0, {31, "í"}, {32, "p"}},
                             {"7.", 240, 3000, 720, 35, 6, 0, {39, "n"}, {40, "a"}},
                             {"8.", 1320, 3480, 1800, 41, 5, 0, {42, "y"}, {43, "b"}},
                         },
                     .background = "\\soubory\\pozadi.jpg",
                     .check = {"Command2", 6480, 7200, 3015, 495},
                     .clear = {"Command1", 5040, 7200, 1335, 495},
                     .games = {"Command3", 6120, 8880, 1695, 615},
                     .learn = {"Command4", 7920, 8880, 2415, 615},
                     .back = {"Command9", 4320, 8880, 1695, 615},
                     .result = {"Label19", 4800, 7800, 5055, 495},
                     .keyboard = {"Image9", 0, 0, 480, 480, true},
                     .error = {"Image1", 240, 1800, 600, 825, true},
                     .success = {"Image4", 4200, 7800},
                     .followUp = "Label39",
                     .labels =
                         [] {
                             // The lambda is called on the spot, which lets a list built in
                             // several steps initialise a single field. The four shared labels go
                             // in first and the numbers follow. "Label39" is repeated as this
                             // part's .followUp, so both must change together.
                             std::vector<PageLabel> l = texts(
                                 "Label41",
                                 "Dužnaté plody jsou nejen pro člověka, ale i pro zvířata velmi "
                                 "zdravé, protože obsahují důležité látky. Které to jsou, se "
                                 "dozvíš "
                                 "v tajence křížovky:",
                                 3495, "Label9", "Label10", "Label39", "Jaké znáš vitamíny?", 4920);
                             // The braced list becomes one std::initializer_list, so its entries
                             // must share a type. Its elements are const, hence push_back copies
                             // them, and the list lives until the loop ends, which keeps n valid
                             // in each pass.
                             for (const PageLabel& n : {
                                      // Numbers carry page positions of their own and do not
                                      // follow a picture that is moved. Each stands to the lower
                                      // left of the picture its row asks about: pictures at left
                                      // 600 have the number at 240, those at 10800 have it at
                                      // 10440. Number 2 at 10440, 9360 thus belongs to Picture8 at
                                      // 10800, 7440, the paprika. The pictures below are listed in
                                      // row order, which makes the pairing easy to check.
                                      numberText("Label1", "1.", 240, 6960),
                                      numberText("Label2", "2.", 10440, 9360),
                                      numberText("Label3", "3.", 240, 2160),
                                      numberText("Label4", "4.", 10440, 6960),
                                      numberText("Label5", "5.", 240, 4560),
                                      numberText("Label6", "6.", 240, 9360),
                                      numberText("Label7", "7.", 10440, 2160),
                                      numberText("Label8", "8.", 10440, 4560),
                                  })
                                 l.push_back(n);
                             // Twelve labels leave here, the four from texts and then the eight
                             // numbers. The vector is returned by value, so nothing refers to the
                             // lambda's local once it ends.
                             return l;
                         }(),
                     .pictures =
                         // clang-format off
                         {
                             {.name = "Picture5", .left = 600, .top = 5160, .width = 3615, .file = "\\soubory\\image\\plody\\13_vino.jpg", .art = {Shape::Berry, 0x6B2D6B, 12}},
                             {.name = "Picture8", .left = 10800, .top = 7440, .art = {Shape::Pepper, 0xD02818, 1}},
                             {.name = "Picture1", .left = 600, .top = 240, .width = 3615, .height = 2415, .file = "\\soubory\\image\\plody\\13_svestka.jpg", .art = {Shape::Round, 0x3B2A6E, 1}},
                             {.name = "Picture3", .left = 10800, .top = 5040, .file = "\\soubory\\image\\plody\\13_rajce.jpg", .art = {Shape::Round, 0xE03020, 1}},
                             {.name = "Picture2", .left = 600, .top = 2760, .width = 3615, .file = "\\soubory\\image\\plody\\13_meloun.jpg", .art = {Shape::Long, 0x3A8A30, 1}},
                             {.name = "Picture6", .left = 600, .top = 7560, .file = "\\soubory\\image\\růžovité\\27_sipek.jpg", .art = {Shape::Berry, 0xD03010, 3}},
                             {.name = "Picture7", .left = 10800, .top = 240, .art = {Shape::Berry, 0xC8204A, 14}},
                             {.name = "Picture4", .left = 10800, .top = 2640, .art = {Shape::Berry, 0xE01020, 8}},
                         },
                         // clang-format on
                     .lines = kLines,
                     .decorations = {{"Image3", 4920, 600}},
                     .praise = "Výborně! Pokračuj druhou částí křížovky..."},
                    {.panel = {"Frame2", 4920, 3000, 4815, 4095},
                     .panelColor = 0xE3FFE9,
                     .hiddenColor = 0xC0FFFF,
                     .rows =
                         {
                             {"1.", 1680, 120, 2160, 46, 5, 0, {46, "v"}, {47, "i"}},
                             {"2.", 1680, 600, 2160, 51, 5, 0, {51, "l"}, {52, "í"}},
                             {"3.", 1320, 1080, 1800, 56, 3, 0, {57, "á"}, {58, "k"}},
                             {"4.", 1680, 1560, 2160, 59, 4, 0, {59, "k"}, {60, "m"}},
                             {"5.", 600, 2040, 1080, 63, 10, 0, {66, "n"}, {67, "e"}},
                             {"6.", 240, 2520, 720, 73, 7, 0, {77, "i"}, {78, "c"}},
                             {"7.", 0, 3000, 360, 80, 8, 0, {85, "n"}, {86, "í"}},
                             {"8.", 240, 3480, 720, 88, 5, 0, {92, "a"}, {91, "k"}},
                         },
                     .background = "\\soubory\\pozadi.jpg",
                     .check = {"Command7", 6480, 7200, 3015, 495},
                     .clear = {"Command8", 5040, 7200, 1335, 495},
                     .games = {"Command6", 6120, 8880, 1695, 615},
                     .learn = {"Command5", 7920, 8880, 2415, 615},
                     .back = {"Command10", 4320, 8880, 1695, 615},
                     .result = {"Label40", 4800, 7800, 5295, 495},
                     .keyboard = {"Image7", 0, 0, 480, 480, true},
                     .error = {"Image2", 4080, 1080, 600, 825, true},
                     .success = {"Image5", 4200, 7800},
                     .followUp = "Label28",
                     .labels =
                         [] {
                             // The three names go in as intro, instruction and follow-up, here 38,
                             // 37 and 28. They are all plain strings, so a swap would still
                             // compile and put the wrong name on a label. The intro is wider than
                             // on the first tab, 3735 against 3495, and the question starts
                             // further right, at 5040.
                             std::vector<PageLabel> l = texts(
                                 "Label42",
                                 "Už víš, že plody včetně ovoce a zeleniny jsou nejen pro "
                                 "člověka, ale i pro zvířata velmi zdravé a důležité. Co je ale "
                                 "hlavní složkou rostlinné potravy, zjistíš v tajence:",
                                 3735, "Label38", "Label37", "Label28",
                                 "K čemu je důležitá vláknina?", 5040);
                             // clang-format off
                             for (const PageLabel& n : {
                                      // After the eight numbers come five hints, each tied to a
                                      // picture by name, with small offsets that make sense only
                                      // within that picture, such as -120 for Label46. The five
                                      // names must also stand in this part's .hints. Two hints
                                      // share the caption olejnina and differ just by picture:
                                      // Label47 goes with the slunečnice in Picture14 and Label46
                                      // with the řepka in Picture11.
                                      numberText("Label11", "1.", 240, 4560),
                                      numberText("Label12", "2.", 10440, 2160),
                                      numberText("Label13", "3.", 240, 9360),
                                      numberText("Label14", "4.", 10440, 6960),
                                      numberText("Label15", "5.", 240, 6960),
                                      numberText("Label16", "6.", 10440, 4560),
                                      numberText("Label17", "7.", 240, 2160),
                                      numberText("Label18", "8.", 10440, 9360),
                                      hintText("Label45", "planě rostoucí", "Picture17", 1080, 1935),
                                      hintText("Label43", "koření", "Picture16", 0, 1095),
                                      hintText("Label47", "olejnina", "Picture14", 1680, 1335),
                                      hintText("Label44", "strom", "Picture18", 1800, 1215),
                                      hintText("Label46", "olejnina", "Picture11", -120, 1335),
                                  })
                             // clang-format on
                                 l.push_back(n);
                             // This list has seventeen labels: four shared ones, eight numbers and
                             // five hints. Its error text points the pupil to the hints, which the
                             // first tab does not have.
                             return l;
                         }(),
                     .pictures =
                         // clang-format off
                         {
                             {.name = "Picture17", .left = 600, .top = 2640, .file = "\\soubory\\image\\plody\\08_vikev.jpg", .art = {Shape::Pod, 0x70A040, 5}},
                             {.name = "Picture12", .left = 10800, .top = 240, .file = "\\soubory\\image\\plody\\13_liska.jpg", .art = {Shape::Nut, 0xA06A30, 1}},
                             {.name = "Picture13", .left = 600, .top = 7440, .file = "\\soubory\\image\\plody\\08_mak2.jpg", .art = {Shape::Capsule, 0x8AA070, 1}},
                             {.name = "Picture16", .left = 10800, .top = 5040, .art = {Shape::Herb, 0x8B6B3A, 9}},
                             {.name = "Picture14", .left = 600, .top = 5040, .file = "\\soubory\\image\\plody\\13_slunecnice.jpg", .art = {Shape::Head, 0x4A3020, 1}},
                             {.name = "Picture15", .left = 10800, .top = 2640, .art = {Shape::Ear, 0xD8B050, 4}},
                             {.name = "Picture18", .left = 600, .top = 240, .art = {Shape::Pod, 0x7A4A2A, 6}},
                             {.name = "Picture11", .left = 10800, .top = 7440, .file = "\\soubory\\image\\plody\\13_repka.jpg", .art = {Shape::Pod, 0x90A040, 7}},
                         },
                         // clang-format on
                     .lines = kLines,
                     .decorations = {{"Image6", 4920, 600}},
                     .errorText = "Někde je CHYBA! - Možná pomůže nápověda.",
                     .hints = {"Label43", "Label44", "Label45", "Label46", "Label47"}},
                },
            .tabs = {"Dužnaté plody", "Suché plody"},
            .loadOrder = {"Picture9", "Picture10", "Picture5", "Picture3", "Picture12", "Picture11",
                          "Picture13", "Picture14", "Picture17", "Picture1", "Picture2",
                          "Picture6"},
        };
    // The object lives until the program ends and each call returns the same one, so a caller may
    // keep the reference. The load order names the ten pictures that have a .file, taken from both
    // tabs; the six with just an .art entry, numbers 4, 7, 8, 15, 16 and 18, are left out. Keep
    // the list in step when a picture gains or loses its file.
    return c;
}

}  // namespace games
