// The search window on the chapter content tree: the keyword list and its count, the
// type-ahead, the routing table, the jump with its order of closing and its hand-offs, the
// web search, the keyboard and the way to the keyword editor.

#include <QtTest>

#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/navigation.h"
#include "core/state.h"
#include "finder/search_routing.h"
#include "finder/search_window.h"
#include "support/input.h"
#include "support/search_tree.h"
#include "ui/controls.h"

using namespace ui;

namespace {

// Text the window must show when its load fails. The tests compare it word for word, so a change
// of wording in the window has to be made here as well.
const QString kListMissing = QString::fromUtf8(
    "Seznam rejstříku nebyl nalezen! Zkontrolujte instalaci seznamů v adresáři programu.");
// Text for a failure during the jump. It differs from the load message only in its first sentence,
// and that difference tells a test which of the two steps stopped.
const QString kRouteMissing = QString::fromUtf8(
    "Položka chybí v rejstříku! Zkontrolujte instalaci seznamů v adresáři programu.");

using Env = testing::SearchTree;

// Shows the search and returns it. Files that the load must find changed are changed before this
// call; a file that only the jump should miss is removed after it.
Form& search() {
    return forms().show("Form105");
}
// Sets the whole text in one step, so the type-ahead sees the finished word and not each letter on
// the way.
void type(Form& s, const QString& text) {
    s.control<TextBox>("Text1").setText(text);
}
// Clicks the jump button, then settles. The tests look at the loaded windows only after that, not
// straight after the click.
void jump(Form& s) {
    s.control<CommandButton>("Command1").click();
    testing::settle();
}
// Names of the loaded windows without the search itself and without Form114. The result is
// compared as an ordered list, which is simple here because the tests expect no more than one name
// to be left.
QStringList othersLoaded() {
    QStringList l = forms().loaded();
    l.removeAll("Form114");
    l.removeAll("Form105");
    return l;
}

// One expected routing row. The strings are raw UTF-8, so they go through QString::fromUtf8 before
// they meet a QString. The action has two uses: it names the route, and for List1 and List2 it is
// also the name of the chapter's list that must gain the keyword. Show matches no list, so on
// those rows nothing is added.
struct Row {
    const char* file;
    const char* window;
    const char* action;
};
// The routing rows as the search must scan them.
const Row kRows[] = {
    {"bobovité vše.txt", "Form5", "List1"},
    {"pojmy_bobovité.txt", "Form5", "Show"},
    {"brukvovité vše.txt", "Form11", "List1"},
    {"pojmy_brukvovité.txt", "Form11", "Show"},
    {"brutnákovité vše.txt", "Form6", "List1"},
    {"pojmy_brutnákovité.txt", "Form6", "Show"},
    {"hluchavkovité vše.txt", "Form29", "List1"},
    {"pojmy_hluchavkovité.txt", "Form29", "Show"},
    {"hvězdnicovité vše.txt", "Form30", "List1"},
    {"pojmy_hvězdnicovité.txt", "Form30", "Show"},
    {"dřeviny.txt", "Form20", "List1"},
    {"pojmy_stromy-keře.txt", "Form20", "Show"},
    {"lilkovité vše.txt", "Form31", "List1"},
    {"pojmy_lilkovité.txt", "Form31", "Show"},
    {"makovité vše.txt", "Form32", "List1"},
    {"pojmy_makovité.txt", "Form32", "Show"},
    {"pryskyřníkovité vše.txt", "Form33", "List1"},
    {"pojmy_pryskyřníkovité.txt", "Form33", "Show"},
    {"miříkovité vše.txt", "Form34", "List1"},
    {"pojmy_miříkovité.txt", "Form34", "Show"},
    {"růžovité vše.txt", "Form27", "List1"},
    {"pojmy_růžovité.txt", "Form27", "Show"},
    {"chřestovité.txt", "Form38", "List1"},
    {"amarylkovité.txt", "Form38", "List1"},
    {"arekovité-palmy.txt", "Form38", "List1"},
    {"áronovité.txt", "Form38", "List1"},
    {"banánovité.txt", "Form38", "List1"},
    {"broméliovité.txt", "Form38", "List1"},
    {"kosatcovité.txt", "Form38", "List1"},
    {"liliovité.txt", "Form38", "List1"},
    {"lipnicovité.txt", "Form38", "List1"},
    {"orobincovité.txt", "Form38", "List1"},
    {"vstavačovité.txt", "Form38", "List1"},
    {"žlutokapovité.txt", "Form38", "List1"},
    {"ocúnovité.txt", "Form38", "List1"},
    {"sítinovité.txt", "Form38", "List1"},
    {"šáchorovité.txt", "Form38", "List1"},
    {"pojmy_jednoděložné.txt", "Form38", "Show"},
    {"jednoděložné čeledi latinsky.txt", "Form38", "List2"},
    {"jednoděložné čeledi.txt", "Form38", "List2"},
    {"blahočetovité.txt", "Form36", "List1"},
    {"borovicovité.txt", "Form36", "List1"},
    {"cypřišovité.txt", "Form36", "List1"},
    {"tisovcovité.txt", "Form36", "List1"},
    {"pojmy_jehličnany.txt", "Form36", "Show"},
    {"jehličnany čeledi.txt", "Form36", "List2"},
    {"jehličnany čeledi latinsky.txt", "Form36", "List2"},
    {"pojmy_jinany.txt", "Form37", "Show"},
    {"pojmy_cykasy.txt", "Form37", "Show"},
    {"pojmy_mechorosty.txt", "Form39", "Show"},
    {"mechorosty.txt", "Form39", "Show"},
    {"pojmy_přesličky.txt", "Form40", "Show"},
    {"přesličky.txt", "Form40", "Show"},
    {"pojmy_kapradiny.txt", "Form41", "Show"},
    {"pojmy_plavuně.txt", "Form42", "Show"},
    {"hvozdíkovité.txt", "Form35", "List1"},
    {"jitrocelovité.txt", "Form35", "List1"},
    {"kakostovité.txt", "Form35", "List1"},
    {"konopovité.txt", "Form35", "List1"},
    {"kopřivovité.txt", "Form35", "List1"},
    {"krtičníkovité.txt", "Form35", "List1"},
    {"kyprejovité.txt", "Form35", "List1"},
    {"laskavcovité.txt", "Form35", "List1"},
    {"leknínovité.txt", "Form35", "List1"},
    {"lichořeřišnicovité.txt", "Form35", "List1"},
    {"lnovité.txt", "Form35", "List1"},
    {"lomikamenovité.txt", "Form35", "List1"},
    {"merlíkovité.txt", "Form35", "List1"},
    {"mořenovité.txt", "Form35", "List1"},
    {"netýkavkovité.txt", "Form35", "List1"},
    {"pivoňkovité.txt", "Form35", "List1"},
    {"podražcovité.txt", "Form35", "List1"},
    {"prvosenkovité.txt", "Form35", "List1"},
    {"pryšcovité.txt", "Form35", "List1"},
    {"pupalkovité.txt", "Form35", "List1"},
    {"rdesnovité.txt", "Form35", "List1"},
    {"slézovité.txt", "Form35", "List1"},
    {"svlačcovité.txt", "Form35", "List1"},
    {"šťavelovité.txt", "Form35", "List1"},
    {"štětkovité.txt", "Form35", "List1"},
    {"tlusticovité.txt", "Form35", "List1"},
    {"toješťovité.txt", "Form35", "List1"},
    {"třezalkovité.txt", "Form35", "List1"},
    {"tykvovité.txt", "Form35", "List1"},
    {"violkovité.txt", "Form35", "List1"},
    {"zemědýmovité.txt", "Form35", "List1"},
    {"zvonkovité.txt", "Form35", "List1"},
    {"stružkovcovité.txt", "Form35", "List1"},
    {"routovité.txt", "Form35", "List1"},
    {"vachtovité.txt", "Form35", "List1"},
    {"prustkovité.txt", "Form35", "List1"},
    {"rosnatkovité.txt", "Form35", "List1"},
    {"hořcovité.txt", "Form35", "List1"},
    {"ostatní čeledi.txt", "Form35", "List2"},
    {"ostatní čeledi latinsky.txt", "Form35", "List2"},
    {"dřeviny čeledi latinsky.txt", "Form20", "List2"},
    {"dřeviny čeledi.txt", "Form20", "List2"},
    {"pojmy_teorie-buňka.txt", "Form44", "Show"},
    {"pojmy_teorie-dřevo.txt", "Form26", "Show"},
    {"pojmy_teorie-kořeny.txt", "Form70", "Show"},
    {"pojmy_teorie-květy.txt", "Form82", "Show"},
    {"pojmy_teorie-květenství.txt", "Form84", "Show"},
    {"pojmy_teorie-listy.txt", "Form78", "Show"},
    {"pojmy_teorie-opylení.txt", "Form90", "Show"},
    {"pojmy_teorie-plody.txt", "Form8", "Show"},
    {"pojmy_teorie-stonky.txt", "Form88", "Show"},
    {"pojmy_teorie-ochrana.txt", "Form109", "Show"},
    {"pojmy_teorie-flavinka.txt", "Form104", "Show"},
    {"pojmy_teorie-biotopy.txt", "Form122", "Show"},
};

}  // namespace

