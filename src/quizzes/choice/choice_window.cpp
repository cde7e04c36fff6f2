#include "quizzes/choice/choice_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <climits>
#include <cstdlib>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/version.h"
#include "core/content_stop.h"
#include "core/icons.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/plant_catalogue.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "quizzes/choice/placement.h"
#include "quizzes/common/pictures.h"
#include "quizzes/common/quiz_session.h"
#include "quizzes/common/quiz_window.h"
#include "quizzes/common/run_state.h"
#include "quizzes/custom/quiz_files.h"
#include "quizzes/custom/quiz_set.h"
#include "quizzes/custom/start_screen.h"
#include "quizzes/custom/tablet_choice.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/fit_text.h"
#include "ui/forms.h"
#include "ui/tab_order.h"

namespace windows = core::windows;

namespace quizzes {

using namespace ui;

namespace {

constexpr int kClientWidth = 10680;
constexpr int kClientHeight = 9285;
// The touch form before it is maximised: a small tablet's screen.
constexpr int kTabletWidth = 15360;
constexpr int kTabletHeight = 11055;

const QString kInstructions = QStringLiteral(
    "Tvým úkolem je označit správnou odpověď. Pokud označíš nesprávnou odpověď, získáš nula bodů. "
    "Na konci testu se Ti zobrazí celkový přehled špatných odpovědí, čas strávený vyplňováním "
    "testu a známka s procentuálním výsledkem. Výsledek se uloží do databáze.");

const QColor kBlue = rgb(0, 0, 192);
const QColor kRed = rgb(192, 0, 0);
const QColor kWhite = rgb(255, 255, 255);
const QColor kChosen = rgb(250, 202, 39);  // the touch form's chosen option

QString option(int o) {
    return QStringLiteral("Option%1").arg(o);
}
QString questionButton(int k) {
    return QStringLiteral("Command%1").arg(k + 1);
}

// The letter painted beside the place an option stands on, "A)" to "D)".
QString placeLetter(const OptionButton& b) {
    size_t at = 0;
    int nearest = INT_MAX;
    for (size_t p = 0; p < kOptionPlaces.size(); ++p) {
        const int d =
            std::abs(b.Left() - kOptionPlaces[p].left) + std::abs(b.Top() - kOptionPlaces[p].top);
        if (d < nearest) {
            nearest = d;
            at = p;
        }
    }
    return QChar(u'A' + int(at)) + QStringLiteral(")");
}

}  // namespace

ChoiceWindow::ChoiceWindow(const ChoiceTest& test)
    : EvaluatedTest(QString::fromUtf8(test.form)), test_(test) {}

void ChoiceWindow::setup() {
    // The touch form fills whatever screen it is on, so its panels follow the window's size.
    setBorderStyle(tablet() ? BorderStyle::Sizable : BorderStyle::Fixed);
    setMaxButton(false);
    if (tablet()) {
        // Nothing to minimise and no teacher's menu.
        setMinButton(false);
        setMaximized(true);
        setClientSize(kTabletWidth, kTabletHeight);
    } else {
        auto& menu = addMenu("program", QStringLiteral("Program"));
        core::wire(addItem(menu, "vysledky", QStringLiteral("Výsledky testů")), *this,
                   windows::ResultsViewer, core::Leave::Stay);
        addItem(menu, "konec", QStringLiteral("Konec testu")).Click = [this] {
            if (askQuit(QStringLiteral("Dotaz"))) Unload();
        };
        setClientSize(kClientWidth, kClientHeight);
    }
    setCaption(QString::fromUtf8(test_.caption));

    if (isCustomSet(test_))
        setupCustomIntro();
    else
        setupIntro();

    auto& photo =
        add<PictureBox>("Picture1", tablet() ? 480 : 600, tablet() ? 0 : -120, 9495, 6975);
    photo.setVisible(false);
    photo.setBackColor(kWhite);

    if (typeAhead())
        setupTypeAhead();
    else if (tablet())
        setupTabletQuestion();
    else
        setupQuestion();
    setupEvaluation();

    if (!tablet()) {
        auto& version = add<Label>("Label37", 2520, 8640, 8055, 255);
        version.setFont("Arial", 8);
        version.setBackStyle(false);
    }
    if (test_.order) {
        auto& picked = add<Label>("Label38", 0, 720, 615, 615);
        picked.setVisible(false);
    }

    auto& score = add<ProgressBar>("ProgressBar1", 0, tablet() ? 10800 : 9120, kClientWidth,
                                   tablet() ? 255 : 135);
    score.setMax(100);
    score.setValue(0);
    score.setTextVisible(false);
    auto& progress = add<ProgressBar>("ProgressBar2", 0, tablet() ? 10560 : 9000, kClientWidth,
                                      tablet() ? 255 : 135);
    progress.setMax(100);
    progress.setValue(0);
    progress.setTextVisible(false);

    if (test_.order)
        addTimer(QString::fromUtf8(test_.picker), 10, true).onTimer = [this] { Picker_Timer(); };
    // The touch form's cover stands over the options from the start and goes at the first tick.
    if (!typeAhead())
        addTimer(QString::fromUtf8(test_.cover), 200, tablet()).onTimer = [this] { Cover_Timer(); };
    if (tablet()) control<PictureBox>("Picture2").raise();
}

void ChoiceWindow::setupIntro() {
    auto& title = add<Label>("Label36", 1560, 840, 7575, 495);
    title.setCaption(QStringLiteral("A,B,C,D ... a co je správně??"));
    title.setFont("Arial", 14, true);
    title.setForeColor(kBlue);
    title.setAlignment(vbCenter);
    title.setBackStyle(false);
    // Beside the title, clear of its left edge.
    auto& small = add<Image>("Image6", 960, 600, 600, 825);
    small.setPicture(decorativeFlower(7, QSize(40, 55)));
    const int seed = QString::fromUtf8(test_.form).mid(4).toInt();
    int i = 0;
    for (const IntroPhoto& p : test_.photos) {
        if (!p.name) continue;
        auto& box = add<PictureBox>(QString::fromUtf8(p.name), p.left, p.top, p.width, p.height);
        box.setPicture(decorativeFlower(seed + i++, QSize(p.width / 15, p.height / 15)));
    }
    auto& heading = add<Label>("Label1", 1560, 3000, 7575, 975);
    heading.setCaption(QString::fromUtf8(test_.heading));
    heading.setFont("Arial", 14, true);
    heading.setForeColor(kBlue);
    heading.setAlignment(vbCenter);
    heading.setWordWrap(true);
    heading.setBackStyle(false);
    auto& text = add<Label>("Label2", 1560, 4320, 7575, 1095);
    text.setCaption(kInstructions);
    text.setFont("Arial", 10);
    text.setWordWrap(true);
    text.setBackStyle(false);
    auto& start = add<CommandButton>("Command1", 3600, 5880, 3495, 495);
    start.setCaption(QStringLiteral("S T A R T"));
    // Spaced out for the eye; a screen reader says the word, not its letters.
    start.setAccessibleName(QStringLiteral("START"));
    start.setFont("Arial", 10, true);
    start.setHover(rgb(210, 250, 10));
    start.Click = [this] { Command1_Click(); };
}

void ChoiceWindow::setupCustomIntro() {
    // The touch form holds its start screen on a panel of its own, each place 120 further
    // right and down, with big START buttons and no teacher's buttons.
    QWidget* parent = client();
    int d = 0;
    custom::StartScreenLayout layout;
    if (tablet()) {
        auto& panel = add<PictureBox>("Picture2", 11520, 0, 10815, 8895);
        panel.setBackColor(QGuiApplication::palette().color(QPalette::Base));
        parent = &panel;
        d = 120;
        layout = {.list = {2400, 3240, 6135, 2910},
                  .startSelected = {5520, 6240, 3495, 1095},
                  .startRandom = {1920, 6240, 3495, 1095},
                  .createName = nullptr,
                  .refreshName = nullptr,
                  .listFont = 15.75};
    }
    if (typeAhead()) layout.randomHover = false;
    auto& title = addIn<Label>(parent, "Label36", 1560 + d, 840 + d, 7575, 495);
    title.setCaption(QString::fromUtf8(test_.custom.introTitle));
    title.setFont("Arial", 14, true);
    title.setForeColor(kBlue);
    title.setAlignment(vbCenter);
    title.setBackStyle(false);
    auto& small = addIn<Image>(parent, "Image6", 840 + d, 360 + d, 600, 825);
    small.setPicture(decorativeFlower(7, QSize(40, 55)));
    for (int i = 0; i < 5; ++i) {
        auto& photo = addIn<Image>(parent, QStringLiteral("Image%1").arg(7 + i), 600 + i * 1920 + d,
                                   1440 + d, 1500, 1125);
        photo.setPicture(decorativeFlower(117 + i, QSize(100, 75)));
    }
    auto& heading = addIn<Label>(parent, "Label1", 480 + d, 2760 + d, 9495, 375);
    heading.setCaption(QString::fromUtf8(test_.heading));
    heading.setFont("Arial", 12, true);
    heading.setForeColor(kBlue);
    heading.setAlignment(vbCenter);
    heading.setBackStyle(false);
    custom::addStartScreen(*this,
                           {.startSelected = [this] { startCustom(true); },
                            .startRandom = [this] { startCustom(false); }},
                           layout, tablet() ? parent : nullptr);
}

// Hidden until START.
Frame& ChoiceWindow::addQuestionFrame() {
    auto& frame = add<Frame>("Frame1", 600, 6960, 9495, 1575);
    frame.setFrameShape(QFrame::StyledPanel);
    frame.setBackColor(kWhite);
    frame.setFont("Arial", 11, true);
    frame.setCaption(frameCaption(test_, 1));
    frame.setVisible(false);
    return frame;
}

void ChoiceWindow::setupQuestion() {
    const int n = questionCount(test_);
    const bool letters = test_.kind == ChoiceKind::FixedLetter;
    auto& frame = addQuestionFrame();
    auto& panel =
        addIn<PictureBox>(&frame, QString::fromUtf8(test_.optionPanel), 120, 360, 7335, 1095);
    panel.setBackColor(kWhite);
    for (int o = 1; o <= 4; ++o) {
        // The fixed-letter tests keep their design places; the others start on the grid.
        const int left = letters ? (o <= 2 ? 120 : 3480) : kOptionPlaces[size_t(o - 1)].left;
        const int top = letters ? (o % 2 ? 120 : 600) : kOptionPlaces[size_t(o - 1)].top;
        const int width = letters ? (o == 1 ? 3135 : 3015) : test_.optionWidth;
        auto& b = addIn<OptionButton>(&panel, option(o), left, top, width, 375);
        b.setFont("Arial", 11, true);
        b.setBackColor(kWhite);
        // Named before the first question gives it its answer; then the answer is its name.
        b.setAccessibleName(QStringLiteral("odpověď %1").arg(o));
    }
    if (!letters) {
        const char* const marks[] = {" A)", " B)", " C)", " D)"};
        for (int p = 0; p < 4; ++p) {
            auto& l = addIn<Label>(&panel, QStringLiteral("Label%1").arg(39 + p),
                                   kOptionPlaces[size_t(p)].left - 360,
                                   kOptionPlaces[size_t(p)].top, 375, 375);
            l.setCaption(QString::fromUtf8(marks[p]));
            l.setFont("Arial", 11, true);
            l.QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    addQuestionButtons(frame, 7560, 840, 495, n, [this](int k) { answer(k); });
    auto& cover = add<PictureBox>(QString::fromUtf8(test_.coverPicture), 840, 7320, 7215, 1095);
    cover.setBackColor(kWhite);
    cover.setVisible(false);
}

// The question panel of the type-ahead test: the typed name marks the answer in List2, one
// row high, right above the box.
void ChoiceWindow::setupTypeAhead() {
    auto& frame = addQuestionFrame();
    auto& flower = addIn<Image>(&frame, "Image12", 120, 360, 600, 825);
    flower.setPicture(decorativeFlower(12, QSize(40, 55)));
    auto& ask = addIn<Label>(&frame, "Label2", 720, 480, 1695, 735);
    ask.setCaption(QStringLiteral("Vyber správnou rostlinu pomocí našeptávání:"));
    ask.setFont("Arial", 10);
    ask.setWordWrap(true);
    auto& list = addIn<ListBox>(&frame, "List2", 2640, 360, 4215, 345, true);
    list.setFont("Arial", 12, true);
    // Its one row fills the box, so no edge of the next row peeps in below it.
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setGridSize(
        QSize(list.contentsRect().width() - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent),
              list.contentsRect().height()));
    list.setVisible(false);
    list.setAccessibleName(QStringLiteral("našeptávač"));
    auto& box = addIn<TextBox>(&frame, "Text1", 2640, 720, 4215, 375);
    box.setFont("Arial", 12, true);
    box.setBuddy(ask);
    box.Change = [this] { typeAheadSearch(); };
    auto& hint = addIn<Label>(&frame, "Label39", 2040, 1200, 5415, 255);
    hint.setCaption(QStringLiteral("Správná položka musí být v horním řádku vždy označená! "));
    hint.setFont("Arial", 9);
    hint.setForeColor(rgb(128, 0, 128));
    addQuestionButtons(frame, 7440, 360, 495, 20, [this](int k) { answerTyped(k); });
    // Tab goes from the box to the button that answers and only then to the icon beside it:
    // Enter after a Tab answers rather than opening the keyboard.
    for (int k = 1; k <= 20; ++k) ui::setTabOrder(&box, &control<CommandButton>(questionButton(k)));
    auto& keyboard = addIn<Image>(&frame, "Image13", 6840, 600, 480, 480);
    keyboard.setPicture(core::keyboardIcon(QSize(32, 32)));
    keyboard.setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    keyboard.Click = [this] {
        core::onScreenKeyboard();
        control<TextBox>("Text1").SetFocus();
    };
}

// The touch form's question panel: the options straight in it, one above the other in large
// type, beside the tall button of each question; the cover stands over the options.
void ChoiceWindow::setupTabletQuestion() {
    auto& frame = addQuestionFrame();
    frame.Move(480, 7080, 9495, 3375);
    constexpr int widths[] = {7155, 7155, 7275, 7035};
    for (int o = 1; o <= 4; ++o) {
        auto& b = addIn<OptionButton>(&frame, option(o), custom::kTabletOptionLeft,
                                      custom::kTabletOptionRows[size_t(o - 1)], widths[o - 1], 555);
        b.setFont("Arial", 18, true);
        b.setBackColor(kWhite);
        b.setOpaque(true);  // the highlight of the chosen option shows
        b.setAccessibleName(QStringLiteral("odpověď %1").arg(o));
        b.Click = [this, o] { highlightOption(o); };
    }
    addQuestionButtons(frame, 7560, 240, 3015, questionCount(test_), [this](int k) { answer(k); });
    auto& cover =
        addIn<PictureBox>(&frame, QString::fromUtf8(test_.coverPicture), 120, 360, 7335, 2775);
    cover.setBackColor(kWhite);
}

// Every question has its button on the same spot, each later one above the earlier; the
// first `answered` of them answer their question.
void ChoiceWindow::addQuestionButtons(Frame& frame, int left, int top, int height, int answered,
                                      const std::function<void(int)>& handler) {
    for (int k = 1; k <= 20; ++k) {
        auto& b = addIn<CommandButton>(&frame, questionButton(k), left, top, 1815, height);
        b.setCaption(k == 20 ? QStringLiteral("vyhodnocení >>")
                             : QStringLiteral("další otázka >>"));
        b.setFont("Arial", 10);
        b.setVisible(k == 1);
        if (k <= answered) b.Click = [handler, k] { handler(k); };
    }
}

void ChoiceWindow::setupEvaluation() {
    const int n = questionCount(test_);
    auto& eval = addEvaluationPanel(*this, test_.resultsHeight);
    auto label = [this](const QString& name, const QString& caption, int l, int t, int w) {
        return &addEvaluationLabel(*this, name, caption, l, t, w);
    };
    label("Label3", QStringLiteral("Celkově jsi odpověděl otázek:"), 1800, 600, 2700);
    label("Label4", QString::number(n), 4560, 600, 900)->setFontBold(true);
    label("Label5", QStringLiteral("Z toho správných bylo:"), 1800, 1200, 2700);
    label("Label6", QString(), 4560, 1200, 900)->setFontBold(true);
    label("Label7", QStringLiteral("Z toho špatných bylo:"), 1800, 1800, 2700);
    label("Label8", QString(), 4560, 1800, 900)->setFontBold(true);
    label("Label9", QStringLiteral("Celková úspěšnost je:"), 1800, 2520, 2200);
    auto* percent = label("Label13", QString(), 4080, 2520, 1600);
    percent->setFontBold(true);
    percent->setAlignment(vbRightJustify);
    label("Label14", QStringLiteral("%"), 5760, 2520, 300)->setForeColor(kBlue);
    label("Label11", QStringLiteral("Celkový čas je:"), 1800, 2880, 2200);
    auto* time = label("Label12", QString(), 4080, 2880, 1800);
    time->setFontBold(true);
    time->setForeColor(kRed);
    label("Label10", QStringLiteral("Tvé jméno:"), 1800, 3480, 1600);
    auto& name = addIn<TextBox>(&eval, "Text21", 3480, 3360, 3375, 480);
    name.setFont("Arial", 10);
    name.setLocked(true);
    auto& save = addIn<CommandButton>(&eval, "Command22", 7080, 3360, 1815, 495);
    save.setCaption(QStringLiteral("uložit a zavřít  >>"));
    save.setFont("Arial", 10);
    save.Click = [this] { Command22_Click(); };
    auto& grade = addIn<Label>(&eval, "Label15", 6240, 600, 3015, 495);
    grade.setFont("Arial", 16, true);
    grade.setForeColor(kRed);
    grade.setBackColor(kWhite);
    const int faces[5][2] = {{7080, 1920}, {7800, 1920}, {6720, 1080}, {7440, 1080}, {8160, 1080}};
    for (int g = 1; g <= 5; ++g) {
        auto& img = addIn<Image>(&eval, QStringLiteral("Image%1").arg(g), faces[g - 1][0],
                                 faces[g - 1][1], 600, 825);
        img.setPicture(gradeFace(g, QSize(40, 40)));
        img.setVisible(false);
    }
    auto& missed = addIn<Frame>(&eval, "Frame22", 1320, 4200, 6975, 4095);
    missed.setFrameShape(QFrame::StyledPanel);
    missed.setBackColor(kWhite);
    missed.setFont("Arial", 11, true);
    missed.setCaption(QString::fromUtf8(test_.missed));
    const bool fixed = test_.kind == ChoiceKind::FixedOrder;
    for (int k = 1; k <= n; ++k) {
        // Two columns of ten; the fixed lines of the fixed-order tests stand in one, as wide
        // as the frame lets them, for they are longer.
        const int col = fixed ? 0 : (k - 1) / 10, row = fixed ? k - 1 : (k - 1) % 10;
        const int width = fixed ? 6255 : (col ? 3615 : 2835);
        auto& l = addIn<Label>(&missed, QStringLiteral("Label%1").arg(15 + k), 360 + col * 2880,
                               360 + row * 360, width, 255);
        l.setFont("Arial", 9);
        l.setForeColor(kRed);
        l.setBackColor(kWhite);
        if (fixed) {
            l.setCaption(missedLine(test_, k, run().odpoved));
            l.setVisible(false);
        } else {
            l.setCaption(QStringLiteral("-"));
        }
    }
}

void ChoiceWindow::Form_Load() {
    if (auto* version = find<Label>("Label37")) version->setCaption(common::versionText());
    TestRun& r = run();
    r.startMs = 0;
    r.endMs = 0;
    if (typeAhead()) {
        loadTypeAhead();
    } else if (tablet()) {
        loadTestBackground(control<PictureBox>("Picture2"));
        custom::loadStartScreen(*this);
        whiteOptions();
        placeTablet(false);
        return;
    } else {
        loadTestBackground(*this);
        if (isCustomSet(test_)) custom::loadStartScreen(*this);
    }
    centreOnScreen();
}

// A missing background or catalogue file is said once and ends the load there; the window stays
// open with what was read.
void ChoiceWindow::loadTypeAhead() {
    for (int i = 1; i <= 24; ++i)
        if (auto* b = find<CommandButton>(QStringLiteral("Command%1").arg(i))) b->setFontSize(10);
    QStringList names;
    try {
        LoadPicture(common::appPath("soubory/pozadi_test.jpg"));
        // Without the tests folder the list stays empty and the random test still plays.
        custom::loadStartScreen(*this, {.missingFolderStops = false});
        core::readPlantCatalogue(names);
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e))
            MsgBox(QStringLiteral("Soubor nebyl nalezen!"), vbCritical, QStringLiteral("Chyba"));
    }
    control<ListBox>("List2").addItems(names);
}

