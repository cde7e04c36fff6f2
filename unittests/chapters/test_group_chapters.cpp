// The group chapters on a small content tree: conifers, trees and shrubs and monocots with their
// family lists, requests and woods; the four spore-plant chapters with their fixed list, their
// panel's picture calls and their layout.

#include <QUrl>
#include <QtTest>

#include "chapters/system/spore_chapters.h"
#include "chapters/system/spore_layout.h"
#include "chapters/template/chapter_screen.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/hand_off.h"
#include "core/history.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/rich_text_box.h"

using namespace ui;

namespace {

// The whole text is compared with the recorded dialogs, so a single changed character in the
// application's message fails the tests that expect it: the refused family line, the trees'
// missing list and the spore list missing at load.
const QString kListMissing = QString::fromUtf8(
    "Seznam položek nebyl nalezen! Zkontrolujte instalaci seznamů v adresáři programu.");
// Expected when "all plants" meets a missing family list on Form38 and Form36. Form20 reads plain
// item lists there and answers with kListMissing instead, so the two texts are not
// interchangeable.
const QString kFamiliesMissing =
    QString::fromUtf8("Seznam čeledí nebyl nalezen! Zkontrolujte instalaci adresáři programu.");

// The content a test runs on. Build it before opening a form, because the forms read their lists
// while they load, and keep it alive until the last check, because the dialogs and other fakes are
// reached through it.
struct Env {
    testing::Fixture f;
    // The fixture member is already built when this body runs, so f.root() exists and can be
    // filled with the copied chapters and the shell's content.
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        // The folders of added photos and added files for four groups. mkpath() also creates the
        // missing parents and accepts a folder that is already there. The moss photo folder is the
        // one sporeAddedPhotoRefillsTheList() puts its picture into.
        for (const char* key : {"jehlicnany", "stromy_kere", "jednodelozne", "mechorosty"}) {
            QDir(f.root()).mkpath(QStringLiteral("soubory_uzivatel/pridane_foto/") + key);
            QDir(f.root()).mkpath(QStringLiteral("soubory_uzivatel/pridane_soubory/") + key);
        }
    }
    // Writes the picture and the text under the same stem, so that choosing the list line of that
    // name finds both. Call it before choose(): "smrk ztepilý" gives "smrk ztepilý.jpg" and
    // "texty/smrk ztepilý.rtf".
    void item(const QString& name) {
        testing::writeItemPicture(f.root(), name + ".jpg");
        testing::writeItemText(f.root(), "texty/" + name + ".rtf", QString::fromUtf8("Popis"));
    }
    // Reads a list from the fixture's copy, so expected lines and counts follow the content files
    // and need no numbers written into the tests. Call it before the test removes that file.
    QStringList list(const QString& stem) const {
        return common::readLines(f.path("soubory/seznamy/" + stem + ".txt"));
    }
};

// Loads the form by its name. The reference holds only while the form stays loaded; a click that
// leads to another chapter unloads it, as opensFromItsMenus() checks.
Form& open(const QString& window) {
    return forms().show(window);
}

// Selects by text instead of by position, so the tests do not depend on the order of a list. With
// duplicate lines the first one is taken. The tests check the effects of the selection straight
// after this call.
void choose(Form& w, const QString& list, const QString& line) {
    auto& l = w.control<ListBox>(list);
    const int i = l.items().indexOf(line);
    // On a missing line this returns from the helper only: the test is marked as failed, yet the
    // caller's next statements still run, so the first reported failure is the one to read.
    QVERIFY2(i >= 0, qPrintable(line));
    l.setListIndex(i);
}

// The heading strip above the lists: the general heading or the requested family after a load, the
// chosen family after a click in List2.
QString strip(Form& w) {
    return w.control<RichTextBox>("RichTextBox2").Text();
}

}  // namespace

// Qt Test runs the private slots as tests and pairs a slot with the "_data" slot of the same name.
// The test body runs once per row, and since each body builds its own Env, a row starts from newly
// written content.
class GroupChapters : public QObject {
    Q_OBJECT
  private slots:

