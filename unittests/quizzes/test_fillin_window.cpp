/*
 * Plays the fill-in plant-name quiz through its own window, from opening a form to the stored
 * result line, with the clock, dialogs and shell replaced by the fixture's fakes. The usual path
 * is open() to load a form, start() to fix the question order and press START, type() to answer
 * one question after another, and a click on Command22 to save. Outcomes per question sit in the
 * shared quizzes::run(), whose arrays are read from index 1, and the tests compare them with what
 * the controls show. A reply to a dialog has to be queued before the click that brings the dialog
 * up.
 */
#include <QtTest>

#include "common/app_folder.h"
#include "common/files_together.h"
#include "content/test_content.h"
#include "core/state.h"
#include "quizzes/common/quiz_session.h"
#include "quizzes/common/run_state.h"
#include "quizzes/fillin/fillin_window.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "support/input.h"
#include "ui/forms.h"

using quizzes::FillInWindow;
using testing::Fixture;

namespace {

// Opens a test as the test menu does: the window loads, gets the name, is shown.
FillInWindow& open(const QString& form, const QString& name) {
    // The name goes into the shared state before get() loads the form, so it is already there for
    // whatever the form does while loading.
    core::state().jmeno = name;
    auto& w = ui::forms().get<FillInWindow>(form);
    w.control<ui::TextBox>("Text21").setText(name);
    w.Show();
    return w;
}

// START with the order picker having drawn `r` last.
void start(FillInWindow& w, double r) {
    // The lambda holds `r` by value because the source is kept and called after start() has
    // returned.
    quizzes::setRandomSource([r] { return r; });
    // The tick makes the draw, so it has to come before the click: START takes the order drawn
    // last. In these tests 0.0 gives variant 1, 0.15 variant 2 and 0.75 variant 6.
    w.timer(QString::fromUtf8(w.test().timer)).tick();
    w.control<ui::CommandButton>("Command1").click();
}

// Answers question `k`, counted from 1. Command1 is START, so the button of a question is numbered
// one higher than its box: question 1 uses Text1 and Command2, question 20 uses Text20 and
// Command21. The text is set whole, without key events or a focus change.
void type(FillInWindow& w, int k, const QString& text) {
    w.control<ui::TextBox>(QString("Text%1").arg(k)).setText(text);
    w.control<ui::CommandButton>(QString("Command%1").arg(k + 1)).click();
}

}  // namespace

