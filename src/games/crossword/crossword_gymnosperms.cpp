// Form98: the gymnosperms on one page. Answers: nahá, jinan, smrk, tis, borovice, blahočet,
// modřín, ginkgo, šupiny, jehlice.

#include "core/window_ids.h"
#include "games/crossword/crossword_table.h"

namespace windows = core::windows;

namespace games {

namespace {

// The page's texts and the clues.
std::vector<PageLabel> texts() {
    // clang-format off
    return {
        titleText("Label41", "Určování nahosemenných rostlin", 240, 120, 6495),
        {.name = "Label10", .caption = "V křížovce doplň správné pojmy. Piš malými písmeny.", .left = 6720, .top = 840, .width = 3015, .height = 615, .size = 9.75, .color = 0x0000C0},
        {.name = "Label9",
         .caption = "Výsledkem tajenky je název vědního oboru...     - Víš, čím "
                    "se zabývá tento vědní obor v Flavince?",
         .left = 9720,
         .top = 120,
         .width = 4935,
         .height = 855,
         .size = 11.25,
         .color = 0x0000C0},
        {.name = "Label39", .caption = "Které další obory flavinky znáš?", .left = 10560, .top = 8280, .width = 3975, .height = 495, .size = 9.75, .color = 0x0000FF, .hidden = true},
        clueText("Label22", " 1. Jak se nazývají semena těchto rostlin?", "Picture1", 0, 0, 2775, 495),
        clueText("Label16", "2. Rodové jméno...?", nullptr, 6720, 1680, 2895, 375),
        clueText("Label12", "3. Rodové jméno...?", "Picture2", 0, 2160, 3015, 375),
        clueText("Label26", "4. Rodové jméno...?", "Picture7", 0, 2280, 2895, 375),
        clueText("Label13", "5. Rodové jméno...?", "Picture6", 0, 2400, 3735, 375),
        clueText("Label25", " 6. Rodové jméno...?", "Picture5", 0, 2160, 3015, 375),
        clueText("Label11", " 7. Rodové jméno...?", "Picture4", 0, 2400, 3015, 495),
        clueText("Label17", "8. Latinský (rodový) název této rostliny...?", nullptr, 6720, 3240, 2895, 735),
        clueText("Label15", "9. Název těchto listů...?", "Picture3", 0, 0, 3015, 375),
        clueText("Label14", "10. Název těchto listů ...?", "Picture8", 0, 2040, 2655, 375),
    };
    // clang-format on
}

}  // namespace

// Ten rows fill cells 1 to 57, each starting where the one before ends: borovice starts at 17 with
// eight letters, so blahočet starts at 25. The first letter pair of a row is its cell in the
// solution column, which lies at 1800 with cells 360 apart. Šupiny starts at 720 and its cell 48
// is the fourth, so 720 + 3 * 360 = 1800. Downwards the column reads histologie, the field of
// study Label9 asks about. A new answer must keep that letter, or its row must shift sideways so
// that the letter still meets the column.
const Crossword& gymnospermsCrossword() {
    // Built once, on the first call, which is also when texts() runs. Clues that name a picture
    // are placed inside it: Label12 has top 2160 and height 375, which add up to 2535, the height
    // of Picture2, so it lies along the bottom edge. Change such a height and the clue's top must
    // change too. The two clues with nullptr are placed on the page, because they belong to a pair
    // of pictures, Picture10 and Picture16. Both ask about that one plant: row 2 wants jinan and
    // row 8 its Latin name ginkgo.
    static const Crossword
        c =
            {
                .frame = {.form = windows::GymnospermsCrossword,
                          .caption = "FLAVINKA - Křížovka - Nahosemenné rostliny",
                          .code = "98"},
                .rowColor = 0xE3FFE9,
                .successColor = 0xFF8000,
                .learnCaption = "Učit se Jehličnany >>",
                .learnTarget = windows::ConifersChapter,
                .parts =
                    {
                        {.panel = {"Frame1", 9840, 1080, 4695, 6615},
                         .panelColor = 0xFDEEAA,
                         .hiddenColor = 0xFFFF80,
                         .rows =
                             {
                                 {"1.", 480, 120, 1080, 1, 4, 0, {3, "h"}, {4, "á"}},
                                 {"2.", 840, 600, 1440, 5, 5, 0, {6, "i"}, {7, "n"}},
                                 {"3.", 1200, 1080, 1800, 10, 4, 0, {10, "s"}, {11, "m"}},
                                 {"4.", 1200, 1560, 1800, 14, 3, 0, {14, "t"}, {15, "i"}},
                                 {"5.", 840, 2040, 1440, 17, 8, 0, {18, "o"}, {19, "r"}},
                                 {"6.", 840, 2520, 1440, 25, 8, 0, {26, "l"}, {27, "a"}},
                                 {"7.", 840, 3000, 1440, 33, 6, 0, {34, "o"}, {35, "d"}},
                                 {"8.", 1200, 3480, 1800, 39, 6, 0, {39, "g"}, {40, "i"}},
                                 {"9.", 120, 3960, 720, 45, 6, 0, {48, "i"}, {49, "n"}},
                                 {"10.", 840, 4440, 1440, 51, 7, 0, {52, "e"}, {53, "h"}},
                             },
                         .background = "\\soubory\\pozadi_4.jpg",
                         .check = {"Command2", 1800, 5280, 2655, 495, true},
                         .clear = {"Command1", 240, 5280, 1335, 495, true},
                         .games = {"Command3", 10200, 9360, 1695, 615},
                         .learn = {"Command4", 12000, 9360, 2415, 615},
                         .back = {"Command5", 8520, 9360, 1575, 615},
                         .result = {"Label19", 240, 5880, 4215, 615, true},
                         .keyboard = {"Image3", 3960, 120, 480, 480, true},
                         .error = {"Image1", 120, 1080, 600, 825, true},
                         .success = {"Image2", 10080, 7920},
                         .followUp = "Label39",
                         .labels = texts(),
                         .pictures =
                             // clang-format off
                             {
                                 {.name = "Picture1", .left = 360, .top = 720, .width = 2775, .height = 3615, .file = "\\soubory\\image\\nahosemenné\\36_samici.jpg", .art = {Shape::Cone, 0x8A5A30, 1}},
                                 {.name = "Picture2", .left = 3480, .top = 4320, .width = 3015, .height = 2535, .file = "\\soubory\\image\\nahosemenné\\36_smrk_ztepily.jpg", .art = {Shape::Cone, 0x9A6A3A, 1}},
                                 {.name = "Picture3", .left = 6600, .top = 3960, .width = 3015, .height = 2415, .file = "\\soubory\\image\\nahosemenné\\36_cypris.jpg", .art = {Shape::Scales, 0x3A7A4A, 1}},
                                 {.name = "Picture4", .left = 3360, .top = 960, .width = 3015, .height = 2895, .file = "\\soubory\\image\\nahosemenné\\modřín.jpg", .art = {Shape::Needles, 0x8AC050, 3}},
                                 {.name = "Picture5", .left = 240, .top = 4560, .width = 3015, .height = 2535, .file = "\\soubory\\image\\nahosemenné\\36_blahocet_2.jpg", .art = {Shape::Scales, 0x2A7A3A, 1}},
                                 {.name = "Picture6", .left = 240, .top = 7200, .width = 3735, .height = 2775, .file = "\\soubory\\image\\nahosemenné\\36_borovice_lesni_2.jpg", .art = {Shape::Needles, 0x3A6A3A, 8}},
                                 {.name = "Picture7", .left = 6840, .top = 6480, .width = 2895, .height = 2655, .file = "\\soubory\\image\\nahosemenné\\36_tis.jpg", .art = {Shape::Needles, 0x1F5A2A, 5}},
                                 {.name = "Picture8", .left = 4080, .top = 7440, .width = 2655, .height = 2415, .file = "\\soubory\\image\\nahosemenné\\36_jedle.jpg", .art = {Shape::Needles, 0x1A5A3A, 4}},
                                 {.name = "Picture10", .left = 6720, .top = 2040, .width = 1455, .height = 1150, .file = "\\soubory\\image\\nahosemenné\\jinany3.jpg", .art = {Shape::Fan, 0x70B040, 5}},
                                 {.name = "Picture16", .left = 8160, .top = 2040, .width = 1455, .height = 1150, .file = "\\soubory\\image\\nahosemenné\\jinany2.jpg", .art = {Shape::Fan, 0xD0B030, 4}},
                             },
                             // clang-format on
                         .lines = {{10320, 960, 14040, 960}, {8400, 9240, 14400, 9240}},
                         .decorations = {{"Image7", 7920, 0}},
                         .praise = "Výborně!"},
                    },
                .loadOrder = {"Picture9", "Picture1", "Picture2", "Picture3", "Picture4",
                              "Picture5", "Picture6", "Picture7", "Picture8", "Picture10",
                              "Picture16"},
                .capitals = true,
                .focusClearAfterCheck = true,
                .version = true,
            };
    // Callers share this one constant object, and the reference stays valid until the program
    // ends. In the table above, the entries that end in true are positioned from the corner of the
    // panel, the others from the page. Command2 at 1800, 5280 lies below the last row at 4440 and
    // inside a panel 6615 high, while Command3 at 10200, 9360 lies below the panel. Dropping the
    // flag would leave the same numbers pointing at another place. The load order covers the ten
    // pictures of the page, since each has a .file.
    return c;
}

}  // namespace games
