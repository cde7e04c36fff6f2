// The rows of the pool-of-26, fixed-letter, short and fixed-order tests against the test
// descriptions. The expected values are copied from the descriptions, not from the table.

#include <QtTest>

#include "choice_testing.h"
#include "quizzes/choice/choice_table.h"
#include "quizzes/common/run_state.h"
#include "quizzes/menu/quiz_menu.h"

using quizzes::ChoiceTest;
using testing::answersOf;
using testing::row;

namespace {

// Returns the four option captions in the order Option1 to Option4, as the window shows them. The
// answers are built first because an option can take its text from a slot that the order variant
// fills. For Form64 and Form65 the captions carry a letter, as in "A) hlávka", which optionText()
// leaves out.
QStringList captions(const ChoiceTest& t, int k, int variant) {
    const auto answers = answersOf(t, variant);
    QStringList out;
    for (int o = 1; o <= 4; ++o) out << quizzes::optionCaption(t, k, o, answers);
    return out;
}

// Lets a data row write its options as u({"...", "..."}), with each literal read as UTF-8 and the
// order kept. questions() compares this list with captions() position by position, so the order of
// the literals is part of the expectation.
QStringList u(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

}  // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once for each row that
// its partner ending in _data adds. The class has no fields: the checks look up their test with
// row() and build their answers afresh, so a slot does not depend on what an earlier one did.
class ChoiceRows : public QObject {
    Q_OBJECT
  private slots:
    // The column names and types declared here must agree with the QFETCH lines in headers(),
    // which finds the values by name. Qt Test matches streamed values to columns by position, so a
    // new column needs a new value at the same place in the lambda below.
    void headers_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QString>("post");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("secondTitle");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("coverPicture");
        QTest::addColumn<QString>("optionPanel");
        QTest::addColumn<QString>("missed");
        // Takes one argument for each column and uses the form name as the row's tag, so a failing
        // line names its form. Texts that can hold Czech letters go through fromUtf8; the form,
        // button and control names are plain ASCII.
        auto add = [](const char* form, const char* button, const char* caption,
                      const char* testName, const char* post, int n, const char* secondTitle,
                      const char* cover, const char* coverPicture, const char* panel,
                      const char* missed) {
            QTest::newRow(form) << QString(form) << QString(button) << QString::fromUtf8(caption)
                                << QString::fromUtf8(testName) << QString::fromUtf8(post) << n
                                << QString::fromUtf8(secondTitle) << QString(cover)
                                << QString(coverPicture) << QString(panel)
                                << QString::fromUtf8(missed);
        };
        // Heading of the list of missed answers, shared by every row here except Form71, which has
        // its own wording.
        const char* seznam = "Seznam odpovědí, které jsi nevěděl:";
        // The blank in front of the test name belongs to the expected value. The comparison is
        // exact, so trimming it here or in the table would make the row fail.
        add("Form71", "Command29",
            "Procvičovací test s výběrem správné odpovědi - OSTATNÍ čeledi - 20 otázek",
            " Ostatní čeledi-výběr odpovědi", " Ostatní čeledi-výběr odpovědi", 20,
            "2. otázka ze 20", "Timer3", "Picture6", "Picture2",
            "Přehled odpovědí, které jsi nevěděl:");
        // The one row whose two names differ: " Listnaté keře-výběr odpovědi" against " Keře-výběr
        // odpovědi". It passes only when the table row has a postName of its own, because without
        // one headers() falls back to the test name.
        add("Form72", "Command30",
            "Procvičovací test s výběrem správné odpovědi - Listnaté KEŘE - 20 otázek",
            " Listnaté keře-výběr odpovědi", " Keře-výběr odpovědi", 20, "2. otázka ze 20",
            "Timer3", "Picture2", "Picture9", seznam);
        add("Form73", "Command31",
            "Procvičovací test s výběrem správné odpovědi - Listnaté STROMY - 20 otázek",
            " Listnaté stromy-výběr odpovědi", " Listnaté stromy-výběr odpovědi", 20,
            "2. otázka ze 20", "Timer3", "Picture3", "Picture2", seznam);
        add("Form74", "Command32",
            "Procvičovací test s výběrem správné odpovědi - Nahosemenné rostliny - 20 otázek",
            " Nahosemenné-výběr odpovědi", " Nahosemenné-výběr odpovědi", 20, "2. otázka ze 20",
            "Timer3", "Picture6", "Picture9", seznam);
        add("Form75", "Command33",
            "Procvičovací test s výběrem správné odpovědi - Jednoděložné rostliny - 20 otázek",
            " Jednoděložné-výběr odpovědi", " Jednoděložné-výběr odpovědi", 20, "2. otázka ze 20",
            "Timer3", "Picture3", "Picture2", seznam);
        add("Form64", "Command23",
            "Procvičovací test s výběrem správné odpovědi - HLUCHAVKOVITÉ - 20 otázek",
            " Hluchavkovité-výběr odpovědi", " Hluchavkovité-výběr odpovědi", 20, "2. otázka ze 20",
            "Timer3", "Picture2", "Picture9", seznam);
        add("Form65", "Command24",
            "Procvičovací test s výběrem správné odpovědi - HVĚZDNICOVITÉ - 20 otázek",
            " Hvězdnicovité-výběr odpovědi", " Hvězdnicovité-výběr odpovědi", 20, "2. otázka ze 20",
            "Timer3", "Picture2", "Picture9", seznam);
        // The title's preposition changes with the count: "z 10" here, "ze 20" for the tests with
        // twenty questions. The counts 12 and 15 also take "z", so the number cannot simply be
        // swapped inside one fixed text.
        add("Form63", "Command22",
            "Procvičovací test s výběrem správné odpovědi - BRUTNÁKOVITÉ - 10 otázek",
            " Brutnákovité-výběr odpovědi", " Brutnákovité-výběr odpovědi", 10, "2. otázka z 10",
            "Timer3", "Picture2", "Picture9", seznam);
        add("Form66", "Command25",
            "Procvičovací test s výběrem správné odpovědi - LILKOVITÉ - 10 otázek",
            " Lilkovité-výběr odpovědi", " Lilkovité-výběr odpovědi", 10, "2. otázka z 10",
            "Timer3", "Picture2", "Picture9", seznam);
        add("Form67", "Command26",
            "Procvičovací test s výběrem správné odpovědi - MAKOVITÉ - 10 otázek",
            " Makovité-výběr odpovědi", " Makovité-výběr odpovědi", 10, "2. otázka z 10", "Timer3",
            "Picture2", "Picture9", seznam);
        add("Form69", "Command28",
            "Procvičovací test s výběrem správné odpovědi - PRYSKYŘNÍKOVITÉ - 12 otázek",
            " Pryskyřníkovité-výběr odpovědi", " Pryskyřníkovité-výběr odpovědi", 12,
            "2. otázka z 12", "Timer3", "Picture2", "Picture9", seznam);
        add("Form87", "Command27",
            "Procvičovací test s výběrem správné odpovědi - MIŘÍKOVITÉ - 15 otázek",
            " Miříkovité-výběr odpovědi", " Miříkovité-výběr odpovědi", 15, "2. otázka z 15",
            "Timer3", "Picture2", "Picture9", seznam);
        // From this row on the cover timer is Timer2. These four tests draw no order and so have
        // no picker, while in the rows above Timer2 is the picker and the cover has to be Timer3.
        add("Form94", "Command40",
            "Procvičovací test s výběrem správné odpovědi - MECHOROSTY - 10 otázek",
            " Mechorosty-výběr odpovědi", " Mechorosty-výběr odpovědi", 10, "2. otázka z 10",
            "Timer2", "Picture2", "Picture9", seznam);
        add("Form95", "Command41",
            "Procvičovací test s výběrem správné odpovědi - PLAVUNĚ - 10 otázek",
            " Plavuně-výběr odpovědi", " Plavuně-výběr odpovědi", 10, "2. otázka z 10", "Timer2",
            "Picture2", "Picture9", seznam);
        add("Form96", "Command42",
            "Procvičovací test s výběrem správné odpovědi - PŘESLIČKY - 10 otázek",
            " Přesličky-výběr odpovědi", " Přesličky-výběr odpovědi", 10, "2. otázka z 10",
            "Timer2", "Picture2", "Picture9", seznam);
        add("Form97", "Command43",
            "Procvičovací test s výběrem správné odpovědi - KAPRADINY - 10 otázek",
            " Kapradiny-výběr odpovědi", " Kapradiny-výběr odpovědi", 10, "2. otázka z 10",
            "Timer2", "Picture2", "Picture9", seznam);
    }
    // Checks one table row against one data row, then follows the link back from the menu.
    // Question 2 stands for the ordinary message title and question n for the closing one, which
    // drops the total: for Form69 they are "2. otázka z 12" and "12. poslední otázka".
    void headers() {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, testName);
        QFETCH(QString, post);
        QFETCH(int, n);
        QFETCH(QString, secondTitle);
        QFETCH(QString, cover);
        QFETCH(QString, coverPicture);
        QFETCH(QString, optionPanel);
        QFETCH(QString, missed);
        const ChoiceTest& t = row(form);
        QCOMPARE(QString(quizzes::testButtonFor(t.form)), button);
        QCOMPARE(QString::fromUtf8(t.caption), caption);
        QCOMPARE(QString::fromUtf8(t.testName), testName);
        // A null postName means that the test name is used for both purposes. The fallback
        // compares the two expected columns with each other, so a row without a postName must give
        // the same text twice.
        QCOMPARE(t.postName ? QString::fromUtf8(t.postName) : testName, post);
        QCOMPARE(quizzes::questionCount(t), n);
        QCOMPARE(quizzes::messageTitle(t, 2), secondTitle);
        QCOMPARE(quizzes::messageTitle(t, n), QString::number(n) + ". poslední otázka");
        QCOMPARE(QString(t.cover), cover);
        QCOMPARE(QString(t.coverPicture), coverPicture);
        QCOMPARE(QString(t.optionPanel), optionPanel);
        QCOMPARE(QString::fromUtf8(t.missed), missed);
        // A test with an order draws it with Timer2; the fixed-order tests have none.
        QCOMPARE(t.picker ? QString(t.picker) : QString(), t.order ? QString("Timer2") : QString());
        // The form name serves as the sign of a fixed order: of the rows above, Form94 to Form97
        // begin with "Form9". A new row with such a name and an order table, or a fixed-order test
        // named otherwise, would need this condition changed.
        QCOMPARE(t.order == nullptr, form.startsWith("Form9"));
        // Question 1 keeps the caption the frame has when the window opens.
        QCOMPARE(quizzes::frameCaption(t, 1),
                 QStringLiteral("1. otázka - jak se nazývá rostlina na obrázku?"));
        bool found = false;
        // Looks the button up by name in the menu and requires that it opens this form. When no
        // button has the name, found stays false and the row fails; if a name occurred twice, the
        // later entry would decide.
        for (const quizzes::TestButton& b : quizzes::testButtons())
            if (QString(b.name) == button) found = QString(b.target) == form;
        QVERIFY(found);
    }

    // All nineteen tests of the menu's middle columns are rows of the table.
    void nineteenTests() { QCOMPARE(int(quizzes::choiceTests().size()), 19); }

    // Both bars end at 100 exactly: the steps, the last step, the percentages.
    void steps_data() {
        // Gives the ordinary step of the bar and the step of the last question. They differ where
        // 100 does not divide evenly by the number of questions, as for Form69 and Form87.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("last");
        QTest::newRow("Form71") << "Form71" << 5 << 5;
        QTest::newRow("Form65") << "Form65" << 5 << 5;
        QTest::newRow("Form63") << "Form63" << 10 << 10;
        // Twelve questions: eleven steps of 8 make 88, and the last step of 12 fills the bar to
        // 100.
        QTest::newRow("Form69") << "Form69" << 8 << 12;
        // Fifteen questions: fourteen steps of 6 make 84, so the last step has to be 16.
        QTest::newRow("Form87") << "Form87" << 6 << 16;
        QTest::newRow("Form97") << "Form97" << 10 << 10;
    }
    // Ties the two step values to the question count. Whoever adds or removes a question has to
    // choose new steps, or the sum no longer comes to 100.
    void steps() {
        QFETCH(QString, form);
        QFETCH(int, step);
        QFETCH(int, last);
        const ChoiceTest& t = row(form);
        QCOMPARE(t.step, step);
        // A lastStep of 0 means that the last question moves the bar by the ordinary step. The
        // data rows therefore state the effective value, 5 for Form71, and not the zero that may
        // stand in the table.
        QCOMPARE(t.lastStep ? t.lastStep : t.step, last);
        QCOMPARE((quizzes::questionCount(t) - 1) * step + last, 100);
    }

    // The position in a list is the number of right answers, so a list for n questions needs n + 1
    // entries, from 0 to 100. Values are rounded to the nearest whole number: 1 of 12 is 8.33 and
    // gives 8, 2 of 12 is 16.67 and gives 17.
    void percentages_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("percent");
        QTest::newRow("12") << 12 << QList<int>{0, 8, 17, 25, 33, 42, 50, 58, 67, 75, 83, 92, 100};
        QTest::newRow("15") << 15 << QList<int>{0,  7,  13, 20, 27, 33, 40, 47,
                                                53, 60, 67, 73, 80, 87, 93, 100};
        QTest::newRow("10") << 10 << QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    }
    void percentages() {
        QFETCH(int, n);
        QFETCH(QList<int>, percent);
        // The bound is inclusive so that a run without a mistake is checked too. A list with fewer
        // than n + 1 entries would be read past its end here.
        for (int right = 0; right <= n; ++right)
            QCOMPARE(quizzes::percentText(right, n), QString::number(percent[right]));
    }

    // The options of a question in order Option1..Option4, and what it asks.
    void questions_data() {
        // Variants and question numbers both count from 1. Variants 6 and 7 stand beside variant 1
        // for some forms to show which texts move with the drawn order and which stay with the
        // question.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("answer");
        // The tag joins form, variant and question, for example "Form71 v7 q17". A form occurs in
        // many rows, so its name alone would not tell which of them failed.
        auto add = [](const char* form, int v, int k, QStringList options, const char* answer) {
            QTest::addRow("%s v%d q%d", form, v, k)
                << QString(form) << v << k << options << QString::fromUtf8(answer);
        };
        add("Form71", 1, 1,
            u({"kohoutek luční", "třezalka tečkovaná", "divizna velkokvětá", "barvínek menší"}),
            "kohoutek luční");
        // The blank after "kopretina obecná" is part of the option's text and is compared like
        // every other character.
        add("Form71", 1, 16,
            u({"jitrocel kopinatý", "brutnák lékařský", "kopretina obecná ", "lopuch plstnatý"}),
            "jitrocel kopinatý");
        add("Form71", 1, 17,
            u({"barvínek menší", "křen selský", "plicník lékařský", "libeček lékařský"}),
            "barvínek menší");
        add("Form71", 1, 18,
            u({"kakost smrdutý", "kontryhel obecný", "děhel lesní", "pomněnka bahenní"}),
            "kakost smrdutý");
        add("Form71", 1, 19,
            u({"prvosenka jarní", "pomněnka lesní", "pryskyřník prudký", "blatouch bahenní"}),
            "prvosenka jarní");
        add("Form71", 1, 20,
            u({"rozchodník bílý", "hloh obecný", "tulipán zahradní", "pcháč obecný"}),
            "rozchodník bílý");
        // Variant 7 is the last order, so with variant 1 both ends of the order table are read.
        // "kohoutek luční" moves from first option and right answer in variant 1 to the fourth
        // option here.
        add("Form71", 7, 1,
            u({"barvínek menší", "smolnička obecná", "kakost smrdutý", "kohoutek luční"}),
            "barvínek menší");
        // Compared with variant 1 of this question, only the first option and the answer change,
        // from "barvínek menší" to "kohoutek luční". The other three options do not follow the
        // order.
        add("Form71", 7, 17,
            u({"kohoutek luční", "křen selský", "plicník lékařský", "libeček lékařský"}),
            "kohoutek luční");
        add("Form72", 1, 1, u({"oleandr obecný", "borůvka černá", "jmelí bílé", "rybíz červený"}),
            "oleandr obecný");
        add("Form72", 1, 20,
            u({"hlohyně obecná", "zlatice prostřední", "cypřišek", "ostružiník křovitý"}),
            "hlohyně obecná");
        add("Form72", 7, 1, u({"rybíz červený", "réva vinná", "vřes obecný", "oleandr obecný"}),
            "rybíz červený");
        add("Form73", 1, 1,
            u({"dub zimní", "platan javorolistý", "lípa srdčitá", "meruňka obecná"}), "dub zimní");
        add("Form73", 1, 20, u({"jabloň domácí", "ořešák královský", "cypřišek", "jírovec maďal"}),
            "jabloň domácí");
        add("Form74", 1, 1,
            u({"jinan dvoulaločný", "jalovec chvojka", "cykas", "borovice vejmutovka"}),
            "jinan dvoulaločný");
        add("Form74", 1, 20,
            u({"kryptomerie japonská", "borovice lesní", "cypřišek", "smrk pichlavý"}),
            "kryptomerie japonská");
        add("Form75", 7, 1, u({"srha říznačka", "narcis bílý", "kosatec", "pšenice setá"}),
            "srha říznačka");
        add("Form75", 7, 17,
            u({"lilie zlatohlávek", "ječmen setý", "česnek medvědí", "libeček lékařský"}),
            "lilie zlatohlávek");
        add("Form75", 7, 20, u({"Aloe vera", "orobinec širolistý", "cypřišek", "narcis bílý"}),
            "Aloe vera");
        // The captions have letters but the answer has none: the right option is "C) máta peprná"
        // and the answer "máta peprná". The right option is the third here, so a check that
        // assumed the first one would fail.
        add("Form64", 1, 1,
            u({"A) šalvěj luční", "B) mateřídouška obecná", "C) máta peprná",
               "D) konopice pýřitá"}),
            "máta peprná");
        // Another order changes the names, yet the right answer stays under C: the place belongs
        // to the question, the name to the variant.
        add("Form64", 6, 1,
            u({"A) hluchavka bílá", "B) máta peprná", "C) mateřídouška obecná",
               "D) hluchavka nachová"}),
            "mateřídouška obecná");
        // The answer is a whole phrase, "květy jsou pyskaté", while the option says only
        // "pyskaté". Such a question needs a picture of its own in the table, otherwise
        // questions() would demand that the two texts be equal.
        add("Form64", 1, 16,
            u({"A) zvonkovité", "B) hvězdnicovité", "C) pyskaté", "D) trubkovité"}),
            "květy jsou pyskaté");
        add("Form65", 1, 1,
            u({"A) slunečnice roční", "B) locika setá", "C) devětsil bílý", "D) chrpa luční"}),
            "chrpa luční");
        add("Form65", 6, 1,
            u({"A) pelyněk černobýl", "B) chrpa luční", "C) pcháč zelinný", "D) chrpa polní"}),
            "chrpa polní");
        add("Form65", 1, 17, u({"A) hlávka", "B) složený okolík", "C) lata", "D) úbor"}),
            "květenství je úbor");
        add("Form63", 1, 7,
            u({"čistec lesní", "hadinec obecný", "kostival lékařský", "pomněnka bahenní"}),
            "čistec lesní");
        add("Form66", 1, 8,
            u({"nikotin a atropin", "LSD", "karoten a paralen", "atropin a xantofyl"}),
            "nikotin a atropin");
        add("Form67", 1, 2, u({"mák vlčí", "mák setý", "vlaštovičník větší", "pupava bezlodyžná"}),
            "mák vlčí");
        add("Form69", 1, 1,
            u({"pryskyřník prudký", "orsej jarní", "sasanka hajní", "blatouch bahenní"}),
            "pryskyřník prudký");
        add("Form69", 1, 10,
            u({"talovín zimní", "orsej jarní", "jaterník trojlaločný", "orlíček obecný"}),
            "talovín zimní");
        add("Form69", 7, 1,
            u({"talovín zimní", "pryskyřník prudký", "orlíček obecný", "orsej jarní"}),
            "talovín zimní");
        add("Form69", 1, 11, u({"oddenky a hlízami", "kořeny", "semeny", "stonky a listy"}),
            "oddenky a hlízami");
        add("Form87", 1, 1,
            u({"mrkev obecná", "kerblík lesní", "mrkev karotka", "bolševník obecný"}),
            "mrkev obecná");
        add("Form87", 7, 1,
            u({"celer vonný", "bolševník obecný", "mrkev karotka", "kerblík lesní"}),
            "celer vonný");
        add("Form87", 1, 13, u({"složený okolík", "okolík", "vidlan", "lata"}), "složený okolík");
        // The options are bare numbers with a leading blank, and the answer spells out what the
        // number stands for. Both texts are fixed, so neither can be derived from the other.
        add("Form94", 1, 2, u({" 2.", " 1.", " 3.", " 4."}),
            "2. čepička, tobolka, štět, lodyžka, příchytná vlákna");
        add("Form94", 1, 10,
            u({"brání erozi, vytváří humus", "vytváří uhlí", "zadržují vodu",
               "vytváří humus a rašelinu"}),
            "brání erozi, vytváří humus");
        add("Form95", 1, 9,
            u({"poléhavé a rozvětvené", "hluboko zakořeněné", "málo olistěné",
               "vzpřímené a nevětvené"}),
            "poléhavá lodyha, větvený stonek");
        add("Form96", 1, 4,
            u({"tvorba zásobních látek", "rozmnožování", "stejná jako jarní", "láká opylovače"}),
            "fotosyntézou vytváří a ukládá zásobní látky");
        add("Form97", 1, 2,
            u({"ledviník ztepilý", "kapraď samec", "osladič obecný", "papratka samičí"}),
            "ledviník ztepilý");
    }
    // Compares the four captions and the answer text for one question under one variant. The
    // answers are built with the same variant that captions() uses; with different ones the
    // options and the answer would come from two different orders.
    void questions() {
        QFETCH(QString, form);
        QFETCH(int, variant);
        QFETCH(int, k);
        QFETCH(QStringList, options);
        QFETCH(QString, answer);
        const ChoiceTest& t = row(form);
        const auto answers = answersOf(t, variant);
        QCOMPARE(captions(t, k, variant), options);
        // Questions are numbered from 1 but stored from 0, hence k - 1. The value in right is an
        // option number from 1 to 4, the same numbering that optionText() takes.
        QCOMPARE(quizzes::answerText(t, k, answers), answer);
        // The right option's text is the answer, except where the answer says more.
        const int right = t.questions[size_t(k - 1)].right;
        // A question with a picture of its own is left out because its answer may be worded
        // differently from the option, as in question 16 of Form64.
        if (!t.questions[size_t(k - 1)].picture)
            QCOMPARE(quizzes::optionText(t, k, right, answers), answer);
    }

    // Covers both sources of a picture. A plant question shows the asked name with ".jpg" added,
    // so it follows the order; the other rows expect a fixed file such as otaznik.jpg, or a path
    // below image/ that is given whole.
    void pictures_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Form71 17") << "Form71" << 17 << QStringLiteral("barvínek menší.jpg");
        QTest::newRow("Form65 17") << "Form65" << 17 << QStringLiteral("otaznik.jpg");
        QTest::newRow("Form63 7") << "Form63" << 7 << QStringLiteral("otaznik.jpg");
        QTest::newRow("Form94 1") << "Form94" << 1 << QStringLiteral("ploník ztenčený.jpg");
        QTest::newRow("Form94 2") << "Form94" << 2 << QStringLiteral("image/výtrusné/39_mech4.jpg");
        QTest::newRow("Form95 4") << "Form95" << 4
                                  << QStringLiteral("image/výtrusné/42_plavun4.jpg");
        QTest::newRow("Form96 5") << "Form96" << 5 << QStringLiteral("přeslička lesní_41.jpg");
    }
    // The answers are those of variant 1. That matters for question 17 of Form71, where another
    // variant asks another plant and would lead to another file name.
    void pictures() {
        QFETCH(QString, form);
        QFETCH(int, k);
        QFETCH(QString, picture);
        QCOMPARE(quizzes::questionPicture(row(form), k, answersOf(row(form), 1)), picture);
    }

    // The wrong message of a fixed-order test and its missed-list line differ.
    void fixedMissedLines_data() {
        // The lines are those of variant 1. The Form94, Form95 and Form97 rows pin down the list's
        // own wording; the last three rows show the plain case, where the line is the question
        // number, a bracket and the answer text.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("line");
        // The list says "vytvářejí humus" where the answer expected in questions_data() says
        // "vytváří humus". The two texts are kept apart, so correcting one must not change the
        // other.
        QTest::newRow("Form94 10")
            << "Form94" << 10 << QStringLiteral("10) brání erozi, vytvářejí humus");
        QTest::newRow("Form94 2")
            << "Form94" << 2
            << QStringLiteral(
                   "2) popis: čepička, tobolka, štět, lodyžka s lístky, příchytná vlákna");
        QTest::newRow("Form95 2") << "Form95" << 2
                                  << QStringLiteral("2) plavuně se rozmnožují výtrusy");
        QTest::newRow("Form97 8") << "Form97" << 8
                                  << QStringLiteral("8) prokel nese pelatky a zárodečníky");
        QTest::newRow("Form66 8") << "Form66" << 8 << QStringLiteral("8) nikotin a atropin");
        QTest::newRow("Form72 20") << "Form72" << 20 << QStringLiteral("20) hlohyně obecná");
        QTest::newRow("Form65 17") << "Form65" << 17 << QStringLiteral("17) květenství je úbor");
    }
    // Reads the line as it goes into the list of missed answers, with the number already in front.
    // Comparing the whole line also fixes the bracket and the blank after the number.
    void fixedMissedLines() {
        QFETCH(QString, form);
        QFETCH(int, k);
        QFETCH(QString, line);
        QCOMPARE(quizzes::missedLine(row(form), k, answersOf(row(form), 1)), line);
    }

    // Every order table row is a permutation of the whole pool.
    void orderTablesArePermutations() {
        for (const ChoiceTest& t : quizzes::choiceTests()) {
            // The fixed-order tests have no table to check.
            if (!t.order) continue;
            QCOMPARE(t.order->width, int(t.pool.size()));
            // Here v is a row index from 0 to 6, while the variants passed to answersOf() run from
            // 1 to 7.
            for (int v = 0; v < 7; ++v) {
                QSet<int> seen;
                // The cells lie in one flat array, row after row. With a width of 26 the third
                // row, v = 2, starts at cell 52. The width must equal the pool size, checked
                // above, or the rows would be read shifted.
                for (int c = 0; c < t.order->width; ++c)
                    seen.insert(t.order->cells[v * t.order->width + c]);
                QCOMPARE(seen.size(), int(t.pool.size()));
                // The size check finds repeated numbers but not a shifted numbering: 0 to 25 are
                // also 26 different values. Cells count from 1, so neither 0 nor the pool size
                // plus 1 may occur.
                QVERIFY(!seen.contains(0) && !seen.contains(int(t.pool.size()) + 1));
            }
        }
    }

    // Over the seven orders every pool name is asked; in one run no name is asked twice.
    void everyPoolNameIsAsked() {
        // Gathers the names asked under each variant and compares the union with the pool. One
        // variant of a 26-name test asks 20 names and leaves six out, so it takes several orders
        // together to reach the whole pool.
        for (const ChoiceTest& t : quizzes::choiceTests()) {
            QSet<QString> asked;
            for (int v = 1; v <= 7; ++v) {
                const auto answers = answersOf(t, v);
                QSet<QString> run;
                // Questions with their own picture are skipped, since they do not ask a name from
                // the pool. For the others the slot comes from askedSlot(), because it is not the
                // question number in each test.
                for (int k = 1; k <= quizzes::questionCount(t); ++k)
                    if (!t.questions[size_t(k - 1)].picture)
                        run.insert(answers[size_t(quizzes::askedSlot(t, k))]);
                asked.unite(run);
            }
            for (const char* name : t.pool)
                QVERIFY2(asked.contains(QString::fromUtf8(name)),
                         qPrintable(QString(t.form) + ": " + name));
        }
    }

    // Questions 17-20 of the pool tests ask slots 30 down to 27; slots 21-26 are never asked.
    void poolTestsAskSlotsThirtyDown() {
        for (const char* form : {"Form71", "Form72", "Form73", "Form74", "Form75"}) {
            const ChoiceTest& t = row(form);
            // Collects the slots in question order, so the comparison below also fixes the jump
            // from slot 16 at question 16 to slot 30 at question 17 and the way down from there.
            QList<int> asked;
            for (int k = 1; k <= 20; ++k) asked << quizzes::askedSlot(t, k);
            QCOMPARE(quizzes::frameCaption(t, 17),
                     QStringLiteral("17. otázka - jak se nazývá rostlina na obrázku?"));
            QCOMPARE(quizzes::frameCaption(t, 20),
                     QStringLiteral("20. poslední otázka - jak se nazývá rostlina na obrázku?"));
            QCOMPARE(asked, (QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                        11, 12, 13, 14, 15, 16, 30, 29, 28, 27}));
        }
        // The contrast to the pool tests: in Form65 questions 17 to 20 ask the slots with their
        // own numbers, where the theory answers are stored.
        QCOMPARE(quizzes::askedSlot(row("Form65"), 17), 17);
        QCOMPARE(quizzes::askedSlot(row("Form65"), 20), 20);
    }

    // Under order variant 5 Form65 stores "slunečnice roční" in slot 13; slots 17-20 keep
    // the theory answers and the pool tests leave them as an earlier test left them.
    void slotsSeventeenToTwenty() {
        // This is the slot behind the entry "Form65 q13 v5" in aNameOfferedTwiceOnlyWhereKnown():
        // under this variant question 13 offers one name twice.
        const auto a = answersOf(row("Form65"), 5);
        QCOMPARE(a[13], QStringLiteral("slunečnice roční"));
        QCOMPARE(a[17], QStringLiteral("květenství je úbor"));
        QCOMPARE(a[20], QStringLiteral("jazykovité květy lákají opylovače"));
        // The array has 31 places so that slot numbers up to 30 can be used directly as indexes.
        std::array<QString, 31> left;
        // The marker is written before storeAnswerSlots() works on the same array. If the pool
        // test cleared or filled slot 18, the text would be gone afterwards.
        left[18] = QStringLiteral("zbytek");
        quizzes::storeAnswerSlots(row("Form71"), 3, left);
        QCOMPARE(left[18], QStringLiteral("zbytek"));
    }

    // Only two questions of all the tests, under some orders, offer one name twice.
    void aNameOfferedTwiceOnlyWhereKnown() {
        // Collects each question that shows fewer than four different texts and compares the list
        // with the known cases. A new duplicate fails the check, and so does a known one that
        // disappears.
        QStringList twice;
        for (const ChoiceTest& t : quizzes::choiceTests())
            for (int v = 1; v <= (t.order ? 7 : 1); ++v) {
                const auto answers = answersOf(t, v);
                for (int k = 1; k <= quizzes::questionCount(t); ++k) {
                    // Uses optionText() and not the caption: in Form65 the letters would make two
                    // equal names look different, and the duplicate would go unnoticed.
                    QSet<QString> texts;
                    for (int o = 1; o <= 4; ++o)
                        texts.insert(quizzes::optionText(t, k, o, answers));
                    if (texts.size() < 4)
                        twice << QStringLiteral("%1 q%2 v%3").arg(t.form).arg(k).arg(v);
                }
            }
        // The order of the entries follows the loops: tests as they stand in the table, then
        // variants, then questions. Moving Form65 in front of Form52 in the table would change
        // this list too.
        QCOMPARE(twice, (QStringList{"Form52 q14 v2", "Form52 q14 v7", "Form65 q13 v5"}));
    }
};

// Supplies main() and runs the class. The .moc file has to be included after it because a class
// with Q_OBJECT is defined here in a source file and not in a header.
QTEST_MAIN(ChoiceRows)
#include "test_choice_rows.moc"
