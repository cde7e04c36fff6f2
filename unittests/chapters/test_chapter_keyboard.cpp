// The chapter screen driven without a mouse: by keys and the way assistive technology does it
// (toggling an option, selecting a list line); the selectors and the item display act as they
// do on a click.

#include <QAccessible>
#include <QtTest>

#include "common/cp1250.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "support/input.h"
#include "ui/choice_controls.h"
#include "ui/rich_text_box.h"

using namespace ui;

namespace {

// The names in the order the list file holds them. The tests expect kSorted after Option3 is
// chosen, so a list left in file order fails the comparison.
const QStringList kAll = {QString::fromUtf8("vikev setá"), QString::fromUtf8("hrachor hlíznatý"),
                          QString::fromUtf8("bob obecný"), QString::fromUtf8("hrách setý")};
// The same names in the order the list must show; tests use the positions as row numbers, 0 to 3.
// The accent does not count at first: "hrách setý" precedes "hrachor hlíznatý", although á has a
// higher code than a.
const QStringList kSorted = {QString::fromUtf8("bob obecný"), QString::fromUtf8("hrách setý"),
                             QString::fromUtf8("hrachor hlíznatý"),
                             QString::fromUtf8("vikev setá")};

// Opens Form5 over a fresh content tree for one test. All files are written before the form is
// shown, so that it finds them whenever it reads them. `w` is borrowed from forms() and must not
// be deleted here; `f` is the first member, so it is set up before the constructor body uses it.
struct Env {
    testing::Fixture f;
    Form* w = nullptr;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        QDir(f.root()).mkpath("soubory_uzivatel/pridane_foto/bobovite");
        QDir(f.root()).mkpath("soubory_uzivatel/pridane_soubory/bobovite");
        // The list is stored in Windows-1250 with CRLF line ends, one of them after the last name.
        // The comparison with the four names in kSorted also proves that this final line end adds
        // no blank line.
        f.writeFile(QString::fromUtf8("soubory/seznamy/bobovité vše.txt"),
                    common::encode1250(kAll.join("\r\n") + "\r\n"));
        // Each text names its own item, so comparing shown() with "Popis: " and a name tells which
        // item is displayed, not merely that something is.
        for (const QString& name : kAll) {
            testing::writeItemPicture(f.root(), name + ".jpg");
            testing::writeItemText(f.root(), "texty/" + name + ".rtf",
                                   QString::fromUtf8("Popis: ") + name);
        }
        w = &forms().show("Form5");
        // Qt gives a widget the keyboard focus only in the active window. Without this, setFocus()
        // would wait for activation and QApplication::focusWidget() could be null in the key
        // tests.
        QApplication::setActiveWindow(w->window());
    }
    OptionButton& option(int n) const {
        return w->control<OptionButton>(QStringLiteral("Option%1").arg(n));
    }
    ListBox& list() const { return w->control<ListBox>("List1"); }
    QString strip() const { return w->control<RichTextBox>("RichTextBox2").Text(); }
    QString shown() const { return w->control<RichTextBox>("RichTextBox1").Text(); }
};

}  // namespace

