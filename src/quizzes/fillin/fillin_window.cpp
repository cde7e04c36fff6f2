/*
 * Runs one fill-in test in a single window, from the welcome text through the questions to the
 * evaluation and the saving. setup creates the controls of all stages at once; until START a timer
 * keeps drawing the order variant into a hidden label. Command1_Click fixes the variant, fills in
 * the expected names and shows the first question, answer judges one question and opens the next,
 * and the last one leads to evaluate and then to Command22_Click. The phase object guards START
 * and saving, and answered_ guards each question.
 */
#include "quizzes/fillin/fillin_window.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/version.h"
#include "core/icons.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "quizzes/common/pictures.h"
#include "quizzes/common/quiz_session.h"
#include "quizzes/common/run_state.h"
#include "quizzes/common/quiz_window.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace quizzes {

using namespace ui;

namespace {

constexpr int kClientWidth = 10680;
constexpr int kClientHeight = 9285;

const QString kInstructions = QStringLiteral(
    "Tvým úkolem je zadat správný název rostliny na obrázku. Musíš napsat rodový i druhový název "
    "rostliny tak, jak byl uveden v programu. Nezapomeň, že rodové i druhové jméno píšeme malým "
    "písmenem. Pokud zadáš nesprávný název nebo napíšeš chybu, získáš nula bodů. Na konci testu "
    "se Ti zobrazí celkový přehled špatných odpovědí, čas strávený vyplňováním testu a známka "
    "s procentuálním výsledkem. Výsledek se uloží do databáze.");

}  // namespace

// The base gets the name from the parameter because bases are built before members, when test_ is
// not set yet.
FillInWindow::FillInWindow(const FillInTest& test)
    : EvaluatedTest(QString::fromUtf8(test.form)), test_(test) {}

// The twenty-question tests write a dash after the number of the last question, "20. - poslední
// otázka", and the shorter ones do not, "7. poslední otázka".
QString FillInWindow::frameCaption(const FillInTest& t, int k) {
    const QString tail = QStringLiteral(" - jak se nazývá rostlina na obrázku?");
    if (k < t.n) return QString::number(k) + ". otázka" + tail;
    if (t.n == 20) return QStringLiteral("20. - poslední otázka") + tail;
    return QString::number(k) + ". poslední otázka" + tail;
}

QString FillInWindow::messageTitle(const FillInTest& t, int k) {
    if (k == t.n) return QString::fromUtf8(t.lastTitle);
    return QString::number(k) + ". otázka " + QString::fromUtf8(t.titleOf) + " " +
           QString::number(t.n);
}

// The last question is tested first, so an oddButton equal to n would have no effect; 0 matches no
// question, since k starts at 1.
QString FillInWindow::buttonCaption(const FillInTest& t, int k) {
    if (k == t.n) return QString::fromUtf8(t.lastButton);
    if (k == t.oddButton) return QString::fromUtf8(t.oddCaption);
    return QStringLiteral("další otázka >>");
}

void FillInWindow::setup() {
    const bool shortTest = test_.n < 20;
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    auto& menu = addMenu(QString::fromUtf8(test_.menuName), QStringLiteral("Program"));
    core::wire(addItem(menu, "vysledky", QStringLiteral("Výsledky testů")), *this,
               windows::ResultsViewer, core::Leave::Stay);
    addItem(menu, "konec", QString::fromUtf8(test_.konec)).Click = [this] { konec_Click(); };
    setClientSize(kClientWidth, kClientHeight);
    setCaption(QString::fromUtf8(test_.caption));

    setupWelcome();

    auto& start = add<CommandButton>("Command1", 3600, shortTest ? 5640 : 5880, 3495, 495);
    start.setCaption(QStringLiteral("S T A R T"));
    // Spaced out for the eye; a screen reader says the word, not its letters.
    start.setAccessibleName(QStringLiteral("START"));
    start.setFont("Arial", 10, true);
    start.setHover(rgb(210, 250, 10));
    start.Click = [this] { Command1_Click(); };

    // The version line takes the strip between the question frames and the score bar, one
    // line of its small font high.
    auto& version = add<Label>("Label37", 600, 8535, 4500, 165);
    version.setFont("Arial", 7);
    version.setBackStyle(false);

    // Reaches down to 6975, or 6855 in the short tests, 15 twips into the question frames below
    // it, so each frame is raised when it is shown.
    auto& photo = add<PictureBox>("Picture1", 600, shortTest ? -120 : 0, 9495, 6975);
    photo.setVisible(false);
    photo.setBackColor(rgb(255, 255, 255));

    setupQuestions();
    setupEvaluation();

    auto& score = add<ProgressBar>("ProgressBar1", 0, 8700, kClientWidth, 240);
    score.setMax(100);
    score.setValue(0);
    auto& progress = add<ProgressBar>("ProgressBar2", 0, 8985, kClientWidth, 240);
    progress.setMax(100);
    progress.setValue(0);

    auto& keyboard = add<Image>("Image13", 120, 7200, 480, 480);
    keyboard.setPicture(core::keyboardIcon(QSize(32, 32)));
    keyboard.setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    keyboard.setVisible(false);
    keyboard.Click = [this] {
        core::onScreenKeyboard();
        // What the pupil types goes into the question in front, not into a covered one.
        int k = 1;
        while (k < test_.n && answered_[k]) ++k;
        // The loop above stops at the first open question or at n. If n is answered too, all are,
        // and the name box of the evaluation takes the typing instead.
        control<TextBox>(answered_[k] ? QStringLiteral("Text21") : QString("Text%1").arg(k))
            .SetFocus();
    };

    // Holds the drawn variant as text between Timer_Timer and START; it stays empty until the
    // first tick.
    auto& drawn = add<Label>("Label36", 0, 0, 300, 225);
    drawn.setVisible(false);
    addTimer(QString::fromUtf8(test_.timer), 10, true).onTimer = [this] { Timer_Timer(); };
}

