// The multiple-choice test on the teacher's tests and on random catalogue sets: the start
// screen, the draw of the 20 answer slots, refused starts, missing photos and the result line.

#include <QtTest>

#include "common/cp1250.h"
#include "content/test_content.h"
#include "core/plant_catalogue.h"
#include "core/state.h"
#include "custom_testing.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/common/run_state.h"
#include "quizzes/custom/quiz_set.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"

using quizzes::ChoiceWindow;
using namespace ui;

namespace {

const QString kTests = testing::CustomEnv::kTests;
const QString kSetMissing = QStringLiteral(
    "Obrázek nebo seznam testu nebyl nalezen! Zkontrolujte instalaci obrázků nebo seznam "
    "zvoleného testu.");

QStringList plants(int n, const QString& stem = QStringLiteral("rostlina ")) {
    return testing::numberedPlants(n, stem);
}

using Env = testing::CustomEnv;
using testing::linesBytes;

ChoiceWindow& open() {
    return testing::openCustomTest("Form117");
}

// Selects `file` in the list of saved tests as a click does.
void select(ChoiceWindow& w, const QString& file) {
    auto& files = w.control<FileListBox>("File1");
    for (int i = 0; i < files.ListCount(); ++i) {
        if (files.List(i) != file) continue;
        files.setListIndex(i);
        QTest::mouseClick(files.viewport(), Qt::LeftButton, {},
                          files.visualItemRect(files.item(i)).center());
    }
}

QStringList answerSlots() {
    QStringList out;
    for (int k = 1; k <= 20; ++k) out << quizzes::run().odpoved[size_t(k)];
    return out;
}

bool started(ChoiceWindow& w) {
    return w.control<Frame>("Frame1").Visible();
}

void choose(ChoiceWindow& w, int k, int o) {
    w.control<OptionButton>(QStringLiteral("Option%1").arg(o)).setValue(true);
    w.control<CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
}

}  // namespace

