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

// For each layout, the name (an index into the row's names) whose photo box k shows.
using PhotoLayout = std::array<int8_t, kPhotoFields>;
using PhotoLayoutTable = std::array<PhotoLayout, kPhotoLayouts>;

struct PhotoTest {
    const char* form;
    const char* menuButton;  // of the test menu
    const char* title;
    std::array<const char*, 2> tabs;
    const char* introHeading;  // Label99
    const char* introTopic;    // the intro text's first paragraph
    const char* testName;      // last field of the result line, leading blank included
    // The intro photos under the application folder, in the order of kIntroPhotoBoxes.
    std::array<const char*, 4> introPhotos;
    int pickerMs = 50;                // the layout picker's interval
    unsigned labelColour = 0xD7F73E;  // 0xRRGGBB
    unsigned fieldColour = 0xD7F73E;
    const char* photoFolder;  // under soubory/image/
    const char* photoPrefix;
    std::array<const char*, kPhotoFields> names;  // of kNameLabels
    const PhotoLayoutTable* layouts = nullptr;
};

const std::vector<PhotoTest>& photoTests();
const PhotoTest* photoTest(const QString& form);

QColor photoColour(unsigned rgb);
// Layout v (1..5): the plant whose photo box k (1..18) shows.
QString layoutName(const PhotoTest& t, int layout, int k);
// The layout a random number in [0, 1) draws: 1..5.
int drawnLayout(double r);
// Under the application folder: the test photo of a plant, its second version (the same for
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
std::vector<PhotoFile> photoFiles();

}  // namespace quizzes
