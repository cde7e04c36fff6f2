#pragma once
// The photo-naming tests: 18 plant names dragged onto the "?" fields under 18 photos, nine on
// each of two tabs, the photos placed in one of five fixed layouts. One row each of what the
// shared window changes: texts, colours, the photo folder, the names and the layouts.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "quizzes/common/quiz_window.h"
#include "quizzes/custom/start_screen.h"

namespace quizzes {

constexpr int kPhotoFields = 18;  // nine a tab
constexpr int kPhotoLayouts = 5;

// The controls every photo-naming test has. Field k (1..18) is the name field inside photo
// box k; it counts into right flag k.
constexpr std::array<const char*, kPhotoFields> kPhotoBoxes = {
    "Picture33", "Picture24", "Picture26", "Picture28", "Picture29", "Picture30",
    "Picture31", "Picture32", "Picture16", "Picture3",  "Picture12", "Picture11",
    "Picture9",  "Picture8",  "Picture7",  "Picture5",  "Picture4",  "Picture13"};
constexpr std::array<const char*, kPhotoFields> kNameFields = {
    "Label32", "Label19", "Label21", "Label22", "Label24", "Label26",
    "Label27", "Label29", "Label4",  "Label11", "Label62", "Label60",
    "Label28", "Label23", "Label17", "Label15", "Label13", "Label64"};
// The name labels in list order, top to bottom, part A then part B.
constexpr std::array<const char*, kPhotoFields> kNameLabels = {
    "Label1",  "Label2",  "Label3",  "Label5",  "Label6",  "Label7",
    "Label8",  "Label9",  "Label33", "Label85", "Label86", "Label79",
    "Label84", "Label83", "Label81", "Label82", "Label80", "Label87"};
// The intro photos: the large one, then the three small ones.
constexpr std::array<const char*, 4> kIntroPhotoBoxes = {"Picture25", "Picture23", "Picture27",
                                                         "Picture22"};

// The background of the intro panel and of both photo panels.
constexpr const char* kPhotoBackground = "soubory/pozadi.jpg";

// The result panel of the fixed sets' window.
inline constexpr PictureResultLabels kPhotoResult = {
    .right = "Label48",
    .percent = "Label42",
    .time = "Label45",
    .grade = "Label50",
    .faces = {"Image7", "Image9", "Image10", "Image11", "Image12"}};

// For each layout, the name (an index into the row's names) whose photo box k shows.
using PhotoLayout = std::array<int8_t, kPhotoFields>;
using PhotoLayoutTable = std::array<PhotoLayout, kPhotoLayouts>;

// The order in which START loads the photo boxes (field numbers).
inline constexpr std::array<int, kPhotoFields> kStartOrder = {2,  3,  4,  5,  6,  7,  1,  8,  9,
                                                              10, 11, 12, 13, 14, 15, 16, 17, 18};
inline constexpr std::array<int, kPhotoFields> kReadingOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                                10, 11, 12, 13, 14, 15, 16, 17, 18};
// Name label i shows name i.
inline constexpr std::array<int8_t, kPhotoFields> kLabelsInOrder = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// Where a window puts its parts, in twips; the defaults are the fixed sets' window.
struct PhotoGeometry {
    int clientWidth = 12000, clientHeight = 8400;
    custom::Place intro{120, 120, 11760, 7560};  // Picture19
    custom::Place tabs{120, 120, 11760, 7560};   // SSTab1
    double tabFont = 0;                          // the tab captions; 0: the control's own
    // On each tab: the photo page and the name pool.
    custom::Place page{60, 60, 8460, 7020};
    custom::Place pool{8640, 60, 3000, 5400};
    // On the photo page: the first box, the steps between columns and rows; the third row
    // where it differs (0: as the others).
    custom::Place photo{120, 420, 2640, 1920};
    int columnStep = 2760, rowStep = 2040;
    int lastRowLeft = 0, lastRowStep = 0, lastRowWidth = 0;
    int fieldHeight = 375;
    double fieldFont = 9;
    // In the pool: the first name label and the step down.
    custom::Place name{120, 180, 2760, 375};
    int nameStep = 540;
    double nameFont = 9;
    custom::Place evaluate{8760, 6015, 3000, 375};
    custom::Place clear{8760, 6450, 3000, 375};
    double buttonFont = 9;
    custom::Place result{8760, 555, 3000, 5400};  // the result panel
    int facesLeft = 1200, facesTop = 1440;        // in the result panel
    // On the photo page, where they differ from a line below the boxes (width 0).
    custom::Place reminder{};
    custom::Place tip{};
    // "ÚVOD" ("KONEC" in the tablet form), "<< Testy" and the version line.
    custom::Place home{120, 7800, 1800, 375};
    custom::Place tests{2040, 7800, 1800, 375};
    custom::Place version{4200, 7950, 5000, 225};
};

