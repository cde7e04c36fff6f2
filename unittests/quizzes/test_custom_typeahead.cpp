// The type-ahead naming test on the teacher's tests and on random catalogue sets: the marked
// entry of the whole sorted catalogue is the answer, refused answers only beep, and the run
// ends in the result line of its own test name.

#include <QtTest>

#include "common/cp1250.h"
#include "content/test_content.h"
#include "core/plant_catalogue.h"
#include "core/state.h"
#include "custom_testing.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/common/run_state.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "support/input.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"

using quizzes::ChoiceWindow;
using namespace ui;

namespace {

// Twenty plants; in the catalogue's sorted order "Cesmína" comes before "Chrpa modrá" and the
// Czech "Č" after "C".
const QStringList kPlants = {"Zvonek",    "Chrpa modrá", "Cesmína",   "Čekanka obecná", "Čemeřice",
                             "Bez černý", "Dub",         "dub letní", "Javor",          "Jasan",
                             "Lípa",      "Líska",       "Olše",      "Ořešák",         "Smrk",
                             "Sasanka",   "Topol",       "Třezalka",  "Vrba",           "Violka"};

using testing::linesBytes;

// Slot k is line k: the draw takes the first free entry each time.
struct Env : testing::CustomEnv {
    Env() {
        catalogue(kPlants);
        quizzes::setRandomSource([] { return 0.0; });
    }
};

ChoiceWindow& open() {
    return testing::openCustomTest("Form119");
}

void startSelected(ChoiceWindow& w, const QString& file) {
    testing::startSelectedTest(w, file);
}

ChoiceWindow& started(Env& e) {
    e.test("Jaro.txt", kPlants);
    auto& w = open();
    startSelected(w, "Jaro.txt");
    return w;
}

void type(ChoiceWindow& w, const QString& text) {
    w.control<TextBox>("Text1").setText(text);
}

void press(ChoiceWindow& w, int k) {
    w.control<CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
}

int flags(int k) {
    return quizzes::run().spravne[size_t(k)] + quizzes::run().spatne[size_t(k)];
}

}  // namespace

