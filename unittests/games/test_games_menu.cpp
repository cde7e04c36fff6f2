// The games menu: the way into every game and back out.

#include <QtTest>

#include "content/game_content.h"
#include "core/history.h"
#include "support/fixture.h"
#include "ui/forms.h"

using testing::Fixture;

// Drives the games menu, Form24, by clicking its controls, then checks which windows are loaded
// and what the history list holds. A history entry is a form's name without "Form", so Form24
// stands there as "24", and the back button's target follows from this list. A test that changes
// windows calls testing::settle() after the click and before it asks what is loaded. The fixture,
// made anew for each test, supplies the content tree and the fakes that record dialogs and shell
// calls.
class GamesMenu : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // another's history or files. The fixture comes first because the content is written under its
    // root.
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
        content::writeGameContent(f_->root(), true);
    }
    void cleanup() { f_.reset(); }

    void looksRight() {
        ui::Form& m = ui::forms().show("Form24");
        QCOMPARE(m.Caption(), QStringLiteral("FLAVINKA - ..:Křížovky a doplňovačky:.."));
        QCOMPARE(m.ScaleWidth(), 8640);
        QCOMPARE(m.ScaleHeight(), 6915);
        QCOMPARE(m.control<ui::Label>("Label4").Caption(),
                 QStringLiteral("FLAVINKA - Chlorovka v. 4.0.1"));
        QCOMPARE(m.control<ui::Label>("Label1").Caption(),
                 QStringLiteral("ZÁBAVA - PROCVIČOVÁNÍ :-)"));
        // The boxes are joined in the order listed, so a letter in the wrong box fails the
        // comparison just as a missing one does.
        QString word;
        for (const char* t : {"Text41", "Text42", "Text43", "Text44", "Text45"}) {
            word += m.control<ui::TextBox>(t).Text();
            QVERIFY(m.control<ui::TextBox>(t).Locked());
        }
        QCOMPARE(word, QStringLiteral("plody"));
        QCOMPARE(core::history::entries().last(), QStringLiteral("24"));
    }

    // Each game button shows its window, which appends its code, and the menu goes; a game not
    // in the program yet leaves its button disabled.
    void gameButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("game");
        // The value of hover counts only for a game that is in the program: the last three rows
        // expect no hover effect even then.
        QTest::addColumn<bool>("hover");
        QTest::newRow("seeds") << "Command2"
                               << "Form23" << true;
        QTest::newRow("gymnosperms") << "Command4"
                                     << "Form98" << true;
        QTest::newRow("fruits") << "Command1"
                                << "Form13" << true;
        QTest::newRow("monocots") << "Command6"
                                  << "Form100" << true;
        QTest::newRow("spore plants") << "Command5"
                                      << "Form99" << true;
        QTest::newRow("dicots") << "Command7"
                                << "Form101" << true;
        QTest::newRow("plant cell") << "Command9"
                                    << "Form111" << true;
        QTest::newRow("plant science") << "Command10"
                                       << "Form128" << false;
        QTest::newRow("habitats") << "Command12"
                                  << "Form131" << false;
        QTest::newRow("memory") << "Command11"
                                << "Form129" << false;
    }
    void gameButtons() {
        QFETCH(QString, button);
        QFETCH(QString, game);
        QFETCH(bool, hover);
        ui::Form& m = ui::forms().show("Form24");
        auto& b = m.control<ui::CommandButton>(button);
        // The expectations follow from whether the game's form is registered, so the same rows
        // hold for a program with only some of the games. For an unregistered form the button must
        // be disabled and without hover, whatever the row says.
        const bool built = ui::forms().has(game);
        QCOMPARE(b.Enabled(), built);
        QCOMPARE(b.hasHover(), hover && built);
        b.click();
        testing::settle();
        // The click was sent to the disabled button too, and the menu must have survived it.
        if (!built) {
            QVERIFY(ui::forms().isLoaded("Form24"));
            return;
        }
        QVERIFY(!ui::forms().isLoaded("Form24"));
        QVERIFY(ui::forms().get(game).isVisible());
        // The memory and habitat games append no code.
        const bool appends = game != "Form129" && game != "Form131";
        // The whole list is compared, so a code added twice fails as well. For Form23, mid(4)
        // gives "23" and the list must be "24", "23"; for Form129 it stays "24".
        QCOMPARE(core::history::entries(),
                 (appends ? QStringList{"24", game.mid(4)} : QStringList{"24"}));
    }

    // Back returns to the window that opened the games menu.
    void backToTheOpener_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("button");
        QTest::newRow("main menu") << "Form2"
                                   << "Command17";
        QTest::newRow("test menu") << "Form46"
                                   << "Command4";
    }
    void backToTheOpener() {
        QFETCH(QString, opener);
        QFETCH(QString, button);
        // Showing the opener first puts its code in the history before the menu's, which is what
        // back needs to find its way. With Form2 the list must end in "2" again after back.
        ui::Form& o = ui::forms().show(opener);
        auto& b = o.control<ui::CommandButton>(button);
        QVERIFY(b.Enabled());
        b.click();
        testing::settle();
        // The opener is gone by now, so back has to load it again and cannot merely uncover it.
        QVERIFY(!ui::forms().isLoaded(opener));
        ui::Form& m = ui::forms().get("Form24");
        QVERIFY(m.isVisible());
        m.control<ui::CommandButton>("Command59").click();
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form24"));
        QVERIFY(ui::forms().get(opener).isVisible());
        QCOMPARE(core::history::entries().last(), opener.mid(4));
    }

    // A game that appends no code leaves two "24" at the end: back removes both and keeps
    // the games menu, and with one entry left its back button is disabled.
    void backOverTwoEntries() {
        ui::Form& m = ui::forms().show("Form24");
        // The second entry is added by hand, which gives the list a game without a code would
        // leave, with no game played.
        core::history::append("24");
        QCOMPARE(core::history::entries(), (QStringList{"24", "24"}));
        auto& back = m.control<ui::CommandButton>("Command59");
        back.click();
        testing::settle();
        // This check must precede the use of back below: the reference is good only while the menu
        // is loaded, and a failed QVERIFY leaves the function.
        QVERIFY(ui::forms().isLoaded("Form24"));
        QCOMPARE(core::history::entries(), QStringList{"24"});
        QVERIFY(!back.Enabled());
    }

    // A crossword closed by its close box leaves its code: back reopens it.
    void backReopensAClosedGame() {
        ui::forms().show("Form2").control<ui::CommandButton>("Command17").click();
        // No settle stands between the two clicks, so the menu must be there to fetch as soon as
        // the first click returns.
        ui::forms().get("Form24").control<ui::CommandButton>("Command2").click();
        testing::settle();
        ui::forms().get("Form23").window()->close();
        testing::settle();
        // The main menu, the games menu and the game add "2", "24" and "23"; closing the game
        // shows the menu again and adds the second "24". Back therefore leads to Form23 and not to
        // Form2.
        QCOMPARE(core::history::entries(), (QStringList{"2", "24", "23", "24"}));
        ui::forms().get("Form24").control<ui::CommandButton>("Command59").click();
        testing::settle();
        QVERIFY(ui::forms().get("Form23").isVisible());
        QVERIFY(!ui::forms().isLoaded("Form24"));
    }

    void toTheMainMenu_data() {
        // A value is either the name of a button to click or one of the two words "Esc" and
        // "close", which the test handles apart.
        QTest::addColumn<QString>("how");
        QTest::newRow("Úvod") << "Command3";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close";
    }
    void toTheMainMenu() {
        QFETCH(QString, how);
        ui::Form& m = ui::forms().show("Form24");
        // QApplication::focusWidget() is null without an active window, and the Escape key below
        // needs a widget to go to.
        QApplication::setActiveWindow(m.window());
        if (how == "Esc") {
            // Focus lies on a game button, so Escape has to work from a control other than
            // Command3.
            m.control<ui::CommandButton>("Command1").SetFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (how == "close") {
            m.window()->close();
        } else {
            m.control<ui::CommandButton>(how).click();
        }
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form24"));
        QVERIFY(ui::forms().get("Form2").isVisible());
        // This way out adds "2" behind "24", whereas back shortens the list.
        QCOMPARE(core::history::entries(), (QStringList{"24", "2"}));
    }

    // The worksheet viewer starts on every press while the menu stays. Without the program
    // the button is the same and its press still tries the start, whose failure the system
    // reports: the menu says nothing of its own and stays as it was.
    void worksheets_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("starts");
        QTest::newRow("installed") << true << true;
        QTest::newRow("missing") << false << false;
    }
    void worksheets() {
        QFETCH(bool, installed);
        QFETCH(bool, starts);
        if (installed) f_->writeFile("Flavinka_pracovni_listy", "#!/bin/sh\n");
        // The fake shell returns this value for a start, so the failing row needs no real process.
        // The file and the result are both set before the menu is shown.
        f_->fakes.shell->result = starts;
        ui::Form& m = ui::forms().show("Form24");
        auto& b = m.control<ui::CommandButton>("Command8");
        QVERIFY(b.Enabled());
        QVERIFY(b.hasHover());
        b.click();
        b.click();
        // Two presses must give two starts, also when the first one failed. The size is checked
        // before first() is called, which needs a list that is not empty.
        QCOMPARE(f_->fakes.shell->started.size(), 2);
        QCOMPARE(f_->fakes.shell->started.first().program, f_->path("Flavinka_pracovni_listy"));
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(m.isVisible());
        QVERIFY(b.Enabled());
        QCOMPARE(core::history::entries(), QStringList{"24"});
    }

    // The manual can be opened from the menu's button and from a game's help item; either way the
    // window it was called from stays visible. The fake shell's list grows from one entry to two.
    void manual() {
        ui::Form& m = ui::forms().show("Form24");
        m.control<ui::CommandButton>("Command16").click();
        QCOMPARE(f_->fakes.shell->opened,
                 QStringList{f_->path(QStringLiteral("Manuál k programu.pdf"))});
        QVERIFY(m.isVisible());
        ui::Form& g = ui::forms().show("Form98");
        g.control<ui::MenuItem>("napoveda").click();
        QCOMPARE(f_->fakes.shell->opened.size(), 2);
        QVERIFY(g.isVisible());
    }

    // Every chapter's "Zábava :-)" opens the games menu and closes the chapter.
    void chapterMenus() {
        for (const char* chapter : {"Form5", "Form27", "Form35"}) {
            // A chapter that is not registered is skipped, so the loop also suits a program with
            // only some chapters.
            if (!ui::forms().has(chapter)) continue;
            ui::Form& c = ui::forms().show(chapter);
            auto& item = c.control<ui::MenuItem>("krizovky");
            QVERIFY(item.Enabled());
            item.click();
            testing::settle();
            QVERIFY2(!ui::forms().isLoaded(chapter), chapter);
            QVERIFY(ui::forms().get("Form24").isVisible());
            // Without this the games menu of one round would still be loaded in the next, and its
            // visibility would prove nothing about the next chapter's item.
            ui::forms().unloadAll();
        }
        ui::Form& main = ui::forms().show("Form2");
        main.control<ui::MenuItem>("krizovky").click();
        testing::settle();
        QVERIFY(ui::forms().get("Form24").isVisible());
    }

  private:
    std::unique_ptr<Fixture> f_;
};

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(GamesMenu)
#include "test_games_menu.moc"
