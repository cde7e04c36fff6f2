// The web search and manual buttons of the notes tab: the search word, encoded, on the
// engine's address from the settings, opened through the desktop.

#include <QtTest>

#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/settings.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"

using namespace ui;

// Shows a chapter form, clicks its search buttons and compares the addresses that the fake shell
// recorded with the expected ones. The engines come from environment variables, which init sets
// before each test function and data row and cleanup removes afterwards. Each test sets its
// variables first, then builds a fixture with a copied chapter tree, and only then shows the form.
// The shell's record and core::state() are shared with the form, so a test that makes selections
// clears the record just before its clicks.
class ChapterWeb : public QObject {
    Q_OBJECT
  private slots:
    // Both addresses end in "q=", so the encoded word can simply be appended to them.
    void init() {
        qputenv("FLAVINKA_SEARCH_1", "http://one.example/search?q=");
        qputenv("FLAVINKA_SEARCH_2", "http://dva.example/win/index.php?q=");
    }
    // The two name variables are removed as well, though init does not set them:
    // buttonsAndCaptions sets one, and left in place it would change the captions seen by a later
    // test.
    void cleanup() {
        for (const char* v : {"FLAVINKA_SEARCH_1", "FLAVINKA_SEARCH_2", "FLAVINKA_SEARCH_1_NAME",
                              "FLAVINKA_SEARCH_2_NAME"})
            qunsetenv(v);
    }

