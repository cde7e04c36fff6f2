// The theory menu: its chapter buttons wait for their chapters, a built chapter shows its
// preview under the pointer, and the ways out, help keys and the missing-content stop.

#include <QtTest>

#include "content/tablet_content.h"
#include "core/history.h"
#include "core/navigation.h"
#include "quizzes/stand_ins.h"
#include "shell/menus/theory_menu.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "support/input.h"
#include "ui/forms.h"

using testing::Fixture;
using testing::hover;
using testing::press;
using namespace ui;

namespace {
// A focused chapter button takes Enter itself: the window's default button answers it when
// the focus is on none.
void enterWithNoButtonFocused(Form& m) {
    // Making the window active can put the focus on one of its controls, so the focus is looked up
    // and cleared only afterwards. Return then goes to the window itself and not to a button.
    QApplication::setActiveWindow(m.window());
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QTest::keyClick(m.window(), Qt::Key_Return);
}
}  // namespace

namespace {

// The preview as an image: QImage compares by size and pixels, so the tests can tell one preview
// from another with == and !=.
QImage shown(Form& m) {
    return m.control<PictureBox>("Picture4").Picture().toImage();
}

}  // namespace

// Each test gets a Fixture of its own, built by init and destroyed by cleanup, so files and
// recorded messages do not carry over. The tests reach controls by name and read the outcome from
// the form registry and the fakes. Where one window takes another's place, settle() runs before
// the registry is asked, since an unloaded form goes with the deferred deletes.
class TheoryMenu : public QObject {
    Q_OBJECT
  private slots:
    // The Fixture comes first: it makes the temporary folder that both content writers fill, and a
    // test shows a form only once the files are there.
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
        content::writeTabletContent(f_->root());
    }
    // Needed between tests: with the old fixture still held, init would construct the new one
    // first and destroy the old one on assignment, and ~Fixture would clear the window
    // registrations just made.
    void cleanup() { f_.reset(); }

    void looksRight() {
        Form& m = forms().show("Form43");
        QCOMPARE(m.Caption(),
                 QStringLiteral("FLAVINKA - Věda o rostlinách - Stavba a funkce rostlin"));
        QCOMPARE(m.ScaleWidth(), 8925);
        QCOMPARE(m.ScaleHeight(), 7200);
        QVERIFY(!m.Picture().isNull());
        QVERIFY(m.control<PictureBox>("Picture4").hasPicture());
        // Showing the menu leaves its code as the last history entry, which the step back from a
        // chapter relies on.
        QCOMPARE(core::history::entries().last(), QString("43"));
        QCOMPARE(m.control<Label>("Label3").Caption(), QString());
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // Every target's button is on, "Plody a semena" and "Dřevo" among them.
    void everyTargetsButtonIsOn() {
        Form& m = forms().show("Form43");
        QStringList names;
        // The second argument of QVERIFY2 puts the button's name in the failure message, as the
        // loop alone would not tell which one is off.
        for (const shell::TheoryButton& b : shell::theoryButtons()) {
            QVERIFY2(m.control<CommandButton>(b.name).isEnabled(), b.name);
            names << b.name;
        }
        for (const char* built : {"Command8", "Command10"}) QVERIFY(names.contains(built));
        // The search window is built: its button and menu item lead there.
        QVERIFY(m.control<CommandButton>("Command14").isEnabled());
        QVERIFY(m.control<MenuItem>("hledat").Enabled());
        // The key is built: its button leads there.
        QVERIFY(m.control<CommandButton>("Command15").isEnabled());
        // With no other button focused, Enter goes to the default button, the search, which
        // opens beside the menu.
        enterWithNoButtonFocused(m);
        QVERIFY(forms().isLoaded("Form43"));
        QVERIFY(forms().isLoaded("Form105"));
    }

    void chapterPreviewUnderThePointer() {
        testing::registerStandIns({"Form44", "Form70", "Form7"});
        Form& m = forms().show("Form43");
        // The preview with the pointer on no button. It is the reference: leaving a button must
        // bring back these very pixels.
        const QImage start = shown(m);
        auto& cell = m.control<CommandButton>("Command1");
        auto& roots = m.control<CommandButton>("Command3");
        QVERIFY(cell.isEnabled());
        // hover() sends the event straight to the button and moves no real pointer, so each enter
        // needs its own leave.
        hover(&cell, true);
        QCOMPARE(cell.BackColor(), rgb(210, 250, 10));
        QCOMPARE(m.control<Label>("Label3").Caption(),
                 QStringLiteral("Popis a stavba rostlinné buňky..."));
        const QImage cellPicture = shown(m);
        QVERIFY(cellPicture != start);
        // Straight onto the next button: the first lets go, then the second takes over.
        hover(&cell, false);
        QCOMPARE(shown(m), start);
        hover(&roots, true);
        QCOMPARE(m.control<Label>("Label3").Caption(), QStringLiteral("Funkce a popis kořenů..."));
        QVERIFY(shown(m) != cellPicture && shown(m) != start);
        // Checked while the pointer is on the second button, so a highlight left behind on the
        // first would show here.
        QCOMPARE(cell.BackColor(), buttonFace());
        hover(&roots, false);
        QCOMPARE(m.control<Label>("Label3").Caption(), QString());

        auto& key = m.control<CommandButton>("Command15");
        hover(&key, true);
        // Not the chapter buttons' colour: the red part is 250 here and 210 there.
        QCOMPARE(key.BackColor(), rgb(250, 250, 10));
        QCOMPARE(m.control<Label>("Label3").Caption(), QStringLiteral("Klíč k určování..."));
        hover(&key, false);

        cell.click();
        // Runs the deferred deletes, so the menu is really gone before the registry is asked about
        // it.
        testing::settle();
        QVERIFY(forms().get("Form44").isVisible());
        QVERIFY(!forms().isLoaded("Form43"));
    }

    void enterOnAChapterButtonOpensThatChapter() {
        // Form105 is in the list because the default button opens it: were Return to reach that
        // button as well, the isLoaded check below would show it.
        testing::registerStandIns({"Form44", "Form70", "Form7", "Form105"});
        Form& m = forms().show("Form43");
        auto& roots = m.control<CommandButton>("Command3");
        QApplication::setActiveWindow(m.window());
        roots.setFocus(Qt::TabFocusReason);
        // Guards the key press below: if the focus were elsewhere, the test would say nothing
        // about Enter on a chapter button.
        QCOMPARE(QApplication::focusWidget(), roots.widget());
        QTest::keyClick(roots.widget(), Qt::Key_Return);
        testing::settle();
        // The roots chapter, and no other window, takes the menu's place.
        QVERIFY(forms().isLoaded("Form70"));
        QVERIFY(forms().get("Form70").isVisible());
        QVERIFY(!forms().isLoaded("Form44"));
        QVERIFY(!forms().isLoaded("Form105"));
        QVERIFY(!forms().isLoaded("Form43"));
    }

    void searchOpensBesideTheMenu() {
        testing::registerStandIns({"Form105"});
        Form& m = forms().show("Form43");
        enterWithNoButtonFocused(m);
        QVERIFY(forms().isLoaded("Form105"));
        QVERIFY(forms().isLoaded("Form43"));
        // Unloaded first, or the next check would pass on the window that Enter had already
        // opened.
        forms().unload("Form105");
        m.control<MenuItem>("hledat").click();
        QVERIFY(forms().isLoaded("Form105"));
        QVERIFY(forms().isLoaded("Form43"));
    }

    void waysBackToTheMainMenu_data() {
        // The column holds either one of the words Esc, close and menu, or the name of a button to
        // click.
        QTest::addColumn<QString>("way");
        QTest::newRow("> Úvod <") << "Command2";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close";
        QTest::newRow("Hlavní menu") << "menu";
        QTest::newRow("<< Zpět") << "Command12";
    }
    void waysBackToTheMainMenu() {
        QFETCH(QString, way);
        forms().show("Form2");
        // The menu is reached from the main menu, as in the program. Form2 is gone by the check
        // below, so finding it visible at the end proves that the way back opened it again.
        forms().get("Form2").control<CommandButton>("Command16").click();
        testing::settle();
        Form& m = forms().get("Form43");
        QVERIFY(m.isVisible());
        QVERIFY(!forms().isLoaded("Form2"));
        // A value that is none of the three words is taken as a control name: "Command12" falls
        // through to the last branch and clicks that button, while "menu" clicks the menu item.
        if (way == "Esc")
            press(m, Qt::Key_Escape);
        else if (way == "close")
            m.Unload(CloseReason::User);
        else if (way == "menu")
            m.control<MenuItem>("menu").click();
        else
            m.control<CommandButton>(way).click();
        testing::settle();
        QVERIFY(forms().get("Form2").isVisible());
        QVERIFY(!forms().isLoaded("Form43"));
        // A way back must not end the program, which the fake application would have recorded.
        QVERIFY(!f_->app->ended());
    }

    void konecEndsWithoutReturning() {
        Form& m = forms().show("Form43");
        m.control<MenuItem>("konec").click();
        // The fake application only records the end, so the test goes on and can also check that
        // no message was shown.
        QVERIFY(f_->app->ended());
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    void helpKeys() {
        Form& m = forms().show("Form43");
        m.control<CommandButton>("Command16").click();
        press(m, Qt::Key_F1);
        m.control<MenuItem>("napoveda").click();
        // One entry each for the button, F1 and the menu item. The fake shell keeps what it was
        // asked to open, so the count shows that none of the three was lost or doubled.
        QCOMPARE(f_->fakes.shell->opened.size(), 3);
        for (const QString& o : f_->fakes.shell->opened)
            QVERIFY(o.endsWith(QStringLiteral("Manuál k programu.pdf")));
        press(m, Qt::Key_F4);
        QVERIFY(forms().get("Form133").isVisible());
        QVERIFY(forms().isLoaded("Form43"));
    }

    // The back table's code 43 leads here.
    void backStepReturnsToTheMenu() {
        testing::registerStandIns({"Form44"});
        Form& m = forms().show("Form43");
        m.control<CommandButton>("Command1").click();
        testing::settle();
        // The test adds the chapter's step itself. With 43 as the step before it, going back from
        // 44 leads to the menu.
        core::history::append("44");
        // Has no parent and lives on the stack; it is here only because back() takes a button.
        CommandButton button(nullptr, "back");
        core::history::back(forms().get("Form44"), "44", button);
        testing::settle();
        QVERIFY(forms().get("Form43").isVisible());
        QVERIFY(!forms().isLoaded("Form44"));
    }

    void fromAChapterMenu() {
        // Form5 needs the chapter files on top of the shell pictures, so they are copied before it
        // is shown.
        testing::copyChapterTree(f_->root());
        Form& chapter = forms().show("Form5");
        auto& item = chapter.control<MenuItem>("teorie");
        QVERIFY(item.Enabled());
        item.click();
        testing::settle();
        QVERIFY(forms().get("Form43").isVisible());
        QVERIFY(!forms().isLoaded("Form5"));
    }

    void missingBackgroundStops_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("background") << "soubory/pozadi_1.jpg";
        QTest::newRow("default preview") << "soubory/slunečnice roční_3.jpg";
    }
    void missingBackgroundStops() {
        QFETCH(QString, file);
        // Removed after init has written it and before the menu is shown, so the load itself meets
        // the gap.
        f_->removeFile(file);
        forms().show("Form43");
        QVERIFY(f_->app->ended());
        // Compares the whole list, so a second message would fail the test as surely as none.
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{QStringLiteral(
                     "Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.")});
    }

    // A missing preview leaves the box empty; the menu goes on.
    void missingPreviewLeavesTheBoxEmpty() {
        testing::registerStandIns({"Form44"});
        f_->removeFile("soubory/43_bunka.jpg");
        Form& m = forms().show("Form43");
        // The pointer stays on the button for the check, since leaving it brings the starting
        // preview back.
        hover(&m.control<CommandButton>("Command1"), true);
        QVERIFY(!m.control<PictureBox>("Picture4").hasPicture());
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

  private:
    // Null outside a test. A pointer lets init and cleanup choose when the fixture is built and
    // destroyed.
    std::unique_ptr<Fixture> f_;
};

// Provides main() with the application object that widgets need and runs the private slots as
// tests. The moc file is included below because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TheoryMenu)
#include "test_theory_menu.moc"