// Marks the first entry that begins with the typed text; the text itself is never changed.
void ChoiceWindow::typeAheadSearch() {
    auto& list = control<ListBox>("List2");
    list.setVisible(true);
    list.setEnabled(true);
    list.setListIndex(list.findPrefix(control<TextBox>("Text1").Text()));
}

void ChoiceWindow::Picker_Timer() {
    control<Label>("Label38").setCaption(QString::number(int(rnd() * 7) + 1));
}

void ChoiceWindow::Form_Resize() {
    if (tablet()) placeTablet(true);
}

// The panels centred across the window; the results panel takes the window's width only once
// the window has been sized. The bars span the client area: the outer width would run their
// ends, and so a full score, under the window's right edge.
void ChoiceWindow::placeTablet(bool resized) {
    const custom::TabletChoicePlaces p = custom::tabletChoicePlaces(Width());
    for (const char* bar : {"ProgressBar1", "ProgressBar2"})
        control<ProgressBar>(bar).setWidth(ScaleWidth());
    control<PictureBox>("Picture2").setLeft(p.startPanel);
    control<PictureBox>("Picture1").setLeft(p.photo);
    control<Frame>("Frame1").setLeft(p.question);
    auto& results = control<Frame>("Frame21");
    results.setLeft(p.results);
    if (resized) results.setWidth(p.width);
}