class CustomTypeAhead : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { quizzes::setRandomSource({}); }

    void beforeTheFirstKeystroke() {
        Env e;
        e.test("Jaro.txt", kPlants);
        auto& w = open();
        QCOMPARE(w.Caption(), QStringLiteral("Procvičovací test s výběrem správné odpovědi"));
        auto& list = w.control<ListBox>("List2");
        QCOMPARE(list.ListCount(), kPlants.size());
        QVERIFY(list.Sorted());
        startSelected(w, "Jaro.txt");
        QVERIFY(e.texts().isEmpty());
        QCOMPARE(w.Caption(), QStringLiteral("Procvičovací test s našeptávačem - Jaro.txt"));
        QVERIFY(w.control<Frame>("Frame1").Visible());
        QVERIFY(!list.Visible());
        QVERIFY(w.control<Label>("Label39").Visible());
    }

    // The first entry of the sorted list that begins with the typed text, in any letter case,
    // Czech letters too; the typed text stays as typed.
    void typedTextMarksAnEntry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("marked");
        QTest::newRow("Czech capital by small") << "č"
                                                << "Čekanka obecná";
        QTest::newRow("Czech small by capitals") << "ČEM"
                                                 << "Čemeřice";
        QTest::newRow("C before Ch") << "c"
                                     << "Cesmína";
        QTest::newRow("ch") << "ch"
                            << "Chrpa modrá";
        QTest::newRow("shorter first") << "DUB"
                                       << "Dub";
        QTest::newRow("typed on") << "dub "
                                  << "dub letní";
        QTest::newRow("one letter too many") << "Dubx"
                                             << "";
        QTest::newRow("a blank first") << " dub"
                                       << "";
        QTest::newRow("cleared") << ""
                                 << "";
    }
    void typedTextMarksAnEntry() {
        QFETCH(QString, typed);
        QFETCH(QString, marked);
        Env e;
        auto& w = started(e);
        type(w, "zv");
        type(w, typed);
        auto& list = w.control<ListBox>("List2");
        QVERIFY(list.Visible() && list.Enabled());
        QCOMPARE(list.Text(), marked);
        if (marked.isEmpty()) QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(w.control<TextBox>("Text1").Text(), typed);
    }

    // Nothing typed or nothing marked: a beep, and no flag, bar or photo changes.
    void refusedAnswers_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty box") << "";
        QTest::newRow("no entry begins so") << "Zvonekk";
    }
    void refusedAnswers() {
        QFETCH(QString, typed);
        Env e;
        auto& w = started(e);
        type(w, "Zv");
        type(w, typed);
        press(w, 1);
        QCOMPARE(e.f.dialogs->beeps, 1);
        QVERIFY(e.texts().isEmpty());
        QCOMPARE(flags(1), 0);
        QCOMPARE(w.control<ProgressBar>("ProgressBar2").Value(), 0);
        QVERIFY(!w.control<CommandButton>("Command3").Visible());
        QVERIFY(w.control<Label>("Label39").Visible());
        // Typed right afterwards, the same question is judged.
        type(w, "zvonek");
        press(w, 1);
        QCOMPARE(quizzes::run().spravne[1], int16_t(1));
    }

    // The marked entry's exact text is compared with the slot (Zvonek is slot 1).
    void theMarkedEntryIsTheAnswer_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("arrows");  // down, or up when negative
        QTest::addColumn<bool>("right");
        QTest::newRow("whole name, other case") << "ZVONEK" << 0 << true;
        QTest::newRow("a prefix") << "zv" << 0 << true;
        QTest::newRow("moved off by an arrow") << "zv" << -1 << false;
        QTest::newRow("moved onto by an arrow") << "vrba" << 1 << true;
    }
    void theMarkedEntryIsTheAnswer() {
        QFETCH(QString, typed);
        QFETCH(int, arrows);
        QFETCH(bool, right);
        Env e;
        auto& w = started(e);
        type(w, typed);
        auto& list = w.control<ListBox>("List2");
        for (int i = 0; i < qAbs(arrows); ++i)
            QTest::keyClick(&list, arrows > 0 ? Qt::Key_Down : Qt::Key_Up);
        const QString answer = list.Text();
        press(w, 1);
        QCOMPARE(quizzes::run().spravne[1], int16_t(right));
        QCOMPARE(quizzes::run().spatne[1], int16_t(!right));
        QCOMPARE(e.f.dialogs->messages.size(), 1);
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("1. Otázka"));
        QCOMPARE(e.texts()[0], right ? QStringLiteral("Správná odpověď")
                                     : QStringLiteral("Špatná odpověď! správně: Zvonek"));
        QVERIFY(right || answer != QStringLiteral("Zvonek"));
        QCOMPARE(w.control<ProgressBar>("ProgressBar1").Value(), right ? 5 : 0);
        QCOMPARE(w.control<ProgressBar>("ProgressBar2").Value(), 5);
        // Question 2: the box cleared, nothing marked, the list shown but disabled.
        QVERIFY(w.control<CommandButton>("Command3").Visible());
        QVERIFY(w.control<TextBox>("Text1").Text().isEmpty());
        QCOMPARE(list.ListIndex(), -1);
        QVERIFY(list.Visible() && !list.Enabled());
        QVERIFY(!w.control<Label>("Label39").Visible());
        QVERIFY(w.control<Frame>("Frame1").Caption().startsWith(QStringLiteral("2. otázka")));
    }

    void selectedTestLength_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("25 lines: the first 20, no word") << 25 << QStringList{};
        QTest::newRow("19 lines refused")
            << 19 << QStringList{QStringLiteral("Vybraný test neobsahuje minimálně 20 položek!")};
    }
    void selectedTestLength() {
        QFETCH(int, lines);
        QFETCH(QStringList, messages);
        Env e;
        QStringList items = kPlants;
        while (items.size() < lines) items << QStringLiteral("Navíc %1").arg(items.size());
        e.test("Jaro.txt", items.mid(0, lines));
        auto& w = open();
        startSelected(w, "Jaro.txt");
        QCOMPARE(e.texts(), messages);
        QCOMPARE(w.control<Frame>("Frame1").Visible(), messages.isEmpty());
        if (messages.isEmpty()) {
            for (int k = 1; k <= 20; ++k)
                QCOMPARE(quizzes::run().odpoved[size_t(k)], kPlants[k - 1]);
        } else {
            QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Špatný test"));
        }
    }

    // A photo missing at a later question is said, and the run goes on without it; the clock
    // runs from START even when the first photo is missing.
    void missingPhotos_data() {
        QTest::addColumn<int>("missing");  // the line whose photo is gone
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
    }
    void missingPhotos() {
        QFETCH(int, missing);
        Env e;
        e.test("Jaro.txt", kPlants);
        e.f.removeFile("soubory/" + kPlants[missing - 1] + ".jpg");
        e.f.fakes.clock->advanceMs(5000);
        auto& w = open();
        startSelected(w, "Jaro.txt");
        QVERIFY(quizzes::run().startMs > 0);
        type(w, "zvonek");
        press(w, 1);
        QCOMPARE(e.texts().size(), 2);
        QCOMPARE(w.control<PictureBox>("Picture1").hasPicture(), missing != 2);
        QVERIFY(w.control<CommandButton>("Command3").Visible());
        QVERIFY(w.control<TextBox>("Text1").Text().isEmpty());
        type(w, "chrpa");
        press(w, 2);
        QCOMPARE(quizzes::run().spravne[2], int16_t(1));
    }

    // All twenty typed right: the titles run to "20. Poslední otázka", the hint never comes
    // back, and one result line of the type-ahead test name goes to both results files.
    void fullRunSavesTheResult_data() {
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("testName");
        QTest::newRow("selected") << false
                                  << QStringLiteral("Procvičovací test s našeptávačem - Jaro.txt")
                                  << QStringLiteral("Jaro.txt-našeptávání");
        QTest::newRow("random") << true
                                << QStringLiteral("Procvičovací náhodný test s našeptávačem")
                                << QStringLiteral("Náhodný test-našeptávání");
    }
    void fullRunSavesTheResult() {
        QFETCH(bool, random);
        QFETCH(QString, caption);
        QFETCH(QString, testName);
        Env e;
        e.test("Jaro.txt", kPlants);
        auto& w = open();
        if (random)
            w.control<CommandButton>("Command24").click();
        else
            startSelected(w, "Jaro.txt");
        QCOMPARE(w.Caption(), caption);
        e.f.fakes.clock->advanceMs(65'000);
        for (int k = 1; k <= 20; ++k) {
            type(w, quizzes::run().odpoved[size_t(k)].toLower());
            press(w, k);
            QVERIFY(!w.control<Label>("Label39").Visible());
            if (k == 19)
                QVERIFY(w.control<Frame>("Frame1").Caption().startsWith(
                    QStringLiteral("20. poslední otázka")));
        }
        QCOMPARE(e.f.dialogs->messages.size(), 20);
        QCOMPARE(e.f.dialogs->messages[18].title, QStringLiteral("19. Otázka"));
        QCOMPARE(e.f.dialogs->messages[19].title, QStringLiteral("20. Poslední otázka"));
        QCOMPARE(w.control<Label>("Label13").Caption(), QStringLiteral("100"));
        QCOMPARE(w.control<ProgressBar>("ProgressBar1").Value(), 100);
        e.f.dialogs->answers << vbNo;
        w.control<CommandButton>("Command22").click();
        const QString wrong = testing::fullScoreSavedOnce(testName);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // By keyboard alone: the name typed into the box, Tab to the question's button, Enter
    // answers; Tab from there reaches the keyboard icon, whose Space gives the box the focus.
    void keyboardAloneAnswersEveryQuestion() {
        Env e;
        e.f.fakes.system->programs.insert("onboard", "/usr/bin/onboard");
        auto& w = started(e);
        QApplication::setActiveWindow(w.window());
        auto& box = w.control<TextBox>("Text1");
        box.SetFocus();
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(QApplication::focusWidget(), &box);
            key(Qt::Key_A, Qt::ControlModifier);
            testing::typeText(&box, quizzes::run().odpoved[size_t(k)].toLower());
            key(Qt::Key_Tab);
            auto& button = w.control<CommandButton>(QStringLiteral("Command%1").arg(k + 1));
            QCOMPARE(QApplication::focusWidget(), &button);
            if (k < 20) {
                key(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), &w.control<Image>("Image13"));
                key(Qt::Key_Space);
                QCOMPARE(QApplication::focusWidget(), &box);
                key(Qt::Key_Tab);
            }
            key(Qt::Key_Return);
            QCOMPARE(e.f.dialogs->messages.size(), k);
        }
        QCOMPARE(e.f.fakes.shell->started.size(), 19);
        QCOMPARE(w.control<Label>("Label13").Caption(), QStringLiteral("100"));
    }

    // Without the tests folder the window stays, says nothing and lists no test: the catalogue
    // is there for a random test, which starts.
    void missingTestsFolder() {
        Env e;
        QVERIFY(QDir(e.f.path("soubory_uzivatel/testy")).removeRecursively());
        auto& w = open();
        QVERIFY(w.isVisible());
        QVERIFY(!e.f.app->ended());
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QCOMPARE(w.control<FileListBox>("File1").ListCount(), 0);
        QVERIFY(!w.control<CommandButton>("Command1").Enabled());
        QCOMPARE(w.control<ListBox>("List2").ListCount(), kPlants.size());
        w.control<CommandButton>("Command24").click();
        QVERIFY(w.control<Frame>("Frame1").Visible());
    }

    // Only START with a selected test lights up under the pointer.
    void startHover_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("lights");
        QTest::newRow("selected test") << "Command1" << true;
        QTest::newRow("random test") << "Command24" << false;
    }
    void startHover() {
        QFETCH(QString, button);
        QFETCH(bool, lights);
        Env e;
        auto& w = open();
        auto& b = w.control<CommandButton>(button);
        b.setEnabled(true);
        const QColor before = b.BackColor();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(b.widget(), &enter);
        QCOMPARE(b.hasHover(), lights);
        QCOMPARE(b.BackColor() != before, lights);
    }

    // The suggestion list shows its one marked row and nothing of the next.
    void listShowsOneRow() {
        Env e;
        auto& w = started(e);
        type(w, QStringLiteral("c"));
        auto& list = w.control<ListBox>("List2");
        const int row = list.ListIndex();
        QVERIFY(row >= 0 && row + 1 < list.ListCount());
        QApplication::processEvents();
        const QRect shown = list.visualItemRect(list.item(row));
        QVERIFY(list.viewport()->rect().contains(shown));
        QVERIFY(list.visualItemRect(list.item(row + 1)).top() >= list.viewport()->height());
    }

    // A missing file at load is said once; the window stays with what was read before it.
    void missingAtLoad_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("tests");
        QTest::newRow("second catalogue file")
            << "seznamy/" + core::plantCatalogueFiles()[1] << int(kPlants.size()) << 1;
        QTest::newRow("background") << QStringLiteral("pozadi_test.jpg") << 0 << 0;
    }
    void missingAtLoad() {
        QFETCH(QString, missing);
        QFETCH(int, entries);
        QFETCH(int, tests);
        Env e;
        e.catalogue(kPlants, {"Zlatobýl"});
        e.f.writeFile("soubory/seznamy/" + core::plantCatalogueFiles()[2],
                      linesBytes({"Zeměžluč"}));
        e.test("Jaro.txt", kPlants);
        e.f.removeFile("soubory/" + missing);
        auto& w = open();
        QVERIFY(w.isVisible());
        QCOMPARE(e.texts(), QStringList{QStringLiteral("Soubor nebyl nalezen!")});
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(w.control<ListBox>("List2").ListCount(), entries);
        QCOMPARE(w.control<FileListBox>("File1").ListCount(), tests);
    }
};

QTEST_MAIN(CustomTypeAhead)
#include "test_custom_typeahead.moc"
