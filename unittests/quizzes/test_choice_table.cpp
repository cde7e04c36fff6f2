// The rows of the multiple-choice tests against the test descriptions, and the random answer
// placement. The expected values are copied from the descriptions, not from the table.

#include <QtTest>

#include "choice_testing.h"
#include "content/flora.h"
#include "quizzes/choice/choice_table.h"
#include "quizzes/choice/placement.h"
#include "quizzes/common/run_state.h"
#include "quizzes/menu/quiz_menu.h"

using quizzes::ChoiceTest;
using testing::answersOf;
using testing::row;

namespace {

// Returns the texts of Option1 to Option4 under one variant, without the letters that some tests
// put in front of them. Position 0 of the list is Option1, which matters where callers pick
// entries with value() or cut the list with mid().
QStringList optionTexts(const ChoiceTest& t, int k, int variant) {
    const auto answers = answersOf(t, variant);
    QStringList out;
    for (int o = 1; o <= 4; ++o) out << quizzes::optionText(t, k, o, answers);
    return out;
}

}  // namespace

// Reads the shared table through row() and keeps no state of its own. The two placement checks
// differ from the rest: they replace the random source used by drawArrangement(), which lives
// outside this class, and so have to clear it when they are done.
class ChoiceTable : public QObject {
    Q_OBJECT
  private slots:
    // Holds only what differs among the three tests with twenty questions and a pool of fifteen.
    // Values they share, such as the control names Picture2 and Picture9, are checked directly in
    // rows().
    void rows_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("missed");
        QTest::addColumn<bool>("focusFirst");
        // The timers are one number lower here than in the other two rows: Timer1 draws the order
        // and Timer2 is the cover. Code that took Timer2 for the picker in every test would be
        // wrong for this form.
        QTest::newRow("Form52")
            << "Form52"
            << "Command11"
            << QStringLiteral("Procvičovací test s výběrem správné odpovědi - BOBOVITÉ - 20 otázek")
            << QStringLiteral("Procvičovací test s výběrem správné odpovědi - čeleď Bobovité!")
            << QStringLiteral(" Bobovité-výběr odpovědi") << "Timer1"
            << "Timer2" << QStringLiteral("Přehled odpovědí, které jsi nevěděl:") << false;
        QTest::newRow("Form62")
            << "Form62"
            << "Command20"
            << QStringLiteral(
                   "Procvičovací test s výběrem správné odpovědi - BRUKVOVITÉ - 20 otázek")
            << QStringLiteral("Procvičovací test s výběrem správné odpovědi - čeleď Brukvovité!")
            << QStringLiteral(" Brukvovité-výběr odpovědi") << "Timer2"
            << "Timer3" << QStringLiteral("Přehled odpovědí, které jsi nevěděl:") << false;
        // Differs from the other two in two ways: the missed list has the heading "Seznam
        // odpovědí", and focusFirst is true.
        QTest::newRow("Form108")
            << "Form108"
            << "Command50"
            << QStringLiteral("Procvičovací test s výběrem správné odpovědi - RŮŽOVITÉ - 20 otázek")
            << QStringLiteral("Procvičovací test s výběrem správné odpovědi - čeleď Růžovité!")
            << QStringLiteral(" Růžovité-výběr odpovědi") << "Timer2"
            << "Timer3" << QStringLiteral("Seznam odpovědí, které jsi nevěděl:") << true;
    }
    // Compares one table row with the expected texts. Titles are checked at questions 1, 19 and
    // 20, the two ends and the last ordinary one, so a closing title that came one question early
    // or late would show up.
    void rows() {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(QString, testName);
        QFETCH(QString, picker);
        QFETCH(QString, cover);
        QFETCH(QString, missed);
        QFETCH(bool, focusFirst);
        const ChoiceTest& t = row(form);
        QCOMPARE(QString(quizzes::testButtonFor(t.form)), button);
        QCOMPARE(QString::fromUtf8(t.caption), caption);
        QCOMPARE(QString::fromUtf8(t.heading), heading);
        QCOMPARE(QString::fromUtf8(t.testName), testName);
        QCOMPARE(QString(t.picker), picker);
        QCOMPARE(QString(t.cover), cover);
        QCOMPARE(QString::fromUtf8(t.missed), missed);
        QCOMPARE(t.focusFirst, focusFirst);
        QCOMPARE(quizzes::questionCount(t), 20);
        QCOMPARE(QString(t.coverPicture), QString("Picture2"));
        QCOMPARE(QString(t.optionPanel), QString("Picture9"));
        QCOMPARE(quizzes::messageTitle(t, 1), QStringLiteral("1. otázka ze 20"));
        QCOMPARE(quizzes::messageTitle(t, 19), QStringLiteral("19. otázka ze 20"));
        QCOMPARE(quizzes::messageTitle(t, 20), QStringLiteral("20. poslední otázka"));
        QCOMPARE(quizzes::frameCaption(t, 2),
                 QStringLiteral("2. otázka - jak se nazývá rostlina na obrázku?"));
        // The test menu opens it with the button the row names.
        bool found = false;
        // Takes the button name from testButtonFor() and requires that the menu entry of that name
        // leads back to the same form, so the two directions of the link cannot drift apart.
        for (const quizzes::TestButton& b : quizzes::testButtons())
            if (QString(b.name) == QString(quizzes::testButtonFor(t.form)))
                found = QString(b.target) == form;
        QVERIFY(found);
    }

    // The names a row gives its controls never stand for two controls of one window.
    void rowControlNamesAreDistinct() {
        // Pictures and timers are collected in two lists, and a set made from a list is shorter
        // than the list when a name repeats. Photos without a name and tests without a picker add
        // nothing, so missing names do not count as duplicates.
        for (const ChoiceTest& t : quizzes::choiceTests()) {
            QStringList names = {QString(t.optionPanel), QString(t.coverPicture), "Picture1"};
            for (const quizzes::IntroPhoto& p : t.photos)
                if (p.name) names << QString(p.name);
            QStringList timers = {QString(t.cover)};
            if (t.picker) timers << QString(t.picker);
            QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
            QCOMPARE(QSet<QString>(timers.begin(), timers.end()).size(), timers.size());
            // A picker and an order table come together or not at all: the timer draws the variant
            // that selects a row of the table.
            QCOMPARE(bool(t.picker), bool(t.order));
        }
    }

    // Checks the table for the pool of fifteen directly, with no test in between. Fifteen
    // different values could still be 0 to 14, so the check for 0 and 16 is needed to fix the
    // numbering from 1.
    void orderTableRowsArePermutations() {
        const quizzes::OrderTable& o = quizzes::kOrder15Table;
        for (int v = 0; v < 7; ++v) {
            QSet<int> seen;
            for (int c = 0; c < o.width; ++c) seen.insert(o.cells[v * o.width + c]);
            QCOMPARE(seen.size(), 15);
            QVERIFY(!seen.contains(0) && !seen.contains(16));
        }
    }

    // Slot 1 (question 1), slot 3 and slot 11 under each variant.
    void orderVariants_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("eleventh");
        // Inside this method the name row means this lambda, which adds a data row, and hides the
        // lookup function that orderVariants() calls by the same name.
        auto row = [](const char* form, int v, const char* a, const char* b, const char* c) {
            QTest::addRow("%s v%d", form, v) << QString(form) << v << QString::fromUtf8(a)
                                             << QString::fromUtf8(b) << QString::fromUtf8(c);
        };
        row("Form52", 1, "tolice dětelová", "čičorka pestrá", "tolice setá");
        row("Form52", 2, "hrachor hlíznatý", "tolice setá", "vikev ptačí");
        // Variant 7 swaps two names of variant 1: "tolice setá" goes from slot 11 to slot 1 and
        // "tolice dětelová" from slot 1 to slot 11.
        row("Form52", 7, "tolice setá", "vlčí bob mnoholistý", "tolice dětelová");
        row("Form62", 1, "česnáček lékařský", "řepka setá", "křen selský");
        row("Form62", 4, "řepka setá", "kokoška pastuší tobolka", "penízek rolní");
        row("Form108", 1, "kontryhel obecný", "jahodník obecný", "broskvoň obecná");
        // "jahodník obecný" is in slot 3 under variant 1 as well, so an unchanged slot does not
        // mean that the order was ignored; slots 1 and 11 show the change.
        row("Form108", 6, "trnka obecná", "jahodník obecný", "růže okrasná");
    }
    // Reads the slots directly and then checks that the picture of question 1 follows slot 1.
    // Under variant 1 of Form52 the expected file is "tolice dětelová.jpg".
    void orderVariants() {
        QFETCH(QString, form);
        QFETCH(int, variant);
        QFETCH(QString, first);
        QFETCH(QString, third);
        QFETCH(QString, eleventh);
        const auto answers = answersOf(row(form), variant);
        QCOMPARE(answers[1], first);
        QCOMPARE(answers[3], third);
        QCOMPARE(answers[11], eleventh);
        QCOMPARE(quizzes::questionPicture(row(form), 1, answers), answers[1] + ".jpg");
    }

    // Slot 15 is the last one filled from a pool of fifteen, so this catches an order row that is
    // read one cell short.
    void roseVariantSixEndsWithThePlum() {
        const auto answers = answersOf(row("Form108"), 6);
        QCOMPARE(answers[15], QStringLiteral("slivoň domácí"));
    }

    // Slots the test does not fill keep what an earlier test left there.
    void unusedSlotsKeepTheirText() {
        // The marker stands in slot 21, beyond the twenty answers of Form52. Checking slot 16 as
        // well shows that the call did fill the array, so the marker did not survive merely
        // because nothing was written.
        std::array<QString, 31> answers;
        answers[21] = QStringLiteral("zbytek");
        quizzes::storeAnswerSlots(row("Form52"), 3, answers);
        QCOMPARE(answers[21], QStringLiteral("zbytek"));
        QCOMPARE(answers[16], QStringLiteral("pavéza, křídla a člunek"));
    }

    // Positions 0 and 3 are Option1 and Option4, which both read "hrách setý" under variant 2. The
    // repetition is expected, and the check keeps a change of the order table or the options from
    // altering it unnoticed.
    void sameNameTwiceUnderVariantTwo() {
        const QStringList q14 = optionTexts(row("Form52"), 14, 2);
        QCOMPARE(q14.value(0), QStringLiteral("hrách setý"));
        QCOMPARE(q14.value(3), QStringLiteral("hrách setý"));
        QCOMPARE(optionTexts(row("Form52"), 14, 7).value(0), QStringLiteral("hrách setý"));
    }

    // Option texts and answers byte for byte, blanks and wording included.
    void theoryTexts_data() {
        // There is no variant column because theoryTexts() tries each row under all seven orders.
        // Option and answer are separate columns since the answer is often a fuller phrase, such
        // as "šípek je souplodí nažek" for the option "souplodí nažek".
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Form52 16")
            << "Form52" << 16
            << QStringList{QStringLiteral("pavéza, křídla, člunek"),
                           QStringLiteral("křídlo, plachta, člunek"),
                           QStringLiteral("pavézy, křídlo, člunek"),
                           QStringLiteral("člunek, křídla, nitka")}
            << QStringLiteral("pavéza, křídla a člunek") << "05_kvet_bobovite.jpg";
        QTest::newRow("Form52 19")
            << "Form52" << 19
            << QStringList{QStringLiteral("k přidržování se opory"),
                           QStringLiteral("k přidžování potravy"), QStringLiteral("k parazitování"),
                           QStringLiteral("k rozmnožování")}
            << QStringLiteral("k přidržování se opory") << "otaznik.jpg";
        // The blank after "kořen" belongs to the option text and must stay for the exact
        // comparison to pass.
        QTest::newRow("Form62 16")
            << "Form62" << 16
            << QStringList{QStringLiteral("plody"), QStringLiteral("listy"),
                           QStringLiteral("kořen "), QStringLiteral("květy a listy")}
            << QStringLiteral("řepka setá se pěstuje pro plody") << "otaznik.jpg";
        QTest::newRow("Form62 20")
            << "Form62" << 20
            << QStringList{QStringLiteral("žlutá a bílá"), QStringLiteral("žlutá"),
                           QStringLiteral("bílá"), QStringLiteral("růžová")}
            << QStringLiteral("květy nejčastěji bílé nebo žluté") << "otaznik.jpg";
        QTest::newRow("Form108 16")
            << "Form108" << 16
            << QStringList{QStringLiteral("jabloňovité a mandloňovité"),
                           QStringLiteral("hruškovité a jabloňovité"),
                           QStringLiteral("slivoňovité a jahodovité"),
                           QStringLiteral("slivoňovité a malinovité")}
            << QStringLiteral("podčeledi: jabloňovité a mandloňovité") << "otaznik.jpg";
        QTest::newRow("Form108 20")
            << "Form108" << 20
            << QStringList{QStringLiteral("souplodí nažek"), QStringLiteral("souplodí malviček"),
                           QStringLiteral("tobolky"), QStringLiteral("peckovice")}
            << QStringLiteral("šípek je souplodí nažek") << "otaznik.jpg";
    }
    void theoryTexts() {
        QFETCH(QString, form);
        QFETCH(int, k);
        QFETCH(QStringList, options);
        QFETCH(QString, answer);
        QFETCH(QString, picture);
        const ChoiceTest& t = row(form);
        // The drawn order moves plant names only, so the options, answer, missed line and picture
        // of a theory question must come out the same for each variant.
        for (int v = 1; v <= 7; ++v) {
            const auto answers = answersOf(t, v);
            QCOMPARE(optionTexts(t, k, v), options);
            QCOMPARE(quizzes::answerText(t, k, answers), answer);
            QCOMPARE(quizzes::missedLine(t, k, answers), QString::number(k) + ") " + answer);
            QCOMPARE(quizzes::questionPicture(t, k, answers), picture);
        }
    }

    void literalOptionsOfQuestionFifteen() {
        // The expected list stands in extra parentheses because the preprocessor would otherwise
        // take the commas between its braces as separators of macro arguments.
        QCOMPARE(
            optionTexts(row("Form52"), 15, 1),
            (QStringList{QStringLiteral("hrachor lesní"), QStringLiteral("pryšec kolovratec"),
                         QStringLiteral("hluchavka nachová"), QStringLiteral("drchnička rolní")}));
        // mid(1) drops Option1, so only the three literal options are compared here.
        QCOMPARE(
            optionTexts(row("Form62"), 15, 1).mid(1),
            (QStringList{QStringLiteral("pryšec kolovratec"), QStringLiteral("lilie zlatohlávek"),
                         QStringLiteral("komonice lékařská")}));
        QCOMPARE(
            optionTexts(row("Form62"), 1, 1),
            (QStringList{QStringLiteral("česnáček lékařský"), QStringLiteral("ředkvička"),
                         QStringLiteral("brokolice"), QStringLiteral("kokoška pastuší tobolka")}));
        QCOMPARE(optionTexts(row("Form108"), 15, 1).mid(1),
                 optionTexts(row("Form62"), 15, 1).mid(1));
    }

    // Every plant the tests show or offer is a row of the plant table, so it has its photo.
    void everyPlantIsInThePlantTable() {
        // The names from choicePlantNames() are checked against the bare plant table first. The
        // two extra names are added only afterwards; added earlier, they would also be accepted as
        // plants that a test may ask.
        QSet<QString> names;
        for (const content::Plant& p : content::readFlora()) names.insert(p.name);
        for (const QString& n : quizzes::choicePlantNames())
            QVERIFY2(names.contains(n), qPrintable(n));
        // Two offered names of the shorter tests are no plant of the table; neither is asked.
        names << QStringLiteral("podběl lékařský") << QStringLiteral("šafrán obecný");
        for (const ChoiceTest& t : quizzes::choiceTests())
            for (int k = 1; k <= qMin(15, quizzes::questionCount(t)); ++k)
                if (!t.questions[size_t(k - 1)].picture)
                    for (const QString& o : optionTexts(t, k, 1))
                        QVERIFY2(names.contains(o), qPrintable(QString(t.form) + ": " + o));
    }

    void placementIsAPermutation_data() {
        QTest::addColumn<double>("r");
        // The values run from 0 to just below 1 and include both ends of that range, where a
        // scaled number is most likely to fall outside the four places.
        for (double r : {0.0, 0.2, 0.5, 0.8, 0.999999}) QTest::addRow("%g", r) << r;
    }
    void placementIsAPermutation() {
        // With a constant source, a method that simply drew again until it hit a free place would
        // not end. The lambda captures r by value and returns it on each call.
        QFETCH(double, r);
        // A source that repeats itself still ends and still fills every place.
        quizzes::setRandomSource([r] { return r; });
        const std::array<int, 4> d = quizzes::drawArrangement();
        // The array has four entries, so the set can equal 1 to 4 only if each number occurs
        // exactly once.
        QCOMPARE((QSet<int>{d[0], d[1], d[2], d[3]}), (QSet<int>{1, 2, 3, 4}));
        quizzes::setRandomSource({});
    }

    // Over many draws of an even source the right answer stands under each letter alike.
    void rightAnswerUnderEveryLetterAlike() {
        // The start value is fixed, so the draws and the counts are the same on every run and a
        // failure can be repeated.
        quint32 x = 12345;
        quizzes::setRandomSource([&x] {
            // The arithmetic is unsigned and wraps at 32 bits, which is what the generator relies
            // on; a signed type would overflow with undefined behaviour.
            x = x * 1664525u + 1013904223u;
            // Drops the low eight bits, the least random ones in such a generator. The remaining
            // 24 bits divided by 2^24 give a value from 0 up to but not including 1.
            return double(x >> 8) / double(1u << 24);
        });
        int under[4] = {};
        const int draws = 40000;
        for (int i = 0; i < draws; ++i) {
            // The index is the place and the value is the option put there. Option 1 stands for
            // the right answer, so one counter goes up in each draw.
            const std::array<int, 4> d = quizzes::drawArrangement();
            for (int p = 0; p < 4; ++p)
                if (d[size_t(p)] == 1) ++under[p];
        }
        // Each place should get about 10000 of the 40000 draws. The limit is a difference of less
        // than 1000, so counts from 9001 to 10999 pass.
        for (int p = 0; p < 4; ++p)
            QVERIFY2(qAbs(under[p] - draws / 4) < draws / 40,
                     qPrintable(QString::number(under[p])));
        // The source set above refers to the local x, so it must not stay installed after this
        // method returns.
        quizzes::setRandomSource({});
    }
};

QTEST_MAIN(ChoiceTable)
#include "test_choice_table.moc"
