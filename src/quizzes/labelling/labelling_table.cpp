/*
 * Holds the content of the drag-and-drop labelling tests as constant tables and offers small
 * lookups over them. A test is put together from palettes, picture boxes, draggable terms, answer
 * fields, image files and fixed texts, and labellingTests() joins these into one row per window on
 * its first call. The tables refer to one another by text: a field, box, load or text names its
 * picture by control name, and a field's answer has to equal the tag of a term character for
 * character, blanks included. A window finds its row with labellingTest() and then uses
 * labellingColour(), termTag(), acceptedAnswers() and labellingPath() to turn raw table values
 * into Qt ones. Nothing here changes after it is built, so the lookups can be called in any order.
 */
#include "quizzes/labelling/labelling_table.h"

#include <QSet>

#include "common/app_folder.h"
#include "core/window_ids.h"
#include "quizzes/common/quiz_window.h"

namespace windows = core::windows;

namespace quizzes {

namespace {

// Colours of the terms and fields, as the windows were designed.
constexpr unsigned kLime = 0xE1FB95;       // RGB(225, 251, 149)
// Entry 1 of kCellColours, which the four order fields under the cell choose with .colour = 1.
constexpr unsigned kPaleGreen = 0xC0FFC0;  // RGB(192, 255, 192)
// Entry 2 of kCellColours, chosen by the four order terms. Term and field of one answer thus
// differ in colour here, while in the stem and root tables, for instance, a term and its field
// share the same index.
constexpr unsigned kGreen = 0x00FF00;

// A field at the spot (x, y) of its picture `on`, `width` wide: at the part it names.
constexpr LabellingField fieldAt(const char* name, const char* answer, const char* on, int colour,
                                 int x, int y, int width, int group = 0) {
    // Fills in the form shared by fields that stand at a measured spot: Place::At with left, top
    // and width counted from the corner of `on`. The further answers and the leader target keep
    // the struct's defaults; rootHairs(), stamens() and pointing() set them afterwards on the
    // returned copy. The group is 0 unless given, and the leaf table passes 1 and 2 for its second
    // and third part.
    return {.name = name,
            .answer = answer,
            .on = on,
            .place = Place::At,
            .colour = colour,
            .group = group,
            .left = x,
            .top = y,
            .width = width};
}
// The same with a leader line to the spot (toX, toY) of the picture, the part it names.
constexpr LabellingField pointing(LabellingField f, int toX, int toY) {
    // The target uses the same origin as the field itself, the corner of the picture in `.on`. The
    // row "Label21" of the clubmosses, for example, stands at (120, 600) and its line runs to
    // (2760, 720). As `f` is a copy, the call can wrap fieldAt() inside a constexpr table. If the
    // picture shown in the box changes, these points have to be measured again.
    f.toX = toX;
    f.toY = toY;
    return f;
}

// The tables below keep one row a line; their columns are aligned by hand.
// clang-format off

// ---------------------------------------------------------------- Form45: the plant cell

constexpr unsigned kCellColours[] = {kLime, kPaleGreen, kGreen};

// One large box, filled by a drawing and not by a file: kCellLoads has no row for "Picture3". It
// ends at 120 + 4560 = 4680, and what follows in the test area (the decoration face at 4710, the
// instruction at 4860, the order terms at 5220) is placed from that edge down.
constexpr LabellingBox kCellBoxes[] = {
    {.name = "Picture3", .left = 120, .top = 120, .width = 8400, .height = 4560, .drawing = "rostlinná buňka"},
};

// The first thirteen terms go with the cell picture and have no place of their own here. The four
// order terms form group 1 and carry their own positions. They are laid out so that none stands
// over its own field: "organismus" is above the field for "buňka", "orgán" above "pletivo",
// "buňka" above "orgán" and "pletivo" above "organismus". Moving a term to another column can give
// an answer away.
constexpr LabellingTerm kCellTerms[] = {
    {.name = "Label6",  .caption = "buněčná stěna"},
    {.name = "Label5",  .caption = "cytoplazma"},
    {.name = "Label8",  .caption = "endoplazmatické retikulum drsné"},
    {.name = "Label10", .caption = "endoplazmatické retikulum hladké"},
    {.name = "Label11", .caption = "Golgiho aparát"},
    {.name = "Label12", .caption = "jadérko"},
    {.name = "Label13", .caption = "jádro"},
    {.name = "Label16", .caption = "chloroplasty s chlorofylem"},
    {.name = "Label17", .caption = "mitochondrie"},
    {.name = "Label7",  .caption = "napojení na další buňky"},
    {.name = "Label14", .caption = "plazmatická membrána"},
    {.name = "Label9",  .caption = "ribozomy"},
    {.name = "Label3",  .caption = "vakuola"},
    // The order terms stand in a row above the order fields.
    {.name = "Label40", .caption = "organismus", .colour = 2, .group = 1, .hidden = true, .left = 120,  .top = 5220, .width = 1980},
    {.name = "Label39", .caption = "orgán",      .colour = 2, .group = 1, .hidden = true, .left = 2220, .top = 5220, .width = 1980},
    {.name = "Label36", .caption = "buňka",      .colour = 2, .group = 1, .hidden = true, .left = 4320, .top = 5220, .width = 1980},
    {.name = "Label37", .caption = "pletivo",    .colour = 2, .group = 1, .hidden = true, .left = 6420, .top = 5220, .width = 1980},
};

// The cell fields stand left and right of the cell, each with a leader line to its part; the
// left ones below the grade pictures.
#define CELL_FIELD(field, term, x, y) {.name = field, .answer = term, .on = "Picture3", .place = Place::At, .left = x, .top = y, .width = 2640}

// The left fields start at 60 and end at 2700, the right ones start at 5720 and end at 8360, just
// inside the box of 8400, so the middle stays free for the drawing. The left column steps by 440,
// from 1780 to 3980. The last four rows have no `.on`, so their coordinates belong to the test
// area: they stand 420 below the order terms in the same columns, 2100 apart with gaps of 120.
constexpr LabellingField kCellFields[] = {
    CELL_FIELD("Label1",  "ribozomy",                         60,   3980),
    CELL_FIELD("Label2",  "napojení na další buňky",          5720, 2020),
    CELL_FIELD("Label18", "endoplazmatické retikulum drsné",  60,   2220),
    CELL_FIELD("Label19", "jádro",                            60,   2660),
    CELL_FIELD("Label20", "jadérko",                          60,   1780),
    CELL_FIELD("Label21", "endoplazmatické retikulum hladké", 60,   3100),
    CELL_FIELD("Label27", "mitochondrie",                     5720, 3180),
    CELL_FIELD("Label28", "Golgiho aparát",                   60,   3540),
    CELL_FIELD("Label31", "cytoplazma",                       5720, 3800),
    CELL_FIELD("Label32", "chloroplasty s chlorofylem",       5720, 1490),
    CELL_FIELD("Label33", "plazmatická membrána",             5720, 960),
    CELL_FIELD("Label34", "vakuola",                          5720, 2550),
    CELL_FIELD("Label35", "buněčná stěna",                    5720, 430),
    {.name = "Label15", .answer = "buňka",      .place = Place::At, .colour = 1, .group = 1, .left = 120,  .top = 5640, .width = 1980},
    {.name = "Label22", .answer = "pletivo",    .place = Place::At, .colour = 1, .group = 1, .left = 2220, .top = 5640, .width = 1980},
    {.name = "Label23", .answer = "orgán",      .place = Place::At, .colour = 1, .group = 1, .left = 4320, .top = 5640, .width = 1980},
    {.name = "Label24", .answer = "organismus", .place = Place::At, .colour = 1, .group = 1, .left = 6420, .top = 5640, .width = 1980},
};

#undef CELL_FIELD

// None of these names is a box of kCellBoxes; they are other picture controls of the window. The
// same background file appears three times, which is harmless for a file list because
// labellingFiles() keeps one copy of each path.
constexpr LabellingLoad kCellLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture1",  "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\zelen.jpg"},
};

// The columns go by position: control name, text, picture, left, top, width. With nullptr as the
// picture the place is counted in the test area, so this line stands at 4860, between the
// drawing's end at 4680 and the order terms at 5220.
constexpr LabellingText kCellTexts[] = {
    {"Label47", "Seřaď pojmy od samého základu stavby těla rostlin:", nullptr, 720, 4860, 7800},
};

// The face belongs in the narrow strip between the drawing and the order terms: the test's row
// gives it top 4710 and height 495, so it ends at 5205, 15 above the terms at 5220.
constexpr const char* kCellFaces[] = {"Image8"};

// ---------------------------------------------------------------- Form89: wood, on tabs

constexpr unsigned kWoodColours[] = {0xFAD2FA, 0xFDE0FE};

// Six samples in two rows of three in panel `in`.
#define WOOD_SAMPLE(box, panel, col, row) {.name = box, .left = 120 + (col)*2760, .top = 120 + (row)*3000, .width = 2640, .height = 2880, .in = panel, .zoom = true}

// Three tabs. A box put straight on a tab gives `.tab`; a box inside a panel gives `.in` and is
// measured from that panel, and each panel comes before the boxes inside it. The samples step by
// 2760 with a width of 2640, so the third column ends at 8280 within the panel's 8460, and the
// second row ends at 6000, above the tip at 6180. On the first tab the 360 between the panel's end
// at 4680 and the small pictures at 5040 leaves room for the field above "Picture28".
constexpr LabellingBox kWoodBoxes[] = {
    {.name = "Picture6", .left = 60, .top = 60, .width = 8460, .height = 4620, .tab = 0},
    {.name = "Picture16", .left = 120, .top = 360, .width = 8220, .height = 4200, .in = "Picture6"},
    {.name = "Picture23", .left = 120,  .top = 5040, .width = 2700, .height = 1680, .tab = 0},
    {.name = "Picture28", .left = 2940, .top = 5040, .width = 2700, .height = 1680, .tab = 0},
    {.name = "Picture26", .left = 5760, .top = 5040, .width = 2700, .height = 1680, .tab = 0},
    {.name = "Picture11", .left = 60,   .top = 60,   .width = 8460, .height = 6540, .tab = 1},
    WOOD_SAMPLE("Picture3", "Picture11", 0, 0),
    WOOD_SAMPLE("Picture4", "Picture11", 1, 0),
    WOOD_SAMPLE("Picture5", "Picture11", 2, 0),
    WOOD_SAMPLE("Picture7", "Picture11", 0, 1),
    WOOD_SAMPLE("Picture8", "Picture11", 1, 1),
    WOOD_SAMPLE("Picture9", "Picture11", 2, 1),
    {.name = "Picture2", .left = 60, .top = 60, .width = 8460, .height = 6540, .tab = 2},
    WOOD_SAMPLE("Picture18", "Picture2", 0, 0),
    WOOD_SAMPLE("Picture17", "Picture2", 1, 0),
    WOOD_SAMPLE("Picture15", "Picture2", 2, 0),
    WOOD_SAMPLE("Picture14", "Picture2", 0, 1),
    WOOD_SAMPLE("Picture13", "Picture2", 1, 1),
    WOOD_SAMPLE("Picture12", "Picture2", 2, 1),
};

#undef WOOD_SAMPLE

// Twenty-one terms for twenty-one fields, nine for the first part and six for each of the two
// sample parts; `.part` says in which part's column a term belongs. The row's checks name the
// first and last term of parts 1 and 2, "Label39" with "Label55" and "Label84" with "Label89", so
// reordering or renaming those terms has to be carried over there.
constexpr LabellingTerm kWoodTerms[] = {
    {.name = "Label1",  .caption = "bělové dřevo",    .colour = 1},
    {.name = "Label2",  .caption = "dřeň",            .colour = 1},
    {.name = "Label3",  .caption = "dřeňové paprsky", .colour = 1},
    {.name = "Label5",  .caption = "jádrové dřevo",   .colour = 1},
    {.name = "Label6",  .caption = "kambium",         .colour = 1},
    {.name = "Label7",  .caption = "kůra",            .colour = 1},
    {.name = "Label8",  .caption = "letokruhy",       .colour = 1},
    {.name = "Label9",  .caption = "lýko",            .colour = 1},
    {.name = "Label33", .caption = "lýkožrout",       .colour = 1},
    {.name = "Label39", .caption = "borovice", .colour = 1, .part = 1},
    {.name = "Label51", .caption = "dub",      .colour = 1, .part = 1},
    {.name = "Label52", .caption = "jasan",    .colour = 1, .part = 1},
    {.name = "Label53", .caption = "jedle",    .colour = 1, .part = 1},
    {.name = "Label54", .caption = "modřín",   .colour = 1, .part = 1},
    {.name = "Label55", .caption = "smrk",     .colour = 1, .part = 1},
    {.name = "Label84", .caption = "bříza",    .colour = 1, .part = 2},
    {.name = "Label85", .caption = "buk",      .colour = 1, .part = 2},
    {.name = "Label86", .caption = "jilm",     .colour = 1, .part = 2},
    {.name = "Label87", .caption = "lípa",     .colour = 1, .part = 2},
    {.name = "Label88", .caption = "mahagon",  .colour = 1, .part = 2},
    {.name = "Label89", .caption = "olše",     .colour = 1, .part = 2},
};

// A field gives no tab; it follows from the picture. "Label29" is on "Picture16", which lies in
// "Picture6", which is on tab 0, and the term "kambium" likewise belongs to the first part. A
// field moved to a picture of another tab needs its term in that part too.
constexpr LabellingField kWoodFields[] = {
    {.name = "Label29", .answer = "kambium",         .on = "Picture16"},
    {.name = "Label27", .answer = "lýko",            .on = "Picture16"},
    {.name = "Label26", .answer = "kůra",            .on = "Picture16"},
    {.name = "Label19", .answer = "bělové dřevo",    .on = "Picture16"},
    {.name = "Label21", .answer = "dřeň",            .on = "Picture16"},
    {.name = "Label4",  .answer = "jádrové dřevo",   .on = "Picture16"},
    {.name = "Label22", .answer = "dřeňové paprsky", .on = "Picture16"},
    {.name = "Label24", .answer = "letokruhy",       .on = "Picture16"},
    {.name = "Label32", .answer = "lýkožrout", .on = "Picture28", .place = Place::Above},
    {.name = "Label11", .answer = "borovice", .on = "Picture3"},
    {.name = "Label12", .answer = "jasan",    .on = "Picture4"},
    {.name = "Label13", .answer = "dub",      .on = "Picture5"},
    {.name = "Label14", .answer = "jedle",    .on = "Picture7"},
    {.name = "Label15", .answer = "smrk",     .on = "Picture8"},
    {.name = "Label16", .answer = "modřín",   .on = "Picture9"},
    {.name = "Label28", .answer = "olše",     .on = "Picture18"},
    {.name = "Label25", .answer = "jilm",     .on = "Picture17"},
    {.name = "Label23", .answer = "bříza",    .on = "Picture15"},
    {.name = "Label18", .answer = "mahagon",  .on = "Picture14"},
    {.name = "Label17", .answer = "lípa",     .on = "Picture13"},
    {.name = "Label10", .answer = "buk",      .on = "Picture12"},
};

// The sample files decide what the right answers are: "Picture5" shows 25_dub.jpg and its field
// expects "dub", "Picture18" shows 25_olše.jpg and expects "olše". Swap two files here and the
// matching rows of kWoodFields have to be swapped as well. Some names carry Czech letters, which
// is why the paths are read as UTF-8 later on.
constexpr LabellingLoad kWoodLoads[] = {
    {"Picture3",  "\\soubory\\25_borovice.jpg"},
    {"Picture4",  "\\soubory\\25_jasan.jpg"},
    {"Picture5",  "\\soubory\\25_dub.jpg"},
    {"Picture7",  "\\soubory\\25_jedle.jpg"},
    {"Picture8",  "\\soubory\\25_smrk.jpg"},
    {"Picture9",  "\\soubory\\25_modřín.jpg"},
    {"Picture18", "\\soubory\\25_olše.jpg"},
    {"Picture17", "\\soubory\\25_jilm.jpg"},
    {"Picture15", "\\soubory\\25_bříza.jpg"},
    {"Picture14", "\\soubory\\25_mahagon.jpg"},
    {"Picture13", "\\soubory\\25_lípa.jpg"},
    {"Picture12", "\\soubory\\25_buk.jpg"},
    {"Picture16", "\\soubory\\26_klada.jpg"},
    {"Picture25", "\\soubory\\89_drevo.jpg"},
    {"Picture19", "\\soubory\\pozadi.jpg"},
    {"Picture6",  "\\soubory\\pozadi.jpg"},
    {"Picture28", "\\soubory\\image\\teorie\\89_lykozrout.jpg"},
    {"Picture23", "\\soubory\\image\\teorie\\26_klady.jpg"},
    {"Picture26", "\\soubory\\image\\teorie\\89_drevo.jpg"},
};

// Shown on each of the three tabs through three separate labels, since a label can stand on one
// tab only.
constexpr const char* kWoodReminder = "Nezapomeň vyplnit všechny části testu: 1.-3. část!";
// Goes with the twelve samples that are marked `.zoom`; it is therefore placed on their two panels
// and not on the first tab.
constexpr const char* kWoodTip = "TIP: Kliknutím do obrázku zobrazíš jeho větší verzi...";

// The three reminders lie directly on a tab, with no picture to tell which one, so they need the
// last column. As the values go by position, the height 255 has to be written out to reach it. The
// other three name a panel and get their tab from it. The first reminder stands lower, at 6780,
// because the small pictures of that tab end at 6720; the panels of the other two end at 6600.
constexpr LabellingText kWoodTexts[] = {
    {"Label36", kWoodReminder, nullptr, 120, 6780, 8400, 255, 0},
    {"Label81", kWoodReminder, nullptr, 120, 6660, 8400, 255, 1},
    {"Label30", kWoodReminder, nullptr, 120, 6660, 8400, 255, 2},
    {"Label20", "Stavba dřeva - příčný řez kmenem stromu", "Picture6",  120, 60,   8220},
    {"Label34", kWoodTip,                                  "Picture11", 120, 6180, 8220},
    {"Label35", kWoodTip,                                  "Picture2",  120, 6180, 8220},
};

constexpr const char* kWoodIntroPhotos[] = {"Picture24"};
// The decoration faces of the tabbed tests, one on each tab.
constexpr const char* kTabbedFaces[] = {"Image8", "Image1", "Image2"};

// ---------------------------------------------------------------- Form68: stems

constexpr unsigned kStemColours[] = {kLime, 0xECFA3A};  // A, B

// The upper row ends at 2160, the second heading fills 2280 to 2580 and the lower pictures begin
// at 2640, so a taller upper picture would run into the heading. "Picture15" is measured inside
// "Picture22": 1200 + 960 = 2160 and 1080 + 900 = 1980 keep it within 2280 by 2100. "Picture6" and
// "Picture15" are there to be looked at and have no field.
constexpr LabellingBox kStemBoxes[] = {
    {.name = "Picture5",  .left = 120,  .top = 660, .width = 1800, .height = 1500, .drawing = "hroznovité větvení"},
    {.name = "Picture11", .left = 2040, .top = 660, .width = 1800, .height = 1500, .drawing = "vrcholičnaté větvení"},
    {.name = "Picture7",  .left = 3960, .top = 660, .width = 1800, .height = 1500, .drawing = "vidličnaté větvení"},
    {.name = "Picture6", .left = 5880, .top = 660, .width = 2640, .height = 1500},
    {.name = "Picture12", .left = 120, .top = 2640, .width = 3600, .height = 4200, .drawing = "stéblo"},
    {.name = "Picture3",  .left = 3840, .top = 2640, .width = 1500, .height = 1980},
    {.name = "Picture4",  .left = 5400, .top = 2640, .width = 1500, .height = 1980},
    {.name = "Picture10", .left = 6960, .top = 2640, .width = 1560, .height = 1980},
    {.name = "Picture22", .left = 3840, .top = 4740, .width = 2280, .height = 2100, .drawing = "miříkovitá rostlina"},
    {.name = "Picture15", .left = 1200, .top = 1080, .width = 960, .height = 900, .in = "Picture22", .drawing = "mrkev"},
    {.name = "Picture14", .left = 6240, .top = 4740, .width = 2280, .height = 2100},
};

// The five terms of colour 1 are the parts of the grass stem, and the five fields with the same
// colour all lie on "Picture12". The other nine terms name a branching or a kind of stem. The
// colours thus tell the player which group a term is from, so a term and its field should keep the
// same index.
constexpr LabellingTerm kStemTerms[] = {
    {.name = "Label1", .caption = "čepel listová", .colour = 1},
    {.name = "Label2", .caption = "dvouletá bylina"},
    {.name = "Label3", .caption = "hroznovité"},
    {.name = "Label5", .caption = "jazýček", .colour = 1},
    {.name = "Label6", .caption = "keř"},
    {.name = "Label7", .caption = "kolénko",        .colour = 1},
    {.name = "Label8", .caption = "listová pochva", .colour = 1},
    {.name = "Label9", .caption = "lodyha"},
    {.name = "Label10", .caption = "ouška", .colour = 1},
    {.name = "Label11", .caption = "stéblo"},
    {.name = "Label12", .caption = "strom"},
    {.name = "Label13", .caption = "stvol"},
    {.name = "Label14", .caption = "vidličnaté"},
    {.name = "Label15", .caption = "vrcholičnaté"},
};

// The three branching fields stand above their pictures, in the space between the heading's end at
// 360 and the pictures' top at 660. "Picture12" has six fields: five for the parts of the grass
// stem and one for the stem as a whole, whose colour index is left out so that it goes with the
// other stem kinds.
constexpr LabellingField kStemFields[] = {
    {.name = "Label18", .answer = "hroznovité",   .on = "Picture5",  .place = Place::Above},
    {.name = "Label19", .answer = "vrcholičnaté", .on = "Picture11", .place = Place::Above},
    {.name = "Label25", .answer = "vidličnaté",   .on = "Picture7",  .place = Place::Above},
    // The grass stem: the culm up its middle, the blade off to the upper right, ligule and
    // auricles where the blade leaves the sheath, the node at the sheath's foot.
    fieldAt("Label27", "kolénko",        "Picture12", 1, 120,  3000, 1320),
    fieldAt("Label33", "čepel listová",  "Picture12", 1, 2040, 360,  1440),
    fieldAt("Label32", "jazýček",        "Picture12", 1, 2040, 1380, 1440),
    fieldAt("Label34", "ouška",          "Picture12", 1, 2040, 1800, 1440),
    fieldAt("Label16", "listová pochva", "Picture12", 1, 2040, 2400, 1440),
    // Designed with a blank before the question mark; the first clear makes it "?".
    {.name = "Label26", .answer = "stéblo", .on = "Picture12", .place = Place::At, .left = 120, .top = 1200, .width = 1320, .caption = " ?"},
    {.name = "Label35", .answer = "stvol",           .on = "Picture3"},
    {.name = "Label22", .answer = "strom",           .on = "Picture4"},
    {.name = "Label24", .answer = "keř",             .on = "Picture10"},
    {.name = "Label37", .answer = "dvouletá bylina", .on = "Picture22"},
    {.name = "Label36", .answer = "lodyha",          .on = "Picture14"},
};

// Files are given for the photos and for the window's own panels. The branchings, the flowering
// plant in "Picture22" and the small picture inside it have no row here and rely on the drawing
// named in their box.
constexpr LabellingLoad kStemLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\68_stonek.jpg"},
    {"Picture6",  "\\soubory\\image\\teorie\\68_smrk.jpg"},
    {"Picture4",  "\\soubory\\image\\teorie\\68_strom.jpg"},
    {"Picture10", "\\soubory\\image\\teorie\\68_ker.jpg"},
    {"Picture3",  "\\soubory\\image\\teorie\\68_stvol.jpg"},
    {"Picture14", "\\soubory\\image\\teorie\\68_lodyha.jpg"},
    {"Picture12", "\\soubory\\image\\teorie\\68_steblo.jpg"},
};

