// The key window on a small content tree: the criteria and their resets, the candidate list
// and view with their failures, the key jump and the family jump with their hand-offs, the
// notes, the menus' order of closing and the missing-content stop.

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "common/text_file.h"
#include "content/flora.h"
#include "content/lists.h"
#include "core/history.h"
#include "core/navigation.h"
#include "core/plant_catalogue.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/combo_box.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"
#include "ui/timer.h"
#include "ui/toolbar.h"

using namespace ui;

namespace {

// These texts are compared whole with what the dialogs recorded, so a change of wording in the
// program has to be repeated here, down to the punctuation. This one covers a list of the
// installation that cannot be read.
const QString kListsMissing = QString::fromUtf8("Seznam rostlin nebyl nalezen!");
// Stands in the title box after a criterion is chosen, and remains in the jump button's caption
// when the picked plant could not be shown.
const QString kPrompt = QString::fromUtf8("klikni na název rostliny...");
// The text of the message box only. For the same failure the title box begins with "Obrázek"
// instead of "Soubor", which is why candidateView_data spells that variant out.
const QString kPictureMissing =
    QString::fromUtf8("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");
// Unlike the picture's text, this one appears word for word both in the message and in the title
// box.
const QString kTextMissing = QString::fromUtf8(
    "Popisek k obrázku nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu.");
const QString kWriteRefused =
    QString::fromUtf8("Na disk nelze zapisovat! Ověřte povolení k zápisu.");

// The surroundings of one test: a temporary program folder with a small content tree. It has to
// exist before key() is called, because the window reads its background, family lists and notes
// from there while it opens.
struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        // The folders for the user's own selection and for the notes. Tests put vsechny.txt and
        // klic.rtf into them, or block klic.rtf with a folder of the same name.
        QDir(f.root()).mkpath("soubory_uzivatel/rostliny_vyber");
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
    }
    // Replaces the whole file, so a test knows exactly which names a criterion will list. To add
    // to a list, read it with lines() first and write everything back, as keyJump does.
    void list(const QString& relative, const QStringList& lines) const {
        common::writeLines(f.path("soubory/seznamy/" + relative), lines);
    }
    QStringList lines(const QString& relative) const {
        return common::readLines(f.path("soubory/seznamy/" + relative));
    }
    // Writes what the view needs for one plant: the picture in three folders, the description, and
    // the feature text if wanted. The feature is the one part whose absence raises no message. The
    // texts differ by their first word, "Popis" or "Znak", so a test can tell which file reached
    // which box.
    void item(const QString& name, bool feature = true) const {
        // The empty entry is the main picture folder, so "pampeliška" gives pampeliška.jpg,
        // small/pampeliška.jpg and mini/pampeliška.jpg.
        for (const char* folder : {"", "small/", "mini/"})
            testing::writeItemPicture(f.root(), QString::fromLatin1(folder) + name + ".jpg");
        testing::writeItemText(f.root(), "texty/" + name + ".rtf", "Popis " + name);
        if (feature) testing::writeItemText(f.root(), "znak/" + name + ".rtf", "Znak " + name);
    }
};

// Opens the key and returns it by reference. Do not use the reference once the window has been
// closed; tests that close it ask forms() by name afterwards.
Form& key() {
    return forms().show("Form7");
}
// Goes through a click, as a user would, so that the handler which fills the list runs. Valid
// numbers are 1 to 14.
void choose(Form& k, int option) {
    k.control<OptionButton>(QStringLiteral("Option%1").arg(option)).click();
}
ListBox& candidates(Form& k) {
    return k.control<ListBox>("List1");
}
// Tells whether a criterion is marked. Picking a month or a threat class has to clear them all,
// which is checked in monthAndClassResetEachOther.
bool anyOption(Form& k) {
    for (int n = 1; n <= 14; ++n)
        if (k.control<OptionButton>(QStringLiteral("Option%1").arg(n)).Value()) return true;
    return false;
}
// Works on its own copy and leaves the caller's list alone. The order is by character code and not
// by the Czech alphabet, which is enough for comparing two lists regardless of order.
QStringList sorted(QStringList l) {
    std::sort(l.begin(), l.end());
    return l;
}
// Selects by text, and with equal lines the first one. A line that is not in the list gives index
// -1, which means no selection, so the checks that follow fail for a reason that lies here.
void pick(Form& k, const QString& line) {
    auto& l = candidates(k);
    l.setListIndex(int(l.items().indexOf(line)));
}

// The demo content's chicory, chosen among the blue flowers.
const QString kChicory = QString::fromUtf8("čekanka obecná");
void showDemoPlant(Env& e, Form& k) {
    // Writes the pictures and texts of this one plant, taken from the generated flora, so the
    // boxes show text of realistic length instead of the short words of Env::item.
    for (const content::Plant& p : content::readFlora())
        if (p.name == kChicory) content::writeItemContent(e.f.root(), {p});
    // Cuts the blue list down to the one plant. The window is already open at this point, which
    // works because a criterion's file is read at the moment of the choice.
    e.list(QString::fromUtf8("klíč/květy modré.txt"), {kChicory});
    choose(k, 5);
    pick(k, kChicory);
}

}  // namespace

