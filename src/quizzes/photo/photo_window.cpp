/*
 * Runs one photo-naming test as a window built from a PhotoTest row: start screen, two tabs of
 * photos and draggable names, evaluation and return to the start. setup() creates the controls,
 * Form_Load() fills the start screen, and a START leads to present(), which places names and
 * photos and starts the clock. Drops write names into the fields, Timer1_Timer() works out from
 * the fields which names are still in the pool, and evaluate() compares the fields with
 * photoTags_. phase_ decides which of these steps may run, and clear() takes the window back to
 * the start screen for another run.
 */
#include "quizzes/photo/photo_window.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/version.h"
#include "core/content_stop.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "quizzes/common/pictures.h"
#include "quizzes/common/quiz_session.h"
#include "quizzes/common/quiz_window.h"
#include "quizzes/common/run_state.h"
#include "quizzes/common/term_hider.h"
#include "quizzes/custom/quiz_files.h"
#include "quizzes/custom/quiz_set.h"
#include "ui/dialogs.h"
#include "ui/drag.h"
#include "ui/file_list_box.h"
#include "ui/fit_text.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"
#include "ui/tab_control.h"

namespace windows = core::windows;

namespace quizzes {

using namespace ui;

namespace {

// Index i (from 0) belongs to tab i / 9 at position i % 9, so index 13 is the fifth place on the
// second tab.
constexpr int kPerTab = kPhotoFields / 2;
// The first and the last name of part B: placed, they pass the completeness check.
constexpr int kCheckFirst = kPerTab, kCheckLast = kPhotoFields - 1;

const QColor kRed = rgb(255, 0, 0);

// The table's texts hold Czech letters as UTF-8, which a Latin-1 conversion would garble.
QString str(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

// The form takes its name from the row, so this one class serves every row. No name is placed yet,
// hence all of them count as shown.
PhotoWindow::PhotoWindow(const PhotoTest& test) : Form(str(test.form)), test_(test) {
    shown_.fill(true);
}

// The order of the steps matters. The start screen comes before setupNavigation(), which looks up
// Picture19 for a custom set, and SSTab1 before setupTab(), which fills its pages. The buttons and
// the result panel follow the tabs because by default they lie within the same rectangle: the
// evaluate button ends at 8760 + 3000 = 11760, the tabs at 120 + 11760 = 11880.
void PhotoWindow::setup() {
    const PhotoGeometry& g = test_.geometry;
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    if (test_.tablet) {
        setMinButton(false);
        setMaximized(true);
    } else {
        setupMenus();
    }
    // After the menus, which the window's height includes.
    setClientSize(g.clientWidth, g.clientHeight);
    setCaption(str(test_.title));
    if (isCustomSet(test_))
        setupCustomIntro();
    else
        setupIntro();

    const QStringList captions = {str(test_.tabs[0]), str(test_.tabs[1])};
    auto& tabs =
        add<TabControl>("SSTab1", g.tabs.left, g.tabs.top, g.tabs.width, g.tabs.height, captions);
    if (g.tabFont > 0) tabs.setFont("Arial", g.tabFont);
    setupTab(0);
    setupTab(1);
    // By default the tabs cover the same area as the start screen, so they stay hidden until
    // present() shows them.
    tabs.setVisible(false);

    auto& evaluate = add<CommandButton>(str(test_.evaluateButton), g.evaluate.left, g.evaluate.top,
                                        g.evaluate.width, g.evaluate.height);
    evaluate.setCaption(QStringLiteral("Vyhodnocení"));
    evaluate.Click = [this] { this->evaluate(); };
    auto& clear = add<CommandButton>(str(test_.clearButton), g.clear.left, g.clear.top,
                                     g.clear.width, g.clear.height);
    clear.setCaption(QStringLiteral("Smazat a zopakovat"));
    clear.Click = [this] { this->clear(); };
    if (test_.buttonHover) {
        evaluate.setHover(rgb(210, 250, 10));
        clear.setHover(rgb(250, 20, 20));
    }
    // Both buttons wait hidden for present(), which shows them once the photos are loaded.
    for (CommandButton* b : {&evaluate, &clear}) {
        b->setFont("Arial", g.buttonFont, true);
        b->setVisible(false);
    }
    setupResult();
    setupNavigation();

    if (!test_.tablet) {
        auto& version =
            add<Label>("Label31", g.version.left, g.version.top, g.version.width, g.version.height);
        version.setFont("Arial", 7);
        version.setBackStyle(false);
    }
    // The picker draws a new layout on every tick while the start screen waits, so the moment at
    // which START is pressed also decides the layout. present() stops it, clear() and refuse()
    // start it again.
    addTimer("Timer3", test_.pickerMs, true).onTimer = [this] { Timer3_Timer(); };
    addTimer("Timer1", 300, true).onTimer = [this] { Timer1_Timer(); };
}

// Called for the desktop forms; the tablet form has no menu bar. The results and the search leave
// the test open, whereas "Konec testu" leads to the test menu and closes this window.
void PhotoWindow::setupMenus() {
    auto& menu = addMenu("program", QStringLiteral("Program"));
    core::wire(addItem(menu, "vysledky", QStringLiteral("Výsledky testů")), *this,
               windows::ResultsViewer, core::Leave::Stay);
    core::wire(addItem(menu, "konec", QStringLiteral("Konec testu")), *this, windows::TestMenu,
               core::Leave::AfterShow);
    // The search opens over the test, which stays loaded behind it.
    core::wire(addMenuAction("hledat", QStringLiteral("Vyhledat")), *this, windows::SearchWindow,
               core::Leave::Stay);
    addMenuAction("napoveda", QStringLiteral("Nápověda")).Click = [] { core::userManual(); };
}

// There are three cases. The tablet form gets a single button that unloads the window. A fixed set
// gets two buttons on the window itself, by default at 7800 and so below the tabs, which end at
// 120 + 7560 = 7680; they stay in reach during the test. A custom set gets the same two on its
// start screen.
void PhotoWindow::setupNavigation() {
    const PhotoGeometry& g = test_.geometry;
    if (test_.tablet) {
        // Over the tabs too: the one way out while the test runs.
        auto& end =
            add<CommandButton>("Command5", g.home.left, g.home.top, g.home.width, g.home.height);
        end.setCaption(QStringLiteral("KONEC"));
        end.setFont("Arial", 11.25, true);
        end.setHover(rgb(200, 0, 120));
        end.Click = [this] { Unload(); };
        end.raise();
        return;
    }
    // A custom set's ways out lie on its start screen, hidden with it while the test runs.
    QWidget* parent = isCustomSet(test_) ? &control<PictureBox>("Picture19") : client();
    auto& home = addIn<CommandButton>(parent, "Command5", g.home.left, g.home.top, g.home.width,
                                      g.home.height);
    home.setCaption(QStringLiteral("ÚVOD"));
    home.setHover(rgb(200, 0, 120));
    core::wire(home, *this, windows::MainMenu, core::Leave::AfterShow);
    auto& tests = addIn<CommandButton>(parent, "Command6", g.tests.left, g.tests.top, g.tests.width,
                                       g.tests.height);
    tests.setCaption(QStringLiteral("<< Testy"));
    tests.setHover(rgb(50, 180, 200));
    core::wire(tests, *this, windows::TestMenu, core::Leave::AfterShow);
    for (CommandButton* b : {&home, &tests}) b->setFont("Arial", 9, true);
}

void PhotoWindow::setupIntro() {
    const custom::Place& p = test_.geometry.intro;
    auto& intro = add<PictureBox>("Picture19", p.left, p.top, p.width, p.height);
    intro.setBackColor(rgb(235, 245, 225));
    auto& heading = addIn<Label>(&intro, "Label99", 360, 240, 7000, 480);
    heading.setCaption(str(test_.introHeading));
    heading.setFont("Arial", 16, true);
    heading.setBackStyle(false);
    auto& text = addIn<Label>(&intro, "Label49", 6000, 840, 5400, 4560);
    text.setCaption(pictureTestIntro(str(test_.introTopic)));
    text.setFont("Arial", 10);
    text.setWordWrap(true);
    text.setAlignment(vbLeftJustify);
    text.setBackStyle(false);
    addIn<PictureBox>(&intro, str(kIntroPhotoBoxes[0]), 360, 840, 5400, 4200)
        .setBackColor(rgb(255, 255, 255));
    // The three small photos stand side by side under the large one, at 360, 2280 and 4200, each
    // 1800 wide with a gap of 120.
    for (int i = 1; i < int(kIntroPhotoBoxes.size()); ++i)
        addIn<PictureBox>(&intro, str(kIntroPhotoBoxes[size_t(i)]), 360 + (i - 1) * 1920, 5220,
                          1800, 1350)
            .setBackColor(rgb(255, 255, 255));
    auto& decoration = addIn<Image>(&intro, "Image8", 6000, 5520, 1200, 900);
    // mid(4) skips the word "Form", so a form named Form46 would pass 46. A name without a number
    // after it passes 0.
    decoration.setPicture(decorativeFlower(str(test_.form).mid(4).toInt(), decoration.size()));
    auto& start = addIn<CommandButton>(&intro, "Command3", 8400, 6480, 2400, 495);
    start.setCaption(QStringLiteral("Start"));
    start.setFont("Arial", 10, true);
    start.setHover(rgb(210, 250, 10));
    start.Click = [this] { Command3_Click(); };
    // The picker writes the drawn layout here.
    addIn<Label>(&intro, "Label10", 10800, 7080, 600, 255).setVisible(false);
}

// Creates just the first of the intro photo boxes. A custom row must therefore leave the other
// introPhotos empty, or Form_Load() would look for boxes that do not exist here.
void PhotoWindow::setupCustomIntro() {
    const PhotoCustomSet& set = test_.custom;
    const custom::Place& p = test_.geometry.intro;
    auto& intro = add<PictureBox>("Picture19", p.left, p.top, p.width, p.height);
    intro.setBackColor(rgb(235, 245, 225));
    auto& heading = addIn<Label>(&intro, "Label99", set.photo.left, 360, set.photo.width, 600);
    heading.setCaption(str(test_.introHeading));
    heading.setFont("Arial", 18, true);
    heading.setBackStyle(false);
    addIn<PictureBox>(&intro, str(kIntroPhotoBoxes[0]), set.photo.left, set.photo.top,
                      set.photo.width, set.photo.height)
        .setBackColor(rgb(255, 255, 255));
    auto& text = addIn<Label>(&intro, "Label49", set.text.left, set.text.top, set.text.width,
                              set.text.height);
    text.setCaption(str(test_.introTopic));
    text.setFont("Arial", test_.tablet ? 12 : 10);
    text.setWordWrap(true);
    text.setAlignment(vbLeftJustify);
    text.setBackStyle(false);
    auto& frame = addIn<Frame>(&intro, "Frame1", set.frame.left, set.frame.top, set.frame.width,
                               set.frame.height);
    frame.setFont("Arial", 10, true);
    frame.setCaption(QStringLiteral("Dostupné testy:"));
    // Both ways to start end in startCustom(), which tells them apart by its argument.
    custom::addStartScreen(*this,
                           {.startSelected = [this] { startCustom(true); },
                            .startRandom = [this] { startCustom(false); }},
                           set.start, &intro, &frame);
    // Needed here too, although it is never visible: Timer3_Timer() writes into it on every tick
    // and from Form_Load().
    addIn<Label>(&intro, "Label10", 0, 0, 600, 255).setVisible(false);
}

// Builds one tab: the photo page with nine boxes, each with its name field inside, and the pool
// with nine name labels. The names and pictures come later, from present().
void PhotoWindow::setupTab(int tab) {
    const PhotoGeometry& g = test_.geometry;
    auto& tabs = control<TabControl>("SSTab1");
    const bool a = tab == 0;
    auto& photos = addIn<PictureBox>(tabs.page(tab), a ? "Picture6" : "Picture2", g.page.left,
                                     g.page.top, g.page.width, g.page.height);
    photos.setBackColor(rgb(235, 245, 225));
    auto text = [&](const char* name, const QString& caption, const custom::Place& p, int size,
                    bool bold) -> Label& {
        auto& l = addIn<Label>(&photos, str(name), p.left, p.top, p.width, p.height);
        l.setCaption(caption);
        l.setFont("Arial", size, bold);
        l.setWordWrap(true);
        l.setBackStyle(false);
        return l;
    };
    const int line = g.page.width - 240;
    text(a ? "Label20" : "Label66",
         a ? QStringLiteral("Přiřaď správné názvy - A:")
           : QStringLiteral("Přiřaď správné názvy - B:"),
         {g.photo.left, 60, line, 285}, 11, true);
    // The lower edge of the third row, by default 420 + 2 * 2040 + 1920 = 6420. The reminder then
    // goes to 6480 and the tip to 6750, unless the geometry gives them places of their own.
    const int below = g.photo.top + 2 * g.rowStep + g.photo.height;
    text(a ? "Label36" : "Label65", QStringLiteral("Nezapomeň vyplnit všechny části testu A-B!"),
         g.reminder.width ? g.reminder : custom::Place{g.photo.left, below + 60, line, 285}, 9,
         true);
    if (const char* tip = test_.tips[size_t(tab)]) {
        auto& l = text(
            tip, QStringLiteral("TIP: Kliknutím do obrázku zobrazíš jeho druhou verzi..."),
            g.tip.width ? g.tip : custom::Place{g.photo.left, below + 330, line, 285}, 8, false);
        if (!a && test_.tipTakesDrops)
            setDropHandler(l, [this](ControlBase& source, int, int) { Tip_DragDrop(source); });
    }

    const QColor fieldColour = photoColour(test_.fieldColour);
    for (int i = 0; i < kPerTab; ++i) {
        // Boxes and fields are numbered 1 to 18 across both tabs. Tab 1 with i = 4 gives k = 14 in
        // row 1, column 1: by default at left 120 + 2760 = 2880 and top 420 + 2040 = 2460, and
        // kPhotoBoxes[13] is "Picture8".
        const int k = tab * kPerTab + i + 1;
        const int row = i / 3, column = i % 3;
        // A lastRowWidth of 0 keeps the third row on the common grid; otherwise that row has its
        // own left edge, step and width.
        const bool last = row == 2 && g.lastRowWidth;
        const int left =
            last ? g.lastRowLeft + column * g.lastRowStep : g.photo.left + column * g.columnStep;
        const int width = last ? g.lastRowWidth : g.photo.width;
        auto& box = addIn<PictureBox>(&photos, str(kPhotoBoxes[size_t(k - 1)]), left,
                                      g.photo.top + row * g.rowStep, width, g.photo.height);
        box.setBackColor(rgb(255, 255, 255));
        if (test_.tablet) {
            box.setAccessibleName(QStringLiteral("fotografie %1").arg(k));
        } else {
            box.setAccessibleName(QStringLiteral("fotografie %1 - druhá verze").arg(k));
            box.Click = [this, k] { Photo_Click(k); };
        }
        // A child of the photo box, along its lower edge: by default at 1920 - 375 = 1545. It
        // covers the bottom strip of the photo.
        auto& field = addIn<Label>(&box, str(kNameFields[size_t(k - 1)]), 0,
                                   g.photo.height - g.fieldHeight, width, g.fieldHeight);
        field.setCaption(QStringLiteral("?"));
        field.setFont("Arial", g.fieldFont, true);
        // The qualified call reaches Qt's own alignment, which centres both ways; the
        // setAlignment() used for the intro text takes the vb constants.
        field.QLabel::setAlignment(Qt::AlignCenter);
        field.setBackColor(fieldColour);
        field.setFrameShape(QFrame::Box);
        // Fields can be dragged like the names, so a name can be carried on from one field to
        // another after its label has left the pool.
        setDragMode(field, true);
        setDropHandler(field,
                       [this, k](ControlBase& source, int, int) { Field_DragDrop(k, source); });
        setFieldNumber(field, k);
    }

    auto& names = addIn<PictureBox>(tabs.page(tab), a ? "Picture1" : "Picture10", g.pool.left,
                                    g.pool.top, g.pool.width, g.pool.height);
    names.setBackColor(rgb(245, 250, 235));
    const QColor labelColour = photoColour(test_.labelColour);
    for (int i = 0; i < kPerTab; ++i) {
        auto& name = addIn<Label>(&names, str(kNameLabels[size_t(tab * kPerTab + i)]), g.name.left,
                                  g.name.top + i * g.nameStep, g.name.width, g.name.height);
        name.setFont("Arial", g.nameFont, true);
        name.QLabel::setAlignment(Qt::AlignCenter);
        name.setBackColor(labelColour);
        setDragMode(name, true);
    }
}

void PhotoWindow::setupResult() {
    const custom::Place& p = test_.geometry.result;
    auto& panel = addResultPanel(*this, client(), str(test_.resultPanel), test_.result, p.left,
                                 p.top, p.height, p.width);
    // The faces are placed inside the panel, so the panel has to exist first.
    addGradeFaces(*this, &panel, test_.result, test_.geometry.facesLeft, test_.geometry.facesTop);
}

// Resets the clock and fills what the start screen shows. The test photos are not loaded here,
// since their boxes depend on the layout that is drawn by the time of START.
void PhotoWindow::Form_Load() {
    // A layout from the start: a START before the picker's first tick has one too.
    Timer3_Timer();
    TestRun& r = run();
    r.startMs = 0;
    r.endMs = 0;
    if (!test_.tablet) {
        control<Label>("Label31").setCaption(common::versionText());
        for (const char* box : kPhotoBoxes)
            control<PictureBox>(str(box)).setToolTipText(QStringLiteral("klikni..."));
    }
    if (isCustomSet(test_)) custom::loadStartScreen(*this, test_.custom.start);
    const QString background = str(kPhotoBackground);
    std::vector<std::pair<const char*, QString>> loads = {{"Picture19", background}};
    // A row without a photo for a box has a null entry, which is skipped.
    for (size_t i = 0; i < kIntroPhotoBoxes.size(); ++i)
        if (test_.introPhotos[i]) loads.push_back({kIntroPhotoBoxes[i], str(test_.introPhotos[i])});
    loads.push_back({"Picture6", background});
    loads.push_back({"Picture2", background});
    // The start screen's pictures decode side by side; the tabs' grounds when START shows them.
    PictureLoads pictures;
    for (const auto& [name, file] : loads) {
        try {
            pictures.cover(control<PictureBox>(str(name)), common::appPath(file));
        } catch (const common::RuntimeError& e) {
            // The first failure ends the loads; a missing file ends the program.
            if (core::isMissing(e)) core::missingContentStop();
            break;
        }
    }
    // Reached after the break as well, so the loads begun before a failure are still finished.
    pictures.finish();
    if (!test_.tablet) centreOnScreen();
}

// layout_ is the value START uses; the hidden label merely repeats it as text.
void PhotoWindow::Timer3_Timer() {
    layout_ = drawnLayout(rnd());
    control<Label>("Label10").setCaption(QString::number(layout_));
}

void PhotoWindow::Command3_Click() {
    // Once per run: a second START would restart the clock, and after the evaluation make it
    // usable again.
    if (!phase_.atIntro()) return;
    present(layout_, false);
}

// Starts either the test selected in the list, in the drawn layout, or a random set, which always
// uses layout 1. Both go on to present() only when the custom helper returns true, and otherwise
// the window stays at its start screen.
void PhotoWindow::startCustom(bool selected) {
    if (!phase_.atIntro()) return;
    const PhotoCustomSet& set = test_.custom;
    if (selected) {
        // Named, the window shows it at once, even when the count then refuses the test.
        const auto named = [this, &set] {
            // Appends to the name already in the shared state, so it must run once per start; a
            // second call would add the suffix twice. evaluate() later passes the same text on for
            // the result line.
            core::state().customTest += str(set.suffix);
            setCaption(core::state().customTest);
        };
        if (custom::startSelected(*this, set.shortTest, true, named)) present(layout_, false);
        return;
    }
    setCaption(str(set.randomCaption));
    if (custom::startRandom(*this, str(set.randomName))) present(1, true);
}

// Turns the start screen into a running test. For a custom set the answer slots must already be
// filled, because photoName() reads them. The phase and the clock start at the very end: the time
// spent loading photos does not count, and a failed load leaves the window before its start.
void PhotoWindow::present(int layout, bool randomSet) {
    session().reset(20);
    for (int i = 0; i < kPhotoFields; ++i) {
        // labelNames sets the order of the pool: label i shows the name with that index, by
        // default name i itself. The tag keeps the text that a drag from this label carries.
        labelTags_[size_t(i)] = photoName(test_, test_.labelNames[size_t(i)]);
        auto& name = control<Label>(str(kNameLabels[size_t(i)]));
        name.setCaption(labelTags_[size_t(i)]);
        // A long name gets a smaller type rather than losing its end.
        ui::fitText(name, name.Caption(), test_.geometry.nameFont,
                    QSize(name.contentsRect().width() - 2 * name.margin(), 0));
    }
    // Stopped before the photos load, so that layout_ does not move on during the run.
    timer("Timer3").setEnabled(false);
    // A random set shows its tabs before the photos load and leaves poradi as it was; the other
    // tests record their layout there.
    if (randomSet)
        showTabs(true);
    else
        run().poradi = int16_t(layout);
    // startOrder changes just the sequence of loading. Which photo a box gets depends on k and the
    // layout, so every order that holds all 18 numbers ends in the same board.
    for (int k : *test_.startOrder) {
        auto& box = control<PictureBox>(str(kPhotoBoxes[size_t(k - 1)]));
        const QString name = layoutName(test_, layout, k);
        // A name of a teacher's file that would leave the photo folder names no photo.
        const QString path = isCustomSet(test_)
                                 ? custom::itemPicture(name, QStringLiteral("small/"))
                                 : common::appPath(testPhotoFile(test_, name));
        try {
            // A name refused by itemPicture() arrives as an empty path. Throwing the "file not
            // found" error sends it through the same handler as a photo that is not there.
            if (path.isEmpty()) throw common::RuntimeError(common::ErrFileNotFound, path);
            box.setPicture(loadPictureCovering(path, box.size()));
        } catch (const common::RuntimeError& e) {
            // A teacher's test or catalogue line without its photo is refused, as every custom
            // test refuses it; the program goes on.
            if (isCustomSet(test_)) {
                refuse();
                return;
            }
            // A missing photo of the content ends the program; another failure ends START
            // here, quietly.
            if (core::isMissing(e)) core::missingContentStop();
            return;
        }
        // The right answer for box k, which evaluate() compares with the field and Photo_Click()
        // uses to find the second version.
        photoTags_[size_t(k - 1)] = name;
    }
    showTabs(true);
    control<CommandButton>(str(test_.clearButton)).setVisible(true);
    auto& evaluate = control<CommandButton>(str(test_.evaluateButton));
    evaluate.setVisible(true);
    // evaluate() disables this button as well as hiding it, so both have to be undone.
    evaluate.setEnabled(true);
    phase_.start();
    run().endMs = 0;
    markStart();
}

// Takes back what present() has done so far: it hides the tabs, which a random set already shows,
// and restarts the picker. The phase has not started yet, so the pupil can choose another test at
// once.
void PhotoWindow::refuse() {
    custom::setNotFoundBox();
    showTabs(false);
    // The next START draws its layout afresh.
    timer("Timer3").setEnabled(true);
}

// Shows either the tabs or the start screen, never both. In the tablet form "KONEC" is raised
// again after each switch, so that it stays above whichever is showing.
void PhotoWindow::showTabs(bool on) {
    control<TabControl>("SSTab1").setVisible(on);
    // Hidden, not only covered by the tabs: a covered START stays in the Tab order.
    control<PictureBox>("Picture19").setVisible(!on);
    if (test_.tablet) control<CommandButton>("Command5").raise();
}

// Finds the text a drag carries by the name of its source: a pool label gives its plant, a field
// the name last put into it. A control that is neither gives an empty string.
QString PhotoWindow::sourceTag(const ControlBase& source) const {
    const QString from = source.Name();
    for (int i = 0; i < kPhotoFields; ++i) {
        if (from == str(kNameLabels[size_t(i)])) return labelTags_[size_t(i)];
        if (from == str(kNameFields[size_t(i)])) return fieldTags_[size_t(i)];
    }
    return QString();
}

// Overwrites whatever the field held and leaves a source field as it is. The name pushed out needs
// no handling here, because Timer1_Timer() works out the pool afresh from the captions.
void PhotoWindow::Field_DragDrop(int k, ControlBase& source) {
    auto& field = control<Label>(str(kNameFields[size_t(k - 1)]));
    field.setCaption(sourceTag(source));
    fieldTags_[size_t(k - 1)] = field.Caption();
    // At once, not only on the next tick: an evaluation right after sees the drop.
    Timer1_Timer();
}

// The tip keeps the name until the window closes; neither the hider nor the evaluation looks.
void PhotoWindow::Tip_DragDrop(ControlBase& source) {
    control<Label>(str(test_.tips[1])).setCaption(sourceTag(source));
}

// Shows the second version of the plant in box k: "durman" leads to the picture name "durman_2".
// It relies on photoTags_, which present() fills before the tabs can be clicked.
void PhotoWindow::Photo_Click(int k) {
    // A teacher's name that would leave the content folder names no picture.
    showTestPicture(QString(windows::PictureWindow),
                    custom::itemPicture(photoTags_[size_t(k - 1)] + QStringLiteral("_2")),
                    QStringLiteral("zvětšený další obrázek - kliknutím do obrázku okno zavři..."));
}

// Compares the names of each tab with the fields of that tab alone, as two groups of nine. It
// holds no history: each call rebuilds the whole picture from the captions, so it can run at any
// time, by the timer, after a drop or before an evaluation.
void PhotoWindow::Timer1_Timer() {
    QList<TermGroup> tabs;
    for (int tab = 0; tab < 2; ++tab) {
        TermGroup g;
        for (int i = tab * kPerTab; i < (tab + 1) * kPerTab; ++i) {
            g.terms << control<Label>(str(kNameLabels[size_t(i)])).Caption();
            g.captions << control<Label>(str(kNameFields[size_t(i)])).Caption();
        }
        tabs << g;
    }
    const QList<QList<bool>> shown = shownTerms(tabs);
    for (int i = 0; i < kPhotoFields; ++i) {
        // Back from groups to one index: i = 13 reads shown[1][4]. The flag is kept because
        // evaluate() cannot rely on the visibility of a label whose tab is hidden.
        shown_[size_t(i)] = shown[i / kPerTab][i % kPerTab];
        control<Label>(str(kNameLabels[size_t(i)])).setVisible(shown_[size_t(i)]);
    }
}

// Switches dragging for both kinds of source, pool labels and fields. With neither draggable the
// answers stand still after the evaluation; clear() makes them movable again.
void PhotoWindow::freeze(bool frozen) {
    for (int i = 0; i < kPhotoFields; ++i) {
        setDragMode(control<Label>(str(kNameLabels[size_t(i)])), !frozen);
        setDragMode(control<Label>(str(kNameFields[size_t(i)])), !frozen);
    }
}

// Checks the second part, marks the fields, stops the clock and hands over to the grading. When
// the check fails it returns before the phase changes, so the pupil can go on and press the button
// again.
void PhotoWindow::evaluate() {
    // One evaluation, one result line: the hidden button cannot be pressed from the keyboard.
    if (!phase_.running()) return;
    // Our own flags, not what Qt shows: the labels of tab B are hidden with their tab.
    Timer1_Timer();
    // A true flag means the name is still waiting in the pool of part B. The message is followed
    // by a switch to that tab, whose index is 1.
    if (shown_[kCheckFirst] || shown_[kCheckLast]) {
        MsgBox(QStringLiteral("Nevyplnil jsi druhou část testu - B!"), vbExclamation,
               QStringLiteral("Test..."));
        control<TabControl>("SSTab1").setTab(1);
        return;
    }
    // Set before the marking, so a further call stops at the phase check above.
    phase_.evaluate();
    QuizSession s = session();
    for (int k = 1; k <= kPhotoFields; ++k) {
        auto& field = control<Label>(str(kNameFields[size_t(k - 1)]));
        // The texts must be identical. A field still showing "?" matches no plant of the fixed
        // sets and turns red like a wrong name.
        if (field.Caption() == photoTags_[size_t(k - 1)])
            s.markRight(k);
        else
            field.setBackColor(kRed);
    }
    // The end has to be marked before elapsedRun() is asked for the time.
    markEnd();
    control<Label>(str(test_.result.time)).setCaption(elapsedRun());
    control<PictureBox>(str(test_.resultPanel)).setVisible(true);
    auto& evaluate = control<CommandButton>(str(test_.evaluateButton));
    evaluate.setVisible(false);
    evaluate.setEnabled(false);
    freeze(true);
    // Comes last, when the right fields are marked and the time is taken. A custom set passes the
    // name built at its start, a fixed one the name from its row.
    gradePictureTest(*this, test_.result, kPhotoFields,
                     isCustomSet(test_) ? core::state().customTest : str(test_.testName));
}

// Undoes present() and evaluate() and returns to the start screen, from a running test as well as
// from an evaluated one. The photos stay in their hidden boxes until the next START replaces them.
void PhotoWindow::clear() {
    timer("Timer3").setEnabled(true);
    control<TabControl>("SSTab1").setTab(0);
    control<CommandButton>(str(test_.evaluateButton)).setVisible(false);
    control<CommandButton>(str(test_.clearButton)).setVisible(false);
    session().clearClock();
    const PictureResultLabels& result = test_.result;
    for (const char* l : {result.percent, result.time, result.right, result.grade})
        control<Label>(str(l)).setCaption(QString());
    freeze(false);
    const QColor fieldColour = photoColour(test_.fieldColour);
    for (int i = 0; i < kPhotoFields; ++i) {
        shown_[size_t(i)] = true;
        control<Label>(str(kNameLabels[size_t(i)])).setVisible(true);
        auto& field = control<Label>(str(kNameFields[size_t(i)]));
        field.setBackColor(fieldColour);
        // Tag and caption are reset together; with an old tag, dragging the emptied field would
        // still carry the name from the last run.
        fieldTags_[size_t(i)] = QStringLiteral("?");
        field.setCaption(QStringLiteral("?"));
    }
    session().reset(kPhotoFields);
    for (const char* g : result.faces) control<Image>(str(g)).setVisible(false);
    control<PictureBox>(str(test_.resultPanel)).setVisible(false);
    showTabs(false);
    // find() rather than control(), because not every window has a List1; without one there is
    // nothing to empty.
    if (auto* items = find<ListBox>(QStringLiteral("List1"))) items->Clear();
    control<CommandButton>(str(test_.evaluateButton)).setEnabled(true);
    // From here START works again, since it is accepted only while the phase is at the intro.
    phase_.clear();
}

// Returning true lets the window close. In the tablet form the question appears only when the user
// closes the window; for other reasons the first half of the condition is already true and no box
// opens.
bool PhotoWindow::Form_QueryUnload(CloseReason reason) {
    // The tablet form closes onto the viewer beneath it; the desktop form goes to the menu.
    if (test_.tablet)
        return reason != CloseReason::User || MsgBox(QStringLiteral("Opravdu chceš ukončit test?"),
                                                     vbYesNo, QStringLiteral("Dotaz...")) == vbYes;
    return queryUnloadTest(reason);
}

// Hands over the static table, whose rows outlive the windows made from them. A new fixed test
// needs a row there and no change here.
void registerPhotoTests(FormRegistry& r) {
    registerTestWindows<PhotoWindow>(r, photoTests());
}

}  // namespace quizzes