// Used by the stem, inflorescence, flower and pollination tests, so a change of wording reaches
// four windows. The tabbed tests have reminders of their own that name their parts.
constexpr const char* kReminder = "Nezapomeň vyplnit všechny části testu!";

// The two headings give a height of 300, and the places of the picture rows are fitted to it: the
// first ends at 360, the second at 2580, and the reminder at 6960 follows the lowest pictures,
// which end at 6840.
constexpr LabellingText kStemTexts[] = {
    {"Label23", "Větvení stonků...",   nullptr, 120, 60,   4000, 300},
    {"Label29", "Rozdělení stonků...", nullptr, 120, 2280, 4000, 300},
    {"Label31", kReminder, nullptr, 120, 6960, 6000},
};

constexpr const char* kStemIntroPhotos[] = {"Picture27", "Picture31", "Picture30", "Picture8"};
constexpr const char* kStemFaces[] = {"Image5", "Image8"};

// ---------------------------------------------------------------- Form76: roots

constexpr unsigned kRootColours[] = {kLime, 0xFCE061};  // A, B

// Five equal boxes in one row of the panel, 1620 apart and 1500 wide. The last begins at 120 + 4 *
// 1620 = 6600 and ends at 8100, inside the panel's 8400; a sixth would begin at 8220 and stick
// out.
#define ROOT_BOX(box, i) {.name = box, .left = 120 + (i)*1620, .top = 5040, .width = 1500, .height = 2160, .in = "Picture3"}

// The panel carries a picture of its own, on whose upper part many of the fields lie. The row of
// small boxes begins at 5040 and ends at 7200, within the panel's height of 7320, so what is shown
// of the roots above has to stay clear of that lower strip.
constexpr LabellingBox kRootBoxes[] = {
    {.name = "Picture3", .left = 120, .top = 120, .width = 8400, .height = 7320},
    ROOT_BOX("Picture4", 0),
    ROOT_BOX("Picture5", 1),
    ROOT_BOX("Picture6", 2),
    ROOT_BOX("Picture7", 3),
    ROOT_BOX("Picture8", 4),
};

#undef ROOT_BOX

// Two terms read "kořenové vlásky" on screen. Their tags differ by one blank, so the program can
// tell which of the two has been dropped although the player cannot. The terms "listy" and "listy
// (nať)" are truly different answers: one belongs to the seedling, the other to the carrot.
constexpr LabellingTerm kRootTerms[] = {
    {.name = "Label1", .caption = "cibule", .colour = 1},
    {.name = "Label2", .caption = "děložní listy"},
    {.name = "Label3", .caption = "hlavní a postranní kořeny", .colour = 1},
    {.name = "Label5", .caption = "hlavní kořen"},
    {.name = "Label6", .caption = "hlíza (ředkvička)", .colour = 1},
    {.name = "Label7", .caption = "kořenové hlízy",    .colour = 1},
    {.name = "Label8", .caption = "kořenové vlásky"},
    // Told apart from Label8 by a second blank in its Tag.
    {.name = "Label9", .caption = "kořenové vlásky", .tag = "kořenové  vlásky"},
    {.name = "Label10", .caption = "listy"},
    {.name = "Label11", .caption = "listy (nať)"},
    {.name = "Label12", .caption = "parazitické kořeny", .colour = 1},
    {.name = "Label13", .caption = "postranní kořeny"},
    {.name = "Label14", .caption = "příčepivé kořeny",      .colour = 1},
    {.name = "Label15", .caption = "svazčité kořeny",       .colour = 1},
    {.name = "Label16", .caption = "vzdušné kořeny",        .colour = 1},
    {.name = "Label17", .caption = "zásobní kořen (mrkev)", .colour = 1},
};

// Either of the two "kořenové vlásky" terms.
constexpr LabellingField rootHairs(const char* name, int x, int y) {
    // Starts from the plain form and adds the second spelling, so that either copy is right in
    // either place: dropping "Label9" writes the tag with two blanks, which equals answer2, and
    // dropping "Label8" matches the first answer. Without answer2 one of two terms that look the
    // same would count as wrong.
    LabellingField f = fieldAt(name, "kořenové vlásky", "Picture3", 0, x, y, 1800);
    f.answer2 = "kořenové  vlásky";
    return f;
}

// The drawing's left half, under "dvouděložná rostlina": the seedling from its leaves down to
// its root hairs and its root system below it, the carrot beside it; the right half, under
// "jednoděložná rostlina": the fibrous roots with their hairs and the root tubers.
constexpr LabellingField kRootFields[] = {
    fieldAt("Label18", "postranní kořeny",          "Picture3", 0, 120,  2520, 1800),
    fieldAt("Label19", "hlavní kořen",              "Picture3", 0, 120,  1800, 1800),
    fieldAt("Label20", "listy",                     "Picture3", 0, 120,  480,  1800),
    fieldAt("Label21", "děložní listy",             "Picture3", 0, 120,  1080, 1800),
    fieldAt("Label22", "svazčité kořeny",           "Picture3", 1, 4320, 3960, 1800),
    fieldAt("Label23", "hlavní a postranní kořeny", "Picture3", 1, 120,  3960, 2160),
    rootHairs("Label24", 120, 3240),
    fieldAt("Label27", "kořenové hlízy",        "Picture3", 1, 6360, 2520, 1800),
    fieldAt("Label28", "zásobní kořen (mrkev)", "Picture3", 1, 2400, 2160, 1800),
    rootHairs("Label29", 4320, 3240),
    {.name = "Label31", .answer = "cibule", .on = "Picture4", .colour = 1},
    fieldAt("Label32", "listy (nať)", "Picture3", 0, 2400, 480, 1800),
    {.name = "Label33", .answer = "parazitické kořeny", .on = "Picture8", .colour = 1},
    {.name = "Label34", .answer = "hlíza (ředkvička)",  .on = "Picture5", .colour = 1},
    {.name = "Label35", .answer = "příčepivé kořeny",   .on = "Picture7", .colour = 1},
    {.name = "Label50", .answer = "vzdušné kořeny",     .on = "Picture6", .colour = 1},
};

// "Picture3" is both the panel and the picture that the coordinates of kRootFields were measured
// on, so another file there needs new positions. The five small boxes show the plants whose
// answers are fixed in the field table, for example "Picture8" with 70_jmeli.jpg for "parazitické
// kořeny".
constexpr LabellingLoad kRootLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture1",  "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Picture3",  "\\soubory\\70_koreny.jpg"},
    {"Picture25", "\\soubory\\70_koreny_4.jpg"},
    {"Picture4",  "\\soubory\\image\\teorie\\70_cibule.jpg"},
    {"Picture5",  "\\soubory\\image\\teorie\\70_redkev.jpg"},
    {"Picture6",  "\\soubory\\image\\teorie\\70_monstera.jpg"},
    {"Picture7",  "\\soubory\\image\\teorie\\70_brectan.jpg"},
    {"Picture8",  "\\soubory\\image\\teorie\\70_jmeli.jpg"},
};

// The first three lines are measured in the panel, the last three inside the small box they
// caption. There, top 1860 puts the plant's name near the foot of a box 2160 high. "Picture4" and
// "Picture5" get no caption, as the plant part shown there is itself the answer.
constexpr LabellingText kRootTexts[] = {
    {"Label26", "dvouděložná rostlina",                         "Picture3", 120,  60,   4080},
    {"Label51", "jednoděložná rostlina",                        "Picture3", 4320, 60,   3960},
    {"Label47", "Doplňuj správné pojmy k uvedeným obrázkům...", "Picture3", 120,  4680, 5200},
    {"Label54", "monstera",                                     "Picture6", 60,   1860, 1380},
    {"Label53", "břečťan",                                      "Picture7", 60,   1860, 1380},
    {"Label52", "jmelí",                                        "Picture8", 60,   1860, 1380},
};

constexpr const char* kRootFaces[] = {"Image8"};

// ---------------------------------------------------------------- Form85: inflorescences

constexpr unsigned kInflorescenceColours[] = {kLime, 0xD2EF5F};  // A, B

// Columns are 1400 apart and 1320 wide, which leaves 80 between neighbours. Column 5 begins at
// 7120 and ends at 8440. `y` is the top of the row and must leave space above it for two fields,
// one on top of the other.
#define DRAWING(box, subject, i, y) {.name = box, .left = 120 + (i)*1400, .top = y, .width = 1320, .height = 1500, .drawing = subject}

// The order within a row matters for the class fields, which stretch over neighbouring pictures:
// the upper six share one class, the first two below share another, and the next two a third. The
// photo "Picture29" is larger and starts higher, yet 3030 + 2070 = 5100 gives it the same lower
// edge as the drawings beside it, 3600 + 1500.
constexpr LabellingBox kInflorescenceBoxes[] = {
    DRAWING("Picture3",  "hrozen",         0, 1080),
    DRAWING("Picture5",  "klas",           1, 1080),
    DRAWING("Picture7",  "hlávka",         2, 1080),
    DRAWING("Picture10", "okolík",         3, 1080),
    DRAWING("Picture14", "jehněda",        4, 1080),
    DRAWING("Picture16", "palice",         5, 1080),
    DRAWING("Picture18", "vijan",          0, 3600),
    DRAWING("Picture23", "vidlan",         1, 3600),
    DRAWING("Picture34", "lata",           2, 3600),
    DRAWING("Picture20", "složený okolík", 3, 3600),
    {.name = "Picture29", .left = 5880, .top = 3030, .width = 2640, .height = 2070},
};

#undef DRAWING

// Eleven terms name a single inflorescence and three, in colour 1, name a class of them. The
// abbreviated "k." in a caption is also its tag, since no separate tag is given, so the fields
// have to spell their answers in the same short way.
constexpr LabellingTerm kInflorescenceTerms[] = {
    {.name = "Label1", .caption = "hlávka"},
    {.name = "Label2", .caption = "hrozen"},
    {.name = "Label3", .caption = "hroznovitá k.", .colour = 1},
    {.name = "Label5", .caption = "jehněda"},
    {.name = "Label6", .caption = "klas"},
    {.name = "Label7", .caption = "lata"},
    {.name = "Label8", .caption = "okolík"},
    {.name = "Label9", .caption = "palice"},
    {.name = "Label10", .caption = "složená k.", .colour = 1},
    {.name = "Label11", .caption = "složený okolík"},
    {.name = "Label12", .caption = "úbor"},
    {.name = "Label13", .caption = "vidlan"},
    {.name = "Label14", .caption = "vijan"},
    {.name = "Label15", .caption = "vrcholičnatá k.", .colour = 1},
};

// A class field hangs on the first picture of its class, reaches over `.span` pictures and is
// lifted one row so that it clears the fields of the single pictures. "Label63" starts at
// "Picture3" and spans 6, up to "Picture16"; "Label54" starts at "Picture34" and spans 2, taking
// in "Picture20". Inserting a picture into a row means changing the span as well.
constexpr LabellingField kInflorescenceFields[] = {
    {.name = "Label18", .answer = "hrozen",  .on = "Picture3",  .place = Place::Above},
    {.name = "Label19", .answer = "klas",    .on = "Picture5",  .place = Place::Above},
    {.name = "Label20", .answer = "hlávka",  .on = "Picture7",  .place = Place::Above},
    {.name = "Label21", .answer = "okolík",  .on = "Picture10", .place = Place::Above},
    {.name = "Label22", .answer = "jehněda", .on = "Picture14", .place = Place::Above},
    {.name = "Label23", .answer = "palice",  .on = "Picture16", .place = Place::Above},
    {.name = "Label25", .answer = "úbor", .on = "Picture29"},
    {.name = "Label26", .answer = "vijan",          .on = "Picture18", .place = Place::Above},
    {.name = "Label28", .answer = "vidlan",         .on = "Picture23", .place = Place::Above},
    {.name = "Label37", .answer = "lata",           .on = "Picture34", .place = Place::Above},
    {.name = "Label53", .answer = "složený okolík", .on = "Picture20", .place = Place::Above},
    {.name = "Label54", .answer = "složená k.",      .on = "Picture34", .place = Place::Above, .colour = 1, .span = 2, .lift = 1},
    {.name = "Label29", .answer = "vrcholičnatá k.", .on = "Picture18", .place = Place::Above, .colour = 1, .span = 2, .lift = 1},
    {.name = "Label63", .answer = "hroznovitá k.",   .on = "Picture3",  .place = Place::Above, .colour = 1, .span = 6, .lift = 1},
};

