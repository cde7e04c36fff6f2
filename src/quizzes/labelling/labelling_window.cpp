/*
 * Builds and runs the picture-labelling test windows, with everything that differs between tests
 * read from the table row in test_. setup creates the intro panel and, on the same spot, the test
 * area or the tab control; Form_Load then fills the boxes with the row's pictures. A run goes from
 * Start through drops on fields to the evaluation, and the clear leads back to the intro; phase_
 * decides which of the first and last of these presses count. Drops write a field's caption and
 * tags_, and the timer turns the captions into the flags in shown_, which decide the visible terms
 * and whether a tabbed test is complete. Controls are found by name, so a container has to be
 * created before whatever is placed in it.
 */
#include "quizzes/labelling/labelling_window.h"

#include <QPainter>
#include <QSet>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/version.h"
#include "core/content_stop.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/picture_view.h"
#include "core/results_store.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "quizzes/common/pictures.h"
#include "quizzes/common/quiz_session.h"
#include "quizzes/common/run_state.h"
#include "quizzes/common/term_hider.h"
#include "quizzes/common/quiz_window.h"
#include "quizzes/labelling/drawings.h"
#include "ui/dialogs.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/leader_lines.h"
#include "ui/prepared_pictures.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"
#include "ui/twips.h"

namespace windows = core::windows;

namespace quizzes {

using namespace ui;

namespace {

// The panels end at 480 + 7560 = 8040, which leaves the strip below them for the navigation
// buttons at 8160 and the version text at 8310.
constexpr int kClientWidth = 12000;
constexpr int kClientHeight = 8760;
// The intro panel and the test area (or the tab control) lie on the same spot.
constexpr int kPanelLeft = 120, kPanelTop = 480, kPanelWidth = 11760, kPanelHeight = 7560;
// The term column at the right edge of the test area (or of each tab).
constexpr int kColumnLeft = 8640, kColumnWidth = 3000;
// A step exceeds the height by the gap between neighbours: 30 between terms, 75 between fields.
constexpr int kTermStep = 285, kTermHeight = 255;
constexpr int kFieldStep = 330, kFieldHeight = 255;
// The tabbed variant: the term columns end above the buttons that stand on the window.
constexpr int kTabBar = 375, kTabColumnHeight = 5400;

const QColor kRed = rgb(255, 0, 0);

// The result panel, the grade pictures and the grading all take their names from here, so they
// must be given the same row names to meet on the same controls.
PictureResultLabels results(const LabellingNames& l) {
    return {.right = l.right,
            .percent = l.percent,
            .time = l.time,
            .grade = l.grade,
            .faces = l.grades,
            .captions = l.captions};
}

// Whether the content tree has a folder of drawing files: without one every drawing is our own
// and no file is looked for.
bool hasDrawingFiles() {
    // setupArea asks this once and hands the answer to every drawing of the window, so a window
    // does not mix the two sources.
    return common::folderExists(common::appPath(QStringLiteral("soubory/kresby")));
}

// A picture stored with the window: our drawing of its subject, or the content tree's file
// of that name.
QPixmap drawing(const QString& subject, const QSize& size, bool files) {
    return files ? storedDrawing(subject, size) : ownDrawing(subject, size);
}

}  // namespace

// shown_ runs parallel to the row's terms and tags_ to its fields, so a table index is also an
// index into them.
LabellingWindow::LabellingWindow(const LabellingTest& test)
    : Form(QString::fromUtf8(test.form)),
      test_(test),
      shown_(test.terms.size(), true),
      tags_(test.fields.size()) {}

// Answers from the flags of the last Timer1_Timer, not from the label itself; call that first when
// a drop has to count. An unknown name gives false, the same as a used term.
bool LabellingWindow::termShown(const QString& name) const {
    for (size_t i = 0; i < test_.terms.size(); ++i)
        if (QString::fromUtf8(test_.terms[i].name) == name) return shown_[i];
    return false;
}

// An empty result can mean an unknown name as well as a field that holds no text.
QString LabellingWindow::fieldTag(const QString& name) const {
    for (size_t i = 0; i < test_.fields.size(); ++i)
        if (QString::fromUtf8(test_.fields[i].name) == name) return tags_[i];
    return QString();
}

void LabellingWindow::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setupNavigation();
    // After the menus, which the window's height includes.
    setClientSize(kClientWidth, kClientHeight);
    setCaption(QString::fromUtf8(test_.title));

