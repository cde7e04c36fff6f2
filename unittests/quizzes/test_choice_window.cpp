// The multiple-choice test window played through on scripted answers. Expected texts are
// copied from the test descriptions.

#include <QUrl>
#include <QtTest>

#include "common/app_folder.h"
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

// Opens a test as the test menu does: the window loads, gets the name, is shown.
ChoiceWindow& open(const QString& form, const QString& name = QStringLiteral("x")) {
    core::state().jmeno = name;
    auto& w = ui::forms().get<ChoiceWindow>(form);
    w.control<ui::TextBox>("Text21").setText(name);
    w.Show();
    return w;
}

// The source value under which the order picker draws `variant`.
double drawing(int variant) {
    // The middle of the variant's seventh of the range 0 to 1, about 0.071 for variant 1 and 0.929
    // for variant 7. A value on the edge of a seventh could round into the neighbouring variant.
    return (variant - 0.5) / 7;
}

// START with the order picker having drawn `variant` last.
void start(ChoiceWindow& w, int variant) {
    const double r = drawing(variant);
    // The lambda holds its own copy of r because it stays installed after this function returns.
    // The draws that place the options therefore use the same number too, until a test sets
    // another source.
    quizzes::setRandomSource([r] { return r; });
    // The tick has to come before the click: START takes the order drawn last and switches this
    // timer off. The test must have a picker, as its name is used here without a check for null.
    w.timer(QString::fromUtf8(w.test().picker)).tick();
    w.control<ui::CommandButton>("Command1").click();
}

ui::OptionButton& option(ChoiceWindow& w, int o) {
    return w.control<ui::OptionButton>(QStringLiteral("Option%1").arg(o));
}

// Chooses option `o` (0: none) and presses the button of question k.
void choose(ChoiceWindow& w, int k, int o) {
    // With 0 no option is touched, so the button is pressed on whatever is chosen at that moment,
    // which is nothing when a question has just come up.
    if (o) option(w, o).setValue(true);
    // Command1 is START, so question 1 belongs to Command2 and question 20 to Command21. The cover
    // is not ticked away here; a test that cares about it ticks the cover timer itself.
    w.control<ui::CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
}

QString label(ChoiceWindow& w, int n) {
    return w.control<ui::Label>(QStringLiteral("Label%1").arg(n)).Caption();
}

// Collects the corners as a set, so it does not matter which option stands where. Two options on
// the same place would fold into one entry, and the set would no longer equal a grid of four.
QSet<QPair<int, int>> optionPlaces(ChoiceWindow& w) {
    QSet<QPair<int, int>> out;
    for (int o = 1; o <= 4; ++o) out.insert({option(w, o).Left(), option(w, o).Top()});
    return out;
}

// Expected both for a missing question picture, after which the test goes on, and for a missing
// background, which ends the program.
const QString kMissing =
    QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");

}  // namespace