// Of the pictures in the box table just "Picture29" is given a file; the ten others are drawn from
// the subject named in their box.
constexpr LabellingLoad kInflorescenceLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\šácholan.jpg"},
    {"Picture29", "\\soubory\\image\\hvězdnicovité\\30_ubor.jpg"},
};

// At 5400 it lies below both the drawings and the photo, whose common lower edge is 5100.
constexpr LabellingText kInflorescenceTexts[] = {
    {"Label31", kReminder, nullptr, 120, 5400, 5600},
};

constexpr const char* kInflorescenceIntroPhotos[] = {"Picture8", "Picture30", "Picture31",
                                                     "Picture27"};
// Shared by the inflorescence, flower, pollination and clubmoss tests. Each row places the face
// for itself, so adding a name here puts another face into four windows at once.
constexpr const char* kOneFace[] = {"Image8"};

// ---------------------------------------------------------------- Form83: flowers

constexpr unsigned kFlowerColours[] = {kLime, 0xC0FED0};  // part, form

// Two columns in the narrow right-hand panel: column 1 begins at 1470 and ends at 2790 of 2940.
// Rows are 1800 apart and the pictures 1140 high, so 660 stays free under each one for its field.
// The 360 above row 0 gives room for a field placed over a picture there.
#define FORM_BOX(box, subject, col, row) {.name = box, .left = 60 + (col)*1410, .top = 360 + (row)*1800, .width = 1320, .height = 1140, .in = "Picture20", .drawing = subject}

// The pair with nullptr as subject shows photos from kFlowerLoads, the six below it are drawings.
// The two signs are of the `.image` kind and end at 3420 + 480 = 3900, just left of the fields
// that begin at 3960. Their heights, 1020 and 3180, place them beside the upper and the lower
// group of fields.
constexpr LabellingBox kFlowerBoxes[] = {
    {.name = "Picture14", .left = 120, .top = 120, .width = 5400, .height = 4920},
    // The male sign beside the stamen fields, the female sign beside the pistil fields.
    {.name = "Image10", .left = 3420, .top = 3180, .width = 480, .height = 480, .in = "Picture14", .drawing = "samčí znak",  .image = true},
    {.name = "Image11", .left = 3420, .top = 1020, .width = 480, .height = 480, .in = "Picture14", .drawing = "samičí znak", .image = true},
    {.name = "Picture20", .left = 5640, .top = 0, .width = 2940, .height = 7560},
    FORM_BOX("Picture6",  nullptr,            0, 0),
    FORM_BOX("Picture4",  nullptr,            1, 0),
    FORM_BOX("Picture3",  "motýlovitý květ",  0, 1),
    FORM_BOX("Picture5",  "osmičetný květ",   1, 1),
    FORM_BOX("Picture12", "zvonkovitý květ",  0, 2),
    FORM_BOX("Picture7",  "pyskatý květ",     1, 2),
    FORM_BOX("Picture19", "nálevkovitý květ", 0, 3),
    FORM_BOX("Picture10", "pětičetný květ",   1, 3),
};

#undef FORM_BOX

// Fourteen terms name parts of a flower and eight, in colour 1, name its form. "tyčinky" and
// "samčí tyčinka" are two terms for the same organ; the fields treat them as interchangeable, so
// neither may be renamed here without changing both calls of stamens().
constexpr LabellingTerm kFlowerTerms[] = {
    {.name = "Label1", .caption = "blizna"},
    {.name = "Label2", .caption = "čnělka"},
    {.name = "Label3", .caption = "kalich"},
    {.name = "Label5", .caption = "koruna"},
    {.name = "Label6", .caption = "květní lůžko"},
    {.name = "Label7", .caption = "květní stopka"},
    {.name = "Label8", .caption = "motýlovitý k.",  .colour = 1},
    {.name = "Label9", .caption = "nálevkovitý k.", .colour = 1},
    {.name = "Label10", .caption = "nitka"},
    {.name = "Label11", .caption = "osmičetný k.", .colour = 1},
    {.name = "Label12", .caption = "pestík"},
    {.name = "Label13", .caption = "pětičetný k.", .colour = 1},
    {.name = "Label14", .caption = "prašník"},
    {.name = "Label15", .caption = "pravidelný květ", .colour = 1},
    {.name = "Label16", .caption = "pylová zrna"},
    {.name = "Label17", .caption = "pyskatý k.", .colour = 1},
    {.name = "Label24", .caption = "samčí tyčinka"},
    {.name = "Label27", .caption = "semeník"},
    {.name = "Label32", .caption = "souměrný květ", .colour = 1},
    {.name = "Label33", .caption = "tyčinky"},
    {.name = "Label35", .caption = "vajíčka"},
    {.name = "Label50", .caption = "zvonkovitý k.", .colour = 1},
};

// The stamens, named as a whole organ or as the flower's stamens.
constexpr LabellingField stamens(const char* name, const char* answer, const char* answer2, int x,
                                 int y) {
    // Accepts both names, with the one that fits the place best listed first. "Label51" gives
    // "tyčinky" then "samčí tyčinka" and "Label23" the reverse, so the player may put the two
    // terms either way round and still fill both fields correctly.
    LabellingField f = fieldAt(name, answer, "Picture14", 0, x, y, 1320);
    f.answer2 = answer2;
    return f;
}

// The flower diagram: the whole flower on the left half, from the petals down to the stalk;
// on the right half the pistil enlarged above and a stamen enlarged below, each with its sign
// left of its fields.
constexpr LabellingField kFlowerFields[] = {
    fieldAt("Label20", "koruna", "Picture14", 0, 120, 720, 1320),
    stamens("Label51", "tyčinky", "samčí tyčinka", 1560, 360),
    fieldAt("Label22", "pestík",        "Picture14", 0, 1560, 1080, 1320),
    fieldAt("Label21", "kalich",        "Picture14", 0, 120,  1680, 1320),
    fieldAt("Label74", "květní lůžko",  "Picture14", 0, 1560, 2160, 1320),
    fieldAt("Label47", "květní stopka", "Picture14", 0, 120,  3240, 1320),
    fieldAt("Label75", "blizna",        "Picture14", 0, 3960, 240,  1320),
    fieldAt("Label76", "čnělka",        "Picture14", 0, 3960, 720,  1320),
    fieldAt("Label77", "semeník",       "Picture14", 0, 3960, 1320, 1320),
    fieldAt("Label78", "vajíčka",       "Picture14", 0, 3960, 1800, 1320),
    stamens("Label23", "samčí tyčinka", "tyčinky", 3960, 2760),
    fieldAt("Label79", "prašník",     "Picture14", 0, 3960, 3240, 1320),
    fieldAt("Label80", "pylová zrna", "Picture14", 0, 3960, 3720, 1320),
    fieldAt("Label81", "nitka",       "Picture14", 0, 3960, 4320, 1320),
    {.name = "Label49", .answer = "souměrný květ",   .on = "Picture6",  .place = Place::Below, .colour = 1},
    {.name = "Label54", .answer = "pravidelný květ", .on = "Picture4",  .place = Place::Above, .colour = 1},
    {.name = "Label34", .answer = "motýlovitý k.",   .on = "Picture3",  .place = Place::Below, .colour = 1},
    {.name = "Label19", .answer = "osmičetný k.",    .on = "Picture5",  .place = Place::Below, .colour = 1},
    {.name = "Label18", .answer = "zvonkovitý k.",   .on = "Picture12", .place = Place::Below, .colour = 1},
    {.name = "Label28", .answer = "pyskatý k.",      .on = "Picture7",  .place = Place::Below, .colour = 1},
    {.name = "Label29", .answer = "nálevkovitý k.",  .on = "Picture19", .place = Place::Below, .colour = 1},
    {.name = "Label25", .answer = "pětičetný k.",    .on = "Picture10", .place = Place::Below, .colour = 1},
};

// "Picture14" is the diagram on which fourteen fields are placed by coordinates, so its file and
// the positions in kFlowerFields belong together. "Picture20" gets the plain background because it
// merely carries the eight form pictures.
constexpr LabellingLoad kFlowerLoads[] = {
    {"Picture14", "\\soubory\\82_kvet.jpg"},
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Picture20", "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\šácholan.jpg"},
    {"Picture6",  "\\soubory\\image\\bobovité\\05_kvet2.jpg"},
    {"Picture4",  "\\soubory\\image\\brutnákovité\\06_kvet3.jpg"},
};

// The second line is tied to the lower sign: it starts at 3720, below the sign's end at 3660, and
// ends at 2880 + 1020 = 3900, short of the fields at 3960.
constexpr LabellingText kFlowerTexts[] = {
    {"Label31", kReminder, nullptr, 120, 5160, 5400},
    // Beside the enlarged stamen's fields, under its sign.
    {"Label82", "- zvětšeno", "Picture14", 2880, 3720, 1020},
};

// The pollination test uses this list too, so a picture name added here must exist in both
// windows.
constexpr const char* kFlowerIntroPhotos[] = {"Picture27", "Picture30", "Picture31"};

// ---------------------------------------------------------------- Form91: pollination

constexpr unsigned kHeadingYellow = 0xECFA3A;  // RGB(236, 250, 58)
// The root palette writes the same value out as a number, just as the stem and leaf palettes do
// with the yellow above. A new shade given here therefore reaches the pollination, moss, horsetail
// and fern tests but not those.
constexpr unsigned kFruitOrange = 0xFCE061;    // RGB(252, 224, 97)

// Index 0 is for the terms of the two upper pictures, 1 for the four headings and 2 for the seed
// and fruit picture. The same numbers stand in the term and the field tables, so the entries
// cannot be swapped without changing both.
constexpr unsigned kPollinationColours[] = {kLime, kHeadingYellow, kFruitOrange};

// Two pictures side by side with a wide one below, leaving a strip above each for heading fields.
// "Picture3" fills the right end of "Picture20", as 5220 + 3180 = 8400 is the full width. In the
// test area it therefore begins at 120 + 5220 = 5340, which is where the heading "Label49" above
// it starts.
constexpr LabellingBox kPollinationBoxes[] = {
    {.name = "Picture4", .left = 120, .top = 420, .width = 4140, .height = 3120},
    {.name = "Picture26", .left = 120, .top = 1740, .width = 1500, .height = 1200, .in = "Picture4"},
    {.name = "Picture29", .left = 4380, .top = 420, .width = 4140, .height = 3120},
    {.name = "Image10", .left = 120, .top = 2400, .width = 480, .height = 480, .in = "Picture29", .drawing = "samčí znak",  .image = true},
    {.name = "Image11", .left = 660, .top = 2400, .width = 480, .height = 480, .in = "Picture29", .drawing = "samičí znak", .image = true},
    {.name = "Picture20", .left = 120, .top = 3960, .width = 8400, .height = 2880},
    {.name = "Picture3", .left = 5220, .top = 0, .width = 3180, .height = 2880, .in = "Picture20"},
};

// Fields at a spot of their picture, in the colour `c`.
#define POLLINATION_AT(field, term, box, c, x, y, w) {.name = field, .answer = term, .on = box, .place = Place::At, .colour = c, .left = x, .top = y, .width = w}
// The four heading fields stand in the test area.
#define POLLINATION_HEADING(field, term, x, y, w) {.name = field, .answer = term, .place = Place::At, .colour = 1, .left = x, .top = y, .width = w}

// The rows follow the alphabet of their answers and not the layout, so neighbouring rows may lie
// on different pictures and the position has to be read from `.on`, left and top. The headings
// have no `.on`: two stand at 120, over the upper pictures that begin at 420, and two at 3660,
// between those pictures' end at 3540 and the lower one at 3960.
constexpr LabellingField kPollinationFields[] = {
    // The fertilisation picture: the pistil up its middle, the pollen on the stigma and its
    // tube growing down on the left, the ovule with its cells at the foot on the right, the
    // two signs in its lower left corner.
    fieldAt("Label47", "b. zárodečného vaku", "Picture29", 0, 120, 1800, 1860),
    // The pollination picture: one flower pollinating itself on the left, two flowers on the
    // right.
    fieldAt("Label54", "cizosprašnost", "Picture4", 0, 2220, 1260, 1800),
    POLLINATION_HEADING("Label49", "dozrávání plodu", 5340, 3660, 3180),
    POLLINATION_AT("Label59", "dužina",         "Picture3",  2, 1740, 1560, 1320),
    POLLINATION_AT("Label34", "dvouděložná r.", "Picture20", 2, 1140, 2400, 1920),
    {.name = "Label57", .answer = "hmyzosnubnost", .on = "Picture26"},
    POLLINATION_AT("Label39", "jednoděložná r.", "Picture20", 2, 3120, 2400, 1920),
    fieldAt("Label20", "klíčící pylová láčka", "Picture29", 0, 2160, 600,  1860),
    fieldAt("Label19", "klový otvor",          "Picture29", 0, 2160, 2760, 1860),
    fieldAt("Label37", "mnohobuněčná vajíčka", "Picture29", 0, 2160, 1440, 1860),
    POLLINATION_HEADING("Label51", "oplození", 4380, 120, 4140),
    POLLINATION_HEADING("Label53", "opylení",  120,  120, 4140),
    POLLINATION_AT("Label26", "osemení", "Picture20", 2, 2700, 480,  1200),
    POLLINATION_AT("Label58", "pokožka", "Picture3",  2, 120,  1080, 1320),
    POLLINATION_HEADING("Label40", "přeměna vajíčka", 120, 3660, 5100),
    fieldAt("Label21", "pylová zrna",          "Picture29", 0, 120, 240,  1860),
    fieldAt("Label36", "samčí spermatické b.", "Picture29", 0, 120, 1080, 1860),
    fieldAt("Label56", "samosprašnost",        "Picture4",  0, 120, 1260, 1800),
    POLLINATION_AT("Label60", "semeno uvnitř pecky", "Picture3", 2, 120, 2280, 1860),
    fieldAt("Label18", "vaječná buňka", "Picture29", 0, 2160, 2160, 1860),
    POLLINATION_AT("Label23", "zárodek", "Picture20", 2, 3900, 1080, 1200),
    POLLINATION_AT("Label22", "živiny",  "Picture20", 2, 2700, 1680, 1200),
};

#undef POLLINATION_AT
#undef POLLINATION_HEADING

// Twenty-two terms, one for each field: ten in colour 0, four headings in colour 1 and eight in
// colour 2. Several captions are shortened, such as "b. zárodečného vaku" or "dvouděložná r.";
// with no tag of their own they are compared in that short form.
constexpr LabellingTerm kPollinationTerms[] = {
    {.name = "Label1", .caption = "b. zárodečného vaku"},
    {.name = "Label2", .caption = "cizosprašnost"},
    {.name = "Label3", .caption = "dozrávání plodu", .colour = 1},
    {.name = "Label5", .caption = "dužina",          .colour = 2},
    {.name = "Label6", .caption = "dvouděložná r.",  .colour = 2},
    {.name = "Label7", .caption = "hmyzosnubnost"},
    {.name = "Label8", .caption = "jednoděložná r.", .colour = 2},
    {.name = "Label9",  .caption = "klíčící pylová láčka"},
    {.name = "Label10", .caption = "klový otvor"},
    {.name = "Label11", .caption = "mnohobuněčná vajíčka"},
    {.name = "Label12", .caption = "oplození",        .colour = 1},
    {.name = "Label13", .caption = "opylení",         .colour = 1},
    {.name = "Label14", .caption = "osemení",         .colour = 2},
    {.name = "Label15", .caption = "pokožka",         .colour = 2},
    {.name = "Label16", .caption = "přeměna vajíčka", .colour = 1},
    {.name = "Label17", .caption = "pylová zrna"},
    {.name = "Label24", .caption = "samčí spermatické b."},
    {.name = "Label27", .caption = "samosprašnost"},
    {.name = "Label32", .caption = "semeno uvnitř pecky", .colour = 2},
    {.name = "Label33", .caption = "vaječná buňka"},
    {.name = "Label35", .caption = "zárodek", .colour = 2},
    {.name = "Label50", .caption = "živiny",  .colour = 2},
};

// The first four files are the pictures on which fields are placed by coordinates, so a file of
// another composition would leave the fields pointing at the wrong parts. "Picture3" lies inside
// "Picture20" and covers its right end, so that part of the lower picture's file is not seen.
constexpr LabellingLoad kPollinationLoads[] = {
    {"Picture4",  "\\soubory\\90_opyleni.jpg"},
    {"Picture29", "\\soubory\\90_oplozeni.jpg"},
    {"Picture20", "\\soubory\\90_premena.jpg"},
    {"Picture3",  "\\soubory\\90_dozravani.jpg"},
    {"Picture26", "\\soubory\\image\\teorie\\90_opylovaci3.jpg"},
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\dobromysl obecná_3.jpg"},
};