    if (test_.heading) {
        auto& heading = add<Label>("Label4", 120, 90, 11760, 360);
        heading.setCaption(QString::fromUtf8(test_.heading));
        heading.setFont("Arial", 12, true);
        heading.setBackStyle(false);
    }
    auto& intro = add<PictureBox>(QString::fromUtf8(test_.intro), kPanelLeft, kPanelTop,
                                  kPanelWidth, kPanelHeight);
    intro.setBackColor(rgb(235, 245, 225));
    setupIntro(&intro);

    if (test_.panels == Panels::Tabbed) {
        // This branch also makes the term columns, the two run buttons and the result panel; in
        // the other branch setupColumn does that.
        setupTabs();
    } else {
        auto& area = add<PictureBox>(QString::fromUtf8(test_.area), kPanelLeft, kPanelTop,
                                     kPanelWidth, kPanelHeight);
        area.setBackColor(rgb(235, 245, 225));
        // The area's contents come before the column, so setupArea passes over texts that belong
        // to the column and setupColumn adds them once it exists.
        setupArea(&area);
        auto& column = addIn<PictureBox>(&area, QString::fromUtf8(test_.column), kColumnLeft, 60,
                                         kColumnWidth, kPanelHeight - 120);
        column.setBackColor(rgb(245, 250, 235));
        setupColumn(&column, 0);
        // With ColumnShown the column is visible inside a hidden area, so showing the area is
        // enough to bring it up; Exemplar has to show both.
        column.setVisible(test_.panels == Panels::ColumnShown);
        area.setVisible(false);
    }

    auto& version = add<Label>(QString::fromUtf8(test_.version), 4200, 8310, 5000, 225);
    version.setFont("Arial", 7);
    version.setBackStyle(false);
    // The timer is on from the start, so the term labels are refreshed even while the intro is
    // showing.
    addTimer("Timer1", 100, true).onTimer = [this] { Timer1_Timer(); };
}

void LabellingWindow::setupNavigation() {
    auto& menu = addMenu(QString::fromUtf8(test_.programMenu), QStringLiteral("Program"));
    core::wire(addItem(menu, "vysledky", QStringLiteral("Výsledky testů")), *this,
               windows::ResultsViewer, core::Leave::Stay);
    core::wire(addItem(menu, "konec", QStringLiteral("Konec testu")), *this, windows::TestMenu,
               core::Leave::AfterShow);
    addMenuAction("napoveda", QStringLiteral("Nápověda")).Click = [] { core::userManual(); };

    auto& home = add<CommandButton>("Command5", 120, 8160, 1800, 375);
    home.setCaption(QStringLiteral("> Úvod <"));
    home.setFont("Arial", 9, true);
    home.setHover(rgb(200, 0, 120));
    core::wire(home, *this, windows::MainMenu, core::Leave::AfterShow);
    auto& tests = add<CommandButton>("Command6", 2040, 8160, 1800, 375);
    tests.setCaption(QStringLiteral("<< Testy"));
    tests.setFont("Arial", 9, true);
    tests.setHover(rgb(50, 180, 200));
    core::wire(tests, *this, windows::TestMenu, core::Leave::AfterShow);
}

void LabellingWindow::setupIntro(QWidget* intro) {
    auto& heading = addIn<Label>(intro, "Label99", 360, 240, 7000, 480);
    heading.setCaption(QString::fromUtf8(test_.introHeading));
    heading.setFont("Arial", 16, true);
    heading.setBackStyle(false);
    auto& picture = addIn<PictureBox>(intro, "Picture25", 360, 840, 5400, 4200);
    picture.setBackColor(rgb(255, 255, 255));
    auto& text =
        addIn<Label>(intro, QString::fromUtf8(test_.names.introText), 6000, 840, 5400, 4560);
    text.setCaption(introText(test_));
    text.setFont("Arial", 10);
    text.setWordWrap(true);
    text.setAlignment(vbLeftJustify);
    text.setBackStyle(false);
    // The photos in a row under the picture, as wide as it.
    const int photos = int(test_.introPhotos.size());
    // Four photos get (5400 - 3 * 120) / 4 = 1260 each and fill the row exactly; three would get
    // 1720 and are held to 1440. Without photos the width is 0, which also avoids dividing by
    // zero.
    const int photoWidth = photos ? qMin(1440, (5400 - (photos - 1) * 120) / photos) : 0;
    int i = 0;
    for (const char* name : test_.introPhotos) {
        auto& photo = addIn<PictureBox>(intro, QString::fromUtf8(name),
                                        360 + i * (photoWidth + 120), 5220, photoWidth, 1080);
        // The flower is picked by the number that follows the first four characters of the form
        // name, plus the photo's place: "Form12" gives 12, 13, 14. A name without a number there
        // counts as 0.
        photo.setPicture(
            decorativeFlower(i + QString::fromUtf8(test_.form).mid(4).toInt(), photo.size()));
        ++i;
    }
    auto& face = addIn<Image>(intro, QString::fromUtf8(test_.introFace), 6000, 5520, 600, 825);
    // Index 0 belongs to the intro; the faces of the test area count from 1.
    face.setPicture(decoration(face.size(), 0));
    auto& start =
        addIn<CommandButton>(intro, QString::fromUtf8(test_.start), 8400, 6480, 2400, 495);
    start.setCaption(QStringLiteral("Start"));
    start.setFont("Arial", 10, true);
    start.setHover(rgb(210, 250, 10));
    start.Click = [this] { Start_Click(); };
}

