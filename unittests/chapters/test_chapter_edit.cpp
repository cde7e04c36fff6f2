// Editing on the chapter screen: the toolbars and their pictures, the formatting and clipboard
// commands, the edit switches, the key handlers, the save of the caption frame and the
// closing writes, "Konec" and the window geometry file.

#include <unistd.h>

#include <QClipboard>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

#include "chapters/template/chapter_edit.h"
#include "chapters/template/chapter_screen.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/hand_off.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"
#include "ui/toolbar.h"

using namespace ui;
using chapters::ChapterScreen;

namespace {

// Compared with whole message texts by the tests for the caption save, the closing writes, "Konec"
// and the geometry file, so one changed character in the program's message fails them all
// together.
const QString kWriteError = QString::fromUtf8("Na disk nelze zapisovat! Ověřte povolení k zápisu.");
// An item's name serves both as the line in List1 and as the stem of its picture and text files,
// so Env::item() and show() must be given the same string.
const QString kItem = QString::fromUtf8("zkušební vikev");
const QString kOther = QString::fromUtf8("druhá vikev");
const QString kQuestions = QString::fromUtf8("soubory/otázky/bobovité.rtf");
const QString kCharacteristic = QStringLiteral("soubory/texty/skupiny/bobovite.rtf");
// The notes lie under soubory_uzivatel, while the questions and the characteristic lie under
// soubory. Tests that block writing therefore have to block folders in both trees.
const QString kNotes = QStringLiteral("soubory_uzivatel/poznamky/bobovite.rtf");

// The folder tree one test works in. The fixture member is built before the constructor body runs,
// so its root folder can already be filled there. An Env has to exist before open() is called,
// because the screen reads its files from this tree.
struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        for (const char* d : {"pridane_foto", "pridane_soubory", "pridane_popisky"})
            QDir(f.root()).mkpath(QStringLiteral("soubory_uzivatel/%1/bobovite").arg(d));
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
    }
    // Writes the picture and the texts of one item. The fixed wordings "Popis: " + name and "znak
    // " + name let a later check tell whose text a file holds. With feature set to false the file
    // under znak is left out, for the case where the save has to create it.
    void item(const QString& name, bool feature = true) {
        testing::writeItemPicture(f.root(), name + ".jpg");
        testing::writeItemText(f.root(), "texty/" + name + ".rtf", "Popis: " + name);
        if (feature) testing::writeItemText(f.root(), "znak/" + name + ".rtf", "znak " + name);
    }
    // Form5 showing kItem, its description open for editing by a teacher with the right.
    ChapterScreen& editing();
    QByteArray bytes(const QString& relative) const { return common::readBytes(f.path(relative)); }
};

// Casting to a reference makes a window of another class throw std::bad_cast here, so a test never
// goes on with a null pointer.
ChapterScreen& open(const QString& window = "Form5") {
    return dynamic_cast<ChapterScreen&>(forms().show(window));
}

// The item is handed off before the list index is set, so it is in place when the selection
// changes. A line that is not in the list gives indexOf() = -1, and then no item is selected.
void show(Form& w, const QString& line) {
    core::handOffItem(w.name(), line);
    auto& list = w.control<ListBox>("List1");
    list.setListIndex(list.items().indexOf(line));
}

// Opens the description for editing, as a teacher with the right does.
void startEditing(Form& w) {
    // Callers write edi_text.dat before the window is opened. The order of the clicks matters too:
    // Command15 first, then Command18, which itself is hidden once editing has begun.
    w.control<CommandButton>("Command15").click();
    w.control<CommandButton>("Command18").click();
}

// Defined outside the struct because it uses open(), show() and startEditing(), which are declared
// only after Env. The returned screen belongs to forms(), not to the Env, so the reference must
// not be used after the window has been unloaded.
ChapterScreen& Env::editing() {
    f.writeFile("edi_text.dat", "x");
    item(kItem);
    ChapterScreen& w = open();
    show(w, kItem);
    startEditing(w);
    return w;
}

// Reads RTF back through a temporary box and returns its bare text, so comparisons do not depend
// on the RTF header, fonts or colours. Being a control, the box needs the application object that
// QTEST_MAIN creates.
QString plain(const QByteArray& rtf) {
    RichTextBox box(nullptr, "x");
    box.setTextRTF(rtf);
    return box.Text();
}

// Selects by position and length, without needing the focus: "slovo" gives start 0 and length 5.
// The formatting commands act on this selection, so it has to be set again after the text is
// replaced.
void selectAll(RichTextBox& box) {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.Text().size()));
}

}  // namespace

// Each test that opens a window first builds its own Env, so files and recorded dialogs do not
// carry over from one test to the next. The commands are run through runCommand(), toolbar clicks
// or real key events, and the results are read from the controls, the files on disk, the recorded
// messages and core::state(). A slot ending in _data supplies the rows for the slot of the same
// name without that ending.
class ChapterEdit : public QObject {
    Q_OBJECT
  private slots:
    // ------------------------------------------------------------------ toolbars

