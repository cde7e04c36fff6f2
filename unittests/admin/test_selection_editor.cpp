// The selection editor: its duplicate removal, request mode from a chapter's "+", choice mode
// from the panel, and the saves it refuses or cannot make.

#include <QtTest>

#include "admin/password.h"
#include "admin/selection_editor.h"
#include "common/cp1250.h"
#include "common/text_file.h"
#include "core/navigation.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/combo_box.h"
#include "ui/controls.h"
#include "ui/menu.h"

using namespace ui;

namespace {

// Works the selection editor from its two entrances, a chapter's "+" and the panel, and compares
// what its lists hold with the bytes that reach the selection files. A test first builds an Env,
// which lays out the content and user folders, then writes any selection file it needs, and only
// then opens a window, because the editor reads the files while loading. Picks go from List1 to
// List2, and saving writes List2 to the group's file under this folder. Closing needs
// testing::settle() before the tests check that the window is gone. The path ends in a slash, so
// file names are appended directly.
const QString kOwn = QStringLiteral("soubory_uzivatel/rostliny_vyber/");

// One per test, as a local, so each test and each data row has its own folders. The content is in
// place when the constructor returns, but no selection file is, so a group starts without a saved
// selection unless the test calls list().
struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        for (const char* key : {"brukvovite", "bobovite"}) testing::addUserFolders(f.root(), key);
        QDir(f.root()).mkpath(kOwn);
    }
    // Writes the form the editor saves: Windows-1250 with CRLF after every line, the last
    // included. {"a", "b"} becomes "a\r\nb\r\n"; no lines give an empty file, not a single line
    // end.
    void list(const QString& relative, const QStringList& lines) {
        f.writeFile(relative,
                    common::encode1250(lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n"));
    }
    QByteArray own(const QString& file) const {
        QFile in(f.path(kOwn + file));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<none>");
    }
};

// Looked up afresh on each call, so after one editor is closed and another opened the helpers
// below reach the new one.
Form& editor() {
    return forms().get("Form103");
}
ListBox& list(const char* name) {
    return editor().control<ListBox>(name);
}
void click(const char* button) {
    editor().control<CommandButton>(button).click();
}
// Selects the lines of `l` that are in `lines`, the last of them current.
void select(ListBox& l, const QStringList& lines) {
    for (int i = 0; i < l.ListCount(); ++i)
        if (lines.contains(l.List(i))) {
            l.setListIndex(i);
            l.setSelected(i, true);
        }
}
// Returns the chapter, not the editor its "+" opened; that one is reached through editor().
Form& plus(const QString& chapter) {
    Form& w = forms().show(chapter);
    w.control<CommandButton>("Command12").click();
    return w;
}

}  // namespace