// Compares the names' text, not their pointers. partColumns may have null entries, which are
// skipped.
bool LabellingWindow::inColumn(const LabellingText& t) const {
    if (!t.in) return false;
    if (qstrcmp(t.in, test_.column) == 0) return true;
    for (const char* c : test_.partColumns)
        if (c && qstrcmp(t.in, c) == 0) return true;
    return false;
}

void LabellingWindow::addText(QWidget* parent, const LabellingText& t) {
    auto& l = addIn<Label>(parent, QString::fromUtf8(t.name), t.left, t.top, t.width, t.height);
    l.setCaption(QString::fromUtf8(t.caption));
    l.setFont("Arial", 9, true);
    l.setBackStyle(false);
    // Given more than one line, the text wraps.
    if (t.height > 255) l.setWordWrap(true);
}

// The box named by `in` is looked up among the controls already made, so in the row's table it
// must stand before the boxes it contains.
QWidget* LabellingWindow::boxParent(const LabellingBox& box, QWidget* area) {
    if (box.in) return &control<PictureBox>(QString::fromUtf8(box.in));
    if (test_.panels == Panels::Tabbed) return control<TabControl>("SSTab1").page(box.tab);
    return area;
}

// A field above or below its box lies outside it and therefore shares the box's parent; fieldRect
// counts its coordinates from the same widget, so the two must be changed together. The tabbed
// variant passes a null area, so its fields need a box in `on`.
QWidget* LabellingWindow::fieldParent(const LabellingField& f, QWidget* area) {
    if (!f.on) return area;
    auto& box = control<PictureBox>(QString::fromUtf8(f.on));
    return f.place == Place::Above || f.place == Place::Below ? box.parentWidget() : &box;
}

QRect LabellingWindow::fieldRect(const LabellingField& f, int index, int count) const {
    if (f.place == Place::At) return QRect(f.left, f.top, f.width, kFieldHeight);
    // For every place but Place::At the field must name a box of this row, because the lines below
    // use the found index directly.
    size_t b = 0;
    while (b < test_.boxes.size() && qstrcmp(test_.boxes[b].name, f.on) != 0) ++b;
    const LabellingBox& box = test_.boxes[b];
    switch (f.place) {
        case Place::In:
            if (count == 1) return QRect(0, 0, box.width, 285);
            {
                // A column field takes two thirds of the box, at most 2880, and ends 60 from the
                // right edge. In a box 3600 wide, w is 2400 and the left edge 1140; the third
                // field (index 2) starts at 60 + 2 * 330 = 720.
                const int w = qMin(2880, box.width * 2 / 3);
                return QRect(box.width - w - 60, 60 + index * kFieldStep, w, kFieldHeight);
            }
        case Place::Below:
            return QRect(box.left, box.top + box.height + 30, box.width, kFieldHeight);
        case Place::Foot:
            return QRect(0, box.height - 285, box.width, 285);
        default: {
            // Reached for Place::Above. The spanned boxes must follow each other in the table from
            // left to right; a span past the end stops at the last box. With a first box at left
            // 100, top 2000, a last box at left 2400, width 1000, and lift 1, the field gets left
            // 100, top 1430 and width 3300.
            const LabellingBox& last = test_.boxes[qMin(b + f.span - 1, test_.boxes.size() - 1)];
            const int top = box.top - 285 * (1 + f.lift);
            return QRect(box.left, top, last.left + last.width - box.left, kFieldHeight);
        }
    }
}