    void toolbarsHoldTheirKeys() {
        Env e;
        Form& w = open();
        const QStringList one = {"kone", "ulozit", "vyjmout", "kopirovat", "vlozit",
                                 "zpet", "tisk",   "tucne",   "kurziva",   "podtrzene",
                                 "male", "velke",  "barva",   "barvaz",    "klavesnice"};
        QCOMPARE(w.control<Toolbar>("Toolbar1").keys(), one);
        // The list the toolbar is made from has 21 entries, six more than the 15 keys the finished
        // Toolbar1 reports, so the two numbers must not be made equal.
        QCOMPARE(chapters::toolbarKeys(1).size(), 21);
        for (int n = 2; n <= 4; ++n) {
            const QString s = QString::number(n);
            // The digit at the end of a key names the toolbar, and through it the box: tucne2
            // works on RichTextBox4, kurziva3 on RichTextBox5, podtrzene4 on RichTextBox6, and a
            // key without a digit on RichTextBox1.
            QCOMPARE(w.control<Toolbar>(QStringLiteral("Toolbar%1").arg(n)).keys(),
                     (QStringList{"tucne" + s, "kurziva" + s, "podtrzene" + s, "male" + s,
                                  "velke" + s, "barva" + s}));
        }
        for (int n = 1; n <= 4; ++n) {
            auto& bar = w.control<Toolbar>(QStringLiteral("Toolbar%1").arg(n));
            QVERIFY(!bar.Visible());
            // Toolbar3 is enabled here although no right to edit the questions was given. An
            // enabled toolbar therefore does not mean an open box; the locked rows of formatting()
            // check that the text itself stays as it was.
            QCOMPARE(bar.isEnabled(), n != 4);  // the notes are open without needi_pozn.dat
            for (const QString& key : bar.keys()) {
                QToolButton* b = bar.button(key);
                QVERIFY(b->text().isEmpty() || b->text() == key);  // no caption shown
                QVERIFY(b->toolTip().isEmpty());
                QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
            }
        }
        // This window has neither the toolbar nor the edit button of the characteristic, so code
        // shared by the chapter windows must ask hasControl() before it uses them.
        Form& minor = open("Form35");
        QVERIFY(!minor.hasControl("Toolbar4"));
        QVERIFY(!minor.hasControl("Command26"));
    }

