// The tablet viewer: its load and user-name rule, the start menu, the group and topic browser,
// the item detail with its picture buttons, the one row of the page buttons, what the tablet
// search sets, and how tablet mode ends.

#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include "common/text_file.h"
#include "common/version.h"
#include "content/tablet_content.h"
#include "core/navigation.h"
#include "core/state.h"
#include "core/tablet_view.h"
#include "quizzes/stand_ins.h"
#include "shell/tablet/tablet_tables.h"
#include "shell/tablet/tablet_viewer.h"
#include "shell/tablet/wide_buttons.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "support/input.h"
#include "ui/combo_box.h"
#include "ui/forms.h"
#include "ui/rich_text_box.h"

using testing::Fixture;
using testing::hover;
using testing::press;
using namespace ui;

namespace {

// Drives the tablet viewer, Form135, through its own controls on a freshly written content tree,
// then reads back texts, colours, visibility and the shared core::state(). The start menu Frame3
// gives way to the browser Frame4, where a group fills a list, and an item, a topic or a
// characteristic opens the detail panel Frame1 on top. Files have to be in place, or removed,
// before the click that reads them. Search results come in through core::TabletView, and
// tabletGroupKey in the state decides whether the page buttons follow the search or the browser.
const QString kBobovite = QStringLiteral("dvouděložné - bobovité");
// What a missing page file reports. Item pictures, item descriptions and topic texts have wordings
// of their own, which their tests spell out.
const QString kNotFound =
    QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci v adresáři programu.");

// The memory game as far as the viewer needs it: its "Konec" hidden at start.
class GameStandIn : public Form {
  public:
    GameStandIn() : Form(QStringLiteral("Form129")) {}

  protected:
    // Command4 starts hidden so that windowsBesideAndTheEnd() can tell that the viewer was the one
    // to show it.
    void setup() override { add<CommandButton>("Command4", 0, 0, 1000, 400).setVisible(false); }
};

// Selects by text, since the box is sorted and a fixed index would shift with a new group. Setting
// the index acts as the user's choice: the tests expect the list to be filled when this returns.
void chooseGroup(Form& w, const QString& group) {
    auto& combo = w.control<ComboBox>("Combo1");
    combo.setListIndex(combo.findText(group));
}

// The counterpart for topics. A line that is not in the list gives index -1, which chooses
// nothing, so the wording must match the topic table exactly.
void chooseTopic(Form& w, const QString& topic) {
    auto& list = w.control<ListBox>("List2");
    list.setListIndex(list.items().indexOf(topic));
}

// Trimmed, because a rich text may end in line breaks that do not matter here. An empty result
// therefore means that no words are shown, not that the text has no characters.
QString mainText(Form& w) {
    return w.control<RichTextBox>("RichTextBox1").Text().trimmed();
}

// Asks through ControlBase, so that one helper serves frames, lists, labels and buttons alike.
bool shows(Form& w, const char* control) {
    return w.control<ControlBase>(control).Visible();
}

}  // namespace