// Boxes come first, because texts, fields, faces and grade pictures look up their containers by
// name. For the tabbed variant `area` is null and the tab pages take its place.
void LabellingWindow::setupArea(QWidget* area) {
    const bool files = hasDrawingFiles();
    for (const LabellingBox& b : test_.boxes) {
        QWidget* parent = boxParent(b, area);
        const QString name = QString::fromUtf8(b.name);
        // Both kinds are held as a PictureBox, so later code can look up any box of the row as one
        // without asking which it is.
        PictureBox& box = b.image
                              ? addIn<Image>(parent, name, b.left, b.top, b.width, b.height)
                              : addIn<PictureBox>(parent, name, b.left, b.top, b.width, b.height);
        // Splits 0xRRGGBB into its bytes: 0xFFE0C0 becomes 255, 224, 192. An Image has no back
        // colour to set.
        if (!b.image)
            box.setBackColor(rgb((b.back >> 16) & 0xFF, (b.back >> 8) & 0xFF, b.back & 0xFF));
        // Drawn when the box first shows: the test area and the later tabs stay hidden until
        // START and a tab is chosen.
        if (b.drawing)
            box.setPictureLater([subject = QString::fromUtf8(b.drawing), size = box.size(), files] {
                // Runs after setupArea has returned, so subject, size and files are captured by
                // value.
                return drawing(subject, size, files);
            });
        if (b.zoom) {
            // The enlarged picture is the file the load table gives this box. If several loads
            // name the box, the last one in the table stays on the click, as each assignment
            // replaces the one before.
            for (const LabellingLoad& l : test_.loads)
                if (qstrcmp(l.box, b.name) == 0) {
                    const QString file = QString::fromUtf8(l.file);
                    box.Click = [this, file] { zoom(file); };
                }
        }
    }
    for (const LabellingText& t : test_.texts) {
        if (inColumn(t)) continue;  // the column is built after the area
        QWidget* parent = t.in ? &control<PictureBox>(QString::fromUtf8(t.in))
                          : test_.panels == Panels::Tabbed
                              ? control<TabControl>("SSTab1").page(t.tab)
                              : area;
        addText(parent, t);
    }
    // Counted ahead of the layout, since the first field of a box already needs to know whether it
    // is alone there: one field gets the strip along the top, several get the column at the right.
    QHash<QString, int> onBox, seen;
    for (const LabellingField& f : test_.fields)
        if (f.place == Place::In) ++onBox[QString::fromUtf8(f.on)];
    for (size_t k = 0; k < test_.fields.size(); ++k) {
        const LabellingField& f = test_.fields[k];
        const QString box = f.on ? QString::fromUtf8(f.on) : QString();
        const QRect r = fieldRect(f, seen[box]++, onBox.value(box));
        auto& field = addIn<Label>(fieldParent(f, area), QString::fromUtf8(f.name), r.x(), r.y(),
                                   r.width(), r.height());
        field.setCaption(QString::fromUtf8(f.caption));
        field.setFont("Arial", 8);
        // Names the QLabel base, so that Qt's alignment flags are set instead of the control's own
        // alignment property.
        field.QLabel::setAlignment(Qt::AlignCenter);
        field.setBackColor(labellingColour(test_, f.colour));
        field.setFrameShape(QFrame::Box);
        // A field is a drag source as well as a target, so its text can be carried on to another
        // field.
        setDragMode(field, true);
        // The handler keeps the table index k, which also finds the field's entry in tags_.
        setDropHandler(
            field, [this, k](ControlBase& source, int, int) { Field_DragDrop(int(k), source); });
        // Numbers count from 1 in table order, the same number the evaluation passes to markRight.
        setFieldNumber(field, int(k) + 1);
        // Only toX decides whether there is a line; 0 is a valid point on the left edge, hence -1
        // for none.
        if (f.toX >= 0)
            LeaderLines::of(field.parentWidget())
                .add(&field, QPoint(toPixels(f.toX), toPixels(f.toY)));
    }
    // Terms that stand in the test area (the cell test's order terms).
    for (const LabellingTerm& t : test_.terms) {
        // The counterpart of the test in setupColumn: a term with a left from 0 is made here, any
        // other in its column, so none is made twice.
        if (t.left < 0) continue;
        auto& term =
            addIn<Label>(area, QString::fromUtf8(t.name), t.left, t.top, t.width, kTermHeight);
        term.setCaption(QString::fromUtf8(t.caption));
        term.setFont("Arial", 8, true);
        term.QLabel::setAlignment(Qt::AlignCenter);
        term.setBackColor(labellingColour(test_, t.colour));
        term.setVisible(!t.hidden);
        setDragMode(term, true);
    }
    int i = 0;
    for (const char* name : test_.areaFaces) {
        QWidget* parent = test_.facesOn ? &control<PictureBox>(QString::fromUtf8(test_.facesOn))
                          : test_.panels == Panels::Tabbed ? control<TabControl>("SSTab1").page(i)
                                                           : area;
        // Tabbed faces each stand on their own page and so keep the same left; otherwise they step
        // by 660, from 120 to 780 and 1440.
        const int left = test_.panels == Panels::Tabbed ? test_.faceLeft : test_.faceLeft + i * 660;
        // The width follows the height at 9 to 11: a height of 660 gives 540.
        auto& face = addIn<Image>(parent, QString::fromUtf8(name), left, test_.faceTop,
                                  test_.faceHeight * 9 / 11, test_.faceHeight);
        face.setPicture(decoration(face.size(), i + 1));
        ++i;
    }
    // With gradeOn set, the grade pictures go into that box and setupResult leaves them out of the
    // panel. Exactly one of the two places makes them.
    if (test_.gradeOn)
        addGradeFaces(*this, &control<PictureBox>(QString::fromUtf8(test_.gradeOn)),
                      results(test_.names), test_.gradeLeft, test_.gradeTop);
}