void ChoiceWindow::highlightOption(int chosen) {
    for (int o = 1; o <= 4; ++o)
        control<OptionButton>(option(o)).setBackColor(o == chosen ? kChosen : kWhite);
}

void ChoiceWindow::whiteOptions() {
    for (int o = 1; o <= 4; ++o)
        if (auto* b = find<OptionButton>(option(o))) b->setBackColor(kWhite);
}

void ChoiceWindow::Cover_Timer() {
    control<PictureBox>(QString::fromUtf8(test_.coverPicture)).setVisible(false);
    timer(QString::fromUtf8(test_.cover)).setEnabled(false);
}

void ChoiceWindow::rozlosuj() {
    const std::array<int, 4> d = drawArrangement();
    for (size_t p = 0; p < d.size(); ++p) {
        auto& b = control<OptionButton>(option(d[p]));
        // The touch form's options keep their Left; only their row changes.
        if (tablet()) {
            b.setTop(custom::kTabletOptionRows[p]);
            continue;
        }
        b.setLeft(kOptionPlaces[p].left);
        b.setTop(kOptionPlaces[p].top);
    }
}

void ChoiceWindow::clearOptions() {
    // A chosen option of an exclusive group cannot be unchosen but by lifting the group.
    for (int o = 1; o <= 4; ++o) {
        auto& b = control<OptionButton>(option(o));
        b.setAutoExclusive(false);
        b.setChecked(false);
        b.setAutoExclusive(true);
    }
    whiteOptions();
}