void FillInWindow::setupWelcome() {
    const bool shortTest = test_.n < 20;
    // The decorative photos; the fourth is Picture11 in the short tests.
    const QStringList names = {"Picture3", "Picture5", "Picture7",
                               shortTest ? "Picture11" : "Picture8"};
    const int photos = test_.twoPhotos ? 2 : 4;
    for (int i = 0; i < photos; ++i) {
        auto& p = add<PictureBox>(names[i], 600 + i * 2400, 240, 2295, 1800);
        // Takes the digits behind "Form" as a number, so each test starts its photos at a
        // different one: Form48 asks for flowers 48 to 51. The window names must keep that
        // four-letter prefix.
        p.setPicture(decorativeFlower(i + QString(QString::fromUtf8(test_.form)).mid(4).toInt(),
                                      QSize(153, 120)));
    }
    if (test_.twoPhotos) {
        auto& face = add<Image>("Image6", 600 + 2 * 2400 + 600, 240, 1800, 1800);
        face.setPicture(gradeFace(1, QSize(120, 120)));
        face.setAccessibleName(QStringLiteral("usměvavý obličej"));
    }
    auto& line4 = add<Frame>("Line4", 600, 2130, 9495, 15);
    line4.setBackColor(rgb(255, 0, 255));
    line4.setAutoFillBackground(true);
    if (test_.line5) {
        auto& line5 = add<Frame>("Line5", 600, 2145, 9495, 15);
        line5.setBackColor(rgb(255, 0, 255));
        line5.setAutoFillBackground(true);
    }
    auto& welcome = add<Label>("Label1", 600, shortTest ? 2280 : 2400, 9495, 600);
    welcome.setCaption(QString::fromUtf8(test_.welcome));
    welcome.setFont("Arial", 14, true);
    welcome.setAlignment(vbCenter);
    welcome.setBackStyle(false);
    auto& text = add<Label>("Label2", 600, shortTest ? 3600 : 3480, 9495, 1920);
    text.setCaption(kInstructions);
    text.setFont("Arial", 10);
    text.setWordWrap(true);
    text.setBackStyle(false);
}

void FillInWindow::setupQuestions() {
    // All frames share one place, and the newest is raised over the earlier ones. The lower edge
    // is at 8535, where the version line begins, or at 8415 in the short tests.
    const int top = test_.n < 20 ? 6840 : 6960;
    for (int k = 1; k <= test_.n; ++k) {
        auto& frame = add<Frame>(QString("Frame%1").arg(k), 600, top, 9495, 1575);
        frame.setFrameShape(QFrame::StyledPanel);
        frame.setBackColor(rgb(235, 245, 225));
        frame.setFont("Arial", 11, true);
        frame.setCaption(frameCaption(test_, k));
        frame.setVisible(false);
        auto& box = addIn<TextBox>(&frame, QString("Text%1").arg(k), 1680, 360, 5895, 495);
        box.setFont("Arial", 11);
        // The answer box is named by its question.
        box.setBuddy(frame);
        // START is Command1, so the button of question k is Command k + 1. Twenty questions take
        // Command2 to Command21, which leaves Command22 for saving.
        auto& b =
            addIn<CommandButton>(&frame, QString("Command%1").arg(k + 1), 7560, 960, 1815, 495);
        b.setCaption(buttonCaption(test_, k));
        b.setFont("Arial", 10);
        b.Click = [this, k] { answer(k); };
    }
}