// Without grade faces, the form's number and the index choose the flower: for "Form12" the indexes
// 0, 1 and 2 give 12, 19 and 26.
QPixmap LabellingWindow::decoration(const QSize& size, int index) const {
    if (test_.gradeOneFaces) return gradeFace(1, size);
    return decorativeFlower(QString::fromUtf8(test_.form).mid(4).toInt() + 7 * index, size);
}

void LabellingWindow::setupTabs() {
    QStringList captions;
    // Null captions are dropped and the pages close up, so the used tabs must fill the array from
    // the front for page n to match partColumns[n].
    for (const char* c : test_.tabs)
        if (c) captions << QString::fromUtf8(c);
    auto& tabs =
        add<TabControl>("SSTab1", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, captions);
    // Needs the tab control, whose pages hold the boxes, and must come before the columns, whose
    // texts it skips.
    setupArea(nullptr);
    for (int part = 0; part < int(captions.size()); ++part) {
        auto& column =
            addIn<PictureBox>(tabs.page(part), QString::fromUtf8(test_.partColumns[part]),
                              kColumnLeft, 60, kColumnWidth, kTabColumnHeight);
        column.setBackColor(rgb(245, 250, 235));
        setupColumn(&column, part);
    }
    control<PictureBox>(QString::fromUtf8(test_.partColumns[0])).setVisible(false);
    tabs.setVisible(false);
    // The buttons and the result panel stand on the window, over the tabs' term columns.
    const int top = kPanelTop + kTabBar + 60;
    // With the constants above, top is 915, the evaluation button stands at 6375 and the clear at
    // 6810.
    const int buttons = top + kTabColumnHeight + 60;
    auto& evaluate = add<CommandButton>("Command1", kPanelLeft + kColumnLeft, buttons, 2280, 375);
    auto& clear =
        add<CommandButton>("Command2", kPanelLeft + kColumnLeft, buttons + 435, 2280, 375);
    // These buttons are not children of the tab control, so hiding it does not hide them; Start
    // and the clear switch them one by one.
    for (CommandButton* b : {&evaluate, &clear}) b->setVisible(false);
    // A panel that covers "Vyhodnocení" reaches down to "Smazat a zopakovat".
    const int height = test_.coversEvaluate ? buttons + 375 + 30 - top : kTabColumnHeight;
    // The plain panel is 5400 high and ends at 6315, above the evaluation button. The covering one
    // is 5865 high and ends at 6780, 30 above the clear.
    setupResult(client(), kPanelLeft + kColumnLeft, top, height);
}

