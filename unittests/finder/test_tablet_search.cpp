// The tablet search on the chapter content tree: its keyword list, its routing table, the
// jump into the tablet viewer and the touch keyboard it keeps as its own child process.

#include <QtTest>

#include "common/app_folder.h"
#include "common/text_file.h"
#include "content/tablet_content.h"
#include "core/navigation.h"
#include "core/state.h"
#include "finder/search_routing.h"
#include "finder/tablet_search.h"
#include "support/search_tree.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/rich_text_box.h"

using namespace ui;

namespace {

// One text for two failures: a list file missing during the scan and a term's picture missing in
// the viewer.
const QString kMissing =
    QString::fromUtf8("Položka nenalezena! Zkontrolujte instalaci seznamů v adresáři programu.");

// Adds the viewer's content to the chapter tree. The base is constructed first, so the root folder
// is ready when the content is written. As a SearchTree it can also be passed to the shared focus
// check.
struct Env : testing::SearchTree {
    Env() { content::writeTabletContent(f.root()); }
};

// Returns the concrete type because the keyboard tests need its process. The cast is to a
// reference, so a window of another class throws at once and no null gets into the tests.
finder::TabletSearch& search() {
    return dynamic_cast<finder::TabletSearch&>(forms().show("Form136"));
}
// The complete jump: type, click, settle. It sets the text again, so a test that picks an item by
// hand and must not disturb it clicks the button directly.
void find(Form& s, const QString& text) {
    s.control<TextBox>("Text1").setText(text);
    s.control<CommandButton>("Command1").click();
    testing::settle();
}
// Loaded windows without the search and Form114. After a hit, only the viewer Form135 should be
// left.
QStringList othersLoaded() {
    QStringList l = forms().loaded();
    l.removeAll("Form114");
    l.removeAll("Form136");
    return l;
}

// One expected tablet row. A null key marks a plant row, which is the file and its colour and
// leaves the last three fields null by default. A key marks a term row, which must have title,
// picture and text as well. Both kinds open the same viewer, so no window is named.
struct Row {
    const char* file;
    unsigned colour;  // 0: the window background
    const char* key;  // term rows
    const char* title = nullptr;
    const char* picture = nullptr;  // under soubory/
    const char* text = nullptr;     // under soubory/texty/
};
// The tablet routing rows as the tablet search must scan them.
// clang-format off
const Row kRows[] = {
    {"bobovité vše.txt", 0xFFE0C0, nullptr},
    {"pojmy_bobovité.txt", 0xFFE0C0, "bobovité", "Charakteristika BOBOVITÝCH rostlin:", "image/bobovité/05_bobovite.jpg", "skupiny/bobovite.rtf"},
    {"brukvovité vše.txt", 0xFAF0A0, nullptr},
    {"pojmy_brukvovité.txt", 0xFAF0A0, "brukvovité", "Charakteristika BRUKVOVITÝCH rostlin:", "image/brukvovité/11_brukvovite.jpg", "skupiny/brukvovite.rtf"},
    {"brutnákovité vše.txt", 0xDDF8FB, nullptr},
    {"pojmy_brutnákovité.txt", 0xDDF8FB, "brutnákovité", "Charakteristika BRUTNÁKOVITÝCH rostlin:", "image/brutnákovité/06_brutnakovite.jpg", "skupiny/brutnakovite.rtf"},
    {"hluchavkovité vše.txt", 0xE9CDFA, nullptr},
    {"pojmy_hluchavkovité.txt", 0xE9CDFA, "hluchavkovité", "Charakteristika HLUCHAVKOVITÝCH rostlin:", "image/hluchavkovité/29_hluchavkovite.jpg", "skupiny/hluchavkovite.rtf"},
    {"hvězdnicovité vše.txt", 0xE1FB95, nullptr},
    {"pojmy_hvězdnicovité.txt", 0xE1FB95, "hvězdnicovité", "Charakteristika HVĚZDNICOVITÝCH rostlin:", "image/hvězdnicovité/30_hvezdnicovite.jpg", "skupiny/hvezdnicovite.rtf"},
    {"lilkovité vše.txt", 0xFDDC97, nullptr},
    {"pojmy_lilkovité.txt", 0xFDDC97, "lilkovité", "Charakteristika LILKOVITÝCH rostlin:", "image/lilkovité/31_lilkovite.jpg", "skupiny/lilkovite.rtf"},
    {"stromy.txt", 0xC0FFC0, nullptr},
    {"keře.txt",   0xC0FFC0, nullptr},
    {"pojmy_stromy-keře.txt", 0xC0FFC0, "listnaté stromy a keře", "Charakteristika LISTNATÝCH DŘEVIN:", "image/stromy/20_stromy a kere.jpg", "skupiny/stromy_kere.rtf"},
    {"makovité vše.txt", 0xCCD8FF, nullptr},
    {"pojmy_makovité.txt", 0xCCD8FF, "makovité", "Charakteristika MAKOVITÝCH rostlin:", "image/makovité/32_makovite.jpg", "skupiny/makovite.rtf"},
    {"miříkovité vše.txt", 0xE9F768, nullptr},
    {"pojmy_miříkovité.txt", 0xE9F768, "miříkovité", "Charakteristika MIŘÍKOVITÝCH rostlin:", "image/miříkovité/34_mirikovite.jpg", "skupiny/mirikovite.rtf"},
    {"pryskyřníkovité vše.txt", 0xFCD774, nullptr},
    {"pojmy_pryskyřníkovité.txt", 0xFCD774, "pryskyřníkovité", "Charakteristika PRYSKYŘNÍKOVITÝCH rostlin:", "image/pryskyřníkovité/33_pryskyrnikovite.jpg", "skupiny/pryskyrnikovite.rtf"},
    {"růžovité vše.txt", 0xFAD2FA, nullptr},
    {"pojmy_růžovité.txt", 0xFAD2FA, "růžovité", "Charakteristika RŮŽOVITÝCH rostlin:", "image/růžovité/27_ruzovite.jpg", "skupiny/ruzovite.rtf"},
    {"hvozdíkovité.txt",       0xECFA3A,  nullptr},
    {"jitrocelovité.txt",      0xECFA3A,  nullptr},
    {"kakostovité.txt",        0xECFA3A,  nullptr},
    {"konopovité.txt",         0xECFA3A,  nullptr},
    {"kopřivovité.txt",        0xECFA3A,  nullptr},
    {"krtičníkovité.txt",      0xECFA3A,  nullptr},
    {"kyprejovité.txt",        0xECFA3A,  nullptr},
    {"laskavcovité.txt",       0xECFA3A,  nullptr},
    {"leknínovité.txt",        0xECFA3A,  nullptr},
    {"lichořeřišnicovité.txt", 0xECFA3A,  nullptr},
    {"lnovité.txt",            0xECFA3A,  nullptr},
    {"lomikamenovité.txt",     0xECFA3A,  nullptr},
    {"merlíkovité.txt",        0xECFA3A,  nullptr},
    {"mořenovité.txt",         0xECFA3A,  nullptr},
    {"netýkavkovité.txt",      0xECFA3A,  nullptr},
    {"pivoňkovité.txt",        0xECFA3A,  nullptr},
    {"podražcovité.txt",       0xECFA3A,  nullptr},
    {"prustkovité.txt",        0xECFA3A,  nullptr},
    {"prvosenkovité.txt",      0xECFA3A,  nullptr},
    {"pryšcovité.txt",         0xECFA3A,  nullptr},
    {"pupalkovité.txt",        0xECFA3A,  nullptr},
    {"rdesnovité.txt",         0xECFA3A,  nullptr},
    {"rosnatkovité.txt",       0xECFA3A,  nullptr},
    {"routovité.txt",          0xECFA3A,  nullptr},
    {"slézovité.txt",          0xECFA3A,  nullptr},
    {"stružkovcovité.txt",     0xECFA3A,  nullptr},
    {"svlačcovité.txt",        0xECFA3A,  nullptr},
    {"šťavelovité.txt",        0xECFA3A,  nullptr},
    {"štětkovité.txt",         0xECFA3A,  nullptr},
    {"tlusticovité.txt",       0xECFA3A,  nullptr},
    {"třezalkovité.txt",       0xECFA3A,  nullptr},
    {"tykvovité.txt",          0xECFA3A,  nullptr},
    {"vachtovité.txt",         0xECFA3A,  nullptr},
    {"violkovité.txt",         0xECFA3A,  nullptr},
    {"zemědýmovité.txt",       0xECFA3A,  nullptr},
    {"zvonkovité.txt",         0xECFA3A,  nullptr},
    {"amarylkovité.txt",       0xE7DCB6, nullptr},
    {"arekovité-palmy.txt",    0xE7DCB6, nullptr},
    {"áronovité.txt",          0xE7DCB6, nullptr},
    {"banánovité.txt",         0xE7DCB6, nullptr},
    {"broméliovité.txt",       0xE7DCB6, nullptr},
    {"chřestovité.txt",        0xE7DCB6, nullptr},
    {"kosatcovité.txt",        0xE7DCB6, nullptr},
    {"liliovité.txt",          0xE7DCB6, nullptr},
    {"lipnicovité.txt",        0xE7DCB6, nullptr},
    {"ocúnovité.txt",          0xE7DCB6, nullptr},
    {"orobincovité.txt",       0xE7DCB6, nullptr},
    {"sítinovité.txt",         0xE7DCB6, nullptr},
    {"šáchorovité.txt",        0xE7DCB6, nullptr},
    {"vstavačovité.txt",       0xE7DCB6, nullptr},
    {"žlutokapovité.txt",      0xE7DCB6, nullptr},
    {"pojmy_jednoděložné.txt", 0xE7DCB6, "jednoděložné", "Charakteristika JEDNODĚLOŽNÝCH ROSTLIN:", "image/jednoděložné/38_jednodelozne.jpg", "skupiny/jednodelozne.rtf"},
    {"blahočetovité.txt", 0xD2EF5F, nullptr},
    {"borovicovité.txt",  0xD2EF5F, nullptr},
    {"cypřišovité.txt",   0xD2EF5F, nullptr},
    {"tisovcovité.txt",   0xD2EF5F, nullptr},
    {"pojmy_jehličnany.txt", 0xD2EF5F, "jehličnany", "Charakteristika nahosemenných rostlin - JEHLIČNANY:", "image/nahosemenné/jehlicnany.jpg", "skupiny/jehlicnany.rtf"},
    {"pojmy_jinany.txt",     0xD2EF5F, "jinany",     "Charakteristika nahosemenných rostlin - JINANY:",     "image/nahosemenné/jinanyvse.jpg",  "skupiny/jinany.rtf"},
    {"pojmy_cykasy.txt",     0xD2EF5F, "cykasy",     "Charakteristika nahosemenných rostlin - CYKASY:",     "image/nahosemenné/cykasy.jpg",     "skupiny/cykasy.rtf"},
    {"mechorosty.txt", 0xE1FCCF, nullptr},
    {"pojmy_mechorosty.txt", 0xE1FCCF, "mechorosty", "Charakteristika výtrusných rostlin - MECHOROSTY:", "image/výtrusné/mechorosty.jpg", "skupiny/mechorosty.rtf"},
    {"plavuně.txt", 0xE1FCCF, nullptr},
    {"pojmy_plavuně.txt", 0xE1FCCF, "plavuně", "Charakteristika KAPRAĎOROSTŮ - PLAVUNĚ:", "image/výtrusné/plavune.jpg", "skupiny/plavune.rtf"},
    {"přesličky.txt", 0xE1FCCF, nullptr},
    {"pojmy_přesličky.txt", 0xE1FCCF, "přesličky", "Charakteristika KAPRAĎOROSTŮ - PŘESLIČKY:", "image/výtrusné/preslicky.jpg", "skupiny/preslicky.rtf"},
    {"kapradiny.txt", 0xEBFFBD, nullptr},
    {"pojmy_kapradiny.txt",         0xEBFFBD, "kapradiny",          "Charakteristika KAPRAĎOROSTŮ - KAPRADINY:", "image/výtrusné/kapradiny.jpg", "skupiny/kapradiny.rtf"},
    {"pojmy_teorie-flavinka.txt",   0,        "úvod do flavinky",   "ÚVOD DO FLAVINKY",                          "měsíček lékařský_2.jpg",       "teorie flavinka.rtf"},
    {"pojmy_teorie-buňka.txt",      0,        "rostlinná buňka",    "Rostlinná buňka",                           "44_bunka_popis_small.jpg",     "teorie buňka.rtf"},
    {"pojmy_teorie-kořeny.txt",     0,        "kořeny rostlin",     "Kořeny rostlin",                            "70_koreny_2_small.jpg",        "teorie kořeny.rtf"},
    {"pojmy_teorie-stonky.txt",     0,        "stonky rostlin",     "Stonky rostlin",                            "88_stonky_small.jpg",          "teorie stonky.rtf"},
    {"pojmy_teorie-listy.txt",      0,        "listy rostlin",      "Listy rostlin",                             "78_listy_small.jpg",           "teorie listy.rtf"},
    {"pojmy_teorie-květy.txt",      0,        "květy rostlin",      "Květy rostlin",                             "82_kvety.jpg",                 "teorie květy.rtf"},
    {"pojmy_teorie-květenství.txt", 0,        "květenství rostlin", "Květenství rostlin",                        "84_kvetenstvi_small.jpg",      "teorie květenství.rtf"},
};
// clang-format on

}  // namespace

