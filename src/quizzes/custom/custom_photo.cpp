/*
 * Builds the table of two photo-naming windows, a desktop one and a tablet one, and registers both
 * as PhotoWindow. row() supplies what the two share, such as the layouts, texts and control names,
 * while customSet() adds the start screen's part; the table itself then holds little but
 * measurements and the differences. Each layout and the label list hold every number from 0 to 17
 * once, with 0 to 8 in the first half and 9 to 17 in the second. An edit has to keep that, or a
 * plant would appear twice, go missing or move to the other tab.
 */
#include "quizzes/custom/custom_photo.h"

#include "core/window_ids.h"
#include "quizzes/common/quiz_window.h"
#include "quizzes/photo/photo_window.h"

namespace windows = core::windows;

namespace quizzes::custom {

namespace {

// The answer slot (less one) that each photo shows; tab A shows slots 1 to 9, tab B 10 to 18.
constexpr PhotoLayoutTable kSlotLayouts = {{
    {6, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    {2, 8, 7, 6, 5, 4, 3, 1, 0, 17, 16, 15, 14, 13, 12, 11, 10, 9},
    {6, 2, 0, 5, 3, 4, 1, 8, 7, 11, 10, 9, 12, 15, 14, 17, 16, 13},
    {8, 3, 1, 4, 6, 0, 5, 7, 2, 12, 10, 14, 9, 13, 11, 17, 16, 15},
    {6, 4, 3, 2, 1, 0, 5, 7, 8, 9, 10, 11, 17, 16, 15, 14, 13, 12},
}};

// The slot (less one) of each name label, top to bottom in each pool.
constexpr std::array<int8_t, kPhotoFields> kSlotLabels = {2,  7,  4,  3, 8,  5,  6,  1,  0,
                                                          13, 17, 16, 9, 15, 12, 14, 10, 11};

// The faces stand in grade order, so Image13 belongs to grade 1 and Image2 to grade 5. The
// captions are not given and keep the struct's defaults, while nameBox replaces the default
// Text21.
constexpr PictureResultLabels kResult = {
    .right = "Label37",
    .percent = "Label18",
    .time = "Label34",
    .grade = "Label12",
    .faces = {"Image13", "Image5", "Image4", "Image3", "Image2"},
    .nameBox = "Text1"};

// The pieces join into one string, so each but the last ends with a blank to keep the words apart.
// Both windows show this text, so it has to suit the desktop and the tablet alike.
constexpr const char* kWelcome =
    "Vítej v testu vybraných rostlin! Vyber si uložený test, nebo spusť náhodný test. Potom "
    "přetáhni každý název rostliny na políčko s otazníkem \"?\" pod její fotografií. Vyplň "
    "všechna políčka na obou záložkách A i B a stiskni \"Vyhodnocení\". Nový pokus spustíš "
    "tlačítkem \"Smazat a zopakovat\". Hodně štěstí!";

// The tablet flag does more than get passed on: it also removes both tip labels and stops the tip
// from taking drops. The layouts and the start order are handed over as pointers, so what they
// point to must live as long as the rows do. In the first layout the first photo has 6 and
// therefore shows answer slot 7.
PhotoTest row(const char* form, bool tablet, const PhotoGeometry& g, const PhotoCustomSet& set) {
    return {.form = form,
            .title = "FLAVINKA - TEST vybraných rostlin...",
            .tabs = {"1. Vybrané rostliny - A", "2. Vybrané rostliny - B"},
            .introHeading = "VYBRANÉ ROSTLINY...",
            .introTopic = kWelcome,
            .testName = "",
            .introPhotos = {"soubory/slunečnice roční.jpg", nullptr, nullptr, nullptr},
            .fieldColour = 0xA4FE61,
            .layouts = &kSlotLayouts,
            .labelNames = kSlotLabels,
            .startOrder = &kReadingOrder,
            .result = kResult,
            .evaluateButton = "Command9",
            .clearButton = "Command8",
            .resultPanel = "Picture14",
            .tips = tablet ? std::array<const char*, 2>{nullptr, nullptr}
                           : std::array<const char*, 2>{"Label39", "Label40"},
            .tipTakesDrops = !tablet,
            .buttonHover = false,
            .geometry = g,
            .custom = set,
            .tablet = tablet};
}

// The last three parameters have the same type, so swapping two of them compiles and merely
// misplaces the controls. Their order is frame, photo, text, as in the calls below.
PhotoCustomSet customSet(const StartScreenLayout& start, const Place& frame, const Place& photo,
                         const Place& text) {
    return {.suffix = "-přiřazování",
            .randomName = "Náhodný test-přiřazování",
            .randomCaption = "Náhodný test s přiřazováním správných názvů rostlin",
            .shortTest = "Vybraný test neobsahuje minimálně 20 položek!",
            .start = start,
            .frame = frame,
            .photo = photo,
            .text = text};
}

}  // namespace

// The tablet row is not just a scaled desktop row. It gives no separate measures for the last row
// of photos and no places for the tip, the tests button or the version, so those fields keep their
// defaults. Its start screen has no create button: createName is null and no place is set for it,
// and the two should change together. It also sets missingFolderStops, which the desktop row turns
// off.
const std::vector<PhotoTest>& customPhotoTests() {
    // Built once, on the first call. The vector must not be rebuilt or grow after registration,
    // because each window's factory holds the address of its row and reads it when the window
    // opens.
    static const std::vector<PhotoTest> rows = {
        row(windows::CustomDragTest, false,
            {.clientWidth = 14970,
             .clientHeight = 10500,
             .intro = {240, 120, 14655, 10095},
             .tabs = {120, 120, 14775, 10095},
             .tabFont = 12,
             .page = {120, 0, 11535, 9615},
             .pool = {11760, 120, 2775, 8175},
             .photo = {120, 480, 3615, 2895},
             .columnStep = 3840,
             .rowStep = 3000,
             .lastRowLeft = 1800,
             .lastRowStep = 3240,
             .lastRowWidth = 3135,
             .fieldHeight = 375,
             .fieldFont = 12,
             .name = {120, 240, 2535, 300},
             .nameStep = 360,
             .nameFont = 11.25,
             .evaluate = {12120, 8880, 2295, 615},
             .clear = {12120, 9720, 2295, 375},
             .buttonFont = 9.75,
             .result = {11880, 600, 2775, 9015},
             .facesLeft = 960,
             .facesTop = 3360,
             .reminder = {720, 6480, 975, 1575},
             .tip = {5400, 60, 6015, 285},
             .home = {120, 9000, 1335, 495},
             .tests = {120, 8400, 1335, 495},
             .version = {6840, 10245, 8055, 255}},
            customSet({.list = {120, 240, 2775, 6240},
                       .create = {11880, 8640, 2535, 495},
                       .startSelected = {11880, 6000, 2535, 1095},
                       .startRandom = {11880, 7320, 2535, 1095},
                       .selectedName = "Command3",
                       .randomName = "Command4",
                       .createName = "Command7",
                       .refreshName = nullptr,
                       .selectedCaption = "Start - vybraný test",
                       .randomCaption = "Start - náhodný test",
                       .randomHover = false,
                       .listFont = 11.25,
                       .listBold = true,
                       .clickEmptiesItems = true,
                       .missingFolderStops = false},
                      {8400, 1080, 3015, 6735}, {600, 1200, 7695, 6615},
                      {11880, 1080, 2535, 4800})),
        row(windows::TabletDragTest, true,
            {.clientWidth = 17370,
             .clientHeight = 11070,
             .intro = {0, 0, 15015, 10935},
             .tabs = {0, 0, 17175, 10935},
             .tabFont = 14.25,
             .page = {120, 0, 13695, 10455},
             .pool = {13920, 0, 3135, 7815},
             .photo = {1800, 600, 3735, 3135},
             .columnStep = 3960,
             .rowStep = 3240,
             .fieldHeight = 495,
             .fieldFont = 12,
             .name = {120, 120, 2895, 795},
             .nameStep = 840,
             .nameFont = 14.25,
             .evaluate = {13920, 8280, 3135, 855},
             .clear = {13920, 9240, 3135, 735},
             .buttonFont = 12,
             .result = {13920, 360, 3135, 7815},
             .facesLeft = 1200,
             .facesTop = 3360,
             .reminder = {480, 3960, 975, 1575},
             .home = {480, 7920, 1215, 1695}},
            customSet({.list = {120, 240, 3375, 8310},
                       .startSelected = {11880, 5640, 2655, 1935},
                       .startRandom = {11880, 7920, 2655, 1935},
                       .selectedName = "Command3",
                       .randomName = "Command4",
                       .createName = nullptr,
                       .refreshName = nullptr,
                       .selectedCaption = "Start - vybraný test",
                       .randomCaption = "Start - náhodný test",
                       .randomHover = false,
                       .buttonFont = 12,
                       .listFont = 15.75,
                       .clickEmptiesItems = true,
                       .missingFolderStops = true},
                      {7800, 1080, 3615, 8775}, {600, 1200, 7095, 6615},
                      {11880, 1080, 2655, 4320})),
    };
    return rows;
}

// Only factories are stored here; a PhotoWindow comes into being when the registry calls the one
// kept under its window name.
void registerCustomPhotoTests(ui::FormRegistry& r) {
    registerTestWindows<PhotoWindow>(r, customPhotoTests());
}

}  // namespace quizzes::custom
