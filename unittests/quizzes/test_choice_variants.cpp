// The pool-of-26, fixed-letter, short and fixed-order tests played in their windows. Expected
// texts are copied from the test descriptions.

#include <QUrl>
#include <QtTest>

#include "content/test_content.h"
#include "core/state.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/choice/placement.h"
#include "quizzes/common/run_state.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/forms.h"

using quizzes::ChoiceWindow;
using testing::Fixture;

namespace {

ChoiceWindow& open(const QString& form) {
    core::state().jmeno = QStringLiteral("x");
    auto& w = ui::forms().get<ChoiceWindow>(form);
    w.control<ui::TextBox>("Text21").setText(QStringLiteral("x"));
    w.Show();
    return w;
}

// START, the order picker (if any) having drawn `variant` last.
void start(ChoiceWindow& w, int variant = 1) {
    // Takes the middle of the variant's seventh of the range 0 to 1, so rounding cannot tip the
    // draw into a neighbour: variant 1 gives about 0.071, variant 5 about 0.643.
    const double r = (variant - 0.5) / 7;
    // r is captured by value because the source outlives this call. It stays installed, so later
    // draws, such as those that place the options, get the same number until another source is
    // set.
    quizzes::setRandomSource([r] { return r; });
    // Must come before the click, since START works with the order drawn last. Tests of fixed
    // order have a null picker and skip the tick.
    if (w.test().picker) w.timer(QString::fromUtf8(w.test().picker)).tick();
    w.control<ui::CommandButton>("Command1").click();
}

ui::OptionButton& option(ChoiceWindow& w, int o) {
    return w.control<ui::OptionButton>(QStringLiteral("Option%1").arg(o));
}

// Questions are counted from 1 here but stored from 0, so question 17 reads entry 16. k must be at
// least 1, as 0 would wrap round to a huge index.
int rightOf(ChoiceWindow& w, int k) {
    return w.test().questions[size_t(k - 1)].right;
}

// Answers question k right or wrong and lets the cover go.
void answer(ChoiceWindow& w, int k, bool right) {
    const int r = rightOf(w, k);
    // The wrong choice is option 1, or option 2 where option 1 is right. It goes by number alone:
    // where another option repeats the right text, as in question 13 of Form65 under variant 5,
    // the choice could be judged right.
    option(w, right ? r : (r == 1 ? 2 : 1)).setValue(true);
    // Command1 is START, so question k is answered by button k + 1: question 20 by Command21.
    w.control<ui::CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
    if (k < quizzes::questionCount(w.test())) w.timer(QString::fromUtf8(w.test().cover)).tick();
}

QString label(ChoiceWindow& w, int n) {
    return w.control<ui::Label>(QStringLiteral("Label%1").arg(n)).Caption();
}

}  // namespace