// The tests share only f_, which is made anew for each of them, so they can run in any order or
// singly.
class TabletViewer : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls this before each test function and again before each data row, so a file
    // removed in one row is back in the next. The fixture comes first because the content is
    // written under its root.
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
        content::writeTabletContent(f_->root());
    }
    // Runs after a failed check too. Dropping the fixture here means the old one is gone before
    // init() builds the next; assigning over it there would build the new one while the old still
    // lived.
    void cleanup() { f_.reset(); }

    // QtTest runs private slots that take no arguments and return void. This helper and text()
    // take arguments and viewer() returns a form, so none of them is run as a test. The folder is
    // made first because a name may carry one, as "klíč/květy modré.txt" does.
    void list(const QString& file, const QStringList& lines) {
        QDir().mkpath(QFileInfo(f_->path("soubory/seznamy/" + file)).absolutePath());
        common::writeLines(f_->path("soubory/seznamy/" + file), lines);
    }
    // The path counts from the soubory folder, so notes, which live beside it, are reached with
    // "../soubory_uzivatel/...".
    void text(const QString& relative, const QString& words) {
        testing::writeItemText(f_->root(), relative, words);
    }
    // Showing the form is what loads it, so state and files that the load depends on have to be
    // set before this call. After an unload it gives a fresh viewer with the start menu open.
    Form& viewer() { return forms().show("Form135"); }

    // A name already set wins over the log-on name. Otherwise the log-on name is taken, cut to 100
    // characters, or dropped if it holds something like the slash in "a/b". An empty name is a
    // valid outcome.
    void userNameRule_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("logon");
        QTest::addColumn<QString>("name");
        QTest::newRow("name from the test menu stays") << "Eva"
                                                       << "zak"
                                                       << "Eva";
        QTest::newRow("log-on name") << ""
                                     << "zak"
                                     << "zak";
        QTest::newRow("no log-on name") << ""
                                        << ""
                                        << "";
        QTest::newRow("log-on name the test menu refuses") << ""
                                                           << "a/b"
                                                           << "";
        QTest::newRow("over-long log-on name is cut")
            << "" << QString(300, 'x') << QString(100, 'x');
    }
    void userNameRule() {
        QFETCH(QString, current);
        QFETCH(QString, logon);
        QFETCH(QString, name);
        // Both sources are set before the viewer is shown, since the name is settled while it
        // loads.
        core::state().jmeno = current;
        f_->fakes.system->logon = logon;
        Form& w = viewer();
        QCOMPARE(core::state().jmeno, name);
        QCOMPARE(w.control<TextBox>("Text1").Text(), name);
        // With no name the captions simply end after "pro: "; the prefix stays.
        QCOMPARE(w.control<CommandButton>("Command7").Caption(),
                 QStringLiteral("TESTY - A, B, C, D - pro: ") + name);
        QCOMPARE(w.control<CommandButton>("Command20").Caption(),
                 QStringLiteral("TESTY - Chytni a táhni - pro: ") + name);
        // A refused or shortened name is handled without telling the user.
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // Starts from Form2 and its real button rather than viewer(), so that the handover between the
    // two windows is covered as well.
    void opensOverTheWholeScreen() {
        forms().show("Form2").control<CommandButton>("Command22").click();
        // The old window is expected to be gone only after pending events have run, hence the
        // settle before asking.
        testing::settle();
        QVERIFY(!forms().isLoaded("Form2"));
        Form& w = forms().get("Form135");
        QVERIFY(w.isVisible());
        QVERIFY(w.window()->windowFlags() & Qt::FramelessWindowHint);
        // The available geometry leaves out space the desktop reserves, such as a task bar, so the
        // viewer fills that area and not the full screen.
        QCOMPARE(w.window()->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        QVERIFY(shows(w, "Frame3") && !shows(w, "Frame1"));
        auto& items = w.control<ListBox>("List1");
        QCOMPARE(items.items(), QStringList{QStringLiteral("- začni výběrem v horní roletě...")});
        // The line in the list is only a hint. Disabled, it cannot be chosen and taken for an item
        // name.
        QVERIFY(!items.isEnabled());
        QCOMPARE(w.control<PictureBox>("Picture1").ToolTipText(),
                 QStringLiteral("kliknutím zavřít..."));
        // The ten criterion groups lead the sorted box.
        const QStringList groups = w.control<ComboBox>("Combo1").items();
        // Thirty is the whole group table: the star sorts before letters, which puts the ten
        // starred names at indexes 0 to 9 and the 20 plant groups behind them.
        QCOMPARE(groups.size(), 30);
        for (int i = 0; i < groups.size(); ++i) QCOMPARE(groups[i].startsWith('*'), i < 10);
        // "Vyhledat..." waits in the browser, which is not open yet.
        QVERIFY(!w.control<CommandButton>("Command18").isEnabled());
        // The memory game, the tablet search and both custom tests are built.
        for (const char* b : {"Command19", "Command10", "Command7", "Command20"})
            QVERIFY2(w.control<CommandButton>(b).isEnabled(), b);
    }

    // The viewer's buttons span the screen; their faces are drawn from narrow ones, pixel for
    // pixel what the program's style draws, in every state a button shows.
    void wideButtonFacesAreTheStylesOwn_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("isDefault");
        // Held as an int because the data column is one; the test turns it back into a
        // QStyle::State before drawing.
        const int plain = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active;
        const QSize start(1900, 99);
        QTest::newRow("start menu") << start << plain << false;
        QTest::newRow("focused") << start << (plain | QStyle::State_HasFocus) << false;
        QTest::newRow("under the mouse") << start << (plain | QStyle::State_MouseOver) << false;
        QTest::newRow("pressed") << start << int(QStyle::State_Enabled | QStyle::State_Sunken)
                                 << false;
        QTest::newRow("default button") << start << plain << true;
        QTest::newRow("disabled") << start << int(QStyle::State_Raised) << false;
        QTest::newRow("browser row") << QSize(947, 59) << plain << false;
        QTest::newRow("just wide enough") << QSize(65, 30) << plain << false;
        QTest::newRow("narrow") << QSize(40, 30) << plain << false;
        // The extreme case: a face one pixel high has no room for separate top and bottom edges,
        // and still has to match.
        QTest::newRow("one row high") << QSize(500, 1) << plain << false;
    }
    // Paints the same option once with the viewer's style and once with Fusion into equal images
    // and compares them as a whole, so a single differing pixel fails.
    void wideButtonFacesAreTheStylesOwn() {
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(bool, isDefault);
        Form& w = viewer();
        auto& b = w.control<CommandButton>("Command2");
        QCOMPARE(b.style(), shell::wideButtonStyle());
        QStyleOptionButton option;
        // Takes palette, font metrics and direction from the real button. It also sets rectangle
        // and state, so the row's own values have to be assigned after it.
        option.initFrom(&b);
        option.rect = QRect(QPoint(3, 2), size);
        option.state = QStyle::State(state);
        option.text = b.text();
        if (isDefault) option.features |= QStyleOptionButton::DefaultButton;
        const auto draw = [&](QStyle* style) {
            // The rectangle starts at (3, 2) and the image is 6 wider and 4 higher, which leaves a
            // margin all round. A style that ignored the offset or painted outside its rectangle
            // would change pixels there.
            QImage out(size + QSize(6, 4), QImage::Format_ARGB32_Premultiplied);
            // A tinted ground, not white or transparent, shows through half-transparent edges, so
            // their blending is compared too.
            out.fill(QColor(225, 240, 215));
            QPainter p(&out);
            style->drawControl(QStyle::CE_PushButton, &option, &p, &b);
            return out;
        };
        // The factory hands over ownership of the style, hence the smart pointer.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        // Twice: the second time the styles draw from what they kept.
        for (int round = 0; round < 2; ++round)
            QCOMPARE(draw(shell::wideButtonStyle()), draw(fusion.get()));
    }

    // The window carries a background picture of its own, leaves on a pale green ground, and
    // it shows round the start menu's buttons and round the browser's lists, the same in the
    // same place of the window.
    void backgroundPicture() {
        Form& w = viewer();
        QWidget* start = w.control<Frame>("Frame3").widget();
        QWidget* browser = w.control<Frame>("Frame4").widget();
        // Taken before the click, because the start menu is hidden once the browser is open.
        const QImage menu = start->grab().toImage();
        QWidget* overview = w.control<CommandButton>("Command2").widget();
        QTest::mouseClick(overview, Qt::LeftButton, {}, overview->rect().center());
        QVERIFY(!shows(w, "Frame3") && browser->isVisible());
        const QImage list = browser->grab().toImage();
        // Everywhere round the controls of both panels the same: the pale ground, and leaves
        // (a deeper green) at the corners.
        int compared = 0, ground = 0, leaf = 0;
        // Every thirteenth pixel in both directions is enough to meet ground and leaves, at a
        // small part of the cost of comparing all of them.
        for (int y = 0; y < menu.height(); y += 13)
            for (int x = 0; x < menu.width(); x += 13) {
                const QPoint at(x, y);
                // The two panels need not start at the same place, so the point goes through the
                // window's client area to find the same spot in the other one.
                const QPoint there = browser->mapFrom(w.client(), start->mapTo(w.client(), at));
                // Skips points covered by a control in either panel, and points that fall outside
                // the second picture; only bare background can be compared.
                if (start->childAt(at) || !list.rect().contains(there) || browser->childAt(there))
                    continue;
                const QColor c(menu.pixel(at));
                QCOMPARE(QColor(list.pixel(there)), c);
                ++compared;
                // Two loose classes by colour: red from 200 up is ground; red below 190 with green
                // more than 20 above it is leaf. A pixel of (150, 190, 140) counts as leaf, one
                // with red at 195 as neither.
                if (c.red() >= 200) ++ground;
                if (c.red() < 190 && c.green() > c.red() + 20) ++leaf;
            }
        // Without a minimum the test would pass with no point compared, for instance if controls
        // covered everything. The second check rejects a flat colour that is the same in both
        // panels.
        QVERIFY(compared > 100);
        QVERIFY2(ground > 20 && leaf > 5, "a plain ground, no leaves");
    }

    // Esc goes back one level at a time: from the browser to the start menu, with the viewer still
    // loaded, and from the start menu out to Form2.
    void escapeEndsOrGoesBack() {
        Form& w = viewer();
        w.control<CommandButton>("Command2").click();
        QVERIFY(!shows(w, "Frame3"));
        QVERIFY(shows(w, "Combo1") && shows(w, "Label1") && !shows(w, "List2"));
        press(w, Qt::Key_Escape);
        QVERIFY(shows(w, "Frame3"));
        QVERIFY(forms().isLoaded("Form135"));
        // The second half begins with a fresh viewer, so its Esc meets a start menu that has not
        // been left before.
        forms().unload("Form135");
        testing::settle();
        Form& again = viewer();
        press(again, Qt::Key_Escape);
        testing::settle();
        QVERIFY(!forms().isLoaded("Form135"));
        QVERIFY(forms().get("Form2").isVisible());
    }

    void groupFillsTheList_data() {
        // Covers how a group turns into a list: its files are read in order, merged and sorted,
        // and the count label follows the merged list. An empty button column means that the
        // characteristic button is hidden.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("files");  // "file:line|line"
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("button");
        QTest::newRow("four conifer files in one sorted list")
            << "nahosemenné - jehličnany"
            << QStringList{"borovicovité.txt:smrk ztepilý|borovice lesní",
                           "cypřišovité.txt:jalovec obecný", "tisovcovité.txt:tis červený",
                           "blahočetovité.txt:blahočet chilský"}
            << QStringList{"blahočet chilský", "borovice lesní", "jalovec obecný", "smrk ztepilý",
                           "tis červený"}
            << "Charakteristika: JEHLIČNANY";
        QTest::newRow("one fixed line") << "nahosemenné - cykasy" << QStringList{}
                                        << QStringList{"cykas"} << "Charakteristika: CYKASY";
        // The doubled bar stands for an empty line in the file. It becomes an item of its own,
        // sorts to the front and is counted, so the label says 3.
        QTest::newRow("blank lines count")
            << "výtrusné - mechorosty" << QStringList{"mechorosty.txt:ploník obecný||rašeliník"}
            << QStringList{"", "ploník obecný", "rašeliník"} << "Charakteristika: MECHOROSTY";
        QTest::newRow("criterion file, no characteristic")
            << "*květy modré" << QStringList{"klíč/květy modré.txt:chrpa modrá|pomněnka lesní"}
            << QStringList{"chrpa modrá", "pomněnka lesní"} << "";
        // Only keře.txt is written. The trees are read first and their file is missing, so the
        // reading ends before "líska obecná" is seen: no items, and no message either.
        QTest::newRow("a missing file ends the reading")
            << "dvouděložné - listnaté stromy a keře" << QStringList{"keře.txt:líska obecná"}
            << QStringList{} << "Charakteristika listnatých dřevin";
        QTest::newRow("trees before shrubs")
            << "dvouděložné - listnaté stromy a keře"
            << QStringList{"stromy.txt:lípa srdčitá", "keře.txt:bez černý"}
            << QStringList{"bez černý", "lípa srdčitá"} << "Charakteristika listnatých dřevin";
    }
    void groupFillsTheList() {
        QFETCH(QString, group);
        QFETCH(QStringList, files);
        QFETCH(QStringList, items);
        QFETCH(QString, button);
        // Splits at the first colon into file name and lines, and the lines at the bars. All of it
        // is written before the group is chosen, since the choice reads the files.
        for (const QString& file : files)
            list(file.section(QLatin1Char(':'), 0, 0),
                 file.section(QLatin1Char(':'), 1).split(QLatin1Char('|')));
        Form& w = viewer();
        w.control<CommandButton>("Command2").click();
        chooseGroup(w, group);
        auto& l = w.control<ListBox>("List1");
        QVERIFY(l.isEnabled());
        QCOMPARE(l.items(), items);
        QCOMPARE(w.control<Label>("Label1").Caption(),
                 QStringLiteral("Počet položek: %1").arg(items.size()));
        const shell::TabletGroup* g = shell::findTabletGroup(group);
        // The detail panel Frame2 takes the list colour already at the choice of the group, before
        // an item is opened.
        QCOMPARE(l.BackColor(), g->listColour());
        QCOMPARE(w.control<Frame>("Frame2").BackColor(), g->listColour());
        auto& characteristic = w.control<CommandButton>("Command14");
        QCOMPARE(characteristic.Visible(), !button.isEmpty());
        if (!button.isEmpty()) QCOMPARE(characteristic.Caption(), button);
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // The other dicots read their 37 files; the gentians' file, in the chapter's 38, is not one.
    void otherDicotsReadTheirOwnFiles() {
        // Four files with one telling line each. The first belongs to the gentians and must not
        // turn up in the list; the other three must.
        for (const QString& family : {QStringLiteral("hořcovité"), QStringLiteral("hvozdíkovité"),
                                      QStringLiteral("rosnatkovité"), QStringLiteral("lnovité")})
            list(family + ".txt", {"rostlina: " + family});
        Form& w = viewer();
        w.control<CommandButton>("Command2").click();
        // The others empty, so that a missing one does not end the reading early.
        const shell::TabletGroup* g =
            shell::findTabletGroup(QStringLiteral("dvouděložné - ostatní"));
        QCOMPARE(int(g->files.size()), 37);
        for (const char* file : g->files)
            if (!f_->exists("soubory/seznamy/" + QString::fromUtf8(file)))
                list(QString::fromUtf8(file), {});
        chooseGroup(w, QStringLiteral("dvouděložné - ostatní"));
        QStringList items = w.control<ListBox>("List1").items();
        // Blank lines count as items, so any that come from the empty files are dropped before the
        // comparison.
        items.removeAll(QString());
        QCOMPARE(items, (QStringList{"rostlina: hvozdíkovité", "rostlina: lnovité",
                                     "rostlina: rosnatkovité"}));
        QCOMPARE(w.control<ListBox>("List1").BackColor(), buttonFace());
        QVERIFY(!shows(w, "Command14"));
    }

    void groupCharacteristic() {
        Form& w = viewer();
        w.control<CommandButton>("Command2").click();
        // The ferns are used because their list and panel colours differ. With red in the lowest
        // byte, 13630689 is #e1fccf for the list and 12451819 further down is #ebffbd for the
        // panel.
        chooseGroup(w, QStringLiteral("výtrusné - kapraďorosty: kapradiny"));
        QCOMPARE(w.control<ListBox>("List1").BackColor(), fromOle(13630689));
        w.control<CommandButton>("Command14").click();
        QVERIFY(shows(w, "Frame1"));
        QCOMPARE(w.control<Frame>("Frame2").BackColor(), fromOle(12451819));
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").BackColor(), fromOle(12451819));
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QStringLiteral("Charakteristika KAPRAĎOROSTŮ - KAPRADINY:"));
        QVERIFY(w.control<PictureBox>("Picture1").hasPicture());
        QVERIFY(mainText(w).contains(QStringLiteral("KAPRADINY")));
        QCOMPARE(w.control<RichTextBox>("RichTextBox3").Text().trimmed(),
                 QStringLiteral("Charakteristika:"));
        // The number buttons and the fruit button belong to a single plant, the page buttons to a
        // group or topic, so a characteristic shows just the second set.
        for (const char* b :
             {"Command6", "Command5", "Command4", "Command8", "Command17", "Command9"})
            QVERIFY2(!shows(w, b), b);
        for (const char* b : {"Command13", "Command15", "Command16"}) QVERIFY2(shows(w, b), b);
        // A touch on the picture closes the panel.
        w.control<PictureBox>("Picture1").click();
        QVERIFY(!shows(w, "Frame1"));
    }

    // Opening a characteristic whose text is missing does nothing at all. The page button for the
    // same text does report it once the panel is open; see missingPageFiles().
    void missingCharacteristicEndsSilently() {
        f_->removeFile("soubory/texty/skupiny/mechorosty.rtf");
        Form& w = viewer();
        w.control<CommandButton>("Command2").click();
        chooseGroup(w, QStringLiteral("výtrusné - mechorosty"));
        w.control<CommandButton>("Command14").click();
        QVERIFY(!shows(w, "Frame1"));
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    void topics() {
        Form& w = viewer();
        // The same browser frame in its other use: the topic list takes the place of the group
        // box, its count label and the characteristic button.
        w.control<CommandButton>("Command12").click();
        QVERIFY(!shows(w, "Frame3") && shows(w, "List2"));
        QVERIFY(!shows(w, "Combo1") && !shows(w, "Label1") && !shows(w, "Command14"));
        // Built from the table in its own order, so the list must show the topics unsorted, unlike
        // the plants.
        QStringList want;
        for (const shell::TabletTopic& t : shell::tabletTopics()) want << QString::fromUtf8(t.line);
        QCOMPARE(w.control<ListBox>("List2").items(), want);
        QCOMPARE(want.size(), 12);
        text("texty/skupiny/drevo.rtf", QStringLiteral("Dřevo je pletivo kmene."));
        chooseTopic(w, QStringLiteral("dřevo rostlin"));
        QVERIFY(shows(w, "Frame1"));
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), QStringLiteral("Dřevo"));
        QCOMPARE(mainText(w), QStringLiteral("Dřevo je pletivo kmene."));
        // A topic has no group colour, so its panel takes the palette's base colour.
        QCOMPARE(w.control<Frame>("Frame2").BackColor(),
                 QGuiApplication::palette().color(QPalette::Base));
        for (const char* b : {"Command13", "Command15", "Command16"}) QVERIFY2(shows(w, b), b);
        QVERIFY(!shows(w, "Command6"));
        // The panel keeps the browser out of reach; closed, Esc is "<< ZPĚT".
        QVERIFY(!w.control<Frame>("Frame4").isEnabled());
        // This Esc belongs to the open panel and must not bring up the start menu. The one after
        // the panel is closed does.
        press(w, Qt::Key_Escape);
        QVERIFY(!shows(w, "Frame3"));
        w.control<PictureBox>("Picture1").click();
        QVERIFY(w.control<Frame>("Frame4").isEnabled());
        press(w, Qt::Key_Escape);
        QVERIFY(shows(w, "Frame3"));
        QVERIFY(!w.control<Frame>("Frame4").isEnabled());
    }

    // Each of the three files is needed to open a topic, but only a missing text or heading is
    // reported; a missing picture just leaves the panel closed.
    void missingTopicFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("message");
        QTest::newRow("text") << "soubory/texty/teorie buňka.rtf" << true;
        QTest::newRow("heading") << "soubory/texty/skupiny/charakteristika.rtf" << true;
        QTest::newRow("picture") << "soubory/44_bunka_popis_small.jpg" << false;
    }
    void missingTopicFiles() {
        QFETCH(QString, file);
        QFETCH(bool, message);
        f_->removeFile(file);
        Form& w = viewer();
        w.control<CommandButton>("Command12").click();
        chooseTopic(w, QStringLiteral("rostlinná buňka"));
        QVERIFY(!shows(w, "Frame1"));
        // The whole list of messages is compared, so a second message for the same failure would
        // fail too.
        QCOMPARE(f_->dialogs->texts(),
                 message ? QStringList{QStringLiteral("Soubor nebyl nalezen! Zkontrolujte "
                                                      "instalaci textů v adresáři programu.")}
                         : QStringList{});
    }

    // The extras are short codes: one starting with an underscore is put behind the item name,
    // "plod" writes plod_<item>.jpg and "znak" a text in the znak folder.
    void itemDetail_data() {
        QTest::addColumn<QStringList>("extras");   // files beside <item>.jpg and its text
        QTest::addColumn<QStringList>("numbers");  // the number buttons shown
        QTest::addColumn<bool>("fruit");
        QTest::addColumn<QString>("feature");
        QTest::newRow("only the picture")
            << QStringList{} << QStringList{"Command6"} << false << QString();
        QTest::newRow("all five, fruit and feature")
            << QStringList{"_2.jpg", "_3.jpg", "_4.jpg", "_5.jpg", "plod", "znak"}
            << QStringList{"Command6", "Command5", "Command4", "Command8", "Command17"} << true
            << QStringLiteral("Trifolium - bobovité");
        // Only the third extra picture exists. A gap does not end the numbering: Command4 is shown
        // although Command5 stays hidden.
        QTest::newRow("a gap in the numbers")
            << QStringList{"_3.jpg"} << QStringList{"Command6", "Command4"} << false << QString();
    }
    void itemDetail() {
        QFETCH(QStringList, extras);
        QFETCH(QStringList, numbers);
        QFETCH(bool, fruit);
        QFETCH(QString, feature);
        const QString item = QStringLiteral("jetel luční");
        list("bobovité vše.txt", {item});
        // The plain picture and the description are written in all rows, because without either of
        // them the panel does not open; see missingItemFiles().
        testing::writeItemPicture(f_->root(), item + ".jpg");
        text("texty/" + item + ".rtf", QStringLiteral("Jetel luční\nKvete červeně."));
        for (const QString& e : extras) {
            if (e == "plod")
                testing::writeItemPicture(f_->root(), "plod_" + item + ".jpg");
            else if (e == "znak")
                text("znak/" + item + ".rtf", feature);
            else
                testing::writeItemPicture(f_->root(), item + e);
        }
        Form& w = viewer();
        w.control<CommandButton>("Command2").click();
        chooseGroup(w, kBobovite);
        w.control<ListBox>("List1").setListIndex(0);
        QVERIFY(shows(w, "Frame1"));
        // Opening an item also records its name in the shared state.
        QCOMPARE(core::state().currentItem, item);
        QVERIFY(w.control<RichTextBox>("RichTextBox2")
                    .Text()
                    .startsWith(QStringLiteral("Jetel luční")));
        QVERIFY(mainText(w).contains(QStringLiteral("Kvete červeně.")));
        // Runs over all five buttons and not just the expected ones, so a button shown without its
        // picture fails as well.
        for (const char* b : {"Command6", "Command5", "Command4", "Command8", "Command17"})
            QCOMPARE(shows(w, b), numbers.contains(b));
        QCOMPARE(shows(w, "Command9"), fruit);
        QCOMPARE(w.control<RichTextBox>("RichTextBox3").Text().trimmed(), feature);
        for (const char* b : {"Command13", "Command15", "Command16"}) QVERIFY2(!shows(w, b), b);
        // The item keeps the colour of the group it was chosen from: 12640511 is #ffe0c0, the list
        // colour of "bobovité".
        QCOMPARE(w.control<Frame>("Frame2").BackColor(), fromOle(12640511));
        // Each shown button shows its own picture.
        QList<QImage> pictures;
        for (const QString& b : numbers) {
            w.control<CommandButton>(b).click();
            const QImage p = w.control<PictureBox>("Picture1").Picture().toImage();
            // Compared with all earlier pictures, so a button that does nothing, or repeats an
            // earlier picture, fails under its own name.
            QVERIFY2(!pictures.contains(p), qPrintable(b));
            pictures << p;
        }
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // The keyboard rests on the panel on top, never on one it covers.
    void focusFollowsThePanel() {
        list("bobovité vše.txt", {QStringLiteral("hrách setý")});
        testing::writeItemPicture(f_->root(), QStringLiteral("hrách setý.jpg"));
        text(QStringLiteral("texty/hrách setý.rtf"), QStringLiteral("Hrách"));
        Form& w = viewer();
        // Qt reports a focus widget only for an active window, so without this line the focus
        // checks would find none.
        QApplication::setActiveWindow(w.window());
        auto focused = [](ControlBase& c) { return QApplication::focusWidget() == c.widget(); };
        w.control<CommandButton>("Command2").click();
        QVERIFY(focused(w.control<ComboBox>("Combo1")));
        chooseGroup(w, kBobovite);
        // Setting the index opens the detail panel at once, and the focus moves from the browser
        // to its closing button Command3.
        w.control<ListBox>("List1").setListIndex(0);
        QVERIFY(focused(w.control<CommandButton>("Command3")));
        QVERIFY(!w.control<Frame>("Frame4").isEnabled());
        w.control<CommandButton>("Command3").click();
        QVERIFY(focused(w.control<ListBox>("List1")));
        // Going back to the start menu puts the focus on Command2 and leaves the browser frame
        // disabled, so Tab cannot reach controls behind the menu.
        w.control<CommandButton>("Command1").click();
        QVERIFY(focused(w.control<CommandButton>("Command2")));
        QVERIFY(!w.control<Frame>("Frame4").isEnabled());
    }

    // The detail panel by keyboard: the arrows go round its button row and never into the
    // text below; Esc closes it as "X" does (the search's key cleared too), and then Esc is the
    // window's own again.
    void detailPanelByKeys() {
        const QString item = QStringLiteral("jetel luční");
        list("bobovité vše.txt", {item});
        testing::writeItemPicture(f_->root(), item + ".jpg");
        // Pictures one and three and the fruit are there, so the button row has gaps that the
        // arrow keys must jump over.
        testing::writeItemPicture(f_->root(), item + "_3.jpg");
        testing::writeItemPicture(f_->root(), "plod_" + item + ".jpg");
        text("texty/" + item + ".rtf", QStringLiteral("Jetel luční"));
        Form& w = viewer();
        QApplication::setActiveWindow(w.window());
        const auto focused = [] {
            QWidget* f = QApplication::focusWidget();
            return f ? f->objectName() : QString();
        };
        w.control<CommandButton>("Command2").click();
        chooseGroup(w, kBobovite);
        w.control<ListBox>("List1").setListIndex(0);
        QCOMPARE(focused(), QStringLiteral("Command3"));
        // The visible buttons in order. The focus starts on Command3, the last, so the first press
        // wraps round to Command6; eight presses make two full rounds and end on Command3 again.
        const QStringList right = {"Command6", "Command4", "Command9", "Command3"};
        for (int i = 0; i < 8; ++i) {
            press(w, Qt::Key_Right);
            QCOMPARE(focused(), right[i % 4]);
        }
        // Up goes the other way from Command3 and wraps as well: the fourth press is back at
        // Command3, the fifth on Command9.
        for (const char* b : {"Command9", "Command4", "Command6", "Command3", "Command9"}) {
            press(w, Qt::Key_Up);
            QCOMPARE(focused(), QString::fromLatin1(b));
        }
        // Down works like Right: from Command9 to Command3, then round to Command6.
        press(w, Qt::Key_Down);
        press(w, Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Command6"));
        const QString text = mainText(w);
        // Return presses the focused picture button, which must leave the description as it is.
        press(w, Qt::Key_Return);
        QCOMPARE(mainText(w), text);
        // Set by hand, because choosing the group above cleared the key and the test needs one for
        // Esc to clear.
        core::state().tabletGroupKey = QStringLiteral("bobovite");
        press(w, Qt::Key_Escape);
        QVERIFY(!shows(w, "Frame1"));
        QCOMPARE(core::state().tabletGroupKey, QString());
        QCOMPARE(focused(), QStringLiteral("List1"));
        press(w, Qt::Key_Escape);
        QVERIFY(shows(w, "Frame3"));
        QCOMPARE(focused(), QStringLiteral("Command2"));
    }

    // The message box and the text left in the closed panel are separate columns because their
    // wording differs for a missing picture: "Soubor nebyl nalezen!" against "Obrázek nebyl
    // nalezen!".
    void missingItemFiles_data() {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // Neither picture nor description exists in this row, yet only the picture is reported: it
        // is looked for first and its absence ends the opening.
        QTest::newRow("picture")
            << false << "Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu."
            << "Obrázek nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.";
        QTest::newRow("description")
            << true
            << "Popisek k obrázku nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu."
            << "Popisek k obrázku nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu.";
    }
    void missingItemFiles() {
        QFETCH(bool, picture);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        list("bobovité vše.txt", {QStringLiteral("hrách setý")});
        if (picture) testing::writeItemPicture(f_->root(), QStringLiteral("hrách setý.jpg"));
        Form& w = viewer();
        w.control<CommandButton>("Command2").click();
        chooseGroup(w, kBobovite);
        w.control<ListBox>("List1").setListIndex(0);
        QVERIFY(!shows(w, "Frame1"));
        QCOMPARE(f_->dialogs->texts(), QStringList{message});
        QCOMPARE(f_->dialogs->messages.first().title, QStringLiteral("Chyba"));
        QCOMPARE(mainText(w), shown);
    }

    // The page buttons load the files of one row: what that row is in each case.
    void pageRow_data() {
        // The key of a search hit comes first, then a topic, then the group in the box. Choosing a
        // group clears the key, so the buttons follow the browser again. "road" says how the panel
        // was reached; its words steer the steps of the test.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shown");
        QTest::newRow("group in the box") << "group"
                                          << "Command13"
                                          << "char bobovité";
        QTest::newRow("group questions") << "group"
                                         << "Command16"
                                         << "otázky bobovité";
        QTest::newRow("group notes") << "group"
                                     << "Command15"
                                     << "poznámky bobovité";
        QTest::newRow("topic over the hidden group") << "topic"
                                                     << "Command16"
                                                     << "otázky buňka";
        // The group's notes file is left out here. The topic's notes must still load, so a look at
        // the hidden group may not decide whether there are any.
        QTest::newRow("topic notes though the group has none") << "topic without group notes"
                                                               << "Command15"
                                                               << "poznámky buňka";
        QTest::newRow("search hit") << "search"
                                    << "Command13"
                                    << "char makovité";
        QTest::newRow("a group chosen after the hit") << "search, then group"
                                                      << "Command13"
                                                      << "char bobovité";
        // A touch on the picture closes the panel but keeps the key of the hit. It is the choice
        // of a group afterwards that has to clear it.
        QTest::newRow("the hit after the panel closed and opened by a touch")
            << "search, picture touch, group"
            << "Command16"
            << "otázky bobovité";
    }
    void pageRow() {
        QFETCH(QString, road);
        QFETCH(QString, page);
        QFETCH(QString, shown);
        // Groups and topics get words of their own, so the text shown tells which row a button has
        // read.
        text("texty/skupiny/bobovite.rtf", QStringLiteral("char bobovité"));
        text("texty/skupiny/makovite.rtf", QStringLiteral("char makovité"));
        text("otázky/bobovité.rtf", QStringLiteral("otázky bobovité"));
        text("otázky/teorie buňka.rtf", QStringLiteral("otázky buňka"));
        QDir(f_->root()).mkpath("soubory_uzivatel/poznamky");
        if (!road.contains("without"))
            text("../soubory_uzivatel/poznamky/bobovite.rtf", QStringLiteral("poznámky bobovité"));
        text("../soubory_uzivatel/poznamky/teorie_bunka.rtf", QStringLiteral("poznámky buňka"));
        Form& w = viewer();
        if (road.startsWith("search")) {
            // The viewer is also a core::TabletView, the interface through which the search hands
            // over what it found; the test calls it in the search's place.
            auto* view = dynamic_cast<core::TabletView*>(&w);
            view->showFoundTerm(
                {.key = QStringLiteral("makovité"),
                 .colour = fromOle(16767180),
                 .title = QStringLiteral("Charakteristika MAKOVITÝCH rostlin:"),
                 .picture = QStringLiteral("soubory/image/makovité/32_makovite.jpg"),
                 .text = QStringLiteral("soubory/texty/skupiny/makovite.rtf")});
            QCOMPARE(core::state().tabletGroupKey, QStringLiteral("makovité"));
            QVERIFY(shows(w, "Frame1"));
            QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                     QStringLiteral("Charakteristika MAKOVITÝCH rostlin:"));
            if (road.contains("picture")) w.control<PictureBox>("Picture1").click();
        }
        // The topic rows pass through here too, so a group is chosen and its characteristic opened
        // before the topic. That hidden choice is what the page buttons must not use.
        if (road.contains("group") || road.startsWith("topic")) {
            w.control<CommandButton>("Command2").click();
            chooseGroup(w, kBobovite);
            QCOMPARE(core::state().tabletGroupKey, QString());
            w.control<CommandButton>("Command14").click();
        }
        if (road.startsWith("topic")) {
            w.control<PictureBox>("Picture1").click();
            // Back to the start menu first, since the topic list is opened from there.
            w.control<CommandButton>("Command1").click();
            w.control<CommandButton>("Command12").click();
            chooseTopic(w, QStringLiteral("rostlinná buňka"));
        }
        // Command13 is the characteristic, Command15 the notes and Command16 the questions. The
        // column names the control directly.
        w.control<CommandButton>(page).click();
        QCOMPARE(mainText(w), shown);
        QVERIFY2(f_->dialogs->messages.isEmpty(), qPrintable(f_->dialogs->texts().join("|")));
    }

    // Cycads and ginkgos have separate rows in the group table but one notes file, so both must
    // find cykasy_jinany.rtf, though neither group's name alone gives it.
    void sharedNotesOfCycadsAndGinkgos() {
        QDir(f_->root()).mkpath("soubory_uzivatel/poznamky");
        text("../soubory_uzivatel/poznamky/cykasy_jinany.rtf", QStringLiteral("poznámky cykasů"));
        Form& w = viewer();
        w.control<CommandButton>("Command2").click();
        for (const char* g : {"nahosemenné - jinany", "nahosemenné - cykasy"}) {
            chooseGroup(w, QString::fromUtf8(g));
            w.control<CommandButton>("Command14").click();
            w.control<CommandButton>("Command15").click();
            QCOMPARE(mainText(w), QStringLiteral("poznámky cykasů"));
            // The questions replace the notes in the panel, so the second group has to load the
            // shared file again and cannot pass on text left from the first.
            w.control<CommandButton>("Command16").click();
            QVERIFY(mainText(w).contains(QStringLiteral("Otázky")));
        }
    }

    // Notes are the pupil's own and may not exist, so that row removes nothing and expects no
    // message. The other pages belong to the installation, and a missing text or heading is
    // reported.
    void missingPageFiles_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("message");
        QTest::newRow("notes") << "Command15"
                               << "" << false;
        QTest::newRow("questions") << "Command16"
                                   << "soubory/otázky/mechorosty.rtf" << true;
        QTest::newRow("characteristic") << "Command13"
                                        << "soubory/texty/skupiny/mechorosty.rtf" << true;
        // Here the questions themselves are present and only their heading is gone; the page still
        // ends up empty.
        QTest::newRow("heading") << "Command16"
                                 << "soubory/texty/skupiny/otazky.rtf" << true;
    }
    void missingPageFiles() {
        QFETCH(QString, page);
        QFETCH(QString, file);
        QFETCH(bool, message);
        Form& w = viewer();
        w.control<CommandButton>("Command2").click();
        chooseGroup(w, QStringLiteral("výtrusné - mechorosty"));
        w.control<CommandButton>("Command14").click();
        QVERIFY(!mainText(w).isEmpty());
        // Removed only after the panel is open, since opening it needs the characteristic text
        // that one of the rows takes away. The check above makes sure there was text to be
        // cleared.
        if (!file.isEmpty()) f_->removeFile(file);
        w.control<CommandButton>(page).click();
        QCOMPARE(mainText(w), QString());
        QCOMPARE(f_->dialogs->texts(), message ? QStringList{kNotFound} : QStringList{});
    }

    void closeButtonClearsTheKey() {
        Form& w = viewer();
        // The cast to a reference throws if the form is no TabletView, where the pointer form
        // would give null.
        auto& view = dynamic_cast<core::TabletView&>(w);
        const core::FoundTerm biotopes{
            .key = QStringLiteral("biotopy"),
            .colour = QColor(),
            .title = QStringLiteral("Biotopy"),
            .picture = QStringLiteral("soubory/122_biotop_small.jpg"),
            .text = QStringLiteral("soubory/texty/teorie biotopy vše.rtf")};
        view.showFoundTerm(biotopes);
        QVERIFY(shows(w, "Frame1"));
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), QStringLiteral("Biotopy"));
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").BackColor(),
                 QGuiApplication::palette().color(QPalette::Base));
        // Two ways to close, with different effects: a touch on the picture keeps the key, the
        // button Command3 clears it. The hit is shown a second time because the touch has closed
        // the panel.
        w.control<PictureBox>("Picture1").click();
        QCOMPARE(core::state().tabletGroupKey, QStringLiteral("biotopy"));
        view.showFoundTerm(biotopes);
        w.control<CommandButton>("Command3").click();
        QVERIFY(!shows(w, "Frame1"));
        QCOMPARE(core::state().tabletGroupKey, QString());
    }

    void searchFoundAPlant() {
        Form& w = viewer();
        // A single plant goes into the browser's list, not straight into the panel. 16767180 is
        // #ccd8ff, the colour of "makovité", given by the caller since no group is chosen.
        dynamic_cast<core::TabletView&>(w).showFoundItem(fromOle(16767180),
                                                         QStringLiteral("mák vlčí"));
        auto& items = w.control<ListBox>("List1");
        QCOMPARE(items.items(), QStringList{QStringLiteral("mák vlčí")});
        // In contrast to the hint line at the start, this one entry can be chosen, so the list has
        // to be enabled.
        QVERIFY(items.isEnabled());
        QCOMPARE(items.BackColor(), fromOle(16767180));
        QCOMPARE(w.control<Frame>("Frame2").BackColor(), fromOle(16767180));
        QVERIFY(!shows(w, "Frame3") && !shows(w, "Combo1") && !shows(w, "List2"));
        QVERIFY(shows(w, "Command18"));
        press(w, Qt::Key_Escape);
        QVERIFY(shows(w, "Frame3"));
    }

    void clockLine() {
        Form& w = viewer();
        QCOMPARE(w.control<Label>("Label3").Caption(), shell::TabletViewer::designClockLine());
        // Before the first tick the label holds the design text. The tick is called by hand and
        // the time comes from the fake clock, so the test neither waits nor depends on the hour.
        w.timer("Timer1").tick();
        const QString line = w.control<Label>("Label3").Caption();
        QCOMPARE(line, shell::TabletViewer::clockLine(f_->fakes.clock->current));
        QVERIFY(line.startsWith(common::versionText() + " - Spuštěno v režimu tablet - "));
        QVERIFY(line.endsWith("  |"));
        // The closing "  |" has no spaces behind it and is not counted, so a line such as "a  |  b
        // |  c  |" gives two.
        QCOMPARE(line.count("  |  "), 2);
    }

    // The windows beside the viewer, stood in for: the tests get the name, the game its flag,
    // and the end of tablet mode closes all but the drag-and-drop test.
    void windowsBesideAndTheEnd() {
        testing::registerStandIns({"Form136", "Form137", "Form138"});
        forms().add("Form129", [] { return new GameStandIn(); });
        core::state().jmeno = QStringLiteral("Eva");
        Form& w = viewer();
        w.control<CommandButton>("Command7").click();
        QCOMPARE(forms().get("Form137").control<TextBox>("Text21").Text(), QStringLiteral("Eva"));
        w.control<CommandButton>("Command20").click();
        // The drag-and-drop test has two name boxes, and both must be filled.
        for (const char* box : {"Text21", "Text1"})
            QCOMPARE(forms().get("Form138").control<TextBox>(box).Text(), QStringLiteral("Eva"));
        w.control<CommandButton>("Command10").click();
        QVERIFY(forms().isLoaded("Form136"));
        // Opening the search hides the item count, which would not fit what the search finds.
        QVERIFY(!shows(w, "Label1"));
        w.control<CommandButton>("Command19").click();
        Form& game = forms().get("Form129");
        QVERIFY(game.isVisible());
        QVERIFY(game.control<CommandButton>("Command4").Visible());
        QCOMPARE(game.borderStyle(), BorderStyle::Fixed);
        QCOMPARE(core::state().memoryGameFromTablet, QStringLiteral("1"));
        QVERIFY(forms().isLoaded("Form135"));  // underneath the game
        // Ends tablet mode from the viewer's own button. Unlike closing the window, this also
        // closes an open memory game and clears its flag; see altF4().
        w.control<CommandButton>("Command11").click();
        testing::settle();
        QVERIFY(forms().get("Form2").isVisible());
        for (const char* gone : {"Form135", "Form136", "Form137", "Form129"})
            QVERIFY2(!forms().isLoaded(gone), gone);
        // The one window that outlives the viewer, so the loop above must not list it.
        QVERIFY(forms().isLoaded("Form138"));
        QCOMPARE(core::state().memoryGameFromTablet, QString());
    }

    void altF4_data() {
        QTest::addColumn<bool>("gameOpen");
        QTest::newRow("memory game open") << true;
        QTest::newRow("no memory game") << false;
    }
    void altF4() {
        QFETCH(bool, gameOpen);
        testing::registerStandIns({"Form137"});
        forms().add("Form129", [] { return new GameStandIn(); });
        Form& w = viewer();
        w.control<CommandButton>("Command7").click();
        w.control<CommandButton>("Command19").click();
        // The flag was set when the game opened. With the game already gone, closing the viewer
        // has to clear it, or it would stay behind.
        if (!gameOpen) forms().unload("Form129");
        // Unloads with the reason of a close by the user, the road that Alt+F4 takes, instead of
        // the button that ends tablet mode.
        w.Unload(CloseReason::User);
        testing::settle();
        QVERIFY(forms().get("Form2").isVisible());
        QVERIFY(!forms().isLoaded("Form135") && !forms().isLoaded("Form137"));
        QCOMPARE(forms().isLoaded("Form129"), gameOpen);
        // An open game still needs the flag to return to the viewer's place, not the games menu.
        QCOMPARE(core::state().memoryGameFromTablet, gameOpen ? QStringLiteral("1") : QString());
    }

    // One pixel to either side of the limit: 800 * 15 is exactly 12000 and still portrait, 801 *
    // 15 is 12015.
    void landscapeAndPortrait_data() {
        QTest::addColumn<int>("widthPx");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("12000 twips: portrait") << 800 << false;
        QTest::newRow("12015 twips: landscape") << 801 << true;
    }
    void landscapeAndPortrait() {
        QFETCH(int, widthPx);
        QFETCH(bool, landscape);
        Form& w = viewer();
        // 1200 pixels are 18000 twips, high enough for the pass to complete in both arrangements.
        w.window()->resize(widthPx, 1200);
        // The layout follows the resize event, so that has to be delivered before positions are
        // read.
        QApplication::processEvents();
        QCOMPARE(w.Width(), widthPx * 15);
        const int dW = widthPx * 15 - 10800;
        // To the pixel: controls sit on whole pixels of 15 twips.
        auto near = [](int twips, int want) { return qAbs(twips - want) < 15; };
        auto& text = w.control<RichTextBox>("RichTextBox1");
        // In portrait dW is 1200 and the target 640, which is no whole pixel: 42 pixels give 630
        // and 43 give 645, both less than 15 away. The landscape target 10800 is exactly 720
        // pixels.
        QVERIFY(near(text.Left(), landscape ? 10800 : 40 + dW / 2));
        QVERIFY(near(text.Top(), landscape ? 900 : 10200));
        QVERIFY(near(w.control<CommandButton>("Command6").Left(), landscape ? 120 : 120 + dW / 2));
    }

  private:
    // Owns the content tree and the fakes for system, clock and dialogs. It is null outside a
    // test, between cleanup() and the next init().
    std::unique_ptr<Fixture> f_;
};

// Creates the application object before the tests run; forms, styles and the screen cannot be used
// without it.
QTEST_MAIN(TabletViewer)
#include "test_tablet_viewer.moc"