// Each slot builds its own Env and opens its own window, so no test depends on what an earlier one
// left behind. Dialogs, clock and shell are fakes that record or supply values, which lets a test
// count messages and beeps and set the month.
class KeyWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void opensWithNothingChosen() {
        Env e;
        // Has to be set before the window opens, because the month box takes its text from the
        // clock at that time: month 5 reads "květen".
        e.f.fakes.clock->current = QDateTime(QDate(2026, 5, 3), QTime(8, 0));
        Form& k = key();
        QCOMPARE(k.Caption(), QString::fromUtf8("Jednoduchý klíč k určování rostlin..."));
        QVERIFY(!anyOption(k));
        // The month only shows; no list is read until one is picked.
        QCOMPARE(k.control<ComboBox>("Combo1").Text(), QString::fromUtf8("květen"));
        QCOMPARE(k.control<ComboBox>("Combo2").Text(),
                 QString::fromUtf8("ohrožené druhy - vyber..."));
        QCOMPARE(candidates(k).ListCount(), 0);
        auto& photo = k.control<PictureBox>("Picture1");
        QVERIFY(!photo.Visible());
        // Hidden, the photo box still has the background for its ground, covering it whole.
        QVERIFY(photo.hasPicture());
        QCOMPARE(photo.Picture().size(), photo.size());
        QVERIFY(!k.control<CommandButton>("Command2").Visible());
        QVERIFY(!k.control<CommandButton>("Command3").Visible());
        QCOMPARE(core::history::entries().last(), QString("7"));
        // The family box joins three files, so its count has to be the sum of their lines. A
        // missing or doubled file would show up here.
        QCOMPARE(k.control<ListBox>("List2").ListCount(),
                 e.lines("dvouděložné.txt").size() + e.lines("jednoděložné čeledi.txt").size() +
                     e.lines("jehličnany čeledi.txt").size());
        // The count label is refreshed by a timer. The test fires it by hand instead of waiting
        // for it.
        k.timer("Timer2").tick();
        QCOMPARE(k.control<Label>("Label51").Caption(), QString::fromUtf8("Počet položek: 0"));
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
    }

    void eachCriterionReplacesTheList_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("file");
        const QString k = QString::fromUtf8("soubory/seznamy/klíč/");
        QTest::newRow("yellow") << 1 << k + QString::fromUtf8("květy žluté.txt");
        QTest::newRow("white") << 2 << k + QString::fromUtf8("květy bílé.txt");
        QTest::newRow("blue") << 5 << k + QString::fromUtf8("květy modré.txt");
        QTest::newRow("house plants") << 8 << k + QString::fromUtf8("rostliny pokojové.txt");
        QTest::newRow("inconspicuous") << 9 << k + QString::fromUtf8("květy nenápadné.txt");
        QTest::newRow("poisonous") << 12 << k + QString::fromUtf8("rostliny jedovaté.txt");
        QTest::newRow("own selection")
            << 14 << QString("soubory_uzivatel/rostliny_vyber/vsechny.txt");
    }
    // Fills the list twice, first with the purple flowers and then with the criterion under test.
    // If the second choice added to the list instead of replacing it, "fialka" would still be
    // there.
    void eachCriterionReplacesTheList() {
        QFETCH(int, option);
        QFETCH(QString, file);
        Env e;
        // Written out of order on purpose: zeta, alfa, beta has to appear as alfa, beta, zeta.
        common::writeLines(e.f.path(file), {"zeta", "alfa", "beta"});
        e.list(QString::fromUtf8("klíč/květy fialové.txt"), {"fialka"});
        Form& k = key();
        choose(k, 4);
        QCOMPARE(candidates(k).items(), QStringList{"fialka"});
        choose(k, option);
        QCOMPARE(candidates(k).items(), (QStringList{"alfa", "beta", "zeta"}));
        QCOMPARE(k.control<RichTextBox>("RichTextBox2").Text(), kPrompt);
        QCOMPARE(k.control<CommandButton>("Command2").Caption(),
                 QString::fromUtf8("Přejít na vybranou položku: ") + kPrompt);
        // A new list means that no plant is picked, so there is nothing to jump to and the button
        // stays hidden.
        QVERIFY(!k.control<CommandButton>("Command2").Visible());
        // The beep belongs to the "in flower now" option, tested in inFlowerNowFollowsTheClock.
        // None of the criteria in these rows may make a sound.
        QCOMPARE(e.f.dialogs->beeps, 0);
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
    }

    // Lines are taken as they stand: the empty one sorts to the top, the doubled plant stays
    // twice, and the counter says 4. Selecting the empty line at index 0 must neither show a photo
    // nor report a missing file.
    void duplicatesStayAndEmptyLinesDoNothing() {
        Env e;
        e.list(QString::fromUtf8("klíč/květy bílé.txt"),
               {"sedmikráska", "", "kopretina", "sedmikráska"});
        Form& k = key();
        choose(k, 2);
        QCOMPARE(candidates(k).items(),
                 (QStringList{"", "kopretina", "sedmikráska", "sedmikráska"}));
        k.timer("Timer2").tick();
        QCOMPARE(k.control<Label>("Label51").Caption(), QString::fromUtf8("Počet položek: 4"));
        candidates(k).setListIndex(0);
        QVERIFY(!k.control<PictureBox>("Picture1").Visible());
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    // Option 13 reads the catalogue files one after another. With the file at index 39 gone, the
    // plants of the 39 files before it stay listed, the later files are not read, and a single
    // message appears.
    void allPlantsStopAtAMissingList() {
        Env e;
        const QStringList files = core::plantCatalogueFiles();
        QStringList expected;
        for (int i = 0; i < 39; ++i) expected += e.lines(files[i]);
        e.f.removeFile("soubory/seznamy/" + files[39]);
        Form& k = key();
        choose(k, 13);
        // The window shows its plants sorted while the expected ones are in file order, so both
        // sides are sorted alike before they are compared.
        QCOMPARE(sorted(candidates(k).items()), sorted(expected));
        QCOMPARE(e.f.dialogs->texts(), QStringList{kListsMissing});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chyba instalace"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbCritical));
    }

    // Having no selection yet is a normal state and not a broken installation, so the text and
    // title differ from those for a missing list: the user is told how to make one.
    void ownSelectionNotMadeYet() {
        Env e;
        Form& k = key();
        choose(k, 14);
        QCOMPARE(candidates(k).ListCount(), 0);
        QCOMPARE(e.f.dialogs->texts(),
                 QStringList{QString::fromUtf8(
                     "Výběr rostlin není vytvořen! Použijte tlačítka + pro výběr rostlin.")});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Výběr"));
    }

    // Option 7 takes the month from the clock, moves the month box to it and beeps once. A month
    // picked in the box lists its plants too, but silently and with no option left marked.
    void inFlowerNowFollowsTheClock() {
        Env e;
        e.f.fakes.clock->current = QDateTime(QDate(2026, 5, 20), QTime(10, 0));
        e.list(QString::fromUtf8("klíč/květen.txt"), {"konvalinka"});
        e.list(QString::fromUtf8("klíč/červen.txt"), {"chrpa"});
        Form& k = key();
        choose(k, 7);
        QCOMPARE(k.control<ComboBox>("Combo1").Text(), QString::fromUtf8("květen"));
        QCOMPARE(candidates(k).items(), QStringList{"konvalinka"});
        QCOMPARE(e.f.dialogs->beeps, 1);
        // The index counts from zero, so 5 is June and reads červen.txt.
        k.control<ComboBox>("Combo1").setListIndex(5);
        QCOMPARE(candidates(k).items(), QStringList{"chrpa"});
        QVERIFY(!anyOption(k));
        QCOMPARE(e.f.dialogs->beeps, 1);
        // A missing month file says so and does not beep.
        e.f.removeFile(QString::fromUtf8("soubory/seznamy/klíč/květen.txt"));
        choose(k, 7);
        QCOMPARE(e.f.dialogs->texts(), QStringList{kListsMissing});
        QCOMPARE(e.f.dialogs->beeps, 1);
    }

    // Options, months and threat classes are three ways to fill the same list. A pick in one box
    // puts the other back to its prompt and clears the options, so what is marked agrees with what
    // is listed.
    void monthAndClassResetEachOther() {
        Env e;
        e.list(QString::fromUtf8("klíč/c1.txt"), {"hvozdík"});
        e.list(QString::fromUtf8("klíč/leden.txt"), {"čemeřice"});
        common::writeLines(e.f.path("soubory_uzivatel/rostliny_vyber/vsechny.txt"), {"jetel"});
        Form& k = key();
        choose(k, 14);
        QCOMPARE(candidates(k).items(), QStringList{"jetel"});
        auto& months = k.control<ComboBox>("Combo1");
        auto& classes = k.control<ComboBox>("Combo2");
        // The first class reads klíč/c1.txt. It comes after option 14 so that there is a marked
        // option to clear.
        classes.setListIndex(0);
        QCOMPARE(candidates(k).items(), QStringList{QString::fromUtf8("hvozdík")});
        QCOMPARE(months.Text(), QString::fromUtf8("vyber měsíc..."));
        QVERIFY(!anyOption(k));
        // Index 0 is January, whose file is leden.txt.
        months.setListIndex(0);
        QCOMPARE(candidates(k).items(), QStringList{QString::fromUtf8("čemeřice")});
        QCOMPARE(classes.Text(), QString::fromUtf8("ohrožené druhy - vyber..."));
        // Another option leaves both boxes as they are.
        choose(k, 2);
        QCOMPARE(months.Text(), QString::fromUtf8("leden"));
    }

    // An empty message means that the view must succeed. The message and title columns are
    // separate because the message box and the title box word a missing picture differently.
    void candidateView_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("missing");  // below soubory/, or empty
        QTest::addColumn<bool>("feature");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("complete") << "pampeliška" << QString() << true << QString()
                                  << "Popis pampeliška";
        // The feature text may be absent: the box then stays empty, and no message appears.
        QTest::newRow("no feature text")
            << "pampeliška" << QString() << false << QString() << "Popis pampeliška";
        QTest::newRow("no photo") << "pampeliška"
                                  << "pampeliška.jpg" << true << kPictureMissing
                                  << QString::fromUtf8(
                                         "Obrázek nebyl nalezen! Zkontrolujte instalaci obrázků "
                                         "v adresáři programu.");
        // The small picture counts as much as the photo. If it is missing, the plant is reported
        // as not found even though pampeliška.jpg itself is there.
        QTest::newRow("no mini picture") << "pampeliška"
                                         << "mini/pampeliška.jpg" << true << kPictureMissing
                                         << QString::fromUtf8(
                                                "Obrázek nebyl nalezen! Zkontrolujte instalaci "
                                                "obrázků v adresáři programu.");
        QTest::newRow("no description")
            << "pampeliška"
            << "texty/pampeliška.rtf" << true << kTextMissing << kTextMissing;
        // A line that would leave the picture folder names no file.
        QTest::newRow("refused name") << "../pampeliška" << QString() << true << kPictureMissing
                                      << QString::fromUtf8(
                                             "Obrázek nebyl nalezen! Zkontrolujte instalaci "
                                             "obrázků v adresáři programu.");
    }
    void candidateView() {
        QFETCH(QString, name);
        QFETCH(QString, missing);
        QFETCH(bool, feature);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Env e;
        e.item("pampeliška", feature);
        testing::writeItemPicture(e.f.root(), "pampeliška.jpg");
        // Takes one file away from a complete plant, so each failing row differs from the good one
        // in that single file.
        if (!missing.isEmpty()) e.f.removeFile("soubory/" + missing);
        e.list(QString::fromUtf8("klíč/květy žluté.txt"), {name});
        Form& k = key();
        choose(k, 1);
        pick(k, name);
        // Holds for the failing rows as well: the photo box and the jump button appear, because a
        // plant whose picture or text is missing can still be jumped to.
        QVERIFY(k.control<PictureBox>("Picture1").Visible());
        QVERIFY(k.control<CommandButton>("Command2").Visible());
        QCOMPARE(k.control<RichTextBox>("RichTextBox2").Text(), title);
        QCOMPARE(e.f.dialogs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        const QString jump = k.control<CommandButton>("Command2").Caption();
        // Read out as painted, where it leads included.
        QCOMPARE(k.control<CommandButton>("Command2").accessibleName(),
                 QString(jump).replace("\r\n", " "));
        // On success the button names the description and not the line of the list: picking
        // "pampeliška" gives "Popis pampeliška". On failure it falls back to the general caption
        // with the prompt.
        if (message.isEmpty()) {
            QCOMPARE(jump, QString::fromUtf8("Přejít na:  ") + title);
            QCOMPARE(k.control<RichTextBox>("RichTextBox1").Text(),
                     feature ? "Znak " + name : QString());
        } else {
            QCOMPARE(e.f.dialogs->messages[0].title, QString("Chyba"));
            QCOMPARE(jump, QString::fromUtf8("Přejít na vybranou položku: ") + kPrompt);
        }
    }

    void jumpAndHeadingWhole_data() {
        QTest::addColumn<QSize>("size");  // empty: the design size
        QTest::addColumn<QString>("description");
        const QString longText = QString::fromUtf8(
            "Pampeliška lékařská je vytrvalá bylina s přízemní růžicí listů a dutým stvolem, "
            "který nese jediný úbor žlutých jazykovitých květů; kvete od dubna do června na "
            "loukách, pastvinách i u cest.");
        // A default QSize is -1 by -1, so the rows for the design size appear in the test output
        // as "-1x-1 short" and "-1x-1 long".
        for (const QSize& size : {QSize(), QSize(1270, 880), QSize(1920, 1080)}) {
            const QString at = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(at + "short")) << size << QString::fromUtf8("Pampeliška");
            QTest::newRow(qPrintable(at + "long")) << size << longText;
        }
    }

    // The family heading shows whole on one line above the family list, within its tab; the
    // jump button shows its whole caption, broken between words, in the largest type that fits
    // (never smaller than it needs to be), and reads it out whole.
    void jumpAndHeadingWhole() {
        QFETCH(QSize, size);
        QFETCH(QString, description);
        Env e;
        e.item("pampeliška");
        // Replaces the description that item() has just written. The caption is made from this
        // text, so its length decides how far the type has to shrink.
        testing::writeItemText(e.f.root(), QString::fromUtf8("texty/pampeliška.rtf"), description);
        e.list(QString::fromUtf8("klíč/květy žluté.txt"), {QString::fromUtf8("pampeliška")});
        Form& k = key();
        if (size.isValid()) k.window()->resize(size);
        QCoreApplication::processEvents();
        choose(k, 1);
        pick(k, QString::fromUtf8("pampeliška"));

        auto& jump = k.control<CommandButton>("Command2");
        const QString caption = jump.Caption();
        QCOMPARE(caption, QString::fromUtf8("Přejít na:  ") + description);
        QCOMPARE(jump.accessibleName(), caption);
        const QRect room = jump.captionRect();
        // Measures the caption at a given point size in the button's room, wrapped between words.
        // The text is centred, so when it is too large the rectangle sticks out of the room and
        // contains() turns false.
        auto need = [&](double points) {
            QFont font = jump.font();
            font.setPointSizeF(points);
            return QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                                                   caption);
        };
        const double points = jump.font().pointSizeF();
        QVERIFY2(room.contains(need(points)), qPrintable(QString::number(points)));
        // Half a point more would not fit, unless it already has the most it may take.
        const bool most = points >= 10 * std::clamp(jump.Height() / 615.0, 1.0, 2.0);
        // The ceiling grows with the button: 10 points at the design height of 615, 15 at 922.5,
        // and 20 from 1230 upwards, where the clamp holds it.
        QVERIFY2(most || !room.contains(need(points + 0.5)), qPrintable(QString::number(points)));
        if (description.size() < 20) QVERIFY(points >= 10);

        auto& tabs = k.control<TabControl>("SSTab1");
        // The heading is on the second tab, index 1. The tab is brought forward and its events are
        // processed first, so that the geometry read below is the one that is shown.
        tabs.setTab(1);
        QCoreApplication::processEvents();
        auto& heading = k.control<Label>("Label2");
        const QFontMetrics fm(heading.font());
        QVERIFY(fm.horizontalAdvance(heading.Caption()) <= heading.contentsRect().width());
        QVERIFY(fm.height() <= heading.contentsRect().height());
        // A lower limit, because otherwise a heading shrunk until it cannot be read would pass the
        // two checks above.
        QVERIFY(heading.font().pointSizeF() >= 8);
        QVERIFY(tabs.page(1)->rect().contains(heading.geometry()));
        QVERIFY(heading.geometry().bottom() < k.control<ListBox>("List2").geometry().top());
    }

    // The two small picture boxes start hidden, and this menu entry reveals them without a plant
    // having been picked.
    void pictureCheckShowsTheSmallPictures() {
        Env e;
        Form& k = key();
        QVERIFY(!k.control<PictureBox>("Picture3").Visible());
        k.control<MenuItem>("kontr").click();
        QVERIFY(k.control<PictureBox>("Picture3").Visible());
        QVERIFY(k.control<PictureBox>("Picture4").Visible());
    }

    // The jump opens every built chapter whose file lists the name, hands the name over where
    // the row says, and closes the key; with nothing opened the key stays.
    void keyJump_data() {
        QTest::addColumn<QStringList>("files");      // the routing files that list the plant
        QTest::addColumn<QStringList>("opened");     // chapters loaded afterwards
        QTest::addColumn<QStringList>("receivers");  // "window list count" of the plant
        QTest::addColumn<bool>("keyOpen");
        QTest::newRow("two chapters")
            << QStringList{"bobovité vše.txt", "dřeviny.txt"} << QStringList{"Form5", "Form20"}
            << QStringList{"Form5 List1 1", "Form20 List1 1"} << false;
        // Expects 2 because this chapter fills List1 from mechorosty.txt while it loads, and the
        // jump then adds the plant once more at the end.
        QTest::newRow("mosses list it at load too")
            << QStringList{"mechorosty.txt"} << QStringList{"Form39"}
            << QStringList{"Form39 List1 2"} << false;
        // One file with the name on two lines: the jump hands the plant over for each matching
        // line, so it arrives twice while the chapter opens once.
        QTest::newRow("listed twice")
            << QStringList{"hořcovité.txt", "hořcovité.txt"} << QStringList{"Form35"}
            << QStringList{"Form35 List1 2"} << false;
        QTest::newRow("show only") << QStringList{"pojmy_kapradiny.txt"} << QStringList{"Form41"}
                                   << QStringList{"Form41 List1 0"} << false;
        // This file is routed to List2, so the name has to appear there and must not appear among
        // the plants of List1.
        QTest::newRow("family list of the monocots")
            << QStringList{"jednoděložné čeledi.txt"} << QStringList{"Form38"}
            << QStringList{"Form38 List2 1", "Form38 List1 0"} << false;
        QTest::newRow("terms of the cycads and ginkgos")
            << QStringList{"pojmy_jinany.txt"} << QStringList{"Form37"} << QStringList{} << false;
        // stromy.txt is read by the trees criterion but is not in the routing table, so a name
        // found only there opens nothing.
        QTest::newRow("no routing file lists it")
            << QStringList{"stromy.txt"} << QStringList{} << QStringList{} << true;
    }
    void keyJump() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, receivers);
        QFETCH(bool, keyOpen);
        Env e;
        const QString plant = QString::fromUtf8("zkušební rostlina");
        e.item(plant);
        // Appends the plant and keeps the lines that the file already has. When a row names a file
        // twice, the second pass reads back the first result, so the plant ends up there twice.
        for (const QString& file : files) {
            QStringList lines = e.lines(file);
            lines << plant;
            e.list(file, lines);
        }
        // Proves what the mosses row relies on: the chapter lists the plant by itself, before any
        // jump. Asking forms() for the window loads it, hence the unloading that follows.
        if (files.first() == "mechorosty.txt")
            QVERIFY(forms().get("Form39").control<ListBox>("List1").items().contains(plant));
        // A chapter left open from the check above would count as opened by the jump.
        forms().unloadAll();
        testing::settle();
        e.list(QString::fromUtf8("klíč/květy bílé.txt"), {plant});
        Form& k = key();
        // A width that differs from the design lets the loop below see that it is passed on to the
        // opened chapters. It is 1067 pixels of 15 twips, so no rounding creeps in.
        k.setWidth(16005);  // whole pixels
        choose(k, 2);
        pick(k, plant);
        k.control<CommandButton>("Command2").click();
        testing::settle();
        QCOMPARE(forms().isLoaded("Form7"), keyOpen);
        for (const QString& w : opened) {
            // Has to come before get(), which would load a missing window itself and so hide that
            // the jump never opened it.
            QVERIFY2(forms().isLoaded(w), qPrintable(w));
            QCOMPARE(forms().get(w).Width(), 16005);
        }
        for (const QString& r : receivers) {
            // Splits an entry such as "Form38 List2 1" into the window, its list box and the
            // number of times the plant has to be there.
            const QStringList p = r.split(' ');
            const QStringList items = forms().get(p[0]).control<ListBox>(p[1]).items();
            QVERIFY2(items.count(plant) == p[2].toInt(), qPrintable(r));
            if (p[0] == "Form39") QCOMPARE(items.last(), plant);
        }
        if (keyOpen) {
            // Nothing but the key may be open after a jump that found no chapter. Form114 is left
            // out of the comparison.
            QStringList loaded = forms().loaded();
            loaded.removeAll("Form114");
            QCOMPARE(loaded, QStringList{"Form7"});
        }
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
    }

    void aMissingRoutingFileHidesNoOtherChapter() {
        Env e;
        const QString plant = QString::fromUtf8("zkušební strom");
        e.item(plant);
        e.list(QString::fromUtf8("dřeviny.txt"), {plant});
        // The two files removed are the first and the last of the routing table, so one failure
        // comes before the matching file and one after it. The tree chapter still has to open, and
        // two missing files give one message between them.
        e.f.removeFile(QString::fromUtf8("soubory/seznamy/bobovité vše.txt"));
        e.f.removeFile(QString::fromUtf8("soubory/seznamy/hořcovité.txt"));
        e.list(QString::fromUtf8("klíč/květy bílé.txt"), {plant});
        Form& k = key();
        choose(k, 2);
        pick(k, plant);
        k.control<CommandButton>("Command2").click();
        testing::settle();
        QVERIFY(!forms().isLoaded("Form7"));
        QVERIFY(forms().get("Form20").control<ListBox>("List1").items().contains(plant));
        QCOMPARE(e.f.dialogs->texts(), QStringList{kListsMissing});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chyba instalace"));
    }

    // An empty title means that it is not checked, and an empty familyList means that no hand-over
    // is expected. The first two rows pick the same family by its Czech and by its Latin name and
    // must end alike.
    void familyJump_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("window");  // empty: the key stays
        QTest::addColumn<QString>("familyList");
        QTest::addColumn<QString>("title");
        QTest::newRow("tree family")
            << QString::fromUtf8("bukovité") << "Form20" << QString::fromUtf8("bukovité")
            << QString::fromUtf8("Vybraná čeleď: BUKOVITÉ - Fagaceae");
        QTest::newRow("by its Latin name")
            << "Fagaceae"
            << "Form20" << QString::fromUtf8("bukovité")
            << QString::fromUtf8("Vybraná čeleď: BUKOVITÉ - Fagaceae");
        QTest::newRow("minor family")
            << QString::fromUtf8("violkovité") << "Form35" << QString::fromUtf8("violkovité")
            << QString::fromUtf8("Vybraná čeleď: VIOLKOVITÉ - Violaceae");
        // This family is handed over directly and not through a request flag, so the row checks
        // the family list only.
        QTest::newRow("conifers") << QString::fromUtf8("borovicovité") << "Form36"
                                  << QString::fromUtf8("borovicovité") << QString();
        QTest::newRow("own chapter, nothing handed")
            << QString::fromUtf8("lilkovité") << "Form31" << QString() << QString();
        QTest::newRow("no such family")
            << QString::fromUtf8("neznámé") << QString() << QString() << QString();
    }
    void familyJump() {
        QFETCH(QString, family);
        QFETCH(QString, window);
        QFETCH(QString, familyList);
        QFETCH(QString, title);
        Env e;
        Form& k = key();
        auto& families = k.control<ListBox>("List2");
        // Added by hand, because the overview does not have to contain the Latin or the unknown
        // name. If the family is there already, indexOf selects the first of the two lines.
        families.AddItem(family);
        families.setListIndex(int(families.items().indexOf(family)));
        auto& jump = k.control<CommandButton>("Command3");
        QVERIFY(jump.Visible());
        QCOMPARE(jump.Caption(), QString::fromUtf8("Přejít na: ") + family);
        jump.click();
        testing::settle();
        QCOMPARE(forms().isLoaded("Form7"), window.isEmpty());
        if (!window.isEmpty()) {
            Form& w = forms().get(window);
            if (!familyList.isEmpty())
                QCOMPARE(w.control<ListBox>("List2").items().count(familyList), 1);
            if (!title.isEmpty()) QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), title);
        }
        // A flag is used up by the load that honoured it.
        for (auto it = core::state().familyRequest.cbegin();
             it != core::state().familyRequest.cend(); ++it)
            QVERIFY2(it.value() == 0, qPrintable(it.key()));
    }

    void lockedNotesAreStillWrittenAtTheClose() {
        Env e;
        // This file in the program folder is what locks the notes and disables their toolbar.
        e.f.writeFile("needi_pozn.dat", "x\r\n");
        e.f.writeFile("soubory_uzivatel/poznamky/klic.rtf", "{\\rtf1 stare}");
        Form& k = key();
        auto& notes = k.control<RichTextBox>("RichTextBox4");
        QVERIFY(notes.Locked());
        QVERIFY(!k.control<Toolbar>("Toolbar2").Enabled());
        // The key press changes no text in a locked box, but it still shows the toolbar and marks
        // the notes as changed. That mark is what makes the close write them.
        QTest::keyClick(&notes, Qt::Key_A);
        QVERIFY(k.control<Toolbar>("Toolbar2").Visible());
        QCOMPARE(notes.Text(), QString("stare"));
        QCOMPARE(core::state().notesDirty, QString("klic"));
        // With the file gone, finding it again after the close proves that it was written then and
        // not left over from the start.
        e.f.removeFile("soubory_uzivatel/poznamky/klic.rtf");
        k.Unload();
        testing::settle();
        QVERIFY(e.f.exists("soubory_uzivatel/poznamky/klic.rtf"));
        QVERIFY(core::state().notesDirty.isEmpty());
    }

    void oldPlainNotesAreImportedOnce() {
        Env e;
        e.f.writeFile("soubory_uzivatel/poznamky/klic.txt", "stare poznamky\r\n");
        Form& k = key();
        // Compares the beginning only, since the imported text may keep the line break at the end
        // of the old file.
        QVERIFY(k.control<RichTextBox>("RichTextBox4").Text().startsWith("stare poznamky"));
        QVERIFY(!e.f.exists("soubory_uzivatel/poznamky/klic.txt"));
        QVERIFY(e.f.exists("soubory_uzivatel/poznamky/klic.rtf"));
    }

    // The old file stays until the new one is written; the notes then wait for the close.
    void oldNotesStayWhenTheNewOnesCannotBeWritten() {
        Env e;
        e.f.writeFile("soubory_uzivatel/poznamky/klic.txt", "stare\r\n");
        // A folder under the name of the notes file makes the write fail for any account, which
        // removing write permission would not do for one that may write everywhere.
        QDir(e.f.root()).mkpath("soubory_uzivatel/poznamky/klic.rtf");
        key();
        QVERIFY(e.f.exists("soubory_uzivatel/poznamky/klic.txt"));
        QCOMPARE(core::state().notesDirty, QString("klic"));
    }

    void closingSaysWhenTheNotesCannotBeWritten_data() {
        QTest::addColumn<bool>("konec");
        QTest::newRow("unload") << false;
        QTest::newRow("Konec") << true;
    }
    // Both ways out have to report the refused write exactly once and keep the notes marked as
    // unsaved, so the text is not taken for stored.
    void closingSaysWhenTheNotesCannotBeWritten() {
        QFETCH(bool, konec);
        Env e;
        Form& k = key();
        QTest::keyClicks(&k.control<RichTextBox>("RichTextBox4"), "moje");
        // Put in the way only after the window has opened, so that the opening runs normally and
        // the failure belongs to the close.
        QDir(e.f.root()).mkpath("soubory_uzivatel/poznamky/klic.rtf");
        if (konec)
            k.control<MenuItem>("konec").click();
        else
            k.Unload();
        testing::settle();
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteRefused});
        QCOMPARE(core::state().notesDirty, QString("klic"));
        // Konec keeps the program open rather than lose the notes.
        QVERIFY(!e.f.app->ended());
    }

    // The counterpart to the refused write: with the file writable, the entry saves the typed text
    // and then ends the program.
    void konecSavesTheNotes() {
        Env e;
        Form& k = key();
        QTest::keyClicks(&k.control<RichTextBox>("RichTextBox4"), "moje");
        k.control<MenuItem>("konec").click();
        QVERIFY(e.f.app->ended());
        QVERIFY(common::readBytes(e.f.path("soubory_uzivatel/poznamky/klic.rtf")).contains("moje"));
    }

    // Emptiness is checked before the printer is asked for, so the user gets the message and no
    // printer dialog.
    void printingEmptyNotesOpensNoDialog() {
        Env e;
        Form& k = key();
        k.control<MenuItem>("t_poznamky").click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{QString::fromUtf8("Není co tisknout!")});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chybí poznámky"));
        QCOMPARE(e.f.dialogs->printerDialogs, 0);
    }

    void plusOpensTheSelectionEditorForTheKey() {
        Env e;
        e.list(QString::fromUtf8("klíč/květy bílé.txt"), {"kopretina"});
        common::writeLines(e.f.path("soubory_uzivatel/rostliny_vyber/vsechny.txt"), {"jetel"});
        Form& k = key();
        choose(k, 14);
        QCOMPARE(candidates(k).items(), QStringList{"jetel"});
        // Opening the editor clears the list and the options, because the selection on show may be
        // about to change. The key itself stays open behind the editor.
        k.control<CommandButton>("Command4").click();
        QCOMPARE(candidates(k).ListCount(), 0);
        QVERIFY(!anyOption(k));
        QVERIFY(forms().isLoaded("Form103"));
        QVERIFY(forms().isLoaded("Form7"));
        QCOMPARE(forms().get("Form103").control<Label>("Label3").Caption(),
                 QString::fromUtf8("Přehled čeledí rostlin:"));
        // The editor was asked for the key's own selection.
        QVERIFY(forms().get("Form103").control<ListBox>("List2").items().contains("jetel"));
        forms().unload("Form103");
        // Stands in for what a user would save in the editor. Choosing option 14 again has to read
        // the file anew and show both plants.
        common::writeLines(e.f.path("soubory_uzivatel/rostliny_vyber/vsechny.txt"),
                           {"jetel", "kopretina"});
        choose(k, 14);
        QCOMPARE(candidates(k).items(), (QStringList{"jetel", "kopretina"}));
    }

    // A menu entry that shows its chapter first hands it the size stored before the key
    // opened; one that closes the key first hands it the key's own size.
    void menuOrderDecidesTheSize_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("width");
        QTest::newRow("clubmosses: shown first") << "plavune"
                                                 << "Form42" << 15240;
        QTest::newRow("mosses: key closed first") << "mechorosty"
                                                  << "Form39" << 16995;
    }
    void menuOrderDecidesTheSize() {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(int, width);
        Env e;
        // The stored size that a newly opened window takes. The key then gets another width, so
        // the width of the chapter tells whether it opened before or after the key had stored its
        // own.
        core::state().geometry = {15240, 11265, 0, 0};
        Form& k = key();
        k.setWidth(16995);  // whole pixels
        k.control<MenuItem>(entry).click();
        testing::settle();
        QVERIFY(!forms().isLoaded("Form7"));
        QCOMPARE(forms().get(window).Width(), width);
        // The same for both entries: whichever order they use, the key's width is the one stored
        // once it has closed.
        QCOMPARE(core::state().geometry.width, 16995);
    }

    // The menu entry and the button each hand the file to the system's viewer, and neither closes
    // the key.
    void bothHelpEntriesOpenTheManual() {
        Env e;
        e.f.writeFile(QString::fromUtf8("Manuál k programu.pdf"), "%PDF-1.4\n");
        Form& k = key();
        k.control<MenuItem>("napoveda_k_programu").click();
        k.control<CommandButton>("Command6").click();
        QCOMPARE(e.f.fakes.shell->opened.size(), 2);
        for (const QString& o : e.f.fakes.shell->opened)
            QVERIFY(o.endsWith(QString::fromUtf8("Manuál k programu.pdf")));
        QVERIFY(forms().isLoaded("Form7"));
    }

    void closeBoxLeadsToTheMainMenu() {
        Env e;
        Form& k = key();
        // Closing as a user does, through the close box, brings up the main menu. The tests that
        // call Unload() without a reason only look at the notes.
        QVERIFY(k.Unload(CloseReason::User));
        testing::settle();
        QVERIFY(forms().isLoaded("Form2"));
        QVERIFY(!forms().isLoaded("Form7"));
    }

    // One file for each kind of content that the window needs while opening: a picture and a text
    // list. Both give the picture's message, and both end the program.
    void missingContentStopsTheProgram_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("background") << "soubory/pozadi.jpg";
        QTest::newRow("family list") << QString::fromUtf8("soubory/seznamy/jehličnany čeledi.txt");
    }
    void missingContentStopsTheProgram() {
        QFETCH(QString, file);
        Env e;
        e.f.writeFile("soubory_uzivatel/poznamky/klic.rtf", "{\\rtf1 stare}");
        // Notes marked dirty elsewhere must not be overwritten by the key's unread box.
        core::state().notesDirty = QStringLiteral("klic");
        e.f.removeFile(file);
        // The returned window is not used here, because opening it has already ended the program.
        key();
        QVERIFY(e.f.app->ended());
        QCOMPARE(e.f.dialogs->texts(), QStringList{kPictureMissing});
        QCOMPARE(common::readBytes(e.f.path("soubory_uzivatel/poznamky/klic.rtf")),
                 QByteArray("{\\rtf1 stare}"));
    }

    // Wider, the title box keeps to the left of the threat classes, and the photo's corner box
    // shows the plant's features whole, broken between words only.
    void theTitleAndTheFeatureAtEverySize_data() {
        QTest::addColumn<QSize>("size");  // pixels; empty: as designed
        QTest::newRow("base") << QSize();
        QTest::newRow("1270 x 880") << QSize(1270, 880);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void theTitleAndTheFeatureAtEverySize() {
        QFETCH(QSize, size);
        Env e;
        Form& k = key();
        // The plant is shown at the design size first and the window resized afterwards, so the
        // boxes have to adapt with their text already in place.
        showDemoPlant(e, k);
        if (!size.isEmpty()) k.window()->resize(size);
        testing::settle();
        const QRect title = k.control<RichTextBox>("RichTextBox2").geometry();
        const QRect classes = k.control<ComboBox>("Combo2").geometry();
        QVERIFY2(
            title.right() < classes.left(),
            qPrintable(QStringLiteral("%1 reaches %2").arg(title.right()).arg(classes.left())));
        auto& feature = k.control<RichTextBox>("RichTextBox1");
        QVERIFY(!feature.Text().trimmed().isEmpty());
        (void)feature.document()->documentLayout()->documentSize();
        QCOMPARE(feature.verticalScrollBar()->maximum(), 0);  // the demo's text fits its box
        // Walks through the paragraphs of the feature text; each block has its own layout with the
        // lines as they were broken for the present width.
        for (QTextBlock block = feature.document()->begin(); block.isValid();
             block = block.next()) {
            const QString text = block.text();
            QTextLayout* lines = block.layout();
            // Starts at the second line, since the first one follows no break. Positions count
            // within the paragraph: if "listy zelené" breaks after its first word, the second line
            // starts at 6 and character 5 must be the space.
            for (int i = 1; i < lines->lineCount(); ++i) {
                const int start = lines->lineAt(i).textStart();
                QVERIFY2(text.at(start - 1).isSpace(), qPrintable(text.left(start) + "|"));
            }
        }
    }

    // With FLAVINKA_SHOTS set, pictures of the key showing a plant of the demo content are
    // saved there, at the base size and at two larger ones.
    void pictures() {
        const QString dir = qEnvironmentVariable("FLAVINKA_SHOTS");
        // Skips before the content tree is built, so an ordinary run loses no time here.
        if (dir.isEmpty()) QSKIP("FLAVINKA_SHOTS not set");
        Env e;
        showDemoPlant(e, key());
        Form& k = forms().get("Form7");
        k.window()->grab().save(dir + "/key-base.png");
        for (const QSize size : {QSize(1270, 880), QSize(1920, 1080)}) {
            k.window()->resize(size);
            // Lets the resize and the layout that follows it finish, otherwise the picture could
            // show the controls at their former places. File names carry the size, as in
            // key-1270x880.png.
            testing::settle();
            k.window()->grab().save(
                dir + QStringLiteral("/key-%1x%2.png").arg(size.width()).arg(size.height()));
        }
    }
};

// The tests create real windows and measure fonts, so they need the full application object and
// not just the core one.
QTEST_MAIN(KeyWindowTest)
#include "test_key_window.moc"