class ChoiceVariants : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test function and each data row. The fixture comes first because the
    // content is written under its root.
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
    }
    void cleanup() { f_.reset(); }

    // The shrub test saves its own test name and posts another one as druh.
    void shrubsPostAnotherName() {
        auto& w = open("Form72");
        start(w);
        for (int k = 1; k <= 20; ++k) answer(w, k, true);
        f_->dialogs->answers << ui::vbYes;
        w.control<ui::CommandButton>("Command22").click();
        // value(0) yields an empty string if nothing was saved, so the check fails instead of
        // reading past the end. One of the two spaces belongs to the separator, the other begins
        // the test name.
        QVERIFY(testing::savedLines().value(0).endsWith(
            QStringLiteral(" -  Listnaté keře-výběr odpovědi")));
        QCOMPARE(f_->fakes.shell->opened.size(), 1);
        QVERIFY(f_->fakes.shell->opened[0].endsWith(
            "&druh=" +
            QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral(" Keře-výběr odpovědi")))));
    }

    // Question 17 of a pool test names the plant of slot 30, in the message and the list.
    void poolQuestionSeventeen() {
        auto& w = open("Form71");
        QVERIFY(w.hasControl("Label38"));
        start(w, 1);
        // One miss in twenty leaves 19 right, which is 95 percent. Each answer leaves one message,
        // so question 17 is messages[16], and its line in the missed list is Label 15 + 17 = 32.
        for (int k = 1; k <= 20; ++k) answer(w, k, k != 17);
        const auto& m = f_->dialogs->messages;
        QCOMPARE(m[16].text, QStringLiteral("Špatná odpověď! správně: barvínek menší"));
        QCOMPARE(m[16].title, QStringLiteral("17. otázka ze 20"));
        QCOMPARE(label(w, 32), QStringLiteral("17) barvínek menší"));
        QCOMPARE(label(w, 13), QString("95"));
    }

    // Under order variant 5 question 13 of Form65 offers "slunečnice roční" twice; either
    // copy counts.
    void asteraceaeEitherCopyCounts_data() {
        QTest::addColumn<int>("chosen");
        QTest::newRow("A") << 1;
        QTest::newRow("C") << 3;
    }
    void asteraceaeEitherCopyCounts() {
        QFETCH(int, chosen);
        auto& w = open("Form65");
        start(w, 5);
        for (int k = 1; k <= 12; ++k) answer(w, k, true);
        QCOMPARE(option(w, 1).Caption(), QStringLiteral("A) slunečnice roční"));
        QCOMPARE(option(w, 3).Caption(), QStringLiteral("C) slunečnice roční"));
        // answer() is not used here because it would choose the option the table marks as right,
        // not the copy this row asks for.
        option(w, chosen).setValue(true);
        w.control<ui::CommandButton>("Command14").click();
        QCOMPARE(f_->dialogs->messages.last().text, QStringLiteral("Správná odpověď"));
        QCOMPARE(quizzes::run().spravne[13], int16_t(1));
    }

    // The fixed-letter options stay at their places; the wrong message has no letter.
    void lamiaceaeLetters() {
        auto& w = open("Form64");
        QVERIFY(!w.hasControl("Label39"));
        start(w, 1);
        QCOMPARE(option(w, 3).Caption(), QStringLiteral("C) máta peprná"));
        // Option 2 is a miss, as C is right. The loop below therefore starts at question 2, and
        // with question 16 missed as well 18 of 20 are right: 90 percent.
        option(w, 2).setValue(true);
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->messages.last().text,
                 QStringLiteral("Špatná odpověď! správně: máta peprná"));
        for (int k = 2; k <= 20; ++k) answer(w, k, k != 16);
        QCOMPARE(option(w, 1).Left(), 120);
        QCOMPARE(option(w, 3).Left(), 3480);
        QCOMPARE(option(w, 4).Top(), 600);
        QCOMPARE(label(w, 16), QStringLiteral("1) máta peprná"));
        QCOMPARE(label(w, 31), QStringLiteral("16) květy jsou pyskaté"));
        QCOMPARE(label(w, 13), QString("90"));
    }

    // The twelve-question test: its last button keeps its caption and evaluates; the bars end
    // at 100, and the score bar is no percentage.
    void twelveQuestions_data() {
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("grade");
        // Questions 1 to 11 add 8 each to the score bar and the last adds 12, so 11 x 8 + 12 =
        // 100. Nine right including the last give 8 x 8 + 12 = 76, while the percentage is 9 / 12
        // = 75.
        QTest::newRow("all") << QList<int>{} << 100 << "100" << QStringLiteral("VÝBORNĚ!  ");
        QTest::newRow("9 right") << QList<int>{1, 2, 3} << 76 << "75"
                                 << QStringLiteral("Chvalitebně");
        QTest::newRow("8 right") << QList<int>{1, 2, 3, 4} << 68 << "67"
                                 << QStringLiteral("Dobře     ");
        QTest::newRow("11, last wrong")
            << QList<int>{12} << 88 << "92" << QStringLiteral("VÝBORNĚ!  ");
        QTest::newRow("only the last") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 12 << "8"
                                       << QStringLiteral("Nedostatečně");
    }
    void twelveQuestions() {
        QFETCH(QList<int>, wrong);
        QFETCH(int, score);
        QFETCH(QString, percent);
        QFETCH(QString, grade);
        auto& w = open("Form69");
        QCOMPARE(label(w, 4), QString("12"));
        QVERIFY(!w.hasControl("Label28"));
        start(w, 3);
        for (int k = 1; k <= 12; ++k) {
            answer(w, k, !wrong.contains(k));
            // Eleven steps of 8; the last answer takes this bar from 88 to 100 whether it is right
            // or wrong.
            if (k == 11) QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 88);
        }
        QCOMPARE(w.control<ui::CommandButton>("Command13").Caption(),
                 QStringLiteral("další otázka >>"));
        QVERIFY(!w.control<ui::CommandButton>("Command14").Visible());
        QVERIFY(!w.control<ui::CommandButton>("Command21").Visible());
        QCOMPARE(f_->dialogs->messages[11].title, QStringLiteral("12. poslední otázka"));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("1. otázka z 12"));
        QVERIFY(w.control<ui::Frame>("Frame21").Visible());
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), score);
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 100);
        QCOMPARE(label(w, 13), percent);
        QCOMPARE(label(w, 15), grade);
        // Only the row that misses the first eleven questions has a line for question 11, in Label
        // 15 + 11.
        if (wrong.contains(11)) QCOMPARE(label(w, 26), QStringLiteral("11) oddenky a hlízami"));
    }

    // The fixed-order test: no picker, fixed texts, the missed list shows its own lines.
    void mossesFixedOrder() {
        auto& w = open("Form94");
        QVERIFY(!w.hasControl("Label38"));
        QVERIFY(!w.hasControl("Timer3"));
        QVERIFY(w.hasControl("Picture8") && w.hasControl("Picture16"));
        // A marker left in the answer store before START. It must survive, since a test of fixed
        // order draws no order and has no answers to fill in there.
        quizzes::run().odpoved[1] = QStringLiteral("zbytek");
        start(w);
        QCOMPARE(quizzes::run().odpoved[1], QStringLiteral("zbytek"));
        // Two misses in ten leave 80 percent. Question 2 shows in Label17 and question 10 in
        // Label25, while Label16, for the right first question, stays hidden.
        for (int k = 1; k <= 10; ++k) answer(w, k, k != 10 && k != 2);
        const auto& m = f_->dialogs->messages;
        QCOMPARE(m[1].text,
                 QStringLiteral("Špatná odpověď! správně: 2. čepička, tobolka, štět, lodyžka, "
                                "příchytná vlákna"));
        QCOMPARE(m[9].text, QStringLiteral("Špatná odpověď! správně: brání erozi, vytváří humus"));
        QCOMPARE(m[9].title, QStringLiteral("10. poslední otázka"));
        QVERIFY(w.control<ui::Label>("Label25").Visible());
        QCOMPARE(label(w, 25), QStringLiteral("10) brání erozi, vytvářejí humus"));
        QVERIFY(w.control<ui::Label>("Label17").Visible());
        // The longest fixed line keeps its full type size.
        QCOMPARE(w.control<ui::Label>("Label17").font().pointSizeF(), 9.0);
        QVERIFY(!w.control<ui::Label>("Label16").Visible());
        QCOMPARE(label(w, 13), QString("80"));
        QCOMPARE(w.control<ui::CommandButton>("Command11").Caption(),
                 QStringLiteral("další otázka >>"));
    }

    // The monocot test's options are wider.
    void monocotOptionWidth() {
        // 3250 is no multiple of 15, so the width comes back as 3240 or 3255, both less than a
        // pixel off. The 3100 of Form74 is too far away to pass by mistake.
        auto& w = open("Form75");
        // Whole pixels of 15 twips each.
        QVERIFY(qAbs(option(w, 1).Width() - 3250) < 15);
        auto& g = open("Form74");
        QVERIFY(qAbs(option(g, 1).Width() - 3100) < 15);
    }

    // Every question caption of every test fits its frame.
    void captionsFit() {
        for (const quizzes::ChoiceTest& t : quizzes::choiceTests()) {
            auto& w = open(QString::fromUtf8(t.form));
            auto& frame = w.control<ui::Frame>("Frame1");
            QFont bold = frame.font();
            bold.setBold(true);
            for (int k = 1; k <= quizzes::questionCount(t); ++k) {
                const QString c = quizzes::frameCaption(t, k);
                // horizontalAdvance gives pixels, so it is held against width() and not against
                // Width(), which counts in twips.
                QVERIFY2(QFontMetrics(bold).horizontalAdvance(c) <= frame.width(),
                         qPrintable(QString(t.form) + ": " + c));
            }
            // Closes this test before the next one opens; w must not be used after this.
            w.Unload();
        }
    }

  private:
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(ChoiceVariants)
#include "test_choice_variants.moc"