class ChapterKeyboard : public QObject {
    Q_OBJECT
  private slots:
    // "všechny rostliny" acts when it becomes the chosen selector, however it was chosen.
    void selectorActsWhenChosen_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Space on the focused option") << "space";
        QTest::newRow("arrow key from the option above") << "arrow";
        QTest::newRow("accessible toggle") << "accessible";
    }
    // Chooses Option3 in three ways and then makes the same checks for each of them: the option's
    // value, the sorted list, the prompt in the strip and the highlight.
    void selectorActsWhenChosen() {
        QFETCH(QString, how);
        Env e;
        if (how == "space") {
            e.option(3).setFocus();
            QTest::keyClick(&e.option(3), Qt::Key_Space);
        } else if (how == "arrow") {
            // Down moves on from the chosen option of the group, so Option2 is chosen and focused
            // first; Option3 is then the next one.
            e.option(2).setValue(true);
            e.option(2).setFocus();
            QTest::keyClick(&e.option(2), Qt::Key_Down);
        } else {
            // The toggle action reaches the option with no key or mouse event at all. Qt keeps and
            // owns the interface object, so it is not deleted here.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&e.option(3));
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QVERIFY(e.option(3).Value());
        QCOMPARE(e.list().items(), kSorted);
        QCOMPARE(e.strip(), QString::fromUtf8("klikni na název rostliny..."));
        // The highlight belongs to the chosen selector alone. In the arrow case Option2 was chosen
        // a moment earlier, so this also checks that its colour was taken back.
        for (int n : {1, 2, 6}) QVERIFY(e.option(n).BackColor() != QColor(255, 224, 192));
        QCOMPARE(e.option(3).BackColor(), QColor(255, 224, 192));
    }

    // A line selected through the accessibility interface is displayed as a clicked one.
    void lineSelectedByAccessibilityIsDisplayed() {
        Env e;
        e.option(3).click();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&e.list());
        // Children of the list are numbered by row: "hrachor hlíznatý" is at index 2 of kSorted,
        // so this is child 2.
        QAccessibleInterface* line =
            a->child(kSorted.indexOf(QString::fromUtf8("hrachor hlíznatý")));
        // Confirms the child is the intended line before it is toggled, so a later mismatch points
        // to the selection and not to the numbering.
        QCOMPARE(line->text(QAccessible::Name), QString::fromUtf8("hrachor hlíznatý"));
        line->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(e.list().Text(), QString::fromUtf8("hrachor hlíznatý"));
        QCOMPARE(core::state().currentItem, QString::fromUtf8("hrachor hlíznatý"));
        QCOMPARE(e.shown(), QString::fromUtf8("Popis: hrachor hlíznatý"));
        QVERIFY(e.w->control<PictureBox>("Picture1").hasPicture());
    }

    // A click focuses the item list: Down then moves to the next item instead of switching
    // the selector.
    void downAfterAClickMovesToTheNextItem() {
        Env e;
        e.option(3).click();
        // The focus is put on the selector on purpose: if the click did not move it to the list,
        // the Down below would go to the option group and change the selector.
        e.option(3).setFocus();
        auto& list = e.list();
        const int row = kSorted.indexOf(QString::fromUtf8("hrách setý"));
        // An item view takes its mouse events on the viewport, and visualItemRect() gives viewport
        // coordinates, so both the target and the point must come from there.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
        QCOMPARE(e.shown(), QString::fromUtf8("Popis: hrách setý"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&list));
        // The key goes to whatever has the focus, as a typed key would. From row 1, "hrách setý",
        // it must reach row 2, "hrachor hlíznatý".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(list.Text(), QString::fromUtf8("hrachor hlíznatý"));
        QCOMPARE(e.shown(), QString::fromUtf8("Popis: hrachor hlíznatý"));
        QVERIFY(e.option(3).Value());
        QCOMPARE(list.items(), kSorted);
        // Tab reaches the list too.
        QVERIFY(list.TabStop());
    }

    // The page keys step through the item list, or, after a list selector had the focus,
    // go to it as the arrow keys; the item list moves after the characteristic button.
    void pageKeys_data() {
        QTest::addColumn<QString>("focus");  // the control focused last
        QTest::addColumn<int>("from");       // the selected line; -1 none
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // With four items the rows run from 0 to 3. With no line selected, Page Down takes row 0
        // but Page Up stays at -1, and neither key wraps round at the ends.
        QTest::newRow("Page Down, no line: the first")
            << "Command3" << -1 << int(Qt::Key_PageDown) << 0;
        QTest::newRow("Page Down") << "Command3" << 1 << int(Qt::Key_PageDown) << 2;
        QTest::newRow("Page Up") << "Command3" << 2 << int(Qt::Key_PageUp) << 1;
        QTest::newRow("Page Up on the first") << "Command3" << 0 << int(Qt::Key_PageUp) << 0;
        QTest::newRow("Page Down on the last") << "Command3" << 3 << int(Qt::Key_PageDown) << 3;
        QTest::newRow("Page Up, no line") << "Command3" << -1 << int(Qt::Key_PageUp) << -1;
        // Form5 does not count Option4 among its list selectors, so the key still steps the list,
        // from 0 to 1. On Form35 the same name does count; see familySelectorTakesThePageKeys.
        QTest::newRow("family selector of another chapter")
            << "Option4" << 0 << int(Qt::Key_PageDown) << 1;
    }
    void pageKeys() {
        QFETCH(QString, focus);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Env e;
        e.option(3).click();
        if (from >= 0) e.list().setListIndex(from);
        e.w->control<CommandButton>("Command3").setFocus();
        // Written after the focus change, so the row alone decides which control counts as focused
        // last, whatever the click and setFocus() left there.
        core::state().focusedSelector = focus;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(e.list().ListIndex(), to);
        // With -1 expected there is no item to compare, and kSorted[-1] would be out of range.
        if (to >= 0) QCOMPARE(e.shown(), QString::fromUtf8("Popis: ") + kSorted[to]);
    }

    // No selector is chosen first, so none has filled the list. Both keys must leave the index at
    // -1 and not select a row that does not exist.
    void pageKeysOnAnEmptyList() {
        Env e;
        e.w->control<CommandButton>("Command3").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QCOMPARE(e.list().ListIndex(), -1);
    }

    // After "planě rostoucí rostliny" had the focus, Page Down is Down on that option.
    void pageDownOnASelector() {
        Env e;
        e.option(1).click();
        e.option(1).setFocus();
        // Here the real focus change sets the state, unlike in pageKeys, which writes it directly.
        // The page key depends on this value.
        QCOMPARE(core::state().focusedSelector, QStringLiteral("Option1"));
        QTest::keyClick(&e.option(1), Qt::Key_PageDown);
        QVERIFY(e.option(2).Value());
        QCOMPARE(e.list().ListIndex(), -1);
    }

    // Shift makes no difference: both rows expect the same result.
    void f5PressesTheFocusedButton_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F5") << int(Qt::NoModifier);
        QTest::newRow("Shift+F5") << int(Qt::ShiftModifier);
    }
    void f5PressesTheFocusedButton() {
        QFETCH(int, modifiers);
        Env e;
        e.option(3).click();
        e.list().setListIndex(0);
        // The picture must be hidden beforehand, otherwise its being visible after the key would
        // prove nothing about the button having been pressed.
        QVERIFY(!e.w->control<PictureBox>("Picture13").Visible());
        auto& characteristic = e.w->control<CommandButton>("Command3");
        characteristic.setFocus();
        QTest::keyClick(&characteristic, Qt::Key_F5, Qt::KeyboardModifiers(modifiers));
        QVERIFY(e.w->control<PictureBox>("Picture13").Visible());
    }

    // "." steps to the next tab stop; the keypad's decimal key does not.
    void periodIsTab_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("moves");
        QTest::newRow("main keyboard") << int(Qt::NoModifier) << true;
        QTest::newRow("numeric keypad") << int(Qt::KeypadModifier) << false;
    }
    // Both rows send the same key code and differ only in KeypadModifier, so that flag alone
    // decides whether the focus leaves Option1.
    void periodIsTab() {
        QFETCH(int, modifiers);
        QFETCH(bool, moves);
        Env e;
        e.option(1).setFocus();
        QTest::keyClick(&e.option(1), Qt::Key_Period, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget() != static_cast<QWidget*>(&e.option(1)), moves);
    }

    // F1 goes to the fake shell, which records the path instead of opening the manual; only the
    // end is compared because the folder in front belongs to the fixture. F4 then loads Form133,
    // and Form5 has to stay loaded behind it.
    void helpKeys() {
        Env e;
        e.option(1).setFocus();
        QTest::keyClick(&e.option(1), Qt::Key_F1);
        QCOMPARE(e.f.fakes.shell->opened.size(), 1);
        QVERIFY(e.f.fakes.shell->opened[0].endsWith(QString::fromUtf8("/Manuál k programu.pdf")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QVERIFY(forms().isLoaded("Form133"));
        QVERIFY(e.w->isLoaded());
    }

    // Keys are no edit right: a pupil's screen without markers steps the list all the same.
    void keysNeedNoRights() {
        Env e;
        // Makes sure the fixture has not created the marker; with it present the test would say
        // nothing about a screen without rights.
        QVERIFY(!QFileInfo::exists(e.f.path("edi_text.dat")));
        e.option(3).click();
        e.w->control<CommandButton>("Command3").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(e.list().ListIndex(), 0);
    }
    // With an edit toolbar up, "." is left to the focused control: the focus stays.
    void periodWhileEditing_data() {
        QTest::addColumn<QString>("toolbar");
        for (const char* t : {"Toolbar1", "Toolbar2", "Toolbar3", "Toolbar4"})
            QTest::newRow(t) << t;
    }
    void periodWhileEditing() {
        QFETCH(QString, toolbar);
        Env e;
        // find() gives a pointer that is used at once on the next line, so the toolbar's presence
        // is checked first.
        QVERIFY(e.w->hasControl(toolbar));
        e.w->find<ControlBase>(toolbar)->setVisible(true);
        e.option(1).setFocus();
        QTest::keyClick(&e.option(1), Qt::Key_Period);
        // The same key on the same option moves the focus in periodIsTab; the visible toolbar is
        // the only difference, and one of the four is enough.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&e.option(1)));
    }

    // In the minor families, the family selectors count as list selectors; the family list
    // never moves.
    void familySelectorTakesThePageKeys() {
        testing::Fixture f;
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        // Form35 uses the "ostatni" user folders, so this test builds its own fixture and does not
        // use Env, which is tied to Form5.
        testing::addUserFolders(f.root(), "ostatni");
        Form& w = forms().show("Form35");
        QApplication::setActiveWindow(w.window());
        auto& latin = w.control<OptionButton>("Option4");
        latin.click();
        latin.setFocus();
        QCOMPARE(core::state().focusedSelector, QStringLiteral("Option4"));
        auto& families = w.control<ListBox>("List2");
        QVERIFY(families.ListCount() > 0);
        testing::KeyLog log;
        // The filter logs what the option really receives. The log is declared after the fixture,
        // so it goes first, and Qt drops a destroyed filter by itself.
        latin.installEventFilter(&log);
        QTest::keyClick(&latin, Qt::Key_PageDown);
        QTest::keyClick(&latin, Qt::Key_PageUp);
        // The order is that of arrival: the option gets the Down before the Page Down that caused
        // it, then likewise Up and Page Up.
        QCOMPARE(log.keys,
                 (QList<int>{Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp}));
        QCOMPARE(families.ListIndex(), -1);
        QCOMPARE(w.control<ListBox>("List1").ListIndex(), -1);
    }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is in a
// .cpp file, so its moc output has to be included below.
QTEST_MAIN(ChapterKeyboard)
#include "test_chapter_keyboard.moc"