// The question about insects is the one line here that gives a height, 510, which lets it run over
// more than one line. It begins at 1740, right of the photo's end at 120 + 1500 = 1620, and shares
// the photo's top.
constexpr LabellingText kPollinationTexts[] = {
    {"Label31", kReminder, nullptr, 120, 6960, 5000},
    // Beside the field of the insect picture, level with it.
    {"Label62", "Opylování květů hmyzem se nazývá...?", "Picture4", 1740, 1740, 2280, 510},
    {"Label29", "vajíčko",              "Picture20", 120,  60,   1500},
    {"Label28", "semeno",               "Picture20", 2700, 60,   1500},
    {"Label25", "zárodky:",             "Picture20", 120,  2400, 1000},
    {"Label61", "dozrávání peckovice:", "Picture3",  120,  360,  2940},
};

// ---------------------------------------------------------------- Form102: mosses

constexpr unsigned kMossColours[] = {kLime, kHeadingYellow, kFruitOrange};  // A, B, C

// The panel shows the moss plant, and the strip from 3600 to 6000 holds the life cycle and two
// photos. "Picture11" and "Picture10" share one column: the first ends at 4740 and the second
// begins at 4860. Each holds a small plant image at top 660, under its field at top 60, ending at
// 1080 within a height of 1140.
constexpr LabellingBox kMossBoxes[] = {
    {.name = "Picture3", .left = 120, .top = 120, .width = 8400, .height = 7320},
    {.name = "Picture12", .left = 120,  .top = 3600, .width = 2700, .height = 2400, .in = "Picture3", .drawing = "výtrusy a prvoklíček"},
    {.name = "Picture11", .left = 2940, .top = 3600, .width = 1500, .height = 1140, .in = "Picture3", .drawing = "pelatky"},
    {.name = "Image11", .left = 60, .top = 660, .width = 420, .height = 420, .in = "Picture11", .drawing = "samčí rostlinka", .image = true},
    {.name = "Picture10", .left = 2940, .top = 4860, .width = 1500, .height = 1140, .in = "Picture3", .drawing = "zárodečníky"},
    {.name = "Image10", .left = 60, .top = 660, .width = 420, .height = 420, .in = "Picture10", .drawing = "samičí rostlinka", .image = true},
    {.name = "Picture5", .left = 4680, .top = 3600, .width = 1740, .height = 2400, .in = "Picture3"},
    {.name = "Picture8", .left = 6540, .top = 3600, .width = 1740, .height = 2400, .in = "Picture3"},
};

// Colour 0 marks the six parts of the plant, colour 1 the two generations and the two species,
// colour 2 the five stages and organs of the life cycle. The field table uses the same split, so
// the colour helps the player to find the right picture.
constexpr LabellingTerm kMossTerms[] = {
    {.name = "Label1", .caption = "výtrusy", .colour = 2},
    {.name = "Label2", .caption = "čepička"},
    {.name = "Label3", .caption = "klíčící výtrus", .colour = 2},
    {.name = "Label5", .caption = "tobolka"},
    {.name = "Label6", .caption = "prvoklíček", .colour = 2},
    {.name = "Label7", .caption = "pelatky",    .colour = 2},
    {.name = "Label8", .caption = "štět"},
    // Designed with a trailing blank in its caption; the drop writes the Tag without it.
    {.name = "Label9", .caption = "lodyžka ", .tag = "lodyžka"},
    {.name = "Label10", .caption = "lístky"},
    {.name = "Label11", .caption = "příchytná vlákna"},
    {.name = "Label12", .caption = "zárodečníky",     .colour = 2},
    {.name = "Label14", .caption = "sporofyt",        .colour = 1},
    {.name = "Label15", .caption = "gametofyt",       .colour = 1},
    {.name = "Label16", .caption = "ploník ztenčený", .colour = 1},
    {.name = "Label17", .caption = "měřík čeřitý",    .colour = 1},
};

// The six fields of the moss plant stand in a column beside it, from its top down; the
// fields of the life cycle lie beside the parts of its drawings.
#define MOSS_AT(field, term, box, c, x, y, w) {.name = field, .answer = term, .on = box, .place = Place::At, .colour = c, .left = x, .top = y, .width = w}

// The first six share left 4920 and step by 480 from 420 to 2820, which keeps them above the lower
// pictures at 3600. The generation fields stand over "Picture11" and "Picture12"; the second
// drawing of its column, "Picture10", has none of its own. In "Picture12" the fields begin at
// 1150, leaving the left part to the drawing, and end at 2600 of 2700.
constexpr LabellingField kMossFields[] = {
    MOSS_AT("Label32", "čepička",          "Picture3", 0, 4920, 420,  1560),
    MOSS_AT("Label20", "tobolka",          "Picture3", 0, 4920, 900,  1560),
    MOSS_AT("Label29", "štět",             "Picture3", 0, 4920, 1380, 1560),
    MOSS_AT("Label19", "lodyžka",          "Picture3", 0, 4920, 1860, 1560),
    MOSS_AT("Label35", "lístky",           "Picture3", 0, 4920, 2340, 1560),
    MOSS_AT("Label21", "příchytná vlákna", "Picture3", 0, 4920, 2820, 1560),
    {.name = "Label23", .answer = "gametofyt", .on = "Picture11", .place = Place::Above, .colour = 1},
    {.name = "Label27", .answer = "sporofyt",  .on = "Picture12", .place = Place::Above, .colour = 1},
    MOSS_AT("Label22", "výtrusy",        "Picture12", 2, 1150, 300,  1450),
    MOSS_AT("Label31", "klíčící výtrus", "Picture12", 2, 1150, 1000, 1450),
    MOSS_AT("Label28", "prvoklíček",     "Picture12", 2, 1150, 1380, 1450),
    MOSS_AT("Label24", "pelatky",        "Picture11", 2, 60,   60,   1380),
    MOSS_AT("Label18", "zárodečníky",    "Picture10", 2, 60,   60,   1380),
    {.name = "Label33", .answer = "měřík čeřitý",    .on = "Picture8", .colour = 1},
    {.name = "Label34", .answer = "ploník ztenčený", .on = "Picture5", .colour = 1},
};

#undef MOSS_AT

// The two species photos and their answers have to stay together: "Picture5" shows plonik1.jpg and
// expects "ploník ztenčený", "Picture8" shows merik1.jpg and expects "měřík čeřitý". The three
// life-cycle boxes are drawn and get no file here.
constexpr LabellingLoad kMossLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture1",  "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Picture3",  "\\soubory\\image\\výtrusné\\39_mech.jpg"},
    {"Picture25", "\\soubory\\39_mech.jpg"},
    {"Picture5",  "\\soubory\\image\\výtrusné\\plonik1.jpg"},
    {"Picture8",  "\\soubory\\image\\výtrusné\\merik1.jpg"},
};

// Shared by the moss, clubmoss, horsetail and fern tests, each placing it for itself. The root
// test writes the same sentence out in its own table, so a change here does not reach it.
constexpr const char* kToPictures = "Doplňuj správné pojmy k uvedeným obrázkům...";
// The opening text of the same four tests. Like the other topics it is handed to
// pictureTestIntro() through introText() and not shown as it stands here.
constexpr const char* kToPicturesTopic =
    "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy k obrázkům. Nezapomeň na "
    "všechny políčka.";

// The first line begins at 1200, clear of the panel's left edge. The second stands at 6300, below
// the pictures, which end at 6000.
constexpr LabellingText kMossTexts[] = {
    {"Label26", "popis mechové rostlinky:", "Picture3", 1200, 60,   4000},
    {"Label47", kToPictures,                "Picture3", 120,  6300, 6000},
};

// ---------------------------------------------------------------- Form125: clubmosses

constexpr unsigned kClubmossColours[] = {kHeadingYellow};

// Three photos 2760 apart and 2640 wide; the last begins at 5640 and ends at 8280, inside the
// panel's 8400. They begin at 3600, and the described plant with its fields has to fit above that
// line.
#define PHOTO_BOX(box, i) {.name = box, .left = 120 + (i)*2760, .top = 3600, .width = 2640, .height = 2400, .in = "Picture3"}

// The panel takes a picture of its own with the three photos laid over its lower part, from 3600
// to 6000.
constexpr LabellingBox kClubmossBoxes[] = {
    {.name = "Picture3", .left = 120, .top = 120, .width = 8400, .height = 7320},
    PHOTO_BOX("Picture6", 0),
    PHOTO_BOX("Picture4", 1),
    PHOTO_BOX("Picture5", 2),
};

#undef PHOTO_BOX

// One colour for the whole test, so the terms give no index. Five name parts of the plant above
// and three say what a photo shows. With one term per field and no repeated captions, no separate
// tags are needed.
constexpr LabellingTerm kClubmossTerms[] = {
    {.name = "Label1", .caption = "výtrusné klásky"},
    {.name = "Label2", .caption = "vztyčené větvičky"},
    {.name = "Label3", .caption = "lodyžka s lístky"},
    {.name = "Label5", .caption = "příchytná vlákna"},
    {.name = "Label6", .caption = "poléhavá lodyha"},
    {.name = "Label7", .caption = "otisk pravěké plavuně"},
    {.name = "Label8", .caption = "plavuň pučivá"},
    {.name = "Label9", .caption = "plavuň vidlačka"},
};

// The plant across the drawing above the photos: the creeping stem along the ground with its
// roots below it, the upright branches rising from it to the spore cones at their tips.
constexpr LabellingField kClubmossFields[] = {
    pointing(fieldAt("Label18", "lodyžka s lístky", "Picture3", 0, 5400, 1800, 1800), 4560, 1560),
    pointing(fieldAt("Label21", "výtrusné klásky", "Picture3", 0, 120, 600, 1800),    2760, 720),
    pointing(fieldAt("Label23", "vztyčené větvičky", "Picture3", 0, 120, 1500, 1800), 3000, 1620),
    pointing(fieldAt("Label27", "poléhavá lodyha", "Picture3", 0, 5400, 2700, 1800),  4380, 2640),
    pointing(fieldAt("Label28", "příchytná vlákna", "Picture3", 0, 120, 2820, 1800),  2880, 3120),
    {.name = "Label34", .answer = "otisk pravěké plavuně", .on = "Picture5"},
    {.name = "Label35", .answer = "plavuň vidlačka",       .on = "Picture4"},
    {.name = "Label50", .answer = "plavuň pučivá",         .on = "Picture6"},
};

// Each of the three photos has its answer in kClubmossFields: "Picture6" is "plavuň pučivá",
// "Picture4" "plavuň vidlačka" and "Picture5" the fossil print. The leader lines there end at
// points of the picture in "Picture3", so a new plavun2.jpg would need new end points.
constexpr LabellingLoad kClubmossLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture1",  "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\plavuň vidlačka.jpg"},
    {"Picture3",  "\\soubory\\image\\výtrusné\\plavun2.jpg"},
    {"Picture6",  "\\soubory\\image\\výtrusné\\plavun3.jpg"},
    {"Picture4",  "\\soubory\\image\\výtrusné\\plavun4.jpg"},
    {"Picture5",  "\\soubory\\image\\výtrusné\\42_otisk.jpg"},
};

// The instruction begins at 6300, under the photos' end at 6000, while the title stands in the
// free strip above the plant.
constexpr LabellingText kClubmossTexts[] = {
    {"Label26", "popis rostlinky plavuně:", "Picture3", 1200, 60,   4000},
    {"Label47", kToPictures,                "Picture3", 120,  6300, 6000},
};

// ---------------------------------------------------------------- Form126: horsetails

constexpr unsigned kHorsetailColours[] = {kFruitOrange, kHeadingYellow};  // A, B

// Takes the whole place, unlike the grid macros of other tests, because the two rows differ in
// width and height and the last box of the upper row is wider than its neighbours.
#define HORSETAIL_BOX(box, x, y, w, h) { .name = box, .left = x, .top = y, .width = w, .height = h, .in = "Picture3" }

// The upper row spans 3300 to 5100, with 120 between its boxes; the lower one spans 5700 to 7200.
// The 600 between them is where the caption over the spore photos goes. "Picture12" and
// "Picture10" have the same top and height, so that a field spanning both lies level.
constexpr LabellingBox kHorsetailBoxes[] = {
    {.name = "Picture3", .left = 120, .top = 120, .width = 8400, .height = 7320},
    HORSETAIL_BOX("Picture5",  120,  3300, 1900, 1800),
    HORSETAIL_BOX("Picture6",  2140, 3300, 1900, 1800),
    HORSETAIL_BOX("Picture11", 4160, 3300, 1900, 1800),
    HORSETAIL_BOX("Picture4",  6180, 3300, 2100, 1800),
    // Side by side, under one caption.
    HORSETAIL_BOX("Picture12", 120,  5700, 2700, 1500),
    HORSETAIL_BOX("Picture10", 2940, 5700, 2700, 1500),
};

#undef HORSETAIL_BOX

// "výtrus" and "výtrus s mrštníky" are separate answers, and so are "mrštníky" and the longer one
// that contains it: the texts are matched whole, not by their beginning. The colour differs as
// well, the longer term being colour 1 and the two short ones colour 0.
constexpr LabellingTerm kHorsetailTerms[] = {
    {.name = "Label2", .caption = "výtrusnicový štět", .colour = 1},
    {.name = "Label3", .caption = "pochva"},
    {.name = "Label6", .caption = "mrštníky"},
    {.name = "Label7", .caption = "větvičky"},
    {.name = "Label9", .caption = "fosilie přesličky"},
    {.name = "Label10", .caption = "jarní lodyha", .colour = 1},
    {.name = "Label11", .caption = "výtrus"},
    {.name = "Label14", .caption = "přeslička lesní", .colour = 1},
    {.name = "Label15", .caption = "lodyžní článek"},
    {.name = "Label16", .caption = "výtrus s mrštníky", .colour = 1},
    {.name = "Label17", .caption = "letní lodyha",      .colour = 1},
};

// Leader targets are measured in the box named by `.on`, which is not the panel for each of them:
// the lines of "Label18" and "Label31" end at (2070, 360) and (1300, 700) inside "Picture12", a
// box of 2700 by 1500. "Picture11" has two fields, one above it and one on it. "Label22" hangs on
// "Picture12" and spans 2, so it also covers "Picture10".
constexpr LabellingField kHorsetailFields[] = {
    {.name = "Label27", .answer = "výtrusnicový štět", .on = "Picture5", .place = Place::Above, .colour = 1},
    // The spring stem up the drawing above the instruction: an internode between two
    // nodes, the sheath at a node right of the stem, the stem just below its cone.
    pointing(fieldAt("Label29", "lodyžní článek", "Picture3", 0, 1200, 1200, 1800), 4200, 2200),
    pointing(fieldAt("Label19", "pochva", "Picture3", 0, 5040, 1560, 1800),         4380, 1903),
    pointing(fieldAt("Label21", "jarní lodyha", "Picture3", 1, 5040, 600, 1800),    4200, 1620),
    {.name = "Label35", .answer = "fosilie přesličky", .on = "Picture6", .place = Place::Above},
    {.name = "Label23", .answer = "letní lodyha", .on = "Picture11", .place = Place::Above, .colour = 1},
    {.name = "Label24", .answer = "větvičky", .on = "Picture11"},
    {.name = "Label22", .answer = "výtrus s mrštníky", .on = "Picture12", .place = Place::Above, .colour = 1, .span = 2},
    // The spore in the middle of the photo, its elaters spread around it; each field with a
    // leader to its part: an elater's far end, the spore itself.
    pointing(fieldAt("Label18", "mrštníky", "Picture12", 0, 1440, 1140, 1200), 2070, 360),
    pointing(fieldAt("Label31", "výtrus",   "Picture12", 0, 60,   60,   1200), 1300, 700),
    {.name = "Label33", .answer = "přeslička lesní", .on = "Picture4", .place = Place::Above, .colour = 1},
};

// The points in kHorsetailFields were chosen for 40_preslicka.jpg on the panel and spora.jpg in
// "Picture12"; another photo in either place needs them measured anew. "Picture10" shows a second
// spore photo and has no field of its own besides the shared caption.
constexpr LabellingLoad kHorsetailLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture1",  "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Picture3",  "\\soubory\\image\\výtrusné\\40_preslicka.jpg"},
    {"Picture5",  "\\soubory\\image\\výtrusné\\preslicka1.jpg"},
    {"Picture6",  "\\soubory\\image\\výtrusné\\40_otisk.jpg"},
    {"Picture11", "\\soubory\\image\\výtrusné\\40_preslicka2.jpg"},
    {"Picture4",  "\\soubory\\image\\výtrusné\\40_preslicka3.jpg"},
    {"Picture10", "\\soubory\\image\\výtrusné\\spora2.jpg"},
    {"Picture12", "\\soubory\\image\\výtrusné\\spora.jpg"},
    {"Picture25", "\\soubory\\přeslička bahenní.jpg"},
};

// In this test the instruction stands in the middle, at 2640, between the described stem and the
// photos beginning at 3300. The lower end is taken, as the last photos reach 7200 of the panel's
// 7320.
constexpr LabellingText kHorsetailTexts[] = {
    {"Label26", "popis přesličky rolní:", "Picture3", 1200, 60,   4000},
    {"Label47", kToPictures,              "Picture3", 120,  2640, 5000},
};

// ---------------------------------------------------------------- Form127: ferns

constexpr unsigned kFernColours[] = {kHeadingYellow, kFruitOrange};  // photo, cycle