void LabellingWindow::setupColumn(QWidget* column, int part) {
    int row = 0;
    for (const LabellingTerm& t : test_.terms) {
        // Terms of other parts use up no row, so each column is filled from the top without gaps,
        // in table order.
        if (t.left >= 0 || t.part != part) continue;
        auto& term = addIn<Label>(column, QString::fromUtf8(t.name), 60, 120 + row * kTermStep,
                                  kColumnWidth - 120, kTermHeight);
        term.setCaption(QString::fromUtf8(t.caption));
        term.setFont("Arial", 8, true);
        term.QLabel::setAlignment(Qt::AlignCenter);
        term.setBackColor(labellingColour(test_, t.colour));
        term.setVisible(!t.hidden);
        setDragMode(term, true);
        ++row;
    }
    for (const LabellingText& t : test_.texts)
        if (t.in && column->objectName() == QString::fromUtf8(t.in)) addText(column, t);
    if (test_.panels == Panels::Tabbed) return;
    // Exemplar: the result panel lies below the terms over "Vyhodnocení"; with the grade in
    // it, it fills the column from its top.
    const int evalTop = 120 + row * kTermStep + 60;
    const int top = test_.gradeOn ? evalTop : 60;
    // The panel has a least height but must also reach past the evaluation button. For ten terms
    // without gradeOn it runs from 60 to max(3120, 3465) = 3465; with gradeOn from 3030 to
    // max(4410, 3465) = 4410. The clear follows 60 below, so it stays reachable while the panel is
    // up.
    const int bottom = qMax(top + (test_.gradeOn ? 1380 : 3060), evalTop + 375 + 60);
    // Both buttons must exist before setupResult, which looks them up by name. Being made before
    // the panel, the evaluation button also lies beneath it.
    addIn<CommandButton>(column, "Command1", 60, evalTop, kColumnWidth - 120, 375);
    addIn<CommandButton>(column, "Command2", 60, bottom + 60, kColumnWidth - 120, 375);
    setupResult(column, 0, top, bottom - top);
}

// Shared by all variants: the caller has already placed the two buttons, and this gives them their
// captions and handlers and adds the panel.
void LabellingWindow::setupResult(QWidget* parent, int left, int top, int height) {
    auto& evaluate = control<CommandButton>("Command1");
    evaluate.setCaption(QStringLiteral("Vyhodnocení"));
    evaluate.setFont("Arial", 9, true);
    evaluate.setHover(rgb(210, 250, 10));
    evaluate.Click = [this] { Command1_Click(); };
    auto& clear = control<CommandButton>("Command2");
    clear.setCaption(QStringLiteral("Smazat a zopakovat"));
    clear.setFont("Arial", 9, true);
    clear.setHover(rgb(250, 20, 20));
    clear.Click = [this] { Command2_Click(); };

    auto& panel = addResultPanel(*this, parent, QString::fromUtf8(test_.result),
                                 results(test_.names), left, top, height);
    if (!test_.gradeOn) addGradeFaces(*this, &panel, results(test_.names), 1200, 1440);
}

void LabellingWindow::Form_Load() {
    control<Label>(QString::fromUtf8(test_.version)).setCaption(common::versionText());
    for (const LabellingBox& b : test_.boxes)
        if (b.zoom)
            control<PictureBox>(QString::fromUtf8(b.name))
                .setToolTipText(QStringLiteral("klikni..."));
    // The pictures of the tabs and panels hidden until START decode when they first show,
    // each file once for the boxes of its size.
    PictureLoads pictures;
    // Loads may name any picture box of the window, not just those in the boxes table, since the
    // lookup goes by control name.
    for (const LabellingLoad& l : test_.loads) {
        auto& box = control<PictureBox>(QString::fromUtf8(l.box));
        try {
            pictures.cover(box, labellingPath(l.file));
        } catch (const common::RuntimeError& e) {
            // The first failure ends the loads; a missing file ends the program.
            if (core::isMissing(e)) core::missingContentStop();
            break;
        }
    }
    centreOnScreen();
}

// Used by Start and by the clear. The row's flags should cover all its fields, as the evaluation
// sets flags numbered up to the field count.
void LabellingWindow::resetRun() {
    QuizSession s = session();
    s.clearClock();
    s.reset(test_.flags);
}

void LabellingWindow::Start_Click() {
    // Once per run: a second START would restart the clock, and after the evaluation make it
    // usable again.
    if (!phase_.atIntro()) return;
    resetRun();
    switch (test_.panels) {
        case Panels::Exemplar:
            control<PictureBox>(QString::fromUtf8(test_.area)).setVisible(true);
            control<PictureBox>(QString::fromUtf8(test_.column)).setVisible(true);
            // The clear hides only the column around this panel, so after an evaluation the panel
            // itself is still switched on and would reappear with the column.
            control<PictureBox>(QString::fromUtf8(test_.result)).setVisible(false);
            break;
        case Panels::ColumnShown:
            control<PictureBox>(QString::fromUtf8(test_.area)).setVisible(true);
            break;
        case Panels::Tabbed:
            control<TabControl>("SSTab1").setVisible(true);
            control<CommandButton>("Command2").setVisible(true);
            // Hidden separately in setupTabs, so showing the tab control alone would leave the
            // first tab without its terms.
            control<PictureBox>(QString::fromUtf8(test_.partColumns[0])).setVisible(true);
            control<CommandButton>("Command1").setVisible(true);
            break;
    }
    // Hidden, not only covered: a covered START stays in the Tab order.
    control<PictureBox>(QString::fromUtf8(test_.intro)).setVisible(false);
    control<CommandButton>("Command1").setEnabled(true);
    phase_.start();
    // Comes last: resetRun clears the clock, and the measured time should begin once the test is
    // on the screen.
    markStart();
}

