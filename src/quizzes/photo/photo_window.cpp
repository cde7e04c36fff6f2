#include "quizzes/photo/photo_window.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/version.h"
#include "core/content_stop.h"
#include "core/navigation.h"
#include "core/services.h"
#include "quizzes/common/pictures.h"
#include "quizzes/common/run_state.h"
#include "quizzes/common/term_hider.h"
#include "quizzes/common/test_window.h"
#include "ui/dialogs.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/tab_control.h"

namespace quizzes {

using namespace ui;

namespace {

constexpr int kClientWidth = 12000;
constexpr int kClientHeight = 8400;
// The intro panel and the tab control lie on the same spot.
constexpr int kPanelLeft = 120, kPanelTop = 120, kPanelWidth = 11760, kPanelHeight = 7560;
constexpr int kTabBar = 375;
// On each tab: the photo panel, and the name panel at its right.
constexpr int kPhotoPanelWidth = 8460, kPhotoPanelHeight = 7020;
constexpr int kNamePanelLeft = 8640, kNamePanelWidth = 3000, kNamePanelHeight = 5400;
// The photo boxes in three rows of three; the name field along each box's bottom edge.
constexpr int kPhotoLeft = 120, kPhotoTop = 420, kPhotoWidth = 2640, kPhotoHeight = 1920;
constexpr int kPhotoColumnStep = 2760, kPhotoRowStep = 2040, kFieldHeight = 375;
constexpr int kNameStep = 540;
// Below the panels, at the left: the navigation buttons and the version.
constexpr int kBottom = kPanelTop + kPanelHeight + 120;

constexpr int kPerTab = kPhotoFields / 2;
// The first and the last name of part B: placed, they pass the completeness check.
constexpr int kCheckFirst = kPerTab, kCheckLast = kPhotoFields - 1;

// The order in which START fills the photo boxes (field numbers).
constexpr std::array<int, kPhotoFields> kStartOrder = {2,  3,  4,  5,  6,  7,  1,  8,  9,
                                                       10, 11, 12, 13, 14, 15, 16, 17, 18};

constexpr PictureResultLabels kResult = {
    .right = "Label48",
    .percent = "Label42",
    .time = "Label45",
    .grade = "Label50",
    .faces = {"Image7", "Image9", "Image10", "Image11", "Image12"}};

const QColor kRed = rgb(255, 0, 0);

QString str(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

PhotoWindow::PhotoWindow(const PhotoTest& test) : Form(str(test.form)), test_(test) {
    shown_.fill(true);
}

void PhotoWindow::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setupNavigation();
    // After the menus, which the window's height includes.
    setClientSize(kClientWidth, kClientHeight);
    setCaption(str(test_.title));
    setupIntro();

    const QStringList captions = {str(test_.tabs[0]), str(test_.tabs[1])};
    auto& tabs =
        add<TabControl>("SSTab1", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, captions);
    setupTab(0);
    setupTab(1);
    tabs.setVisible(false);

    const int left = kPanelLeft + kNamePanelLeft;
    const int buttons = kPanelTop + kTabBar + 60 + kNamePanelHeight + 60;
    auto& evaluate = add<CommandButton>("Command1", left, buttons, kNamePanelWidth, 375);
    evaluate.setCaption(QStringLiteral("Vyhodnocení"));
    evaluate.setHover(rgb(210, 250, 10));
    evaluate.Click = [this] { Command1_Click(); };
    auto& clear = add<CommandButton>("Command2", left, buttons + 435, kNamePanelWidth, 375);
    clear.setCaption(QStringLiteral("Smazat a zopakovat"));
    clear.setHover(rgb(250, 20, 20));
    clear.Click = [this] { Command2_Click(); };
    for (CommandButton* b : {&evaluate, &clear}) {
        b->setFont("Arial", 9, true);
        b->setVisible(false);
    }
    setupResult();

    auto& version = add<Label>("Label31", 4200, kBottom + 150, 5000, 225);
    version.setFont("Arial", 7);
    version.setBackStyle(false);
    addTimer("Timer3", test_.pickerMs, true).onTimer = [this] { Timer3_Timer(); };
    addTimer("Timer1", 300, true).onTimer = [this] { Timer1_Timer(); };
}

void PhotoWindow::setupNavigation() {
    auto& menu = addMenu("program", QStringLiteral("Program"));
    core::wire(addItem(menu, "vysledky", QStringLiteral("Výsledky testů")), *this, "Form10",
               core::Leave::Stay);
    core::wire(addItem(menu, "konec", QStringLiteral("Konec testu")), *this, "Form46",
               core::Leave::AfterShow);
    // The search opens over the test, which stays loaded behind it.
    core::wire(addMenuAction("hledat", QStringLiteral("Vyhledat")), *this, "Form105",
               core::Leave::Stay);
    addMenuAction("napoveda", QStringLiteral("Nápověda")).Click = [] { core::userManual(); };

    auto& home = add<CommandButton>("Command5", 120, kBottom, 1800, 375);
    home.setCaption(QStringLiteral("ÚVOD"));
    home.setHover(rgb(200, 0, 120));
    core::wire(home, *this, "Form2", core::Leave::AfterShow);
    auto& tests = add<CommandButton>("Command6", 2040, kBottom, 1800, 375);
    tests.setCaption(QStringLiteral("<< Testy"));
    tests.setHover(rgb(50, 180, 200));
    core::wire(tests, *this, "Form46", core::Leave::AfterShow);
    for (CommandButton* b : {&home, &tests}) b->setFont("Arial", 9, true);
}

void PhotoWindow::setupIntro() {
    auto& intro = add<PictureBox>("Picture19", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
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
    for (int i = 1; i < int(kIntroPhotoBoxes.size()); ++i)
        addIn<PictureBox>(&intro, str(kIntroPhotoBoxes[size_t(i)]), 360 + (i - 1) * 1920, 5220,
                          1800, 1350)
            .setBackColor(rgb(255, 255, 255));
    auto& decoration = addIn<Image>(&intro, "Image8", 6000, 5520, 1200, 900);
    decoration.setPicture(decorativeFlower(str(test_.form).mid(4).toInt(), decoration.size()));
    auto& start = addIn<CommandButton>(&intro, "Command3", 8400, 6480, 2400, 495);
    start.setCaption(QStringLiteral("Start"));
    start.setFont("Arial", 10, true);
    start.setHover(rgb(210, 250, 10));
    start.Click = [this] { Command3_Click(); };
    // The picker writes the drawn layout here.
    addIn<Label>(&intro, "Label10", 10800, 7080, 600, 255).setVisible(false);
}

void PhotoWindow::setupTab(int tab) {
    auto& tabs = control<TabControl>("SSTab1");
    const bool a = tab == 0;
    auto& photos = addIn<PictureBox>(tabs.page(tab), a ? "Picture6" : "Picture2", 60, 60,
                                     kPhotoPanelWidth, kPhotoPanelHeight);
    photos.setBackColor(rgb(235, 245, 225));
    auto text = [&](const char* name, const QString& caption, int top, int size, bool bold) {
        auto& l = addIn<Label>(&photos, str(name), kPhotoLeft, top, kPhotoPanelWidth - 240, 285);
        l.setCaption(caption);
        l.setFont("Arial", size, bold);
        l.setBackStyle(false);
    };
    text(a ? "Label20" : "Label66",
         a ? QStringLiteral("Přiřaď správné názvy - A:")
           : QStringLiteral("Přiřaď správné názvy - B:"),
         60, 11, true);
    const int below = kPhotoTop + 2 * kPhotoRowStep + kPhotoHeight;
    text(a ? "Label36" : "Label65", QStringLiteral("Nezapomeň vyplnit všechny části testu A-B!"),
         below + 60, 9, true);
    text(a ? "Label39" : "Label12",
         QStringLiteral("TIP: Kliknutím do obrázku zobrazíš jeho druhou verzi..."), below + 330, 8,
         false);

    const QColor fieldColour = photoColour(test_.fieldColour);
    for (int i = 0; i < kPerTab; ++i) {
        const int k = tab * kPerTab + i + 1;
        auto& box = addIn<PictureBox>(
            &photos, str(kPhotoBoxes[size_t(k - 1)]), kPhotoLeft + (i % 3) * kPhotoColumnStep,
            kPhotoTop + (i / 3) * kPhotoRowStep, kPhotoWidth, kPhotoHeight);
        box.setBackColor(rgb(255, 255, 255));
        box.setAccessibleName(QStringLiteral("fotografie %1 - druhá verze").arg(k));
        box.Click = [this, k] { Photo_Click(k); };
        auto& field = addIn<Label>(&box, str(kNameFields[size_t(k - 1)]), 0,
                                   kPhotoHeight - kFieldHeight, kPhotoWidth, kFieldHeight);
        field.setCaption(QStringLiteral("?"));
        field.setFont("Arial", 9, true);
        field.QLabel::setAlignment(Qt::AlignCenter);
        field.setBackColor(fieldColour);
        field.setFrameShape(QFrame::Box);
        setDragMode(field, true);
        setDropHandler(field,
                       [this, k](ControlBase& source, int, int) { Field_DragDrop(k, source); });
    }

    auto& names = addIn<PictureBox>(tabs.page(tab), a ? "Picture1" : "Picture10", kNamePanelLeft,
                                    60, kNamePanelWidth, kNamePanelHeight);
    names.setBackColor(rgb(245, 250, 235));
    const QColor labelColour = photoColour(test_.labelColour);
    for (int i = 0; i < kPerTab; ++i) {
        auto& name = addIn<Label>(&names, str(kNameLabels[size_t(tab * kPerTab + i)]), 120,
                                  180 + i * kNameStep, kNamePanelWidth - 240, kFieldHeight);
        name.setFont("Arial", 9, true);
        name.QLabel::setAlignment(Qt::AlignCenter);
        name.setBackColor(labelColour);
        setDragMode(name, true);
    }
}

void PhotoWindow::setupResult() {
    auto& panel =
        addResultPanel(*this, client(), QStringLiteral("Picture21"), kResult,
                       kPanelLeft + kNamePanelLeft, kPanelTop + kTabBar + 60, kNamePanelHeight);
    addGradeFaces(*this, &panel, kResult, 1200, 1440);
}

void PhotoWindow::Form_Load() {
    // A layout from the start: a START before the picker's first tick has one too.
    Timer3_Timer();
    control<Label>("Label31").setCaption(common::versionText());
    for (const char* box : kPhotoBoxes)
        control<PictureBox>(str(box)).setToolTipText(QStringLiteral("klikni..."));
    const QString background = str(kPhotoBackground);
    std::vector<std::pair<const char*, QString>> loads = {{"Picture19", background}};
    for (size_t i = 0; i < kIntroPhotoBoxes.size(); ++i)
        loads.push_back({kIntroPhotoBoxes[i], str(test_.introPhotos[i])});
    loads.push_back({"Picture6", background});
    loads.push_back({"Picture2", background});
    for (const auto& [name, file] : loads) {
        auto& box = control<PictureBox>(str(name));
        try {
            box.setPicture(loadPictureCovering(common::appPath(file), box.size()));
        } catch (const common::RuntimeError& e) {
            // The first failure ends the loads; a missing file ends the program.
            if (core::isMissing(e)) core::missingContentStop();
            break;
        }
    }
    centreOnScreen();
}

void PhotoWindow::Timer3_Timer() {
    layout_ = drawnLayout(rnd());
    control<Label>("Label10").setCaption(QString::number(layout_));
}

void PhotoWindow::Command3_Click() {
    timer("Timer3").setEnabled(false);
    for (int i = 0; i < kPhotoFields; ++i) {
        labelTags_[size_t(i)] = str(test_.names[size_t(i)]);
        control<Label>(str(kNameLabels[size_t(i)])).setCaption(labelTags_[size_t(i)]);
    }
    TestRun& r = run();
    r.poradi = int16_t(layout_);
    for (int k : kStartOrder) {
        auto& box = control<PictureBox>(str(kPhotoBoxes[size_t(k - 1)]));
        const QString name = layoutName(test_, r.poradi, k);
        try {
            box.setPicture(
                loadPictureCovering(common::appPath(testPhotoFile(test_, name)), box.size()));
        } catch (const common::RuntimeError& e) {
            // A missing photo ends the program; another failure ends START here, quietly.
            if (core::isMissing(e)) core::missingContentStop();
            return;
        }
        photoTags_[size_t(k - 1)] = name;
    }
    control<TabControl>("SSTab1").setVisible(true);
    control<CommandButton>("Command2").setVisible(true);
    r.startMs = 0;
    r.endMs = 0;
    for (int k = 1; k <= 20; ++k) r.spravne[size_t(k)] = 0;
    auto& evaluate = control<CommandButton>("Command1");
    evaluate.setVisible(true);
    evaluate.setEnabled(true);
    evaluated_ = false;
    markStart();
}

void PhotoWindow::Field_DragDrop(int k, ControlBase& source) {
    const QString from = source.Name();
    QString tag;
    for (int i = 0; i < kPhotoFields; ++i) {
        if (from == str(kNameLabels[size_t(i)])) tag = labelTags_[size_t(i)];
        if (from == str(kNameFields[size_t(i)])) tag = fieldTags_[size_t(i)];
    }
    auto& field = control<Label>(str(kNameFields[size_t(k - 1)]));
    field.setCaption(tag);
    fieldTags_[size_t(k - 1)] = field.Caption();
    // At once, not only on the next tick: an evaluation right after sees the drop.
    Timer1_Timer();
}

void PhotoWindow::Photo_Click(int k) {
    showTestPicture(QStringLiteral("Form28"),
                    common::appPath(secondPhotoFile(photoTags_[size_t(k - 1)])),
                    QStringLiteral("zvětšený další obrázek - kliknutím do obrázku okno zavři..."));
}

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
        shown_[size_t(i)] = shown[i / kPerTab][i % kPerTab];
        control<Label>(str(kNameLabels[size_t(i)])).setVisible(shown_[size_t(i)]);
    }
}

void PhotoWindow::freeze(bool frozen) {
    for (int i = 0; i < kPhotoFields; ++i) {
        setDragMode(control<Label>(str(kNameLabels[size_t(i)])), !frozen);
        setDragMode(control<Label>(str(kNameFields[size_t(i)])), !frozen);
    }
}

void PhotoWindow::Command1_Click() {
    // One evaluation, one result line: the hidden button cannot be pressed from the keyboard.
    if (evaluated_) return;
    Timer1_Timer();
    if (shown_[kCheckFirst] || shown_[kCheckLast]) {
        MsgBox(QStringLiteral("Nevyplnil jsi druhou část testu - B!"), vbExclamation,
               QStringLiteral("Test..."));
        control<TabControl>("SSTab1").setTab(1);
        return;
    }
    evaluated_ = true;
    TestRun& r = run();
    for (int k = 1; k <= kPhotoFields; ++k) {
        auto& field = control<Label>(str(kNameFields[size_t(k - 1)]));
        if (field.Caption() == photoTags_[size_t(k - 1)])
            ++r.spravne[size_t(k)];
        else
            field.setBackColor(kRed);
    }
    markEnd();
    control<Label>(str(kResult.time)).setCaption(elapsedRun());
    control<PictureBox>("Picture21").setVisible(true);
    auto& evaluate = control<CommandButton>("Command1");
    evaluate.setVisible(false);
    evaluate.setEnabled(false);
    freeze(true);
    int right = 0;
    for (int k = 1; k <= kPhotoFields; ++k) right += r.spravne[size_t(k)];
    gradePictureTest(*this, kResult, right, kPhotoFields, str(test_.testName));
}

void PhotoWindow::Command2_Click() {
    timer("Timer3").setEnabled(true);
    control<TabControl>("SSTab1").setTab(0);
    control<CommandButton>("Command1").setVisible(false);
    control<CommandButton>("Command2").setVisible(false);
    TestRun& r = run();
    r.startMs = 0;
    r.endMs = 0;
    for (const char* l : {kResult.percent, kResult.time, kResult.right, kResult.grade})
        control<Label>(str(l)).setCaption(QString());
    freeze(false);
    const QColor fieldColour = photoColour(test_.fieldColour);
    for (int i = 0; i < kPhotoFields; ++i) {
        shown_[size_t(i)] = true;
        control<Label>(str(kNameLabels[size_t(i)])).setVisible(true);
        auto& field = control<Label>(str(kNameFields[size_t(i)]));
        field.setBackColor(fieldColour);
        fieldTags_[size_t(i)] = QStringLiteral("?");
        field.setCaption(QStringLiteral("?"));
    }
    for (int k = 1; k <= kPhotoFields; ++k) r.spravne[size_t(k)] = 0;
    for (const char* g : kResult.faces) control<Image>(str(g)).setVisible(false);
    control<PictureBox>("Picture21").setVisible(false);
    control<TabControl>("SSTab1").setVisible(false);
    control<CommandButton>("Command1").setEnabled(true);
    evaluated_ = false;
}

bool PhotoWindow::Form_QueryUnload(CloseReason reason) {
    return queryUnloadTest(reason);
}

void registerPhotoTests(FormRegistry& r) {
    registerTestWindows<PhotoWindow>(r, photoTests());
}

}  // namespace quizzes