// The strip "Picture4" is not inside the panel, so its numbers count from the test area while the
// photos count from the panel at (120, 120). The upper photos end at 120 + 2880 = 3000 and the
// lower begin at 120 + 4800 = 4920; the strip fills 3060 to 4800 between them. Its left edge, 240,
// lines up with the photo at 120 in the panel.
constexpr LabellingBox kFernBoxes[] = {
    {.name = "Picture3", .left = 120, .top = 120, .width = 8400, .height = 7320},
    {.name = "Picture12", .left = 2400, .top = 480,  .width = 2700, .height = 2400, .in = "Picture3"},
    {.name = "Picture10", .left = 5280, .top = 480,  .width = 3000, .height = 2400, .in = "Picture3"},
    {.name = "Picture5",  .left = 120,  .top = 4800, .width = 4000, .height = 2400, .in = "Picture3"},
    {.name = "Picture11", .left = 4280, .top = 4800, .width = 4000, .height = 2400, .in = "Picture3"},
    // In front of the picture panel, between the upper and the lower photos.
    {.name = "Picture4", .left = 240, .top = 3060, .width = 8160, .height = 1740, .back = 0xE0E0E0},
};

// Six terms for the photos and five, in colour 1, for the steps of the life cycle. The steps are
// listed in alphabetical order, not in the order of the cycle, so the column does not give the
// solution away.
constexpr LabellingTerm kFernTerms[] = {
    {.name = "Label10", .caption = "fosilie kapradin"},
    {.name = "Label11", .caption = "gametofyt", .colour = 1},
    {.name = "Label9",  .caption = "kapraď samec"},
    {.name = "Label15", .caption = "kupky výtrusnic"},
    {.name = "Label17", .caption = "ledviník ztepilý"},
    {.name = "Label7", .caption = "oplození", .colour = 1},
    {.name = "Label6", .caption = "prokel",   .colour = 1},
    {.name = "Label2", .caption = "rozvíjející se list"},
    {.name = "Label3", .caption = "spodní strana listů"},
    {.name = "Label14", .caption = "sporofyt", .colour = 1},
    {.name = "Label16", .caption = "výtrus",   .colour = 1},
};

// The life-cycle strip: the steps alternate between an upper and a lower row, the first above,
// each number on the other row centred on its field. Each step keeps a column of its own, so
// that a number stands under or over its own field and beside no other.
constexpr int kCycleLeft = 1860, kCycleStep = 1240, kCycleWidth = 1080;
// Tops of the two rows in the strip. With the strip 1740 high, both rows and the text at their
// left fit into it.
constexpr int kCycleUpper = 480, kCycleLower = 960;
// Left edge of a step's column, counted from 0. Steps are 1240 apart and fields 1080 wide, which
// leaves 160 between columns. Step 4 begins at 1860 + 4 * 1240 = 6820 and ends at 7900, inside the
// strip's 8160; a sixth step would not fit.
constexpr int cycleLeft(int step) {
    return kCycleLeft + step * kCycleStep;
}
// `own` asks for the row of the step's field, otherwise the row of its number. Even steps have the
// field in the upper row: step 0 gives 480 with true and 960 with false. For step 1 the test is
// false == true, so the field goes to 960 and the number to 480. Field and number of a step thus
// never share a row.
constexpr int cycleRow(int step, bool own) {
    return (step % 2 == 0) == own ? kCycleUpper : kCycleLower;
}

// Places the field from the step alone, so reordering the cycle means changing step numbers and
// nothing else. Steps count from 0 here, while the labels shown to the player begin at "1.".
#define CYCLE_FIELD(field, term, step) {.name = field, .answer = term, .on = "Picture4", .place = Place::At, .colour = 1, .left = cycleLeft(step), .top = cycleRow(step, true), .width = kCycleWidth}
// Half the field's width minus half the number's own 240 centres the number on the field's column.
// For step 0 that is 1860 + 540 - 120 = 2280, in the lower row at 960, right under the field at
// 480.
#define CYCLE_NUMBER(label, text, step) { label, text, "Picture4", cycleLeft(step) + kCycleWidth / 2 - 120, cycleRow(step, false), 240 }

// Fields on the upper photos are placed by hand. Those at top 2115 with left 0 take the full width
// of their box, 2700 or 3000, near its foot at 2400. "Picture12" carries two: one over the middle
// of the photo and one along its foot. The last five run through the cycle in its true order,
// which is the solution.
constexpr LabellingField kFernFields[] = {
    {.name = "Label27", .answer = "rozvíjející se list", .on = "Picture3",  .place = Place::At, .left = 120, .top = 2100, .width = 2160},
    {.name = "Label22", .answer = "kupky výtrusnic",     .on = "Picture12", .place = Place::At, .left = 120, .top = 900,  .width = 2460},
    {.name = "Label31", .answer = "spodní strana listů", .on = "Picture12", .place = Place::At, .left = 0,   .top = 2115, .width = 2700},
    {.name = "Label23", .answer = "fosilie kapradin",    .on = "Picture10", .place = Place::At, .left = 0,   .top = 2115, .width = 3000},
    {.name = "Label34", .answer = "kapraď samec",     .on = "Picture5"},
    {.name = "Label13", .answer = "ledviník ztepilý", .on = "Picture11"},
    CYCLE_FIELD("Label19", "výtrus",    0),
    CYCLE_FIELD("Label20", "prokel",    1),
    CYCLE_FIELD("Label21", "gametofyt", 2),
    CYCLE_FIELD("Label24", "oplození",  3),
    CYCLE_FIELD("Label28", "sporofyt",  4),
};

// The strip "Picture4" has no file and shows its plain grey instead. "Picture3" is loaded although
// most of the panel is covered by photos and the strip; its picture is seen in the upper left,
// where "Label27" lies.
constexpr LabellingLoad kFernLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture1",  "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\kapraď samec.jpg"},
    {"Picture3",  "\\soubory\\image\\výtrusné\\41_kapradina.jpg"},
    {"Picture12", "\\soubory\\image\\výtrusné\\41_kapradina2.jpg"},
    {"Picture10", "\\soubory\\image\\výtrusné\\otisk_kapradina.jpg"},
    {"Picture5",  "\\soubory\\image\\výtrusné\\41_kapradina6.jpg"},
    {"Picture11", "\\soubory\\image\\výtrusné\\ledvinik.jpg"},
};

// The wording at the strip's left is 1680 wide, ending at 1740, short of the first column at 1860,
// and its height of 1500 lets it wrap within the strip. Each number takes the same step index as
// the field it belongs to, so "1." goes with step 0.
constexpr LabellingText kFernTexts[] = {
    {"Label26", "popis kapradin:", "Picture3", 120,  60, 2200},
    {"Label47", kToPictures,       "Picture3", 2400, 60, 5800},
    {"Label18", "Sestav správně životní cyklus kapradin - od začátku:", "Picture4", 60, 120, 1680, 1500},
    CYCLE_NUMBER("Label29", "1.", 0),
    CYCLE_NUMBER("Label32", "2.", 1),
    CYCLE_NUMBER("Label33", "3.", 2),
    CYCLE_NUMBER("Label35", "4.", 3),
    CYCLE_NUMBER("Label36", "5.", 4),
};

#undef CYCLE_FIELD
#undef CYCLE_NUMBER

// ---------------------------------------------------------------- Form132: sciences

constexpr unsigned kSciencesColours[] = {kHeadingYellow, 0xD2EF5F};  // fields, terms

// Row r (from 0) of the definitions, its bullet and its field.
constexpr int kDefinitionTop = 420, kDefinitionStep = 540;
// Single source of the row heights for bullets, texts and fields. Row 0 is at 420 and row 10 at
// 420 + 10 * 540 = 5820. Rows count from 0 here; the field and text macros count from 1 and
// subtract one before calling.
constexpr int definitionTop(int row) {
    return kDefinitionTop + row * kDefinitionStep;
}

// The bullet is 180 high and set 60 below the row's top, so that it sits beside the first line of
// the text. It ends at 1860 + 180 = 2040, and the text begins at 2100. Its row counts from 0,
// unlike that of the other two row macros.
#define BULLET(bullet, row) {.name = bullet, .left = 1860, .top = definitionTop(row) + 60, .width = 180, .height = 180, .in = "Picture3", .drawing = "odrážka", .image = true}

// Eleven bullets for eleven definitions. The two pictures at the left end at 1260 and so stay
// clear of the bullets at 1860. They are images, not boxes to drop on, and they take their files
// from kSciencesLoads, while the bullets are drawn.
constexpr LabellingBox kSciencesBoxes[] = {
    {.name = "Picture3", .left = 120, .top = 120, .width = 8400, .height = 7320},
    // The left edge holds the grade at its top and the two pictures below it.
    {.name = "Image7", .left = 60, .top = 1500, .width = 1200, .height = 1500, .in = "Picture3", .image = true},
    {.name = "Image8", .left = 60, .top = 3240, .width = 1200, .height = 1500, .in = "Picture3", .image = true},
    BULLET("Image9",  0),
    BULLET("Image10", 1),
    BULLET("Image11", 2),
    BULLET("Image12", 3),
    BULLET("Image13", 4),
    BULLET("Image14", 5),
    BULLET("Image15", 6),
    BULLET("Image16", 7),
    BULLET("Image17", 8),
    BULLET("Image18", 9),
    BULLET("Image19", 10),
};

#undef BULLET

// Terms use colour 1 throughout and the fields leave the colour out, so in this test the colour
// separates terms from fields and says nothing about which belong together.
constexpr LabellingTerm kSciencesTerms[] = {
    {.name = "Label9",  .caption = "anatomie",      .colour = 1},
    {.name = "Label10", .caption = "biochemie",     .colour = 1},
    {.name = "Label17", .caption = "cytologie",     .colour = 1},
    {.name = "Label15", .caption = "dendrologie",   .colour = 1},
    {.name = "Label6",  .caption = "ekologie",      .colour = 1},
    {.name = "Label3",  .caption = "fyziologie",    .colour = 1},
    {.name = "Label14", .caption = "genetika",      .colour = 1},
    {.name = "Label7",  .caption = "histologie",    .colour = 1},
    {.name = "Label11", .caption = "morfologie",    .colour = 1},
    {.name = "Label16", .caption = "paleoflavinka", .colour = 1},
    {.name = "Label2",  .caption = "systematika",   .colour = 1},
};

// The field of a definition row (from 1, as on screen), to the right of its text.
#define DEFINITION_FIELD(field, term, row) {.name = field, .answer = term, .on = "Picture3", .place = Place::At, .left = 6480, .top = definitionTop((row)-1) + 30, .width = 1800}

// The rows are not in screen order; the last value says to which definition a field belongs.
// "Label35" in row 1 stands at 420 + 30 = 450 and answers the text of row 1, "systematika". Moving
// a definition means changing its number here and in kSciencesTexts alike.
constexpr LabellingField kSciencesFields[] = {
    DEFINITION_FIELD("Label27", "genetika",      2),
    DEFINITION_FIELD("Label29", "dendrologie",   3),
    DEFINITION_FIELD("Label19", "biochemie",     4),
    DEFINITION_FIELD("Label21", "anatomie",      9),
    DEFINITION_FIELD("Label35", "systematika",   1),
    DEFINITION_FIELD("Label23", "histologie",    5),
    DEFINITION_FIELD("Label24", "morfologie",    11),
    DEFINITION_FIELD("Label22", "cytologie",     8),
    DEFINITION_FIELD("Label18", "fyziologie",    6),
    DEFINITION_FIELD("Label31", "ekologie",      10),
    DEFINITION_FIELD("Label33", "paleoflavinka", 7),
};

#undef DEFINITION_FIELD

// "Image7" and "Image8" are boxes of the table and get photos. The panel itself takes the plain
// background, since its content is text.
constexpr LabellingLoad kSciencesLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture1",  "\\soubory\\pozadi.jpg"},
    {"Picture3",  "\\soubory\\pozadi.jpg"},
    {"Picture9",  "\\soubory\\pozadi.jpg"},
    {"Image7",    "\\soubory\\image\\teorie\\veda.jpg"},
    {"Image8",    "\\soubory\\image\\teorie\\veda2.jpg"},
    {"Picture25", "\\soubory\\lipnicovita_veda.jpg"},
};

// Texts are 480 high in rows 540 apart, so a definition may wrap without touching the next one.
// They end at 2100 + 4260 = 6360, left of the fields at 6480.
#define DEFINITION(label, text, row) { label, text, "Picture3", 2100, definitionTop((row)-1), 4260, 480 }

// Definitions in screen order, each with the row number its field uses. The closing question calls
// definitionTop(11) directly: that row counts from 0, so it falls one step below the eleventh
// definition, at 6360, and being without a field it may use the width up to 8280. The last line is
// measured in "Picture1", not in the panel.
constexpr LabellingText kSciencesTexts[] = {
    DEFINITION("Label1",  "Věda, která se zabývá tříděním rostlin:",              1),
    DEFINITION("Label5",  "Zabývá se dědičností a proměnlivostí rostlin:",        2),
    DEFINITION("Label8",  "Nauka o stromech a dřevinách:",                        3),
    DEFINITION("Label12", "Studuje chemické pochody v živých organismech:",       4),
    DEFINITION("Label13", "Studuje tkáně a pletiva:",                             5),
    DEFINITION("Label20", "Studuje životní pochody v organismech:",               6),
    DEFINITION("Label28", "Zabývá se vyhynulými rostlinami:",                     7),
    DEFINITION("Label32", "Studuje buňky rostlin:",                               8),
    DEFINITION("Label26", "Zabývá se vnitřní stavbou orgánů rostlin:",            9),
    DEFINITION("Label36", "Zabývá se vztahy mezi organismy a jejich prostředím:", 10),
    DEFINITION("Label37", "Zabývá se vnějším tvarem rostlin:",                    11),
    {"Label39", "A nakonec: CO JE TO FLAVINKA? a čím se zabývá?", "Picture3", 2100, definitionTop(11), 6180},
    // Below the column's buttons: the result panel takes the place under the terms.
    {"Label40", "Vyber pojem a tažením jej umísti na správné políčko...", "Picture1", 60, 5280, 2880, 600},
};

#undef DEFINITION

// The names of the tests whose result panel also holds the grade.
constexpr LabellingNames kPanelNames = {
    .introText = "Label55",
    .right = "Label52",
    .percent = "Label43",
    .time = "Label46",
    .grade = "Label38",
    .captions = {"Label48", "Label44", "Label42", "Label45", "Label41"},
    .grades = {"Image3", "Image9", "Image2", "Image1", "Image12"},
};
// The tabbed tests' result panel.
constexpr LabellingNames kTabbedNames = {
    .grade = "Label50",
    .grades = {"Image7", "Image9", "Image10", "Image11", "Image12"},
};

// ---------------------------------------------------------------- Form81: leaves, on tabs

constexpr unsigned kLeafColours[] = {kLime, 0xECFA3A, 0xEFEF94, 0xC0FFFF};  // A, B, C, D

// One of the six small margin pictures, its field just above it.
#define LEAF_MARGIN(box, col, subject) {.name = box, .left = 120 + (col)*1350, .top = 480, .width = 1230, .height = 1620, .in = "Picture18", .drawing = subject}

// Parts 1 and 2 put their pictures inside a panel, while in part 3 they lie straight on the tab
// with "Picture24" behind them. Their numbers therefore include the panel's offset of 60:
// "Picture29" at 180 matches a picture at 120 in a panel. The margin drawings are nested two deep,
// in "Picture18" inside "Picture11"; the sixth begins at 120 + 5 * 1350 = 6870 and ends at 8100 of
// 8220.
constexpr LabellingBox kLeafBoxes[] = {
    {.name = "Picture6", .left = 60, .top = 60, .width = 8460, .height = 6540, .tab = 0},
    {.name = "Picture5", .left = 120,  .top = 120,  .width = 4500, .height = 2880, .in = "Picture6"},
    {.name = "Picture3", .left = 4740, .top = 120,  .width = 3600, .height = 2880, .in = "Picture6"},
    {.name = "Picture7", .left = 120,  .top = 3180, .width = 1980, .height = 2820, .in = "Picture6"},
    {.name = "Picture9", .left = 2190, .top = 3180, .width = 1980, .height = 2820, .in = "Picture6"},
    {.name = "Picture8", .left = 4260, .top = 3180, .width = 1980, .height = 2820, .in = "Picture6"},
    {.name = "Picture4", .left = 6330, .top = 3180, .width = 1980, .height = 2820, .in = "Picture6"},
    {.name = "Picture11", .left = 60, .top = 60, .width = 8460, .height = 6540, .tab = 1},
    {.name = "Picture18", .left = 120, .top = 120, .width = 8220, .height = 2280, .in = "Picture11"},
    LEAF_MARGIN("Picture12", 0, "celokrajný okraj"),
    LEAF_MARGIN("Picture16", 1, "vroubkovaný okraj"),
    LEAF_MARGIN("Picture19", 2, "pilovitý okraj"),
    LEAF_MARGIN("Picture21", 3, "dvakrát pilovitý okraj"),
    LEAF_MARGIN("Picture22", 4, "chobotnatý okraj"),
    LEAF_MARGIN("Picture15", 5, "zubatý okraj"),
    {.name = "Picture23", .left = 120, .top = 2580, .width = 2700, .height = 3420, .in = "Picture11", .drawing = "kadeřavý okraj"},
    {.name = "Picture17", .left = 2940, .top = 2580, .width = 5400, .height = 3420, .in = "Picture11"},
    // The background of part 3 lies under its pictures.
    {.name = "Picture24", .left = 60,   .top = 60,  .width = 8460, .height = 6540, .tab = 2},
    {.name = "Picture29", .left = 180,  .top = 180, .width = 5160, .height = 3000, .tab = 2},
    {.name = "Picture28", .left = 5460, .top = 180, .width = 2940, .height = 3000, .tab = 2},
    {.name = "Picture26", .left = 180,  .top = 3720, .width = 2400, .height = 2280, .tab = 2, .drawing = "řapíkatý list"},
    {.name = "Picture2",  .left = 2700, .top = 3720, .width = 2400, .height = 2280, .tab = 2, .drawing = "prorostlý list"},
};

#undef LEAF_MARGIN