int ChoiceWindow::chosenOption() const {
    for (int o = 1; o <= 4; ++o)
        if (control<OptionButton>(option(o)).Value()) return o;
    return 0;
}

bool ChoiceWindow::loadQuestionPicture(int k) {
    auto& photo = control<PictureBox>("Picture1");
    // An item of a teacher's test is a line of a file: it names a picture only when it cannot
    // leave the picture folder.
    const QString path =
        isCustomSet(test_) ? custom::itemPicture(run().odpoved[size_t(askedSlot(test_, k))])
                           : common::appPath("soubory/" + questionPicture(test_, k, run().odpoved));
    try {
        if (path.isEmpty()) throw common::RuntimeError(common::ErrFileNotFound, path);
        // At its own size from the box's top-left corner, never scaled or cut to the box.
        photo.setPicture(loadPicture(path));
        return true;
    } catch (const common::RuntimeError&) {
        // The test goes on without this picture.
        photo.setPicture(QPixmap());
        if (isCustomSet(test_) && k == 1)
            custom::setNotFoundBox();
        else
            core::fileNotFoundBox();
        return false;
    }
}

// Sets up question k: caption, options, picture; the focus goes to its button.
bool ChoiceWindow::showQuestion(int k) {
    const TestRun& r = run();
    control<Frame>("Frame1").setCaption(frameCaption(test_, k));
    if (typeAhead()) {
        auto& button = control<CommandButton>(questionButton(k));
        button.setVisible(true);
        button.raise();
        // The answered question's button stays behind this one, out of the Tab order.
        if (k > 1) control<CommandButton>(questionButton(k - 1)).setTabStop(false);
        const bool shown = loadQuestionPicture(k);
        control<TextBox>("Text1").SetFocus();
        return shown;
    }
    for (int o = 1; o <= 4; ++o) {
        texts_[size_t(o)] = optionText(test_, k, o, r.odpoved);
        auto& b = control<OptionButton>(option(o));
        b.setCaption(optionCaption(test_, k, o, r.odpoved));
        // Read out with the letter beside it, as the pupil sees it; a fixed-letter caption
        // carries its own, and the touch form shows none.
        const bool lettered = test_.kind != ChoiceKind::FixedLetter && !tablet();
        b.setAccessibleName(lettered ? placeLetter(b) + ' ' + b.Caption() : b.Caption());
        // A long answer gets a smaller type rather than losing its end.
        ui::fitText(b, b.Caption(), tablet() ? 18 : 11, QSize(b.width() - 24, 0));
    }
    clearOptions();
    auto& button = control<CommandButton>(questionButton(k));
    button.setVisible(true);
    button.raise();
    if (test_.focusFirst) button.SetFocus();
    const bool shown = loadQuestionPicture(k);
    button.SetFocus();
    return shown;
}

