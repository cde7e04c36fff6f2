// The touch form of the custom multiple-choice test: panels centred on any width, the options
// in one column with the chosen one highlighted, a START that waits for its first photo, the
// result line of the desktop form, and the way back to the tablet viewer.

#include <QtTest>

#include "content/tablet_content.h"
#include "core/state.h"
#include "custom_testing.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/common/run_state.h"
#include "quizzes/custom/tablet_choice.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"

using quizzes::ChoiceWindow;
using quizzes::custom::tabletChoicePlaces;
using namespace ui;

namespace {

using Env = testing::CustomEnv;

const QString kSetMissing = QStringLiteral(
    "Obrázek nebo seznam testu nebyl nalezen! Zkontrolujte instalaci obrázků nebo seznam "
    "zvoleného testu.");
const QColor kChosen(250, 202, 39);
const QColor kWhite(255, 255, 255);

using testing::numberedPlants;

ChoiceWindow& open() {
    return testing::openCustomTest("Form137");
}

void start(ChoiceWindow& w, bool random) {
    if (random)
        w.control<CommandButton>("Command24").click();
    else
        testing::startSelectedTest(w, "Jaro.txt");
}

OptionButton& option(ChoiceWindow& w, int o) {
    return w.control<OptionButton>(QStringLiteral("Option%1").arg(o));
}

void choose(ChoiceWindow& w, int k, int o) {
    option(w, o).setValue(true);
    w.control<CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
}

QList<QColor> optionColours(ChoiceWindow& w) {
    QList<QColor> out;
    for (int o = 1; o <= 4; ++o) out << option(w, o).BackColor();
    return out;
}

bool near(int twips, int want) {
    return qAbs(twips - want) < 15;  // controls sit on whole pixels
}

}  // namespace