// Forty-one terms: seventeen, ten and fourteen for the three parts. In parts 2 and 3 group and
// part carry the same number; the first part leaves both out. "Label6" shows a shortened caption,
// and its tag holds the full "houbovité pletivo jehlic" that the field "Label20" expects. The
// row's checks name "Label39" with "Label47" and "Label84" with "Label97", the first and last
// terms of parts 2 and 3.
constexpr LabellingTerm kLeafTerms[] = {
    {.name = "Label1", .caption = "asimilační pletivo"},
    {.name = "Label2", .caption = "cévní svazek"},
    {.name = "Label3", .caption = "cévní svazek jehlic", .colour = 2},
    {.name = "Label5", .caption = "houbovité pletivo"},
    {.name = "Label6", .caption = "houbovité pletivo jeh..", .tag = "houbovité pletivo jehlic", .colour = 2},
    {.name = "Label7", .caption = "jehlice bez pryskyřice", .colour = 1},
    {.name = "Label8", .caption = "kutikula"},
    {.name = "Label9",  .caption = "opadavé jehlice",     .colour = 1},
    {.name = "Label10", .caption = "opěrné pletivo",      .colour = 2},
    {.name = "Label11", .caption = "pokožka - epidermis", .colour = 2},
    {.name = "Label12", .caption = "průduch"},
    {.name = "Label13", .caption = "průduch jehlice",     .colour = 2},
    {.name = "Label14", .caption = "pryskyřičný kanálek", .colour = 2},
    {.name = "Label15", .caption = "spodní pokožka"},
    {.name = "Label16", .caption = "stálezelené jehlice", .colour = 1},
    {.name = "Label17", .caption = "šupinaté listy",      .colour = 1},
    // Misspelt as designed; the drop writes the Tag.
    {.name = "Label18", .caption = "vchní pokožka", .tag = "vrchní pokožka"},
    {.name = "Label39", .caption = "celokrajný", .group = 1, .part = 1},
    {.name = "Label51", .caption = "dlanitý", .colour = 1, .group = 1, .part = 1},
    {.name = "Label52", .caption = "dvakrát pilovitý", .group = 1, .part = 1},
    {.name = "Label53", .caption = "chobotnatý",       .group = 1, .part = 1},
    {.name = "Label54", .caption = "kracovitý",        .group = 1, .part = 1},
    {.name = "Label55", .caption = "lichozpeřený", .colour = 1, .group = 1, .part = 1},
    {.name = "Label56", .caption = "pilovitý", .group = 1, .part = 1},
    {.name = "Label57", .caption = "sudozpeřený", .colour = 1, .group = 1, .part = 1},
    {.name = "Label40", .caption = "vroubkovaný",  .group = 1, .part = 1},
    {.name = "Label47", .caption = "zubatý",       .group = 1, .part = 1},
    {.name = "Label84", .caption = "čárkovitý",    .group = 2, .part = 2},
    {.name = "Label85", .caption = "dlanitoklaný", .group = 2, .part = 2},
    {.name = "Label86", .caption = "dlanitosečný", .group = 2, .part = 2},
    {.name = "Label87", .caption = "jehlicovitý",  .group = 2, .part = 2},
    {.name = "Label88", .caption = "ledvinitý",    .group = 2, .part = 2},
    {.name = "Label89", .caption = "obvejčitý",    .group = 2, .part = 2},
    {.name = "Label90", .caption = "prorostlý",       .colour = 3, .group = 2, .part = 2},
    {.name = "Label91", .caption = "přeslenité",      .colour = 3, .group = 2, .part = 2},
    {.name = "Label92", .caption = "přízemní růžice", .colour = 3, .group = 2, .part = 2},
    {.name = "Label93", .caption = "řapíkatý",        .colour = 3, .group = 2, .part = 2},
    {.name = "Label94", .caption = "srdčitý", .group = 2, .part = 2},
    {.name = "Label95", .caption = "střídavé", .colour = 3, .group = 2, .part = 2},
    {.name = "Label96", .caption = "vejčitý", .group = 2, .part = 2},
    {.name = "Label97", .caption = "vstřícné", .colour = 3, .group = 2, .part = 2},
};

// Fields of the second and third part repeat the group of their terms, 1 or 2, which fieldAt()
// takes as its last value; leaving it out would put a field into group 0. The leaf shapes stand in
// columns at 60, 1335, 2610 and 3885 and rows at 1200 and 2700, so "srdčitý" at (60, 2700) is the
// first shape of the lower row. The rows of the table do not follow that order.
constexpr LabellingField kLeafFields[] = {
    // The needle's section, round, from its skin on the upper left into its middle on the
    // right, the fields left and right of it in turn.
    fieldAt("Label25", "průduch jehlice",          "Picture3", 2, 1560, 720,  1980),
    fieldAt("Label19", "cévní svazek jehlic",      "Picture3", 2, 1560, 1680, 1980),
    fieldAt("Label20", "houbovité pletivo jehlic", "Picture3", 2, 60,   2160, 1980),
    fieldAt("Label22", "pokožka - epidermis",      "Picture3", 2, 60,   240,  1980),
    fieldAt("Label27", "pryskyřičný kanálek",      "Picture3", 2, 60,   1200, 1980),
    fieldAt("Label29", "opěrné pletivo",           "Picture3", 2, 1560, 2520, 1980),
    {.name = "Label21", .answer = "šupinaté listy",         .on = "Picture4", .colour = 1},
    {.name = "Label28", .answer = "jehlice bez pryskyřice", .on = "Picture8", .colour = 1},
    {.name = "Label34", .answer = "stálezelené jehlice",    .on = "Picture7", .colour = 1},
    {.name = "Label35", .answer = "opadavé jehlice",        .on = "Picture9", .colour = 1},
    // The leaf's section, its layers from the top down, the fields left and right of it in
    // turn at the height of their layer.
    fieldAt("Label23", "kutikula",           "Picture5", 0, 120,  180,  2040),
    fieldAt("Label24", "vrchní pokožka",     "Picture5", 0, 2340, 480,  2040),
    fieldAt("Label26", "asimilační pletivo", "Picture5", 0, 120,  900,  2040),
    fieldAt("Label32", "průduch",            "Picture5", 0, 120,  2520, 2040),
    fieldAt("Label33", "spodní pokožka",     "Picture5", 0, 2340, 2160, 2040),
    fieldAt("Label31", "cévní svazek",       "Picture5", 0, 2340, 1320, 2040),
    fieldAt("Label37", "houbovité pletivo",  "Picture5", 0, 120,  1740, 2040),
    {.name = "Label74", .answer = "celokrajný",       .on = "Picture12", .place = Place::Above, .group = 1},
    {.name = "Label75", .answer = "vroubkovaný",      .on = "Picture16", .place = Place::Above, .group = 1},
    {.name = "Label76", .answer = "pilovitý",         .on = "Picture19", .place = Place::Above, .group = 1},
    {.name = "Label77", .answer = "dvakrát pilovitý", .on = "Picture21", .place = Place::Above, .group = 1},
    {.name = "Label78", .answer = "chobotnatý",       .on = "Picture22", .place = Place::Above, .group = 1},
    {.name = "Label79", .answer = "zubatý",           .on = "Picture15", .place = Place::Above, .group = 1},
    {.name = "Label80", .answer = "kracovitý", .on = "Picture23", .group = 1},
    // Three compound leaves side by side, each field over its leaf.
    fieldAt("Label68", "sudozpeřený",  "Picture17", 1, 120,  60, 1560, 1),
    fieldAt("Label69", "lichozpeřený", "Picture17", 1, 1920, 60, 1560, 1),
    fieldAt("Label70", "dlanitý",      "Picture17", 1, 3720, 60, 1560, 1),
    // The leaf shapes in two rows of four, each field under its shape; the four arrangements
    // two by two, each field under its stem.
    fieldAt("Label58", "čárkovitý",       "Picture29", 0, 60,   1200, 1200, 2),
    fieldAt("Label59", "ledvinitý",       "Picture29", 0, 1335, 2700, 1200, 2),
    fieldAt("Label60", "srdčitý",         "Picture29", 0, 60,   2700, 1200, 2),
    fieldAt("Label61", "přízemní růžice", "Picture28", 3, 60,   1200, 1380, 2),
    fieldAt("Label62", "přeslenité",      "Picture28", 3, 1500, 1200, 1380, 2),
    fieldAt("Label63", "střídavé",        "Picture28", 3, 60,   2700, 1380, 2),
    fieldAt("Label64", "vstřícné",        "Picture28", 3, 1500, 2700, 1380, 2),
    {.name = "Label65", .answer = "prorostlý", .on = "Picture2", .colour = 3, .group = 2},
    fieldAt("Label71", "dlanitosečný", "Picture29", 0, 3885, 2700, 1200, 2),
    fieldAt("Label72", "jehlicovitý",  "Picture29", 0, 1335, 1200, 1200, 2),
    fieldAt("Label73", "dlanitoklaný", "Picture29", 0, 2610, 2700, 1200, 2),
    {.name = "Label82", .answer = "řapíkatý", .on = "Picture26", .colour = 3, .group = 2},
    fieldAt("Label66", "vejčitý",   "Picture29", 0, 2610, 1200, 1200, 2),
    fieldAt("Label67", "obvejčitý", "Picture29", 0, 3885, 1200, 1200, 2),
};

// One file may serve two pictures: 78_borovice2.jpg is shown in the test as "Picture7" and on the
// opening panel as "Picture31". The composed pictures "Picture3", "Picture5", "Picture17",
// "Picture28" and "Picture29" carry fields placed by coordinates, so a new file for one of them
// needs its fields checked.
constexpr LabellingLoad kLeafLoads[] = {
    {"Picture5",  "\\soubory\\78_list.jpg"},
    {"Picture3",  "\\soubory\\78_jehlice.jpg"},
    {"Picture6",  "\\soubory\\pozadi.jpg"},
    {"Picture11", "\\soubory\\pozadi.jpg"},
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture24", "\\soubory\\pozadi.jpg"},
    {"Picture1",  "\\soubory\\pozadi.jpg"},
    {"Picture10", "\\soubory\\pozadi.jpg"},
    {"Picture20", "\\soubory\\pozadi.jpg"},
    {"Picture18", "\\soubory\\78_listy_okraje.jpg"},
    {"Picture17", "\\soubory\\78_slozene_listy.jpg"},
    {"Picture25", "\\soubory\\katalpa nádherná.jpg"},
    {"Picture29", "\\soubory\\78_tvary_listu.jpg"},
    {"Picture28", "\\soubory\\78_postaveni_listu.jpg"},
    {"Picture4",  "\\soubory\\image\\nahosemenné\\36_cypris.jpg"},
    {"Picture7",  "\\soubory\\image\\teorie\\78_borovice2.jpg"},
    {"Picture9",  "\\soubory\\image\\teorie\\81_modrin.jpg"},
    {"Picture8",  "\\soubory\\image\\nahosemenné\\36_tis.jpg"},
    {"Picture30", "\\soubory\\image\\nahosemenné\\36_jedle.jpg"},
    {"Picture31", "\\soubory\\image\\teorie\\78_borovice2.jpg"},
    {"Picture27", "\\soubory\\image\\teorie\\78_javor.jpg"},
};

// The wood test keeps the same sentence in a constant of its own; a change of wording has to be
// made in both.
constexpr const char* kLeafReminder = "Nezapomeň vyplnit všechny části testu: 1.-3. část!";

// Each line names a panel and so needs no tab of its own, unlike the reminders of the wood test.
// The heading over the two attachment drawings is measured in "Picture24": 3300 there is 3360 on
// the tab, between the pictures ending at 3180 and the drawings at 3720.
constexpr LabellingText kLeafTexts[] = {
    {"Label36", kLeafReminder,               "Picture6",  120, 6180, 8220},
    {"Label81", kLeafReminder,               "Picture11", 120, 6180, 8220},
    {"Label83", "Přisedání listu na stonek", "Picture24", 120, 3300, 5040},
    {"Label98", kLeafReminder,               "Picture24", 120, 6180, 8220},
};

// All three get their files in kLeafLoads; a name added here needs a row there as well.
constexpr const char* kLeafIntroPhotos[] = {"Picture31", "Picture30", "Picture27"};

// ---------------------------------------------------------------- Form92, Form93: fruits

// Both fruit tests: nine photos in three rows of three on each part's panel, every photo
// with its plant field along the top edge and its fruit-type field along the bottom edge.
constexpr unsigned kFruitColours[] = {0xF5B010, 0xFDDC97};  // plant, fruit type

// A grid of three by three: columns 2760 and rows 1920 apart, with 120 between photos either way.
// The last photo begins at (5640, 4200) and ends at (8280, 6000). The 360 above the first row
// holds the panel's heading, and the space under the last one the reminder at 6180.
#define FRUIT_PHOTO(box, panel, col, row) {.name = box, .left = 120 + (col)*2760, .top = 360 + (row)*1920, .width = 2640, .height = 1800, .in = panel}

// Used by both fruit tests through fruitTest(), so moving or renaming a photo affects the fields,
// loads and texts of the dry and the fleshy fruits alike. The names run in no order within a
// panel; the last two values say where a photo stands.
constexpr LabellingBox kFruitBoxes[] = {
    {.name = "Picture6", .left = 60, .top = 60, .width = 8460, .height = 6540, .tab = 0},
    FRUIT_PHOTO("Picture33", "Picture6", 0, 0),
    FRUIT_PHOTO("Picture24", "Picture6", 1, 0),
    FRUIT_PHOTO("Picture26", "Picture6", 2, 0),
    FRUIT_PHOTO("Picture28", "Picture6", 0, 1),
    FRUIT_PHOTO("Picture29", "Picture6", 1, 1),
    FRUIT_PHOTO("Picture30", "Picture6", 2, 1),
    FRUIT_PHOTO("Picture31", "Picture6", 0, 2),
    FRUIT_PHOTO("Picture32", "Picture6", 1, 2),
    FRUIT_PHOTO("Picture16", "Picture6", 2, 2),
    {.name = "Picture2", .left = 60, .top = 60, .width = 8460, .height = 6540, .tab = 1},
    FRUIT_PHOTO("Picture3",  "Picture2", 0, 0),
    FRUIT_PHOTO("Picture12", "Picture2", 1, 0),
    FRUIT_PHOTO("Picture11", "Picture2", 2, 0),
    FRUIT_PHOTO("Picture9",  "Picture2", 0, 1),
    FRUIT_PHOTO("Picture8",  "Picture2", 1, 1),
    FRUIT_PHOTO("Picture7",  "Picture2", 2, 1),
    FRUIT_PHOTO("Picture5",  "Picture2", 0, 2),
    FRUIT_PHOTO("Picture4",  "Picture2", 1, 2),
    FRUIT_PHOTO("Picture13", "Picture2", 2, 2),
};

#undef FRUIT_PHOTO

// A plant name or a fruit type in the term column of part `part`, its hider group.
constexpr LabellingTerm plantTerm(const char* name, const char* caption, int part) {
    // Plant terms leave out colour and tag: the caption itself is compared. Taking group and part
    // from one value keeps them equal, as the fields use the same number for their group.
    return {.name = name, .caption = caption, .group = part, .part = part};
}
// `tag` is needed just where a caption occurs more than once in a part. Left as nullptr, it makes
// termTag() fall back to the caption.
constexpr LabellingTerm fruitTerm(const char* name, const char* caption, int part,
                                  const char* tag = nullptr) {
    // Colour 1 is the fruit-type entry of kFruitColours and is also the colour of the fruit
    // fields, so a player sees from the colour which of a photo's two fields a term fits.
    return {.name = name, .caption = caption, .tag = tag, .colour = 1, .group = part, .part = part};
}

// The plant field and the fruit-type field of a photo.
constexpr LabellingField plantField(const char* name, const char* on, int part,
                                    const char* answer) {
    // Takes one answer, because no plant name occurs twice within a part. The place is left at the
    // struct's default, which keeps this field apart from the fruit-type field at the foot of the
    // same photo.
    return {.name = name, .answer = answer, .on = on, .group = part};
}
// Up to four answers, enough for the four "lusk" terms of the dry fruits. A nullptr means no
// further answer, and acceptedAnswers() passes over it.
constexpr LabellingField fruitField(const char* name, const char* on, int part, const char* answer,
                                    const char* answer2 = nullptr, const char* answer3 = nullptr,
                                    const char* answer4 = nullptr) {
    // Place::Foot puts the field at the lower edge, so it does not cover the plant field on the
    // same photo. Both fields name the same `on`; a photo without one of the two rows would be
    // asked about only half.
    return {.name = name,
            .answer = answer,
            .answer2 = answer2,
            .answer3 = answer3,
            .answer4 = answer4,
            .on = on,
            .place = Place::Foot,
            .colour = 1,
            .group = part};
}

