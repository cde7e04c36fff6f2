#pragma once
// The picture-labelling tests: one row each of what the shared window changes. Terms are
// dragged onto the "?" fields of drawings and photos; a row gives the panels' behaviour and
// names, the boxes and their pictures, the terms, the fields with their accepted answers and
// the pictures the window loads from the content tree.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <vector>

namespace quizzes {

// How Start and the clear switch the panels.
enum class Panels {
    Exemplar,     // Start shows the test area and the term column; the clear hides both
    ColumnShown,  // the term column stays in the test area; the clear hides the result panel
    Tabbed,       // the parts on the tabs of SSTab1, each with its own term column
};

// A picture box: on the test area (or on tab `tab`), or inside the box `in`.
struct LabellingBox {
    const char* name;
    int left, top, width, height;  // twips in its container
    const char* in = nullptr;
    int tab = 0;
    const char* drawing = nullptr;  // a picture of the window's own, showing this subject
    bool zoom = false;              // a click shows its loaded picture enlarged
    bool image = false;             // an Image control (no frame, no back colour)
    unsigned back = 0xFFFFFF;       // 0xRRGGBB
};

// Where a field stands: in its box (one field: a strip along the top edge; more: a column
// along the right edge), or in the box's container just above or below it; Place::At: at
// the given spot in its box, or in the test area when it has none; Place::Foot: a strip
// along the bottom edge of its box.
enum class Place { In, Above, Below, At, Foot };

struct LabellingField {
    const char* name;
    const char* answer;
    const char* answer2 = nullptr;  // further accepted answers
    const char* answer3 = nullptr;
    const char* answer4 = nullptr;
    const char* on = nullptr;  // its box
    Place place = Place::In;
    int colour = 0;  // into the row's colours
    int group = 0;   // of the used-term hider
    int span = 1;    // a wide field spans this many boxes of the table, from `on` on
    int lift = 0;    // rows above its ordinary place
    int left = 0, top = 0, width = 0;  // Place::At
    const char* caption = "?";         // as designed
    // From 0: a leader line runs from the field to this point of its box, the part it names.
    int toX = -1, toY = -1;
};

struct LabellingTerm {
    const char* name;
    const char* caption;
    const char* tag = nullptr;  // the text a drop writes; null: the caption
    int colour = 0;
    int group = 0;
    int part = 0;                       // tabbed: the term column it stands in
    bool hidden = false;                // hidden as designed; the hider shows it at its first tick
    int left = -1, top = 0, width = 0;  // from 0: in a row of the test area, not the column
};

struct LabellingLoad {
    const char* box;   // a role or a box of the row
    const char* file;  // under the application folder, as the original names it
};

struct LabellingText {
    const char* name;
    const char* caption;
    const char* in;  // box or term column; null: the test area (or tab `tab`)
    int left, top, width, height = 255;
    int tab = 0;
};

// The names of the intro text and of the result panel's labels and grade pictures.
struct LabellingNames {
    const char* introText = "Label49";
    const char* right = "Label48";
    const char* percent = "Label42";
    const char* time = "Label45";
    const char* grade = "Label25";  // the grade word
    // "Správné odpovědi:", "Celková úspěšnost je:", "%", "Celkový čas je:", "Jméno:"
    std::array<const char*, 5> captions = {"Label46", "Label43", "Label41", "Label44", "Label38"};
    std::array<const char*, 5> grades = {"Image1", "Image2", "Image3", "Image4", "Image5"};
};

struct LabellingTest {
    const char* form;
    const char* title;
    const char* heading;       // Label4; null: none
    const char* introHeading;  // Label99
    const char* introTopic;    // the intro text's first paragraph
    const char* testName;      // last field of the result line, leading blank included
    Panels panels = Panels::Exemplar;
    const char* start = "Command3";
    bool hidesEvaluate = false;  // the evaluation hides Command1 until the clear
    // Tabbed: the result panel covers Command1 instead of the evaluation hiding it.
    bool coversEvaluate = false;
    int flags = 20;  // right flags that Start and the clear reset
    const char* version = "Label30";
    const char* intro = "Picture9";
    const char* area = "Picture13";  // the tab control of the tabbed variant
    const char* column = "Picture1";
    const char* result = "Picture2";
    LabellingNames names = {};
    const char* gradeOn = nullptr;  // the box of the grade pictures; null: the result panel
    int gradeLeft = 240, gradeTop = 480;     // their place in that box
    std::span<const unsigned> colours = {};  // 0xRRGGBB
    std::span<const LabellingBox> boxes = {};
    std::span<const LabellingTerm> terms = {};
    std::span<const LabellingField> fields = {};  // in the order of the evaluation
    std::span<const LabellingLoad> loads = {};    // in the order of the load
    std::span<const LabellingText> texts = {};
    std::span<const char* const> introPhotos = {};  // stored photos of the intro panel
    const char* introFace = "Image6";
    std::span<const char* const> areaFaces = {};  // stored faces of the test area (or tabs)
    const char* facesOn = nullptr;                // their box; null: the test area
    // The stored decoration pictures (intro and test area) are the grade-1 face; otherwise
    // they are flowers, so that no face beside the grade tells another grade.
    bool gradeOneFaces = false;
    int faceLeft = 120, faceTop = 6840, faceHeight = 660;
    // Tabbed variant.
    std::array<const char*, 3> tabs = {};
    std::array<const char*, 3> partColumns = {};
    std::array<std::array<const char*, 2>, 3> checks = {};  // check terms of parts 2 and 3
    std::array<const char*, 3> warnings = {};
    const char* zoomCaption = nullptr;  // of the picture pop-up
    const char* programMenu = "program";
};

const std::vector<LabellingTest>& labellingTests();
const LabellingTest* labellingTest(const QString& form);

QColor labellingColour(const LabellingTest& t, int index);
QString termTag(const LabellingTerm& term);
// The texts that make a field right, in the order they are compared.
QStringList acceptedAnswers(const LabellingField& field);
// The intro text: the test's own paragraph and the two the tests share.
QString introText(const LabellingTest& t);
// Every file the load tables name, each once (as given, backslashes and all).
QStringList labellingFiles();
// A load table's file under the application folder.
QString labellingPath(const char* file);

}  // namespace quizzes