// Apart from the routing table check, each test builds its own Env, so files changed by one test
// are not seen by the next. Qt Test pairs a slot with the slot of the same name ending in _data
// and runs it once for each row.
class SearchWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Compares the table row by row and in order, because the order decides which chapter wins
    // when a keyword stands in several files.
    void theRoutingTableIsTheFixedOne() {
        const auto& rows = finder::searchRoutes();
        // The sizes are compared first, and a failure ends the test here. The loop below uses the
        // index of one table in the other, so a longer table would read past the end of kRows.
        QCOMPARE(int(rows.size()), int(std::size(kRows)));
        for (size_t i = 0; i < rows.size(); ++i) {
            // Counts from 1, so index 0 is reported as row 1. Only the action check needs it, as
            // QCOMPARE prints the differing values by itself.
            const QString where = QStringLiteral("row %1").arg(i + 1);
            QCOMPARE(QString::fromUtf8(rows[i].file), QString::fromUtf8(kRows[i].file));
            QCOMPARE(QString::fromUtf8(rows[i].window), QString::fromUtf8(kRows[i].window));
            // Turns the route into the word used in kRows. Whatever is neither List1 nor List2
            // counts as Show, so a new kind of route needs its own branch here.
            const char* action = rows[i].route == finder::Route::List1   ? "List1"
                                 : rows[i].route == finder::Route::List2 ? "List2"
                                                                         : "Show";
            QVERIFY2(qstrcmp(action, kRows[i].action) == 0, qPrintable(where));
        }
        // Every file the window reads leads somewhere, and no file the table scans is unread.
        QStringList routed;
        for (const auto& r : rows) routed << QString::fromUtf8(r.file);
        QStringList read = finder::searchKeywordFiles();
        // This counts the names with repeats. The table has 109 rows, so for the comparison below
        // to hold, two of the 111 names must be repeats. It has to stand before removeDuplicates,
        // which brings the list down to 109.
        QCOMPARE(read.size(), 111);
        read.removeDuplicates();
        std::sort(read.begin(), read.end());
        // Both lists are sorted because only their contents matter here; the order was checked in
        // the loop. The routed names keep their repeats, so a file routed twice would fail.
        std::sort(routed.begin(), routed.end());
        QCOMPARE(routed, read);
    }

    // The expected count is worked out from the files themselves, so the test does not depend on
    // how many keywords the tree holds.
    void theListHoldsEveryLineAndCountsDuplicates() {
        Env e;
        // Appended once but expected twice in the list below: repeats must neither be dropped from
        // the list nor left out of the count.
        e.append(QString::fromUtf8("tlusticovité.txt"), QString::fromUtf8("zkušební rozchodník"));
        // Counted after the append, so the new word is included. A file that searchKeywordFiles
        // names twice is counted twice, just as its lines must be listed twice.
        int lines = 0;
        for (const QString& name : finder::searchKeywordFiles())
            lines += int(common::readLines(e.file(name)).size());
        Form& s = search();
        auto& list = s.control<ListBox>("List1");
        QVERIFY(e.f.dialogs->messages.isEmpty());
        // One more than the lines of the files: the list also holds a single item made of one
        // space. The caption leaves that item out, so 500 lines would give 501 items and a caption
        // ending in 500.
        QCOMPARE(list.ListCount(), lines + 1);
        QCOMPARE(s.control<Label>("Label2").Caption(),
                 QString::fromUtf8("Klíčových slov: %1").arg(lines));
        QCOMPARE(list.items().count(" "), 1);
        QCOMPARE(list.items().count(QString::fromUtf8("zkušební rozchodník")), 2);
        // The list stays hidden until something is typed; the type-ahead test checks that it then
        // appears.
        QVERIFY(!list.isVisible());
        // Shown again from elsewhere, it is the same window with the same typed text.
        type(s, "bob");
        // The addresses are compared, so a second window with equal contents would not pass.
        QCOMPARE(&forms().show("Form105"), &s);
        QCOMPARE(s.control<TextBox>("Text1").Text(), QStringLiteral("bob"));
    }

    // Each row names a file to remove and how many keyword files are read before its absence is
    // noticed.
    void aMissingFileStopsTheLoad_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("filesRead");
        // Index 59 is the 60th file, so the files at 0 to 58 have been read by then, which makes
        // 59.
        QTest::newRow("60th list") << finder::searchKeywordFiles().at(59) << 59;
        // The path climbs out of the keyword folder to a picture. Zero files read means that the
        // picture must be loaded before the first list, so the keyword list stays empty.
        QTest::newRow("background") << QStringLiteral("../pozadi_1.jpg") << 0;
    }
    // A failed load keeps what was read before the gap, says so once and leaves the window open.
    void aMissingFileStopsTheLoad() {
        QFETCH(QString, missing);
        QFETCH(int, filesRead);
        Env e;
        // Removing reports false for a file that is not there, so a wrong name in the data stops
        // the test here and cannot pass for a missing file.
        QVERIFY(QFile::remove(e.file(missing)));
        QStringList expected;
        for (int i = 0; i < filesRead; ++i)
            expected += common::readLines(e.file(finder::searchKeywordFiles().at(i)));
        // Both sides are sorted, so the check covers contents and repeats but not order. The item
        // made of one space is not expected, since the load stops before adding it.
        std::sort(expected.begin(), expected.end());
        Form& s = search();
        QCOMPARE(e.f.dialogs->texts(), QStringList{kListMissing});
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbCritical));
        QStringList got = s.control<ListBox>("List1").items();
        std::sort(got.begin(), got.end());
        QCOMPARE(got, expected);
        // The caption is still x because the count is written only when the load gets to its end.
        QCOMPARE(s.control<Label>("Label2").Caption(), QStringLiteral("x"));
        QVERIFY(s.isVisible());
    }

    // An empty second column means that no item may be selected for the typed text.
    void typeAhead_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        // The tree has both šešule and šešulka. The shared beginning has to select šešule, and
        // only the full longer word reaches the other.
        QTest::newRow("beginning") << QString::fromUtf8("šešu") << QString::fromUtf8("šešule");
        QTest::newRow("any case") << QString::fromUtf8("ŠEŠU") << QString::fromUtf8("šešule");
        QTest::newRow("whole word") << QString::fromUtf8("šešulka") << QString::fromUtf8("šešulka");
        QTest::newRow("no keyword") << QStringLiteral("qqqx") << QString();
    }
    void typeAhead() {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        Env e;
        Form& s = search();
        type(s, typed);
        auto& list = s.control<ListBox>("List1");
        // Checked before the row is told apart, so the list must appear even when nothing in it
        // matches.
        QVERIFY(list.isVisible());
        QCOMPARE(list.Text(), selected);
        QCOMPARE(s.control<TextBox>("Text1").Text(), typed);  // never completed
        // Rows with a match are finished here. What follows is only for the word that selects
        // nothing.
        if (!selected.isEmpty()) return;
        // Nothing selected: the jump and the web search only beep.
        forms().show("Form2");
        jump(s);
        s.control<Image>("Image7").click();
        // One beep from the jump and one from the web search picture. Form2 staying loaded shows
        // that a jump without a selection closes nothing.
        QCOMPARE(e.f.dialogs->beeps, 2);
        QVERIFY(forms().isLoaded("Form2"));
        QVERIFY(e.f.fakes.shell->opened.isEmpty());
    }

    // A word is typed first and then removed, so the box is emptied after use and not merely never
    // filled. A selection left from that word must not be used by the jump or by the web search.
    void anEmptyTextOnlyBeeps() {
        Env e;
        Form& s = search();
        type(s, "bob");
        type(s, QString());
        jump(s);
        s.control<Image>("Image7").click();
        QCOMPARE(e.f.dialogs->beeps, 2);
    }

    // A keyword found first in a row's file opens that row's chapter, hands it over on the
    // hand-off rows only, and leaves the search in front with every other window closed; a
    // second jump opens the chapter afresh. One tree for all rows: each puts its file back.
    void everyRowLeadsToItsChapter() {
        Env e;
        const QString keyword = QString::fromUtf8("zkušební heslo");
        for (const Row& r : kRows) {
            const QString where = QString::fromUtf8(r.file);
            const QString window = QString::fromUtf8(r.window);
            // The bytes are kept as they are and written back at the end of the round. A keyword
            // left in this file would be found first by the later rows and send them to the wrong
            // chapter.
            const QByteArray original = common::readBytes(e.file(where));
            e.append(where, keyword);
            // What the chapter's own load puts into its lists.
            QMap<QString, int> before;
            // Loads the chapter after the append, so the baseline already includes the keyword if
            // the chapter reads the same file. A chapter without one of the lists gives a null
            // here and is skipped again in the check below.
            for (const char* list : {"List1", "List2"})
                if (auto* l = forms().get(window).find<ListBox>(QString::fromLatin1(list)))
                    before[list] = int(l->items().count(keyword));
            // The chapter loaded for the baseline has to go, or the check after the jump could not
            // tell that the jump opened it.
            forms().unloadAll();
            testing::settle();
            // Gives the jump a window to close; it must be gone from the loaded windows
            // afterwards.
            forms().show("Form2");
            Form& s = search();
            type(s, keyword);
            // Makes sure that the type-ahead has picked this very keyword, because the jump needs
            // a selected item.
            QCOMPARE(s.control<ListBox>("List1").Text(), keyword);
            // The second pass starts with the chapter already open. If the chapter lists the
            // keyword once by itself and the hand-off adds one, both passes must count 2; a 3 in
            // the second would mean that the old window was used again.
            for (int pass = 0; pass < 2; ++pass) {
                jump(s);
                QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(where));
                QVERIFY2(othersLoaded() == QStringList{window}, qPrintable(where));
                QVERIFY(s.isVisible());
                QCOMPARE(s.control<TextBox>("Text1").Text(), keyword);
                for (const char* list : {"List1", "List2"}) {
                    auto* l = forms().get(window).find<ListBox>(QString::fromLatin1(list));
                    if (!l) continue;
                    // Only the list named by the row may gain a line. For a Show row both lists
                    // must keep the count from the baseline.
                    const int added = qstrcmp(list, r.action) == 0 ? 1 : 0;
                    QVERIFY2(int(l->items().count(keyword)) == before[list] + added,
                             qPrintable(where + " " + list));
                }
            }
            forms().unloadAll();
            testing::settle();
            common::writeBytes(e.file(where), original);
        }
    }

    // The word stands in the files of row 21 (Form27) and row 11 (Form20). It is appended to the
    // later row first, so the result can come only from the table order.
    void theFirstFileInTableOrderDecides() {
        Env e;
        const QString plant = QString::fromUtf8("zkušební hloh");
        e.append(QString::fromUtf8("růžovité vše.txt"), plant);
        e.append(QString::fromUtf8("dřeviny.txt"), plant);
        Form& s = search();
        type(s, plant);
        jump(s);
        QCOMPARE(othersLoaded(), QStringList{"Form20"});
    }

    // The removed file is row 3. The early word is in row 1 and is found before the gap; the late
    // one is in row 57, so its scan runs into the gap first.
    void aMissingRoutingFileClosesNothing() {
        Env e;
        const QString early = QString::fromUtf8("zkušební vikev");
        const QString late = QString::fromUtf8("zkušební jitrocel");
        e.append(QString::fromUtf8("bobovité vše.txt"), early);
        e.append(QString::fromUtf8("jitrocelovité.txt"), late);
        Form& s = search();
        // Removed only after the window has loaded. Earlier, the load itself would stop with its
        // own message and the jump would not be tested.
        QVERIFY(QFile::remove(e.file(QString::fromUtf8("brukvovité vše.txt"))));
        forms().show("Form2");
        type(s, late);
        jump(s);
        QCOMPARE(e.f.dialogs->texts(), QStringList{kRouteMissing});
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbCritical));
        // Windows are closed only once a row has been found, so a scan that breaks off leaves
        // Form2 as it was.
        QCOMPARE(othersLoaded(), QStringList{"Form2"});
        type(s, early);
        jump(s);
        // Still the one message from the first jump: the scan stops at its hit and does not get as
        // far as the missing file.
        QCOMPARE(e.f.dialogs->messages.size(), 1);
        QCOMPARE(othersLoaded(), QStringList{"Form5"});
    }

    // "Přejít  >>" is the default button: Enter in the keyword box jumps, as a click does.
    void enterInTheKeywordBoxJumps() {
        Env e;
        const Row* row = &kRows[0];
        const QString keyword = QString::fromUtf8("zkušební heslo");
        e.append(QString::fromUtf8(row->file), keyword);
        forms().show("Form2");
        Form& s = search();
        type(s, keyword);
        // The focus is put in the box first, so Enter comes from where a user would press it and
        // not from the button.
        s.control<TextBox>("Text1").SetFocus();
        testing::press(s, Qt::Key_Return);
        testing::settle();
        QCOMPARE(othersLoaded(), QStringList{QString::fromUtf8(row->window)});
    }

    // After a jump by the mouse the search stands in front with the keyword box focused: the
    // next letter typed goes into the box, not onto the button.
    void theBoxHasTheFocusAfterAJump() {
        Env e;
        // The helper gets the tree, a file whose row is to be hit and the name of the search
        // window, so the tablet search can use the same check with its own form.
        QVERIFY(testing::typingGoesOnAfterAJump(e, QString::fromUtf8(kRows[0].file), "Form105"));
        QCOMPARE(othersLoaded(), QStringList{QString::fromUtf8(kRows[0].window)});
    }

    // The item made of one space can be selected but stands in no chapter, so the scan runs to its
    // end without a hit and without a message.
    void theSpaceLineAndUnknownWordsCloseNothing() {
        Env e;
        Form& s = search();
        forms().show("Form2");
        // The box must not be empty here, or the jump would end with its beep before scanning
        // anything.
        type(s, "qq");
        // The item is selected by hand after typing, since the typed text does not lead to it. If
        // it were absent the index would be -1, and the next check would notice.
        s.control<ListBox>("List1").setListIndex(
            int(s.control<ListBox>("List1").items().indexOf(" ")));
        QCOMPARE(s.control<ListBox>("List1").Text(), QStringLiteral(" "));
        jump(s);
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QCOMPARE(othersLoaded(), QStringList{"Form2"});
        QVERIFY(s.isVisible());
    }

    // The second column says whether the word opens Form106.
    void termIndexWord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exported");
        QTest::newRow("exact") << QString::fromUtf8("rejstřík") << true;
        QTest::newRow("capital") << QString::fromUtf8("Rejstřík") << false;
    }
    void termIndexWord() {
        QFETCH(QString, typed);
        QFETCH(bool, exported);
        Env e;
        Form& s = search();
        forms().show("Form2");
        type(s, typed);
        // The type-ahead ignores case, so either spelling selects an item with this beginning. The
        // export is stricter and takes only the spelling in small letters.
        QVERIFY(s.control<ListBox>("List1").Text().startsWith(QString::fromUtf8("rejstřík"),
                                                              Qt::CaseInsensitive));
        jump(s);
        QCOMPARE(forms().isLoaded("Form106"), exported);
        // The export closes the other windows even when the scan finds nothing; any other word
        // closes them only on a hit of the routing table.
        if (exported) QVERIFY(!forms().isLoaded("Form2"));
        QVERIFY(s.isVisible());
    }

    void theWebSearchWordIsEncoded() {
        Env e;
        Form& s = search();
        type(s, QString::fromUtf8("šešulka"));
        s.control<Image>("Image7").click();
        // The expected address comes from the window's own function, so this proves only that the
        // click uses it. The two checks below pin down the encoding itself.
        QCOMPARE(e.f.fakes.shell->opened,
                 QStringList{finder::SearchWindow::webSearchUrl(QString::fromUtf8("šešulka"))});
        // The letter š is the two bytes C5 A1 in UTF-8, and each is written with a percent sign.
        QVERIFY(e.f.fakes.shell->opened[0].endsWith("%C5%A1e%C5%A1ulka"));
        // An unencoded & would start a new parameter and an unencoded # would end the query, so
        // both have to be encoded, like the space.
        QVERIFY(finder::SearchWindow::webSearchUrl("a&b c#").endsWith("a%26b%20c%23"));
        QVERIFY(s.isVisible());
        QVERIFY(
            s.control<Image>("Image7").ToolTipText().startsWith(QString::fromUtf8("Vyhledat na ")));
    }

    void theKeyboardPicture() {
        Env e;
        // The fake system answers for this name with a full path, and the fake shell only records
        // what would be started. The test then expects the path found, not the bare name.
        e.f.fakes.system->programs.insert("onboard", "/usr/bin/onboard");
        Form& s = search();
        s.control<Image>("Image1").click();
        QCOMPARE(e.f.fakes.shell->started.size(), 1);
        QCOMPARE(e.f.fakes.shell->started[0].program, QStringLiteral("/usr/bin/onboard"));
    }

    // The columns are the admin state, whether data.dat exists and the window that must open. With
    // the state set to ano the editor Form112 opens; without it, data.dat decides between Form15
    // and Form14.
    void addingKeywordsGoesThroughTheAdminGate_data() {
        QTest::addColumn<QString>("admin");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("shown");
        QTest::newRow("logged in") << QStringLiteral("ano") << true << QStringLiteral("Form112");
        QTest::newRow("login") << QString() << true << QStringLiteral("Form15");
        QTest::newRow("first login") << QString() << false << QStringLiteral("Form14");
    }
    void addingKeywordsGoesThroughTheAdminGate() {
        QFETCH(QString, admin);
        QFETCH(bool, password);
        QFETCH(QString, shown);
        Env e;
        // The login row needs only that the file exists; no password is typed in this test.
        if (password) e.f.writeFile("data.dat", "x");
        core::state().admin = admin;
        forms().show("Form2");
        Form& s = search();
        auto& add = s.control<CommandButton>("Command3");
        QVERIFY(add.Enabled());
        add.click();
        testing::settle();
        QStringList loaded = forms().loaded();
        // Only Form114 is taken out, unlike in othersLoaded. The search must therefore be closed
        // too, together with Form2, and leave the expected window alone.
        loaded.removeAll("Form114");
        QCOMPARE(loaded, QStringList{shown});
    }
};

// Supplies the main function with an application object, which the windows need. The moc file is
// included below because the class with Q_OBJECT is declared in this source file, and it has to
// come after the class.
QTEST_MAIN(SearchWindowTest)
#include "test_search_window.moc"
