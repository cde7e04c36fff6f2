// The fixed-letter and the fixed-order kinds of multiple-choice test, run on small rows made
// here, so that the kind is tested apart from the content of any one test.

#include <QtTest>

#include "content/test_content.h"
#include "core/state.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/common/run_state.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/forms.h"

using namespace quizzes;

namespace {

// Seven orders of three answers, one row for each variant; the first and the last are the same.
// The rows lie one after another in memory, which lets the table below take a pointer to the first
// cell and a width of 3: variant 4 starts at cell 9 and reads 1, 3, 2.
constexpr int kIdentity3[7][3] = {{1, 2, 3}, {3, 2, 1}, {2, 3, 1}, {1, 3, 2},
                                  {2, 1, 3}, {3, 1, 2}, {1, 2, 3}};
const OrderTable kOrder3{.width = 3, .cells = &kIdentity3[0][0]};

// A two-question row. Three options of the first question come from answer slots, so their text
// depends on the variant, and the pool names carry no letter. The literals bring their own "A)" to
// "D)". With two questions a step of 50 makes a full score of 100. The row is static because the
// window factory in open() keeps a reference to it.
const ChoiceTest& lettersRow() {
    static const ChoiceTest t = {
        .form = "ZkouskaPismena",
        .caption = "písmena",
        .heading = "písmena",
        .testName = " Písmena-výběr odpovědi",
        .pool = {"jetel luční", "hrách setý", "fazol obecný"},
        .theory = {"lusk je plod"},
        .theoryFrom = 4,
        .questions = {{.options = {fromSlot(2), fromSlot(3), fromSlot(1), literal("D) mák vlčí")},
                       .right = 3,
                       .picture = "otaznik.jpg"},
                      {.options = {literal("A) tobolka"), literal("B) lusk"), literal("C) bobule"),
                                   literal("D) nažka")},
                       .right = 2,
                       .asks = 4,
                       .picture = "otaznik.jpg",
                       .caption = "2. poslední otázka - plod?"}},
        .order = &kOrder3,
        .kind = ChoiceKind::FixedLetter,
        .step = 50,
        .titleOf = "z",
    };
    return t;
}

// Ten questions with no order table and no picker, built once on the first call and kept for the
// whole run, as open() needs. Ten steps of 10 make the full score of 100.
const ChoiceTest& fixedRow() {
    static const ChoiceTest t = [] {
        ChoiceTest r = {
            .form = "ZkouskaPevna",
            .caption = "pevné",
            .heading = "pevné",
            .testName = " Pevné-výběr odpovědi",
            .order = nullptr,
            .kind = ChoiceKind::FixedOrder,
            .step = 10,
            .titleOf = "z",
            .picker = nullptr,
            .cover = "Timer2",
            .photos = {{{.name = "Picture5", .left = 2880, .width = 1935, .height = 1395},
                        {.name = "Picture3", .left = 5280, .width = 2415, .height = 1395}}},
        };
        static const char* const answers[] = {"a1", "a2", "a3", "a4", "a5",
                                              "a6", "a7", "a8", "a9", "a10"};
        static const char* const lines[] = {"1) r1", "2) r2", "3) r3", "4) r4", "5) r5",
                                            "6) r6", "7) r7", "8) r8", "9) r9", "10) r10"};
        // Question k + 1 has its right answer in the first option and a separate line for the
        // missed list, so a test can tell which of the two texts a label shows: "a2" in the
        // message, "2) r2" in the list.
        for (int k = 0; k < 10; ++k)
            r.questions.push_back(
                {.options = {literal(answers[k]), literal("x"), literal("y"), literal("z")},
                 .picture = "otaznik.jpg",
                 .caption = "otázka",
                 .answer = answers[k],
                 .missed = lines[k]});
        return r;
    }();
    return t;
}

// Registers a factory for the row's form name, then gets the window through the forms as the
// program would. The factory captures the row by reference, so pass only a row that outlives the
// registration. The name is put in Text21 before the window is shown.
ChoiceWindow& open(const ChoiceTest& t) {
    ui::forms().add(QString::fromUtf8(t.form), [&t] { return new ChoiceWindow(t); });
    auto& w = ui::forms().get<ChoiceWindow>(QString::fromUtf8(t.form));
    w.control<ui::TextBox>("Text21").setText("x");
    w.Show();
    return w;
}

// Answers question k with option o, both counted from 1. Command1 is START, so the button of
// question k is Command(k + 1): question 10 is confirmed with Command11.
void choose(ChoiceWindow& w, int k, int o) {
    w.control<ui::OptionButton>(QStringLiteral("Option%1").arg(o)).setValue(true);
    w.control<ui::CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
}

}  // namespace