void FillInWindow::setupEvaluation() {
    // The evaluation ends where the question frames end, above the version line.
    auto& eval = addEvaluationPanel(*this, 8535);
    // Returns the address of the new label so that a call can be followed by setFontBold, or be
    // kept as the buddy of the name box.
    auto label = [this](const QString& name, const QString& caption, int l, int t, int w) {
        return &addEvaluationLabel(*this, name, caption, l, t, w);
    };
    label("Label3", QStringLiteral("Celkově jsi odpověděl otázek:"), 360, 480, 3000);
    label("Label4", QString::number(test_.n), 3480, 480, 900)->setFontBold(true);
    label("Label5", QStringLiteral("Z toho správných bylo:"), 360, 840, 3000);
    label("Label6", QString(), 3480, 840, 900)->setFontBold(true);
    label("Label7", QStringLiteral("Z toho špatných bylo:"), 360, 1200, 3000);
    label("Label8", QString(), 3480, 1200, 900)->setFontBold(true);
    label("Label9", QStringLiteral("Celková úspěšnost je:"), 360, 1560, 3000);
    label("Label13", QString(), 3480, 1560, 600)->setFontBold(true);
    label("Label14", QStringLiteral("%"), 4080, 1560, 300)->setFontBold(true);
    label("Label11", QStringLiteral("Celkový čas je:"), 360, 1920, 3000);
    label("Label12", QString(), 3480, 1920, 1500)->setFontBold(true);
    ui::Label* nameCaption = label("Label10", QString::fromUtf8(test_.nameLabel), 360, 2340, 3000);
    auto& name = addIn<TextBox>(&eval, "Text21", 3480, 2280, 3600, 375);
    name.setBuddy(*nameCaption);
    name.setFont("Arial", 10);
    name.setLocked(true);
    auto& grade = addIn<Label>(&eval, "Label15", 5400, 480, 3900, 480);
    grade.setFont("Arial", 16, true);
    grade.setForeColor(rgb(200, 0, 120));
    // The five grade faces lie on the same spot and start hidden, so showing one needs no moving.
    for (int g = 1; g <= 5; ++g) {
        auto& img = addIn<Image>(&eval, QString("Image%1").arg(g), 6600, 1020, 1080, 1080);
        img.setPicture(gradeFace(g, QSize(72, 72)));
        img.setAccessibleName(gradeFaceName(g));
        img.setVisible(false);
    }
    auto& missed = addIn<Frame>(&eval, "Frame22", 360, 2880, 8775, 4800);
    missed.setFrameShape(QFrame::StyledPanel);
    missed.setFont("Arial", 11, true);
    missed.setCaption(QString::fromUtf8(test_.missed));
    for (int k = 1; k <= test_.n; ++k) {
        // Ten names to a column: question 10 gives column 0 and row 9, question 11 column 1 and
        // row 0. Names start at Label16, so twenty of them end at Label35, just before the
        // variant's Label36.
        const int col = (k - 1) / 10, row = (k - 1) % 10;
        auto& l = addIn<Label>(&missed, QString("Label%1").arg(15 + k), 240 + col * 4320,
                               420 + row * 420, 4200, 360);
        l.setFont("Arial", 10);
        l.setCaption(QStringLiteral("-"));
    }
    auto& save = addIn<CommandButton>(&eval, "Command22", 3000, 7860, 3495, 495);
    save.setCaption(QStringLiteral("uložit a zavřít  >>"));
    save.setFont("Arial", 10, test_.boldSave);
    save.Click = [this] { Command22_Click(); };
}

void FillInWindow::Form_Load() {
    if (!test_.minButton) {
        window()->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    }
    control<Label>("Label37").setCaption(common::versionText());
    // Both times are cleared while the window loads; START sets the clock going through markStart.
    TestRun& r = run();
    r.startMs = 0;
    r.endMs = 0;
    loadTestBackground(*this);
    centreOnScreen();
}

void FillInWindow::Timer_Timer() {
    // int cuts the fraction off: a draw of 0.5 gives 3.5, then 3, then variant 4. Draws from 0 up
    // to but not including 1 give 1 to 7.
    control<Label>("Label36").setCaption(QString::number(int(rnd() * 7) + 1));
}

void FillInWindow::loadPhoto(int k) {
    auto& photo = control<PictureBox>("Picture1");
    // The expected name is also the file name, so the answer "kedluben" loads
    // soubory/kedluben.jpg. The odpoved entry has to be filled before this is called.
    const QString path = common::appPath("soubory/" + run().odpoved[k] + ".jpg");
    try {
        // At its own size from the box's top-left corner, as the choice tests draw theirs.
        photo.setPicture(loadPicture(path));
    } catch (const common::RuntimeError&) {
        // The test goes on without this photo.
        photo.setPicture(QPixmap());
        // The photo is emptied first, so the previous plant does not stand behind the message and
        // mislead the next answer.
        core::fileNotFoundBox();
    }
}