class CustomTablet : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { quizzes::setRandomSource({}); }

    void places_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("startPanel");
        QTest::addColumn<int>("photo");
        QTest::addColumn<int>("results");
        QTest::newRow("1024 pixels") << 15360 << 2280 << 2933 << 2632;
        QTest::newRow("as wide as the start panel") << 10800 << 0 << 653 << 352;
        // Nothing clamps: the start panel's left part is cut off.
        QTest::newRow("narrower than the start panel") << 9000 << -900 << -247 << -548;
    }
    void places() {
        QFETCH(int, width);
        QFETCH(int, startPanel);
        QFETCH(int, photo);
        QFETCH(int, results);
        const auto p = tabletChoicePlaces(width);
        QCOMPARE(p.startPanel, startPanel);
        QCOMPARE(p.photo, photo);
        QCOMPARE(p.question, photo);
        QCOMPARE(p.results, results);
        QCOMPARE(p.width, width);
    }

    // The window follows its size: panels centred, the results panel as wide as it, the bars
    // across its client area from edge to edge, whole, at any size.
    void followsTheWindowWidth_data() {
        QTest::addColumn<int>("width");  // outer, twips
        QTest::newRow("900 pixels") << 13500;
        QTest::newRow("a classroom's 1270") << 19050;
        QTest::newRow("narrower than the start panel") << 9000;
    }
    void followsTheWindowWidth() {
        QFETCH(int, width);
        Env e;
        auto& w = open();
        QVERIFY(w.window()->isMaximized());
        w.window()->showNormal();
        w.window()->resize((width - w.allowanceWidth()) / 15, 880);
        QApplication::processEvents();
        QCOMPARE(w.Width(), width);
        const auto p = tabletChoicePlaces(width);
        QVERIFY(near(w.control<PictureBox>("Picture2").Left(), p.startPanel));
        QVERIFY(near(w.control<PictureBox>("Picture1").Left(), p.photo));
        QVERIFY(near(w.control<Frame>("Frame1").Left(), p.question));
        QVERIFY(near(w.control<Frame>("Frame21").Left(), p.results));
        QVERIFY(near(w.control<Frame>("Frame21").Width(), width));
        for (const char* bar : {"ProgressBar1", "ProgressBar2"}) {
            auto& b = w.control<ProgressBar>(bar);
            QVERIFY2(near(b.Width(), width - w.allowanceWidth()), bar);
            QVERIFY2(w.client()->rect().contains(b.geometry()), bar);
        }
    }

    // The results panel runs down to the bars and stands in front of the question panel,
    // which it hides wholly, last question button included.
    void resultsCoverTheQuestions() {
        Env e;
        auto& w = open();
        auto& results = w.control<Frame>("Frame21");
        auto& question = w.control<Frame>("Frame1");
        QVERIFY(near(results.Height(), 10455));
        QVERIFY(results.geometry().contains(question.geometry()));
        const QObjectList order = results.parentWidget()->children();
        QVERIFY(order.indexOf(&results) > order.indexOf(&question));
    }

    // The tablet viewer's button opens the test over it with the pupil's name, locked; a
    // touch screen gets no menu and no teacher's buttons.
    void opensFromTheTabletViewer() {
        Env e;
        e.f.makeShellContent();
        content::writeTabletContent(e.f.root());
        core::state().jmeno = QStringLiteral("Eva");
        Form& viewer = forms().show("Form135");
        auto& button = viewer.control<CommandButton>("Command7");
        QVERIFY(button.isEnabled());
        button.click();
        auto& w = forms().get<ChoiceWindow>("Form137");
        QVERIFY(w.isVisible());
        QVERIFY(w.window()->isMaximized());
        QCOMPARE(w.control<TextBox>("Text21").Text(), QStringLiteral("Eva"));
        QVERIFY(w.control<TextBox>("Text21").Locked());
        QVERIFY(!w.window()->menuWidget() || w.window()->menuWidget()->isHidden());
        for (const char* gone : {"Command23", "Command25", "Label37", "Picture9"})
            QVERIFY2(!w.hasControl(gone), gone);
        QVERIFY(e.texts().isEmpty());
        QVERIFY(forms().isLoaded("Form135"));
    }

    // The cover stands over the options at load and goes at the first tick; every answer
    // brings it back for one tick.
    void coverAtLoadAndAfterEachAnswer() {
        Env e;
        e.test("Jaro.txt", numberedPlants(20));
        auto& w = open();
        auto& cover = w.control<PictureBox>("Picture3");
        QVERIFY(w.timer("Timer2").Enabled());
        QVERIFY(!cover.isHidden());
        w.timer("Timer2").tick();
        QVERIFY(cover.isHidden() && !w.timer("Timer2").Enabled());
        start(w, false);
        QVERIFY(cover.isHidden());
        choose(w, 1, 1);
        QVERIFY(!cover.isHidden() && w.timer("Timer2").Enabled());
        w.timer("Timer2").tick();
        QVERIFY(cover.isHidden());
    }

    // Only the option chosen last is highlighted; the next question and the evaluation start
    // all white with nothing chosen.
    void highlightFollowsTheChoice() {
        Env e;
        e.test("Jaro.txt", numberedPlants(20));
        auto& w = open();
        start(w, false);
        const QList<QColor> white(4, kWhite);
        QCOMPARE(optionColours(w), white);
        option(w, 3).setValue(true);
        QCOMPARE(optionColours(w), (QList<QColor>{kWhite, kWhite, kChosen, kWhite}));
        option(w, 1).setValue(true);
        QCOMPARE(optionColours(w), (QList<QColor>{kChosen, kWhite, kWhite, kWhite}));
        // Painted, not only held: the far end of the option, past its caption.
        const QImage painted = option(w, 1).grab().toImage();
        QCOMPARE(QColor(painted.pixel(painted.width() - 3, 3)), kChosen);
        w.control<CommandButton>("Command2").click();
        QCOMPARE(optionColours(w), white);
        for (int o = 1; o <= 4; ++o) QVERIFY(!option(w, o).Value());
        for (int k = 2; k <= 20; ++k) choose(w, k, 2);
        QVERIFY(w.control<Frame>("Frame21").Visible());
        QCOMPARE(optionColours(w), white);
    }

    // Whatever the draw, the four options take the four rows and keep their Left.
    void optionsTakeTheFourRows_data() {
        QTest::addColumn<double>("random");
        QTest::newRow("lowest") << 0.0;
        QTest::newRow("middle") << 0.5;
        QTest::newRow("highest") << 0.999;
    }
    void optionsTakeTheFourRows() {
        QFETCH(double, random);
        Env e;
        auto& w = open();
        quizzes::setRandomSource([random] { return random; });
        w.rozlosuj();
        QList<int> tops;
        for (int o = 1; o <= 4; ++o) {
            QCOMPARE(option(w, o).Left(), 120);
            tops << option(w, o).Top();
        }
        std::sort(tops.begin(), tops.end());
        QCOMPARE(tops, (QList<int>{480, 1200, 1920, 2640}));
    }

    // A START whose first photo is missing ends before the start panel goes: no clock runs,
    // question 1 takes no answer, and both STARTs stay for a fresh try.
    void startWithoutTheFirstPhoto_data() {
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("caption");
        QTest::newRow("selected") << false
                                  << QStringLiteral(
                                         "Procvičovací test s výběrem správné odpovědi - Jaro.txt");
        QTest::newRow("random") << true
                                << QStringLiteral(
                                       "Procvičovací test s výběrem správné odpovědi - 20 otázek");
    }
    void startWithoutTheFirstPhoto() {
        QFETCH(bool, random);
        QFETCH(QString, caption);
        Env e;
        e.test("Jaro.txt", numberedPlants(20));
        e.catalogue(numberedPlants(20));
        e.f.removeFile("soubory/rostlina 101.jpg");
        // Drawn in list order: slot 1 is the first line.
        quizzes::setRandomSource([] { return 0.0; });
        e.f.fakes.clock->advanceMs(5000);
        auto& w = open();
        start(w, random);
        QCOMPARE(e.texts(), QStringList{kSetMissing});
        QVERIFY(w.control<PictureBox>("Picture2").Visible());
        QVERIFY(!w.control<Frame>("Frame1").isEnabled());
        QCOMPARE(quizzes::run().startMs, qint64(0));
        QCOMPARE(w.Caption(), caption);
        QVERIFY(w.control<CommandButton>("Command24").isEnabled());
        if (!random) QVERIFY(w.control<CommandButton>("Command1").isEnabled());
        // The photo is back: the next START reads afresh and runs.
        e.photos({QStringLiteral("rostlina 101")});
        e.f.dialogs->messages.clear();
        start(w, random);
        QVERIFY(e.texts().isEmpty());
        QVERIFY(!w.control<PictureBox>("Picture2").Visible());
        QVERIFY(w.control<Frame>("Frame1").isEnabled());
        QVERIFY(w.control<PictureBox>("Picture1").hasPicture());
        QCOMPARE(quizzes::run().startMs, e.f.fakes.clock->monotonic);
    }

    // A photo missing later says so once; the run goes on without it.
    void laterPhotoMissing() {
        Env e;
        e.test("Jaro.txt", numberedPlants(20));
        e.f.removeFile("soubory/rostlina 102.jpg");
        quizzes::setRandomSource([] { return 0.0; });
        auto& w = open();
        start(w, false);
        choose(w, 1, 1);
        QCOMPARE(e.texts(),
                 (QStringList{QStringLiteral("Správná odpověď"),
                              QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci "
                                             "obrázků v adresáři programu.")}));
        QVERIFY(!w.control<PictureBox>("Picture1").hasPicture());
        QVERIFY(w.control<CommandButton>("Command3").Visible());
        choose(w, 2, 1);
        QCOMPARE(quizzes::run().spravne[2], int16_t(1));
        QVERIFY(w.control<PictureBox>("Picture1").hasPicture());
    }

    // The line of the desktop form, written once to both results files; the time runs on the
    // monotonic clock, whatever the wall clock does; the random set never draws an empty
    // catalogue line; the test menu never shows.
    void fullRunSavesTheResult_data() {
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("testName");
        QTest::addColumn<int>("wallJumpMinutes");
        QTest::newRow("selected") << false << QStringLiteral("Jaro.txt-výběr odpovědi") << 0;
        QTest::newRow("random, wall clock set back")
            << true << QStringLiteral("Náhodný test-výběr odpovědi") << -90;
        QTest::newRow("selected, wall clock past midnight")
            << false << QStringLiteral("Jaro.txt-výběr odpovědi") << 15 * 60;
    }
    void fullRunSavesTheResult() {
        QFETCH(bool, random);
        QFETCH(QString, testName);
        QFETCH(int, wallJumpMinutes);
        Env e;
        e.test("Jaro.txt", numberedPlants(20));
        QStringList gappy;
        for (const QString& p : numberedPlants(20)) gappy << QString() << p;
        e.catalogue(gappy);
        auto& w = open();
        start(w, random);
        QStringList drawn;
        for (int k = 1; k <= 20; ++k) drawn << quizzes::run().odpoved[size_t(k)];
        drawn.sort();
        QCOMPARE(drawn, numberedPlants(20));
        e.f.fakes.clock->advanceMs(65'000);
        e.f.fakes.clock->current = e.f.fakes.clock->current.addSecs(wallJumpMinutes * 60);
        for (int k = 1; k <= 20; ++k) {
            choose(w, k, 1);
            if (k < 20) w.timer("Timer2").tick();
        }
        QCOMPARE(w.control<Label>("Label12").Caption(), QStringLiteral("0:01:05"));
        e.f.dialogs->answers << vbNo;
        w.control<CommandButton>("Command22").click();
        testing::settle();
        const QString wrong = testing::fullScoreSavedOnce(testName);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(!forms().isLoaded("Form137"));
        QVERIFY(!forms().isLoaded("Form46"));
        QVERIFY(forms().isLoaded("Form10"));
    }

    // The close box asks; Yes closes without the test menu, No keeps the run.
    void closeBox_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void closeBox() {
        QFETCH(int, answer);
        Env e;
        e.test("Jaro.txt", numberedPlants(20));
        auto& w = open();
        start(w, false);
        testing::leaveAnswering(e.f, w, true, answer);
        testing::settle();
        QCOMPARE(forms().isLoaded("Form137"), answer == vbNo);
        QVERIFY(!forms().isLoaded("Form46"));
    }

    // The end of tablet mode takes a running test with it, without the question or a result.
    void viewerClosesTheTest_data() {
        QTest::addColumn<bool>("endButton");
        QTest::newRow("Konec režimu tablet") << true;
        QTest::newRow("close box") << false;
    }
    void viewerClosesTheTest() {
        QFETCH(bool, endButton);
        Env e;
        e.f.makeShellContent();
        content::writeTabletContent(e.f.root());
        e.test("Jaro.txt", numberedPlants(20));
        Form& viewer = forms().show("Form135");
        viewer.control<CommandButton>("Command7").click();
        auto& w = forms().get<ChoiceWindow>("Form137");
        start(w, false);
        choose(w, 1, 1);
        e.f.dialogs->messages.clear();
        if (endButton)
            viewer.control<CommandButton>("Command11").click();
        else
            viewer.Unload(CloseReason::User);
        testing::settle();
        QVERIFY(!forms().isLoaded("Form137"));
        QVERIFY(e.texts().isEmpty());
        QVERIFY(testing::savedLines().isEmpty());
    }
};

QTEST_MAIN(CustomTablet)
#include "test_custom_tablet.moc"