void ChoiceWindow::Command1_Click() {
    // Once per run: a second START would restart the clock and open every question again.
    if (!phase_.atIntro()) return;
    phase_.start();
    // Hidden, not only covered by the first question: a covered START stays in the Tab order.
    control<CommandButton>("Command1").setVisible(false);
    if (test_.kind != ChoiceKind::FixedLetter) rozlosuj();
    TestRun& r = run();
    if (test_.order) {
        timer(QString::fromUtf8(test_.picker)).setEnabled(false);
        int variant = control<Label>("Label38").Caption().toInt();
        if (variant < 1 || variant > 7) variant = int(rnd() * 7) + 1;  // pressed before any tick
        r.poradi = int16_t(variant);
        storeAnswerSlots(test_, variant, r.odpoved);
    } else {
        storeAnswerSlots(test_, 0, r.odpoved);
    }
    beginRun();
}

// What every START does once the answer slots are stored: flags cleared, question 1 shown.
// False when the touch form's first photo is missing: that START ends there.
bool ChoiceWindow::beginRun() {
    session().reset(questionCount(test_));
    auto& photo = control<PictureBox>("Picture1");
    photo.setVisible(true);
    photo.raise();
    auto& frame = control<Frame>("Frame1");
    frame.setVisible(true);
    frame.raise();
    if (tablet()) {
        // Question 1 waits behind the start panel for its photo, out of reach until then:
        // the panel leaves part of it uncovered, and no clock runs yet.
        auto& panel = control<PictureBox>("Picture2");
        panel.raise();
        frame.setEnabled(false);
        if (!showQuestion(1)) {
            control<CommandButton>("Command24").SetFocus();
            return false;
        }
        panel.setVisible(false);
        frame.setEnabled(true);
        control<CommandButton>(questionButton(1)).SetFocus();
        markStart();
        return true;
    }
    // Started now, whatever the picture does.
    markStart();
    setPicture(QPixmap());
    showQuestion(1);
    return true;
}

