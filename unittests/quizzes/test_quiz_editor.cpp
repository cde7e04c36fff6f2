// The custom test editor: creating a test under a checked name, filling it by category with the
// list-editor rules and its limit of 20, saving into its own file, opening and deleting tests.

#include <QtTest>

#include "common/cp1250.h"
#include "core/plant_catalogue.h"
#include "core/state.h"
#include "quizzes/custom/quiz_editor.h"
#include "support/fixture.h"
#include "ui/combo_box.h"
#include "ui/controls.h"
#include "ui/file_list_box.h"

using namespace ui;

namespace {

const QString kTests = QStringLiteral("soubory_uzivatel/testy/");

// Every line ends in CR LF, the last one too, so {"a", "b"} gives a, CR LF, b, CR LF. An empty
// list gives no bytes at all, not a lone line break.
QByteArray linesBytes(const QStringList& lines) {
    return common::encode1250(lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n");
}

// Counting from 100 keeps the numbers at three digits, so text order and number order agree:
// names("a", 3) is a100, a101, a102. Tests that compare against sorted files rely on this.
QStringList names(const QString& stem, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << stem + QString::number(100 + i);
    return out;
}

struct Env {
    testing::Fixture f;
    // Lays down the content that the form reads at load, so build an Env before showing it.
    // Passing false leaves out the folder of tests, which makes creating a test fail.
    explicit Env(bool testFolder = true) {
        f.makeShellContent();
        // Each catalogue file holds one plant of its own; the first one also the case twins.
        const QStringList& files = core::plantCatalogueFiles();
        // The number in a plant's name is its file's index plus one: index 1 holds "rostlina 02",
        // index 39 "rostlina 40". A test can thus tell from a list which files were read.
        for (int i = 0; i < files.size(); ++i)
            f.writeFile(
                "soubory/seznamy/" + files[i],
                linesBytes(i == 0
                               ? QStringList{"Lípa", "lípa"}
                               : QStringList{
                                     QStringLiteral("rostlina %1").arg(i + 1, 2, 10, QChar('0'))}));
        if (testFolder) QDir(f.root()).mkpath(kTests);
    }
    QByteArray file(const QString& name) const {
        QFile in(f.path(kTests + name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<none>");
    }
    Message last() const {
        return f.dialogs->messages.isEmpty() ? Message{} : f.dialogs->messages.last();
    }
};

// The first call opens the form and later ones return the same open form, so its lists and texts
// carry over between helper calls. After an action that should close it, ask forms().isLoaded()
// instead, since this would show it again.
Form& editor() {
    return forms().show("Form118");
}
template <class T = CommandButton>
T& c(const char* name) {
    return editor().control<T>(name);
}
void click(const char* button) {
    c(button).click();
}
// The file has to be there when the form reads its list. A name that is not listed changes nothing
// and raises no failure here.
void selectFile(const QString& file) {
    auto& files = c<FileListBox>("File1");
    for (int i = 0; i < files.ListCount(); ++i)
        if (files.List(i) == file) files.setListIndex(i);
}
// Matching is exact in case, so "Lípa" does not pick "lípa". Marks are only added: rows marked
// earlier stay so, and lines the list lacks are passed over.
void selectAll(ListBox& l, const QStringList& lines) {
    for (int i = 0; i < l.ListCount(); ++i)
        if (lines.contains(l.List(i))) {
            l.setListIndex(i);
            l.setSelected(i, true);
        }
}
void create(const QString& name) {
    c<TextBox>("Text1").setText(name);
    click("Command7");
}
// Puts `lines` into the test selection through the available list.
void fill(const QStringList& lines) {
    // The catalogue in the available list is thrown away first, so made-up lines can be added and
    // nothing else is marked.
    auto& available = c<ListBox>("List1");
    available.Clear();
    available.addItems(lines);
    selectAll(available, lines);
    click("Command1");
}

}  // namespace

class TestEditorTest : public QObject {
    Q_OBJECT
  private slots:
    void loadOffersTheWholeCatalogue() {
        Env e;
        auto& available = c<ListBox>("List1");
        // The first file gives 2 lines and the other 71 give one each: 2 + 71 = 73.
        QCOMPARE(available.ListCount(), 73);
        QCOMPARE(available.List(0), QStringLiteral("Lípa"));
        QVERIFY(c<Frame>("Frame1").Visible());
        // No test yet: nothing to open or delete.
        QVERIFY(!c("Command8").Enabled());
        QVERIFY(!c("Command9").Enabled());
        QCOMPARE(c<ComboBox>("Combo1").ListCount(), 30);
    }

    void missingCatalogueFileStopsSilently() {
        Env e;
        e.f.removeFile("soubory/seznamy/" + core::plantCatalogueFiles()[39]);
        // Reading ends at the missing index 39: 2 lines from index 0 and one each from indexes 1
        // to 38. The files after the gap are not read, though they exist.
        QCOMPARE(c<ListBox>("List1").ListCount(), 2 + 38);
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    void categoryEmptiesUntilShown() {
        Env e;
        auto& combo = c<ComboBox>("Combo1");
        combo.setListIndex(combo.findText(QStringLiteral("jehličnany - nahosemenné")));
        // Choosing a category only clears the list and offers Command5 with the category in its
        // caption; the plants come with the click on it.
        QCOMPARE(c<ListBox>("List1").ListCount(), 0);
        QVERIFY(c("Command5").Visible());
        QCOMPARE(c("Command5").Caption(), QStringLiteral("Zobrazit: jehličnany - nahosemenné"));
        click("Command5");
        QCOMPARE(c<ListBox>("List1").items(),
                 (QStringList{"rostlina 06", "rostlina 07", "rostlina 08", "rostlina 09"}));
        QCOMPARE(c<ListBox>("List1").BackColor(), QColor(192, 254, 208));
        QVERIFY(!c("Command5").Visible());
    }

    void createRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QString() << QStringLiteral("Musíte zadat název nového testu!")
                               << QStringLiteral("Název");
        QTest::newRow("exists") << QStringLiteral("Jaro")
                                << QStringLiteral("Název tohoto testu již existuje!")
                                << QStringLiteral("Chyba");
        // Pasted text the key filter never saw, and a name a Windows file server cannot make.
        for (const char* name : {"a;b", "a/b", "..", "a\tb", "CON", "lpt1.txt"})
            QTest::newRow(name) << QString::fromLatin1(name)
                                << QStringLiteral("Nesprávný znak! Vložte jiný!")
                                << QStringLiteral("Špatný znak!");
    }
    void createRefusals() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Env e;
        // Present for every row: it is what the "exists" row runs into, and the last two
        // comparisons show that no refusal overwrites it or leaves a second file beside it.
        e.f.writeFile(kTests + "Jaro.txt", "x\r\n");
        create(name);
        QCOMPARE(e.last().text, text);
        QCOMPARE(e.last().title, title);
        QVERIFY(c<Frame>("Frame1").Visible());
        QCOMPARE(e.file("Jaro.txt"), QByteArray("x\r\n"));
        QCOMPARE(QDir(e.f.path(kTests)).entryList(QDir::Files), QStringList{"Jaro.txt"});
    }

    void typedRefusedCharacterIsDropped() {
        Env e;
        auto& box = c<TextBox>("Text1");
        box.SetFocus();
        QTest::keyClicks(&box, "Ja;ro");
        QCOMPARE(box.Text(), QStringLiteral("Jaro"));
        QCOMPARE(e.last().title, QStringLiteral("Špatný znak!"));
    }

    // The heading of the test's list names the test whole, in a smaller type when it is long.
    void createStartsAnEmptyTest_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("short") << "Jaro" << false;
        QTest::newRow("the demo test's length") << "Ukázkový test" << true;
        QTest::newRow("longer") << "Dřeviny lužního lesa" << true;
    }
    void createStartsAnEmptyTest() {
        QFETCH(QString, name);
        QFETCH(bool, smaller);
        Env e;
        create(name);
        QCOMPARE(e.file(name + ".txt"), QByteArray());
        QCOMPARE(core::state().customTest, name + ".txt");
        auto& heading = c<Label>("Label2");
        QCOMPARE(heading.Caption(), "Položky v testu:" + name + ".txt");
        // Below 9 points counts as shrunk. The width is then measured in the font really used, so
        // even a long name must fit without being cut.
        QCOMPARE(heading.font().pointSizeF() < 9, smaller);
        QVERIFY(heading.fontMetrics().horizontalAdvance(heading.Caption()) <=
                heading.contentsRect().width());
        QVERIFY(!c<Frame>("Frame1").Visible());
        QVERIFY(c<ListBox>("List1").Enabled());
    }

    void unwritableFolderKeepsThePanel() {
        // With no folder the file cannot be written, so the editor has to stay at the naming step
        // and leave the shared test name empty.
        Env e(false);
        create(QStringLiteral("Jaro"));
        QCOMPARE(e.last().text, QStringLiteral("Na disk nelze zapisovat!"));
        QCOMPARE(e.last().title, QStringLiteral("Chyba"));
        QCOMPARE(e.last().icon(), int(vbCritical));
        QVERIFY(c<Frame>("Frame1").Visible());
        QCOMPARE(core::state().customTest, QString());
    }

    // The limit is asked before an add: one add may pass it, the next is refused.
    void limitOfTwenty() {
        Env e;
        create(QStringLiteral("Jaro"));
        // 19 is under the limit, so the next add of 5 goes through whole and makes 24; at 24 even
        // one more line is turned away.
        fill(names("a", 19));
        fill(names("b", 5));
        QCOMPARE(c<ListBox>("List2").ListCount(), 24);
        fill(names("c", 1));
        QCOMPARE(c<ListBox>("List2").ListCount(), 24);
        QCOMPARE(e.last().text, QStringLiteral("Výběr 20-ti položek je naplněn!"));
        // Too many lines are refused just like too few. Command4 then warns for the same reason
        // and keeps the form open, and the file stays as empty as it was created.
        click("Command2");
        QCOMPARE(e.last().text, QStringLiteral("Musíte zadat 20 položek testu!"));
        click("Command4");
        QCOMPARE(e.last().text,
                 QStringLiteral("Pozor, test není dokončen! Musíte zadat 20 položek testu."));
        QVERIFY(forms().isLoaded("Form118"));
        QCOMPARE(e.file("Jaro.txt"), QByteArray());
    }

    void addKeepsOneOfEqualLines() {
        Env e;
        create(QStringLiteral("Jaro"));
        selectAll(c<ListBox>("List1"), {"Lípa", "lípa"});
        click("Command1");
        // Only "Lípa" is marked by now, as the first add cleared the marks. Its new copy goes to
        // the end and the older one is dropped, which turns the order round.
        selectAll(c<ListBox>("List1"), {"Lípa"});
        click("Command1");
        QCOMPARE(c<ListBox>("List2").items(), (QStringList{"lípa", "Lípa"}));
    }

    // Sorted, into the editor's own file, though another window changed the test name.
    void saveWritesItsOwnFileSorted() {
        Env e;
        e.f.writeFile(kTests + "Podzim.txt", "p\r\n");
        forms().show("Form118");
        create(QStringLiteral("Jaro"));
        // The z names go in before the a names, so the file matches only if saving sorts them. The
        // count has to be 20 for the save to be accepted.
        QStringList twenty = names("z", 10) + names("a", 10);
        fill(twenty);
        core::state().customTest = QStringLiteral("Podzim.txt");
        click("Command2");
        twenty.sort();
        QCOMPARE(e.file("Jaro.txt"), linesBytes(twenty));
        QCOMPARE(e.file("Podzim.txt"), QByteArray("p\r\n"));
        QVERIFY(!forms().isLoaded("Form118"));
    }

    void openTakesEveryLine() {
        Env e;
        e.f.writeFile(kTests + "Jaro.txt", linesBytes(names("a", 23)));
        editor();
        selectFile(QStringLiteral("Jaro.txt"));
        click("Command9");
        // The limit guards adding, not reading, so all 23 lines come in. With that count Command4
        // then keeps the form open.
        QCOMPARE(c<ListBox>("List2").ListCount(), 23);
        QCOMPARE(core::state().customTest, QStringLiteral("Jaro.txt"));
        click("Command4");
        QVERIFY(forms().isLoaded("Form118"));
    }

    // The file went after the list was read: the editor still writes that file, and only it.
    void failedOpenSavesTheSelectedName() {
        Env e;
        e.f.writeFile(kTests + "Jaro.txt", "x\r\n");
        core::state().customTest = QStringLiteral("Jiný.txt");
        editor();
        selectFile(QStringLiteral("Jaro.txt"));
        e.f.removeFile(kTests + "Jaro.txt");
        click("Command9");
        QCOMPARE(e.last().text, QStringLiteral("Seznam testu nebyl nalezen! Vytvořte nový test."));
        QCOMPARE(e.last().title, QStringLiteral("Chyba seznamu"));
        // Even a failed open counts as a start: the panel goes and the shared name moves from the
        // old value to the selected one, which the save below then writes to.
        QVERIFY(!c<Frame>("Frame1").Visible());
        QCOMPARE(core::state().customTest, QStringLiteral("Jaro.txt"));
        fill(names("a", 20));
        click("Command2");
        QCOMPARE(e.file("Jaro.txt"), linesBytes(names("a", 20)));
        QCOMPARE(e.file("Jiný.txt"), QByteArray("<none>"));
    }

    void noSelection_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("open") << "Command9" << QStringLiteral("Musíte vybrat uložený test!")
                              << QString();  // the application folder
        QTest::newRow("delete") << "Command8"
                                << QStringLiteral("Musíte vybrat test, který chcete smazat!")
                                << QStringLiteral("Smazat test");
    }
    void noSelection() {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Env e;
        e.f.writeFile(kTests + "Jaro.txt", "x\r\n");
        editor().control<CommandButton>(button).click();
        QCOMPARE(e.last().text, text);
        // A row with no title expects one made from the root folder, which the data function
        // cannot know since the Env is built here.
        QCOMPARE(e.last().title,
                 title.isEmpty() ? e.f.root() + QStringLiteral("/editace uloženého testu") : title);
        QVERIFY(c<Frame>("Frame1").Visible());
    }

