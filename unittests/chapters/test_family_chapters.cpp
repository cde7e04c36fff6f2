// The family chapters on a small content tree: their identity, the load with its markers,
// notes and stop, the selectors, the item display, the picture pop-ups, the caption frame,
// the closing steps, and the dicot menu with its request flags.

#include <QtTest>

#include "chapters/families/dicot_menu.h"
#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/text_file.h"
#include "core/geometry_file.h"
#include "core/hand_off.h"
#include "core/history.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"

using namespace ui;

namespace {

// Compared as a whole message by the tests below for a picture not found. The description box of
// the same item gets another sentence, starting with "Obrázek" instead of "Soubor", so the two
// texts cannot stand in for each other.
const QString kMissingPicture =
    QString::fromUtf8("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");

// A chapter reads its content from disk while it loads, so each test that opens a window builds an
// Env first. Tests then remove or overwrite files under f.root() and set state before the window
// concerned is opened.
struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        QDir(f.root()).mkpath("soubory_uzivatel/pridane_foto/bobovite");
        QDir(f.root()).mkpath("soubory_uzivatel/pridane_soubory/bobovite");
        QDir(f.root()).mkpath("soubory_uzivatel/pridane_foto/ostatni");
        QDir(f.root()).mkpath("soubory_uzivatel/pridane_soubory/ostatni");
    }
    // An item with its picture and description, and the extras asked for.
    void item(const QString& name, const QStringList& extras = {}) {
        // The picture and the description are written under one name, because the display looks
        // both up by the text of the chosen list line.
        testing::writeItemPicture(f.root(), name + ".jpg");
        testing::writeItemText(f.root(), "texty/" + name + ".rtf",
                               QString::fromUtf8("Popis: ") + name);
        // An extra is one of two words or a suffix: item("x", {"_2", "plod", "znak"}) adds
        // x_2.jpg, plod_x.jpg and znak/x.rtf to the base picture x.jpg and the description
        // texty/x.rtf.
        for (const QString& e : extras) {
            if (e == "znak")
                testing::writeItemText(f.root(), "znak/" + name + ".rtf",
                                       QString::fromUtf8("znak ") + name);
            else if (e == "plod")
                testing::writeItemPicture(f.root(), "plod_" + name + ".jpg");
            else
                testing::writeItemPicture(f.root(), name + e + ".jpg");
        }
    }
};

// The reference belongs to the forms() registry, not to the caller. After an unload the tests
// fetch the window again by opening it or through forms().get().
Form& open(const QString& window) {
    return forms().show(window);
}

// Controls take whole pixels (15 twips).
bool near(int actual, int expected) {
    // The comparison is strict, so 14 twips off passes and 15 fails. An expected height of 3305 is
    // no multiple of 15; the neighbouring whole pixels, 3300 and 3315, are 5 and 10 away and both
    // pass.
    return qAbs(actual - expected) < 15;
}

// Looks the line up by its exact text, since sorting decides its index. The QVERIFY2 inside leaves
// this helper only: for a line that is not in the list the failure is recorded, no index is set,
// and the calling test runs on.
void choose(Form& w, const QString& line) {
    auto& list = w.control<ListBox>("List1");
    const int i = list.items().indexOf(line);
    QVERIFY2(i >= 0, qPrintable(line));
    list.setListIndex(i);
}
}  // namespace