// Each test that opens a window builds its own Env. Settings outside that tree, such as the
// environment variable for the keyboard, have to be put back by the test that sets them.
class TabletSearchTest : public QObject {
    Q_OBJECT
  private slots:
    // Every field is compared in table order, since the jump takes the first file that holds the
    // keyword.
    void theRoutingTableIsTheFixedOne() {
        const auto& rows = finder::tabletRoutes();
        // A different length ends the test before the loop can use an index that kRows does not
        // have.
        QCOMPARE(int(rows.size()), int(std::size(kRows)));
        for (size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(QString::fromUtf8(rows[i].file), QString::fromUtf8(kRows[i].file));
            // A null pointer is compared as an empty string, because plant rows have no key. The
            // small loop further down looks at the pointers themselves for the other three fields.
            QCOMPARE(QString::fromUtf8(rows[i].key ? rows[i].key : ""),
                     QString::fromUtf8(kRows[i].key ? kRows[i].key : ""));
            // The raw numbers are compared, so the 0 of the topic rows has to stay 0 in the table
            // and is turned into the background only when it is shown.
            QCOMPARE(rows[i].colour, kRows[i].colour);
            QCOMPARE(QString::fromUtf8(rows[i].title ? rows[i].title : ""),
                     QString::fromUtf8(kRows[i].title ? kRows[i].title : ""));
            QCOMPARE(QString::fromUtf8(rows[i].picture ? rows[i].picture : ""),
                     QString::fromUtf8(kRows[i].picture ? kRows[i].picture : ""));
            QCOMPARE(QString::fromUtf8(rows[i].text ? rows[i].text : ""),
                     QString::fromUtf8(kRows[i].text ? kRows[i].text : ""));
            // A term row has all of its panel, a plant row none of it.
            for (const char* part : {rows[i].title, rows[i].picture, rows[i].text})
                QCOMPARE(part != nullptr, rows[i].key != nullptr);
        }
        // Every file the list reads is one the jump scans (dřeviny.txt through its two
        // halves), so nothing offered leads nowhere.
        QStringList routed;
        for (const auto& r : rows) routed << QString::fromUtf8(r.file);
        // Checked in one direction only. The jump may scan more files than the list offers, such
        // as stromy.txt and keře.txt, but a file offered and not scanned would give keywords
        // without a target.
        for (const QString& f : finder::tabletKeywordFiles())
            if (f != QString::fromUtf8("dřeviny.txt")) QVERIFY2(routed.contains(f), qPrintable(f));
    }