// There is no init here: each test sets up its own state and ends with it.
class SelectionEditorTest : public QObject {
    Q_OBJECT
  private slots:
    void duplicatesGoTheFirstStays_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("none") << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("pair") << QStringList{"a", "b", "a"} << QStringList{"a", "b"};
        QTest::newRow("three and two")
            << QStringList{"x", "y", "x", "y", "x"} << QStringList{"x", "y"};
        // Lines are the same only if every character matches, so neither a capital nor a trailing
        // blank may be folded away.
        QTest::newRow("case counts") << QStringList{"Lípa", "lípa"} << QStringList{"Lípa", "lípa"};
        QTest::newRow("blanks count") << QStringList{"a", "a ", "a"} << QStringList{"a", "a "};
        QTest::newRow("empty lines") << QStringList{"", "a", ""} << QStringList{"", "a"};
        QTest::newRow("empty list") << QStringList{} << QStringList{};
    }
    void duplicatesGoTheFirstStays() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, kept);
        testing::Fixture f;
        ListBox l(nullptr, "List2", false);
        l.addItems(lines);
        // Static and given the list as an argument, so it runs on a bare ListBox without an editor
        // window.
        admin::SelectionEditor::RemoveListBoxDuplicates(l);
        QCOMPARE(l.items(), kept);
    }

    void theSelectionIsWhatTheChapterShows() {
        Env e;
        Form& chapter = plus("Form11");
        // The "+" emptied the chapter's list and switched off its selection option, so the lines
        // seen at the end can only come from the saved file.
        QCOMPARE(chapter.control<ListBox>("List1").ListCount(), 0);
        QVERIFY(!chapter.control<OptionButton>("Option6").isChecked());
        QVERIFY(editor().isVisible());
        QCOMPARE(editor().control<Label>("Label3").Caption(),
                 chapter.control<Label>("Label2").Caption());
        QVERIFY(editor().control<ComboBox>("Combo1").isHidden());
        QCOMPARE(list("List1").BackColor(), QColor(250, 240, 160));
        QVERIFY(list("List1").ListCount() > 2);
        // Needs at least three lines, which the check above ensures.
        const QStringList chosen = {list("List1").List(2), list("List1").List(0)};
        select(list("List1"), chosen);
        click("Command1");
        click("Command1");  // twice: still one copy of each
        QCOMPARE(list("List2").ListCount(), 2);
        // Taken before the save, because the list goes away with the window.
        const QStringList saved = list("List2").items();
        click("Command2");
        testing::settle();
        QVERIFY(!forms().isLoaded("Form103"));
        QVERIFY(core::state().selectionRequest.isEmpty());
        // Choosing the option makes the chapter read its selection again, now from the file just
        // written.
        chapter.control<OptionButton>("Option6").click();
        QCOMPARE(chapter.control<ListBox>("List1").items(), saved);
    }

    // "+" of a second chapter while the editor is open on the first: the editor keeps its group
    // and its heading, the user is told to save or close it first, and the second chapter keeps
    // its list and raises no request. So the lists are only ever saved under their own heading;
    // once the editor is closed, the second "+" opens it on its own group.
    void aSecondPlusFindsTheEditorOnItsOwnGroup() {
        Env e;
        // The second chapter has a selection of one line and the first has none, so a mix-up of
        // the two groups would show in either file.
        e.list(kOwn + "bobovite.txt", {"hrách setý"});
        plus("Form11");
        const QString heading = editor().control<Label>("Label3").Caption();
        Form& other = forms().show("Form5");
        other.control<OptionButton>("Option6").click();
        QCOMPARE(other.control<ListBox>("List1").ListCount(), 1);
        auto& otherPlus = other.control<CommandButton>("Command12");
        QTest::mouseClick(&otherPlus, Qt::LeftButton, {}, otherPlus.rect().center());
        QCOMPARE(e.f.dialogs->messages.size(), 1);
        // The message names the group the editor is open on, not the chapter whose "+" was
        // clicked.
        QVERIFY(e.f.dialogs->messages[0].text.contains(QString::fromUtf8("„BRUKVOVITÉ“")));
        // A "+" that is accepted empties the list and switches the option off; the refused one
        // must do neither.
        QCOMPARE(other.control<ListBox>("List1").ListCount(), 1);
        QVERIFY(other.control<OptionButton>("Option6").isChecked());
        QVERIFY(!core::state().selectionRequest.contains("bobovite"));
        QCOMPARE(editor().control<Label>("Label3").Caption(), heading);
        QVERIFY(editor().isVisible());
        select(list("List1"), {list("List1").List(0)});
        click("Command1");
        const QString added = list("List2").List(0);
        click("Command2");
        testing::settle();
        // The literal is split because a hex escape takes every hex digit that follows: "\xe1ch"
        // would read the c as part of the number.
        QCOMPARE(e.own("bobovite.txt"), QByteArray("hr\xe1"
                                                   "ch set\xfd\r\n"));
        QCOMPARE(e.own("brukvovite.txt"), common::encode1250(added + "\r\n"));

        // The same button as before, now with no editor open. The message count stays at 1, so
        // this time it was not refused.
        QTest::mouseClick(&otherPlus, Qt::LeftButton, {}, otherPlus.rect().center());
        QCOMPARE(e.f.dialogs->messages.size(), 1);
        QCOMPARE(editor().control<Label>("Label3").Caption(), QString::fromUtf8("- BOBOVITÉ"));
        QCOMPARE(list("List2").items(), QStringList{QString::fromUtf8("hrách setý")});
        // The same chapter's "+" again only brings its editor to the front.
        QTest::mouseClick(&otherPlus, Qt::LeftButton, {}, otherPlus.rect().center());
        QCOMPARE(e.f.dialogs->messages.size(), 1);
        QCOMPARE(list("List2").items(), QStringList{QString::fromUtf8("hrách setý")});
    }

    // A teacher who logs out of the panel closes the editor the panel opened, never the one a
    // pupil opened from a chapter's "+" with a selection not yet saved.
    void loggingOutLeavesAPupilsEditor() {
        Env e;
        // The record must be on disk before the login, which checks the typed "heslo" against it.
        common::writeLines(admin::passwordFile(), {admin::hashRecord("heslo", 1000)});
        forms().show("Form114");
        plus("Form11");
        select(list("List1"), {list("List1").List(0)});
        click("Command1");
        // The pick exists only in the window; if the logout closed the editor, it would be lost.
        const QStringList unsaved = list("List2").items();
        forms().show("Form2").control<MenuItem>("sprava").click();
        auto& login = forms().get("Form15");
        login.control<CheckBox>("Check1").setValue(vbUnchecked);  // not staying logged in
        login.control<TextBox>("Text1").setText("heslo");
        login.control<CommandButton>("Command1").click();
        auto& panel = forms().get("Form16");
        // The panel's own button finds the editor open: it stays the pupil's.
        panel.control<CommandButton>("Command11").click();
        auto& out = panel.control<CommandButton>("Command5");
        QCOMPARE(out.Caption(), QString::fromUtf8("Odhlásit"));
        QTest::mouseClick(&out, Qt::LeftButton, {}, out.rect().center());
        testing::settle();
        QVERIFY(!forms().isLoaded("Form16"));
        QVERIFY(forms().isLoaded("Form103"));
        QCOMPARE(list("List2").items(), unsaved);
        QCOMPARE(editor().control<Label>("Label3").Caption(), QString::fromUtf8("- BRUKVOVITÉ"));
    }

    void choiceModeLoadsThePickedGroup() {
        Env e;
        e.f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", "");
        QVERIFY(core::isBuilt("Form103"));
        forms().show("Form16").control<CommandButton>("Command11").click();
        auto& combo = editor().control<ComboBox>("Combo1");
        // Choice mode starts with just the group box in use. The add and remove buttons stay
        // hidden until a group's lists are loaded, so nothing can be edited before that.
        QVERIFY(editor().isVisible());
        QVERIFY(!combo.isHidden());
        QVERIFY(editor().control<CommandButton>("Command1").isHidden());
        QVERIFY(editor().control<CommandButton>("Command6").isHidden());
        QCOMPARE(combo.ListCount(), 15);
        // No group is picked in advance.
        QCOMPARE(combo.Text(), QString());
        // indexOf returns qsizetype in Qt 6 and setListIndex is given an int, hence the cast.
        combo.setListIndex(static_cast<int>(combo.items().indexOf("stromy a keře")));
        QCOMPARE(editor().control<Label>("Label3").Caption(), QStringLiteral("- stromy a keře"));
        QCOMPARE(editor().control<CommandButton>("Command5").Caption(),
                 QStringLiteral("Zobrazit: stromy a keře"));
        // Picking a group changes the heading and the button's text but loads nothing; Command5
        // does the loading.
        QVERIFY(editor().control<CommandButton>("Command1").isHidden());
        click("Command5");
        QVERIFY(editor().control<CommandButton>("Command5").isHidden());
        QVERIFY(!editor().control<CommandButton>("Command1").isHidden());
        QCOMPARE(list("List2").BackColor(), QColor(192, 255, 192));
        select(list("List1"), {list("List1").List(0)});
        click("Command1");
        const QString added = list("List2").List(0);
        click("Command2");
        // The file name is not the group's title: "stromy a keře" is saved as stromy_keře.txt.
        QCOMPARE(e.own("stromy_keře.txt"), common::encode1250(added + "\r\n"));
    }

    // A save over a selection file the lists never held writes nothing. A group picked and not
    // shown closes; a load that stopped at a missing list says why and keeps the window.
    void unreadSelectionsAreNotOverwritten_data() {
        QTest::addColumn<bool>("contentMissing");
        QTest::addColumn<bool>("choiceMode");
        // The fourth combination, lists present and opened from the chapter, is an ordinary load
        // and is covered by the other tests.
        QTest::newRow("picked, not shown") << false << true;
        QTest::newRow("content list missing, from the chapter") << true << false;
        QTest::newRow("content list missing, from the panel") << true << true;
    }
    void unreadSelectionsAreNotOverwritten() {
        QFETCH(bool, contentMissing);
        QFETCH(bool, choiceMode);
        Env e;
        e.f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", "");
        e.list(kOwn + "brukvovite.txt", {"řeřicha setá"});
        // Read before any window opens, as the bytes every row must find again at the end.
        const QByteArray before = e.own("brukvovite.txt");
        if (contentMissing) e.f.removeFile("soubory/seznamy/brukvovité vše.txt");
        if (choiceMode) {
            forms().show("Form16").control<CommandButton>("Command11").click();
            auto& combo = editor().control<ComboBox>("Combo1");
            combo.setListIndex(static_cast<int>(combo.items().indexOf("brukvovité")));
            // With the lists present the group is only picked, so List2 has not been loaded. With
            // the content list missing the load has to be started, since it is the load that
            // stops.
            if (contentMissing) click("Command5");
        } else {
            plus("Form11");
        }
        // List2 is empty although the file holds a line. Writing it out would wipe the saved
        // selection.
        QCOMPARE(list("List2").ListCount(), 0);
        click("Command2");
        testing::settle();
        QCOMPARE(e.own("brukvovite.txt"), before);
        // Nothing was loaded and nothing edited, so there is nothing to report and the window
        // closes without a message.
        if (!contentMissing) {
            QVERIFY(!forms().isLoaded("Form103"));
            QVERIFY(e.f.dialogs->messages.isEmpty());
            return;
        }
        QVERIFY(forms().isLoaded("Form103") && editor().isVisible());
        QCOMPARE(e.f.dialogs->texts(),
                 QStringList{QStringLiteral(
                     "Výběr nelze uložit: seznamy rostlin se nepodařilo načíst celé, a tak nebyl "
                     "načten ani uložený výběr. Zkontrolujte instalaci seznamů v adresáři "
                     "programu.")});
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Uložit a zavřít"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbExclamation));
        // Storno still leaves.
        click("Command4");
        testing::settle();
        QVERIFY(!forms().isLoaded("Form103"));
    }

    void aFailedWriteKeepsTheWindow() {
        Env e;
        plus("Form11");
        // Removed after the editor has opened, so the load goes through and just the write fails
        // for want of its folder.
        QVERIFY(QDir(e.f.path(kOwn)).removeRecursively());
        click("Command3");
        click("Command2");
        QCOMPARE(e.f.dialogs->texts(), QStringList{"Na disk nelze zapisovat!"});
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbCritical));
        QVERIFY(forms().isLoaded("Form103") && editor().isVisible());
    }

    void duplicatesOfTheFileStayUntilAnAdd_data() {
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QByteArray>("saved");
        // The file holds b, a, a and is saved as a, a, b: the list puts the lines in order but
        // keeps both copies of a.
        QTest::newRow("save as loaded") << false << false << QByteArray("a\r\na\r\nb\r\n");
        QTest::newRow("an add removes them") << true << false << QByteArray("a\r\nb\r\n");
        QTest::newRow("cleared") << false << true << QByteArray();
    }
    void duplicatesOfTheFileStayUntilAnAdd() {
        QFETCH(bool, add);
        QFETCH(bool, clear);
        QFETCH(QByteArray, saved);
        Env e;
        e.list(kOwn + "brukvovite.txt", {"b", "a", "a"});
        plus("Form11");
        click("Command1");  // no current line: nothing
        // Nothing is selected in List2, so the remove takes no line either and all three are still
        // there.
        click("Command6");
        QCOMPARE(list("List2").ListCount(), 3);
        if (add) {
            list("List1").setListIndex(0);
            // Leaves a current line with no line selected. The add then has nothing to bring over
            // but still removes duplicates, which is why the saved file has a and b and no line
            // from List1.
            list("List1").setSelected(0, false);
            click("Command1");
        }
        if (clear) click("Command3");
        click("Command2");
        QCOMPARE(e.own("brukvovite.txt"), saved);
    }

    void removeTakesTheSelectedLines() {
        Env e;
        e.list(kOwn + "brukvovite.txt", {"a", "b", "c"});
        plus("Form11");
        select(list("List2"), {"a", "c"});
        click("Command6");
        QCOMPARE(list("List2").items(), QStringList{"b"});
        // The count label is refreshed by the timer, not by the remove, so the tick is fired by
        // hand instead of waiting for it.
        editor().timer("Timer1").tick();
        QCOMPARE(editor().control<Label>("Label5").Caption(), QStringLiteral("Počet položek: 1"));
    }

    void stornoSavesNothingAndClearsTheFlags() {
        Env e;
        plus("Form11");
        select(list("List1"), {list("List1").List(0)});
        click("Command1");
        click("Command4");
        testing::settle();
        QVERIFY(!forms().isLoaded("Form103"));
        QVERIFY(core::state().selectionRequest.isEmpty());
        // The file must not exist at all; an empty one would mean that the cancel had saved
        // something.
        QCOMPARE(e.own("brukvovite.txt"), QByteArray("<none>"));
    }
};

QTEST_MAIN(SelectionEditorTest)
#include "test_selection_editor.moc"