// A test on the teacher's own tests or a random catalogue set: the custom start screen, and
// the names of the answer slots that START draws.
struct PhotoCustomSet {
    const char* suffix = nullptr;  // after the file name in the custom test name; none: no set
    const char* randomName = nullptr;
    const char* randomCaption = nullptr;
    const char* shortTest = nullptr;  // the refusal of a test of fewer than 20 items
    // On the start screen: the buttons and the list (in its frame), the frame "Dostupné
    // testy:", the large photo and the welcome text.
    custom::StartScreenLayout start{};
    custom::Place frame{};
    custom::Place photo{};
    custom::Place text{};
};

struct PhotoTest {
    const char* form;
    const char* title;
    std::array<const char*, 2> tabs;
    const char* introHeading;  // Label99
    const char* introTopic;    // the intro text's first paragraph
    const char* testName;      // last field of the result line, leading blank included
    // The intro photos under the application folder, in the order of kIntroPhotoBoxes; none:
    // no such box.
    std::array<const char*, 4> introPhotos;
    int pickerMs = 50;                // the layout picker's interval
    unsigned labelColour = 0xD7F73E;  // 0xRRGGBB
    unsigned fieldColour = 0xD7F73E;
    const char* photoFolder = nullptr;  // under soubory/image/
    const char* photoPrefix = nullptr;
    std::array<const char*, kPhotoFields> names{};  // of kNameLabels; none in a custom set
    const PhotoLayoutTable* layouts = nullptr;
    // The name each label shows, an index into the names (answer slot - 1 in a custom set).
    std::array<int8_t, kPhotoFields> labelNames = kLabelsInOrder;
    const std::array<int, kPhotoFields>* startOrder = &kStartOrder;
    PictureResultLabels result = kPhotoResult;
    const char* evaluateButton = "Command1";
    const char* clearButton = "Command2";
    const char* resultPanel = "Picture21";
    std::array<const char*, 2> tips = {"Label39", "Label12"};
    bool tipTakesDrops = false;  // the tip line of tab B takes names too
    bool buttonHover = true;     // "Vyhodnocení" and "Smazat a zopakovat" light up
    PhotoGeometry geometry{};
    PhotoCustomSet custom{};
    // The tablet form: maximised, no menu bar, one "KONEC" in place of the ways out, no
    // second versions, tips or version line; it closes onto the window beneath.
    bool tablet = false;
};

inline bool isCustomSet(const PhotoTest& t) {
    return t.custom.suffix != nullptr;
}

const std::vector<PhotoTest>& photoTests();
const PhotoTest* photoTest(const QString& form);

QColor photoColour(unsigned rgb);
// Name i (0..17): the row's own, or answer slot i + 1 of the run in a custom set.
QString photoName(const PhotoTest& t, int i);
// Layout v (1..5): the plant whose photo box k (1..18) shows.
QString layoutName(const PhotoTest& t, int layout, int k);
// The layout a random number in [0, 1) draws: 1..5.
int drawnLayout(double r);
// Under the application folder: the test photo of a plant (a custom set's the small one of
// the content root), its second version (the same for
// every test, from the content root), an intro photo.
QString testPhotoFile(const PhotoTest& t, const QString& name);
QString secondPhotoFile(const QString& name);

// A picture the photo tests load, and what it shows: a plant name for the test photos and the
// second versions; for an intro photo the stem of its file, without the number in front.
struct PhotoFile {
    QString file;  // relative to the application folder
    QString subject;
    bool second = false;  // a second version
};
// Every picture the rows name, each once.
std::vector<PhotoFile> photoFiles(const std::vector<PhotoTest>& rows = photoTests());

}  // namespace quizzes