void ChoiceWindow::startCustom(bool selected) {
    // Once per run, and the start screen out of reach of the keyboard too once it runs.
    if (!phase_.atIntro()) return;
    const CustomSet& set = test_.custom;
    if (!(selected ? custom::startSelected(*this, set.shortTest, set.warnLonger)
                   : custom::startRandom(*this)))
        return;
    if (selected) setCaption(QString::fromUtf8(set.selectedCaption) + core::state().customTest);
    if (!typeAhead()) rozlosuj();
    if (!beginRun()) return;
    phase_.start();
    custom::coverStartScreen(*this);
    if (!selected) setCaption(QString::fromUtf8(test_.custom.randomCaption));
}

void ChoiceWindow::answer(int k) {
    // Each question is judged once, however its button is reached.
    if (answered_[size_t(k)]) return;
    const int chosen = chosenOption();
    if (chosen == 0) {
        MsgBox(QStringLiteral("Vyber odpověď"), vbExclamation, QStringLiteral("Odpověď"));
        return;
    }
    answered_[size_t(k)] = true;
    const int n = questionCount(test_);
    const int right = test_.questions[size_t(k - 1)].right;
    TestRun& r = run();
    const QString title = messageTitle(test_, k);
    // The same name offered twice is right under either copy.
    if (chosen == right ||
        (test_.sameNameRight && texts_[size_t(chosen)] == texts_[size_t(right)])) {
        session().markRight(k);
        MsgBox(QStringLiteral("Správná odpověď"), vbInformation, title);
        auto& score = control<ProgressBar>("ProgressBar1");
        const int step = k == n && test_.lastStep ? test_.lastStep : test_.step;
        score.setValue(qMin(100, score.Value() + step));
    } else {
        MsgBox(QStringLiteral("Špatná odpověď! správně: ") + answerText(test_, k, r.odpoved),
               vbCritical, title);
        session().markWrong(k);
    }
    if (k == n) {
        evaluate();
        return;
    }
    control<ProgressBar>("ProgressBar2").setValue(k * test_.step);
    auto& cover = control<PictureBox>(QString::fromUtf8(test_.coverPicture));
    cover.setVisible(true);
    cover.raise();
    if (test_.kind != ChoiceKind::FixedLetter) rozlosuj();
    showQuestion(k + 1);
    timer(QString::fromUtf8(test_.cover)).setEnabled(true);
}

