// Saving the caption frame of the theory chapters: which file a box may go to, the chapter
// text mode of the introduction and nature protection, the biotope texts after a display that
// failed, the save reminder, the write errors and the edit switches' places.

#include <unistd.h>

#include <QtTest>

#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/theory_screen.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"
#include "ui/toolbar.h"

using namespace ui;
using testing::openTheoryScreen;
using testing::typeAtEnd;

namespace {

// One sentence serves both a failed save of the caption frame and a failed save of the notes on
// "konec".
const QString kWriteError = QString::fromUtf8("Na disk nelze zapisovat! Ověřte povolení k zápisu.");
// These paths are relative to the test's own folder. In the tables the first goes with Form44, the
// second with Form104 and the third with Form109.
const QString kCellText = QString::fromUtf8("soubory/texty/teorie buňka.rtf");
const QString kIntroText = QString::fromUtf8("soubory/texty/teorie flavinka.rtf");
const QString kProtectionText = QString::fromUtf8("soubory/texty/teorie ochrana.rtf");
// A biotope's name is also its file name, under soubory/texty and soubory/znak, so accents and a
// space pass through the paths as well.
const QString kBeech = QString::fromUtf8("bučina");
const QString kMeadow = QString::fromUtf8("vlhká louka");

// Adds the editing right and the nature protection text to the common tree. It has to exist before
// a window is opened.
struct Env : testing::TheoryEnv {
    Env() {
        // The state is shared by the whole process, so every test sets the right afresh through
        // its Env.
        core::state().admin = "ano";  // the right to edit the texts
        testing::writeItemText(f.root(), QString::fromUtf8("texty/teorie ochrana.rtf"),
                               QString::fromUtf8("Ochrana"));
    }
};

void startEditing(Form& w) {
    w.control<CommandButton>("Command18").click();
}

// The check says that the command was accepted, not that a file was written: it passes also where
// a save writes nothing. Each test therefore looks at the files and the reminder itself.
void save(chapters::TheoryChapter& w) {
    QVERIFY(w.runCommand("ulozit"));
}

void showBiotopes(chapters::TheoryChapter& w) {
    w.control<OptionButton>("Option1").click();
}

// Twips on the screen are whole pixels of 15 twips.
bool near(int twips, int expected) {
    // A difference of 14 passes and 15 fails, which is less than one pixel. A wanted 2300 is 153.3
    // pixels, so the control may stand at 2295 or 2310 and both are accepted.
    return qAbs(twips - expected) < 15;
}

// Permission bits do not stop the superuser, so the rows that count on a refused read or write are
// skipped for him.
bool root() {
    return geteuid() == 0;
}

}  // namespace