// A term brings its tag, another field the text it holds; the source field keeps its text, so this
// copies and does not move. A source that is neither gives an empty text.
void LabellingWindow::Field_DragDrop(int k, ControlBase& source) {
    const QString name = source.Name();
    QString tag;
    for (const LabellingTerm& t : test_.terms)
        if (QString::fromUtf8(t.name) == name) tag = termTag(t);
    for (size_t j = 0; j < test_.fields.size(); ++j)
        if (QString::fromUtf8(test_.fields[j].name) == name) tag = tags_[j];
    auto& field = control<Label>(QString::fromUtf8(test_.fields[k].name));
    field.setCaption(tag);
    // Reads the text back from the label, so tags_ holds what the caption reports, which is also
    // what the evaluation compares.
    tags_[k] = field.Caption();
    // At once, not only on the next tick: an evaluation right after sees the drop.
    Timer1_Timer();
}

// Gives the hider one entry per group, with the tags of its terms and the captions of its fields,
// so a text placed in one group does not affect the terms of another. It works from the present
// captions alone, so it can be called at any time and as often as needed.
void LabellingWindow::Timer1_Timer() {
    QList<int> groups;
    for (const LabellingTerm& t : test_.terms)
        if (!groups.contains(t.group)) groups << t.group;
    QList<TermGroup> input;
    for (int g : groups) {
        TermGroup tg;
        for (const LabellingTerm& t : test_.terms)
            if (t.group == g) tg.terms << termTag(t);
        for (const LabellingField& f : test_.fields)
            if (f.group == g) tg.captions << control<Label>(QString::fromUtf8(f.name)).Caption();
        input << tg;
    }
    const QList<QList<bool>> shown = shownTerms(input);
    // The answer is sorted by group, the table is not, so each group has its own running position.
    // With term groups 0, 1, 0 the third term reads shown[0][1]. This relies on one flag per term,
    // in the order the tags were added.
    QHash<int, int> next;
    for (size_t i = 0; i < test_.terms.size(); ++i) {
        const LabellingTerm& t = test_.terms[i];
        const int g = int(groups.indexOf(t.group));
        shown_[i] = shown[g][next[g]++];
        control<Label>(QString::fromUtf8(t.name)).setVisible(shown_[i]);
    }
}

// A check term still on show means its part is unfinished. The first such part gets its warning
// and its tab is opened, so part 3 is reported only once part 2 is done. Part 1 has no check, and
// a part whose first check is null is skipped.
bool LabellingWindow::complete() {
    for (int part = 1; part < 3; ++part) {
        const auto& check = test_.checks[part];
        if (!check[0]) continue;
        if (termShown(QString::fromUtf8(check[0])) || termShown(QString::fromUtf8(check[1]))) {
            MsgBox(QString::fromUtf8(test_.warnings[part]), vbExclamation,
                   QStringLiteral("Test..."));
            control<TabControl>("SSTab1").setTab(part);
            return false;
        }
    }
    return true;
}

// Covers fields as well as terms, since both can be dragged; after the evaluation no drop can then
// alter the marked answers.
void LabellingWindow::freeze(bool frozen) {
    for (const LabellingTerm& t : test_.terms)
        setDragMode(control<Label>(QString::fromUtf8(t.name)), !frozen);
    for (const LabellingField& f : test_.fields)
        setDragMode(control<Label>(QString::fromUtf8(f.name)), !frozen);
}