    void buttonPictures_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("picture");
        // Seventeen keys cover the fourteen pictures. Numbered keys share the picture of their
        // stem, as tucne and tucne3 both give 1, and barva, barvaz and barva4 all give 8.
        const std::pair<const char*, int> rows[] = {
            {"tucne", 1},      {"tucne3", 1},     {"male", 2},     {"velke4", 3},  {"kone", 4},
            {"kopirovat", 5},  {"vyjmout", 6},    {"kurziva2", 7}, {"barva", 8},   {"barvaz", 8},
            {"barva4", 8},     {"vlozit", 9},     {"tisk", 10},    {"ulozit", 11}, {"zpet", 12},
            {"podtrzene", 13}, {"klavesnice", 14}};
        for (const auto& [key, picture] : rows) QTest::newRow(key) << key << picture;
    }
    void buttonPictures() {
        QFETCH(QString, key);
        QFETCH(int, picture);
        // keyStem() has to take the digit off first: tucne3 becomes tucne, and that has picture 1.
        QCOMPARE(chapters::toolbarPictureNumber(chapters::keyStem(key)), picture);
        const QPixmap p = chapters::toolbarPicture(picture);
        QCOMPARE(p.size(), QSize(15, 15));
    }

    void fourteenDifferentPictures() {
        // Every picture is compared with all the earlier ones, 91 pairs for 14 pictures, so two
        // numbers drawn alike are found wherever they stand in the order.
        QList<QImage> seen;
        for (int n = 1; n <= 14; ++n) {
            const QImage img = chapters::toolbarPicture(n).toImage();
            QVERIFY2(img != QImage(15, 15, img.format()), qPrintable(QString::number(n)));
            for (const QImage& other : seen) QVERIFY(img != other);
            seen << img;
        }
    }

    // ------------------------------------------------------------------ commands

    void formatting_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("unlock");  // the button that opens the box, or none
        // The unlock field has three kinds of value: a button's name, "-" for a box that is open
        // from the start, and the default empty string for a box left locked. Only the last one
        // means that the command must change nothing.
        struct Row {
            const char* name;
            const char* command;
            const char* box;
            const char* unlock = "";
        };
        const Row rows[] = {
            {.name = "notes", .command = "tucne2", .box = "RichTextBox4", .unlock = "-"},
            {.name = "questions open",
             .command = "kurziva3",
             .box = "RichTextBox5",
             .unlock = "Command7"},
            {.name = "questions locked", .command = "kurziva3", .box = "RichTextBox5"},
            {.name = "characteristic open",
             .command = "podtrzene4",
             .box = "RichTextBox6",
             .unlock = "Command26"},
            {.name = "characteristic locked", .command = "podtrzene4", .box = "RichTextBox6"},
            {.name = "description open",
             .command = "tucne",
             .box = "RichTextBox1",
             .unlock = "Command18"},
            {.name = "description locked", .command = "tucne", .box = "RichTextBox1"},
        };
        for (const Row& r : rows) QTest::newRow(r.name) << r.command << r.box << r.unlock;
    }
    void formatting() {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, unlock);
        const bool changes = !unlock.isEmpty();  // "-": open from the start
        Env e;
        // All three rights are given in every row. A locked row thus stays unchanged because its
        // edit button was not pressed, and not because the right was missing.
        for (const char* m : {"edi_text.dat", "edi_ot.dat", "edi_ch.dat"}) e.f.writeFile(m, "x");
        e.item(kItem);
        ChapterScreen& w = open();
        show(w, kItem);
        // The description needs both clicks of startEditing(), the other boxes only their own
        // button. The value "-" and the empty string match neither branch, so nothing is clicked
        // for them.
        if (unlock == "Command18")
            startEditing(w);
        else if (unlock.startsWith("Command"))
            w.control<CommandButton>(unlock).click();
        auto& b = w.control<RichTextBox>(box);
        b.setText(QStringLiteral("slovo"));
        selectAll(b);
        // Taken after the text is set and selected, so the only difference that can show up later
        // is the one made by the command.
        const QByteArray before = b.TextRTF();
        // The command counts as handled even when the box is locked: the return value is true in
        // every row, and only the RTF shows whether it had an effect.
        QVERIFY(w.runCommand(command));
        QCOMPARE(b.TextRTF() != before, changes);
        // The second run works on the same selection, so the first run must leave it in place for
        // the formatting to be taken off again.
        QVERIFY(w.runCommand(command));  // twice: as it was
        QCOMPARE(b.TextRTF(), before);
    }

    void fontSizesAreAbsolute() {
        Env e;
        ChapterScreen& w = open();
        auto& notes = w.control<RichTextBox>("RichTextBox4");
        notes.setText(QStringLiteral("poznámka"));
        selectAll(notes);
        // The two size commands set fixed sizes, 14 and 12, and do not step up or down. That is
        // why "male2" is run twice: a relative step would go below 12 the second time.
        w.runCommand("velke2");
        QCOMPARE(notes.SelFontSize(), 14.0);
        w.runCommand("male2");
        w.runCommand("male2");
        QCOMPARE(notes.SelFontSize(), 12.0);
    }

    void colourDialogCancelChangesNothing() {
        Env e;
        ChapterScreen& w = open();
        auto& notes = w.control<RichTextBox>("RichTextBox4");
        notes.setText(QStringLiteral("barevná"));
        selectAll(notes);
        // The blue is set directly, without a dialog, so it is a colour the command has never
        // seen. If a Cancel applied some remembered colour, the RTF would differ from this state.
        notes.setSelColor(QColor(0, 0, 200));
        const QByteArray blue = notes.TextRTF();
        // An invalid QColor is how the dialog reports Cancel, so it stands for the user closing
        // the dialog without a choice.
        e.f.dialogs->colorAnswers = {QColor()};
        w.runCommand("barva2");  // the first dialog cancelled
        QCOMPARE(notes.TextRTF(), blue);
        e.f.dialogs->colorAnswers = {QColor(255, 0, 0)};
        w.runCommand("barva2");
        QCOMPARE(notes.SelColor(), QColor(255, 0, 0));
        // Puts the blue back by hand after red was chosen in the dialog. The next Cancel then
        // shows whether the command falls back on its last chosen colour.
        selectAll(notes);
        notes.setSelColor(QColor(0, 0, 200));
        e.f.dialogs->colorAnswers = {QColor()};
        w.runCommand("barva2");  // a later Cancel does not bring the red back
        QCOMPARE(notes.TextRTF(), blue);
        QCOMPARE(e.f.dialogs->colorDialogs, 3);
    }

    void clipboardWorksOnTheDescription() {
        Env e;
        ChapterScreen& w = e.editing();
        auto& d = w.control<RichTextBox>("RichTextBox1");
        auto& feature = w.control<RichTextBox>("RichTextBox3");
        d.setText(QStringLiteral("první druhé"));
        d.setSelStart(0);
        // Five characters cover "první" and leave out the space, so " druhé" with its leading
        // space remains after the cut.
        d.setSelLength(5);
        QClipboard* cb = QApplication::clipboard();
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        cb->setImage(picture);
        // The focus is put in the other box on purpose. Copy, cut and paste still work on the
        // description, unlike undo, which follows the focus.
        feature.SetFocus();
        w.runCommand("kopirovat");
        QCOMPARE(cb->text(), QString::fromUtf8("první"));
        QVERIFY(cb->mimeData()->hasImage());  // the picture stays beside the text
        w.runCommand("vyjmout");
        // Cutting replaces the whole clipboard, so the picture is gone afterwards, whereas copying
        // only adds the text beside it.
        QCOMPARE(cb->text(), QString::fromUtf8("první"));
        QVERIFY(!cb->mimeData()->hasImage());
        QCOMPARE(d.Text(), QString::fromUtf8(" druhé"));
        // With the caret at the start and nothing selected, pasting "první" before " druhé" gives
        // back the text the test began with.
        d.setSelStart(0);
        d.setSelLength(0);
        w.runCommand("vlozit");
        QCOMPARE(d.Text(), QString::fromUtf8("první druhé"));
        cb->setImage(picture);  // only a picture: the paste deletes the selection
        // Start 5 and length 6 select " druhé". With no text on the clipboard the paste puts in
        // nothing, yet it still removes the selection, which leaves "první".
        d.setSelStart(5);
        d.setSelLength(6);
        w.runCommand("vlozit");
        QCOMPARE(d.Text(), QString::fromUtf8("první"));
    }

    void undoActsInTheFocusedBox() {
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        e.item(kItem);
        ChapterScreen& w = open();
        // A window takes the focus only once it is on screen, so this wait comes before any step
        // that depends on the focus.
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        show(w, kItem);
        startEditing(w);
        auto& d = w.control<RichTextBox>("RichTextBox1");
        auto& feature = w.control<RichTextBox>("RichTextBox3");
        w.window()->activateWindow();
        feature.SetFocus();
        // Some platforms used for automated runs give no window the focus. The test is skipped
        // there, because the key presses and the undo would then prove nothing.
        if (!feature.hasFocus()) QSKIP("no focus on this platform");
        // The caret goes to the end so that endsWith() can recognise the typed letters before and
        // after the undo.
        feature.moveCursor(QTextCursor::End);
        QTest::keyClicks(&feature, "xy");
        QVERIFY(feature.Text().endsWith("xy"));
        const QString description = d.Text();
        // The undo is started by a click on the toolbar, so this also checks that the click does
        // not move the focus away from the box that was typed in.
        w.control<Toolbar>("Toolbar1").clickButton("zpet");
        QVERIFY(!feature.Text().endsWith("xy"));
        QCOMPARE(d.Text(), description);
    }

    // The toolbar's "tisk" is the description printout: the printer dialog comes up once.
    void printButtonPrintsTheDescription() {
        Env e;
        ChapterScreen& w = open();
        // The false answer cancels the printer dialog, so nothing is printed. No item has been
        // selected, and the dialog is expected all the same.
        e.f.dialogs->printerAnswers << false;
        w.control<Toolbar>("Toolbar1").clickButton("tisk");
        QCOMPARE(e.f.dialogs->printerDialogs, 1);
        QCOMPARE(e.f.dialogs->texts(), QStringList{QStringLiteral("Tisk byl stornován!")});
    }

    // ------------------------------------------------------------------ switches and keys

    void editingStartsAndEnds_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("fixed");
        // In a "fixed" window the caption frame does not grow with the window, and it goes back to
        // its small size when editing ends. In the other window the frame stays enlarged after
        // editing.
        QTest::newRow("Form5") << "Form5" << false;
        QTest::newRow("Form27") << "Form27" << true;
    }
    void editingStartsAndEnds() {
        QFETCH(QString, window);
        QFETCH(bool, fixed);
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        e.item(kItem);
        ChapterScreen& w = open(window);
        // The window is made 1005 higher than 11265, and that amount shows which frame follows the
        // window: 9855 + 1005 = 10860 in Form5, while in Form27 the height stays 9855.
        w.setHeight(11265 + 1005);
        show(w, kItem);
        auto& frame = w.control<Frame>("Frame3");
        startEditing(w);
        QVERIFY(w.control<Toolbar>("Toolbar1").Visible());
        QVERIFY(!w.control<RichTextBox>("RichTextBox1").Locked());
        QVERIFY(!w.control<RichTextBox>("RichTextBox3").Locked());
        QVERIFY(!w.control<CommandButton>("Command16").Visible());
        QVERIFY(!w.control<CommandButton>("Command18").Visible());
        QCOMPARE(frame.Top(), 360);
        QCOMPARE(frame.Height(), fixed ? 9855 : 10860);
        w.control<Toolbar>("Toolbar1").clickButton("kone");
        QVERIFY(!w.control<Toolbar>("Toolbar1").Visible());
        QVERIFY(w.control<RichTextBox>("RichTextBox1").Locked());
        QVERIFY(w.control<RichTextBox>("RichTextBox3").Locked());
        QVERIFY(w.control<CommandButton>("Command18").Visible());
        QVERIFY(w.control<CommandButton>("Command16").Visible());
        QCOMPARE(w.control<CommandButton>("Command15").Visible(), fixed);
        // The frame's bottom edge is the same in both sizes of the fixed window: 360 + 9855 =
        // 10215 and 7560 + 2655 = 10215. Only the top edge moves.
        QCOMPARE(frame.Top(), fixed ? 7560 : 360);
        QCOMPARE(frame.Height(), fixed ? 2655 : 10860);
        // The flag stays "1" in both windows, also in the fixed one whose frame has just been made
        // small again, so it cannot be used to find out the present size of the frame.
        QCOMPARE(core::state().enlargedCaption, QStringLiteral("1"));
    }

    void editSwitchesAskForTheRightAtTheCall_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("box");
        QTest::newRow("questions") << "Command7"
                                   << "edi_ot.dat"
                                   << "Toolbar3"
                                   << "RichTextBox5";
        QTest::newRow("characteristic") << "Command26"
                                        << "edi_ch.dat"
                                        << "Toolbar4"
                                        << "RichTextBox6";
    }
    void editSwitchesAskForTheRightAtTheCall() {
        QFETCH(QString, button);
        QFETCH(QString, marker);
        QFETCH(QString, toolbar);
        QFETCH(QString, box);
        Env e;
        e.f.writeFile(marker, "x");
        ChapterScreen& w = open();
        auto& b = w.control<CommandButton>(button);
        // The right is read when the window opens and makes the button usable. The steps below
        // show that it is read once more at the click.
        QVERIFY(b.Visible() && b.isEnabled());
        e.f.removeFile(marker);  // the right taken away meanwhile
        b.click();
        QVERIFY(b.Visible());
        QVERIFY(w.control<RichTextBox>(box).Locked());
        // A refused click must not mark anything as dirty, or closing would write a text the user
        // had no right to edit.
        QVERIFY(core::state().questionsDirty.isEmpty() &&
                core::state().characteristicDirty.isEmpty());
        e.f.writeFile(marker, "x");
        b.click();
        QVERIFY(!b.Visible());
        QVERIFY(w.control<Toolbar>(toolbar).Visible());
        QVERIFY(w.control<Toolbar>(toolbar).isEnabled());
        QVERIFY(!w.control<RichTextBox>(box).Locked());
        // The state is looked at only after the second click. That click alone sets the flag,
        // although nothing has been typed, and the flag holds the name of the chapter's folder.
        const QString& flag =
            button == "Command7" ? core::state().questionsDirty : core::state().characteristicDirty;
        QCOMPARE(flag, QStringLiteral("bobovite"));
    }

    void keysShowTheReminderAndMarkTheNotes() {
        Env e;
        // In this test the marker locks the notes and disables their toolbar; without it the notes
        // are open from the start.
        e.f.writeFile("needi_pozn.dat", "x");
        e.f.writeFile(kNotes, "{\\rtf1 star\\'e9}");
        e.item(kItem);
        ChapterScreen& w = open();
        show(w, kItem);
        // An arrow key changes no text, so the reminder appears because of the key press itself
        // and not because of an edit.
        QTest::keyClick(&w.control<RichTextBox>("RichTextBox1"), Qt::Key_Down);
        QVERIFY(w.control<Label>("Label4").Visible());  // also in the locked box
        auto& notes = w.control<RichTextBox>("RichTextBox4");
        QVERIFY(notes.Locked());
        // The key changes nothing in the locked box, but it still shows the toolbar and marks the
        // notes as dirty. Closing will therefore write them.
        QTest::keyClick(&notes, Qt::Key_A);
        QVERIFY(w.control<Toolbar>("Toolbar2").Visible());
        QVERIFY(!w.control<Toolbar>("Toolbar2").isEnabled());
        QCOMPARE(core::state().notesDirty, QStringLiteral("bobovite"));
        // From here on this local name hides the helper function show(). The first click hides the
        // notes and their toolbar, the second brings back only the notes.
        auto& show = w.control<CheckBox>("Check1");
        show.click();
        QVERIFY(!notes.Visible() && !w.control<Toolbar>("Toolbar2").Visible());
        show.click();
        QVERIFY(notes.Visible() && !w.control<Toolbar>("Toolbar2").Visible());
        const QString before = notes.Text();
        // With the file gone, it can only be there after closing if the closing wrote it.
        // Comparing the old file with the box would not show that, as the text has not changed.
        e.f.removeFile(kNotes);
        w.Unload();
        testing::settle();
        QCOMPARE(plain(e.bytes(kNotes)), before);  // the unchanged notes are written
    }

    // ------------------------------------------------------------------ ulozit

    // Which pair the save writes: by the item list and the photo list.
    void saveMatrix_data() {
        QTest::addColumn<bool>("item");
        QTest::addColumn<bool>("photo");
        // The save writes only when exactly one of the two lists has a selection: the item's
        // files, or the caption files of the photo. With both or neither it writes nothing, but
        // still beeps and hides the reminder.
        QTest::newRow("item") << true << false;
        QTest::newRow("photo") << false << true;
        QTest::newRow("both") << true << true;
        QTest::newRow("neither") << false << false;
    }
    void saveMatrix() {
        QFETCH(bool, item);
        QFETCH(bool, photo);
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        e.item(kItem);
        // The path starts from the soubory folder, where the item pictures lie, so "../" is needed
        // to reach the folder of the added photos.
        testing::writeItemPicture(e.f.root(),
                                  "../soubory_uzivatel/pridane_foto/bobovite/lupina.jpg");
        ChapterScreen& w = open();
        auto& photos = w.control<FileListBox>("File1");
        if (photo) photos.setListIndex(0);
        if (item) show(w, kItem);
        // Selecting one entry after the other would let the handlers react to each change. With
        // the signals of the photo list blocked, row 0 is selected without its handler running, so
        // both lists have a selection at the time of the save.
        if (photo && item) {
            QSignalBlocker quiet(&photos);
            photos.setCurrentRow(0);
        }
        // The texts of an item are still in the boxes, but filling the list again has taken the
        // selection away, so there is no name to save them under.
        if (!item && !photo) {  // an item shown, then the list filled anew
            show(w, kItem);
            w.control<OptionButton>("Option3").click();
        }
        startEditing(w);
        w.control<RichTextBox>("RichTextBox1").setText(QStringLiteral("nový popis"));
        w.control<RichTextBox>("RichTextBox3").setText(QStringLiteral("nový znak"));
        w.control<Label>("Label4").setVisible(true);
        // The counter is set back so that only the beep of the save itself is counted.
        e.f.dialogs->beeps = 0;
        w.control<Toolbar>("Toolbar1").clickButton("ulozit");
        QCOMPARE(e.f.dialogs->beeps, 1);
        QVERIFY(!w.control<Label>("Label4").Visible());
        // For the row "both", items is true && false and captions is true && false, so neither
        // pair of files may hold the new texts.
        const bool items = item && !photo, captions = photo && !item;
        QCOMPARE(plain(e.bytes("soubory/texty/" + kItem + ".rtf")) == "nový popis", items);
        QCOMPARE(plain(e.bytes("soubory/znak/" + kItem + ".rtf")) == "nový znak", items);
        const QString folder = "soubory_uzivatel/pridane_popisky/bobovite/";
        // The caption names keep the photo's extension: lupina.jpg gives lupina.jpg.rtf for the
        // description and lupina.jpg_znak.rtf for the feature.
        QCOMPARE(e.f.exists(folder + "lupina.jpg.rtf"), captions);
        QCOMPARE(e.f.exists(folder + "lupina.jpg_znak.rtf"), captions);
        if (captions) QCOMPARE(plain(e.bytes(folder + "lupina.jpg_znak.rtf")), "nový znak");
    }

    // The save leaves the attributes of an added photo's caption files as they are: a
    // read-only caption stays read-only, and where it cannot be written the save says so, stops
    // there and keeps the reminder.
    void readOnlyPhotoCaptionKeepsItsAttributes() {
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        testing::writeItemPicture(e.f.root(),
                                  "../soubory_uzivatel/pridane_foto/bobovite/lupina.jpg");
        const QString caption = "soubory_uzivatel/pridane_popisky/bobovite/lupina.jpg.rtf";
        e.f.writeFile(caption, "{\\rtf1 stary popisek}");
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner;
        QVERIFY(QFile::setPermissions(e.f.path(caption), readOnly));
        ChapterScreen& w = open();
        w.control<FileListBox>("File1").setListIndex(0);
        startEditing(w);
        w.control<RichTextBox>("RichTextBox1").setText(QStringLiteral("nový popis"));
        w.control<Label>("Label4").setVisible(true);
        w.runCommand("ulozit");
        // The file's mode; the "user" bits say what this process may do.
        QCOMPARE(QFile::permissions(e.f.path(caption)) & 0x7077, readOnly);
        if (geteuid() == 0) return;  // root writes a read-only file all the same
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteError});
        QVERIFY(w.control<Label>("Label4").Visible());
        QCOMPARE(plain(e.bytes(caption)), QStringLiteral("stary popisek"));
        // The description's caption is written first, so after its failure the feature's caption
        // must not have been started.
        QVERIFY(!e.f.exists("soubory_uzivatel/pridane_popisky/bobovite/lupina.jpg_znak.rtf"));
    }

    // A box goes to its file only when it holds the shown item's text or the user's.
    void saveWritesOnlyBoxesOfTheShownItem_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("feature");
        QTest::newRow("shown") << "shown" << true << true;
        QTest::newRow("no feature file: an empty one is made") << "no feature" << true << true;
        QTest::newRow("description missing") << "no description" << false << false;
        QTest::newRow("picture missing: earlier texts") << "no picture" << false << false;
        QTest::newRow("typed after a missing picture") << "typed" << true << false;
    }
    void saveWritesOnlyBoxesOfTheShownItem() {
        QFETCH(QString, situation);
        QFETCH(bool, description);
        QFETCH(bool, feature);
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        // Another item is shown first so that its texts are in the boxes. They are the ones that
        // could wrongly end up in the files of kItem when part of kItem is missing.
        e.item(kOther);
        e.item(kItem, situation != "no feature");
        if (situation == "no description") e.f.removeFile("soubory/texty/" + kItem + ".rtf");
        // Only the picture is removed and both text files stay. The boxes keep the earlier texts,
        // and saving them would overwrite good files.
        if (situation == "no picture" || situation == "typed")
            e.f.removeFile("soubory/" + kItem + ".jpg");
        ChapterScreen& w = open();
        show(w, kOther);
        core::handOffItem("Form5", kItem);
        auto& list = w.control<ListBox>("List1");
        list.setListIndex(list.items().indexOf(kItem));
        // The current item changes even when its picture is missing. The state then names kItem
        // while the boxes may hold texts of the other item, so the name alone cannot decide what
        // is to be saved.
        QCOMPARE(core::state().currentItem, kItem);
        startEditing(w);
        // One typed character makes the description box the user's own, and it is then written
        // under kItem. The feature box was not touched and must still be left out.
        if (situation == "typed") {
            auto& d = w.control<RichTextBox>("RichTextBox1");
            d.moveCursor(QTextCursor::End);
            QTest::keyClicks(&d, "!");
        }
        // Choosing an item with missing files may already have given a message; only the messages
        // of the save matter here.
        e.f.dialogs->messages.clear();
        w.runCommand("ulozit");
        QVERIFY(e.f.dialogs->messages.isEmpty());
        const QString texts = "soubory/texty/" + kItem + ".rtf";
        const QString znak = "soubory/znak/" + kItem + ".rtf";
        // A box that counts as saved must have a file with exactly its text, also when that text
        // is empty. Otherwise the file keeps its first wording, or stays missing if it was missing
        // before.
        if (description) {
            QVERIFY(e.f.exists(texts));
            QCOMPARE(plain(e.bytes(texts)), w.control<RichTextBox>("RichTextBox1").Text());
        } else if (e.f.exists(texts)) {
            QCOMPARE(plain(e.bytes(texts)), "Popis: " + kItem);
        }
        if (feature) {
            QVERIFY(e.f.exists(znak));
            QCOMPARE(plain(e.bytes(znak)), w.control<RichTextBox>("RichTextBox3").Text());
        } else {
            QVERIFY(!e.f.exists(znak) || plain(e.bytes(znak)) == "znak " + kItem);
        }
        // The other item's texts are never written under this name.
        QCOMPARE(plain(e.bytes("soubory/znak/" + kOther + ".rtf")), "znak " + kOther);
    }

    void saveAsksForTheRightAtTheCall() {
        Env e;
        ChapterScreen& w = e.editing();
        w.control<RichTextBox>("RichTextBox1").setText(QStringLiteral("cizí"));
        // A refused save beeps once, just as a successful one does, so the file's bytes are needed
        // to tell the two apart.
        const QByteArray before = e.bytes("soubory/texty/" + kItem + ".rtf");
        e.f.removeFile("edi_text.dat");
        w.runCommand("ulozit");
        QCOMPARE(e.f.dialogs->beeps, 1);
        QCOMPARE(e.bytes("soubory/texty/" + kItem + ".rtf"), before);
        // The administrator flag stands in for edi_text.dat, which is still missing: the same
        // command now writes the text.
        core::state().admin = "ano";
        w.runCommand("ulozit");
        QCOMPARE(plain(e.bytes("soubory/texty/" + kItem + ".rtf")), QStringLiteral("cizí"));
    }

    void saveReplacesReadOnlyFilesAndReportsRefusals() {
        Env e;
        ChapterScreen& w = e.editing();
        const QString texts = e.f.path("soubory/texty/" + kItem + ".rtf");
        // A read-only file of an item is replaced without any message. The caption files of an
        // added photo are treated differently: there the same state stops the save.
        QFile::setPermissions(texts, QFile::ReadOwner | QFile::ReadGroup);
        w.control<RichTextBox>("RichTextBox1").setText(QStringLiteral("opravený"));
        w.runCommand("ulozit");
        QCOMPARE(plain(common::readBytes(texts)), QStringLiteral("opravený"));
        QVERIFY(e.f.dialogs->messages.isEmpty());
        // A folder where the feature file should be: it cannot be written.
        e.f.removeFile("soubory/znak/" + kItem + ".rtf");
        // A folder of that name blocks the write whatever permissions the process has, so this
        // part also holds when the tests run as root.
        QDir().mkpath(e.f.path("soubory/znak/" + kItem + ".rtf"));
        w.control<Label>("Label4").setVisible(true);
        w.runCommand("ulozit");
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteError});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chyba zápisu"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbCritical));
        QVERIFY(w.control<Label>("Label4").Visible());
    }

    // A teacher edits a description, saves, opens the chapter again and sees it.
    void editedDescriptionSurvivesReopening() {
        Env e;
        ChapterScreen& w = e.editing();
        auto& d = w.control<RichTextBox>("RichTextBox1");
        d.moveCursor(QTextCursor::End);
        // Real key events are used because the reminder depends on the key handler.
        QTest::keyClicks(&d, " a roste u cesty");
        QVERIFY(w.control<Label>("Label4").Visible());
        selectAll(d);
        w.control<Toolbar>("Toolbar1").clickButton("tucne");
        w.control<Toolbar>("Toolbar1").clickButton("ulozit");
        QVERIFY(!w.control<Label>("Label4").Visible());
        w.Unload();
        testing::settle();
        // The boxes are taken from the newly opened window. The references from before the Unload
        // belong to the closed one and must not be used any more.
        ChapterScreen& again = open();
        show(again, kItem);
        auto& shown = again.control<RichTextBox>("RichTextBox1");
        QCOMPARE(shown.Text(), "Popis: " + kItem + " a roste u cesty");
        // With nothing selected, the format at the caret is reported. Position 2 lies inside the
        // text, so this shows that the bold was saved and loaded as well.
        shown.setSelStart(2);
        QVERIFY(shown.SelBold());
    }

    // ------------------------------------------------------------------ closing and Konec

    void closingWritesTextsLoadedOrTyped() {
        Env e;
        e.f.writeFile("edi_ot.dat", "x");
        e.f.writeFile("edi_ch.dat", "x");
        ChapterScreen& w = open();
        // Both edit switches mark their text as dirty. Only the questions are then typed into, so
        // the characteristic shows that a text merely loaded is written too.
        w.control<CommandButton>("Command7").click();
        w.control<CommandButton>("Command26").click();
        auto& q = w.control<RichTextBox>("RichTextBox5");
        q.moveCursor(QTextCursor::End);
        QTest::keyClicks(&q, "?");
        // The texts are copied before the Unload, because the boxes cannot be read afterwards.
        const QString questions = q.Text();
        const QString characteristic = w.control<RichTextBox>("RichTextBox6").Text();
        w.Unload();
        testing::settle();
        QCOMPARE(plain(e.bytes(kQuestions)), questions);
        QCOMPARE(plain(e.bytes(kCharacteristic)), characteristic);
        QVERIFY(e.f.dialogs->messages.isEmpty());
        // The flags stay: a later closing writes the loaded texts again, edited or not.
        open();
        // The file is changed only after the window has loaded it. Closing then puts the older
        // loaded text back over the change, which is the effect the flag still being set has.
        e.f.writeFile(kQuestions, "{\\rtf1 jinde}");
        forms().unload("Form5");
        testing::settle();
        QCOMPARE(plain(e.bytes(kQuestions)), questions);
    }

    void boxLeftEmptyByAFailedReadNeverReplacesItsFile() {
        if (geteuid() == 0) QSKIP("root reads every file");
        Env e;
        e.f.writeFile("edi_ot.dat", "x");
        const QString path = e.f.path(kQuestions);
        const QByteArray before = common::readBytes(path);
        // The file can be written but not read. The disk would accept an empty text, so only the
        // screen's own rule about a failed read keeps the content.
        QFile::setPermissions(path, QFile::WriteOwner);
        ChapterScreen& w = open();
        QVERIFY(w.control<RichTextBox>("RichTextBox5").Text().isEmpty());
        // The switch marks the questions as dirty although their box is empty, so closing does
        // have a reason to consider this file.
        w.control<CommandButton>("Command7").click();
        w.Unload();
        testing::settle();
        // The read permission has to come back first, or the comparison below could not read the
        // file.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(common::readBytes(path), before);
    }

    // Every dirty text is tried on its own; a blocked one is reported and keeps its flag.
    void closingTriesEveryTextOnItsOwn() {
        Env e;
        e.f.writeFile("edi_ot.dat", "x");
        ChapterScreen& w = open();
        w.control<RichTextBox>("RichTextBox4").setText(QStringLiteral("poznámky"));
        w.control<CommandButton>("Command7").click();
        // The notes folder is blocked; the questions are written all the same.
        QDir(e.f.path("soubory_uzivatel/poznamky")).removeRecursively();
        // A plain file takes the place of the folder, so no path below it can be opened or made,
        // not even by root.
        e.f.writeFile("soubory_uzivatel/poznamky", "x");
        w.Unload();
        testing::settle();
        // Exactly one message: the notes failed, and the questions written after the same request
        // gave no error.
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteError});
        QCOMPARE(core::state().notesDirty, QStringLiteral("bobovite"));
        QVERIFY(e.f.exists(kQuestions));
    }

    // With the content tree and the notes not writable, closing and "Konec" report it and keep
    // every file; after "Konec" the chapter stays open with its texts.
    void blockedWritesKeepFilesAndKonecStays_data() {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("read-only tree") << "read-only";
        QTest::newRow("folders replaced by files") << "files";
    }
    void blockedWritesKeepFilesAndKonecStays() {
        QFETCH(QString, blocker);
        if (blocker == "read-only" && geteuid() == 0) QSKIP("root writes anywhere");
        Env e;
        e.f.writeFile("edi_ot.dat", "x");
        e.f.writeFile("edi_ch.dat", "x");
        e.f.writeFile(kNotes, "{\\rtf1 p}");
        ChapterScreen& w = open();
        w.control<CommandButton>("Command7").click();
        w.control<CommandButton>("Command26").click();
        // Each box gets a typed "+", so a file that was written in spite of the block would differ
        // from the bytes taken before.
        for (const char* box : {"RichTextBox4", "RichTextBox5", "RichTextBox6"}) {
            auto& b = w.control<RichTextBox>(box);
            b.moveCursor(QTextCursor::End);
            QTest::keyClicks(&b, "+");
        }
        // The two lists run side by side: folder i holds file i. The kept() function below relies
        // on this, so they must be changed together.
        const QStringList folders = {"soubory/otázky", "soubory/texty/skupiny",
                                     "soubory_uzivatel/poznamky"};
        const QStringList files = {kQuestions, kCharacteristic, kNotes};
        QList<QByteArray> before;
        for (const QString& f : files) before << e.bytes(f);
        // There are two ways to block. Without the write permission no entry of a folder can be
        // made, removed or renamed. In the other case the folder is moved aside as ".kept" and a
        // plain file takes its name.
        auto block = [&] {
            for (const QString& d : folders) {
                if (blocker == "read-only") {
                    QFile::setPermissions(e.f.path(d), QFile::ReadOwner | QFile::ExeOwner);
                } else {
                    QDir().rename(e.f.path(d), e.f.path(d + ".kept"));
                    e.f.writeFile(d, "x");
                }
            }
        };
        // Finds the file where the block has left it. For "soubory/otázky" the first 14 characters
        // are cut off the file's path, which gives "soubory/otázky.kept" + "/bobovité.rtf".
        auto kept = [&](int i) {
            const QString f = files[i];
            if (blocker == "read-only") return e.bytes(f);
            const QString d = folders[i];
            return e.bytes(d + ".kept" + f.mid(d.size()));
        };
        block();
        w.control<MenuItem>("konec").click();
        // Three messages, one for each text: the first failure does not stop the others from being
        // tried.
        QCOMPARE(e.f.dialogs->texts(), (QStringList{kWriteError, kWriteError, kWriteError}));
        QVERIFY(!e.f.app->ended());
        QVERIFY(forms().isLoaded("Form5"));
        QVERIFY(w.control<RichTextBox>("RichTextBox5").Text().endsWith("+"));
        QCOMPARE(core::state().notesDirty, QStringLiteral("bobovite"));
        QCOMPARE(core::state().questionsDirty, QStringLiteral("bobovite"));
        // Cleared so that the three messages of the closing are counted apart from those of
        // "Konec".
        e.f.dialogs->messages.clear();
        w.Unload();
        testing::settle();
        QCOMPARE(e.f.dialogs->texts().size(), 3);
        for (int i = 0; i < 3; ++i) QCOMPARE(kept(i), before[i]);
        // The write permission is given back so that the contents of these folders can be deleted
        // when the test tree is cleaned up.
        if (blocker == "read-only")
            for (const QString& d : folders)
                QFile::setPermissions(e.f.path(d),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void konecSavesAndEnds() {
        Env e;
        ChapterScreen& w = open();
        w.control<RichTextBox>("RichTextBox4").setText(QStringLiteral("na konec"));
        w.control<MenuItem>("konec").click();
        QVERIFY(e.f.app->ended());
        QCOMPARE(plain(e.bytes(kNotes)), QStringLiteral("na konec"));
        // "Konec" empties the flag once the notes are on disk. Closing a window, by contrast,
        // leaves the questions' flag set.
        QVERIFY(core::state().notesDirty.isEmpty());
    }

    // ------------------------------------------------------------------ window geometry

    void saveWindowSizeWritesTheGeometryFile() {
        Env e;
        e.f.writeFile("edi_nastav.dat", "x");
        ChapterScreen& w = open();
        // Four different numbers, so that two values written in the wrong order would be noticed.
        w.setWidth(15360);
        w.setHeight(11520);
        w.setTop(600);
        w.setLeft(1200);
        w.control<MenuItem>("nastav").click();
        // The order is width, height, top, left. Each number has a space on both sides and its
        // line ends with CR LF, the last line included.
        QCOMPARE(e.bytes("nastaveni.dat"), QByteArray(" 15360 \r\n 11520 \r\n 600 \r\n 1200 \r\n"));
        QCOMPARE(e.f.dialogs->texts(),
                 QStringList{QString::fromUtf8("Rozměry okna byly uloženy!")});
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Uloženo"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbInformation));
        QCOMPARE(core::state().geometry.width, 15360);
        QCOMPARE(core::state().geometry.left, 1200);
    }

    void failedGeometryFileChangesNothing() {
        Env e;
        e.f.writeFile("edi_nastav.dat", "x");
        QDir().mkpath(e.f.path("nastaveni.dat"));  // cannot be replaced by a file
        // The width in the state differs from the 16005 set on the window below. If the state were
        // changed before the file was written, the failed write would leave 16005 in it.
        core::state().geometry = {15240, 11265, 0, 0};
        ChapterScreen& w = open();
        w.setWidth(16005);
        w.control<MenuItem>("nastav").click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteError});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chyba zápisu"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbCritical));
        QCOMPARE(core::state().geometry.width, 15240);
        QVERIFY(QFileInfo(e.f.path("nastaveni.dat")).isDir());
    }
};

// Creates the QApplication that the windows need and runs the slots. As the class is declared in a
// .cpp file, the moc output has to be included after it.
QTEST_MAIN(ChapterEdit)
#include "test_chapter_edit.moc"