// The slots come in pairs: QtTest runs a slot once for each row of the slot with the same name and
// the suffix _data. As the Env is a local of the test slot, a data-driven test builds a new one
// for each row.
class FamilyChapters : public QObject {
    Q_OBJECT
  private slots:
    // The texts are given in full because they cannot be made from one family name by
    // substitution: the caption has BOBOVITÉ, the panel the inflected BOBOVITÝCH, and the button
    // the same form in small letters.
    void everyChapterOpensWithItsIdentity_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("panel");
        QTest::newRow("Form5") << "Form5" << QString::fromUtf8("FLAVINKA - čeleď: BOBOVITÉ")
                               << QString::fromUtf8("- BOBOVITÉ")
                               << QString::fromUtf8("charakteristika bobovitých")
                               << QColor(255, 224, 192)
                               << QString::fromUtf8("Charakteristika BOBOVITÝCH rostlin:");
        QTest::newRow("Form6") << "Form6" << QString::fromUtf8("FLAVINKA - čeleď: BRUTNÁKOVITÉ")
                               << QString::fromUtf8("- BRUTNÁKOVITÉ")
                               << QString::fromUtf8("charakteristika brutnákovitých")
                               << QColor(221, 248, 251)
                               << QString::fromUtf8("Charakteristika BRUTNÁKOVITÝCH rostlin:");
        QTest::newRow("Form11") << "Form11" << QString::fromUtf8("FLAVINKA - čeleď: BRUKVOVITÉ")
                                << QString::fromUtf8("- BRUKVOVITÉ")
                                << QString::fromUtf8("charakteristika brukvovitých")
                                << QColor(250, 240, 160)
                                << QString::fromUtf8("Charakteristika BRUKVOVITÝCH rostlin:");
        QTest::newRow("Form27") << "Form27" << QString::fromUtf8("FLAVINKA - čeleď: RŮŽOVITÉ")
                                << QString::fromUtf8("- RŮŽOVITÉ")
                                << QString::fromUtf8("charakteristika růžovitých")
                                << QColor(250, 210, 250)
                                << QString::fromUtf8("Charakteristika RŮŽOVITÝCH rostlin:");
        QTest::newRow("Form29") << "Form29" << QString::fromUtf8("FLAVINKA - čeleď: HLUCHAVKOVITÉ")
                                << QString::fromUtf8("- HLUCHAVKOVITÉ")
                                << QString::fromUtf8("charakteristika hluchavkovitých")
                                << QColor(233, 205, 250)
                                << QString::fromUtf8("Charakteristika HLUCHAVKOVITÝCH rostlin:");
        QTest::newRow("Form30") << "Form30" << QString::fromUtf8("FLAVINKA - čeleď: HVĚZDNICOVITÉ")
                                << QString::fromUtf8("- HVĚZDNICOVITÉ")
                                << QString::fromUtf8("charakteristika hvězdnicovitých")
                                << QColor(225, 251, 149)
                                << QString::fromUtf8("Charakteristika HVĚZDNICOVITÝCH rostlin:");
        QTest::newRow("Form31") << "Form31" << QString::fromUtf8("FLAVINKA - čeleď: LILKOVITÉ")
                                << QString::fromUtf8("- LILKOVITÉ")
                                << QString::fromUtf8("charakteristika lilkovitých")
                                << QColor(253, 220, 151)
                                << QString::fromUtf8("Charakteristika LILKOVITÝCH rostlin:");
        QTest::newRow("Form32") << "Form32" << QString::fromUtf8("FLAVINKA - čeleď: MAKOVITÉ")
                                << QString::fromUtf8("- MAKOVITÉ")
                                << QString::fromUtf8("charakteristika makovitých")
                                << QColor(204, 216, 255)
                                << QString::fromUtf8("Charakteristika MAKOVITÝCH rostlin:");
        QTest::newRow("Form33") << "Form33"
                                << QString::fromUtf8("FLAVINKA - čeleď: PRYSKYŘNÍKOVITÉ")
                                << QString::fromUtf8("- PRYSKYŘNÍKOVITÉ")
                                << QString::fromUtf8("charakteristika pryskyřníkovitých")
                                << QColor(252, 215, 116)
                                << QString::fromUtf8("Charakteristika PRYSKYŘNÍKOVITÝCH rostlin:");
        QTest::newRow("Form34") << "Form34" << QString::fromUtf8("FLAVINKA - čeleď: MIŘÍKOVITÉ")
                                << QString::fromUtf8("- MIŘÍKOVITÉ")
                                << QString::fromUtf8("charakteristika miříkovitých")
                                << QColor(233, 247, 104)
                                << QString::fromUtf8("Charakteristika MIŘÍKOVITÝCH rostlin:");
        // The row outside the pattern: it stands for many families, so its caption, heading and
        // panel name none of them.
        QTest::newRow("Form35") << "Form35"
                                << QString::fromUtf8("FLAVINKA - další, méně známé čeledi rostlin")
                                << QString::fromUtf8("- další čeledi")
                                << QString::fromUtf8("přehled dalších čeledí rostlin")
                                << QColor(236, 250, 58)
                                << QString::fromUtf8("Přehled dalších čeledí rostlin:");
    }
    void everyChapterOpensWithItsIdentity() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(QString, button);
        QFETCH(QColor, colour);
        QFETCH(QString, panel);
        Env e;
        Form& w = open(window);
        // The dialogs of the fixture record messages instead of waiting for a user. An empty
        // record means that the load missed no file it reports, and the joined texts tell which
        // one if it did.
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        // Missing content can end the application during the load, as
        // missingContentStopSavesTheNotesFirst shows, so an opened window alone does not prove a
        // complete load.
        QVERIFY(!e.f.app->ended());
        QCOMPARE(w.Caption(), caption);
        QCOMPARE(w.control<Label>("Label2").Caption(), heading);
        QCOMPARE(w.control<CommandButton>("Command3").Caption(), button);
        QCOMPARE(w.control<OptionButton>("Option3").BackColor(), colour);
        // In the ten chapters of one family the plant list carries the chapter's colour. In Form35
        // the family list List2 carries it instead, and List1 must then differ from it.
        const bool minor = window == "Form35";
        QCOMPARE(w.control<ListBox>("List1").BackColor() == colour, !minor);
        if (minor) QCOMPARE(w.control<ListBox>("List2").BackColor(), colour);
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), panel);
        // The history keeps the window's number as text: mid(4) drops "Form", so "Form27" is
        // expected as "27".
        QCOMPARE(core::history::entries().last(), window.mid(4));
        // From here to the empty list the checks describe a chapter with nothing chosen: the
        // opening picture is shown, the item frame is hidden and the button that enlarges the
        // caption is disabled.
        QVERIFY(w.control<PictureBox>("Picture13").Visible());
        QVERIFY(w.control<PictureBox>("Picture13").hasPicture());
        QVERIFY(!w.control<Frame>("Frame3").Visible());
        QVERIFY(!w.control<CommandButton>("Command15").isEnabled());
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        QVERIFY(!w.control<RichTextBox>("RichTextBox5").Text().isEmpty());
        QCOMPARE(w.hasControl("RichTextBox6"), !minor);
        // The outer size is the design size whatever the window system adds.
        QCOMPARE(w.Width(), 15240);
        // The design size of 15240 by 11265 twips is 1016 by 751 pixels at 15 twips each. Both are
        // whole pixels, so an exact comparison holds and near() is not needed.
        QCOMPARE(w.Height(), 11265);
    }

    // The option number picks the button by name, Option1 to Option3. The list files are named
    // with diacritics, unlike the user files of the same chapter, which use the plain key
    // "bobovite".
    void selectorsFillSortedListsFromTheirFiles_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("hint");
        QTest::newRow("plané") << 1 << QString::fromUtf8("bobovité plané.txt")
                               << QString::fromUtf8("klikni na název plané rostliny...");
        QTest::newRow("pěstované") << 2 << QString::fromUtf8("bobovité pěstované.txt")
                                   << QString::fromUtf8("klikni na název pěstované rostliny...");
        QTest::newRow("vše") << 3 << QString::fromUtf8("bobovité vše.txt")
                             << QString::fromUtf8("klikni na název rostliny...");
    }
    void selectorsFillSortedListsFromTheirFiles() {
        QFETCH(int, option);
        QFETCH(QString, file);
        QFETCH(QString, hint);
        Env e;
        Form& w = open("Form5");
        // Puts a foreign line into List1 before the selector is clicked. It occurs in none of the
        // list files, so the comparison below fails if the selector adds to the list instead of
        // replacing its content.
        core::handOffItem("Form5", QString::fromUtf8("cizí položka"));
        w.control<OptionButton>(QStringLiteral("Option%1").arg(option)).click();
        QStringList expected = common::readLines(e.f.path("soubory/seznamy/" + file));
        // Without this check an unreadable or empty file would match an empty list and the test
        // would pass with nothing shown.
        QVERIFY(!expected.isEmpty());
        const QStringList shown = w.control<ListBox>("List1").items();
        // The sets leave out the order and repeated lines; the order is checked separately by the
        // loop below.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()),
                 QSet<QString>(expected.begin(), expected.end()));
        // The order has to be the Czech one: by plain character codes č would come after z.
        // Capitals count like small letters, and equal neighbours are allowed by the <= 0.
        QCollator col(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        col.setCaseSensitivity(Qt::CaseInsensitive);
        for (int i = 1; i < shown.size(); ++i) QVERIFY(col.compare(shown[i - 1], shown[i]) <= 0);
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), hint);
        // The chapter's colour marks the chosen selector. It lies on Option3 when the chapter
        // opens, so choosing Option1 or Option2 has to take it away there as well as set it on the
        // new button.
        for (int n : {1, 2, 3, 6})
            QCOMPARE(w.control<OptionButton>(QStringLiteral("Option%1").arg(n)).BackColor() ==
                         QColor(255, 224, 192),
                     n == option);
    }

    // In every plant list mode the plant list stands over the family list's place and in front
    // of it: a click on its first line, where the screen shows it, chooses that line. With a
    // family selector the family list is in front again.
    void firstPlantLineIsClickedWhereItShows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("option");
        // Two windows times four selectors give eight rows with names such as "Form35, Option6".
        // Only the first element names std::pair; the type of the second braces is deduced from
        // it.
        for (const auto& [window, key] : {std::pair{"Form35", "ostatni"}, {"Form20", "stromy_keře"}})
            for (int n : {1, 2, 3, 6})
                QTest::addRow("%s, Option%d", window, n) << window << QString::fromUtf8(key) << n;
    }
    void firstPlantLineIsClickedWhereItShows() {
        QFETCH(QString, window);
        QFETCH(QString, key);
        QFETCH(int, option);
        Env e;
        Form& w = open(window);
        QWidget* top = w.window();
        auto& plants = w.control<ListBox>("List1");
        auto& families = w.control<ListBox>("List2");
        // Finds the widget in front at the centre of the first line and clicks that one, whichever
        // it is. A click sent straight to the list's viewport would reach it even when the other
        // list covers it. The result tells whether the widget hit was the list asked for.
        const auto clickFirstLine = [top](ListBox& list) {
            const QPoint at =
                list.viewport()->mapTo(top, list.visualRect(list.model()->index(0, 0)).center());
            QWidget* hit = top->childAt(at);
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, at));
            return hit == list.viewport();
        };
        // Hides the helper of the same name above, which picks a list line. This one presses an
        // option button with the mouse, 8 pixels from its left edge at half its height, so the
        // selection goes the way a user's click does.
        const auto choose = [&w](const QString& name) {
            auto& o = w.control<OptionButton>(name);
            QTest::mouseClick(&o, Qt::LeftButton, {}, QPoint(8, o.height() / 2));
        };
        choose("Option3");
        // Two lines are needed at least, because List(1) and List(0) are copied into the own
        // selection next.
        QVERIFY(plants.ListCount() > 1);
        // Option6 lists the user's own selection and stays empty without its file. The file is
        // therefore written before that selector is chosen, with two plants taken from the full
        // list, so that there is a first line to click.
        QDir(e.f.root()).mkpath("soubory_uzivatel/rostliny_vyber");
        common::writeLines(e.f.path("soubory_uzivatel/rostliny_vyber/" + key + ".txt"),
                           {plants.List(1), plants.List(0)});
        // Brings the family list to the front first, so that the plant selector under test has to
        // undo that arrangement and does not simply inherit the one left by Option3.
        choose("Option5");
        choose(QStringLiteral("Option%1").arg(option));
        QVERIFY(plants.ListCount() > 0);
        // 3360 twips is the raised position of the plant list; with the family selector it stands
        // lower, at 4800 in Form35.
        QCOMPARE(plants.Top(), 3360);
        // A precondition of the click test: if the two lists did not overlap, the click would hit
        // the plant list whatever the stacking order.
        QVERIFY(plants.geometry().intersects(families.geometry()));
        const QString first = plants.List(0);
        QVERIFY(clickFirstLine(plants));
        QCOMPARE(plants.ListIndex(), 0);
        QCOMPARE(plants.Text(), first);

        // The way back: the same place on the screen must now give the family list, although the
        // plant list was in front a moment ago.
        choose("Option5");
        QVERIFY(families.ListCount() > 0);
        QVERIFY(clickFirstLine(families));
        QCOMPARE(families.ListIndex(), 0);
    }

    // A missing file of the own selection is a normal state, since the user may not have made one
    // yet. It gives an empty list without a message, while a missing list file of the chapter is
    // reported.
    void ownSelectionWithoutFileIsSilentlyEmpty() {
        Env e;
        Form& w = open("Form5");
        w.control<OptionButton>("Option6").click();
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        QVERIFY(e.f.dialogs->messages.isEmpty());
        // The file is in the Windows-1250 encoding with CR LF line ends. The two plants are
        // written in reverse order, so the comparison below also proves that the own selection is
        // sorted.
        e.f.writeFile("soubory_uzivatel/rostliny_vyber/bobovite.txt",
                      common::encode1250(QString::fromUtf8("jetel luční\r\nhrách setý\r\n")));
        // Option6 is already the chosen selector. Going over Option1 makes the next click a new
        // choice, at which the file written in the meantime is read.
        w.control<OptionButton>("Option1").click();
        w.control<OptionButton>("Option6").click();
        QCOMPARE(w.control<ListBox>("List1").items(),
                 (QStringList{QString::fromUtf8("hrách setý"), QString::fromUtf8("jetel luční")}));
    }

    // The comparison with a list of one text checks the count too: one click on the selector gives
    // one message, and the list is left empty.
    void missingListFileSaysSo() {
        Env e;
        e.f.removeFile(QString::fromUtf8("soubory/seznamy/bobovité plané.txt"));
        Form& w = open("Form5");
        w.control<OptionButton>("Option1").click();
        QCOMPARE(e.f.dialogs->texts(),
                 QStringList{QString::fromUtf8("Seznam položek nebyl nalezen! Zkontrolujte "
                                               "instalaci seznamů v adresáři programu.")});
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
    }

    void itemDisplayShowsWhatExists_data() {
        QTest::addColumn<QStringList>("extras");
        QTest::addColumn<QString>("visible");  // picture buttons shown, in order 2..5
        QTest::addColumn<bool>("feature");
        QTest::addColumn<bool>("fruit");
        QTest::newRow("only the picture") << QStringList{} << "----" << false << false;
        // The gap at 3 matters: each button depends on the file of its own number, not on how many
        // pictures there are. With _2 and _4 present, "2-4-" expects Command4 and Command8 shown,
        // Command5 and Command17 hidden.
        QTest::newRow("2 and 4") << QStringList{"_2", "_4"} << "2-4-" << false << false;
        QTest::newRow("all") << QStringList{"_2", "_3", "_4", "_5", "znak", "plod"} << "2345"
                             << true << true;
    }
    void itemDisplayShowsWhatExists() {
        QFETCH(QStringList, extras);
        QFETCH(QString, visible);
        QFETCH(bool, feature);
        QFETCH(bool, fruit);
        Env e;
        const QString name = QString::fromUtf8("zkušební jetel");
        e.item(name, extras);
        Form& w = open("Form5");
        // Text left over from before, so that the box can be empty at the end only if choosing an
        // item without a znak text clears it.
        w.control<RichTextBox>("RichTextBox3").setText("old");
        // The hand-off puts the name into List1 of the open window, which is why choose() can find
        // an item that is in none of the list files.
        QVERIFY(core::handOffItem("Form5", name));
        QCOMPARE(w.control<ListBox>("List1").ListIndex(), -1);  // nothing chosen by the hand-off
        choose(w, name);
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        QCOMPARE(core::state().currentItem, name);
        QVERIFY(!w.control<PictureBox>("Picture13").Visible());
        QVERIFY(w.control<Frame>("Frame3").Visible());
        QVERIFY(w.control<PictureBox>("Picture1").hasPicture());
        QVERIFY(w.control<CommandButton>("Command15").isEnabled());
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Text(),
                 QString::fromUtf8("Popis: ") + name);
        // The strip above the list takes the description too, in place of the characteristic it
        // shows when the chapter opens.
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("Popis: ") + name);
        // In the order of the pictures 2, 3, 4 and 5, to match the characters of the column
        // "visible" by index. The numbers in the button names do not follow the picture numbers.
        const char* buttons[] = {"Command4", "Command5", "Command8", "Command17"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.control<CommandButton>(buttons[i]).Visible(), visible[i] != '-');
        QCOMPARE(w.control<RichTextBox>("RichTextBox3").Text().isEmpty(), !feature);
        QCOMPARE(w.control<CommandButton>("Command9").Visible(), fruit);
    }

    void missingPictureOrDescription_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // The message and the text left in the description box differ when the picture is missing,
        // and are the same when only the description is. Hence the two columns.
        QTest::newRow("no picture")
            << QString::fromUtf8("bez obrázku") << false << kMissingPicture
            << QString::fromUtf8(
                   "Obrázek nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");
        // A line that climbs out of the picture folder with "../" gets the same message and the
        // same text as a plain missing picture, and it still becomes the current item.
        QTest::newRow("line leaving its folder")
            << QString::fromUtf8("../../etc/passwd") << false << kMissingPicture
            << QString::fromUtf8(
                   "Obrázek nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");
        QTest::newRow("no description") << QString::fromUtf8("bez popisu") << true
                                        << QString::fromUtf8(
                                               "Popisek k obrázku nebyl nalezen! Zkontrolujte "
                                               "instalaci textů v adresáři programu.")
                                        << QString::fromUtf8(
                                               "Popisek k obrázku nebyl nalezen! Zkontrolujte "
                                               "instalaci textů v adresáři programu.");
    }
    void missingPictureOrDescription() {
        QFETCH(QString, line);
        QFETCH(bool, picture);
        QFETCH(QString, message);
        QFETCH(QString, text);
        Env e;
        // Only the row without a description gets a picture. The picture is looked for first, so
        // without this file the display would stop there and never reach the description.
        if (picture) testing::writeItemPicture(e.f.root(), line + ".jpg");
        Form& w = open("Form5");
        core::handOffItem("Form5", line);
        choose(w, line);
        // One message exactly: an item without a picture has no description either in these rows,
        // yet the missing description is not reported on top.
        QCOMPARE(e.f.dialogs->texts(), QStringList{message});
        QCOMPARE(e.f.dialogs->messages.first().title, QString::fromUtf8("Chyba"));
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Text(), text);
        QCOMPARE(core::state().currentItem, line);
    }

    // A picture that cannot be decoded ends the display silently, and nothing of the item
    // shown before stays under the new name.
    void brokenItemPictureEmptiesTheDisplay_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("nejde o obrázek");
        // A real JPEG is made here so that the last row has an intact start of file and fails on
        // its size only, not on its format.
        QImage small(16, 16, QImage::Format_RGB32);
        small.fill(Qt::green);
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        small.save(&jpeg, "JPG");
        QByteArray huge = jpeg.data();
        // FF C0 opens the baseline frame header. After these two bytes come two of length and one
        // of precision, so height and width, two bytes each, start at offset 5.
        const int sof = huge.indexOf("\xFF\xC0");
        QVERIFY(sof > 0);
        // Overwrites height and width with FF FF each. The file stays a few hundred bytes or so,
        // but decoded at four bytes a pixel it would need about 17 GB, so it must be given up
        // without an attempt to hold it.
        huge.replace(sof + 5, 4, QByteArray(4, '\xFF'));  // 65535 x 65535
        QTest::newRow("65535 x 65535") << huge;
    }
    void brokenItemPictureEmptiesTheDisplay() {
        QFETCH(QByteArray, bytes);
        Env e;
        const QString good = QString::fromUtf8("zkušební jetel");
        const QString broken = QString::fromUtf8("zkušební hrách");
        // The item with the broken picture does have a znak text. An empty RichTextBox3 at the end
        // therefore comes from the stopped display and not from a missing file.
        e.item(good, {"_2", "_3", "znak"});
        e.item(broken, {"znak"});
        // Must follow item(), which has just written a valid picture under the same name; this
        // replaces it.
        e.f.writeFile("soubory/" + broken + ".jpg", bytes);
        Form& w = open("Form5");
        // Both names are handed over before either is chosen, so both lines stand in the list and
        // the second choice changes from one displayed item to the other.
        QVERIFY(core::handOffItem("Form5", good));
        QVERIFY(core::handOffItem("Form5", broken));
        choose(w, good);
        // Makes sure that the first item really filled the display; otherwise the emptiness
        // checked below would prove nothing.
        QVERIFY(w.control<PictureBox>("Picture1").hasPicture());
        QVERIFY(w.control<CommandButton>("Command4").Visible());
        choose(w, broken);
        // A missing picture file is reported, one that exists but cannot be decoded is not. The
        // name still becomes the current item.
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        QCOMPARE(core::state().currentItem, broken);
        QVERIFY(!w.control<PictureBox>("Picture1").hasPicture());
        for (const char* box : {"RichTextBox1", "RichTextBox2", "RichTextBox3"})
            QVERIFY2(w.control<RichTextBox>(box).Text().isEmpty(), box);
        for (const char* b : {"Command4", "Command5", "Command8", "Command17", "Command9"})
            QVERIFY2(!w.control<CommandButton>(b).Visible(), b);
    }

    void picturePopUps() {
        Env e;
        const QString name = QString::fromUtf8("zkušební hrách");
        // The _2 picture is the one Form28 needs, as its removal further down shows; the fruit
        // picture makes Command9 usable.
        e.item(name, {"_2", "plod"});
        Form& w = open("Form5");
        core::handOffItem("Form5", name);
        choose(w, name);
        w.control<PictureBox>("Picture1").click();
        QVERIFY(forms().isLoaded("Form28"));
        auto& pw = forms().get("Form28");
        QVERIFY(!pw.Picture().isNull());
        QCOMPARE(pw.control<RichTextBox>("RichTextBox1").Text(),
                 QString::fromUtf8("Popis: ") + name);
        w.control<CommandButton>("Command9").click();
        auto& fruit = forms().get("Form22");
        QCOMPARE(fruit.Caption(), QString::fromUtf8("PLOD - ") + name);
        QCOMPARE(fruit.control<RichTextBox>("RichTextBox1").Text(), QString::fromUtf8("PLOD"));
        // A picture that is not there: one message, the window is not opened.
        pw.Unload();
        // Lets the unloading of the window finish, so that isLoaded() below tells about the second
        // click and not about the pop-up opened before.
        testing::settle();
        // The item stays displayed while its file goes away, so the click finds the picture gone
        // at the moment of opening, after the display had already looked at the files.
        e.f.removeFile("soubory/" + name + "_2.jpg");
        w.control<PictureBox>("Picture1").click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{kMissingPicture});
        QVERIFY(!forms().isLoaded("Form28"));
        // The pop-ups close on their tiny cancel button (Esc) and on a click on the picture.
        fruit.control<CommandButton>("Command1").click();
        QVERIFY(!forms().isLoaded("Form22"));
    }

    void captionFrameSizesFollowTheWindowHeight() {
        Env e;
        e.item(QString::fromUtf8("zkušební vikev"));
        Form& w = open("Form5");
        // 1005 twips are 67 whole pixels, so the height becomes 12270 exactly. A height other than
        // the design's shows that the frame is computed from the window and not set to fixed
        // numbers.
        w.setHeight(11265 + 1005);
        QCOMPARE(w.Height(), 12270);
        core::handOffItem("Form5", QString::fromUtf8("zkušební vikev"));
        choose(w, QString::fromUtf8("zkušební vikev"));
        auto& frame = w.control<Frame>("Frame3");
        auto& d = w.control<RichTextBox>("RichTextBox1");
        w.control<CommandButton>("Command15").click();
        QCOMPARE(core::state().enlargedCaption, QString::fromUtf8("1"));
        // Enlarging moves the top and keeps the bottom: 360 + 10860 and, after Command16, 7560 +
        // 3660 both give 11220, which is 1050 above the window's height of 12270.
        QCOMPARE(frame.Top(), 360);
        QCOMPARE(frame.Height(), 10860);
        QVERIFY(near(d.Height(), 10500));
        // Command15 enlarges and is replaced by Command18 while the frame is large; Command16
        // brings the small frame and Command15 back.
        QVERIFY(!w.control<CommandButton>("Command15").Visible());
        QVERIFY(w.control<CommandButton>("Command18").Visible());
        // Without the edit permission the edit button stays disabled.
        QVERIFY(!w.control<CommandButton>("Command18").isEnabled());
        w.setWidth(15240 + 300);  // the layout keeps the enlarged heights
        QCOMPARE(frame.Height(), 10860);
        w.control<CommandButton>("Command16").click();
        QCOMPARE(frame.Top(), 7560);
        QCOMPARE(frame.Height(), 3660);
        QVERIFY(near(d.Height(), 3305));
        QVERIFY(w.control<CommandButton>("Command15").Visible());
        // The characteristic button returns the chapter to its opening state. Command15 is
        // disabled again, since there is no caption left to enlarge.
        w.control<CommandButton>("Command3").click();
        QVERIFY(w.control<PictureBox>("Picture13").Visible());
        QVERIFY(!frame.Visible());
        QVERIFY(!w.control<CommandButton>("Command15").isEnabled());
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("Charakteristika BOBOVITÝCH rostlin:"));
    }

    void tabControlWidensInTwoChapters_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("widens");
        QTest::newRow("Form34") << "Form34" << true;
        QTest::newRow("Form35") << "Form35" << true;
        QTest::newRow("Form5") << "Form5" << false;
    }
    void tabControlWidensInTwoChapters() {
        QFETCH(QString, window);
        QFETCH(bool, widens);
        Env e;
        Form& w = open(window);
        auto& tabs = w.control<TabControl>("SSTab1");
        // The handler may be unset in a chapter whose tabs do not widen, and calling an empty one
        // would fail. With or without it, Form5 must keep its tabs at 12480.
        if (tabs.DblClick) tabs.DblClick();
        QCOMPARE(tabs.Left(), widens ? 2760 : 12480);
        // The notes box grows with the tab control: its left edge moves 9720 twips to the left,
        // and the box widens from about 2300 to 11895.
        QVERIFY(near(w.control<RichTextBox>("RichTextBox4").Width(), widens ? 11895 : 2300));
        // The second double click reverses the first, so the position is back at 12480 in all
        // three rows.
        if (tabs.DblClick) tabs.DblClick();
        QCOMPARE(tabs.Left(), 12480);
    }

    void markersAndAdmin_data() {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("editQuestions");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<bool>("characteristic");
        QTest::addColumn<bool>("notesEditable");
        QTest::addColumn<bool>("saveSize");
        QTest::newRow("none") << QStringList{} << false << false << false << false << true << false;
        // The administrator gets the question and photo buttons and the saving of the size without
        // markers, but not Command26: that one needs edi_ch.dat even here.
        QTest::newRow("admin") << QStringList{} << true << true << true << false << true << true;
        // Four of the markers grant something by being present; needi_pozn.dat works the other way
        // and locks the notes.
        QTest::newRow("markers") << QStringList{"edi_ot.dat", "edi_obr.dat", "edi_ch.dat",
                                                "needi_pozn.dat", "edi_nastav.dat"}
                                 << false << true << true << true << false << true;
        // The administrator's right outweighs the marker that locks the notes, so they stay
        // editable.
        QTest::newRow("no notes, admin")
            << QStringList{"needi_pozn.dat"} << true << true << true << false << true << true;
    }
    void markersAndAdmin() {
        QFETCH(QStringList, markers);
        QFETCH(bool, admin);
        QFETCH(bool, editQuestions);
        QFETCH(bool, photos);
        QFETCH(bool, characteristic);
        QFETCH(bool, notesEditable);
        QFETCH(bool, saveSize);
        Env e;
        // Markers and the administrator state are put in place before the window opens, because
        // the buttons and locks are checked straight after the load.
        for (const QString& m : markers) e.f.writeFile(m, "x");
        if (admin) core::state().admin = "ano";
        Form& w = open("Form5");
        QCOMPARE(w.control<CommandButton>("Command7").Visible(), editQuestions);
        QCOMPARE(w.control<CommandButton>("Command19").Visible(), photos);
        QCOMPARE(w.control<CommandButton>("Command20").Visible(), photos);
        QCOMPARE(w.control<CommandButton>("Command26").Visible(), characteristic);
        QCOMPARE(!w.control<RichTextBox>("RichTextBox4").Locked(), notesEditable);
        QCOMPARE(w.control<MenuItem>("nastav").Enabled(), saveSize);
        QVERIFY(!w.control<CheckBox>("Check5").Visible());  // the QR feature is not switched on
    }

    void notesLoadAndClose() {
        Env e;
        // Notes kept as plain text are taken over at the load: the box shows them, and the .txt
        // file is replaced by an .rtf file of the same name.
        e.f.writeFile("soubory_uzivatel/poznamky/bobovite.txt",
                      common::encode1250(QString::fromUtf8("staré poznámky")));
        Form& w = open("Form5");
        auto& notes = w.control<RichTextBox>("RichTextBox4");
        QCOMPARE(notes.Text(), QString::fromUtf8("staré poznámky"));
        QVERIFY(!e.f.exists("soubory_uzivatel/poznamky/bobovite.txt"));
        QVERIFY(e.f.exists("soubory_uzivatel/poznamky/bobovite.rtf"));
        // Filling the box during the load must not count as an edit. Only the change below marks
        // the notes, with the chapter's key as the mark.
        QVERIFY(core::state().notesDirty.isEmpty());
        notes.setText(QString::fromUtf8("nové poznámky"));
        QCOMPARE(core::state().notesDirty, QString::fromUtf8("bobovite"));
        // The mark for the questions is set directly here; the closing then has to write the
        // question text as well, which the reopened window proves.
        core::state().questionsDirty = "bobovite";
        w.control<RichTextBox>("RichTextBox5").setText(QString::fromUtf8("nové otázky"));
        // 16000 twips are 1066.67 pixels. The window takes 1067, and 1067 times 15 gives the 16005
        // expected below.
        w.setWidth(16000);
        w.Unload();
        testing::settle();
        QVERIFY(core::state().notesDirty.isEmpty());
        QCOMPARE(core::state().enlargedCaption, QString::fromUtf8("0"));
        QCOMPARE(core::state().geometry.width, 16005);  // whole pixels
        Form& again = open("Form5");
        QCOMPARE(again.control<RichTextBox>("RichTextBox4").Text(),
                 QString::fromUtf8("nové poznámky"));
        QCOMPARE(again.control<RichTextBox>("RichTextBox5").Text(),
                 QString::fromUtf8("nové otázky"));
        QCOMPARE(again.Width(), 16005);
        // A wide screen's size is kept whole, beyond 16 bits.
        again.setWidth(40005);
        // Both sizes are whole pixels, 2667 by 2201, and both exceed 32767, the largest signed
        // 16-bit number, so a narrower type anywhere on the way would change them.
        again.setHeight(33015);
        again.Unload();
        testing::settle();
        QCOMPARE(core::state().geometry.width, 40005);
        QCOMPARE(core::state().geometry.height, 33015);
    }

    // nastaveni.dat from another screen: the chapter opens where it can be seen and reached.
    void savedGeometryFitsTheScreen_data() {
        using G = QList<int>;  // width, height, top, left in twips
        QTest::addColumn<G>("saved");
        QTest::addColumn<QList<QRect>>("areas");  // pixels, the primary screen first
        QTest::addColumn<G>("shown");
        constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        // One screen of 1280 by 1024 pixels is 19200 by 15360 twips; the expected values of the
        // rows below follow from these two numbers.
        const QList<QRect> one = {QRect(0, 0, 1280, 1024)};
        QTest::newRow("fits") << G{15360, 11520, 600, 1200} << one << G{15360, 11520, 600, 1200};
        // The size is kept and the window moved in until its right edge meets the screen's: 19200
        // - 15240 = 3960.
        QTest::newRow("saved on a wider screen")
            << G{15240, 11265, 0, 30000} << one << G{15240, 11265, 0, 3960};
        QTest::newRow("above and left of it")
            << G{15240, 11265, -5000, -3000} << one << G{15240, 11265, 0, 0};
        // A window too large in both directions is cut to the screen's 19200 by 15360. No room is
        // left for an offset then, so top and left become 0.
        QTest::newRow("larger than the screen")
            << G{40005, 33015, 600, 1200} << one << G{19200, 15360, 0, 0};
        QTest::newRow("near the 32-bit limits")
            << G{15240, 11265, lo, lo} << one << G{15240, 11265, 0, 0};
        // With these values a sum such as left + width does not fit into 32 bits, so the fitting
        // has to come out right without relying on it.
        QTest::newRow("at the 32-bit limits") << G{hi, hi, hi, hi} << one << G{19200, 15360, 0, 0};
        // The usable area starts 30 pixels down, so the smallest top is 450 twips and not 0. The
        // left edge of 1200 already fits and stays.
        QTest::newRow("below a panel")
            << G{15240, 11265, 0, 1200} << QList<QRect>{QRect(0, 30, 1280, 994)}
            << G{15240, 11265, 450, 1200};
        // The second screen covers 19200 to 48000 twips across. The window spans 24000 to 39240,
        // so it is left where it was saved.
        QTest::newRow("on the second screen")
            << G{15240, 11265, 600, 24000}
            << QList<QRect>{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)}
            << G{15240, 11265, 600, 24000};
        // 60000 lies beyond the right end at 48000. The window comes to the primary screen,
        // against its right edge at 3960, and keeps the top of 600, which fits there.
        QTest::newRow("off both screens")
            << G{15240, 11265, 600, 60000}
            << QList<QRect>{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)}
            << G{15240, 11265, 600, 3960};
    }
    void savedGeometryFitsTheScreen() {
        QFETCH(QList<int>, saved);
        QFETCH(QList<QRect>, areas);
        QFETCH(QList<int>, shown);
        Env e;
        e.f.fakes.system->areas = areas;
        // The screens and the file are set up before the first window opens. The values go in as
        // width, height, top, left, the order in which the rows list them.
        core::writeGeometryFile(e.f.path("nastaveni.dat"),
                                {saved[0], saved[1], saved[2], saved[3]});
        open("Form2");
        Form& w = open("Form5");
        QCOMPARE((QList<int>{w.Width(), w.Height(), w.Top(), w.Left()}), shown);
        w.Unload();
        testing::settle();
        // Closing keeps the fitted geometry, not the values read from the file, so the next window
        // opens at the place shown.
        const core::WindowGeometry& g = core::state().geometry;
        QCOMPARE((QList<int>{g.width, g.height, g.top, g.left}), shown);
    }

    void missingNotesAndFoldersLetTheLoadGoOn() {
        Env e;
        // Takes away the notes and the folders for added photos and files together, although Env
        // has just made some of them.
        QDir(e.f.path("soubory_uzivatel")).removeRecursively();
        // A family request is a flag raised before the chapter opens. The chapter takes it during
        // its load, so the shown family and the cleared flag prove that the load ran to its end
        // without the user's folders.
        core::raiseFlag(core::state().familyRequest[QString::fromUtf8("kakostovité")]);
        Form& w = open("Form35");
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QCOMPARE(w.control<ListBox>("List2").items(),
                 QStringList{QString::fromUtf8("kakostovité")});
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("Vybraná čeleď: KAKOSTOVITÉ - Geraniaceae"));
        QCOMPARE(core::state().familyRequest[QString::fromUtf8("kakostovité")], 0);
        QVERIFY(!w.control<FileListBox>("File1").Visible());
        QCOMPARE(w.control<CheckBox>("Check2").Value(), int(vbUnchecked));
    }

    void missingContentStopSavesTheNotesFirst() {
        Env e;
        Form& other = open("Form6");
        // Leaves an unsaved edit in another open chapter. The mark in the state names the chapter
        // it belongs to, so the notes can be saved while a different window is loading.
        other.control<RichTextBox>("RichTextBox4").setText(QString::fromUtf8("rozepsané"));
        QCOMPARE(core::state().notesDirty, QString::fromUtf8("brutnakovite"));
        // Removed only after Form6 is open, so that the load of Form5 is the one that stops.
        e.f.removeFile(QString::fromUtf8("soubory/otázky/bobovité.rtf"));
        open("Form5");
        QCOMPARE(e.f.dialogs->texts(), QStringList{kMissingPicture});
        QVERIFY(e.f.app->ended());
        // The chapter enters itself in the history before it finds the content missing, so "5" is
        // there although the load was stopped.
        QCOMPARE(core::history::entries().last(), QString::fromUtf8("5"));
        QVERIFY(e.f.exists("soubory_uzivatel/poznamky/brutnakovite.rtf"));
    }

    void subfamilyRequests_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("strip");
        QTest::newRow("jabloňovité")
            << "Command7" << 8 << QString::fromUtf8("Vybraná podčeleď: JABLOŇOVITÉ - Maloideae");
        QTest::newRow("mandloňovité")
            << "Command6" << 7
            << QString::fromUtf8("Vybraná podčeleď: MANDLOŇOVITÉ - Amygdaloideae");
        // The button for the family itself makes no request: the chapter opens with an empty list
        // and its characteristic, as if opened directly.
        QTest::newRow("růžovité") << "Command8" << 0
                                  << QString::fromUtf8("Charakteristika RŮŽOVITÝCH rostlin:");
    }
    void subfamilyRequests() {
        QFETCH(QString, button);
        QFETCH(int, count);
        QFETCH(QString, strip);
        Env e;
        // The menu raises the request, opens the chapter and closes itself. Settling lets that
        // finish before the registry is asked about either window.
        open("Form4").control<CommandButton>(button).click();
        testing::settle();
        QVERIFY(!forms().isLoaded("Form4"));
        Form& w = forms().get("Form27");
        QCOMPARE(w.control<ListBox>("List1").ListCount(), count);
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), strip);
        // A request is used up by the load. If it stayed raised, the next opening of Form27 would
        // show the subfamily again without being asked.
        QCOMPARE(core::state().appleSubfamilyRequest, 0);
        QCOMPARE(core::state().almondSubfamilyRequest, 0);
    }

    void dicotListDoubleClick_data() {
        QTest::addColumn<bool>("latin");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("opened");  // empty: the menu stays
        QTest::addColumn<QString>("strip");
        QTest::newRow("czech minor family")
            << false << QString::fromUtf8("hvozdíkovité") << "Form35"
            << QString::fromUtf8("Vybraná čeleď: HVOZDÍKOVITÉ - Caryophyllaceae");
        QTest::newRow("latin minor family")
            << true << QString::fromUtf8("Caryophyllaceae") << "Form35"
            << QString::fromUtf8("Vybraná čeleď: HVOZDÍKOVITÉ - Caryophyllaceae");
        // The lines are matched by their text, so the row spells the name exactly as the list
        // does; the heading strip repeats the same spelling.
        QTest::newRow("quirky latin")
            << true << QString::fromUtf8("Trapeolaceae") << "Form35"
            << QString::fromUtf8("Vybraná čeleď: LICHOŘEŘIŠNICOVITÉ - Trapeolaceae");
        // A family with a chapter of its own opens with the characteristic. There is no family to
        // preselect, so the strip does not begin with "Vybraná čeleď".
        QTest::newRow("family chapter")
            << false << QString::fromUtf8("bobovité (motýlokvěté)") << "Form5"
            << QString::fromUtf8("Charakteristika BOBOVITÝCH rostlin:");
        QTest::newRow("trees and shrubs")
            << false << QString::fromUtf8("aralkovité") << "Form20"
            << QString::fromUtf8("Vybraná čeleď: ARALKOVITÉ - Araliaceae");
        // An empty text is in none of the lines, so indexOf gives -1, nothing is selected, and the
        // double click must leave the menu open.
        QTest::newRow("no line") << false << QString() << ""
                                 << "";
    }
    void dicotListDoubleClick() {
        QFETCH(bool, latin);
        QFETCH(QString, line);
        QFETCH(QString, opened);
        QFETCH(QString, strip);
        Env e;
        Form& menu = open("Form4");
        if (latin) menu.control<OptionButton>("Option2").click();
        auto& list = menu.control<ListBox>("List1");
        // Checked after the switch to Latin names, so both languages have to offer the same 76
        // lines.
        QCOMPARE(list.ListCount(), 76);
        list.setListIndex(list.items().indexOf(line));
        list.DblClick();
        testing::settle();
        QCOMPARE(forms().isLoaded("Form4"), opened.isEmpty());
        // Goes through all flags and not just the one of the chosen family: the opened chapter has
        // taken its request, and no other was raised on the way.
        for (auto it = core::state().familyRequest.cbegin();
             it != core::state().familyRequest.cend(); ++it)
            QCOMPARE(it.value(), int16_t(0));
        if (opened.isEmpty()) return;
        Form& w = forms().get(opened);
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), strip);
        // Only these two chapters have a family list to fill, and it holds the requested family
        // alone.
        if (opened == "Form35" || opened == "Form20")
            QCOMPARE(w.control<ListBox>("List2").ListCount(), 1);
    }

    void mainMenuOpensTheDicotMenu() {
        Env e;
        ui::Form& m = open("Form2");
        auto& b = m.control<CommandButton>("Command3");
        // Makes sure that the button can be used, so that a menu left open below is not merely the
        // effect of a disabled button.
        QVERIFY(b.isEnabled());
        b.click();
        testing::settle();
        QVERIFY(forms().isLoaded("Form4"));
        QVERIFY(!forms().isLoaded("Form2"));
        QCOMPARE(core::history::entries().last(), QStringLiteral("4"));
    }

    void familyRequestRaisedTwiceIsHonouredOnce() {
        Env e;
        core::raiseFlag(core::state().familyRequest[QString::fromUtf8("lnovité")]);
        // The second raise must neither add a second line to the family list nor leave a
        // remainder: the flag is 0 after one load, not 1.
        core::raiseFlag(core::state().familyRequest[QString::fromUtf8("lnovité")]);
        Form& w = open("Form35");
        QCOMPARE(w.control<ListBox>("List2").items(), QStringList{QString::fromUtf8("lnovité")});
        QCOMPARE(core::state().familyRequest[QString::fromUtf8("lnovité")], 0);
    }

    // Every request of the minor families at once: each family once in the family list, the
    // heading strip naming the last, every flag taken; a tree family's flag stays for its own.
    void minorFamiliesTakeEveryRequest() {
        Env e;
        QStringList families;
        for (const chapters::DicotFamily& r : chapters::familyRequests("Form35")) {
            core::raiseFlag(core::state().familyRequest[r.czech]);
            families << r.czech;
        }
        core::raiseFlag(core::state().familyRequest[QString::fromUtf8("aralkovité")]);
        Form& w = open("Form35");
        QStringList shown = w.control<ListBox>("List2").items();
        // The count is checked before the sets, because a family shown twice would vanish in a
        // set.
        QCOMPARE(shown.size(), 36);
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()),
                 QSet<QString>(families.begin(), families.end()));
        // The strip names the family taken last, which follows the chapter's own order of families
        // and not the alphabet of the list: violkovité is in the list too and sorts after
        // hořcovité.
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("Vybraná čeleď: HOŘCOVITÉ - Gentianaceae"));
        for (const QString& f : families) QCOMPARE(core::state().familyRequest[f], int16_t(0));
        QCOMPARE(core::state().familyRequest[QString::fromUtf8("aralkovité")], int16_t(1));
    }

    void dicotTableHasSeventySixRows() {
        const auto& rows = chapters::dicotFamilies();
        QCOMPARE(int(rows.size()), 76);
        int flags = 0;
        for (const auto& r : rows) flags += r.raisesFlag;
        // 66 of the 76 rows raise a request flag, so ten open their window without one.
        QCOMPARE(flags, 66);
        // Index 33 is the thirty-fourth row. The text is compared letter for letter, so a row
        // inserted or moved ahead of it is noticed even if the total stays the same.
        QCOMPARE(rows[33].latin, QString::fromUtf8("Rubiacae"));
    }

    void minorFamiliesAllPlantsAndFamilyList() {
        Env e;
        Form& w = open("Form35");
        w.control<OptionButton>("Option3").click();
        int lines = 0;
        // The content is checked first, so that a family file absent from the test tree is not
        // mistaken for a failure of the selector.
        for (const char* fam : {"hvozdíkovité", "routovité", "hořcovité"})
            QVERIFY(QFileInfo::exists(
                e.f.path(QString::fromUtf8("soubory/seznamy/") + QString::fromUtf8(fam) + ".txt")));
        const QDir dir(e.f.path("soubory/seznamy"));
        Q_UNUSED(dir);
        lines = w.control<ListBox>("List1").ListCount();
        QVERIFY(lines > 38);
        QCOMPARE(w.control<ListBox>("List1").Top(), 3360);
        // Runs the timer's handler by hand, so the count in the label is up to date without
        // waiting for the interval.
        w.timer("Timer2").tick();
        QCOMPARE(w.control<Label>("Label48").Caption(),
                 QStringLiteral("Počet položek: %1").arg(lines));

        w.control<OptionButton>("Option5").click();
        // The plant list moves down from 3360 to 4800 and makes room for the family list above it.
        QCOMPARE(w.control<ListBox>("List1").Top(), 4800);
        QCOMPARE(w.control<ListBox>("List1").Height(), 2190);
        auto& families = w.control<ListBox>("List2");
        QVERIFY(families.ListCount() >= 36);
        // A picture button before any item is chosen.
        w.control<CommandButton>("Command4").click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{QString::fromUtf8("Vyberte položku!")});
        families.setListIndex(families.items().indexOf(QString::fromUtf8("violkovité")));
        // A family picked from the list gives a short strip in small letters. One that was
        // requested from the menu is named in capitals with its Latin name.
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("vybraná čeleď: violkovité"));
        // Sorts the lines of the file the way the list does and compares complete lists, so order
        // and repeated lines count here, unlike in the test of the selectors.
        QCOMPARE(w.control<ListBox>("List1").items(), [&] {
            QStringList l =
                common::readLines(e.f.path(QString::fromUtf8("soubory/seznamy/violkovité.txt")));
            QCollator col(QLocale(QLocale::Czech, QLocale::CzechRepublic));
            col.setCaseSensitivity(Qt::CaseInsensitive);
            // A stable sort keeps lines that compare equal, such as two differing only in
            // capitals, in the order of the file, which makes the expected list unambiguous.
            std::stable_sort(l.begin(), l.end(), [&](const QString& a, const QString& b) {
                return col.compare(a, b) < 0;
            });
            return l;
        }());
    }

    void allPlantsStopsAtTheFirstMissingFamilyFile() {
        Env e;
        e.f.removeFile(QString::fromUtf8("soubory/seznamy/lnovité.txt"));
        Form& w = open("Form35");
        w.control<OptionButton>("Option3").click();
        QCOMPARE(e.f.dialogs->texts(),
                 QStringList{QString::fromUtf8(
                     "Seznam čeledí nebyl nalezen! Zkontrolujte instalaci adresáři programu.")});
        QCOMPARE(e.f.dialogs->messages.first().title, QString::fromUtf8("Chyba seznamu čeledí"));
        int expected = 0;
        // The families read before lnovité, in the order of the chapter. hořcovité is not among
        // them although it sorts before hvozdíkovité, since it comes later in that order. The
        // plants of these ten stay listed when the reading stops.
        for (const char* fam :
             {"hvozdíkovité", "jitrocelovité", "kakostovité", "konopovité", "kopřivovité",
              "krtičníkovité", "kyprejovité", "laskavcovité", "leknínovité", "lichořeřišnicovité"})
            expected += common::readLines(e.f.path(QString::fromUtf8("soubory/seznamy/") +
                                                   QString::fromUtf8(fam) + ".txt"))
                            .size();
        QCOMPARE(w.control<ListBox>("List1").ListCount(), expected);
    }

    void backGoesToThePreviousWindow() {
        Env e;
        open("Form2");
        Form& w = open("Form5");
        // The previous window is closed before going back, so Command14 cannot just uncover it and
        // has to open it again from the history.
        forms().unload("Form2");
        testing::settle();
        w.control<CommandButton>("Command14").click();
        testing::settle();
        QVERIFY(forms().isLoaded("Form2"));
        QVERIFY(!forms().isLoaded("Form5"));
    }

    void closeBoxBringsTheMainMenu() {
        Env e;
        Form& w = open("Form5");
        // Passes the reason a close by the user has. Form2 was not opened earlier in this test, so
        // its being loaded can only come from this closing.
        w.Unload(CloseReason::User);
        testing::settle();
        QVERIFY(forms().isLoaded("Form2"));
    }

    // The colour each button of the screen takes while the pointer is over it, and the face it
    // takes back when the pointer leaves; the buttons of the tabs and the panel keep their face.
    void hoverColours_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("colour");  // invalid: none
        const QColor green(0, 200, 20), yellow(250, 200, 10);
        // Command3 to Command5 and the others with QColor green share one colour; a default QColor
        // is invalid and marks the buttons that must not react.
        const std::pair<const char*, QColor> rows[] = {
            {"Command1", QColor(200, 0, 120)},
            {"Command2", QColor(50, 180, 200)},
            {"Command3", green},
            {"Command4", green},
            {"Command5", green},
            {"Command6", QColor(250, 240, 120)},
            {"Command7", green},
            {"Command8", green},
            {"Command9", green},
            {"Command10", QColor(250, 215, 250)},
            {"Command11", QColor(220, 230, 250)},
            {"Command12", yellow},
            {"Command13", yellow},
            {"Command14", QColor(220, 250, 230)},
            {"Command15", yellow},
            {"Command16", yellow},
            {"Command17", green},
            {"Command18", yellow},
            {"Command19", QColor()},
            {"Command20", QColor()},
            {"Command21", QColor()},
            {"Command22", QColor()},
            {"Command23", QColor()},
            {"Command26", QColor()},
        };
        for (const auto& [button, colour] : rows) QTest::newRow(button) << button << colour;
    }

    void hoverColours() {
        QFETCH(QString, button);
        QFETCH(QColor, colour);
        Env e;
        Form& w = open("Form5");
        auto& b = w.control<CommandButton>(button);
        // Those hidden or disabled until an item or an edit right shows them.
        b.setVisible(true);
        // The base colour is read only after this, so that it is the face of the button in the
        // state in which the pointer meets it.
        b.setEnabled(true);
        const QColor face = b.BackColor();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // The events go straight to the button's widget, so the result does not depend on where
        // the real pointer is.
        QApplication::sendEvent(b.widget(), &enter);
        QCOMPARE(b.BackColor(), colour.isValid() ? colour : face);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b.widget(), &leave);
        // Leaving restores the remembered face. For the buttons without a hover colour this shows
        // that neither event changed it.
        QCOMPARE(b.BackColor(), face);
    }
};

// The Q_OBJECT class is declared in this .cpp, so the generated .moc has to be included after it;
// without that its meta-object is undefined at link time.
QTEST_MAIN(FamilyChapters)
#include "test_family_chapters.moc"