void FillInWindow::Command1_Click() {
    // Once per run: a second START would restart the clock and open every question again.
    if (!phase_.atIntro()) return;
    phase_.start();
    // Hidden, not only covered by the photo: a covered START stays in the Tab order.
    control<CommandButton>("Command1").setVisible(false);
    control<Image>("Image13").setVisible(true);
    timer(QString::fromUtf8(test_.timer)).setEnabled(false);
    // An empty label converts to 0, which is out of range and leads to a draw of its own below.
    int variant = control<Label>("Label36").Caption().toInt();
    if (variant < 1 || variant > 7) variant = int(rnd() * 7) + 1;  // pressed before any tick
    TestRun& r = run();
    r.poradi = int16_t(variant);
    session().reset(test_.n);
    for (int k = 1; k <= test_.n; ++k) {
        r.odpoved[k] = expectedAnswer(test_, variant, k);
        answered_[k] = false;
    }
    control<PictureBox>("Picture1").setVisible(true);
    control<Frame>("Frame1").setVisible(true);
    control<Frame>("Frame1").raise();
    // Started now, whatever the photo does.
    markStart();
    // An empty picture removes the window's own background; the photo box shows the pictures from
    // here on.
    setPicture(QPixmap());
    loadPhoto(1);
    control<TextBox>("Text1").SetFocus();
}

void FillInWindow::answer(int k) {
    // Each question counts once, however often its button is pressed.
    if (answered_[k]) return;
    auto& box = control<TextBox>(QString("Text%1").arg(k));
    // An empty box costs nothing: it only beeps, and the question stays open.
    if (box.Text().isEmpty()) {
        dialogs().beep();
        box.SetFocus();
        return;
    }
    // Set before the message box, which keeps handling events while it is open, so a second press
    // cannot count the question again.
    answered_[k] = true;
    // The answered frame stays behind the next one, out of the Tab order: Tab never leads into
    // a box or a button that cannot be seen.
    box.setTabStop(false);
    control<CommandButton>(QString("Command%1").arg(k + 1)).setTabStop(false);
    TestRun& r = run();
    const QString title = messageTitle(test_, k);
    // An exact comparison: a capital letter, a missing accent or an extra blank makes the answer
    // wrong.
    if (box.Text() != r.odpoved[k]) {
        MsgBox(QStringLiteral("Špatná odpověď! správně: ") + r.odpoved[k], vbCritical, title);
        session().markWrong(k);
    } else {
        session().markRight(k);
        MsgBox(QStringLiteral("Správná odpověď"), vbInformation, title);
        auto& score = control<ProgressBar>("ProgressBar1");
        score.setValue(qMin(100, score.Value() + test_.step));
    }
    if (k == test_.n) {
        evaluate();
        return;
    }
    // Progress counts answered questions, right or wrong, in the same steps as the score: after
    // question 3 of 7 it stands at 42. The last question returns before this line.
    control<ProgressBar>("ProgressBar2").setValue(k * test_.step);
    auto& next = control<Frame>(QString("Frame%1").arg(k + 1));
    next.setVisible(true);
    next.raise();
    loadPhoto(k + 1);
    control<TextBox>(QString("Text%1").arg(k + 1)).SetFocus();
}

void FillInWindow::evaluate() {
    phase_.evaluate();
    showEvaluation(*this, test_.n);
    const TestRun& r = run();
    // Questions answered rightly keep their dash; a missed question 4 writes into Label19 as "4) "
    // and the name.
    for (int k = 1; k <= test_.n; ++k)
        if (session().missed(k))
            control<Label>(QString("Label%1").arg(15 + k))
                .setCaption(QString::number(k) + ") " + r.odpoved[k]);
    control<TextBox>("Text21").SetFocus();
}

void FillInWindow::Command22_Click() {
    // Refuses before the evaluation, when there is no finished result to save.
    if (!phase_.evaluated()) return;
    SavedResult r = evaluatedResult(*this, test_.n, QString::fromUtf8(test_.testName));
    r.scheme = QString::fromUtf8(test_.scheme);
    // A save that failed keeps the evaluated test, so that it can be saved again.
    if (saveResult(r)) Unload();
}

void FillInWindow::konec_Click() {
    if (askQuit(QStringLiteral("Dotaz"))) Unload();
}

bool FillInWindow::Form_QueryUnload(CloseReason reason) {
    return queryUnloadTest(reason);
}

void registerFillInTests(FormRegistry& r) {
    // One registration for each table row. The rows live in a static table, so they outlast this
    // call and the windows opened from it.
    registerTestWindows<FillInWindow>(r, fillInTests());
}

}  // namespace quizzes