class ChoiceWindowTests : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test function and each data row, so nothing a test removes or saves under
    // the root is left for the next one. The fixture must exist before the content is written to
    // its root.
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
    }
    // Drops the fixture now, not in the next init: the assignment there would build the new
    // fixture while the old one was still alive.
    void cleanup() { f_.reset(); }

    // The timers do not have the same roles in these forms. Timer2 is the cover in Form52 but the
    // order picker in Form62 and Form108, so each row names both.
    void opensAsDesigned_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("cover");
        QTest::newRow("Form52") << "Form52"
                                << "Timer1"
                                << "Timer2";
        QTest::newRow("Form62") << "Form62"
                                << "Timer2"
                                << "Timer3";
        QTest::newRow("Form108") << "Form108"
                                 << "Timer2"
                                 << "Timer3";
    }
    void opensAsDesigned() {
        QFETCH(QString, form);
        QFETCH(QString, picker);
        QFETCH(QString, cover);
        auto& w = open(form);
        QCOMPARE(w.control<ui::Label>("Label37").Caption(),
                 QString("FLAVINKA - Chlorovka v. 4.0.1"));
        QCOMPARE(w.control<ui::Label>("Label36").Caption(),
                 QStringLiteral("A,B,C,D ... a co je správně??"));
        QCOMPARE(label(w, 4), QString("20"));
        QVERIFY(w.control<ui::TextBox>("Text21").Locked());
        QVERIFY(!w.control<ui::PictureBox>("Picture1").Visible());
        QVERIFY(!w.control<ui::Frame>("Frame1").Visible());
        QVERIFY(!w.control<ui::Frame>("Frame21").Visible());
        // The picker already runs before START, so that an order has been drawn by the time START
        // is pressed. The cover timer only starts once a question has been answered.
        QVERIFY(w.timer(picker).Enabled());
        QVERIFY(!w.timer(cover).Enabled());
        // The background is there only until START, which clears it; playedThrough checks that
        // side.
        QVERIFY(!w.Picture().isNull());
        QVERIFY(w.control<ui::CommandButton>("Command1").hasHover());
        QVERIFY(!w.control<ui::CommandButton>("Command2").hasHover());
        QCOMPARE(w.control<ui::CommandButton>("Command1").Caption(), QStringLiteral("S T A R T"));
        QCOMPARE(w.control<ui::CommandButton>("Command2").Caption(),
                 QStringLiteral("další otázka >>"));
        QCOMPARE(w.control<ui::CommandButton>("Command21").Caption(),
                 QStringLiteral("vyhodnocení >>"));
        QCOMPARE(w.control<ui::CommandButton>("Command22").Caption(),
                 QStringLiteral("uložit a zavřít  >>"));
        QVERIFY(!w.control<ui::CommandButton>("Command3").Visible());
        QCOMPARE(w.control<ui::MenuItem>("program").Caption(), QString("Program"));
        QCOMPARE(w.control<ui::MenuItem>("konec").Caption(), QString("Konec testu"));
        QCOMPARE(w.control<ui::MenuItem>("vysledky").Caption(), QStringLiteral("Výsledky testů"));
        QCOMPARE(w.control<ui::Frame>("Frame1").Caption(),
                 QStringLiteral("1. otázka - jak se nazývá rostlina na obrázku?"));
        // Label16 to Label35 are the twenty lines of the missed list, one for each question at 15
        // + k. A dash stands for a question that was not missed.
        QCOMPARE(label(w, 16), QString("-"));
        QCOMPARE(label(w, 35), QString("-"));
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // Every test under every order variant: three answers wrong, a plant, a plant, a theory
    // question; the rest right.
    void playedThrough_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("eleventh");
        QTest::addColumn<QString>("theory");
        QTest::addColumn<QString>("testName");
        const char* theory52 = "pavéza, křídla a člunek";
        const char* theory62 = "řepka setá se pěstuje pro plody";
        const char* theory108 = "podčeledi: jabloňovité a mandloňovité";
        // Builds one row per form and variant and names it, for example, "Form52 v3". The texts
        // are converted from UTF-8 here because they carry Czech letters.
        auto row = [](const char* form, int v, const char* a, const char* b, const char* c,
                      const char* theory, const char* name) {
            QTest::addRow("%s v%d", form, v)
                << QString(form) << v << QString::fromUtf8(a) << QString::fromUtf8(b)
                << QString::fromUtf8(c) << QString::fromUtf8(theory) << QString::fromUtf8(name);
        };
        // The leading space is part of the name. It follows the separator in the saved line and is
        // percent-encoded in the posted address.
        const char* n52 = " Bobovité-výběr odpovědi";
        const char* n62 = " Brukvovité-výběr odpovědi";
        const char* n108 = " Růžovité-výběr odpovědi";
        // The three plants are the right answers to questions 1, 3 and 11 under that variant. The
        // theory text answers question 16 and is the same for the seven variants of a form, so it
        // does not depend on the order drawn.
        row("Form52", 1, "tolice dětelová", "čičorka pestrá", "tolice setá", theory52, n52);
        row("Form52", 2, "hrachor hlíznatý", "tolice setá", "vikev ptačí", theory52, n52);
        row("Form52", 3, "vlčí bob mnoholistý", "jetel rolní", "tolice dětelová", theory52, n52);
        row("Form52", 4, "čičorka pestrá", "trnovník akát", "hrách setý", theory52, n52);
        row("Form52", 5, "fazol obecný", "jetel rolní", "vikev ptačí", theory52, n52);
        row("Form52", 6, "komonice lékařská", "čičorka pestrá", "trnovník akát", theory52, n52);
        row("Form52", 7, "tolice setá", "vlčí bob mnoholistý", "tolice dětelová", theory52, n52);
        row("Form62", 1, "česnáček lékařský", "řepka setá", "křen selský", theory62, n62);
        row("Form62", 2, "květák", "křen selský", "kyčelnice cibulkonosná", theory62, n62);
        row("Form62", 3, "ředkvička", "kedluben", "česnáček lékařský", theory62, n62);
        row("Form62", 4, "řepka setá", "kokoška pastuší tobolka", "penízek rolní", theory62, n62);
        row("Form62", 5, "brukev zelná", "kedluben", "kyčelnice cibulkonosná", theory62, n62);
        row("Form62", 6, "brokolice", "řepka setá", "kokoška pastuší tobolka", theory62, n62);
        row("Form62", 7, "křen selský", "ředkvička", "česnáček lékařský", theory62, n62);
        row("Form108", 1, "kontryhel obecný", "jahodník obecný", "broskvoň obecná", theory108,
            n108);
        row("Form108", 2, "tužebník jilmový", "broskvoň obecná", "slivoň domácí", theory108, n108);
        row("Form108", 3, "mochna keřová", "jeřáb ptačí", "kontryhel obecný", theory108, n108);
        row("Form108", 4, "jahodník obecný", "růže okrasná", "ostružiník křovitý", theory108, n108);
        row("Form108", 5, "růže šípková", "jeřáb ptačí", "slivoň domácí", theory108, n108);
        row("Form108", 6, "trnka obecná", "jahodník obecný", "růže okrasná", theory108, n108);
        row("Form108", 7, "broskvoň obecná", "mochna keřová", "kontryhel obecný", theory108, n108);
    }
    // Option 1 carries the right answer in these tests, whatever place it is moved to, so choosing
    // 1 scores and choosing 2 misses. The name has a space and an accented letter so that the
    // posted address has something to encode.
    void playedThrough() {
        QFETCH(QString, form);
        QFETCH(int, variant);
        QFETCH(QString, first);
        QFETCH(QString, third);
        QFETCH(QString, eleventh);
        QFETCH(QString, theory);
        QFETCH(QString, testName);
        auto& w = open(form, QStringLiteral("Eva Malá"));
        start(w, variant);
        QCOMPARE(quizzes::run().poradi, int16_t(variant));
        QVERIFY(w.control<ui::PictureBox>("Picture1").Visible());
        QVERIFY(w.control<ui::PictureBox>("Picture1").hasPicture());
        // The question picture at its own size, neither scaled nor cut to its box.
        QCOMPARE(w.control<ui::PictureBox>("Picture1").Picture().size(),
                 QImage(common::appPath("soubory/" + quizzes::questionPicture(
                                                         w.test(), 1, quizzes::run().odpoved)))
                     .size());
        QVERIFY(w.control<ui::Frame>("Frame1").Visible());
        QVERIFY(w.Picture().isNull());
        QVERIFY(!w.timer(QString::fromUtf8(w.test().picker)).Enabled());
        // Checked on option 1 because that is where the right name is put; the letters A to D are
        // separate labels and not part of this caption.
        QCOMPARE(option(w, 1).Caption(), first);
        // Moves the clock after START has taken its time and before the first answer. 125 seconds
        // must come out as 0:02:05 in the result.
        f_->fakes.clock->advanceMs(125'000);
        for (int k = 1; k <= 20; ++k) {
            // Misses questions 3, 11 and 16, which leaves 17 right: 17 x 5 = 85 percent.
            choose(w, k, k == 3 || k == 11 || k == 16 ? 2 : 1);
            // The last answer leads to the result and not to another question, so there is no
            // cover to lift after it.
            if (k < 20) w.timer(QString::fromUtf8(w.test().cover)).tick();
            if (k == 19) QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 95);
        }
        const auto& m = f_->dialogs->messages;
        // One message for each answer and nothing else, so question k is found at index k - 1 in
        // the checks that follow.
        QCOMPARE(m.size(), 20);
        QCOMPARE(m[0].text, QStringLiteral("Správná odpověď"));
        QCOMPARE(m[0].icon(), int(ui::vbInformation));
        QCOMPARE(m[0].title, QStringLiteral("1. otázka ze 20"));
        QCOMPARE(m[2].text, QStringLiteral("Špatná odpověď! správně: ") + third);
        QCOMPARE(m[2].icon(), int(ui::vbCritical));
        QCOMPARE(m[2].title, QStringLiteral("3. otázka ze 20"));
        QCOMPARE(m[10].text, QStringLiteral("Špatná odpověď! správně: ") + eleventh);
        QCOMPARE(m[15].text, QStringLiteral("Špatná odpověď! správně: ") + theory);
        QCOMPARE(m[15].title, QStringLiteral("16. otázka ze 20"));
        QCOMPARE(m[19].title, QStringLiteral("20. poslední otázka"));

        QVERIFY(w.control<ui::Frame>("Frame21").Visible());
        QVERIFY(!w.control<ui::PictureBox>("Picture1").Visible());
        QCOMPARE(label(w, 6), QString("17"));
        QCOMPARE(label(w, 8), QString("3"));
        QCOMPARE(label(w, 13), QString("85"));
        QCOMPARE(label(w, 12), QString("0:02:05"));
        QCOMPARE(label(w, 15), QStringLiteral("Chvalitebně"));
        QVERIFY(w.control<ui::Image>("Image2").Visible());
        QVERIFY(!w.control<ui::Image>("Image1").Visible());
        // The line of question k is Label 15 + k, so questions 3, 11 and 16 land in Label18,
        // Label26 and Label31.
        QCOMPARE(label(w, 18), QStringLiteral("3) ") + third);
        QCOMPARE(label(w, 26), QStringLiteral("11) ") + eleventh);
        QCOMPARE(label(w, 31), QStringLiteral("16) ") + theory);
        for (int k : {1, 2, 10, 15, 20}) QCOMPARE(label(w, 15 + k), QString("-"));
        QVERIFY(w.control<ui::Frame>("Frame22").Visible());
        // This bar shows the score and the next one the progress: 17 right answers of 5 each give
        // 85, while twenty answered questions give 100 however many were right.
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), 85);
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 100);

        // Queued before the click because the question about the online list is answered while
        // Command22 is still being handled.
        f_->dialogs->answers << ui::vbYes;
        w.control<ui::CommandButton>("Command22").click();
        // The time is the one at the end of the test: the clock stood at 9:04:56 and was moved on
        // by 2:05. The hour has no leading zero, but the minutes and seconds do.
        const QString line = QStringLiteral(
                                 "85%  - Chvalitebně - Eva Malá - čas: 0:02:05 - dne: "
                                 "17.12.2026 v 9:07:01 - ") +
                             testName;
        QCOMPARE(testing::savedLines(), QStringList{line});
        QCOMPARE(testing::savedUserLines(), QStringList{line});
        QCOMPARE(f_->dialogs->messages.last().title, QString("Dotaz..."));
        QCOMPARE(f_->dialogs->messages.last().text,
                 QStringLiteral("Chceš zapsat výsledek do ON-LINE přehledu na www.flavinka.cz?"));
        // A failed check leaves the test function, so opened[0] is not read when nothing was
        // opened.
        QCOMPARE(f_->fakes.shell->opened.size(), 1);
        QVERIFY(f_->fakes.shell->opened[0].startsWith(
            "http://www.flavinka.cz/vysledky/pridavac.php?jmeno=Eva%20Mal%C3%A1&datum=17"));
        QVERIFY(f_->fakes.shell->opened[0].endsWith(
            "&datum=17.12.2026%20v%209%3A07%3A01&procento=85&znamka=Chvalitebn%C4%9B"
            "&doba=0%3A02%3A05&druh=" +
            QString::fromLatin1(QUrl::toPercentEncoding(testName))));
        // Saving closes the test and brings up the menu and the results. The window behind w is
        // gone by now, so only the form registry may be asked.
        QVERIFY(ui::forms().isLoaded("Form46"));
        QVERIFY(ui::forms().isLoaded("Form10"));
        QVERIFY(!ui::forms().isLoaded("Form113"));
        QVERIFY(!ui::forms().isLoaded(form));
    }

    // The options take the four places of the grid before every question; the letters stay.
    void optionsPlacedBeforeEveryQuestion() {
        auto& w = open("Form52");
        const QSet<QPair<int, int>> grid = {{480, 120}, {480, 600}, {4200, 120}, {4200, 600}};
        // The draws go 0.05, 0.42, 0.79, and then 1.16 wraps to 0.16, so they vary from one to the
        // next but are the same in each run.
        double next = 0.05;
        start(w, 1);
        QCOMPARE(optionPlaces(w), grid);
        QSet<int> letterOfRight;
        // Stops at 19 because answering question k places the options of question k + 1, and there
        // is none after question 20.
        for (int k = 1; k <= 19; ++k) {
            // Replaces the constant source that start() installed; with that one the right answer
            // would stand in the same place every time.
            quizzes::setRandomSource([&next] {
                next = next + 0.37 > 1 ? next + 0.37 - 1 : next + 0.37;
                return next;
            });
            choose(w, k, 1);
            QCOMPARE(optionPlaces(w), grid);
            // Turns the corner of option 1 into its index among the four places. In spite of the
            // set's name it is this index, 0 to 3, that is collected.
            for (int p = 0; p < 4; ++p)
                if (option(w, 1).Left() == quizzes::kOptionPlaces[size_t(p)].left &&
                    option(w, 1).Top() == quizzes::kOptionPlaces[size_t(p)].top)
                    letterOfRight.insert(p);
        }
        // The grid check alone would also pass if the options never moved, so the right answer
        // must have been seen in at least two places.
        QVERIFY(letterOfRight.size() > 1);
        QCOMPARE(label(w, 39), QStringLiteral(" A)"));
        QCOMPARE(label(w, 42), QStringLiteral(" D)"));
        // The letters keep their own corners. Each option place lies 360 twips to the right of its
        // letter: 480 against 120, and 4200 against 3840.
        auto& a = w.control<ui::Label>("Label39");
        QCOMPARE(a.Left(), 120);
        QCOMPARE(a.Top(), 120);
        auto& d = w.control<ui::Label>("Label42");
        QCOMPARE(d.Left(), 3840);
        QCOMPARE(d.Top(), 600);
    }

    // One fixed source fixes both the order variant and where the right answer stands.
    void fixedSourceFixesOrderAndPlace_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // The bottom of the range gives the first variant and the top left place, the top of the
        // range the last variant and the bottom right place.
        QTest::newRow("low") << 0.01 << 1 << 480 << 120;
        QTest::newRow("high") << 0.99 << 7 << 4200 << 600;
    }
    void fixedSourceFixesOrderAndPlace() {
        QFETCH(double, r);
        QFETCH(int, variant);
        QFETCH(int, left);
        QFETCH(int, top);
        auto& w = open("Form62");
        // Ticks and clicks by hand because start() would work out its own r from a variant,
        // whereas here r itself is the input.
        quizzes::setRandomSource([r] { return r; });
        w.timer("Timer2").tick();
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(quizzes::run().poradi, int16_t(variant));
        QCOMPARE(option(w, 1).Left(), left);
        QCOMPARE(option(w, 1).Top(), top);
        // The options are placed again for question 2, but an unchanged source must put option 1
        // back on the same place.
        choose(w, 1, 1);
        QCOMPARE(option(w, 1).Left(), left);
        QCOMPARE(option(w, 1).Top(), top);
    }

    // Under variant 2 question 14 offers "hrách setý" twice; either copy is right.
    void eitherCopyOfTheRightNameCounts() {
        auto& w = open("Form52");
        start(w, 2);
        for (int k = 1; k <= 13; ++k) choose(w, k, 1);
        QCOMPARE(option(w, 4).Caption(), QStringLiteral("hrách setý"));
        QCOMPARE(option(w, 1).Caption(), QStringLiteral("hrách setý"));
        // Option 4 is not the one that normally carries the right answer, so it can only count
        // because its text equals the right name.
        choose(w, 14, 4);
        QCOMPARE(f_->dialogs->messages.last().text, QStringLiteral("Správná odpověď"));
        // Both counters are checked, as an answer must go into one of them and not the other. They
        // are indexed by the question number itself.
        QCOMPARE(quizzes::run().spravne[14], int16_t(1));
        QCOMPARE(quizzes::run().spatne[14], int16_t(0));
    }

    void noOptionChosen() {
        auto& w = open("Form62");
        start(w, 1);
        // A press without a choice brings only the warning. Nothing is counted, the progress stays
        // at 0 and the window stays on question 1, whose button can then be used again.
        choose(w, 1, 0);
        QCOMPARE(f_->dialogs->texts(), QStringList{QStringLiteral("Vyber odpověď")});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Odpověď"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbExclamation));
        QVERIFY(!w.control<ui::CommandButton>("Command3").Visible());
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 0);
        QCOMPARE(quizzes::run().spatne[1], int16_t(0));
        choose(w, 1, 1);
        QCOMPARE(quizzes::run().spravne[1], int16_t(1));
        QVERIFY(w.control<ui::CommandButton>("Command3").Visible());
    }

    // START and a covered button are judged once, however they are reached.
    void startAndEachQuestionOnce() {
        auto& w = open("Form52");
        start(w, 3);
        choose(w, 1, 2);
        // Kept to show later that the second presses did not move the test on to question 3.
        const QString asked2 = option(w, 1).Caption();
        // Both START and the button of question 1 have done their work by now. Code can still
        // click them, so the window has to ignore them by itself: one message, one miss, the same
        // order and a progress of 5 prove it.
        w.control<ui::CommandButton>("Command1").click();
        choose(w, 1, 1);
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(quizzes::run().spatne[1], int16_t(1));
        QCOMPARE(quizzes::run().spravne[1], int16_t(0));
        QCOMPARE(quizzes::run().poradi, int16_t(3));
        QCOMPARE(option(w, 1).Caption(), asked2);
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar2").Value(), 5);
    }

    void coverHidesTheNextOptionsForOneTick() {
        auto& w = open("Form108");
        start(w, 1);
        // The first question appears without a cover; Picture2 is only put over the options once
        // an answer has led to the next question.
        QVERIFY(!w.control<ui::PictureBox>("Picture2").Visible());
        choose(w, 1, 1);
        QVERIFY(w.control<ui::PictureBox>("Picture2").Visible());
        QVERIFY(w.timer("Timer3").Enabled());
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), 5);
        // The choice must be cleared for the next question, or pressing its button straight away
        // would count the old option as an answer.
        QVERIFY(!option(w, 1).Value());
        // One tick both lifts the cover and stops its timer, so it does not come back by itself.
        w.timer("Timer3").tick();
        QVERIFY(!w.control<ui::PictureBox>("Picture2").Visible());
        QVERIFY(!w.timer("Timer3").Enabled());
        QCOMPARE(w.control<ui::Frame>("Frame1").Caption(),
                 QStringLiteral("2. otázka - jak se nazývá rostlina na obrázku?"));
    }

    void missingPictureAtStartGoesOn() {
        // Variant 1 of Form52 asks for this plant first, so its picture is missed as soon as START
        // is pressed.
        f_->removeFile(QStringLiteral("soubory/tolice dětelová.jpg"));
        auto& w = open("Form52");
        start(w, 1);
        QCOMPARE(f_->dialogs->texts(), QStringList{kMissing});
        QCOMPARE(f_->dialogs->messages[0].title, QString("Chyba"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbCritical));
        QVERIFY(!w.control<ui::PictureBox>("Picture1").hasPicture());
        // A start time was taken in spite of the missing picture, so the elapsed time can still be
        // worked out at the end.
        QVERIFY(quizzes::run().startMs != 0);
        QVERIFY(w.Picture().isNull());
        // Only the picture of question 1 is missing; the next question loads its own.
        choose(w, 1, 1);
        QVERIFY(w.control<ui::PictureBox>("Picture1").hasPicture());
    }

    void missingPictureMidwayGoesOn() {
        f_->removeFile("soubory/otaznik.jpg");
        auto& w = open("Form62");
        start(w, 1);
        // Question 17 needs the removed picture, so the message comes up while the answer to
        // question 16 is handled, after that answer's own message.
        for (int k = 1; k <= 16; ++k) choose(w, k, 1);
        QCOMPARE(f_->dialogs->messages.last().text, kMissing);
        QVERIFY(!w.control<ui::PictureBox>("Picture1").hasPicture());
        QVERIFY(w.control<ui::CommandButton>("Command18").Visible());
        QVERIFY(w.timer("Timer3").Enabled());
        QCOMPARE(w.control<ui::Frame>("Frame1").Caption(),
                 QStringLiteral("17. otázka - ze které rostliny byly vyšlechtěny odrůdy "
                                "brukvovitých?"));
        // The remaining questions can be answered as usual and the full score is reached. A
        // missing question picture must not end the program, unlike a missing background.
        for (int k = 17; k <= 20; ++k) choose(w, k, 1);
        QVERIFY(w.control<ui::Frame>("Frame21").Visible());
        QCOMPARE(label(w, 13), QString("100"));
        QVERIFY(!f_->app->ended());
    }

    void grades_data() {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("asked");
        // The saved line has a field of its own for the percentage: 100 is written as STO and
        // values below 10 get a leading zero, so 5 becomes 05 while the window shows 5. The spaces
        // after the shorter grades are part of their text.
        QTest::newRow("all right")
            << 0 << "100" << QStringLiteral("VÝBORNĚ!  ") << 1 << "STO" << true;
        // 75 percent still earns the second grade and the offer to post the result online; 70
        // percent, one question fewer, gets the third grade and no offer.
        QTest::newRow("15 right") << 5 << "75" << QStringLiteral("Chvalitebně") << 2 << "75"
                                  << true;
        QTest::newRow("14 right") << 6 << "70" << QStringLiteral("Dobře     ") << 3 << "70"
                                  << false;
        QTest::newRow("1 right") << 19 << "5" << QStringLiteral("Nedostatečně") << 5 << "05"
                                 << false;
        QTest::newRow("none right")
            << 20 << "0" << QStringLiteral("Nedostatečně") << 5 << "00" << false;
    }
    void grades() {
        QFETCH(int, wrong);
        QFETCH(QString, percent);
        QFETCH(QString, grade);
        QFETCH(int, image);
        QFETCH(QString, field);
        QFETCH(bool, asked);
        auto& w = open("Form108");
        start(w, 4);
        // Misses the first questions and gets the rest right: with 5 wrong, questions 1 to 5 take
        // option 3 and 15 x 5 gives 75.
        for (int k = 1; k <= 20; ++k) choose(w, k, k <= wrong ? 3 : 1);
        QCOMPARE(label(w, 6), QString::number(20 - wrong));
        QCOMPARE(label(w, 8), QString::number(wrong));
        QCOMPARE(label(w, 13), percent);
        QCOMPARE(label(w, 15), grade);
        QVERIFY(w.control<ui::Image>(QStringLiteral("Image%1").arg(image)).Visible());
        QCOMPARE(w.control<ui::Frame>("Frame22").Visible(), wrong > 0);
        QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), 5 * (20 - wrong));
        // With all twenty missed the list is full, so its first and last lines can be checked:
        // Label16 for question 1 and Label35 for question 20.
        if (wrong == 20) {
            QCOMPARE(label(w, 16), QStringLiteral("1) jahodník obecný"));
            QCOMPARE(label(w, 35), QStringLiteral("20) šípek je souplodí nažek"));
        }
        // The answers have already left their messages, so only a growth from here on shows that
        // the online question was asked.
        const int before = f_->dialogs->messages.size();
        f_->dialogs->answers << ui::vbNo;
        w.control<ui::CommandButton>("Command22").click();
        QVERIFY(testing::savedLines().value(0).startsWith(field + "%  - " + grade + " - "));
        QCOMPARE(f_->dialogs->messages.size() > before, asked);
        // Holds in every row: either the question was answered with no or it was not put at all.
        QVERIFY(f_->fakes.shell->opened.isEmpty());
        QVERIFY(!ui::forms().isLoaded("Form108"));
    }

    // The elapsed time runs on the monotonic clock: across midnight it is two minutes.
    void acrossMidnight() {
        // Set before START so that the test begins at 23:59:00. Two minutes later it is 0:01:00 on
        // the next day, where subtracting the times of day would give minus 23:58:00.
        f_->fakes.clock->current = QDateTime(QDate(2026, 12, 17), QTime(23, 59, 0));
        auto& w = open("Form52");
        start(w, 1);
        f_->fakes.clock->advanceMs(120'000);
        for (int k = 1; k <= 20; ++k) choose(w, k, 1);
        QCOMPARE(label(w, 12), QString("0:02:00"));
        w.control<ui::CommandButton>("Command22").click();
        // The saved date and time are those of the end, so the day has moved on to the 18th.
        QVERIFY(testing::savedLines().value(0).contains(
            QStringLiteral(" - čas: 0:02:00 - dne: 18.12.2026 v 0:01:00 - ")));
    }

    void leaving_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("close box before START, no") << false << true << int(ui::vbNo) << false;
        QTest::newRow("close box before START, yes") << false << true << int(ui::vbYes) << true;
        QTest::newRow("close box, no") << true << true << int(ui::vbNo) << false;
        QTest::newRow("menu, no") << true << false << int(ui::vbNo) << false;
        QTest::newRow("menu, yes") << true << false << int(ui::vbYes) << true;
    }
    void leaving() {
        QFETCH(bool, started);
        QFETCH(bool, closeBox);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        auto& w = open("Form52");
        if (started) {
            start(w, 1);
            choose(w, 1, 1);
            // Removes the message of the answered question, so that what is found afterwards comes
            // from leaving the test.
            f_->dialogs->messages.clear();
        }
        testing::leaveAnswering(*f_, w, closeBox, answer);
        // A failed check inside the helper only returns from the helper, so the failure has to be
        // asked for here before going on.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(ui::forms().isLoaded("Form52"), !closed);
        QCOMPARE(ui::forms().isLoaded("Form46"), closed);
        // A refused exit before START must leave the picker running, so that the order goes on
        // being drawn. After START the timer is off anyway and is not checked.
        if (!closed && !started) QVERIFY(w.timer("Timer1").Enabled());
    }

    void resultsDuringATest() {
        auto& w = open("Form62");
        start(w, 1);
        // The results open beside the running test, which stays loaded and can be answered
        // further.
        w.control<ui::MenuItem>("vysledky").click();
        QVERIFY(ui::forms().isLoaded("Form10"));
        QVERIFY(w.isLoaded());
        choose(w, 1, 1);
        QVERIFY(w.control<ui::CommandButton>("Command3").Visible());
    }

    void missingBackgroundEndsTheProgram() {
        // Removed before the window opens, because the background is loaded at that point and not
        // at START.
        f_->removeFile("soubory/pozadi_test.jpg");
        open("Form108");
        QCOMPARE(f_->dialogs->texts(), QStringList{kMissing});
        QVERIFY(f_->app->ended());
    }

    // From the test menu's button to the result and back to the menu.
    void fromTheTestMenu_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::newRow("Command11") << "Command11"
                                   << "Form52";
        QTest::newRow("Command20") << "Command20"
                                   << "Form62";
        QTest::newRow("Command50") << "Command50"
                                   << "Form108";
    }
    void fromTheTestMenu() {
        QFETCH(QString, button);
        QFETCH(QString, form);
        auto& menu = ui::forms().show("Form46");
        // The name is typed into the menu instead of being set by open(), so the check on Text21
        // below proves that the menu hands it over.
        menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Petr"));
        auto& b = menu.control<ui::CommandButton>(button);
        QVERIFY(b.Enabled());
        b.click();
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form46"));
        // The click has already opened the window, and get() is used to reach it; the visibility
        // check makes sure that it was shown and not merely loaded by this call.
        auto& w = ui::forms().get<ChoiceWindow>(form);
        QVERIFY(w.isVisible());
        QCOMPARE(w.control<ui::TextBox>("Text21").Text(), QStringLiteral("Petr"));
        start(w, 5);
        for (int k = 1; k <= 20; ++k) choose(w, k, 1);
        f_->dialogs->answers << ui::vbNo;
        w.control<ui::CommandButton>("Command22").click();
        // A full score is saved as STO. The three spaces after the grade are its own two and the
        // one of the separator, and the time is 0:00:00 because the clock was never moved.
        QVERIFY(testing::savedUserLines().value(0).startsWith(
            QStringLiteral("STO%  - VÝBORNĚ!   - Petr - čas: 0:00:00 - dne: ")));
        // The menu was unloaded when the test opened, so it must have been loaded again on saving.
        QVERIFY(ui::forms().isLoaded("Form46"));
    }

  private:
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(ChoiceWindowTests)
#include "test_choice_window.moc"
