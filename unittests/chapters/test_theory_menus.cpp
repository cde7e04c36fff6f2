// Leaving a theory chapter and what it opens: "> Úvod - teorie <" and Esc to the theory menu,
// going back past a window not built yet, the biotopes' page keys, the notes' QR key, the web
// buttons, the side panel gesture and the items that wait for their windows.

#include <QtTest>

#include "core/history.h"
#include "core/navigation.h"
#include "core/state.h"
#include "support/theory_screen.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"

using namespace ui;
using testing::openTheoryScreen;

namespace {

// Drives the theory chapter windows by clicks and keys, then reads the outcome from the form
// registry, the history entries, the shared core state and the addresses that the fake shell
// recorded. The tests build a local TheoryEnv first, open a chapter through openTheoryScreen, act
// on its controls and let the program settle before asking which windows are loaded. The form
// registry, the environment variables and the core state are global and outlast a single row, so
// init and cleanup frame the rows, and the tests set the state they compare just before the
// action.
const QString kBeech = QString::fromUtf8("bučina");

}  // namespace

// Qt Test finds the tests as private slots and pairs a slot with its rows by the _data suffix, so
// a test and its table must be renamed together. With a table, init, the test body and cleanup run
// once for each row.
class TheoryMenus : public QObject {
    Q_OBJECT
  private slots:
    // The addresses expected in webButtons_data are these two bases with the encoded word put
    // behind "q=", so a change here has to be made there too.
    void init() {
        qputenv("FLAVINKA_SEARCH_1", "http://one.example/search?q=");
        qputenv("FLAVINKA_SEARCH_2", "http://dva.example/win/index.php?q=");
    }
    // QCOMPARE and QVERIFY return from the test body when they fail, so closing the windows here
    // also covers a row that broke off halfway. The test's local TheoryEnv is already destroyed by
    // the time this runs.
    void cleanup() {
        forms().unloadAll();
        testing::settle();
        // The two protection page variables are set only by webButtons. Unsetting them after the
        // other tests does no harm and keeps them from leaking into later rows.
        for (const char* v : {"FLAVINKA_SEARCH_1", "FLAVINKA_SEARCH_2",
                              "FLAVINKA_PROTECTION_PAGE_1", "FLAVINKA_PROTECTION_PAGE_2"})
            qunsetenv(v);
    }