void LabellingWindow::Command1_Click() {
    // One evaluation, one result line: also the keyboard cannot press it a second time.
    if (!phase_.running()) return;
    // Brings shown_ up to date, because complete reads it and the last tick may be older than the
    // last change.
    Timer1_Timer();
    // Must stay ahead of phase_.evaluate and markEnd: after a warning the run goes on with its
    // clock untouched, and the button can be pressed again.
    if (test_.panels == Panels::Tabbed && !complete()) return;
    phase_.evaluate();
    auto& evaluate = control<CommandButton>("Command1");
    evaluate.setEnabled(false);
    control<PictureBox>(QString::fromUtf8(test_.result)).setVisible(true);
    if ((test_.panels == Panels::Tabbed && !test_.coversEvaluate) || test_.hidesEvaluate)
        evaluate.setVisible(false);
    markEnd();
    auto& time = control<Label>(QString::fromUtf8(test_.names.time));
    time.setCaption(elapsedRun());
    freeze(true);

    QuizSession s = session();
    for (size_t i = 0; i < test_.fields.size(); ++i) {
        const LabellingField& f = test_.fields[i];
        auto& field = control<Label>(QString::fromUtf8(f.name));
        const QString c = field.Caption();
        // The comparison is exact, including case and blanks. A field left at "?" is wrong unless
        // the row accepts that text.
        if (!acceptedAnswers(f).contains(c)) {
            field.setBackColor(kRed);
            continue;
        }
        // Right fields keep their colour and only set their flag.
        s.markRight(int(i) + 1);
    }
    // Last, because the grade depends on the flags set in the loop above.
    gradePictureTest(*this, results(test_.names), int(test_.fields.size()),
                     QString::fromUtf8(test_.testName));
}

// Has no check of the phase, so it also breaks off a run that was not evaluated. It has to undo
// everything Start, the drops and the evaluation changed, since the same controls serve the next
// run.
void LabellingWindow::Command2_Click() {
    if (test_.panels == Panels::Tabbed) {
        control<CommandButton>("Command1").setVisible(false);
        control<CommandButton>("Command2").setVisible(false);
        // The next run then begins on the first part, wherever this one ended.
        control<TabControl>("SSTab1").setTab(0);
    }
    if (test_.panels == Panels::ColumnShown)
        control<PictureBox>(QString::fromUtf8(test_.area)).setVisible(false);
    if (test_.hidesEvaluate) control<CommandButton>("Command1").setVisible(true);
    session().clearClock();
    for (const char* l :
         {test_.names.right, test_.names.percent, test_.names.time, test_.names.grade})
        control<Label>(QString::fromUtf8(l)).setCaption(QString());
    // The evaluation switched dragging off; without this the next run could not be played.
    freeze(false);
    for (size_t i = 0; i < test_.terms.size(); ++i) {
        // Terms hidden as designed are shown too, and the flag is set with the label so that the
        // two agree before the next tick.
        shown_[i] = true;
        control<Label>(QString::fromUtf8(test_.terms[i].name)).setVisible(true);
    }
    for (size_t i = 0; i < test_.fields.size(); ++i) {
        auto& field = control<Label>(QString::fromUtf8(test_.fields[i].name));
        // Takes away the red of a wrong answer.
        field.setBackColor(labellingColour(test_, test_.fields[i].colour));
        field.setCaption(QStringLiteral("?"));
        // Keeps the tag equal to the caption, so dragging an unanswered field onto a filled one
        // sets that one back to "?".
        tags_[i] = QStringLiteral("?");
    }
    resetRun();
    // With gradeOn the pictures lie outside the result panel, so hiding the panel would not remove
    // them.
    for (const char* g : test_.names.grades) control<Image>(QString::fromUtf8(g)).setVisible(false);
    switch (test_.panels) {
        case Panels::Exemplar:
            control<PictureBox>(QString::fromUtf8(test_.area)).setVisible(false);
            control<PictureBox>(QString::fromUtf8(test_.column)).setVisible(false);
            break;
        case Panels::ColumnShown:
            control<PictureBox>(QString::fromUtf8(test_.result)).setVisible(false);
            break;
        case Panels::Tabbed:
            control<PictureBox>(QString::fromUtf8(test_.result)).setVisible(false);
            control<TabControl>("SSTab1").setVisible(false);
            break;
    }
    control<PictureBox>(QString::fromUtf8(test_.intro)).setVisible(true);
    control<CommandButton>("Command1").setEnabled(true);
    // Start_Click does nothing unless the phase is back at the intro, so without this no second
    // run could begin.
    phase_.clear();
}

// The file name is kept as text and turned into a path only at the click; the UTF-8 bytes live
// until the call is finished, long enough for labellingPath to read them.
void LabellingWindow::zoom(const QString& file) {
    showTestPicture(QString(windows::PicturePopUp), labellingPath(file.toUtf8().constData()),
                    QString::fromUtf8(test_.zoomCaption));
}

bool LabellingWindow::Form_QueryUnload(CloseReason reason) {
    return queryUnloadTest(reason);
}

// Every row of the table is registered with this one class, so tests differ by their row and not
// by code of their own.
void registerLabellingTests(FormRegistry& r) {
    registerTestWindows<LabellingWindow>(r, labellingTests());
}

}  // namespace quizzes