// Each part has nine plants and nine fruit types for its nine photos. A fruit type that fits
// several photos appears as often as it is needed: "nažka" twice, "šešulka" twice and "lusk" four
// times. The copies look alike on screen and differ by blanks in the tag, so neither the tags nor
// the answers may be trimmed or tidied.
constexpr LabellingTerm kDryTerms[] = {
    plantTerm("Label1",  "buk",           0),
    plantTerm("Label2",  "dub",           0),
    plantTerm("Label3",  "hluchavkovité", 0),
    plantTerm("Label5",  "kmín",          0),
    plantTerm("Label6",  "líska",         0),
    plantTerm("Label7",  "proso",         0),
    plantTerm("Label8",  "oves",          0),
    plantTerm("Label9",  "pampeliška",    0),
    plantTerm("Label33", "slunečnice",    0),
    fruitTerm("Label73", "dvounažka", 0),
    fruitTerm("Label74", "nažka",     0),
    fruitTerm("Label67", "nažka", 0, " nažka"),
    fruitTerm("Label72", "obilka",          0),
    fruitTerm("Label71", "ochmýřená nažka", 0),
    fruitTerm("Label69", "oříšek",          0),
    fruitTerm("Label70", "obilka kulatá",   0),
    fruitTerm("Label68", "trojboká nažka",  0),
    fruitTerm("Label75", "tvrdka",          0),
    plantTerm("Label85", "fazole",   1),
    plantTerm("Label86", "hrách",    1),
    plantTerm("Label79", "jírovec",  1),
    plantTerm("Label84", "kokoška",  1),
    plantTerm("Label83", "mák",      1),
    plantTerm("Label81", "penízek",  1),
    plantTerm("Label82", "řepka",    1),
    plantTerm("Label80", "trnovník", 1),
    plantTerm("Label87", "vikev",    1),
    // Four "lusk" and two "šešulka" told apart by blanks in their Tags.
    fruitTerm("Label52", "lusk", 1),
    fruitTerm("Label51", "lusk", 1, " lusk"),
    fruitTerm("Label78", "lusk", 1, "lusk "),
    fruitTerm("Label53", "lusk", 1, " lusk "),
    fruitTerm("Label54", "ostnitá tobolka", 1),
    fruitTerm("Label76", "šešule",          1),
    fruitTerm("Label55", "šešulka",         1),
    fruitTerm("Label77", "šešulka", 1, " šešulka"),
    fruitTerm("Label39", "tobolka", 1),
};

// The four tags of the "lusk" terms, to be kept equal to those in kDryTerms. Each of the four
// fields accepts all of them, so it does not matter which copy lands on which photo.
constexpr const char* kLusk[] = {"lusk", " lusk", "lusk ", " lusk "};

// Two rows a photo, first the plant, then the fruit type, in the reading order of the grid. Where
// a type has several copies the field lists each copy's tag: "Label56" and "Label58" both take
// "nažka" and " nažka". With one tag missing from a field, a term that looks right would be
// counted as wrong there.
constexpr LabellingField kDryFields[] = {
    plantField("Label32", "Picture33", 0, "líska"),
    fruitField("Label34", "Picture33", 0, "oříšek"),
    plantField("Label19", "Picture24", 0, "hluchavkovité"),
    fruitField("Label35", "Picture24", 0, "tvrdka"),
    plantField("Label21", "Picture26", 0, "pampeliška"),
    fruitField("Label37", "Picture26", 0, "ochmýřená nažka"),
    plantField("Label22", "Picture28", 0, "buk"),
    fruitField("Label40", "Picture28", 0, "trojboká nažka"),
    plantField("Label24", "Picture29", 0, "oves"),
    fruitField("Label47", "Picture29", 0, "obilka"),
    plantField("Label26", "Picture30", 0, "dub"),
    fruitField("Label56", "Picture30", 0, "nažka", " nažka"),
    plantField("Label27", "Picture31", 0, "proso"),
    fruitField("Label57", "Picture31", 0, "obilka kulatá"),
    plantField("Label29", "Picture32", 0, "slunečnice"),
    fruitField("Label58", "Picture32", 0, "nažka", " nažka"),
    plantField("Label4", "Picture16", 0, "kmín"),
    fruitField("Label59", "Picture16", 0, "dvounažka"),
    plantField("Label11", "Picture3", 1, "mák"),
    fruitField("Label10", "Picture3", 1, "tobolka"),
    plantField("Label62", "Picture12", 1, "vikev"),
    fruitField("Label61", "Picture12", 1, kLusk[0], kLusk[1], kLusk[2], kLusk[3]),
    plantField("Label60", "Picture11", 1, "řepka"),
    fruitField("Label30", "Picture11", 1, "šešule"),
    plantField("Label28", "Picture9", 1, "penízek"),
    fruitField("Label25", "Picture9", 1, "šešulka", " šešulka"),
    plantField("Label23", "Picture8", 1, "trnovník"),
    fruitField("Label18", "Picture8", 1, kLusk[0], kLusk[1], kLusk[2], kLusk[3]),
    plantField("Label17", "Picture7", 1, "kokoška"),
    fruitField("Label16", "Picture7", 1, "šešulka", " šešulka"),
    plantField("Label15", "Picture5", 1, "fazole"),
    fruitField("Label14", "Picture5", 1, kLusk[0], kLusk[1], kLusk[2], kLusk[3]),
    plantField("Label13", "Picture4", 1, "jírovec"),
    fruitField("Label12", "Picture4", 1, "ostnitá tobolka"),
    plantField("Label64", "Picture13", 1, "hrách"),
    fruitField("Label63", "Picture13", 1, kLusk[0], kLusk[1], kLusk[2], kLusk[3]),
};

// Three photos appear twice, in the test and on the opening panel: 08_mak2.jpg, 13_fazol.jpg and
// 13_liska.jpg. The files fix the answers of kDryFields, so "Picture7" with 13_kokoska.jpg belongs
// to "kokoška" and "šešulka".
constexpr LabellingLoad kDryLoads[] = {
    {"Picture25", "\\soubory\\buk lesní.jpg"},
    {"Picture19", "\\soubory\\pozadi.jpg"},
    {"Picture23", "\\soubory\\image\\plody\\08_mak2.jpg"},
    {"Picture27", "\\soubory\\image\\plody\\13_fazol.jpg"},
    {"Picture22", "\\soubory\\image\\plody\\13_liska.jpg"},
    {"Picture24", "\\soubory\\image\\hluchavkovité\\29_tvrdka.jpg"},
    {"Picture26", "\\soubory\\image\\plody\\13_nazka_pampeliska.jpg"},
    {"Picture28", "\\soubory\\image\\plody\\13_buk.jpg"},
    {"Picture29", "\\soubory\\image\\plody\\13_oves.jpg"},
    {"Picture30", "\\soubory\\image\\plody\\13_dub_letni.jpg"},
    {"Picture31", "\\soubory\\image\\plody\\13_proso.jpg"},
    {"Picture33", "\\soubory\\image\\plody\\13_liska.jpg"},
    {"Picture32", "\\soubory\\image\\plody\\13_nazka_slunecnice.jpg"},
    {"Picture16", "\\soubory\\image\\plody\\13_kmin.jpg"},
    {"Picture3",  "\\soubory\\image\\plody\\08_mak2.jpg"},
    {"Picture12", "\\soubory\\image\\plody\\08_vikev.jpg"},
    {"Picture11", "\\soubory\\image\\plody\\13_repka.jpg"},
    {"Picture9",  "\\soubory\\image\\plody\\13_penizek.jpg"},
    {"Picture8",  "\\soubory\\image\\plody\\13_trnovnik.jpg"},
    {"Picture7",  "\\soubory\\image\\plody\\13_kokoska.jpg"},
    {"Picture5",  "\\soubory\\image\\plody\\13_fazol.jpg"},
    {"Picture4",  "\\soubory\\image\\plody\\13_jirovec.jpg"},
    {"Picture13", "\\soubory\\image\\plody\\13_hrach.jpg"},
    {"Picture6",  "\\soubory\\pozadi.jpg"},
    {"Picture2",  "\\soubory\\pozadi.jpg"},
};

// Names two parts where the wood and leaf reminders name three.
constexpr const char* kDryReminder = "Nezapomeň vyplnit všechny části testu 1. - 2.!";

// Both panels get a heading in the 360 above the first row of photos and a reminder under the
// last. The control names differ per panel although the reminder's wording is the same.
constexpr LabellingText kDryTexts[] = {
    {"Label20", "Suché - nepukavé plody - přiřaď správné pojmy:", "Picture6", 120, 60,   8220},
    {"Label36", kDryReminder,                                     "Picture6", 120, 6180, 8220},
    {"Label66", "Suché - pukavé plody - přiřaď správné pojmy:",   "Picture2", 120, 60,   8220},
    {"Label65", kDryReminder,                                     "Picture2", 120, 6180, 8220},
};

// Repeated captions are told apart within a part only. "bobule", "malvice" and "peckovice" come
// back in the second part with the same plain tag, which does no harm as long as terms stay in
// their own part. "Label74" needs its tag for another reason too: its caption ends in a blank,
// which no field lists.
constexpr LabellingTerm kFleshyTerms[] = {
    plantTerm("Label1",  "ananas",     0),
    plantTerm("Label2",  "citron",     0),
    plantTerm("Label3",  "jablko",     0),
    plantTerm("Label5",  "jeřabiny",   0),
    plantTerm("Label6",  "meloun",     0),
    plantTerm("Label7",  "nektarinka", 0),
    plantTerm("Label8",  "ostružina",  0),
    plantTerm("Label9",  "paprika",    0),
    plantTerm("Label33", "švestka",    0),
    fruitTerm("Label73", "bobule", 0),
    // The second copies: a leading blank in the Tag, and here a trailing one in the caption.
    fruitTerm("Label74", "bobule ", 0, " bobule"),
    fruitTerm("Label67", "malvice",   0),
    fruitTerm("Label72", "malvičky",  0),
    fruitTerm("Label71", "peckovice", 0),
    fruitTerm("Label69", "peckovice", 0, " peckovice"),
    fruitTerm("Label70", "souplodí peckoviček",   0),
    fruitTerm("Label68", "zdužnatělé plodenství", 0),
    fruitTerm("Label75", "zvláštní bobule",       0),
    plantTerm("Label85", "banán",               1),
    plantTerm("Label86", "bez černý",           1),
    plantTerm("Label79", "hloh jednosemenný",   1),
    plantTerm("Label84", "hroznové víno",       1),
    plantTerm("Label83", "hruška",              1),
    plantTerm("Label81", "jahoda",              1),
    plantTerm("Label82", "meruňka",             1),
    plantTerm("Label80", "šípek",               1),
    plantTerm("Label87", "vraní oko čtyřlisté", 1),
    fruitTerm("Label52", "bobule",                1),
    fruitTerm("Label51", "malvice",               1),
    fruitTerm("Label78", "peckovičky",            1),
    fruitTerm("Label53", "peckovice",             1),
    fruitTerm("Label54", "plodenství bobulí",     1),
    fruitTerm("Label76", "plodenství peckoviček", 1),
    fruitTerm("Label55", "protáhlá bobule",       1),
    fruitTerm("Label77", "souplodí nažek",        1),
    fruitTerm("Label39", "souplodí nažek", 1, " souplodí nažek"),
};

// The same photo names and label names as for the dry fruits, with other answers. "Label10" and
// "Label61" accept each other's term, so "peckovičky" and "plodenství peckoviček" may be exchanged
// between those two photos. Both "souplodí nažek" fields accept both copies of that term.
constexpr LabellingField kFleshyFields[] = {
    plantField("Label32", "Picture33", 0, "jablko"),
    fruitField("Label34", "Picture33", 0, "malvice"),
    plantField("Label19", "Picture24", 0, "nektarinka"),
    fruitField("Label35", "Picture24", 0, "peckovice", " peckovice"),
    plantField("Label21", "Picture26", 0, "paprika"),
    fruitField("Label37", "Picture26", 0, "bobule", " bobule"),
    plantField("Label22", "Picture28", 0, "ostružina"),
    fruitField("Label40", "Picture28", 0, "souplodí peckoviček"),
    plantField("Label24", "Picture29", 0, "citron"),
    fruitField("Label47", "Picture29", 0, "zvláštní bobule"),
    plantField("Label26", "Picture30", 0, "jeřabiny"),
    fruitField("Label56", "Picture30", 0, "malvičky"),
    plantField("Label27", "Picture31", 0, "meloun"),
    fruitField("Label57", "Picture31", 0, "bobule", " bobule"),
    plantField("Label29", "Picture32", 0, "švestka"),
    fruitField("Label58", "Picture32", 0, "peckovice", " peckovice"),
    plantField("Label4", "Picture16", 0, "ananas"),
    fruitField("Label59", "Picture16", 0, "zdužnatělé plodenství"),
    plantField("Label11", "Picture3", 1, "bez černý"),
    fruitField("Label10", "Picture3", 1, "plodenství peckoviček", "peckovičky"),
    plantField("Label62", "Picture12", 1, "hloh jednosemenný"),
    fruitField("Label61", "Picture12", 1, "peckovičky", "plodenství peckoviček"),
    plantField("Label60", "Picture11", 1, "meruňka"),
    fruitField("Label30", "Picture11", 1, "peckovice"),
    plantField("Label28", "Picture9", 1, "vraní oko čtyřlisté"),
    fruitField("Label25", "Picture9", 1, "bobule"),
    plantField("Label23", "Picture8", 1, "hroznové víno"),
    fruitField("Label18", "Picture8", 1, "plodenství bobulí"),
    plantField("Label17", "Picture7", 1, "banán"),
    fruitField("Label16", "Picture7", 1, "protáhlá bobule"),
    plantField("Label15", "Picture5", 1, "hruška"),
    fruitField("Label14", "Picture5", 1, "malvice"),
    plantField("Label13", "Picture4", 1, "jahoda"),
    fruitField("Label12", "Picture4", 1, "souplodí nažek", " souplodí nažek"),
    plantField("Label64", "Picture13", 1, "šípek"),
    fruitField("Label63", "Picture13", 1, "souplodí nažek", " souplodí nažek"),
};

// Follows the box names shared with the dry fruits but gives them other photos, and that is what
// makes the same window a different test. "Picture23", "Picture27" and "Picture22" are the opening
// photos; the last two repeat files also used in the grid.
constexpr LabellingLoad kFleshyLoads[] = {
    {"Picture25", "\\soubory\\plod_ananasovník.jpg"},
    {"Picture19", "\\soubory\\pozadi.jpg"},
    {"Picture23", "\\soubory\\image\\plody\\13_rajce.jpg"},
    {"Picture27", "\\soubory\\image\\plody\\13_bez_cerny.jpg"},
    {"Picture22", "\\soubory\\image\\plody\\13_nektarinka.jpg"},
    {"Picture24", "\\soubory\\image\\plody\\13_nektarinka.jpg"},
    {"Picture26", "\\soubory\\image\\plody\\13_paprika.jpg"},
    {"Picture28", "\\soubory\\image\\plody\\13_ostruzinik.jpg"},
    {"Picture29", "\\soubory\\image\\plody\\13_citron.jpg"},
    {"Picture30", "\\soubory\\image\\plody\\13_jerab_ptaci.jpg"},
    {"Picture31", "\\soubory\\image\\plody\\13_meloun.jpg"},
    {"Picture33", "\\soubory\\image\\plody\\13_jablko.jpg"},
    {"Picture32", "\\soubory\\image\\plody\\13_svestka.jpg"},
    {"Picture16", "\\soubory\\image\\jednoděložné\\38_ananas.jpg"},
    {"Picture3",  "\\soubory\\image\\plody\\13_bez_cerny.jpg"},
    {"Picture12", "\\soubory\\image\\plody\\13_hloh.jpg"},
    {"Picture11", "\\soubory\\image\\plody\\13_merunka.jpg"},
    {"Picture9",  "\\soubory\\image\\plody\\13_vrani_oko.jpg"},
    {"Picture8",  "\\soubory\\image\\plody\\13_vino.jpg"},
    {"Picture7",  "\\soubory\\image\\plody\\13_banan.jpg"},
    {"Picture5",  "\\soubory\\image\\plody\\13_hruska.jpg"},
    {"Picture4",  "\\soubory\\image\\plody\\13_souplodi_jahoda.jpg"},
    {"Picture13", "\\soubory\\image\\růžovité\\27_sipek.jpg"},
    {"Picture6",  "\\soubory\\pozadi.jpg"},
    {"Picture2",  "\\soubory\\pozadi.jpg"},
};

// Speaks of parts A and B, as the tabs and headings of this test do, and not of numbered parts.
constexpr const char* kFleshyReminder = "Nezapomeň vyplnit všechny části testu A-B!";

// The same controls and places as in kDryTexts, because both tests use the same boxes; only the
// wording differs.
constexpr LabellingText kFleshyTexts[] = {
    {"Label20", "Dužnaté plody - A - přiřaď správné pojmy:", "Picture6", 120, 60,   8220},
    {"Label36", kFleshyReminder,                             "Picture6", 120, 6180, 8220},
    {"Label66", "Dužnaté plody - B - přiřaď správné pojmy:", "Picture2", 120, 60,   8220},
    {"Label65", kFleshyReminder,                             "Picture2", 120, 6180, 8220},
};

// One list for both tests: the names are the same, and each test's own load table decides which
// photos they show.
constexpr const char* kFruitIntroPhotos[] = {"Picture23", "Picture27", "Picture22"};

// clang-format on

// The two fruit tests share their window: two tabs of nine photos, the same names, the same
// warning; a row gives the texts, terms, fields and pictures.
LabellingTest fruitTest(LabellingTest t) {
    // Works on a copy of the row and overwrites the members set below, so a value given for one of
    // them in the row would be lost; the row should set just what differs. The faces are cut to
    // the first two of kTabbedFaces, one for each of the two tabs. The views point into constexpr
    // arrays of this file, which live as long as the program.
    t.panels = Panels::Tabbed;
    t.version = "Label31";
    t.intro = "Picture19";
    t.area = "SSTab1";
    t.result = "Picture21";
    t.names = kTabbedNames;
    t.colours = kFruitColours;
    t.boxes = kFruitBoxes;
    t.introPhotos = kFruitIntroPhotos;
    t.areaFaces = std::span(kTabbedFaces, 2);
    t.faceLeft = 11040;
    t.faceTop = 5625;
    t.partColumns = {"Picture1", "Picture10"};
    t.warnings = {nullptr, "Nevyplnil jsi druhou část testu - B!"};
    return t;
}

}  // namespace