    // Ten windows give twenty rows, since each is left once by its button and once by Esc. The
    // captions differ in the space before the closing "<", and the test compares them exactly, so
    // they must not be made uniform here.
    void homeLeadsToTheTheoryMenu_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("escape");
        const std::pair<const char*, const char*> rows[] = {
            {"Form44", "> Úvod - teorie <"},  {"Form70", "> Úvod - teorie<"},
            {"Form78", "> Úvod - teorie <"},  {"Form82", "> Úvod - teorie<"},
            {"Form84", "> Úvod - teorie<"},   {"Form88", "> Úvod - teorie <"},
            {"Form90", "> Úvod - teorie<"},   {"Form104", "> Úvod - teorie<"},
            {"Form109", "> Úvod - teorie <"}, {"Form122", "> Úvod - teorie <"},
        };
        for (const auto& [window, caption] : rows) {
            // addRow formats the row name, for example "Form44 button", and the plain window text
            // is stored as a QString, which matches the column's type.
            QTest::addRow("%s button", window) << window << QString::fromUtf8(caption) << false;
            QTest::addRow("%s Esc", window) << window << QString::fromUtf8(caption) << true;
        }
    }
    // Both ways out must end the same: the theory menu loaded and visible, and the chapter itself
    // gone.
    void homeLeadsToTheTheoryMenu() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(bool, escape);
        testing::TheoryEnv e;
        Form& w = openTheoryScreen(window);
        auto& home = w.control<CommandButton>("Command1");
        // The caption is read before leaving, because the button belongs to a window that should
        // no longer exist afterwards.
        QCOMPARE(home.Caption(), caption);
        if (escape) {
            // The window is made the active one first, and the key goes to the window itself and
            // not to the button, so Esc has to work without the button being focused.
            QApplication::setActiveWindow(w.window());
            QTest::keyClick(w.window(), Qt::Key_Escape);
        } else
            home.click();
        testing::settle();
        QVERIFY(forms().isLoaded("Form43"));
        QVERIFY(forms().get("Form43").isVisible());
        // The check goes by the window's name through the registry. The reference w must not be
        // used here, as its form has been unloaded.
        QVERIFY(!forms().isLoaded(window));
    }

    // The word search's code is in the back table of every theory chapter, so a chapter
    // reached from it goes back there, and no chapter is left alone on the background.
    void backReachesTheWordSearch_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("introduction") << "Form104";
        QTest::newRow("roots") << "Form70";
    }
    // Form128 is never shown by the test, only named in the history, so finding it loaded means
    // that going back opened it from the entry.
    void backReachesTheWordSearch() {
        QFETCH(QString, window);
        testing::TheoryEnv e;
        // The history is made to look as if the user had come through window 2 and then 128,
        // before the chapter is opened on top of them.
        core::history::append("2");
        core::history::append("128");
        Form& w = openTheoryScreen(window);
        w.control<CommandButton>("Command14").click();
        testing::settle();
        QVERIFY(!forms().isLoaded(window));
        QVERIFY(forms().isLoaded("Form128"));
        // The last entry must be 128 again, so no entry of the chapter just left may stay behind
        // it.
        QCOMPARE(core::history::entries().last(), QStringLiteral("128"));
    }

    // The same button with the theory menu as the previous place. The test appends only "2"
    // itself; the "43" expected after it has to come from the program's own handling of the
    // windows.
    void backGoesToTheTheoryMenu() {
        testing::TheoryEnv e;
        core::history::append("2");
        forms().show("Form43");
        Form& w = openTheoryScreen("Form70");
        // The menu is closed once the chapter is open. Otherwise it would still be loaded at the
        // end, and the check would pass without going back having opened anything.
        forms().unload("Form43");
        w.control<CommandButton>("Command14").click();
        testing::settle();
        QVERIFY(!forms().isLoaded("Form70"));
        QVERIFY(forms().isLoaded("Form43"));
        // Only the last two entries are compared, so the chapter must have left no entry after or
        // between them, while anything older is not looked at.
        QCOMPARE(core::history::entries().mid(core::history::entries().size() - 2),
                 (QStringList{"2", "43"}));
    }

    // Page Up and Page Down step through the biotopes from wherever the focus is.
    void pageKeysStepThroughTheBiotopes_data() {
        // The list has three lines, so valid indexes run from 0 to 2. Page Down from -1 gives 0
        // and from 1 gives 2, while at 2 it stays at 2. Page Up stays at 0 on the first line and
        // at -1 when nothing is chosen, so the keys neither wrap round nor make a choice upwards.
        QTest::addColumn<int>("start");  // -1: none chosen
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("end");
        QTest::newRow("down from none") << -1 << int(Qt::Key_PageDown) << 0;
        QTest::newRow("up from none") << -1 << int(Qt::Key_PageUp) << -1;
        QTest::newRow("down") << 1 << int(Qt::Key_PageDown) << 2;
        QTest::newRow("up on the first") << 0 << int(Qt::Key_PageUp) << 0;
        QTest::newRow("down on the last") << 2 << int(Qt::Key_PageDown) << 2;
    }
    void pageKeysStepThroughTheBiotopes() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, end);
        testing::TheoryEnv e;
        // The list file and the three biotopes are written before the window is opened. Their
        // number fixes the last index used in the rows, so adding a line here would change what
        // "down on the last" means.
        e.f.writeFile("soubory/seznamy/teorie_biotopy.txt", "a\r\nb\r\nc\r\n");
        for (const char* b : {"a", "b", "c"}) e.biotope(QString::fromLatin1(b));
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        auto& show = w.control<OptionButton>("Option1");
        show.click();
        auto& list = w.control<ListBox>("List1");
        // With a start of -1 the list is left untouched, which keeps it without a choice.
        if (start >= 0) list.setListIndex(start);
        // The option had the focus last: the keys still go to the list.
        show.setFocus();
        // The focus is recorded in two places, by the widget and in the core state, and both are
        // set to the option so that neither points to the list.
        core::state().focusedSelector = "Option1";
        // The key is sent to the option button, and the effect is then read from the list.
        QTest::keyClick(&show, Qt::Key(key));
        QCOMPARE(list.ListIndex(), end);
        // For "up from none" no line is chosen, so there is no description to compare. In the row
        // "down" the index goes from 1 to 2, and the text must be "Popis: c".
        if (end >= 0)
            QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), "Popis: " + list.Text());
    }

    // The button's name differs between the windows, Command28 in two of them and Command23 in the
    // other two, so it is given with the window and its key.
    void notesQrKeyIsTheMembersOwn_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::newRow("introduction") << "Form104"
                                      << "Command28"
                                      << "teorie_uvod";
        QTest::newRow("nature protection") << "Form109"
                                           << "Command23"
                                           << "teorie_ochrana";
        QTest::newRow("roots") << "Form70"
                               << "Command28"
                               << "teorie_koreny";
        QTest::newRow("biotopes") << "Form122"
                                  << "Command23"
                                  << "teorie_biotopy";
    }
    // The key is left in the core state, which all windows share. The four rows expect four
    // different keys, so a chapter that set another one's key would fail here.
    void notesQrKeyIsTheMembersOwn() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, key);
        testing::TheoryEnv e;
        Form& w = openTheoryScreen(window);
        w.control<CommandButton>(button).click();
        QCOMPARE(core::state().qrKey, key);
        QVERIFY(forms().isLoaded("Form134"));
    }

    // For a search the opened address is the base from init and the percent-encoded word: a space
    // becomes %20 and "č" becomes the two UTF-8 bytes %C4%8D. In the last column "kept" means that
    // the button must leave the current item alone, while the biotopes window replaces it with the
    // chosen line or with an empty text.
    void webButtons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("line");  // chosen in the biotope list, or none
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("current");  // the current item afterwards
        QTest::newRow("roots, first") << "Form70"
                                      << ""
                                      << "Command10"
                                      << "http://one.example/search?q=koreny%20rostlin"
                                      << "kept";
        QTest::newRow("leaves, second") << "Form78"
                                        << ""
                                        << "Command11"
                                        << "http://dva.example/win/index.php?q=folium"
                                        << "kept";
        QTest::newRow("cell, second")
            << "Form44"
            << ""
            << "Command11"
            << "http://dva.example/win/index.php?q=Rostlinn%C3%A1%20bu%C5%88ka"
            << "kept";
        QTest::newRow("biotope chosen") << "Form122" << kBeech << "Command10"
                                        << "http://one.example/search?q=bu%C4%8Dina" << kBeech;
        // With no biotope chosen a general word is searched for, and it differs by button:
        // "biotopy" for the first and "biotop" for the second. The current item is still
        // overwritten, with an empty text.
        QTest::newRow("biotopes, none chosen, first") << "Form122"
                                                      << ""
                                                      << "Command10"
                                                      << "http://one.example/search?q=biotopy"
                                                      << "";
        QTest::newRow("biotopes, none chosen, second")
            << "Form122"
            << ""
            << "Command11"
            << "http://dva.example/win/index.php?q=biotop"
            << "";
        // These two buttons open the addresses from the protection page variables as they stand,
        // with no search word added.
        QTest::newRow("nature protection, union") << "Form109"
                                                  << ""
                                                  << "Command10"
                                                  << "http://svaz.example/"
                                                  << "kept";
        QTest::newRow("nature protection, agency") << "Form109"
                                                   << ""
                                                   << "Command11"
                                                   << "http://agentura.example/"
                                                   << "kept";
    }
    void webButtons() {
        QFETCH(QString, window);
        QFETCH(QString, line);
        QFETCH(QString, button);
        QFETCH(QString, opened);
        QFETCH(QString, current);
        // Both pages are set before the window is opened, and for all rows, though only the nature
        // protection rows expect to see them.
        qputenv("FLAVINKA_PROTECTION_PAGE_1", "http://svaz.example/");
        qputenv("FLAVINKA_PROTECTION_PAGE_2", "http://agentura.example/");
        testing::TheoryEnv e;
        e.biotope(kBeech);
        chapters::TheoryChapter& w = openTheoryScreen(window);
        // Only the row with a chosen biotope has a line. Option1 is clicked first, as in the page
        // key test, and the line is chosen after it.
        if (!line.isEmpty()) {
            w.control<OptionButton>("Option1").click();
            testing::chooseLine(w, line);
        }
        // This is set after the line has been chosen, so the value compared at the end shows what
        // the button's click did and not what the choosing did.
        core::state().currentItem = "kept";
        // Clearing the record after the window is set up leaves only what the click opens. The
        // comparison with a list of one address then also fails if the page is opened twice.
        e.f.fakes.shell->opened.clear();
        auto& b = w.control<CommandButton>(button);
        QVERIFY(b.Caption().startsWith(">> na "));
        b.click();
        QCOMPARE(e.f.fakes.shell->opened, QStringList{opened});
        QCOMPARE(core::state().currentItem, current);
    }

    void sidePanelGestureTogglesItsPlace() {
        testing::TheoryEnv e;
        Form& w = openTheoryScreen("Form82");
        auto& tabs = w.control<TabControl>("SSTab1");
        // The handler is a callable member that is called directly below, so it is first checked
        // to be set.
        QVERIFY(tabs.DblClick);
        // Each row holds the left edge, the width and the width of the controls inside, after one
        // more double click. The first gesture makes the panel wide and the second narrow, so the
        // order of the rows matters.
        const int places[][3] = {{2760, 12135, 11895}, {12480, 2500, 2300}};
        for (const auto& [left, width, inner] : places) {
            tabs.DblClick();
            // The left edges can be compared exactly because they are whole pixels: 2760 / 15 =
            // 184 and 12480 / 15 = 832. A width of 2500 is not, hence the tolerance of under one
            // pixel below.
            QCOMPARE(tabs.Left(), left);
            // Twips on the screen are whole pixels of 15 twips.
            QVERIFY(qAbs(tabs.Width() - width) < 15);
            // The controls inside have to be resized together with the panel, to 240 twips less
            // than its width when wide and 200 less when narrow.
            for (const char* c : {"RichTextBox4", "RichTextBox5", "File1", "File2"})
                QVERIFY(qAbs(w.control<ControlBase>(c).Width() - inner) < 15);
        }
    }

    // Every item whose window the program has is on.
    void itemsAreOnWithTheirWindows_data() {
        // The control may be a menu item or a button, and the test finds out which. The target
        // only names the window in the failure message; it is not opened.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        QTest::newRow("search button") << "Command13"
                                       << "Form105";
        QTest::newRow("search menu") << "hledat"
                                     << "Form105";
        QTest::newRow("key") << "klic"
                             << "Form7";
        QTest::newRow("games") << "krizovky"
                               << "Form24";
        QTest::newRow("tests") << "Command2"
                               << "Form46";
        QTest::newRow("theory menu item") << "teorie"
                                          << "Form43";
    }
    void itemsAreOnWithTheirWindows() {
        QFETCH(QString, control);
        QFETCH(QString, target);
        testing::TheoryEnv e;
        // Two chapters are tried in one environment, and each is unloaded before the next one
        // opens.
        for (const char* window : {"Form44", "Form122"}) {
            Form& w = openTheoryScreen(QString::fromLatin1(window));
            // find gives null when the name is not a menu item. The control is then looked up as a
            // ControlBase, so one table serves both kinds.
            const bool enabled = w.find<MenuItem>(control)
                                     ? w.control<MenuItem>(control).Enabled()
                                     : w.control<ControlBase>(control).Enabled();
            QVERIFY2(enabled, qPrintable(target));
            w.Unload();
            testing::settle();
        }
    }
};

// The macro supplies main with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TheoryMenus)
#include "test_theory_menus.moc"