// Qt Test runs the private slots as tests. A slot with a `_data` partner runs once for each row,
// and init() and cleanup() go round every such run, so no row sees the files or dialogs of the one
// before.
class FillInWindowTests : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
    }
    // Runs after a failed test too, so the old fixture is gone before init() builds the next one.
    void cleanup() { f_.reset(); }

    // Questions 3 and 10 are answered wrong, which leaves 18 right of 20, or 90%. Those two
    // numbers explain every count, label and stored value checked below.
    void twentyQuestionsPlayedThrough() {
        auto& w = open("Form9", QStringLiteral("Jan Novák"));
        QCOMPARE(
            w.Caption(),
            QStringLiteral("Doplňovací test správných názvů rostlin - čeleď BOBOVITÉ - 20 otázek"));
        QVERIFY(!w.control<ui::PictureBox>("Picture1").Visible());
        start(w, 0.15);  // draws order variant 2
        QCOMPARE(quizzes::run().poradi, int16_t(2));
        QVERIFY(w.control<ui::PictureBox>("Picture1").hasPicture());
        // The photo at its own size, neither scaled nor cut to its box.
        QCOMPARE(w.control<ui::PictureBox>("Picture1").Picture().size(),
                 QImage(common::appPath("soubory/" + quizzes::run().odpoved[1] + ".jpg")).size());
        QVERIFY(w.control<ui::Image>("Image13").Visible());
        // After START the order must not be drawn again, so the timer that draws it is off.
        QVERIFY(!w.timer("Timer1").Enabled());
        // 425 000 ms is 7 min 5 s, shown later as 0:07:05. It also moves the stored time of day:
        // 9:12:01 here against 9:05:55 after the 59 s of the short test, both counted from
        // 9:04:56.
        f_->fakes.clock->advanceMs(425'000);
        for (int k = 1; k <= 20; ++k) {
            const bool wrong = k == 3 || k == 10;
            type(w, k, wrong ? QStringLiteral("nevím") : quizzes::run().odpoved[k]);
            // ProgressBar2 follows the questions answered, right or wrong: 19 of 20 is 95.
            // ProgressBar1 follows the right ones and ends at 90.
            if (k == 19) QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 95);
        }
        // One message comes per answer, so the list index is the question number less one: index 2
        // belongs to question 3.
        const QStringList texts = f_->dialogs->texts();
        QCOMPARE(texts.size(), 20);
        QCOMPARE(texts[2], QStringLiteral("Špatná odpověď! správně: tolice setá"));
        QCOMPARE(f_->dialogs->messages[2].icon(), int(ui::vbCritical));
        QCOMPARE(f_->dialogs->messages[2].title, QStringLiteral("3. otázka z 20"));
        QCOMPARE(texts[0], QStringLiteral("Správná odpověď"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbInformation));
        QCOMPARE(f_->dialogs->messages[19].title, QStringLiteral("20. poslední otázka"));

        QVERIFY(w.control<ui::Frame>("Frame21").Visible());
        QVERIFY(!w.control<ui::PictureBox>("Picture1").Visible());
        QCOMPARE(w.control<ui::Label>("Label6").Caption(), QString("18"));
        QCOMPARE(w.control<ui::Label>("Label8").Caption(), QString("2"));
        QCOMPARE(w.control<ui::Label>("Label13").Caption(), QString("90"));
        QCOMPARE(w.control<ui::Label>("Label12").Caption(), QString("0:07:05"));
        QCOMPARE(w.control<ui::Label>("Label15").Caption(), QStringLiteral("VÝBORNĚ!  "));
        QVERIFY(w.control<ui::Image>("Image1").Visible());
        // The evaluation has one label per question, numbered 15 more than the question: Label18
        // is question 3 and Label25 question 10. A question answered right shows "-" there, as
        // Label16 does for question 1.
        QCOMPARE(w.control<ui::Label>("Label18").Caption(), QStringLiteral("3) tolice setá"));
        QCOMPARE(w.control<ui::Label>("Label25").Caption(), QStringLiteral("10) jetel plazivý"));
        QCOMPARE(w.control<ui::Label>("Label16").Caption(), QString("-"));
        QVERIFY(w.control<ui::Frame>("Frame22").Visible());
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), 90);
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 100);

        // Yes agrees to the on-line post; the address then opened is checked further down.
        f_->dialogs->answers << ui::vbYes;
        w.control<ui::CommandButton>("Command22").click();
        const QString line = QStringLiteral(
            "90%  - VÝBORNĚ!   - Jan Novák - čas: 0:07:05 - dne: 17.12.2026 v 9:12:01 -  "
            "Bobovité-doplňování");
        // The same line has to reach both the common results and the user's own.
        QCOMPARE(testing::savedLines(), QStringList{line});
        QCOMPARE(testing::savedUserLines(), QStringList{line});
        QVERIFY(!ui::forms().isLoaded("Form113"));
        QVERIFY(ui::forms().isLoaded("Form46"));
        QVERIFY(ui::forms().isLoaded("Form10"));
        // The menu has to be loaded before the results window, so the order in the list counts as
        // well as both being there.
        QCOMPARE(ui::forms().loaded().indexOf("Form46") < ui::forms().loaded().indexOf("Form10"),
                 true);
        // The query carries the same values as the stored line, percent-encoded as UTF-8. The two
        // blanks that end the grade and the one in front of the test's name stay in it as %20.
        QCOMPARE(f_->fakes.shell->opened,
                 QStringList{"http://www.flavinka.cz/vysledky/pridavac.php?jmeno=Jan%20Nov%C3%A1k"
                             "&datum=17.12.2026%20v%209%3A12%3A01&procento=90"
                             "&znamka=V%C3%9DBORN%C4%9A%21%20%20&doba=0%3A07%3A05"
                             "&druh=%20Bobovit%C3%A9-dopl%C5%88ov%C3%A1n%C3%AD"});
        QVERIFY(!ui::forms().isLoaded("Form9"));
    }

    // A pupil by keyboard alone, the on-screen keyboard icon used at every question: Tab goes
    // from the answer box to its button and the icon, never into a covered frame; the icon gives
    // the focus back to the box in front, and every typed answer lands in its own box.
    void keyboardAloneWithTheIconAtEveryQuestion_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("20 questions") << "Form9";
        QTest::newRow("4 questions") << "Form56";
    }
    void keyboardAloneWithTheIconAtEveryQuestion() {
        QFETCH(QString, form);
        // Gives the fake system an on-screen keyboard program to find, so that pressing the icon
        // has something to start.
        f_->fakes.system->programs.insert("onboard", "/usr/bin/onboard");
        auto& w = open(form, QStringLiteral("Eva"));
        // Key presses are sent to the focus widget, and there is none until a window of the
        // application is active.
        QApplication::setActiveWindow(w.window());
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        quizzes::setRandomSource([] { return 0.35; });
        w.timer(QString::fromUtf8(w.test().timer)).tick();
        w.control<ui::CommandButton>("Command1").SetFocus();
        key(Qt::Key_Space);
        auto& icon = w.control<ui::Image>("Image13");
        const int n = w.test().n;
        for (int k = 1; k <= n; ++k) {
            auto& box = w.control<ui::TextBox>(QString("Text%1").arg(k));
            auto& button = w.control<ui::CommandButton>(QString("Command%1").arg(k + 1));
            // Nothing here sets the focus: START, and later each answer button, has to bring it to
            // the next box by itself.
            QCOMPARE(QApplication::focusWidget(), &box);
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &button);
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &icon);
            key(Qt::Key_Space);
            // One start for each question so far shows that Space reached the icon every time and
            // not some other control.
            QCOMPARE(f_->fakes.shell->started.size(), k);
            QCOMPARE(QApplication::focusWidget(), &box);
            testing::typeText(&box, quizzes::run().odpoved[k]);
            key(Qt::Key_Tab);
            // One Tab is enough because the icon gave the focus back to the box. Had it stayed on
            // the icon, the typed text would have missed the box as well.
            QCOMPARE(QApplication::focusWidget(), &button);
            key(Qt::Key_Space);
        }
        // Checked again after the last question, so text that slipped into an earlier or later box
        // is noticed even if its own question was scored right.
        for (int k = 1; k <= n; ++k)
            QCOMPARE(w.control<ui::TextBox>(QString("Text%1").arg(k)).Text(),
                     quizzes::run().odpoved[k]);
        QCOMPARE(w.control<ui::Label>("Label6").Caption(), QString::number(n));
        QVERIFY(f_->dialogs->texts().filter(QStringLiteral("Špatná")).isEmpty());
    }

    // The version line is whole and nothing lies over it, before START, during the questions
    // and in the evaluation.
    void versionLineStaysInSight_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("n");
        QTest::newRow("twenty questions") << "Form9" << 20;
        QTest::newRow("short test") << "Form56" << 4;
    }
    void versionLineStaysInSight() {
        QFETCH(QString, form);
        QFETCH(int, n);
        auto& w = open(form, QStringLiteral("Eva"));
        auto& version = w.control<ui::Label>("Label37");
        QVERIFY(!version.Caption().isEmpty());
        QWidget* label = version.widget();
        // What hides or cuts the line in the view shown now, or empty.
        auto fault = [&]() -> QString {
            // The text is measured with the label's own font, so a larger system font that no
            // longer fits counts as cut.
            const QFontMetrics fm(label->font());
            if (fm.height() > label->height() ||
                fm.horizontalAdvance(version.Caption()) > label->width())
                return "cut";
            QWidget* in = label->parentWidget();
            // The geometry is relative to the parent, so it is compared with the parent's own
            // rectangle.
            if (!in->rect().contains(label->geometry())) return "outside the window";
            const QObjectList& siblings = in->children();
            // Qt keeps sibling widgets in stacking order, the last on top, so only those after the
            // label can cover it. An overlapping sibling that comes earlier lies beneath and does
            // no harm.
            for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
                // The children may include objects that are not widgets; the cast gives null for
                // them and they are passed over.
                auto* s = qobject_cast<QWidget*>(siblings[i]);
                if (s && s->isVisible() && s->geometry().intersects(label->geometry()))
                    return "covered by " + s->objectName();
            }
            return QString();
        };
        QVERIFY2(fault().isEmpty(), qPrintable("welcome: " + fault()));
        start(w, 0.15);
        for (int k = 1; k <= n; ++k) {
            // Looked at before each answer, because every question brings its own frame to the
            // front.
            QVERIFY2(fault().isEmpty(), qPrintable(QString("question %1: ").arg(k) + fault()));
            // Wrong answers throughout make the evaluation show its list of mistakes too, which is
            // the fullest view the line must stay clear of.
            type(w, k, QStringLiteral("nevím"));
        }
        QVERIFY(w.control<ui::Frame>("Frame21").Visible());
        QVERIFY2(fault().isEmpty(), qPrintable("evaluation: " + fault()));
    }

    void shortTestPlayedThrough() {
        auto& w = open("Form56", QStringLiteral("Eva"));
        // With entries 3 and 4 exchanged, question 3 asks for the fourth entry. The answers below
        // are typed out in that order.
        start(w, 0.75);  // variant 6: entries 1, 2, 4, 3
        QCOMPARE(quizzes::run().odpoved[3], QStringLiteral("sluncovka kalifornská"));
        f_->fakes.clock->advanceMs(59'000);
        type(w, 1, QStringLiteral("vlaštovičník větší"));
        // The capital V alone makes this answer wrong, so the result is 3 of 4, or 75%.
        type(w, 2, QStringLiteral("mák Vlčí"));
        // Two of four answered is 50, although one of them was wrong.
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 50);
        type(w, 3, QStringLiteral("sluncovka kalifornská"));
        type(w, 4, QStringLiteral("mák setý"));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("1. otázka ze 4"));
        QCOMPARE(f_->dialogs->messages[1].text,
                 QStringLiteral("Špatná odpověď! správně: mák vlčí"));
        QCOMPARE(f_->dialogs->messages[3].title, QStringLiteral("4. poslední otázka"));
        QCOMPARE(w.control<ui::Label>("Label13").Caption(), QString("75"));
        QCOMPARE(w.control<ui::Label>("Label15").Caption(), QStringLiteral("Chvalitebně"));
        QCOMPARE(w.control<ui::Label>("Label4").Caption(), QString("4"));
        QCOMPARE(w.control<ui::Label>("Label17").Caption(), QStringLiteral("2) mák vlčí"));
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), 75);
        QVERIFY(w.control<ui::Image>("Image2").Visible());
        // Declining the post still stores the line and closes the window; only the address is not
        // opened.
        f_->dialogs->answers << ui::vbNo;
        w.control<ui::CommandButton>("Command22").click();
        QCOMPARE(testing::savedLines(),
                 QStringList{QStringLiteral("75%  - Chvalitebně - Eva - čas: 0:00:59 - dne: "
                                            "17.12.2026 v 9:05:55 -  Makovité-doplňování")});
        QCOMPARE(f_->dialogs->messages.last().title, QString("Dotaz..."));
        QVERIFY(f_->fakes.shell->opened.isEmpty());
        QVERIFY(!ui::forms().isLoaded("Form56"));
    }

    // A save the disk refuses keeps the evaluated test on screen, its result as it was; once the
    // disk takes it, "uložit a zavřít" saves it and closes the test.
    void aFailedSaveCanBeTriedAgain() {
        auto& w = open("Form56", QStringLiteral("Eva"));
        start(w, 0.75);
        f_->fakes.clock->advanceMs(59'000);
        for (int k = 1; k <= 4; ++k) type(w, k, quizzes::run().odpoved[k]);
        auto& save = w.control<ui::CommandButton>("Command22");
        {
            // The write to this file is refused as long as `full` lives. The block ends its life,
            // and the second save then meets a working disk.
            const common::WriteFailure full(
                common::appPath("soubory_uzivatel/vysledky/vysledky.txt"));
            QTest::mouseClick(&save, Qt::LeftButton);
            QCOMPARE(f_->dialogs->texts().last(), QStringLiteral("Na disk nelze zapisovat!"));
        }
        QVERIFY(ui::forms().isLoaded("Form56"));
        QVERIFY(w.isVisible());
        // A refused save must not go on to the results window, and the score label checked next
        // must still hold 100.
        QVERIFY(!ui::forms().isLoaded("Form10"));
        QCOMPARE(w.control<ui::Label>("Label13").Caption(), QStringLiteral("100"));
        QVERIFY(testing::savedLines().isEmpty());
        f_->dialogs->answers << ui::vbNo;  // no on-line post
        QTest::mouseClick(&save, Qt::LeftButton);
        QCOMPARE(testing::savedLines().size(), 1);
        // A full score is stored as the word STO, while the label on screen shows the number 100.
        QVERIFY(testing::savedLines()[0].startsWith(QStringLiteral("STO%  - VÝBORNĚ!   - Eva - ")));
        // The form is looked for only after settle(), as the real mouse click may leave the
        // closing to later events.
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form56"));
    }

    // The save writes the run's own score: what the evaluation labels happen to hold later
    // is only shown.
    void theSaveTakesItsResultFromTheSession() {
        auto& w = open("Form56", QStringLiteral("Eva"));
        start(w, 0.75);
        f_->fakes.clock->advanceMs(59'000);
        for (int k = 1; k <= 4; ++k)
            type(w, k, k == 2 ? QStringLiteral("nevím") : quizzes::run().odpoved[k]);
        // Taken after the last answer, when the run is complete: question 2 is missed, 3 of 4 are
        // right, and percentText() agrees with the label while that is still untouched.
        const quizzes::QuizSession s = quizzes::session();
        QCOMPARE(s.rightCount(4), 3);
        QVERIFY(s.missed(2));
        QCOMPARE(s.percentText(4), w.control<ui::Label>("Label13").Caption());
        // These three labels show the percentage, the grade and the time. If the save read any of
        // them, a "?" would turn up in the stored line.
        for (const char* label : {"Label13", "Label15", "Label12"})
            w.control<ui::Label>(label).setCaption(QStringLiteral("?"));
        f_->dialogs->answers << ui::vbNo;
        w.control<ui::CommandButton>("Command22").click();
        QCOMPARE(testing::savedLines(),
                 QStringList{QStringLiteral("75%  - Chvalitebně - Eva - čas: 0:00:59 - dne: "
                                            "17.12.2026 v 9:05:55 -  Makovité-doplňování")});
    }

    void scoreBars_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("field");
        // Each right answer adds a whole number of points to the bar, so a full score can end
        // below 100: 100 / 7 gives 14, and 7 × 14 = 98; 100 / 12 gives 8, and 12 × 8 = 96. With 10
        // questions nothing is lost. The stored field is STO in all three.
        QTest::newRow("7 questions") << "Form48" << 98 << "STO";
        QTest::newRow("12 questions") << "Form86" << 96 << "STO";
        QTest::newRow("10 questions") << "Form57" << 100 << "STO";
    }
    void scoreBars() {
        QFETCH(QString, form);
        QFETCH(int, score);
        QFETCH(QString, field);
        auto& w = open(form, "x");
        start(w, 0.0);
        for (int k = 1; k <= w.test().n; ++k) type(w, k, quizzes::run().odpoved[k]);
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), score);
        // With no mistake there is nothing to list, so the frame with the mistakes stays hidden.
        QVERIFY(!w.control<ui::Frame>("Frame22").Visible());
        QCOMPARE(w.control<ui::Label>("Label15").Caption(), QStringLiteral("VÝBORNĚ!  "));
        f_->dialogs->answers << ui::vbNo;
        w.control<ui::CommandButton>("Command22").click();
        QVERIFY(testing::savedLines().value(0).startsWith(field + "%  - "));
    }

    void noRightAnswerListsEveryPlant() {
        auto& w = open("Form54", "x");
        start(w, 0.0);
        // A single blank is not an empty answer: it is scored as wrong and the test moves on,
        // whereas an empty box merely beeps.
        for (int k = 1; k <= 20; ++k) type(w, k, " ");
        // The first and last labels of the list, 16 and 35, stand for questions 1 and 20, so both
        // ends of the numbering are covered.
        QCOMPARE(w.control<ui::Label>("Label16").Caption(), QStringLiteral("1) lípa srdčitá"));
        QCOMPARE(w.control<ui::Label>("Label35").Caption(),
                 QStringLiteral("20) platan javorolistý"));
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), 0);
        QCOMPARE(w.control<ui::Label>("Label15").Caption(), QStringLiteral("Nedostatečně"));
        QCOMPARE(w.control<ui::Label>("Label10").Caption(), QStringLiteral("Zapiš své jméno:"));
    }

    // An answer has to match the name exactly. Case and diacritics count, and blanks are neither
    // trimmed nor merged, so each row differs from "tolice dětelová" in one such way or holds
    // blanks alone.
    void wrongForms_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("capital") << "Tolice dětelová";
        QTest::newRow("no diacritic") << "tolice detelova";
        QTest::newRow("trailing blank") << "tolice dětelová ";
        QTest::newRow("double blank") << "tolice  dětelová";
        QTest::newRow("blanks only") << "   ";
    }
    void wrongForms() {
        QFETCH(QString, typed);
        auto& w = open("Form9", "x");
        start(w, 0.0);  // variant 1: pool order
        type(w, 1, typed);
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{QStringLiteral("Špatná odpověď! správně: tolice dětelová")});
        // The two arrays keep separate marks for a question, so a wrong answer must set one and
        // leave the other at 0.
        QCOMPARE(quizzes::run().spatne[1], int16_t(1));
        QCOMPARE(quizzes::run().spravne[1], int16_t(0));
    }

    void emptyAnswerOnlyBeeps() {
        auto& w = open("Form9", "x");
        start(w, 0.0);
        type(w, 1, QString());
        QCOMPARE(f_->dialogs->beeps, 1);
        QVERIFY(f_->dialogs->messages.isEmpty());
        // Frame2 comes up once question 1 is answered. While it is hidden the pupil is still on
        // question 1 and can type again.
        QVERIFY(!w.control<ui::Frame>("Frame2").Visible());
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 0);
        QCOMPARE(quizzes::run().spatne[1], int16_t(0));
    }

    void aQuestionCountsOnce() {
        auto& w = open("Form9", "x");
        start(w, 0.0);
        type(w, 1, quizzes::run().odpoved[1]);
        // A second press of the button of an answered question must neither score again nor bring
        // another message. One right answer of 20 is worth 5 on the bar, and it stays at 5.
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(quizzes::run().spravne[1], int16_t(1));
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), 5);
    }

    void repeatedPlantsScoredApart() {
        auto& w = open("Form47", "x");
        start(w, 0.0);  // variant 1: entries 8 and 17 are both "penízek rolní"
        // Questions 8 and 17 share a name but only 17 is answered wrong. Scoring by name would mix
        // them up; scoring by number leaves Label23 (15 + 8) at "-" and puts the mistake in
        // Label32 (15 + 17).
        for (int k = 1; k <= 20; ++k) type(w, k, k == 17 ? "?" : quizzes::run().odpoved[k]);
        QCOMPARE(w.control<ui::Label>("Label6").Caption(), QString("19"));
        QCOMPARE(w.control<ui::Label>("Label23").Caption(), QString("-"));
        QCOMPARE(w.control<ui::Label>("Label32").Caption(), QStringLiteral("17) penízek rolní"));
        f_->dialogs->answers << ui::vbYes;
        w.control<ui::CommandButton>("Command22").click();
        // value(0) gives an empty string when nothing was opened, so the check fails in the
        // ordinary way instead of reading past the end of the list.
        QVERIFY(f_->fakes.shell->opened.value(0).startsWith("https://"));
    }

    void missingPhotoSaysSoAndGoesOn() {
        // In this order the two removed photos belong to questions 1 and 3. That tests a photo
        // missing at START and one missing on the way from one question to the next.
        f_->removeFile(QStringLiteral("soubory/tolice dětelová.jpg"));
        f_->removeFile(QStringLiteral("soubory/čičorka pestrá.jpg"));
        auto& w = open("Form9", "x");
        start(w, 0.0);
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků "
                                            "v adresáři programu.")});
        QCOMPARE(f_->dialogs->messages[0].title, QString("Chyba"));
        QVERIFY(!w.control<ui::PictureBox>("Picture1").hasPicture());
        // The time is measured from START even if the first photo could not be shown.
        QVERIFY(quizzes::run().startMs != 0);
        type(w, 1, quizzes::run().odpoved[1]);
        QVERIFY(w.control<ui::PictureBox>("Picture1").hasPicture());
        type(w, 2, quizzes::run().odpoved[2]);
        // The four messages are the two about missing photos and the two for right answers.
        QCOMPARE(f_->dialogs->messages.size(), 4);
        QVERIFY(w.control<ui::Frame>("Frame3").Visible());
        // The photo of question 2 must be taken away when that of question 3 is missing, or the
        // pupil would be naming the wrong plant.
        QVERIFY(!w.control<ui::PictureBox>("Picture1").hasPicture());
        QVERIFY(!f_->app->ended());
    }

    // Unlike a missing plant photo, a missing background ends the program, and it does so on
    // opening, before START.
    void missingBackgroundEndsTheProgram() {
        f_->removeFile("soubory/pozadi_test.jpg");
        open("Form57", "x");
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].style, int(ui::vbCritical));
        QVERIFY(f_->app->ended());
    }

    // Both ways out, the close box and the menu, ask the same question, and the reply alone
    // decides whether the test closes.
    void leaving_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("close box, no") << true << int(ui::vbNo) << false;
        QTest::newRow("close box, yes") << true << int(ui::vbYes) << true;
        QTest::newRow("menu, no") << false << int(ui::vbNo) << false;
        QTest::newRow("menu, yes") << false << int(ui::vbYes) << true;
    }
    void leaving() {
        QFETCH(bool, closeBox);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        auto& w = open("Form9", "x");
        start(w, 0.0);
        type(w, 1, quizzes::run().odpoved[1]);
        // Drops the message for the answer just given, so that what follows starts from an empty
        // list.
        f_->dialogs->messages.clear();
        testing::leaveAnswering(*f_, w, closeBox, answer);
        // A failed check inside the helper returns from the helper alone, so this function has to
        // stop by itself.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(ui::forms().isLoaded("Form9"), !closed);
        QCOMPARE(ui::forms().isLoaded("Form46"), closed);
        // The window is looked at only when it stayed open, as `w` refers to a form that is
        // unloaded otherwise.
        if (!closed) QVERIFY(w.control<ui::Frame>("Frame2").Visible());
    }

    void resultsDuringAQuestion() {
        auto& w = open("Form9", "x");
        start(w, 0.0);
        // Opening the results must leave the running test loaded and its question open to an
        // answer, which the next typed answer then proves by bringing up Frame2.
        w.control<ui::MenuItem>("vysledky").click();
        QVERIFY(ui::forms().isLoaded("Form10"));
        QVERIFY(w.isLoaded());
        type(w, 1, quizzes::run().odpoved[1]);
        QVERIFY(w.control<ui::Frame>("Frame2").Visible());
    }

    // Checks single properties in which particular forms differ from one another, such as the menu
    // caption and the minimize button. The forms are loaded by get() and not shown, so what is
    // read is their state after loading.
    void deviations() {
        QCOMPARE(ui::forms().get("Form56").control<ui::MenuItem>("konec").Caption(),
                 QString("Konec"));
        QCOMPARE(ui::forms().get("Form9").control<ui::MenuItem>("konec").Caption(),
                 QString("Konec testu"));
        QVERIFY(ui::forms().get("Form107").control<ui::CommandButton>("Command22").FontBold());
        QVERIFY(ui::forms().get("Form107").hasControl("menu"));
        QVERIFY(ui::forms().get("Form107").hasControl("Line5"));
        QVERIFY(ui::forms().get("Form53").control<ui::Image>("Image6").Visible());
        QVERIFY(ui::forms().get("Form56").hasControl("Picture11"));
        QVERIFY(
            !(ui::forms().get("Form50").window()->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(ui::forms().get("Form51").window()->windowFlags() & Qt::WindowMinimizeButtonHint);
        // The name box is locked against typing by the pupil; open() still fills it, as setText()
        // comes from code.
        QVERIFY(ui::forms().get("Form9").control<ui::TextBox>("Text21").Locked());
        QCOMPARE(ui::forms().get("Form9").control<ui::Label>("Label37").Caption(),
                 QString("FLAVINKA - Chlorovka v. 4.0.1"));
    }

  private:
    // Held by pointer so that init() can build a new fixture for each run and cleanup() can
    // destroy it at a set moment.
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(FillInWindowTests)
#include "test_fillin_window.moc"