// The full list of tests, fifteen rows in a fixed order. It is handed out by reference to one
// shared constant list, so callers may keep pointers to its rows, as labellingTest() does. To add
// a test, write its tables above and add one row here; labellingTest() and labellingFiles() then
// find it by themselves.
const std::vector<LabellingTest>& labellingTests() {
    // Built on the first call and kept until the program ends; C++ makes that first construction
    // happen once even if several threads arrive together. Being const, the vector never grows or
    // moves its rows. The designated initialisers have to follow the order in which the struct
    // declares its members, so a new value goes at its member's place and not at the end.
    static const std::vector<LabellingTest> tests = {
        {.form = windows::CellLabelling,
         .title = "FLAVINKA - TEST - Rostlinná buňka",
         .heading = "Otestuj své znalosti v popisu rostlinné buňky:",
         .introHeading = "Rostlinná buňka...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy k popisu "
                       "rostlinné buňky. Nezapomeň na druhou část - \"stavba organismu\".",
         .testName = " Rostlinná buňka",
         .flags = 17,
         .gradeOn = "Picture3",
         .colours = kCellColours,
         .boxes = kCellBoxes,
         .terms = kCellTerms,
         .fields = kCellFields,
         .loads = kCellLoads,
         .texts = kCellTexts,
         .areaFaces = kCellFaces,
         .gradeOneFaces = true,
         // Beside the order instruction, in the room between the drawing and the order terms.
         .faceTop = 4710,
         .faceHeight = 495},
        {.form = windows::WoodLabelling,
         .title = "FLAVINKA - TEST - Dřevo",
         .heading = nullptr,
         .introHeading = "Dřevo...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "stavbě a vzorkům dřeva. Nezapomeň na všechny políčka.",
         .testName = " Dřevo",
         .panels = Panels::Tabbed,
         .version = "Label31",
         .intro = "Picture19",
         .area = "SSTab1",
         .column = "Picture1",
         .result = "Picture21",
         .names = kTabbedNames,
         .colours = kWoodColours,
         .boxes = kWoodBoxes,
         .terms = kWoodTerms,
         .fields = kWoodFields,
         .loads = kWoodLoads,
         .texts = kWoodTexts,
         .introPhotos = kWoodIntroPhotos,
         .areaFaces = kTabbedFaces,
         .gradeOneFaces = true,
         .faceLeft = 11040,
         .faceTop = 5625,
         .tabs = {"1. Stavba dřeva", "2. Vzorky dřev - A", "3. Vzorky dřev - B"},
         .partColumns = {"Picture1", "Picture10", "Picture20"},
         .checks = {{{nullptr, nullptr}, {"Label39", "Label55"}, {"Label84", "Label89"}}},
         .warnings = {nullptr, "Nevyplnil jsi druhou část testu - 2.A!",
                      "Nevyplnil jsi třetí část testu - 3.B!"},
         .zoomCaption = "zvětšený obrázek - kliknutím do obrázku okno zavři..."},
        {.form = windows::StemsLabelling,
         .title = "FLAVINKA - TEST - STONKY",
         .heading = "Otestuj své znalosti v popisu stonků rostlin:",
         .introHeading = "Stonek...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "stonkům rostlin. Nezapomeň na všechny políčka.",
         .testName = " Stonky rostlin",
         .panels = Panels::ColumnShown,
         .start = "Command7",
         .flags = 14,
         .names = kPanelNames,
         .colours = kStemColours,
         .boxes = kStemBoxes,
         .terms = kStemTerms,
         .fields = kStemFields,
         .loads = kStemLoads,
         .texts = kStemTexts,
         .introPhotos = kStemIntroPhotos,
         .introFace = "Image7",
         .areaFaces = kStemFaces,
         .faceLeft = 7320},
        {.form = windows::RootsLabelling,
         .title = "FLAVINKA - TEST - Kořeny",
         .heading = "Otestuj své znalosti v popisu kořenů rostlin:",
         .introHeading = "Kořeny...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "kořenům rostlin. Nezapomeň na všechny políčka.",
         .testName = " Kořeny rostlin",
         .flags = 16,
         .intro = "Picture13",
         .area = "Picture9",
         .gradeOn = "Picture3",
         .gradeLeft = 7560,
         .colours = kRootColours,
         .boxes = kRootBoxes,
         .terms = kRootTerms,
         .fields = kRootFields,
         .loads = kRootLoads,
         .texts = kRootTexts,
         .areaFaces = kRootFaces,
         .facesOn = "Picture3",
         .faceLeft = 7740,
         .faceTop = 3840},
        {.form = windows::InflorescencesLabelling,
         .title = "FLAVINKA - TEST - KVĚTENSTVÍ",
         .heading = "Otestuj své znalosti v popisu květenství rostlin:",
         .introHeading = "Květenství...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "květenství rostlin. Nezapomeň na všechny políčka.",
         .testName = " Květenství rostlin",
         .panels = Panels::ColumnShown,
         .start = "Command7",
         .hidesEvaluate = true,
         .flags = 14,
         .names = kPanelNames,
         .colours = kInflorescenceColours,
         .boxes = kInflorescenceBoxes,
         .terms = kInflorescenceTerms,
         .fields = kInflorescenceFields,
         .loads = kInflorescenceLoads,
         .texts = kInflorescenceTexts,
         .introPhotos = kInflorescenceIntroPhotos,
         .introFace = "Image7",
         .areaFaces = kOneFace},
        {.form = windows::FlowersLabelling,
         .title = "FLAVINKA - TEST - Květy",
         .heading = "Otestuj své znalosti v popisu stavby květů rostlin:",
         .introHeading = "Květy...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "květům rostlin. Nezapomeň na všechny políčka.",
         .testName = " Květy rostlin",
         .panels = Panels::ColumnShown,
         .start = "Command7",
         .names = kPanelNames,
         .colours = kFlowerColours,
         .boxes = kFlowerBoxes,
         .terms = kFlowerTerms,
         .fields = kFlowerFields,
         .loads = kFlowerLoads,
         .texts = kFlowerTexts,
         .introPhotos = kFlowerIntroPhotos,
         .introFace = "Image7",
         .areaFaces = kOneFace,
         .gradeOneFaces = true,
         .faceTop = 5520},
        {.form = windows::PollinationLabelling,
         .title = "FLAVINKA - TEST - OPYLENÍ A OPLOZENÍ",
         .heading = "Otestuj své znalosti v opylení a oplození květů rostlin:",
         .introHeading = "Opylení a oplození...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy k "
                       "uvedeným obrázkům. Nezapomeň na všechny políčka.",
         .testName = " Opylení a oplození",
         .panels = Panels::ColumnShown,
         .start = "Command7",
         .names = kPanelNames,
         .colours = kPollinationColours,
         .boxes = kPollinationBoxes,
         .terms = kPollinationTerms,
         .fields = kPollinationFields,
         .loads = kPollinationLoads,
         .texts = kPollinationTexts,
         .introPhotos = kFlowerIntroPhotos,
         .introFace = "Image7",
         .areaFaces = kOneFace,
         .gradeOneFaces = true,
         .faceLeft = 7920,
         .faceTop = 6870},
        {.form = windows::MossesLabelling,
         .title = "FLAVINKA - TEST - Mechy",
         .heading = "Otestuj své znalosti v popisu a poznávání MECHOROSTŮ - MECHŮ",
         .introHeading = "MECHY...",
         .introTopic = kToPicturesTopic,
         .testName = " Mechy",
         .flags = 16,
         .intro = "Picture13",
         .area = "Picture9",
         .gradeOn = "Picture3",
         .colours = kMossColours,
         .boxes = kMossBoxes,
         .terms = kMossTerms,
         .fields = kMossFields,
         .loads = kMossLoads,
         .texts = kMossTexts,
         .programMenu = "menu"},
        {.form = windows::ClubmossesLabelling,
         .title = "FLAVINKA - Test - Plavuně",
         .heading = "Otestuj své znalosti v popisu a pozvávání KAPRAĎOROSTŮ - PLAVUNÍ",
         .introHeading = "Kapraďorosty - PLAVUNĚ...",
         .introTopic = kToPicturesTopic,
         .testName = " Plavuně",
         .flags = 16,
         .intro = "Picture13",
         .area = "Picture9",
         .gradeOn = "Picture3",
         .gradeLeft = 7560,
         .gradeTop = 300,
         .colours = kClubmossColours,
         .boxes = kClubmossBoxes,
         .terms = kClubmossTerms,
         .fields = kClubmossFields,
         .loads = kClubmossLoads,
         .texts = kClubmossTexts,
         .areaFaces = kOneFace,
         .facesOn = "Picture3",
         .faceLeft = 7680,
         .faceTop = 6420},
        {.form = windows::HorsetailsLabelling,
         .title = "FLAVINKA - TEST - Přesličky",
         .heading = "Otestuj své znalosti v popisu a poznávání KAPRAĎOROSTŮ - PŘESLIČEK:",
         .introHeading = "PŘESLIČKY...",
         .introTopic = kToPicturesTopic,
         .testName = " Přesličky",
         .flags = 16,
         .intro = "Picture13",
         .area = "Picture9",
         .gradeOn = "Picture3",
         .gradeLeft = 7560,
         .gradeTop = 300,
         .colours = kHorsetailColours,
         .boxes = kHorsetailBoxes,
         .terms = kHorsetailTerms,
         .fields = kHorsetailFields,
         .loads = kHorsetailLoads,
         .texts = kHorsetailTexts},
        {.form = windows::FernsLabelling,
         .title = "FLAVINKA - TEST - Kapradiny",
         .heading = "Otestuj své znalosti v popisu a poznávání KAPRAĎOROSTŮ - KAPRADIN",
         .introHeading = "KAPRADINY...",
         .introTopic = kToPicturesTopic,
         .testName = " Kapradiny",
         .flags = 16,
         .intro = "Picture13",
         .area = "Picture9",
         .gradeOn = "Picture3",
         .colours = kFernColours,
         .boxes = kFernBoxes,
         .terms = kFernTerms,
         .fields = kFernFields,
         .loads = kFernLoads,
         .texts = kFernTexts},
        {.form = windows::PlantScienceLabelling,
         .title = "FLAVINKA - TEST - Vědní obory nejen v flavince",
         .heading = "Otestuj zda rozumíš následujícím vědním oborům:",
         .introHeading = "Vědní obory...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy k "
                       "textům. Nezapomeň na všechny políčka.",
         .testName = " Vědní obory",
         .flags = 16,
         .intro = "Picture13",
         .area = "Picture9",
         .gradeOn = "Picture3",
         .gradeLeft = 600,
         .gradeTop = 120,
         .colours = kSciencesColours,
         .boxes = kSciencesBoxes,
         .terms = kSciencesTerms,
         .fields = kSciencesFields,
         .loads = kSciencesLoads,
         .texts = kSciencesTexts},
        {.form = windows::LeavesLabelling,
         .title = "FLAVINKA - TEST - LISTY",
         .heading = "Otestuj své znalosti v popisu listů rostlin:",
         .introHeading = "Listy...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy k "
                       "listům rostlin. Nezapomeň na všechny políčka.",
         .testName = " Listy rostlin",
         .panels = Panels::Tabbed,
         .coversEvaluate = true,
         .intro = "Picture13",
         .area = "SSTab1",
         .result = "Picture14",
         .names = kTabbedNames,
         .colours = kLeafColours,
         .boxes = kLeafBoxes,
         .terms = kLeafTerms,
         .fields = kLeafFields,
         .loads = kLeafLoads,
         .texts = kLeafTexts,
         .introPhotos = kLeafIntroPhotos,
         .areaFaces = kTabbedFaces,
         .faceLeft = 11040,
         .faceTop = 6120,
         .tabs = {"1. Stavba listu", "2. Okraj listové čepele, složené listy",
                  "3. Tvar listů, postavení na stonku"},
         .partColumns = {"Picture1", "Picture10", "Picture20"},
         .checks = {{{nullptr, nullptr}, {"Label39", "Label47"}, {"Label84", "Label97"}}},
         .warnings = {nullptr, "Nevyplnil jsi druhou část testu!",
                      "Nevyplnil jsi třetí část testu!"},
         .programMenu = "progam"},
        fruitTest({.form = windows::DryFruitsLabelling,
                   .title = "FLAVINKA - TEST - Suché plody",
                   .heading = nullptr,
                   .introHeading = "SUCHÉ PLODY...",
                   .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit "
                                 "pojmy k suchým plodům. Nezapomeň na všechny políčka.",
                   .testName = " Suché plody",
                   .terms = kDryTerms,
                   .fields = kDryFields,
                   .loads = kDryLoads,
                   .texts = kDryTexts,
                   .tabs = {"1. Suché - nepukavé plody", "2. Suché - pukavé plody"},
                   .checks = {{{nullptr, nullptr}, {"Label85", "Label87"}}}}),
        fruitTest({.form = windows::FleshyFruitsLabelling,
                   .title = "FLAVINKA - TEST - Dužnaté plody",
                   .heading = nullptr,
                   .introHeading = "DUŽNATÉ PLODY...",
                   .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit "
                                 "pojmy k dužnatým plodům. Nezapomeň na všechny políčka.",
                   .testName = " Dužnaté plody",
                   .terms = kFleshyTerms,
                   .fields = kFleshyFields,
                   .loads = kFleshyLoads,
                   .texts = kFleshyTexts,
                   .tabs = {"1. Dužnaté plody - A", "2. Dužnaté plody - B"},
                   .checks = {{{nullptr, nullptr}, {"Label87", "Label85"}}}}),
    };
    // The same object on each call, with nothing copied.
    return tests;
}

// Looks a row up by the window's form name and gives a pointer into the shared list, which the
// caller must not delete. An unknown name gives nullptr, so the result has to be checked before
// use.
const LabellingTest* labellingTest(const QString& form) {
    // A plain walk through the rows is enough for a list this short. The comparison is exact and
    // minds upper and lower case, and the first row that fits wins, so a form name should occur
    // once.
    for (const LabellingTest& t : labellingTests())
        if (QString::fromLatin1(t.form) == form) return &t;
    // Reached when no row has this form name, including when the text is empty or null and no row
    // is named so.
    return nullptr;
}

// Turns a colour index of a term or field into the colour of this test's palette. The same index
// means different colours in different tests: 1 is yellow for the mosses and orange for the ferns.
QColor labellingColour(const LabellingTest& t, int index) {
    // An index below zero or past the end of the palette gives white instead of reading outside
    // it. The size is cast to int so that the comparison stays signed; the lower bound is tested
    // first.
    const unsigned c = index >= 0 && index < int(t.colours.size()) ? t.colours[index] : 0xFFFFFF;
    // The palette holds colours as 0xRRGGBB, so red is in the highest of the three bytes. The
    // value 0xFCE061 gives 0xFC, 0xE0 and 0x61, that is 252, 224 and 97.
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The text a term is compared by, which can differ from what it shows. "Label7" of the stems gives
// its caption "kolénko"; the leaf term shown as "houbovité pletivo jeh.." gives the full
// "houbovité pletivo jehlic".
QString termTag(const LabellingTerm& term) {
    // Only a null tag falls back to the caption; the pointer is tested, not the text behind it.
    // The result is not trimmed, as a leading, trailing or doubled blank is what tells copies of
    // one caption apart. The tables hold UTF-8, hence fromUtf8 for the Czech letters.
    return QString::fromUtf8(term.tag ? term.tag : term.caption);
}

// Collects the answers a field takes as right, to be compared with termTag() of the dropped term.
// "Label56" of the dry fruits gives two entries, "nažka" and " nažka"; most fields give a single
// one.
QStringList acceptedAnswers(const LabellingField& field) {
    QStringList answers;
    // Goes through the four members in order and skips the null ones, so gaps do no harm and a
    // field with no answer at all gives an empty list. Blanks are kept as written.
    for (const char* a : {field.answer, field.answer2, field.answer3, field.answer4})
        if (a) answers << QString::fromUtf8(a);
    return answers;
}

// Builds the opening text of a test from its topic sentence. The wording around the topic comes
// from pictureTestIntro(), so what the tests have in common is changed there and not in the rows.
QString introText(const LabellingTest& t) {
    return pictureTestIntro(QString::fromUtf8(t.introTopic));
}

// Lists each image file named by the load tables once, in the order of first appearance, going
// through the tests as labellingTests() lists them. The entries keep the form of the tables, with
// backslashes and a leading one; to open a file, its path has to go through labellingPath().
QStringList labellingFiles() {
    QStringList files;
    // A set beside the list: the set answers quickly whether a path has been met, the list keeps
    // the order, which QSet does not.
    QSet<QString> seen;
    for (const LabellingTest& t : labellingTests())
        for (const LabellingLoad& l : t.loads) {
            // Paths are compared as text, so two spellings of one file, differing in case for
            // instance, would count as two entries.
            const QString f = QString::fromUtf8(l.file);
            // Many paths repeat, above all "\\soubory\\pozadi.jpg", which several tests load into
            // three or more pictures; it is listed at its first appearance and skipped afterwards.
            if (!seen.contains(f)) {
                seen.insert(f);
                files << f;
            }
        }
    return files;
}

// Turns a path as the load tables write it into a path under the application folder.
// "\\soubory\\pozadi.jpg", whose doubled backslashes are one character each in memory, becomes
// "soubory/pozadi.jpg" before it is handed to common::appPath().
QString labellingPath(const char* file) {
    // Qt uses forward slashes on each platform, and outside Windows a backslash would be an
    // ordinary character of the file name. The change comes first because the next line looks for
    // a leading '/' alone; the other way round, the leading backslash would stay and turn into a
    // slash.
    QString relative = QString::fromUtf8(file).replace('\\', '/');
    while (relative.startsWith('/')) relative.remove(0, 1);
    // By now the path has no leading slash, however many it began with, so it reads as relative
    // and not as starting at the root of the file system. Whether the file exists is not tested
    // here.
    return common::appPath(relative);
}

}  // namespace quizzes