class ChoiceKinds : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function. The fixture comes first because the test
    // content is written into its folder.
    void init() {
        f_ = std::make_unique<testing::Fixture>();
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
        core::state().jmeno = "x";
    }
    // Destroys the fixture before the next init() makes another; assigning over the old one would
    // build the new fixture while the old still existed.
    void cleanup() { f_.reset(); }

    // The options never move; the letters are in the captions; the right place is the row's.
    void fixedLetters() {
        auto& w = open(lettersRow());
        QVERIFY(!w.hasControl("Label39"));
        // Seven variants times 0.5 is 3.5, cut to 3, plus 1 gives 4. The source has to be set
        // before the tick and START, which follow.
        quizzes::setRandomSource([] { return 0.5; });  // variant 4: 1, 3, 2
        w.timer("Timer2").tick();
        w.control<ui::CommandButton>("Command1").click();
        auto& a = w.control<ui::OptionButton>("Option1");
        auto& d = w.control<ui::OptionButton>("Option4");
        // Order 1, 3, 2 puts jetel, fazol and hrách in slots 1, 2 and 3. Option 1 reads slot 2 and
        // option 3 reads slot 1.
        QCOMPARE(a.Caption(), QStringLiteral("A) fazol obecný"));
        QCOMPARE(w.control<ui::OptionButton>("Option3").Caption(),
                 QStringLiteral("C) jetel luční"));
        QCOMPARE(d.Caption(), QStringLiteral("D) mák vlčí"));
        QCOMPARE(a.Left(), 120);
        QCOMPARE(d.Left(), 3480);
        QCOMPARE(d.Top(), 600);
        choose(w, 1, 1);
        QCOMPARE(f_->dialogs->messages.last().text,
                 QStringLiteral("Špatná odpověď! správně: jetel luční"));
        QCOMPARE(f_->dialogs->messages.last().title, QStringLiteral("1. otázka z 2"));
        // A wrong answer moves on to the next question too.
        QCOMPARE(a.Caption(), QStringLiteral("A) tobolka"));
        QCOMPARE(a.Left(), 120);
        QCOMPARE(d.Left(), 3480);
        choose(w, 2, 2);
        QCOMPARE(f_->dialogs->messages.last().text, QStringLiteral("Správná odpověď"));
        QCOMPARE(f_->dialogs->messages.last().title, QStringLiteral("2. poslední otázka"));
        // One right answer of two, at 50 each. The missed question leaves its right answer in
        // Label16, the other a dash in Label17.
        QCOMPARE(w.control<ui::Label>("Label13").Caption(), QString("50"));
        QCOMPARE(w.control<ui::Label>("Label16").Caption(), QStringLiteral("1) jetel luční"));
        QCOMPARE(w.control<ui::Label>("Label17").Caption(), QString("-"));
    }

    // No order picker; fixed answers; the missed list shows its own fixed lines.
    void fixedOrder() {
        auto& w = open(fixedRow());
        QVERIFY(!w.hasControl("Label38"));
        QVERIFY(!w.hasControl("Timer3"));
        QVERIFY(w.hasControl("Picture5") && !w.hasControl("Picture7"));
        QCOMPARE(w.control<ui::Label>("Label4").Caption(), QString("10"));
        QVERIFY(!w.control<ui::Label>("Label17").Visible());
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(quizzes::run().poradi, int16_t(0));
        for (int k = 1; k <= 10; ++k) {
            // Only question 2 is answered wrongly.
            choose(w, k, k == 2 ? 3 : 1);
            // Timer2 is the row's cover timer and is run by hand between questions; after the
            // tenth no question follows.
            if (k < 10) w.timer("Timer2").tick();
        }
        // Each answer adds one message, so question k is at index k - 1.
        QCOMPARE(f_->dialogs->messages[1].text, QStringLiteral("Špatná odpověď! správně: a2"));
        QCOMPARE(f_->dialogs->messages[1].title, QStringLiteral("2. otázka z 10"));
        QCOMPARE(f_->dialogs->messages[9].title, QStringLiteral("10. poslední otázka"));
        QCOMPARE(w.control<ui::CommandButton>("Command11").Caption(),
                 QStringLiteral("další otázka >>"));
        // Nine right answers at 10 each.
        QCOMPARE(w.control<ui::Label>("Label13").Caption(), QString("90"));
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), 90);
        QVERIFY(w.control<ui::Label>("Label17").Visible());
        QCOMPARE(w.control<ui::Label>("Label17").Caption(), QStringLiteral("2) r2"));
        QVERIFY(!w.control<ui::Label>("Label16").Visible());
        w.control<ui::CommandButton>("Command22").click();
        // The two spaces are the separator's and the one that begins testName. value(0) gives an
        // empty string when nothing was saved, so the check fails instead of reading past the end.
        QVERIFY(
            testing::savedLines().value(0).endsWith(QStringLiteral(" -  Pevné-výběr odpovědi")));
    }

  private:
    std::unique_ptr<testing::Fixture> f_;
};

QTEST_MAIN(ChoiceKinds)
#include "test_choice_kinds.moc"