// The marked entry, never the typed text, is the answer, compared exactly with the slot.
void ChoiceWindow::answerTyped(int k) {
    if (answered_[size_t(k)]) return;
    auto& box = control<TextBox>("Text1");
    auto& list = control<ListBox>("List2");
    if (box.Text().isEmpty()) {
        dialogs().beep();
        box.SetFocus();
        return;
    }
    const QString chosen = list.Text();
    if (chosen.isEmpty()) {
        dialogs().beep();
        return;
    }
    answered_[size_t(k)] = true;
    if (k == 1) control<Label>("Label39").setVisible(false);
    TestRun& r = run();
    const QString& slot = r.odpoved[size_t(askedSlot(test_, k))];
    const QString title = messageTitle(test_, k);
    if (chosen == slot) {
        session().markRight(k);
        MsgBox(QStringLiteral("Správná odpověď"), vbInformation, title);
        auto& score = control<ProgressBar>("ProgressBar1");
        score.setValue(qMin(100, score.Value() + test_.step));
    } else {
        MsgBox(QStringLiteral("Špatná odpověď! správně: ") + slot, vbCritical, title);
        session().markWrong(k);
    }
    control<ProgressBar>("ProgressBar2").setValue(k * test_.step);
    if (k == questionCount(test_)) {
        evaluate();
        return;
    }
    showQuestion(k + 1);
    box.clear();
    box.SetFocus();
    list.setEnabled(false);
}