    // The family in toješťovité.txt has no tablet row, so a word added there must be missing from
    // the list and from the count.
    void theListLeavesOutWhatLeadsNowhere() {
        Env e;
        e.append(QString::fromUtf8("toješťovité.txt"), QString::fromUtf8("zkušební toješť"));
        int lines = 0;
        // Adds up only the files named for the tablet list, which keeps the appended word out of
        // the expected number.
        for (const QString& name : finder::tabletKeywordFiles())
            lines += int(common::readLines(e.file(name)).size());
        Form& s = search();
        // The extra one is the item made of a single space, which the count in the caption leaves
        // out.
        QCOMPARE(s.control<ListBox>("List1").ListCount(), lines + 1);
        QCOMPARE(s.control<Label>("Label2").Caption(),
                 QString::fromUtf8("Klíčových slov: %1").arg(lines));
        QVERIFY(
            !s.control<ListBox>("List1").items().contains(QString::fromUtf8("zkušební toješť")));
    }

    // The count and the line beside it end where the tip and the count begin; their texts still
    // show whole there, the count on at most two lines however many keywords there are.
    void theCountAndTheLineBesideItShowWhole_data() {
        // An empty text keeps the caption that the window has set itself, and the last column is
        // the largest number of lines allowed.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");  // none: the window's own
        QTest::addColumn<int>("lines");
        QTest::newRow("the line beside the count") << "Label1" << QString() << 1;
        QTest::newRow("the count as loaded") << "Label2" << QString() << 2;
        QTest::newRow("a count of six digits")
            << "Label2" << QString::fromUtf8("Klíčových slov: 999999") << 2;
    }
    void theCountAndTheLineBesideItShowWhole() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(int, lines);
        Env e;
        auto& l = search().control<Label>(label);
        // Replaces the caption only in the row that brings its own text; the number in it is
        // larger than the loaded count and so needs more room.
        if (!text.isEmpty()) l.setCaption(text);
        const QFontMetrics fm(l.font());
        // The room inside the label's frame and margins, not its full size, because the text can
        // be drawn only there.
        const QRect room = l.contentsRect();
        // Measures the caption with the label's own alignment and with wrapping at words. If it
        // does not fit, the rectangle grows beyond the room, so the check for containment catches
        // text that is too wide as well as too high.
        const QRect need =
            fm.boundingRect(room, int(l.alignment()) | Qt::TextWordWrap, l.Caption());
        QVERIFY2(room.contains(need), qPrintable(l.Caption()));
        // Limits the number of lines even when the room is high enough for more. With a line
        // spacing of 15 pixels, two lines allow 30, and a third would go beyond that.
        QVERIFY2(need.height() <= lines * fm.lineSpacing(), qPrintable(l.Caption()));
    }

    // The keyword files are read once and kept while none of them changes: a file changed
    // between two opens of the search, even to the same size, or removed, is read anew.
    void aKeywordFileChangedIsReadAnew_data() {
        // Three ways in which a file can change between two openings; the second leaves the size
        // as it was, so only the time can give it away.
        QTest::addColumn<QString>("change");
        QTest::newRow("a line added") << "add";
        QTest::newRow("same size, later time") << "same size";
        QTest::newRow("removed") << "remove";
    }
    // Opens the search three times: first to read the files, then unchanged, then after the
    // change.
    void aKeywordFileChangedIsReadAnew() {
        QFETCH(QString, change);
        Env e;
        const QString file = QString::fromUtf8("jitrocelovité.txt");
        e.append(file, QString::fromUtf8("zkušební jitrocel A"));
        QVERIFY(search().control<ListBox>("List1").items().contains(
            QString::fromUtf8("zkušební jitrocel A")));
        // Unloaded and not just hidden, so that the next call runs the load again and has to
        // decide whether the kept lines still hold.
        forms().unload("Form136");
        // Opened again unchanged: the same list.
        QVERIFY(search().control<ListBox>("List1").items().contains(
            QString::fromUtf8("zkušební jitrocel A")));
        forms().unload("Form136");
        // Taken before the change, as the base from which the later time is set.
        const QDateTime before = QFileInfo(e.file(file)).lastModified();
        if (change == "add") {
            e.append(file, QString::fromUtf8("zkušební jitrocel B"));
        } else if (change == "same size") {
            QStringList lines = common::readLines(e.file(file));
            // The last line is the word appended at the start. A and B are one byte each, so the
            // new line is exactly as long as the old one.
            lines.last() = QString::fromUtf8("zkušební jitrocel B");
            common::writeLines(e.file(file), lines);
        } else {
            QVERIFY(QFile::remove(e.file(file)));
        }
        // A removed file has no time to set, and opening it for writing would create it again.
        if (change != "remove") {
            // Later than the first reading, whatever the clock's steps.
            QFile f(e.file(file));
            // Setting the time needs an open file. Opened for reading and writing it keeps its
            // contents, while opening it for writing alone would empty it.
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Two writes close together can get the same time where the clock of the file system
            // is coarse. Two seconds are added so that the change is certain to look later.
            QVERIFY(f.setFileTime(before.addSecs(2), QFileDevice::FileModificationTime));
        }
        const QStringList items = search().control<ListBox>("List1").items();
        // With a line added both words are listed; with the line replaced only B is; with the file
        // removed neither is, and the load reports it once.
        QCOMPARE(items.contains(QString::fromUtf8("zkušební jitrocel A")), change == "add");
        QCOMPARE(items.contains(QString::fromUtf8("zkušební jitrocel B")), change != "remove");
        QCOMPARE(e.f.dialogs->messages.size(), change == "remove" ? 1 : 0);
    }

    // A search window made ahead and loaded later shows the files as they are at its load.
    void aWindowMadeAheadReadsAtItsLoad() {
        Env e;
        const QString file = QString::fromUtf8("jitrocelovité.txt");
        e.append(file, QString::fromUtf8("zkušební jitrocel A"));
        // Makes the window without showing it, so that its load is still to come when the file
        // changes.
        QVERIFY(forms().prepare("Form136"));
        // Lets the event loop run for a while, so that work started ahead gets its chance to
        // finish before the file changes. Without the wait, an early reading might go unnoticed.
        QTest::qWait(700);
        e.append(file, QString::fromUtf8("zkušební jitrocel B"));
        const QStringList items = search().control<ListBox>("List1").items();
        QVERIFY(items.contains(QString::fromUtf8("zkušební jitrocel A")));
        QVERIFY(items.contains(QString::fromUtf8("zkušební jitrocel B")));
    }

    // A keyword found first in a row's file fills the viewer: a plant becomes its only list
    // line in the row's colour, a term shows the characteristic of its group or topic.
    void everyRowFillsTheViewer() {
        Env e;
        const QString keyword = QString::fromUtf8("zkušební heslo");
        for (const Row& r : kRows) {
            const QString where = QString::fromUtf8(r.file);
            // Some files scanned by the jump may not exist in the tree. An empty array stands for
            // such a file and tells the end of the round to remove it instead of writing it back.
            const QByteArray original =
                common::fileExists(e.file(where)) ? common::readBytes(e.file(where)) : QByteArray();
            e.append(where, keyword);
            forms().show("Form2");
            Form& s = search();
            s.control<TextBox>("Text1").setText(keyword);
            // For a keyword that the list has not read, typing selects nothing and the jump would
            // only beep. The item is added and selected by hand, so the row can be tested all the
            // same.
            if (s.control<ListBox>("List1").Text() != keyword) {
                // Read by the jump only (the halves of dřeviny.txt and the spore plants).
                s.control<ListBox>("List1").AddItem(keyword);
                s.control<ListBox>("List1").setListIndex(
                    int(s.control<ListBox>("List1").items().indexOf(keyword)));
            }
            // Sets the same text once more before the click; the item is in the list by now, so
            // the selection stands either way.
            find(s, keyword);
            QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(where));
            // Form2 was open before the jump, so this shows both that it was closed and that the
            // viewer is the only window opened.
            QVERIFY2(othersLoaded() == QStringList{"Form135"}, qPrintable(where));
            QVERIFY(s.isVisible());
            Form& viewer = forms().get("Form135");
            if (!r.key) {
                auto& list = viewer.control<ListBox>("List1");
                // The whole list is compared, so anything the viewer would list by itself must
                // have been replaced by the one plant.
                QVERIFY2(list.items() == QStringList{keyword}, qPrintable(where));
                QVERIFY(list.Enabled());
                QVERIFY(!viewer.control<ControlBase>("Frame3").Visible());
                QVERIFY(viewer.control<ControlBase>("Command18").Visible());
                // The row's colour has to reach both the list and the frame around the content, so
                // both are checked.
                QVERIFY2(list.BackColor() == ui::fromRgb(r.colour), qPrintable(where));
                QVERIFY2(viewer.control<Frame>("Frame2").BackColor() == ui::fromRgb(r.colour),
                         qPrintable(where));
            } else {
                // The jump leaves the key in the shared state. It is cleared at the end of each
                // round, so a value from the row before cannot make this check pass.
                QCOMPARE(core::state().tabletGroupKey, QString::fromUtf8(r.key));
                QVERIFY(viewer.control<ControlBase>("Frame1").Visible());
                // These buttons have to be hidden while a characteristic is shown; on failure the
                // name of the button is printed.
                for (const char* button :
                     {"Command4", "Command5", "Command6", "Command8", "Command9"})
                    QVERIFY2(!viewer.control<ControlBase>(button).Visible(), button);
                QCOMPARE(viewer.control<RichTextBox>("RichTextBox2").Text(),
                         QString::fromUtf8(r.title));
                // A colour of 0 is not black here: the topic rows take the base colour of the
                // palette, while a group such as makovité gets its own 0xCCD8FF.
                const QColor back = r.colour ? ui::fromRgb(r.colour)
                                             : QGuiApplication::palette().color(QPalette::Base);
                QVERIFY2(viewer.control<Frame>("Frame2").BackColor() == back, qPrintable(where));
                QVERIFY2(viewer.control<RichTextBox>("RichTextBox1").BackColor() == back,
                         qPrintable(where));
                // Checks only that some text was loaded; which text belongs to the row is settled
                // by the table comparison.
                QVERIFY2(!viewer.control<RichTextBox>("RichTextBox1").Text().isEmpty(),
                         qPrintable(where));
                QVERIFY2(viewer.control<PictureBox>("Picture1").hasPicture(), qPrintable(where));
            }
            // Windows go first, then the shared state and the file, so the next row starts from
            // the tree as it was built.
            forms().unloadAll();
            testing::settle();
            core::state().tabletGroupKey.clear();
            if (original.isEmpty())
                QFile::remove(e.file(where));
            else
                common::writeBytes(e.file(where), original);
        }
    }

    // After a jump by the mouse the search stands in front of the viewer with the keyword box
    // focused: the next letter typed goes into the box.
    void theBoxHasTheFocusAfterAJump() {
        Env e;
        // The same helper as for the chapter search, here with the tablet search's form. The first
        // row is a plant, so the jump leads to the viewer.
        QVERIFY(testing::typingGoesOnAfterAJump(e, QString::fromUtf8(kRows[0].file), "Form136"));
        QCOMPARE(othersLoaded(), QStringList{"Form135"});
    }

    void noHitClosesNothingAndSaysNothing() {
        Env e;
        // The viewer is already open, so the test can see whether a jump without a hit closes it.
        forms().show("Form135");
        Form& s = search();
        s.control<TextBox>("Text1").setText("qq");
        auto& list = s.control<ListBox>("List1");
        // Selected after the typing, because a change of the text may move the selection.
        list.setListIndex(int(list.items().indexOf(" ")));
        // Clicked directly and not through find, which would set the text again after the item has
        // been picked.
        s.control<CommandButton>("Command1").click();
        testing::settle();
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QCOMPARE(othersLoaded(), QStringList{"Form135"});
        // Without a message the beep is the only sign that nothing was found, and it must come
        // exactly once.
        QCOMPARE(e.f.dialogs->beeps, 1);
    }

    // The removed keře.txt is row 14 and the plant's file is row 25, so the scan meets the gap
    // before it can find the plant.
    void aMissingFileSaysSoAndClosesNothing() {
        Env e;
        const QString plant = QString::fromUtf8("zkušební jitrocel");
        e.append(QString::fromUtf8("jitrocelovité.txt"), plant);
        forms().show("Form135");
        Form& s = search();
        // The window is already loaded at this point, so the message below can come only from the
        // jump.
        QVERIFY(QFile::remove(e.file(QString::fromUtf8("keře.txt"))));
        find(s, plant);
        QCOMPARE(e.f.dialogs->texts(), QStringList{kMissing});
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbCritical));
        QCOMPARE(othersLoaded(), QStringList{"Form135"});
    }

    // A term's picture missing says so, as a missing list file does; its text missing ends
    // the jump quietly. The viewer keeps what was set before.
    void aTermWithAMissingFile_data() {
        // The paths are relative to the root of the tree, not to the folder of the keyword lists.
        // The last column says whether the missing file is reported.
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("message");
        QTest::newRow("family picture") << "pojmy_makovité.txt"
                                        << "soubory/image/makovité/32_makovite.jpg" << true;
        QTest::newRow("topic picture") << "pojmy_teorie-květy.txt"
                                       << "soubory/82_kvety.jpg" << true;
        QTest::newRow("family text") << "pojmy_makovité.txt"
                                     << "soubory/texty/skupiny/makovite.rtf" << false;
        // This text is not named in the table row, yet the term needs it too, and its absence ends
        // the jump as quietly as that of the row's own text.
        QTest::newRow("frame text") << "pojmy_teorie-květy.txt"
                                    << "soubory/texty/skupiny/charakteristika.rtf" << false;
    }
    // The four cases together fix the order of steps: the viewer opens, the key and the title are
    // set, the picture and texts are loaded, and Frame1 is shown last.
    void aTermWithAMissingFile() {
        QFETCH(QString, term);
        QFETCH(QString, file);
        QFETCH(bool, message);
        Env e;
        const QString keyword = QString::fromUtf8("zkušební pojem");
        e.append(term, keyword);
        QVERIFY(QFile::remove(e.f.root() + "/" + file));
        Form& s = search();
        find(s, keyword);
        QCOMPARE(e.f.dialogs->texts(), message ? QStringList{kMissing} : QStringList{});
        if (message) QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbCritical));
        // Unlike a missing list file, a missing picture or text is met only after the row has been
        // found, so the viewer is open by then.
        QCOMPARE(othersLoaded(), QStringList{"Form135"});
        Form& viewer = forms().get("Form135");
        // A completed jump shows this frame, so while it is hidden the jump has stopped before its
        // last step.
        QVERIFY(!viewer.control<ControlBase>("Frame1").Visible());
        QVERIFY(!core::state().tabletGroupKey.isEmpty());
        // The title is in place although a later file was missing. Topic rows begin with their own
        // name and family rows with the word Charakteristika, so the expected beginning depends on
        // the term.
        QVERIFY(viewer.control<RichTextBox>("RichTextBox2")
                    .Text()
                    .startsWith(
                        QString::fromUtf8(term.contains("teorie") ? "Květy" : "Charakteristika")));
    }

    // The marker is the file neklaves.dat. With it, focus in the keyword box must not start the
    // keyboard, while the button still does.
    void theKeyboardIsOneChildOfTheWindow_data() {
        QTest::addColumn<bool>("marker");
        QTest::newRow("focus starts it") << false;
        QTest::newRow("marker: only the button") << true;
    }
    void theKeyboardIsOneChildOfTheWindow() {
        QFETCH(bool, marker);
        Env e;
        if (marker) e.f.writeFile("neklaves.dat", "");
        // Puts a process that just waits in place of the keyboard. It lasts 30 seconds, long
        // enough not to end by itself between the checks, and it opens no window.
        qputenv("FLAVINKA_KEYBOARD", "/bin/sleep 30");
        auto& s = search();
        // The focus event is raised by a direct call, so the test does not depend on the desktop
        // giving the window the focus.
        s.control<TextBox>("Text1").GotFocus();
        // A process still starting counts as running here, so there is no need to wait. Only the
        // row with the marker may have none.
        QCOMPARE(s.keyboard().state() != QProcess::NotRunning, !marker);
        s.control<CommandButton>("Command3").click();
        // The wait also succeeds when the process is already running, so it fits both rows. The
        // process number is read only after it, since there is none before the start.
        QVERIFY(s.keyboard().waitForStarted(5000));
        const qint64 pid = s.keyboard().processId();
        // Focus again, or the button again, while it runs: still the same one.
        s.control<TextBox>("Text1").GotFocus();
        s.control<CommandButton>("Command3").click();
        // An equal process number shows that no second keyboard was started and that the first was
        // not replaced.
        QCOMPARE(s.keyboard().processId(), pid);
        QVERIFY(e.f.dialogs->messages.isEmpty());
        // The jump stops it, hit or not.
        find(s, QString::fromUtf8("šešulka"));
        // The window is looked up by its name again and not reached through the earlier reference,
        // so the check applies to the search that is loaded after the jump.
        QCOMPARE(forms().find<finder::TabletSearch>("Form136")->keyboard().state(),
                 QProcess::NotRunning);
        // The variable belongs to the whole test process. The next test expects no keyboard at all
        // and would start the waiting process if this were left set.
        qunsetenv("FLAVINKA_KEYBOARD");
    }

    // Here neither the variable nor the fake system offers a keyboard. Focus comes without the
    // user asking for one, so it stays silent, and only the button gives a message.
    void noKeyboardIsOnlyReportedByTheButton() {
        Env e;
        auto& s = search();
        s.control<TextBox>("Text1").GotFocus();
        QVERIFY(e.f.dialogs->messages.isEmpty());
        s.control<CommandButton>("Command3").click();
        // One message after both actions, so the focus has added none of its own.
        QCOMPARE(e.f.dialogs->messages.size(), 1);
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Klávesnice"));
    }

    // With FLAVINKA_SHOTS set, pictures of the tablet search and of the viewer after a jump to
    // a term are saved there.
    void pictures() {
        // Read before the tree is built, so a normal run skips the test at no cost. The folder has
        // to exist already, because saving a picture does not create it.
        const QString dir = qEnvironmentVariable("FLAVINKA_SHOTS");
        if (dir.isEmpty()) QSKIP("FLAVINKA_SHOTS not set");
        Env e;
        const QString keyword = QString::fromUtf8("zkušební pojem");
        e.append(QString::fromUtf8("pojmy_jinany.txt"), keyword);
        Form& s = search();
        // Typed before the first picture, so that the search is shown with its keyword in place;
        // find then repeats the text and makes the jump for the second one.
        s.control<TextBox>("Text1").setText(keyword);
        testing::settle();
        s.window()->grab().save(dir + "/tablet-search.png");
        find(s, keyword);
        forms().get("Form135").window()->grab().save(dir + "/tablet-viewer-term.png");
    }
};

// Creates the application and runs the class as a program of its own. The moc output for the class
// is included after it, as it needs the full declaration.
QTEST_MAIN(TabletSearchTest)
#include "test_tablet_search.moc"