    void deleteAsksWithTheFullPath_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("yes") << int(vbYes) << false;
        QTest::newRow("no") << int(vbNo) << true;
    }
    void deleteAsksWithTheFullPath() {
        QFETCH(int, answer);
        QFETCH(bool, kept);
        Env e;
        e.f.writeFile(kTests + "Jaro.txt", "x\r\n");
        editor();
        selectFile(QStringLiteral("Jaro.txt"));
        // The answer has to be queued before the click, since the question is asked and answered
        // inside it.
        e.f.dialogs->answers << answer;
        click("Command8");
        QCOMPARE(e.last().text, QStringLiteral("Opravdu chcete smazat test? ") + e.f.root() +
                                    QStringLiteral("/soubory_uzivatel/testy/Jaro.txt"));
        QCOMPARE(e.last().title, QStringLiteral("Dotaz"));
        QCOMPARE(e.f.exists(kTests + "Jaro.txt"), kept);
        QCOMPARE(c<FileListBox>("File1").ListCount(), kept ? 1 : 0);
    }

    void duplicatesMethod() {
        Env e;
        auto& l = c<ListBox>("List2");
        // The first "b" goes and the later one stays, so the result follows the last places; "B"
        // differs in case and is kept.
        l.addItems({"b", "a", "b", "B"});
        quizzes::custom::TestEditor::RemoveListBoxDuplicates(l);
        QCOMPARE(l.items(), (QStringList{"a", "b", "B"}));
    }

    // With FLAVINKA_SHOTS set, a picture of the editing page is saved there for a look.
    void pictures() {
        const QString dir = qEnvironmentVariable("FLAVINKA_SHOTS");
        if (dir.isEmpty()) QSKIP("FLAVINKA_SHOTS not set");
        Env e;
        create(QStringLiteral("Jarní louka"));
        selectAll(c<ListBox>("List1"), {"rostlina 02", "rostlina 03"});
        click("Command1");
        editor().timer("Timer1").tick();
        editor().window()->grab().save(dir + "/form118_editing.png");
    }
};

QTEST_MAIN(TestEditorTest)
#include "test_quiz_editor.moc"