class TheorySaving : public QObject {
    Q_OBJECT
  private slots:
    // The windows are unloaded after every row, and settle() lets what is pending finish before
    // the next row opens its own.
    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    // The mode comes from what this screen's load put in the caption frame, never from the
    // flag another screen left behind.
    void chapterTextModeIsTheScreensOwn_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("mode");
        // The flag left behind is the opposite of the mode expected, here 0 against 1 and in the
        // next row 1 against 0. A screen that just took over the shared flag would fail both.
        QTest::newRow("introduction after a 0") << "Form104"
                                                << "0" << kIntroText << "1";
        QTest::newRow("nature protection after a 1") << "Form109"
                                                     << "1" << kProtectionText << "0";
    }
    void chapterTextModeIsTheScreensOwn() {
        QFETCH(QString, window);
        QFETCH(QString, left);
        QFETCH(QString, file);
        QFETCH(QString, mode);
        Env e;
        // Must be set before the window opens, as it plays the part of the screen that was open
        // earlier.
        core::state().characteristicDirty = left;
        const QString before = e.plainFile(file);
        chapters::TheoryChapter& w = openTheoryScreen(window);
        QCOMPARE(w.chapterTextMode(), mode);
        startEditing(w);
        typeAtEnd(w.control<RichTextBox>("RichTextBox1"), "+");
        save(w);
        // In mode 1 the frame holds the chapter text and the typed plus sign ends up in the file.
        // In mode 0 the frame holds no chapter text yet, so the save must leave the file as it
        // was.
        if (mode == QLatin1String("1"))
            QVERIFY(e.plainFile(file).endsWith('+'));
        else
            QCOMPARE(e.plainFile(file), before);
    }

    void chapterTextGoesOnlyToItsOwnOrAnAbsentFile_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("state");  // of the file at the opening
        QTest::addColumn<bool>("written");
        // A file that was read may be replaced, and an absent one may be created.
        QTest::newRow("cell, read") << "Form44" << kCellText << "read" << true;
        QTest::newRow("cell, absent: made from what was typed")
            << "Form44" << kCellText << "absent" << true;
        // An unreadable file is no absent file: it holds a text the user has not seen, and writing
        // over it would lose that text.
        QTest::newRow("cell, unreadable") << "Form44" << kCellText << "unreadable" << false;
        QTest::newRow("introduction, absent: made from what was typed")
            << "Form104" << kIntroText << "absent" << true;
        QTest::newRow("introduction, unreadable")
            << "Form104" << kIntroText << "unreadable" << false;
    }
    void chapterTextGoesOnlyToItsOwnOrAnAbsentFile() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(QString, state);
        QFETCH(bool, written);
        if (state == QLatin1String("unreadable") && root()) QSKIP("root reads anything");
        Env e;
        if (state == QLatin1String("absent")) e.f.removeFile(file);
        // The owner may still write the file but not read it. A save would therefore succeed on
        // disk, and just the chapter's own rule can hold it back.
        if (state == QLatin1String("unreadable"))
            QFile::setPermissions(e.f.path(file), QFileDevice::WriteOwner);
        chapters::TheoryChapter& w = openTheoryScreen(window);
        startEditing(w);
        auto& text = w.control<RichTextBox>("RichTextBox1");
        typeAtEnd(text, QStringLiteral("novy radek"));
        save(w);
        // The right to read comes back before the checks, as plainFile() has to open the file.
        QFile::setPermissions(e.f.path(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (written) {
            // The file is compared with the whole box, so both the earlier content and the typed
            // words must have arrived.
            QCOMPARE(e.plainFile(file), text.Text());
            QVERIFY(!w.control<Label>("Label4").Visible());
        } else {
            QVERIFY(!e.plainFile(file).contains(QStringLiteral("novy radek")));
        }
        // A save that is held back is silent as well; the reminder is what tells the user.
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    // Nothing written: the reminder stays, as the changes are still to be saved.
    void savingNothingKeepsTheReminder_data() {
        QTest::addColumn<QString>("window");
        // In each of these rows the frame belongs to no file at the moment of saving, though for
        // different reasons.
        QTest::newRow("roots before the text view") << "Form70";
        QTest::newRow("nature protection before the text view") << "Form109";
        QTest::newRow("biotopes with nothing chosen") << "Form122";
    }
    void savingNothingKeepsTheReminder() {
        QFETCH(QString, window);
        Env e;
        const QString before = e.plainFile(kProtectionText);
        chapters::TheoryChapter& w = openTheoryScreen(window);
        startEditing(w);
        typeAtEnd(w.control<RichTextBox>("RichTextBox1"), "x");
        // Typing switches the reminder on. It is checked before the save, so that the same check
        // afterwards shows that it stayed on.
        QVERIFY(w.control<Label>("Label4").Visible());
        save(w);
        QVERIFY(w.control<Label>("Label4").Visible());
        // Form109 is the row this matters for, as its text file exists but has not been shown; the
        // other rows check it along the way.
        QCOMPARE(e.plainFile(kProtectionText), before);
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    // A display that failed leaves a sentence of its own, or the texts of the biotope before,
    // in the boxes: none of it goes over the chosen biotope's files.
    void failedBiotopeDisplayWritesNoRealFile_data() {
        // The two columns tell which parts of the second biotope are on disk; one is missing in
        // each row.
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("description");
        QTest::newRow("photo missing") << false << true;
        QTest::newRow("description missing") << true << false;
    }
    void failedBiotopeDisplayWritesNoRealFile() {
        QFETCH(bool, photo);
        QFETCH(bool, description);
        Env e;
        // The first biotope is complete and is displayed first, so its texts are in the boxes when
        // the second display fails. Without it, leftovers of an earlier biotope could not be
        // caught.
        e.biotope(kBeech);
        e.biotope(kMeadow, photo, description, true);
        const QString text = "soubory/texty/" + kMeadow + ".rtf";
        const QString feature = "soubory/znak/" + kMeadow + ".rtf";
        const QString textBefore = e.plainFile(text);
        const QString featureBefore = e.plainFile(feature);
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        showBiotopes(w);
        testing::chooseLine(w, kBeech);
        testing::chooseLine(w, kMeadow);
        // The one message comes from the failed display. The same count after the save shows that
        // holding back the files adds no message of its own.
        QCOMPARE(e.f.dialogs->messages.size(), 1);
        startEditing(w);
        // Both boxes are changed, so that each of them has something a careless save would write.
        typeAtEnd(w.control<RichTextBox>("RichTextBox1"), "x");
        typeAtEnd(w.control<RichTextBox>("RichTextBox3"), "y");
        save(w);
        QCOMPARE(e.plainFile(text), textBefore);
        QCOMPARE(e.plainFile(feature), featureBefore);
        QVERIFY(w.control<Label>("Label4").Visible());
        // Still the message of the display and no write error, since no write was tried.
        QCOMPARE(e.f.dialogs->messages.size(), 1);
    }

    // The description that was missing is made once the user has written one in place of the
    // sentence; the sentence itself is never saved.
    void missingBiotopeDescriptionIsMadeFromWhatWasTyped() {
        Env e;
        // The description is not on disk, so the box gets the sentence about it instead of a text.
        e.biotope(kMeadow, true, false, false);
        const QString text = "soubory/texty/" + kMeadow + ".rtf";
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        showBiotopes(w);
        testing::chooseLine(w, kMeadow);
        startEditing(w);
        auto& box = w.control<RichTextBox>("RichTextBox1");
        // The box now counts as changed but still holds the sentence, with one more mark at its
        // end. That is not yet a description, and the save must create no file.
        typeAtEnd(box, "!");
        save(w);
        QVERIFY(!e.f.exists(text));
        // With everything selected, the first key replaces the sentence and the rest is typed
        // after it, as a user would do it. Setting the text from code would bypass the keys.
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("Louka s ostrici"));
        save(w);
        // Nothing of the sentence or the earlier mark may be left in the new file.
        QCOMPARE(e.plainFile(text), QStringLiteral("Louka s ostrici"));
    }

    // The counterpart of the failed displays: after a complete one, RichTextBox1 goes to the
    // description under texty and RichTextBox3 to the feature under znak, both in one save.
    void shownBiotopeSavesBothTexts() {
        Env e;
        e.biotope(kBeech);
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        showBiotopes(w);
        testing::chooseLine(w, kBeech);
        startEditing(w);
        typeAtEnd(w.control<RichTextBox>("RichTextBox1"), " a buk");
        typeAtEnd(w.control<RichTextBox>("RichTextBox3"), " lesa");
        save(w);
        // The text from the tree is "Popis: " and the biotope's name; the typed " a buk" follows
        // it with no line break or blank between them.
        QCOMPARE(e.plainFile("soubory/texty/" + kBeech + ".rtf"), "Popis: " + kBeech + " a buk");
        QCOMPARE(e.plainFile("soubory/znak/" + kBeech + ".rtf"), "znak " + kBeech + " lesa");
        QVERIFY(!w.control<Label>("Label4").Visible());
    }

    // Every failed write says so and leaves the reminder; the introduction and nature
    // protection replace a read-only chapter text, the drawing chapters do not.
    void writeFailuresAreReported_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("readOnly");  // else the folder is replaced by a file
        QTest::addColumn<bool>("fails");
        // The same read-only state has two outcomes: Form44 fails and reports, while Form109 in
        // the next row replaces the file and is expected to succeed.
        QTest::newRow("cell, read-only text") << "Form44" << kCellText << true << true;
        QTest::newRow("nature protection, read-only text")
            << "Form109" << kProtectionText << true << false;
        // Once soubory/znak is a plain file, no path below it can be created. That stops the
        // superuser too, so this row needs no skip.
        QTest::newRow("biotope feature folder a file") << "Form122"
                                                       << "soubory/znak" << false << true;
    }
    void writeFailuresAreReported() {
        QFETCH(QString, window);
        QFETCH(QString, blocked);
        QFETCH(bool, readOnly);
        QFETCH(bool, fails);
        // Skipped just where a refusal by permissions is expected. The nature protection row
        // expects success and can run under any user.
        if (readOnly && fails && root()) QSKIP("root writes anywhere");
        Env e;
        e.biotope(kBeech);
        chapters::TheoryChapter& w = openTheoryScreen(window);
        // Form109 opens on its drawings, in the mode where a save writes nothing. Telling it that
        // its text is shown is what lets the save reach the file at all.
        if (window == QLatin1String("Form109"))
            w.chapterTextShown(e.f.path(kProtectionText));  // as its text view does
        if (window == QLatin1String("Form122")) {
            showBiotopes(w);
            testing::chooseLine(w, kBeech);
        }
        // The way is blocked after the display, so reading succeeds and the write alone can fail.
        if (readOnly) {
            QFile::setPermissions(e.f.path(blocked), QFileDevice::ReadOwner);
        } else {
            // The folder has to go first, as a file cannot take a name that a folder still has.
            QDir(e.f.path(blocked)).removeRecursively();
            e.f.writeFile(blocked, "x");
        }
        startEditing(w);
        typeAtEnd(w.control<RichTextBox>("RichTextBox1"), "+");
        save(w);
        // A success must be silent: the list is then compared with an empty one.
        QCOMPARE(e.f.dialogs->texts(), fails ? QStringList{kWriteError} : QStringList{});
        // The reminder follows the outcome: it stays after a failure, as the changes are still
        // unsaved, and goes after a success.
        QCOMPARE(w.control<Label>("Label4").Visible(), fails);
        // Makes sure that the file agrees with what the user was told. In the folder row the
        // blocked path is no text, so there is nothing to compare.
        if (readOnly) QCOMPARE(e.plainFile(blocked).endsWith('+'), !fails);
    }

    // Leaving the program saves the notes first. If that fails, the program must stay open, or the
    // notes would be lost.
    void konecReportsAFailedWriteAndStays() {
        Env e;
        chapters::TheoryChapter& w = openTheoryScreen("Form70");
        typeAtEnd(w.control<RichTextBox>("RichTextBox4"), "pozn");
        // The flag holds the name of the chapter's notes, not a yes or no, so it also tells whose
        // notes are waiting.
        QCOMPARE(core::state().notesDirty, QStringLiteral("teorie_koreny"));
        QDir(e.f.path("soubory_uzivatel/poznamky")).removeRecursively();
        e.f.writeFile("soubory_uzivatel/poznamky", "x");
        w.control<MenuItem>("konec").click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteError});
        QVERIFY(!e.f.app->ended());
        // The name is still there after the failure, so the notes can be saved at another attempt.
        QCOMPARE(core::state().notesDirty, QStringLiteral("teorie_koreny"));
    }

    // The other outcome of the same command: the write succeeds and the program ends.
    void konecSavesNotesAndEnds() {
        Env e;
        chapters::TheoryChapter& w = openTheoryScreen("Form109");
        typeAtEnd(w.control<RichTextBox>("RichTextBox4"), "pozn");
        w.control<MenuItem>("konec").click();
        QVERIFY(e.f.app->ended());
        // The file holds exactly the typed word, as the notes box was empty when the window
        // opened.
        QCOMPARE(e.plainFile("soubory_uzivatel/poznamky/ochrana.rtf"), QStringLiteral("pozn"));
    }

    // Where the caption frame goes when editing starts and ends, by variant.
    void editSwitchesMoveTheFrame_data() {
        // The first pair of positions holds while editing, the second after its end; all are in
        // twips.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("editTop");
        QTest::addColumn<int>("editHeight");
        QTest::addColumn<bool>("featureOpen");
        QTest::addColumn<int>("endTop");
        QTest::addColumn<int>("endHeight");
        QTest::addColumn<int>("endTextHeight");
        QTest::addColumn<bool>("enlarge");  // "+ >>" after the end
        // The lower edge stays where it is: 360 + 9855 and 0 + 10215 both give 10215, so the frame
        // grows upwards when editing ends.
        QTest::newRow("roots") << "Form70" << 360 << 9855 << false << 0 << 10215 << 9855 << false;
        // Here the frame goes down instead, to 7560 with a height of 2655, which ends at 10215
        // again. "+ >>" is then on offer to raise it.
        QTest::newRow("biotopes") << "Form122" << 360 << 9855 << true << 7560 << 2655 << 2300
                                  << true;
    }
    void editSwitchesMoveTheFrame() {
        QFETCH(QString, window);
        QFETCH(int, editTop);
        QFETCH(int, editHeight);
        QFETCH(bool, featureOpen);
        QFETCH(int, endTop);
        QFETCH(int, endHeight);
        QFETCH(int, endTextHeight);
        QFETCH(bool, enlarge);
        Env e;
        chapters::TheoryChapter& w = openTheoryScreen(window);
        auto& frame = w.control<Frame>("Frame3");
        auto& text = w.control<RichTextBox>("RichTextBox1");
        startEditing(w);
        QVERIFY(w.control<Toolbar>("Toolbar1").Visible());
        // Frame positions are compared exactly, as the expected values are whole pixels: 360 is 24
        // of them and 9855 is 657.
        QCOMPARE(frame.Top(), editTop);
        QCOMPARE(frame.Height(), editHeight);
        QVERIFY(!text.Locked());
        // The feature box can be edited with the biotopes but stays locked in a drawing chapter,
        // which has no feature to save.
        QCOMPARE(!w.control<RichTextBox>("RichTextBox3").Locked(), featureOpen);
        // The command "kone" ends editing and locks the text again.
        QVERIFY(w.runCommand("kone"));
        QCOMPARE(frame.Top(), endTop);
        QCOMPARE(frame.Height(), endHeight);
        // The tolerance is for the biotopes' 2300, which does not divide by 15.
        QVERIFY(near(text.Height(), endTextHeight));
        QVERIFY(text.Locked());
        QCOMPARE(w.control<CommandButton>("Command15").Visible(), enlarge);
        QVERIFY(w.control<CommandButton>("Command16").Visible());
        QVERIFY(w.control<CommandButton>("Command18").Visible());
    }

    // Beside the chapter text the feature box is of no use and stays out of the way.
    void chapterTextHidesTheFeatureBox_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("hidden");
        // The introduction opens with its text in the frame, nature protection with its drawings,
        // and that difference decides whether the box is hidden.
        QTest::newRow("introduction, text shown") << "Form104" << true;
        QTest::newRow("nature protection, drawings shown") << "Form109" << false;
    }
    void chapterTextHidesTheFeatureBox() {
        QFETCH(QString, window);
        QFETCH(bool, hidden);
        Env e;
        chapters::TheoryChapter& w = openTheoryScreen(window);
        auto& feature = w.control<RichTextBox>("RichTextBox3");
        // Shown by hand first, so that if it is hidden afterwards, the start of editing did it.
        feature.setVisible(true);
        const int frameTop = w.control<Frame>("Frame3").Top();
        startEditing(w);
        // In these two chapters the frame does not move when editing starts, unlike in the roots
        // and biotopes above.
        QCOMPARE(w.control<Frame>("Frame3").Top(), frameTop);
        QCOMPARE(!feature.Visible(), hidden);
        // The box is unlocked in both rows, even where it is out of sight.
        QVERIFY(!feature.Locked());
        QVERIFY(w.runCommand("kone"));
        // Compared exactly, as 9375 twips are 625 whole pixels.
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Width(), 9375);
        QVERIFY(!w.control<CommandButton>("Command15").Visible());
    }
};

QTEST_MAIN(TheorySaving)
#include "test_theory_saving.moc"