class CustomChoice : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { quizzes::setRandomSource({}); }

    // The custom test's options are a little wider than the chapter tests', each of the four.
    void optionWidth() {
        Env e;
        auto& w = open();
        for (int o = 1; o <= 4; ++o)
            QVERIFY2(qAbs(w.control<OptionButton>(QStringLiteral("Option%1").arg(o)).Width() -
                          3200) < 15,
                     qPrintable(QString::number(o)));  // whole pixels of 15 twips each
    }

    void selectedNeedsAClick() {
        Env e;
        e.test("Jaro.txt", plants(20));
        auto& w = open();
        QVERIFY(!w.control<CommandButton>("Command1").Enabled());
        select(w, "Jaro.txt");
        QVERIFY(w.control<CommandButton>("Command1").Enabled());
    }

    void selectedTestLines_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("exactly 20") << 20 << QStringList{};
        QTest::newRow("more than 20")
            << 23
            << QStringList{QStringLiteral("Vybraný test obsahuje více položek. Bude načteno "
                                          "jen prvních 20!")};
    }
    // Each of the first 20 lines fills one slot; later lines never do.
    void selectedTestLines() {
        QFETCH(int, lines);
        QFETCH(QStringList, messages);
        Env e;
        e.test("Jaro.txt", plants(lines));
        quizzes::run().spravne[3] = 2;
        quizzes::run().spatne[20] = 1;
        auto& w = open();
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command1").click();
        QVERIFY(started(w));
        QCOMPARE(e.texts(), messages);
        QStringList drawn = answerSlots();
        drawn.sort();
        QCOMPARE(drawn, plants(20));
        QCOMPARE(core::state().customTest, QStringLiteral("Jaro.txt"));
        QCOMPARE(w.Caption(),
                 QStringLiteral("Procvičovací test s výběrem správné odpovědi - Jaro.txt"));
        for (int k = 1; k <= 20; ++k)
            QVERIFY(quizzes::run().spravne[size_t(k)] == 0 &&
                    quizzes::run().spatne[size_t(k)] == 0);
        // Covered now: neither START reacts any more.
        QVERIFY(!w.control<CommandButton>("Command1").Enabled());
        QVERIFY(!w.control<CommandButton>("Command24").Enabled());
    }

    void shortTestRefusedEachTime() {
        Env e;
        e.test("Krátký.txt", plants(19));
        e.test("Jaro.txt", plants(20, "jarní "));
        auto& w = open();
        select(w, "Krátký.txt");
        for (int i = 0; i < 2; ++i) w.control<CommandButton>("Command1").click();
        const QString refused = QStringLiteral(
            "Vybraný test neobsahuje minimálně 20 položek! Zkuste zopakovat načtení.");
        QCOMPARE(e.texts(), (QStringList{refused, refused}));
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Špatný test"));
        QVERIFY(!started(w));
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command1").click();
        QVERIFY(started(w));
        QStringList drawn = answerSlots();
        drawn.sort();
        QCOMPARE(drawn, plants(20, "jarní "));
    }

    void testGoneAfterListing() {
        Env e;
        e.test("Jaro.txt", plants(20));
        auto& w = open();
        select(w, "Jaro.txt");
        e.f.removeFile(kTests + "Jaro.txt");
        w.control<CommandButton>("Command1").click();
        QCOMPARE(e.texts(), QStringList{kSetMissing});
        QVERIFY(!started(w));
    }

    // Empty lines are kept in the item list but never drawn; a set short of 20 plants is
    // refused at once, and a missing catalogue file too.
    void randomSets_data() {
        QTest::addColumn<QStringList>("catalogue");
        QTest::addColumn<bool>("missingFile");
        QTest::addColumn<bool>("starts");
        QStringList gappy;
        for (const QString& p : plants(20)) gappy << p << QString();
        QTest::newRow("20 plants between empty lines") << gappy << false << true;
        QTest::newRow("19 plants and empty lines")
            << (plants(19) + QStringList{"", "", ""}) << false << false;
        QTest::newRow("no plants") << QStringList{} << false << false;
        QTest::newRow("a file missing") << plants(30) << true << false;
    }
    void randomSets() {
        QFETCH(QStringList, catalogue);
        QFETCH(bool, missingFile);
        QFETCH(bool, starts);
        Env e;
        e.catalogue(catalogue);
        if (missingFile) e.f.removeFile("soubory/seznamy/" + core::plantCatalogueFiles()[39]);
        quizzes::setRandomSource([] { return 0.0; });
        auto& w = open();
        w.control<CommandButton>("Command24").click();
        QCOMPARE(core::state().customTest, QStringLiteral("Náhodný test"));
        QCOMPARE(started(w), starts);
        // What was read stays in the item list, empty lines included.
        if (!missingFile) QCOMPARE(w.control<ListBox>("List1").items(), catalogue);
        if (!starts) {
            QCOMPARE(e.texts(), QStringList{kSetMissing});
            QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Chyba"));
            QVERIFY(w.control<CommandButton>("Command24").Enabled());
            return;
        }
        QVERIFY(e.texts().isEmpty());
        QVERIFY(!answerSlots().contains(QString()));
        QCOMPARE(w.Caption(), QStringLiteral("Náhodný test s výběrem správné odpovědi"));
    }

    // A photo that is not there, or an item that would name a file outside the picture folder:
    // the test says so and goes on without the photo; the clock runs from START either way.
    void missingPhotos_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("first photo missing")
            << QStringLiteral("chybí") << QStringLiteral("rostlina 102")
            << QStringList{kSetMissing, QStringLiteral("Správná odpověď")};
        QTest::newRow("first item outside")
            << QStringLiteral("../../data") << QStringLiteral("rostlina 102")
            << QStringList{kSetMissing, QStringLiteral("Správná odpověď")};
        QTest::newRow("second photo missing")
            << QStringLiteral("rostlina 101") << QStringLiteral("chybí")
            << QStringList{QStringLiteral("Správná odpověď"),
                           QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v "
                                          "adresáři programu.")};
    }
    void missingPhotos() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, messages);
        Env e;
        QStringList lines = plants(20);
        lines[0] = first;
        lines[1] = second;
        e.test("Jaro.txt", lines);
        e.f.removeFile("soubory/chybí.jpg");
        e.f.fakes.clock->advanceMs(5000);
        // Drawn in file order: slot k is line k.
        quizzes::setRandomSource([] { return 0.0; });
        auto& w = open();
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command1").click();
        QVERIFY(started(w));
        QVERIFY(quizzes::run().startMs > 0);
        choose(w, 1, 1);
        QCOMPARE(e.texts(), messages);
        // The photo of question 2 is there only when its item is.
        QCOMPARE(w.control<PictureBox>("Picture1").hasPicture(), second != QStringLiteral("chybí"));
        // The run goes on to question 2.
        QVERIFY(w.control<CommandButton>("Command3").Visible());
    }

    // Option1 is right, another option with the same name is not.
    void sameNameTwice() {
        Env e;
        QStringList lines = plants(20);
        lines[4] = lines[0];  // slot 5 is an option of question 1
        e.test("Jaro.txt", lines);
        quizzes::setRandomSource([] { return 0.0; });
        auto& w = open();
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command1").click();
        choose(w, 1, 2);
        QCOMPARE(e.texts(), QStringList{QStringLiteral("Špatná odpověď! správně: rostlina 101")});
        QCOMPARE(quizzes::run().spatne[1], int16_t(1));
    }

    // Every answer right: the result line names the test file, in both results files.
    void fullRunSavesTheResult_data() {
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("testName");
        QTest::newRow("selected") << false << QStringLiteral("Jaro.txt-výběr odpovědi");
        QTest::newRow("random") << true << QStringLiteral("Náhodný test-výběr odpovědi");
    }
    void fullRunSavesTheResult() {
        QFETCH(bool, random);
        QFETCH(QString, testName);
        Env e;
        e.test("Jaro.txt", plants(20));
        e.catalogue(plants(25));
        auto& w = open();
        if (random) {
            w.control<CommandButton>("Command24").click();
        } else {
            select(w, "Jaro.txt");
            w.control<CommandButton>("Command1").click();
        }
        e.f.fakes.clock->advanceMs(65'000);
        for (int k = 1; k <= 20; ++k) {
            choose(w, k, 1);
            if (k < 20) w.timer("Timer3").tick();
        }
        QCOMPARE(w.control<Label>("Label13").Caption(), QStringLiteral("100"));
        QVERIFY(!w.control<Frame>("Frame22").Visible());
        e.f.dialogs->answers << vbNo;
        w.control<CommandButton>("Command22").click();
        const QString wrong = testing::fullScoreSavedOnce(testName);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The editor over the test for the administrator, who comes back to a list to refresh;
    // the login in place of the test otherwise.
    void createTest_data() {
        QTest::addColumn<bool>("admin");
        QTest::newRow("administrator") << true;
        QTest::newRow("pupil") << false;
    }
    void createTest() {
        QFETCH(bool, admin);
        Env e;
        if (admin) core::state().admin = QStringLiteral("ano");
        auto& w = open();
        w.control<CommandButton>("Command23").click();
        testing::settle();
        QCOMPARE(forms().isLoaded("Form117"), admin);
        QCOMPARE(forms().isLoaded("Form118"), admin);
        QCOMPARE(forms().isLoaded("Form14"), !admin);  // no password file yet: the first login
        if (admin) QVERIFY(w.control<CommandButton>("Command25").Visible());
    }

    void refreshShowsNewTests() {
        Env e;
        e.test("Jaro.txt", plants(20));
        core::state().admin = QStringLiteral("ano");
        auto& w = open();
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command23").click();
        e.test("Podzim.txt", plants(20));
        w.control<CommandButton>("Command25").click();
        QVERIFY(!w.control<CommandButton>("Command25").Visible());
        QCOMPARE(w.control<FileListBox>("File1").items(), (QStringList{"Jaro.txt", "Podzim.txt"}));
        QVERIFY(!w.control<CommandButton>("Command1").Enabled());
        QVERIFY(e.texts().isEmpty());
    }
};

QTEST_MAIN(CustomChoice)
#include "test_custom_choice.moc"