void ChoiceWindow::evaluate() {
    phase_.evaluate();
    const int n = questionCount(test_);
    showEvaluation(*this, n);
    const TestRun& r = run();
    for (int k = 1; k <= n; ++k) {
        if (!session().missed(k)) continue;
        auto& line = control<Label>(QStringLiteral("Label%1").arg(15 + k));
        if (test_.kind == ChoiceKind::FixedOrder)
            line.setVisible(true);
        else
            line.setCaption(missedLine(test_, k, r.odpoved));
        ui::fitText(line, line.Caption(), 9, QSize(line.width(), 0));
    }
    control<CommandButton>("Command22").SetFocus();
    whiteOptions();
}

void ChoiceWindow::Command22_Click() {
    if (!phase_.evaluated()) return;
    const QString testName = QString::fromUtf8(test_.testName);
    SavedResult r =
        evaluatedResult(*this, questionCount(test_),
                        isCustomSet(test_) ? core::state().customTest + testName : testName);
    if (test_.postName) r.postName = QString::fromUtf8(test_.postName);
    r.testMenu = !tablet();
    // A save that failed keeps the evaluated test, so that it can be saved again.
    if (saveResult(r)) Unload();
}

bool ChoiceWindow::Form_QueryUnload(CloseReason reason) {
    return queryUnloadTest(reason, !tablet());
}

void registerChoiceTests(FormRegistry& r) {
    registerTestWindows<ChoiceWindow>(r, choiceTests());
}

}  // namespace quizzes