    // An empty item or family means that nothing is selected in that list. The last column tells
    // whether the click changed the current item that search() had put there.
    void search_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");    // the selected line of List1, or none
        QTest::addColumn<QString>("family");  // Form35: the selected line of List2, or none
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("current");  // the current item afterwards
        // The word is encoded as UTF-8 bytes: "á" becomes %C3%A1, the space %20 and "ý" %C3%BD.
        QTest::newRow("Form5 item, first engine")
            << "Form5" << QString::fromUtf8("hrách setý") << ""
            << "Command10"
            << "http://one.example/search?q=hr%C3%A1ch%20set%C3%BD"
            << QString::fromUtf8("hrách setý");
        QTest::newRow("Form5 item, second engine")
            << "Form5" << QString::fromUtf8("hrách setý") << ""
            << "Command11"
            << "http://dva.example/win/index.php?q=hr%C3%A1ch%20set%C3%BD"
            << QString::fromUtf8("hrách setý");
        // Left as they are, "&" would begin another parameter and "#" a fragment, cutting the word
        // short. They must arrive as %26 and %23, with "=" as %3D.
        QTest::newRow("an & stays in the word")
            << "Form5" << QString::fromUtf8("a&b=c #1") << ""
            << "Command10"
            << "http://one.example/search?q=a%26b%3Dc%20%231" << QString::fromUtf8("a&b=c #1");
        // Without a selected item the form supplies a word of its own, and the click empties the
        // current item instead of keeping the old one.
        QTest::newRow("Form30 no item, second engine")
            << "Form30"
            << ""
            << ""
            << "Command11"
            << "http://dva.example/win/index.php?q=hv%C4%9Bzdnicovit%C3%A9"
            << "";
        QTest::newRow("Form5 no item, first engine") << "Form5"
                                                     << ""
                                                     << ""
                                                     << "Command10"
                                                     << "http://one.example/search?q=Fabaceae"
                                                     << "";
        // Form35 leaves the current item as it was, with or without a selection. With nothing
        // selected its two buttons search for different words.
        QTest::newRow("Form35 nothing, first engine") << "Form35"
                                                      << ""
                                                      << ""
                                                      << "Command10"
                                                      << "http://one.example/search?q=Magnoliopsida"
                                                      << "dřív";
        QTest::newRow("Form35 nothing, second engine")
            << "Form35"
            << ""
            << ""
            << "Command11"
            << "http://dva.example/win/index.php?q=dvoud%C4%9Blo%C5%BEn%C3%A9"
            << "dřív";
        QTest::newRow("Form35 family") << "Form35"
                                       << "" << QString::fromUtf8("lnovité") << "Command11"
                                       << "http://dva.example/win/index.php?q=lnovit%C3%A9"
                                       << "dřív";
        // With both lists selected the item wins over the family.
        QTest::newRow("Form35 family and item") << "Form35" << QString::fromUtf8("len setý")
                                                << QString::fromUtf8("lnovité") << "Command10"
                                                << "http://one.example/search?q=len%20set%C3%BD"
                                                << "dřív";
    }
    void search() {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QString, family);
        QFETCH(QString, button);
        QFETCH(QString, opened);
        QFETCH(QString, current);
        testing::Fixture f;
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        Form& w = forms().show(window);
        // The family is selected first, so the item's index in List1 is looked up only after that
        // selection has taken effect.
        if (!family.isEmpty()) {
            auto& families = w.control<ListBox>("List2");
            families.AddItem(family);
            families.setListIndex(0);
        }
        if (!item.isEmpty()) {
            auto& list = w.control<ListBox>("List1");
            // The item is added only when the list lacks it, so indexOf below finds a line in
            // either case and no duplicate is made.
            if (!list.items().contains(item)) list.AddItem(item);
            list.setListIndex(list.items().indexOf(item));
        }
        // Drops whatever was recorded while the form was shown and the lists were set.
        f.fakes.shell->opened.clear();
        // Set after the selections, which could otherwise have left their own value here. A row
        // expecting "hrách setý" therefore proves that the click itself writes the item, and one
        // expecting "dřív" that it writes nothing.
        core::state().currentItem = QString::fromUtf8("dřív");
        w.control<CommandButton>(button).click();
        // Comparing the whole list also fails when one click opens two addresses.
        QCOMPARE(f.fakes.shell->opened, QStringList{opened});
        QCOMPARE(core::state().currentItem,
                 current == "dřív" ? QString::fromUtf8("dřív") : current);
    }

    // Without any setting the buttons go to the shipped engines: a public engine's "/search?q="
    // and a Czech one's "/win/index.php?q=", named by their hosts.
    void shippedEngines() {
        // init has already set both engines for this test. They must be gone before the form is
        // shown, or the defaults would not be used.
        cleanup();
        testing::Fixture f;
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        Form& w = forms().show("Form5");
        auto& list = w.control<ListBox>("List1");
        list.AddItem(QString::fromUtf8("hrách setý"));
        list.setListIndex(list.items().indexOf(QString::fromUtf8("hrách setý")));
        f.fakes.shell->opened.clear();
        // The two openings are recorded in click order, which the single comparison below relies
        // on.
        w.control<CommandButton>("Command10").click();
        w.control<CommandButton>("Command11").click();
        QCOMPARE(f.fakes.shell->opened,
                 (QStringList{"https://www.google.com/search?q=hr%C3%A1ch%20set%C3%BD",
                              "https://www.seznam.cz/win/index.php?q=hr%C3%A1ch%20set%C3%BD"}));
        QCOMPARE(w.control<CommandButton>("Command10").Caption(),
                 QString::fromUtf8(">> na google.com"));
        QCOMPARE(w.control<CommandButton>("Command11").Caption(),
                 QString::fromUtf8(">> na seznam.cz"));
    }

    // Visible and enabled without any edit right; captions from the settings.
    void buttonsAndCaptions() {
        // Only the second engine gets a name, so the first caption must fall back on its host
        // while the second shows the name as given.
        qputenv("FLAVINKA_SEARCH_2_NAME", "Dva.cz");
        testing::Fixture f;
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        Form& w = forms().show("Form5");
        auto& one = w.control<CommandButton>("Command10");
        auto& two = w.control<CommandButton>("Command11");
        QVERIFY(one.Visible() && one.Enabled() && two.Visible() && two.Enabled());
        QCOMPARE(one.Caption(), QString::fromUtf8(">> na one.example"));
        QCOMPARE(two.Caption(), QString::fromUtf8(">> na Dva.cz"));
        // The record was not cleared before this click, so the comparison also shows that nothing
        // was opened while the form was being shown.
        w.control<CommandButton>("Command6").click();
        QCOMPARE(f.fakes.shell->opened,
                 QStringList{common::appFolder() + QString::fromUtf8("/Manuál k programu.pdf")});
    }
};

// QTEST_MAIN creates the application object that the forms' widgets need.
QTEST_MAIN(ChapterWeb)
#include "test_chapter_web.moc"