    // The family panels' galleries: each picture and caption at its place on the panel (or on
    // its picture), with its text and its ground.
    void panelGalleriesStandInTheirPlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");  // twips
        QTest::addColumn<QString>("text");
        // An invalid colour means that the ground is not checked at all, not that the control is
        // checked to have none.
        QTest::addColumn<QColor>("ground");  // invalid: none
        // The last name, none, is a default QColor, for which isValid() is false; the test skips
        // the ground check on it.
        const QColor yellow = QColor(236, 250, 58), conifer = QColor(210, 239, 95), none;
        const QColor pale = QColor(255, 255, 200);
        // Keeps the rows short. An empty place makes a null rectangle and an empty text an empty
        // string, and the test skips the matching check for both. The place is left, top, width
        // and height, not two corners.
        auto row = [](const char* name, const char* window, const char* control, const char* parent,
                      QRect place, const char* text, QColor ground) {
            QTest::newRow(name) << window << control << parent << place << QString::fromUtf8(text)
                                << ground;
        };
        // The onion's section ends at 120 + 6900 = 7020 across and 120 + 3600 = 3720 down. The
        // right column therefore starts clear of it at 7200, and the thumbnails can begin exactly
        // at 3720.
        row("onion section", "Form38", "Picture5", "Picture13", {120, 120, 6900, 3600}, "", none);
        row("pineapple", "Form38", "Picture4", "Picture13", {7200, 600, 2295, 2835}, "", none);
        row("leek", "Form38", "Picture6", "Picture13", {7200, 4440, 2295, 2835}, "", none);
        row("maize", "Form38", "Picture3", "Picture13", {7200, 7560, 2295, 2235}, "", none);
        // The thumbnails lie below the onion's section and the pineapple's title above its
        // picture, neither over the other.
        row("thumbnail 1", "Form38", "Picture9", "Picture13", {240, 3720, 1455, 1035}, "", none);
        // The thumbnails step by 1680 twips and are 1455 wide, which leaves 225 between
        // neighbours. The last one ends at 5280 + 1455 = 6735, still left of the column at 7200.
        row("thumbnail 2", "Form38", "Picture10", "Picture13", {1920, 3720, 1455, 1035}, "", none);
        row("thumbnail 3", "Form38", "Picture20", "Picture13", {3600, 3720, 1455, 1035}, "", none);
        row("thumbnail 4", "Form38", "Picture8", "Picture13", {5280, 3720, 1455, 1035}, "", none);
        // The title's bottom edge, 30 + 570 = 600, is exactly the top of the pineapple's picture.
        // Making the title taller means moving the picture as well.
        row("pineapple title", "Form38", "Label22", "Picture13", {7200, 30, 2295, 570},
            "exotické ovoce - ananas", yellow);
        row("leek title", "Form38", "Label15", "Picture13", {7080, 4200, 2535, 255},
            "cibulová zelenina - pór", yellow);
        row("maize title", "Form38", "Label23", "Picture13", {7200, 7320, 2295, 255},
            "klas kukuřice seté", yellow);
        // Sits in the gap of the right column: the pineapple's picture ends at 600 + 2835 = 3435
        // and the leek's title starts at 4200, while the teaser runs from 3480 to 4095.
        row("onion teaser", "Form38", "Label47", "Picture13", {7440, 3480, 1335, 615},
            "Proč se při krájení cibule \"musí\" brečet..?!", none);
        // The conifer rows leave the place empty, so they check the parent, the text and the
        // ground but not the position.
        row("yew title", "Form36", "Label22", "Picture13", {}, "semena v dužnatém míšku Tisu",
            conifer);
        row("thuja title", "Form36", "Label23", "Picture13", {}, "šupiny namísto jehlic - ZERAV",
            conifer);
        // This caption and the next two lie on a picture, not on the panel, so their expected
        // parent is that picture.
        row("larch caption", "Form36", "Label27", "Picture5", {},
            "dozrávající samičí šištice modřínu", pale);
        row("pine caption", "Form36", "Label15", "Picture11", {}, "samčí šištice borovice", pale);
        row("fir caption", "Form36", "Label10", "Picture3", {}, "okrasné dřeviny", pale);
        row("related", "Form20", "Label13", "Picture13", {6720, 6480, 1335, 255},
            "Související:", none);
    }
    // Opens the window and checks one control per row. The parent is compared in every row; place,
    // text and ground only where the row gives them.
    void panelGalleriesStandInTheirPlaces() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QColor, ground);
        Env e;
        Form& w = open(window);
        auto& c = w.control<ControlBase>(control);
        // The place is relative to the parent, so the parent is settled first: the same numbers on
        // another parent would be a different spot on the screen.
        QCOMPARE(c.widget()->parentWidget()->objectName(), parent);
        // In whole pixels, as the control takes them.
        const auto px = [](int twips) { return int(std::lround(twips / 15.0)) * 15; };
        // A pixel is 15 twips, so both sides are compared in multiples of 15. A design value of
        // 100 would become round(6.67) = 7 pixels, which is 105 twips, and only that can be read
        // back from the control.
        if (!place.isNull())
            QCOMPARE(
                QRect(c.Left(), c.Top(), c.Width(), c.Height()),
                QRect(px(place.left()), px(place.top()), px(place.width()), px(place.height())));
        // A row with a text must name a Label, because the control is fetched again as that type.
        // Picture rows pass an empty text and never get here.
        if (!text.isEmpty()) QCOMPARE(w.control<Label>(control).Caption(), text);
        if (ground.isValid()) {
            // The palette colour alone proves little: a child widget paints its ground only with
            // autoFillBackground set, so the flag is checked before the colour.
            QVERIFY(c.widget()->autoFillBackground());
            QCOMPARE(c.widget()->palette().color(c.widget()->backgroundRole()), ground);
        }
    }

    // Every text the panels show is there: the onion's parts, the trees' names, the gallery.
    void panelTextsAreAllShown_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("texts");
        // These are whole label texts. The test looks for equal strings, not for parts of them, so
        // the spacing and punctuation must match the panel exactly.
        QTest::newRow("monocots") << "Form38"
                                  << QStringList{"Řez cibule kuchyňské",
                                                 "základ rostoucího stonku",
                                                 "rozmnožovací základ",
                                                 "podpučí",
                                                 "jednotlivé vrstvy - šupiny (slupky)",
                                                 "souběžná žilnatina listů"};
        QTest::newRow("trees and shrubs")
            << "Form20"
            << QStringList{"Listnaté stromy našich lesů",
                           "Buk lesní",
                           "Dub letní",
                           "Javor klen",
                           "Habr obecný",
                           "Ovocné stromy a keře",
                           "Jsou všechny listnaté stromy a keře na podzim opadavé?"};
        // The second text is one string joined from two literals; the blank at the end of the
        // first keeps the words "ulepím" and "ruce" apart.
        QTest::newRow("conifers") << "Form36"
                                  << QStringList{"kvalitní dřevo",
                                                 "Při návštěvě lesa si vždycky \"někde\" ulepím "
                                                 "ruce a ty..?!"};
    }
    void panelTextsAreAllShown() {
        QFETCH(QString, window);
        QFETCH(QStringList, texts);
        Env e;
        Form& w = open(window);
        // isVisible() is true only when all the ancestors are shown too, so without this the
        // labels could not be counted as visible.
        w.window()->show();
        QStringList shown;
        // The search goes down through all levels, so labels lying on a picture inside the panel
        // are found as well as those on the panel itself. Hidden labels are left out.
        for (QLabel* l : w.control<PictureBox>("Picture13").widget()->findChildren<QLabel*>())
            if (l->isVisible()) shown << l->text();
        for (const QString& t : texts) QVERIFY2(shown.contains(t), qPrintable(t));
    }

    // Counts the picture boxes lying directly on the panel. Pictures inside another picture are
    // not counted, and Picture3 is left out by its name.
    void treesPanelHoldsItsGallery() {
        Env e;
        Form& w = open("Form20");
        int pictures = 0;
        // The children are asked for as plain widgets and then sorted by the cast, because labels
        // and buttons may be among them.
        for (QWidget* p : w.control<PictureBox>("Picture13")
                              .widget()
                              ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (dynamic_cast<PictureBox*>(p) && p->objectName() != QLatin1String("Picture3"))
                ++pictures;
        // Adding a picture directly to this panel, or taking one away, changes this number.
        QCOMPARE(pictures, 21);
    }

    // At this point nothing is selected, so the click has to end in a single prompt to choose an
    // item. woodViewer() covers the same button after an item is chosen.
    void coniferWoodPictureSaysClick() {
        Env e;
        Form& w = open("Form36");
        QCOMPARE(w.control<PictureBox>("Picture7").ToolTipText(), QStringLiteral("klikni..."));
        // "dřevo >" with no plant chosen.
        w.control<CommandButton>("Command9").click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{QStringLiteral("Vyber položku!")});
    }
    // The row's window is opened without any request or hand-off, so these are the values a plain
    // load leaves behind. A filled fixedList also decides which kind of chapter the test expects.
    void eachChapterOpensWithItsIdentity_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("ownItem");  // empty: none disabled
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("fixedList");  // the spore chapters' list file
        QTest::newRow("Form36") << "Form36"
                                << QString::fromUtf8("FLAVINKA - NAHOSEMENNÉ - JEHLIČNANY")
                                << QString::fromUtf8("- JEHLIČNANY") << "jehlicnany"
                                << QString::fromUtf8("> Úvod <") << "";
        // The trees and shrubs have no menu item expected to be disabled, and their first button
        // leads to the dicots, in line with Form4 being the window they are opened from.
        QTest::newRow("Form20")
            << "Form20"
            << QString::fromUtf8("FLAVINKA - Stromy a keře - dvouděložných krytosemenných rostlin")
            << QString::fromUtf8("- Stromy a keře") << "" << QString::fromUtf8("> Dvouděložné <")
            << "";
        QTest::newRow("Form38") << "Form38"
                                << QString::fromUtf8(
                                       "FLAVINKA - Krytosemenné - třída: JEDNODĚLOŽNÉ ROSTLINY")
                                << QString::fromUtf8("JEDNODĚLOŽNÉ") << "jednodelozne"
                                << QString::fromUtf8("> Úvod <") << "";
        QTest::newRow("Form39") << "Form39"
                                << QString::fromUtf8("FLAVINKA - nadoddělení: MECHOROSTY")
                                << QString::fromUtf8("- MECHOROSTY") << "mechorosty"
                                << QString::fromUtf8("> Úvod <") << "mechorosty";
        // The captions are compared exactly. This one and Form42's have two blanks after
        // "oddělení:", Form41's has one. The menu item's name goes without diacritics while the
        // list file's name has them.
        QTest::newRow("Form40") << "Form40"
                                << QString::fromUtf8(
                                       "FLAVINKA - nadoddělení: KAPRAĎOROSTY -- > "
                                       "oddělení:  PŘESLIČKY - CÉVNATÉ ROSTLINY")
                                << QString::fromUtf8("- PŘESLIČKY") << "preslicky"
                                << QString::fromUtf8("> Úvod <") << QString::fromUtf8("přesličky");
        QTest::newRow("Form41") << "Form41"
                                << QString::fromUtf8(
                                       "FLAVINKA - nadoddělení: KAPRAĎOROSTY -- > "
                                       "oddělení: KAPRADINY - CÉVNATÉ ROSTLINY")
                                << QString::fromUtf8("- KAPRADINY") << "kapradiny"
                                << QString::fromUtf8("> Úvod <") << "kapradiny";
        QTest::newRow("Form42") << "Form42"
                                << QString::fromUtf8(
                                       "FLAVINKA - nadoddělení: KAPRAĎOROSTY -- > "
                                       "oddělení:  PLAVUNĚ - CÉVNATÉ ROSTLINY")
                                << QString::fromUtf8("- PLAVUNĚ") << "plavune"
                                << QString::fromUtf8("> Úvod <") << QString::fromUtf8("plavuně");
    }
    void eachChapterOpensWithItsIdentity() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(QString, ownItem);
        QFETCH(QString, home);
        QFETCH(QString, fixedList);
        Env e;
        Form& w = open(window);
        // A load must not raise any message. Checking this first puts the dialog's text into the
        // failure, which explains more than a wrong caption later on.
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        QVERIFY(!e.f.app->ended());
        QCOMPARE(w.Caption(), caption);
        QCOMPARE(w.control<Label>("Label2").Caption(), heading);
        QCOMPARE(w.control<CommandButton>("Command1").Caption(), home);
        // The history holds the window's number without its prefix: "Form36".mid(4) is "36". The
        // newest entry stands last.
        QCOMPARE(core::history::entries().last(), window.mid(4));
        if (!ownItem.isEmpty()) QVERIFY(!w.control<MenuItem>(ownItem).Enabled());
        auto& list = w.control<ListBox>("List1");
        // An empty fixedList marks the three chapters with selectors. They start with an empty
        // List1 that waits for a choice, and the checks below, meant for the spore chapters, do
        // not apply to them.
        if (fixedList.isEmpty()) {
            QCOMPARE(list.ListCount(), 0);
            QVERIFY(w.hasControl("Option4") && w.hasControl("List2"));
            return;
        }
        // One fixed list in the file's order, and none of the template's selectors or QR box.
        QCOMPARE(list.items(), e.list(fixedList));
        // The names come from the selector chapters. A control that exists but is hidden would
        // fail here too, since the form must not have it at all.
        for (const char* absent : {"Option1", "Option3", "Option6", "Check5", "Picture12"})
            QVERIFY2(!w.hasControl(absent), absent);
        QVERIFY(w.control<PictureBox>("Picture13").isVisible());
    }

    // The ways in: the main menu's buttons, the dicot menu's and a chapter's "Výuka" items.
    void opensFromItsMenus_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        // The first column is the window to start from, the second the control to click there, the
        // third the window that must take its place.
        QTest::newRow("Jehličnany") << "Form2"
                                    << "Command7"
                                    << "Form36";
        QTest::newRow("Jednoděložné") << "Form2"
                                      << "Command5"
                                      << "Form38";
        QTest::newRow("Mechorosty") << "Form2"
                                    << "Command8"
                                    << "Form39";
        QTest::newRow("Přesličky") << "Form2"
                                   << "Command9"
                                   << "Form40";
        QTest::newRow("Kapradiny") << "Form2"
                                   << "Command10"
                                   << "Form41";
        QTest::newRow("Plavuně") << "Form2"
                                 << "Command2"
                                 << "Form42";
        QTest::newRow("listnaté stromy a keře") << "Form4"
                                                << "Command14"
                                                << "Form20";
        // The last two rows name menu items, the others buttons. There is no column for the kind;
        // the test finds it out from the form.
        QTest::newRow("menu Plavuně") << "Form5"
                                      << "plavune"
                                      << "Form42";
        QTest::newRow("menu Jehličnany") << "Form20"
                                         << "jehlicnany"
                                         << "Form36";
    }
    // Clicks the way in and checks that the target has replaced the starting window, with no
    // message on the way.
    void opensFromItsMenus() {
        QFETCH(QString, from);
        QFETCH(QString, control);
        QFETCH(QString, window);
        Env e;
        Form& w = open(from);
        // find() yields null when the form has no menu item of that name, and the name is then
        // taken as a button's. A name that is neither is left to control() to report.
        if (auto* item = w.find<MenuItem>(control)) {
            // Enabled is checked separately, because the item of the chapter that is open is
            // switched off and would be no way in.
            QVERIFY(item->Enabled());
            item->Click();
        } else {
            auto& button = w.control<CommandButton>(control);
            QVERIFY(button.Enabled());
            button.click();
        }
        // The change of windows is finished only after pending events have run. From here on w
        // must not be used, as its form is expected to be unloaded.
        testing::settle();
        QVERIFY(forms().isLoaded(window));
        // The chapters replace one another: a starting window that stays loaded fails the test
        // even when the target has opened.
        QVERIFY(!forms().isLoaded(from));
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
    }

    // A request above 0 is one request, taken at the load and put back to 0.
    void familyRequestsAreTakenOnce_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("flags");
        // The value stored for each flag before the load. It says how often the request was
        // raised, not how many families are expected.
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QString>("heading");
        const QString trees =
            QString::fromUtf8("Charakteristika listnatých dřevin - STROMY a KEŘE:");
        QTest::newRow("one") << "Form20" << QStringList{QString::fromUtf8("bukovité")} << 1
                             << QStringList{QString::fromUtf8("bukovité")}
                             << QString::fromUtf8("Vybraná čeleď: BUKOVITÉ - Fagaceae");
        // Raised twice, the family still appears once in List2 and the request goes back to 0, not
        // down to 1.
        QTest::newRow("raised twice") << "Form20" << QStringList{QString::fromUtf8("bukovité")} << 2
                                      << QStringList{QString::fromUtf8("bukovité")}
                                      << QString::fromUtf8("Vybraná čeleď: BUKOVITÉ - Fagaceae");
        // The flags are raised as vrbovité, lípovité, but List2 must show lípovité first. The
        // heading can name one family and names vrbovité here, so list order and heading have to
        // be kept apart.
        QTest::newRow("two families")
            << "Form20" << QStringList{QString::fromUtf8("vrbovité"), QString::fromUtf8("lípovité")}
            << 1 << QStringList{QString::fromUtf8("lípovité"), QString::fromUtf8("vrbovité")}
            << QString::fromUtf8("Vybraná čeleď: VRBOVITÉ - Salicaceae");
        QTest::newRow("shared with the minor families")
            << "Form20" << QStringList{QString::fromUtf8("krtičníkovité")} << 1
            << QStringList{QString::fromUtf8("krtičníkovité")}
            << QString::fromUtf8("Vybraná čeleď: KRTIČNÍKOVITÉ - Scrophulariaceae");
        // The conifers take the request into List2 but keep their general heading, unlike the
        // trees, whose heading names the family.
        QTest::newRow("conifers") << "Form36" << QStringList{QString::fromUtf8("borovicovité")} << 2
                                  << QStringList{QString::fromUtf8("borovicovité")}
                                  << QString::fromUtf8(
                                         "Charakteristika nahosemenných - třída: JEHLIČNANY");
        // The monocots ignore requests: List2 stays empty, the heading stays general, and the
        // request must still be 1 afterwards for a chapter that does read it.
        QTest::newRow("monocots read none")
            << "Form38" << QStringList{QString::fromUtf8("bukovité")} << 1 << QStringList{}
            << QString::fromUtf8("Charakteristika JEDNODĚLOŽNÝCH rostlin:");
        (void)trees;
    }
    // Raises the requests, loads the chapter and checks what it took. Where families came in, it
    // then chooses the first one to see that the list filled by a request works like any other.
    void familyRequestsAreTakenOnce() {
        QFETCH(QString, window);
        QFETCH(QStringList, flags);
        QFETCH(int, count);
        QFETCH(QStringList, families);
        QFETCH(QString, heading);
        Env e;
        // A precondition of the row, checked so that a change in the copied content shows up here
        // and not as a wrong result further down.
        QVERIFY(!e.f.exists("soubory_uzivatel/poznamky/stromy_kere.rtf"));  // no notes yet
        // The requests have to be set before open(), because the chapter reads them while it
        // loads.
        for (const QString& f : flags) core::state().familyRequest[f] = int16_t(count);
        Form& w = open(window);
        QCOMPARE(w.control<ListBox>("List2").items(), families);
        QCOMPARE(strip(w), heading);
        // A request offers the families but selects none, so the plants' list is still empty.
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        // What must remain of a request: the full count if the chapter takes none, otherwise 0.
        // With a count of 2 a chapter that merely subtracted one would leave 1 and fail.
        const int16_t left = families.isEmpty() ? int16_t(count) : int16_t(0);
        for (const QString& f : flags) QCOMPARE(core::state().familyRequest.value(f), left);
        // The load went on after the notes: the tabs' file lists are set.
        QVERIFY(!w.control<FileListBox>("File1").Path().isEmpty());
        // The monocots' row ends here, as there is no family to choose.
        if (families.isEmpty()) return;
        choose(w, "List2", families.first());
        QCOMPARE(w.control<ListBox>("List1").items().size(), e.list(families.first()).size());
        // The strip now uses a small "vybraná" and the name as it stands in the list, not the
        // capitals and Latin name of the heading set by the load.
        QCOMPARE(strip(w), QString::fromUtf8("vybraná čeleď: ") + families.first());
    }

    // A family line becomes a file stem only through the path helper.
    void aRefusedFamilyLineCountsAsAMissingList() {
        Env e;
        Form& w = open("Form36");
        // As part of a path this line would lead out of soubory/seznamy. It is added by hand,
        // since the chapter's own families have no such line.
        w.control<ListBox>("List2").AddItem(QStringLiteral("../../poznamky"));
        choose(w, "List2", QStringLiteral("../../poznamky"));
        // One message, the same as for a file that is not there, and no plants in the list: the
        // refused line gets no message of its own.
        QCOMPARE(e.f.dialogs->texts(), QStringList{kListMissing});
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
    }

    void allPlantsStopAtTheFirstMissingList_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("missing");
        // The lists read before the missing one, in the chapter's order. Their lengths add up to
        // the expected number of plants.
        QTest::addColumn<QStringList>("readBefore");
        QTest::addColumn<QString>("message");
        // The missing list comes seventh, so the six before it are already in List1 when the
        // reading stops.
        QTest::newRow("monocots") << "Form38" << QString::fromUtf8("kosatcovité")
                                  << QStringList{QString::fromUtf8("chřestovité"),
                                                 QString::fromUtf8("amarylkovité"),
                                                 QString::fromUtf8("arekovité-palmy"),
                                                 QString::fromUtf8("áronovité"),
                                                 QString::fromUtf8("banánovité"),
                                                 QString::fromUtf8("broméliovité")}
                                  << kFamiliesMissing;
        QTest::newRow("conifers") << "Form36" << QString::fromUtf8("borovicovité")
                                  << QStringList{QString::fromUtf8("blahočetovité")}
                                  << kFamiliesMissing;
        // This chapter reads "stromy" and then "keře", not one list per family, hence the other
        // message.
        QTest::newRow("trees and shrubs")
            << "Form20" << QString::fromUtf8("keře") << QStringList{QString::fromUtf8("stromy")}
            << kListMissing;
    }
    // Takes one list away, asks for all plants and checks that those read so far stay in place.
    void allPlantsStopAtTheFirstMissingList() {
        QFETCH(QString, window);
        QFETCH(QString, missing);
        QFETCH(QStringList, readBefore);
        QFETCH(QString, message);
        Env e;
        // Adds up raw line counts, so the chapter must take over the lines as they are: dropping
        // repeated plants would make List1 shorter than this sum.
        int expected = 0;
        for (const QString& stem : readBefore) expected += e.list(stem).size();
        e.f.removeFile("soubory/seznamy/" + missing + ".txt");
        Form& w = open(window);
        w.control<OptionButton>("Option3").click();
        // One message and no more. Together with the count below it shows that the reading
        // stopped, since lists read after the gap would have made List1 longer.
        QCOMPARE(e.f.dialogs->texts(), QStringList{message});
        QCOMPARE(w.control<ListBox>("List1").ListCount(), expected);
        QCOMPARE(w.control<ListBox>("List2").ListCount(), 0);
    }

    void woodViewer_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");  // empty: the button stays hidden
        // The caption names the wood, not the chosen species: "smrk ztepilý" leads to "DŘEVO -
        // smrk". The oak further down has the full name of its species in the caption.
        QTest::newRow("spruce") << "Form36" << QString::fromUtf8("smrk ztepilý") << "Command9"
                                << QString::fromUtf8("DŘEVO - smrk");
        QTest::newRow("no wood") << "Form36" << QString::fromUtf8("jedle numidská") << "Command9"
                                 << "";
        QTest::newRow("maple") << "Form20" << QString::fromUtf8("javor klen") << "Command24"
                               << QString::fromUtf8("DŘEVO - javor - Acer - javorovité");
        QTest::newRow("sessile oak")
            << "Form20" << QString::fromUtf8("dub zimní") << "Command24"
            << QString::fromUtf8("DŘEVO - příčný řez - dub zimní - Quercus petraea - bukovité");
    }
    // Chooses the item, checks whether the wood button shows, and if so opens the viewer and
    // compares its caption.
    void woodViewer() {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        Env e;
        // The item's picture and text are written before it is chosen, because the test later
        // demands that no message has appeared since the start.
        e.item(item);
        // Gives the viewer a picture and a text for each wood stem, such as "25_smrk.jpg" with
        // "texty/25_smrk.rtf". Without them the check for no messages could not hold.
        for (const char* wood : {"smrk", "javor", "dub_pricny", "dub"}) {
            testing::writeItemPicture(e.f.root(), QStringLiteral("25_%1.jpg").arg(wood));
            testing::writeItemText(e.f.root(), QStringLiteral("texty/25_%1.rtf").arg(wood),
                                   QString::fromUtf8("dřevo"));
        }
        Form& w = open(window);
        // List1 is empty after the load. Adding the line directly spares choosing a family and
        // works even for an item that the copied lists do not hold.
        w.control<ListBox>("List1").AddItem(item);
        choose(w, "List1", item);
        auto& wood = w.control<CommandButton>(button);
        // Covers both kinds of rows: a caption requires a visible button, an empty one a hidden
        // button.
        QCOMPARE(wood.Visible(), !caption.isEmpty());
        if (caption.isEmpty()) return;
        wood.click();
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        QVERIFY(forms().isLoaded("Form25"));
        QCOMPARE(forms().get("Form25").Caption(), caption);
    }

    // The web search looks up the plant, else the family, else the group.
    void webSearchWord_data() {
        QTest::addColumn<QString>("plant");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The only row in which the two searches differ: with nothing chosen, the first takes the
        // Latin name of the group and the second the Czech one.
        QTest::newRow("nothing chosen") << ""
                                        << ""
                                        << "Pinopsida" << QString::fromUtf8("jehličnany");
        QTest::newRow("a family") << "" << QString::fromUtf8("borovicovité")
                                  << QString::fromUtf8("borovicovité")
                                  << QString::fromUtf8("borovicovité");
        QTest::newRow("a plant and a family")
            << QString::fromUtf8("smrk ztepilý") << QString::fromUtf8("borovicovité")
            << QString::fromUtf8("smrk ztepilý") << QString::fromUtf8("smrk ztepilý");
    }
    // Makes the row's choices, clicks both search buttons and compares the addresses handed to the
    // shell.
    void webSearchWord() {
        QFETCH(QString, plant);
        QFETCH(QString, family);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Env e;
        // A cast to a reference throws if the form is not a ChapterScreen, so the type is tested
        // along the way.
        auto& w = dynamic_cast<chapters::ChapterScreen&>(open("Form36"));
        if (!family.isEmpty()) {
            // The family option comes first, as it fills List2; without it there would be no line
            // to choose.
            w.control<OptionButton>("Option5").click();
            choose(w, "List2", family);
        }
        if (!plant.isEmpty()) {
            e.item(plant);
            // List1 gets its plants from the family chosen above. A row with a plant therefore
            // needs a family whose list contains that plant.
            choose(w, "List1", plant);
        }
        // Forgets anything opened before, so that the comparison below sees the two searches and
        // nothing else.
        e.f.fakes.shell->opened.clear();
        w.control<CommandButton>("Command10").click();
        w.control<CommandButton>("Command11").click();
        // The order is that of the clicks. The word is encoded as UTF-8: "smrk ztepilý" becomes
        // "smrk%20ztepil%C3%BD", so neither the blank nor the accent stands raw in the address.
        QCOMPARE(e.f.fakes.shell->opened,
                 (QStringList{settings::search1() + QUrl::toPercentEncoding(first),
                              settings::search2() + QUrl::toPercentEncoding(second)}));
    }

    // The spore chapters' list: a missing file says so and the load goes on; an added photo
    // reads the file again, and a file gone by then costs the list only.
    void sporeListMissingAtLoad() {
        Env e;
        // Removed before the form opens, because the spore chapters read their list during the
        // load.
        e.f.removeFile("soubory/seznamy/mechorosty.txt");
        Form& w = open("Form39");
        QCOMPARE(e.f.dialogs->texts(), QStringList{kListMissing});
        QCOMPARE(e.f.dialogs->messages.first().title, QString::fromUtf8("Chyba"));
        QVERIFY(!e.f.app->ended());
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        // The path of the file list is set only if the load went on past the missing list.
        QVERIFY(!w.control<FileListBox>("File1").Path().isEmpty());
    }

    // Follows the list through three states: as loaded, with a handed-off line at its end, and
    // read again when an added photo is chosen, first with the list file and then without it.
    void sporeAddedPhotoRefillsTheList() {
        Env e;
        // The path is relative to the folder of item pictures, so the ".." leads out of it and
        // into the folder of added photos that Env has made.
        testing::writeItemPicture(e.f.root(),
                                  "../soubory_uzivatel/pridane_foto/mechorosty/mech.jpg");
        Form& w = open("Form39");
        const QStringList lines = e.list("mechorosty");
        QVERIFY(!lines.isEmpty());
        // Hands over a line that the list already has. List1 is now one line longer than the file,
        // which lets the next steps tell a refilled list from an untouched one.
        core::handOffItem("Form39", lines.first());
        auto& list = w.control<ListBox>("List1");
        QCOMPARE(list.items().last(), lines.first());  // unsorted: the hand-off comes last
        auto& photos = w.control<FileListBox>("File1");
        photos.Refresh();
        // Choosing the photo is what refills List1. If the photo were not listed, the index would
        // be -1, nothing would be chosen, and the extra line would fail the comparison below.
        photos.setListIndex(photos.items().indexOf("mech.jpg"));
        QCOMPARE(list.items(), lines);
        e.f.removeFile("soubory/seznamy/mechorosty.txt");
        // Takes the selection back first, so that choosing the same photo again is a real change
        // and not a repeat of the current index.
        photos.setListIndex(-1);
        photos.setListIndex(photos.items().indexOf("mech.jpg"));
        // The list ends up empty and, unlike at the load, no message appears.
        QCOMPARE(list.ListCount(), 0);
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    // A picture and its "+" make the same call; a call without caption or size keeps the
    // picture window's own.
    void sporePanelCalls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        // In twips. A 0 stands for the width that Form28 has when nothing sets its size.
        QTest::addColumn<int>("width");  // 0: the window's own
        QTest::newRow("fossil picture")
            << "Form40"
            << "Picture3" << QString::fromUtf8("FOSILIE - otisk pravěké PŘESLIČKY") << 9000;
        QTest::newRow("fossil +") << "Form40"
                                  << "Command23"
                                  << QString::fromUtf8("FOSILIE - otisk pravěké PŘESLIČKY") << 9000;
        QTest::newRow("moss detail")
            << "Form39"
            << "Command12" << QString::fromUtf8("- obrázek - FLAVINKA") << 0;
        // The call gives a caption but no size, so the two defaults are independent of each other.
        QTest::newRow("fern question") << "Form41"
                                       << "Label10"
                                       << QString::fromUtf8(
                                              "ŽIVOTNÍ CYKLUS KAPRAĎOROSTŮ - PLAVUNĚ, "
                                              "PŘESLIČKY A KAPRADINY")
                                       << 0;
    }
    // Measures the picture window's own width, then runs the control's handler and compares the
    // window that it opened.
    void sporePanelCalls() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(int, width);
        Env e;
        Form& w = open(window);
        // Form28 is opened just to read its width and is then unloaded, so that the handler starts
        // with a new window and a size left over from here cannot pass for its own.
        const int own = forms().get("Form28").Width();
        forms().unload("Form28");
        testing::settle();
        // Searched by the common base type, as the rows name a picture, buttons and a label.
        auto* c = w.find<ControlBase>(control);
        // A control without a handler fails here; the handler is called directly in the next line
        // and must be set.
        QVERIFY(c && c->Click);
        c->Click();
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        Form& pictures = forms().get("Form28");
        QCOMPARE(pictures.Caption(), caption);
        // Less than 15 twips is less than a pixel, which allows for the rounding of the window's
        // width and nothing more.
        QVERIFY(qAbs(pictures.Width() - (width ? width : own)) < 15);
    }

    // The file is removed before the load, yet the message is expected once, after the click. The
    // picture window must not stay open without its picture.
    void sporePanelPictureMissing() {
        Env e;
        e.f.removeFile(QString::fromUtf8("soubory/image/výtrusné/40_otisk2.jpg"));
        Form& w = open("Form40");
        w.control<PictureBox>("Picture3").Click();
        QCOMPARE(e.f.dialogs->texts(),
                 QStringList{QString::fromUtf8(
                     "Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.")});
        QVERIFY(!forms().isLoaded("Form28"));
    }

    // Pictures, captions and buttons of the group panels that the design laid over one another
    // now lie apart, or one whole within the other that carries it; in the item view too (the
    // left column's pictures under the chapter's heading) and in a larger window.
    void panelControlsLieApartOrWithin_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("within");  // b lies whole on a; otherwise they lie apart
        QTest::addColumn<bool>("larger");  // in a window of 1270 x 880
        auto row = [](const char* window, const char* a, const char* b, bool within,
                      bool larger = false) {
            // The suffix keeps the names of rows for the larger window recognisable in the test's
            // output.
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2 %3%4").arg(window, a, b, larger ? " larger" : "")))
                << window << a << b << within << larger;
        };
        row("Form26", "Picture16", "Picture4", false);
        row("Form26", "Picture16", "Picture8", false);
        row("Form26", "Picture8", "Label32", false);
        row("Form26", "Label36", "Command5", false);
        // These buttons lie on the picture as a whole, so they are tested as contained and not as
        // apart.
        for (const char* b : {"Command5", "Command8", "Command12"})
            row("Form26", "Picture9", b, true);
        row("Form37", "Picture13", "Frame2", true);
        row("Form37", "Image6", "Label44", false);
        row("Form37", "Picture3", "Picture7", false);
        row("Form37", "Picture3", "Label35", false);
        row("Form37", "Picture6", "Label35", true);
        row("Form37", "Picture7", "Label22", false);
        row("Form37", "Picture8", "Picture9", false);
        // Frame4 is checked in the larger window, where the panel has been laid out anew; Frame2
        // above is checked at the size the form opens with.
        row("Form37", "Picture13", "Frame4", true, true);
        row("Form38", "Picture5", "Picture9", false);
        row("Form38", "Picture4", "Label22", false);
        row("Form39", "Label2", "Picture9", false);
        row("Form39", "Picture9", "Picture10", false);
        row("Form39", "Picture6", "Command23", true);
        row("Form40", "Label2", "Picture3", false);
        row("Form40", "Picture6", "Picture7", false);
        row("Form40", "Picture6", "Picture10", true);
        row("Form40", "RichTextBox6", "Label31", false);
        row("Form40", "RichTextBox6", "Label32", false);
        row("Form41", "Label2", "Picture9", false);
        row("Form41", "Image7", "Label32", false);
        // The "životní cyklus" button must stay on its picture after enlarging. sporeLayout()
        // checks the same relation in twips, this row on the real widgets.
        row("Form41", "Picture4", "Command24", true, true);
        row("Form42", "Label2", "Picture5", false);
        row("Form42", "Picture5", "Command23", true);
        row("Form42", "Picture6", "Picture3", true);
        // No separator line crosses the left column's pictures in the item view.
        row("Form39", "Line12", "Picture9", false);
        // In the separator rows the line has to be the first name, because the test looks only at
        // the first rectangle to see whether it is a line.
        row("Form42", "Line12", "Picture5", false);
    }
    // Compares two controls in the pixels of the window they share, whatever their parents are.
    void panelControlsLieApartOrWithin() {
        QFETCH(QString, window);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, within);
        QFETCH(bool, larger);
        Env e;
        Form& w = open(window);
        // Resized before the events are processed, so that the new layout has been applied when
        // the positions are read.
        if (larger) w.window()->resize(1270, 880);
        QCoreApplication::processEvents();
        QWidget* top = w.window();
        // A control that does not show lies over nothing.
        auto place = [&w, top](const QString& name) {
            // Controls may have different parents, so their corners are mapped to the window.
            // isVisibleTo() does not depend on the window itself being on the screen. A hidden
            // control gives a null rectangle, which passes as "apart" but fails as "within".
            QWidget* c = w.control<ControlBase>(name).widget();
            return c->isVisibleTo(top) ? QRect(c->mapTo(top, QPoint(0, 0)), c->size()) : QRect();
        };
        const QRect ra = place(a), rb = place(b);
        // Names both controls with position and size, so a failure can be judged without running
        // the program.
        const QString shown = QStringLiteral("%1 %2,%3 %4x%5 / %6 %7,%8 %9x%10")
                                  .arg(a)
                                  .arg(ra.x())
                                  .arg(ra.y())
                                  .arg(ra.width())
                                  .arg(ra.height())
                                  .arg(b)
                                  .arg(rb.x())
                                  .arg(rb.y())
                                  .arg(rb.width())
                                  .arg(rb.height());
        // A pixel's difference is the rounding of twips, as the design's edges meet.
        if (within) {
            // The outer rectangle is widened by one pixel on each side before it must contain the
            // other.
            QVERIFY2(ra.adjusted(-1, -1, 1, 1).contains(rb), qPrintable(shown));
        } else {
            // A line is a pixel thin: it must not cross the other at all.
            const QRect both = ra.intersected(rb);
            // For a pair that includes a line the usual tolerance would be useless: a crossing one
            // pixel high would pass as rounding. Such a pair must not meet at all.
            const bool line = qMin(ra.height(), ra.width()) <= 2;
            // Other pairs may share a strip one pixel wide or high, as neighbours whose edges meet
            // do after rounding.
            QVERIFY2(line ? both.isEmpty() : both.width() <= 1 || both.height() <= 1,
                     qPrintable(shown));
        }
    }

    void sporeLayout_data() {
        // dW and dH are added to a window of 15240 x 11265 twips.
        QTest::addColumn<double>("dW");
        QTest::addColumn<double>("dH");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("large");
        QTest::newRow("base") << 0.0 << 0.0 << true << false;
        // The notes box is 2300 wide at the base size, so 900 more makes exactly 3200, and the
        // fonts stay small. The next row, with 915, gives 3215 and switches to the large ones: the
        // limit itself does not count as large.
        QTest::newRow("notes exactly 3200") << 900.0 << 0.0 << true << false;
        QTest::newRow("wider") << 915.0 << 300.0 << true << true;
        QTest::newRow("too narrow") << -2400.0 << 0.0 << false << false;
        // Here the height is what fails. The layout must stop on either dimension.
        QTest::newRow("too low") << 0.0 << -1500.0 << false << false;
    }
    // Runs the layout calculation without a window: first with default page values, then with the
    // moss and fern pages for what the font size moves. A value of -1 from layoutValue() is how a
    // property that the layout leaves alone is recognised.
    void sporeLayout() {
        QFETCH(double, dW);
        QFETCH(double, dH);
        QFETCH(bool, complete);
        QFETCH(bool, large);
        chapters::SporeLayoutInput in{.outerWidth = 15240 + dW, .outerHeight = 11265 + dH};
        const chapters::LayoutResult r = chapters::sporeLayout(in);
        QCOMPARE(r.complete, complete);
        // Holds for stopped layouts too: the steps recorded before the stop must all be usable,
        // and the rejected value must not be among them.
        for (const chapters::LayoutStep& s : r.steps)
            if (s.property == chapters::LayoutProperty::Width ||
                s.property == chapters::LayoutProperty::Height)
                QVERIFY2(s.value >= 0, qPrintable(s.control));  // stopped, never clamped
        // A stopped layout brings no fonts, and the checks below need all the steps, so these rows
        // end here.
        if (!complete) {
            QVERIFY(r.fonts.empty());
            return;
        }
        QCOMPARE(r.largeFonts, large);
        // The tab control takes the whole change in width: 2500 at the base size, 3415 with dW =
        // 915.
        QCOMPARE(chapters::layoutValue(r, "SSTab1", chapters::LayoutProperty::Width), 2500 + dW);
        // Moves down with the full change in height, for example to 9660 with dH = 300.
        QCOMPARE(chapters::layoutValue(r, "Command1", chapters::LayoutProperty::Top), 9360 + dH);
        // The left column and the panel keep their widths.
        QCOMPARE(chapters::layoutValue(r, "List1", chapters::LayoutProperty::Width), -1.0);
        // In the large fonts the check boxes take more room, and give it back in the small ones.
        chapters::SporeLayoutInput moss = chapters::sporePage("mechorosty")->layout;
        // Only the outer size is replaced in a copy of the page's input, so the page's own
        // settings still shape the result.
        moss.outerWidth = in.outerWidth;
        moss.outerHeight = in.outerHeight;
        const chapters::LayoutResult m = chapters::sporeLayout(moss);
        // In the large fonts the box starts 120 twips further left.
        QCOMPARE(chapters::layoutValue(m, "Check4", chapters::LayoutProperty::Left),
                 large ? 1680.0 : 1800.0);
        // The width grows by 60 twips in the large fonts and must return to 975 in the small ones,
        // so it is checked in both states.
        QCOMPARE(chapters::layoutValue(m, "Check3", chapters::LayoutProperty::Width),
                 large ? 1035.0 : 975.0);
        // The ferns' "životní cyklus" grows leftwards in the large fonts and stays on the
        // picture of the male fern it lies on (8400 + 3735).
        chapters::SporeLayoutInput fern = chapters::sporePage("kapradiny")->layout;
        fern.outerWidth = in.outerWidth;
        fern.outerHeight = in.outerHeight;
        const chapters::LayoutResult f = chapters::sporeLayout(fern);
        // The left edge moves by 195 twips between the two font sizes, from 10680 to 10485.
        const double left = chapters::layoutValue(f, "Command24", chapters::LayoutProperty::Left);
        QCOMPARE(left, large ? 10485.0 : 10680.0);
        // The picture's right edge is at 8400 + 3735 = 12135. The button may therefore be at most
        // 1455 wide in the small fonts and 1650 in the large ones.
        QVERIFY(left + chapters::layoutValue(f, "Command24", chapters::LayoutProperty::Width) <=
                8400 + 3735);
    }
    void sporeLayoutStopsAtTheFirstRejectedValue() {
        // dW -2400: the tab control still fits (100), the notes box (-100) does not.
        const chapters::LayoutResult r =
            chapters::sporeLayout({.outerWidth = 15240 - 2400, .outerHeight = 11265});
        // The step for the tab control is kept and the rejected one for the notes box is not
        // recorded, nor is anything after it.
        QCOMPARE(int(r.steps.size()), 1);
        QCOMPARE(r.steps.front().control, QStringLiteral("SSTab1"));
    }
};

// Provides main() with the application object that the widgets need and runs the slots above. The
// class is declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(GroupChapters)
#include "test_group_chapters.moc"
