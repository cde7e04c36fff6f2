// The added pictures and files of the theory chapters: a chosen picture in place of the
// drawings, by variant; adding into a folder that is missing; a copy that fails; the files
// opened as documents only; the check boxes; the re-read of a folder that is gone; and what
// saving writes after a picture was chosen or added.

#include <QtTest>

#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/theory_screen.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/rich_text_box.h"
#include "ui/toolbar.h"

using namespace ui;
using testing::openTheoryScreen;

namespace {

const QString kWriteError = QString::fromUtf8("Na disk nelze zapisovat! Ověřte povolení k zápisu.");

// The comparison is strict, so a difference of one full pixel fails: with 7560 expected, 7546 to
// 7574 pass and 7545 does not.
bool near(int twips, int expected) {
    return qAbs(twips - expected) < 15;  // whole pixels of 15 twips
}

// The result is relative to the environment's root, so it goes through e.f.path() before QDir can
// use it; the key "teorie_opyleni" gives "soubory_uzivatel/pridane_foto/teorie_opyleni".
QString pictures(const QString& key) {
    return "soubory_uzivatel/pridane_foto/" + key;
}

// A picture in the chapter's folder with both captions; the list shows it afterwards.
void addPicture(testing::TheoryEnv& e, const QString& key, const QString& name) {
    // The helper resolves names one level below the root, hence the "../" here; in the same way
    // "../zdroj/lipa.jpg" is later found at e.f.path("zdroj/lipa.jpg").
    testing::writeItemPicture(e.f.root(), "../" + pictures(key) + "/" + name);
    QDir(e.f.root()).mkpath("soubory_uzivatel/pridane_popisky/" + key);
    // The caption names keep the picture's extension: buk.jpg has buk.jpg.rtf and
    // buk.jpg_znak.rtf. The two texts differ in their first word, so a test can tell which file
    // reached which box.
    testing::writeItemText(e.f.root(),
                           "../soubory_uzivatel/pridane_popisky/" + key + "/" + name + ".rtf",
                           "popisek " + name);
    testing::writeItemText(e.f.root(),
                           "../soubory_uzivatel/pridane_popisky/" + key + "/" + name + "_znak.rtf",
                           "znak " + name);
}

// The index is looked up only after the path is set again, because a position taken earlier could
// mean another row in a refilled list. A name that is not listed gives -1 from indexOf and is not
// reported here; the caller's next checks have to notice it.
void choose(Form& w, const QString& name) {
    auto& list = w.control<FileListBox>("File1");
    list.setPath(list.Path());
    list.setListIndex(list.items().indexOf(name));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once for each row, with cleanup() after
// each run. QFETCH finds a column by the variable's name, so the two must be renamed together.
class TheoryAdded : public QObject {
    Q_OBJECT
  private slots:
    // A failed QVERIFY or QCOMPARE returns from the test at once, so unloading at the end of a
    // test body could be skipped; Qt Test calls this slot in either case. The test's local
    // TheoryEnv is already destroyed by then.
    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    // The picture takes the drawings' place with its captions below it; nature protection
    // gives the frame the window's extra height, the others keep theirs.
    void chosenPictureTakesTheDrawingsPlace_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("extraHeight");
        QTest::addColumn<int>("frameHeight");
        QTest::addColumn<QString>("stays");  // a view button, kept as it was and enabled
        QTest::newRow("roots") << "Form70" << 0 << 2655 << "Command8";
        QTest::newRow("flowers") << "Form82" << 0 << 2655 << "Command8";
        // This row and the next get the same 1000 extra twips: here the frame stays at 2655, there
        // it becomes 2655 + 1000 = 3655.
        QTest::newRow("introduction, higher window") << "Form104" << 1000 << 2655 << "Command3";
        QTest::newRow("nature protection, higher window")
            << "Form109" << 1000 << 3655 << "Command8";
    }
    void chosenPictureTakesTheDrawingsPlace() {
        QFETCH(QString, window);
        QFETCH(int, extraHeight);
        QFETCH(int, frameHeight);
        QFETCH(QString, stays);
        testing::TheoryEnv e;
        // The key comes from the chapter table, so the picture lands in the folder of the window
        // under test. The pointer is used unchecked, so a window added to the rows must be one
        // that theoryMember() knows.
        const chapters::TheoryMember* m = chapters::theoryMember(window);
        addPicture(e, m->info.key, "buk.jpg");
        chapters::TheoryChapter& w = openTheoryScreen(window);
        // The window grows before the picture is chosen, so the frame height checked below has to
        // come from the current height, not from the one at opening.
        w.setHeight(w.Height() + extraHeight);
        // Starting from "1" makes both outcomes visible at the end: a chapter that resets the flag
        // leaves "0", one that does not touch it leaves "1".
        core::state().characteristicDirty = "1";
        auto& view = w.control<CommandButton>(stays);
        // Remembered before the choice, so the test asks only that the button's visibility does
        // not change, whatever it was in that window.
        const bool shown = view.Visible();
        choose(w, "buk.jpg");
        auto& frame = w.control<Frame>("Frame3");
        QVERIFY(frame.Visible());
        QVERIFY(near(frame.Top(), 7560));
        QVERIFY(near(frame.Height(), frameHeight));
        // The text box follows the frame at 355 twips less: 2655 gives 2300, and 3655 gives 3300.
        QVERIFY(near(w.control<RichTextBox>("RichTextBox1").Height(), frameHeight - 355));
        QVERIFY(w.control<PictureBox>("Picture1").Visible());
        QVERIFY(w.control<PictureBox>("Picture1").hasPicture());
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Text(), QStringLiteral("popisek buk.jpg"));
        QCOMPARE(w.control<RichTextBox>("RichTextBox3").Text(), QStringLiteral("znak buk.jpg"));
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), QStringLiteral("popisek buk.jpg"));
        QVERIFY(w.control<RichTextBox>("RichTextBox3").Visible());
        QVERIFY(!w.control<CommandButton>("Command18").Visible());
        QVERIFY(w.control<CommandButton>("Command15").Visible());
        QVERIFY(w.control<CommandButton>("Command20").Enabled());
        QVERIFY(!w.control<PictureBox>("Picture13").Visible());
        QCOMPARE(view.Visible(), shown);
        QVERIFY(view.Enabled());
        QCOMPARE(w.chapterTextMode(), QStringLiteral("0"));
        // Only the introduction and protection variants are expected to clear the flag when a
        // picture is chosen; for the others the "1" set above must survive.
        const bool textMode = m->variant == chapters::TheoryVariant::Introduction ||
                              m->variant == chapters::TheoryVariant::Protection;
        QCOMPARE(core::state().characteristicDirty, textMode ? "0" : "1");
    }

    void chosenPictureEmptiesTheBiotopeList() {
        testing::TheoryEnv e;
        addPicture(e, "teorie_biotopy", "buk.jpg");
        e.biotope(QString::fromUtf8("bučina"));
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        // A biotope is listed and chosen first, so that there is a filled list, a ticked option
        // and a shown biotope for the picture to displace.
        w.control<OptionButton>("Option1").click();
        testing::chooseLine(w, QString::fromUtf8("bučina"));
        choose(w, "buk.jpg");
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        QVERIFY(!w.control<OptionButton>("Option1").Value());
        for (const char* b : {"Command4", "Command5", "Command8", "Command9", "Command17"})
            QVERIFY2(!w.control<CommandButton>(b).Visible(), b);
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Text(), QStringLiteral("popisek buk.jpg"));
    }

    // Adding makes the chapter's folder first, where the start did not; a failed copy says so.
    void addingIntoAMissingFolder_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("folder");
        QTest::newRow("picture") << "Command19"
                                 << "File1"
                                 << "soubory_uzivatel/pridane_foto/teorie_kvety";
        QTest::newRow("file") << "Command22"
                              << "File2"
                              << "soubory_uzivatel/pridane_soubory/teorie_kvety";
    }
    void addingIntoAMissingFolder() {
        QFETCH(QString, button);
        QFETCH(QString, list);
        QFETCH(QString, folder);
        testing::TheoryEnv e;
        core::state().admin = "ano";
        // Removed after the environment is built and before the window opens, so the window loads
        // without the folder and the click has to create it.
        QDir(e.f.path(folder)).removeRecursively();
        testing::writeItemPicture(e.f.root(), "../zdroj/lipa.jpg");
        Form& w = openTheoryScreen("Form82");
        e.f.dialogs->fileAnswers << e.f.path("zdroj/lipa.jpg");
        w.control<CommandButton>(button).click();
        QVERIFY(e.f.exists(folder + "/lipa.jpg"));
        // The whole list is compared, so the new file must appear without a further re-read and
        // nothing else may be listed.
        QCOMPARE(w.control<FileListBox>(list).items(), QStringList{"lipa.jpg"});
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    void failedCopyIsReported() {
        testing::TheoryEnv e;
        core::state().admin = "ano";
        const QString folder = "soubory_uzivatel/pridane_foto/teorie_kvety";
        // The directory has to go first, since a file cannot be written under a name that a
        // directory holds.
        QDir(e.f.path(folder)).removeRecursively();
        // With a plain file at that path, neither the folder nor anything inside it can be
        // created. This fails whatever rights the tests run with, while a withdrawn write
        // permission would not stop root.
        e.f.writeFile(folder, "x");  // a file where the folder belongs
        testing::writeItemPicture(e.f.root(), "../zdroj/lipa.jpg");
        Form& w = openTheoryScreen("Form82");
        e.f.dialogs->fileAnswers << e.f.path("zdroj/lipa.jpg");
        w.control<CommandButton>("Command19").click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteError});
        QVERIFY(w.isLoaded());
    }

    // Added files open as documents; a launcher or a program is never started, and a copy
    // never carries the executable bit.
    void addedFilesOpenAsDocumentsOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("opened");
        QTest::newRow("pdf") << "list.pdf" << false << true;
        QTest::newRow("launcher") << "spust.desktop" << false << false;
        // The same program.sh in two rows: copied in through the window it loses the executable
        // bit and opens, placed in the folder directly it keeps the bit and is refused.
        QTest::newRow("program copied in") << "program.sh" << true << true;
        QTest::newRow("program put there") << "program.sh" << true << false;
    }
    void addedFilesOpenAsDocumentsOnly() {
        QFETCH(QString, name);
        QFETCH(bool, executable);
        QFETCH(bool, opened);
        testing::TheoryEnv e;
        core::state().admin = "ano";
        const QString folder = "soubory_uzivatel/pridane_soubory/teorie_stonky";
        // The row's name selects the path: a name containing "put" skips the copy and places the
        // file straight in the chapter's folder. Keep that in mind when naming a new row.
        const bool copied = !QString::fromLatin1(QTest::currentDataTag()).contains("put");
        const QString source = copied ? "zdroj/" + name : folder + "/" + name;
        // Each row gets the same script content, so the content cannot explain why list.pdf opens
        // and spust.desktop, also without the executable bit, does not.
        e.f.writeFile(source, "#!/bin/sh\n");
        if (executable)
            QFile::setPermissions(e.f.path(source),
                                  QFile::permissions(e.f.path(source)) | QFileDevice::ExeOwner);
        Form& w = openTheoryScreen("Form88");
        auto& files = w.control<FileListBox>("File2");
        if (copied) {
            e.f.dialogs->fileAnswers << e.f.path(source);
            w.control<CommandButton>("Command22").click();
            QVERIFY(!(QFile::permissions(e.f.path(folder + "/" + name)) & QFileDevice::ExeOwner));
        } else {
            files.setPath(files.Path());
        }
        files.setListIndex(files.items().indexOf(name));
        // The button is enabled even for the files that are refused; the refusal shows only at the
        // double click.
        QVERIFY(w.control<CommandButton>("Command21").Enabled());
        // Cleared after the selection, so the count below covers the double click alone.
        e.f.fakes.shell->opened.clear();
        files.DblClick();
        QCOMPARE(e.f.fakes.shell->opened.size(), opened ? 1 : 0);
        if (opened) QVERIFY(e.f.fakes.shell->opened.first().endsWith("/" + name));
    }

    void checkBoxesHideAndShow() {
        testing::TheoryEnv e;
        Form& w = openTheoryScreen("Form84");
        auto& notes = w.control<RichTextBox>("RichTextBox4");
        auto& toolbar = w.control<Toolbar>("Toolbar2");
        testing::typeAtEnd(notes, "a");
        QVERIFY(toolbar.Visible());
        auto& showNotes = w.control<CheckBox>("Check1");
        showNotes.click();
        QVERIFY(!notes.Visible());
        QVERIFY(!toolbar.Visible());
        // Ticking the box again brings back the notes but not the toolbar, so the two do not
        // simply mirror each other.
        showNotes.click();
        QVERIFY(notes.Visible());
        QVERIFY(!toolbar.Visible());
        auto& showPictures = w.control<CheckBox>("Check2");
        showPictures.click();
        QVERIFY(!w.control<FileListBox>("File1").Visible());
        showPictures.click();
        QVERIFY(w.control<FileListBox>("File1").Visible());
    }

    void rereadOfAMissingFolderHidesTheList() {
        testing::TheoryEnv e;
        chapters::TheoryChapter& w = openTheoryScreen("Form90");
        // Deleted while the window is open, so only the explicit re-read can find out; it must
        // also untick Check2, not just hide the list.
        QDir(e.f.path(pictures("teorie_opyleni"))).removeRecursively();
        w.rereadPictures();
        QVERIFY(!w.control<FileListBox>("File1").Visible());
        QVERIFY(!w.control<CheckBox>("Check2").Value());
    }

    // The chapter text stays the box's until a picture is chosen; a picture's choice lost to
    // a re-read leaves nothing to save.
    void saveAfterAddingAPicture_data() {
        QTest::addColumn<bool>("chooseFirst");
        QTest::addColumn<bool>("written");
        QTest::newRow("text shown, picture added") << false << true;
        QTest::newRow("picture chosen, another added") << true << false;
    }
    void saveAfterAddingAPicture() {
        QFETCH(bool, chooseFirst);
        QFETCH(bool, written);
        testing::TheoryEnv e;
        core::state().admin = "ano";
        const QString text = QString::fromUtf8("soubory/texty/teorie buňka.rtf");
        addPicture(e, "teorie_bunka", "buk.jpg");
        testing::writeItemPicture(e.f.root(), "../zdroj/lipa.jpg");
        chapters::TheoryChapter& w = openTheoryScreen("Form44");
        // Taken before anything is typed, as the base for both outcomes: the old text plus "+"
        // where the save is written, the old text unchanged where it is not.
        const QString before = e.plainFile(text);
        if (chooseFirst) choose(w, "buk.jpg");
        e.f.dialogs->fileAnswers << e.f.path("zdroj/lipa.jpg");
        // Adding lipa.jpg re-reads the list, and in the second row that drops the choice of
        // buk.jpg. The "+" typed afterwards then belongs neither to the chapter text nor to a
        // caption.
        w.control<CommandButton>("Command19").click();
        w.control<CommandButton>("Command18").click();
        testing::typeAtEnd(w.control<RichTextBox>("RichTextBox1"), "+");
        QVERIFY(w.runCommand("ulozit"));
        QCOMPARE(e.plainFile(text) == before + "+", written);
        // Differing from before + "+" would also be true of a damaged file, so the unwritten case
        // is compared with the old text as well.
        if (!written) QCOMPARE(e.plainFile(text), before);
        QCOMPARE(e.plainFile("soubory_uzivatel/pridane_popisky/teorie_bunka/buk.jpg.rtf"),
                 QStringLiteral("popisek buk.jpg"));
        QVERIFY(!e.f.exists("soubory_uzivatel/pridane_popisky/teorie_bunka/lipa.jpg.rtf"));
    }

    void captionsOfAChosenPictureAreSaved() {
        testing::TheoryEnv e;
        core::state().admin = "ano";
        addPicture(e, "teorie_koreny", "buk.jpg");
        chapters::TheoryChapter& w = openTheoryScreen("Form70");
        choose(w, "buk.jpg");
        w.control<CommandButton>("Command15").click();
        w.control<CommandButton>("Command18").click();
        // Different characters go into the two boxes, so captions saved to each other's files
        // would show: the results must be "popisek buk.jpg1" and "znak buk.jpg2".
        testing::typeAtEnd(w.control<RichTextBox>("RichTextBox1"), "1");
        testing::typeAtEnd(w.control<RichTextBox>("RichTextBox3"), "2");
        QVERIFY(w.runCommand("ulozit"));
        const QString folder = "soubory_uzivatel/pridane_popisky/teorie_koreny/";
        QCOMPARE(e.plainFile(folder + "buk.jpg.rtf"), QStringLiteral("popisek buk.jpg1"));
        QCOMPARE(e.plainFile(folder + "buk.jpg_znak.rtf"), QStringLiteral("znak buk.jpg2"));
        QVERIFY(!w.control<Label>("Label4").Visible());
    }
};

// QTEST_MAIN defines main(), so this file makes a test program of its own. The .moc file is
// included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TheoryAdded)
#include "test_theory_added.moc"
