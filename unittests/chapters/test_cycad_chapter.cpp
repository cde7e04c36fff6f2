// The cycads and ginkgos chapter on a small content tree: its two subjects, the web search terms
// they choose, the saves that go only to the files a subject's display read, the two
// characteristics with their own dirty flags, and its layout.

#include <QUrl>
#include <QtTest>

#include "chapters/chapter_paths.h"
#include "chapters/system/cycad_chapter.h"
#include "chapters/system/diagram_line.h"
#include "chapters/system/spore_layout.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"
#include "ui/toolbar.h"

using namespace ui;
using chapters::CycadChapter;

namespace {

// Drives Form37 through its controls and checks what reaches the screen, the fake shell, the
// dialogs, the dirty flags in core::state() and the files. A test that uses the form first builds
// an Env, then adds marker files or damages content, and only then calls open(), so the chapter
// meets that state from the start. Subjects are chosen by Command12 and Command23, saved by the
// "ulozit" command, while the characteristics, notes and questions are written at the unload. The
// layout test needs no form and works on computed values alone.
const QString kWriteError = QString::fromUtf8("Na disk nelze zapisovat! Ověřte povolení k zápisu.");
// A subject's name is also the stem of its files: "cykas" gives soubory/cykas.jpg,
// soubory/texty/cykas.rtf and soubory/znak/cykas.rtf.
const QString kCycad = QStringLiteral("cykas");
const QString kGinkgo = QString::fromUtf8("jinan dvoulaločný");
// These two hold the characteristics shown on the panel, not the descriptions of the two subjects.
const QString kCycadText = QStringLiteral("soubory/texty/skupiny/cykasy.rtf");
const QString kGinkgoText = QStringLiteral("soubory/texty/skupiny/jinany.rtf");
// Relative to the fixture's root like the other paths here, and ending in a slash so that a file
// name can be appended directly.
const QString kPhotos = QStringLiteral("soubory_uzivatel/pridane_foto/cykasy_jinany/");
const QString kCaptions = QStringLiteral("soubory_uzivatel/pridane_popisky/cykasy_jinany/");

// Gives both subjects a picture and a description but no feature file, so the feature box starts
// empty and a feature file found later must have been made by the chapter.
struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        testing::addUserFolders(f.root(), "cykasy_jinany");
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        for (const QString& s : {kCycad, kGinkgo}) {
            testing::writeItemPicture(f.root(), s + ".jpg");
            testing::writeItemText(f.root(), "texty/" + s + ".rtf", "Popis: " + s);
            f.removeFile("soubory/znak/" + s + ".rtf");
        }
    }
    // Loads the file into a scratch RichTextBox and returns its plain text, so a comparison does
    // not depend on how the RTF markup was written.
    QString text(const QString& relative) const {
        RichTextBox box(nullptr, "x");
        box.setTextRTF(common::readBytes(f.path(relative)));
        return box.Text();
    }
};

// The cast to a reference throws when the form is of another type, so callers need no null check.
// After an unload the form has to be fetched again through this function.
CycadChapter& open() {
    return dynamic_cast<CycadChapter&>(forms().show("Form37"));
}

void click(Form& w, const char* button) {
    w.control<CommandButton>(button).click();
}

// Appends at the end by key events, not by setText, so the box's own handling of keys takes part
// as it does for a user.
void type(RichTextBox& box, const QString& text) {
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, text);
}

// A teacher with the right to edit texts opens the description of what is shown.
void startEditing(Form& w) {
    // Both callers write edi_text.dat before opening the chapter and click Command12 first, so the
    // right and the subject are there when editing starts.
    click(w, "Command15");
    click(w, "Command18");
}

}  // namespace

class CycadChapterTest : public QObject {
    Q_OBJECT
  private slots:
    // On the time line each group's bar lies right under its name, begins under the date of its
    // beginning (the conifers between the two dates) and runs to the present.
    void timeLineBars_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("from");  // the date label; empty: between the two dates
        QTest::newRow("angiosperms") << "Label52"
                                     << "Label51";
        QTest::newRow("conifers") << "Label53"
                                  << "";
        QTest::newRow("cycads") << "Label54"
                                << "Label50";
    }
    void timeLineBars() {
        QFETCH(QString, group);
        QFETCH(QString, from);
        Env e;
        CycadChapter& w = open();
        auto& frame = w.control<Frame>("Frame4");
        // The line control has no meta-object of its own, so findChildren would take every
        // widget for one.
        QList<const chapters::DiagramLine*> lines;
        // Only direct children of the frame are examined, each tested by dynamic_cast.
        for (QObject* child : frame.children())
            if (auto* l = dynamic_cast<const chapters::DiagramLine*>(child)) lines << l;
        auto& name = w.control<Label>(group);
        const chapters::DiagramLine* bar = nullptr;
        for (const chapters::DiagramLine* l : lines) {
            const auto& d = l->ends();
            // A bar is a horizontal line at most 60 units below the name's bottom edge that also
            // spans the name's left edge. For a name with Top 100 and Height 200, y1 may run from
            // 300 to 360. Should several lines fit, the last one is taken.
            if (d.y1 == d.y2 && d.y1 >= name.Top() + name.Height() &&
                d.y1 <= name.Top() + name.Height() + 60 && d.x1 <= name.Left() &&
                d.x2 >= name.Left() + 1)
                bar = l;
        }
        // A failed check leaves the test function, so bar is not null from here on.
        QVERIFY(bar);
        const auto& b = bar->ends();
        auto& present = w.control<Label>("Label55");
        // The right end has to fall within the width of the label for the present.
        QVERIFY(b.x2 >= present.Left() && b.x2 <= present.Left() + present.Width());
        auto& older = w.control<Label>("Label50");
        auto& newer = w.control<Label>("Label51");
        // Without a date label the beginning must lie between the middles of the two dates, the
        // older one on the left. No mark is looked for, hence the early return.
        if (from.isEmpty()) {
            QVERIFY(b.x1 > older.Left() + older.Width() / 2);
            QVERIFY(b.x1 < newer.Left() + newer.Width() / 2);
            return;
        }
        auto& date = w.control<Label>(from);
        QVERIFY(b.x1 >= date.Left() && b.x1 <= date.Left() + date.Width());
        // A mark comes down from the date to the bar's beginning.
        bool marked = false;
        for (const chapters::DiagramLine* l : lines) {
            const auto& d = l->ends();
            // The mark is a vertical line at exactly the bar's x1. It has to start no lower than
            // the date's bottom edge and reach at least down to the bar, so a line that stops
            // short does not count. Using |= keeps an earlier match when later lines fail.
            marked |=
                d.x1 == d.x2 && d.x1 == b.x1 && d.y1 <= date.Top() + date.Height() && d.y2 >= b.y1;
        }
        QVERIFY(marked);
    }

    void opensOnThePanelWithoutASubject() {
        Env e;
        CycadChapter& w = open();
        // The joined dialog texts are the failure message, so an unexpected message can be read in
        // the test's output.
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        QCOMPARE(w.Caption(), QString::fromUtf8("FLAVINKA - Nahosemenné - CYKASY a JINANY"));
        // -1 stands for no subject shown.
        QCOMPARE(w.shownSubject(), -1);
        QVERIFY(w.control<PictureBox>("Picture13").isVisible());
        QVERIFY(!w.control<Frame>("Frame3").isVisible());
        QVERIFY(!w.control<MenuItem>("jinany").Enabled());
        QVERIFY(!w.control<CommandButton>("Command25").isVisible());
        // Both characteristics are loaded with the panel, before any subject is chosen.
        QVERIFY(!w.control<RichTextBox>("RichTextBox6").Text().isEmpty());
        QVERIFY(!w.control<RichTextBox>("RichTextBox7").Text().isEmpty());
        for (const char* absent : {"Option1", "Option6", "Check5", "Picture12"})
            QVERIFY2(!w.hasControl(absent), absent);
    }

    // Both "E" follow the marker file, and the administrator sees them without it.
    void bothEditButtonsFollowTheRight_data() {
        QTest::addColumn<bool>("marker");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("shown");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("marker") << true << false << true;
        QTest::newRow("administrator") << false << true << true;
    }
    void bothEditButtonsFollowTheRight() {
        QFETCH(bool, marker);
        QFETCH(bool, admin);
        QFETCH(bool, shown);
        Env e;
        // Marker and administrator are set before open(), so the buttons are checked as the
        // chapter first shows them.
        if (marker) e.f.writeFile("edi_ch.dat", "x");
        if (admin) core::state().admin = "ano";
        CycadChapter& w = open();
        QCOMPARE(w.control<CommandButton>("Command26").isVisible(), shown);
        QCOMPARE(w.control<CommandButton>("Command24").isVisible(), shown);
    }

    // Each row lists the steps taken after opening and the words expected from Command10 and
    // Command11.
    void webSearchFollowsTheShownSubject_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("no subject") << QStringList{} << "Cycadopsida"
                                    << "Cykasy";
        QTest::newRow("cykas") << QStringList{"Command12"} << "Cycas revoluta"
                               << "Cykas";
        QTest::newRow("jinan") << QStringList{"Command23"} << "Ginkgo biloba"
                               << "Jinan dvoulaločny";
        // Going back to the panel keeps the subject's words, while choosing an added photo or
        // reopening the chapter brings back those of the whole group.
        QTest::newRow("cykas, then the panel")
            << QStringList{"Command12", "Command3"} << "Cycas revoluta"
            << "Cykas";
        QTest::newRow("cykas, then an added photo")
            << QStringList{"Command12", "File1"} << "Cycadopsida"
            << "Cykasy";
        QTest::newRow("cykas, then the chapter again")
            << QStringList{"Command12", "reopen"} << "Cycadopsida"
            << "Cykasy";
    }
    void webSearchFollowsTheShownSubject() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Env e;
        // The helper works from the soubory folder, so "../" climbs back to the root before
        // entering the user's photo folder. The photo must exist before open() for File1 to list
        // it.
        testing::writeItemPicture(e.f.root(), "../" + kPhotos + "foto.jpg");
        CycadChapter* w = &open();
        for (const QString& c : clicks) {
            // "reopen" and "File1" are steps of their own, and any other entry is the name of a
            // button to click. After the unload the old pointer must not be used, so w is
            // replaced.
            if (c == "reopen") {
                forms().unload("Form37");
                w = &open();
            } else if (c == "File1") {
                // The list must hold exactly the one photo written above, which makes index 0
                // certain to be it.
                QCOMPARE(w->control<FileListBox>("File1").items().size(), 1);
                w->control<FileListBox>("File1").setListIndex(0);
            } else {
                w->control<CommandButton>(c).click();
            }
        }
        // Only the two searches may remain in the record, the first engine's before the second's.
        e.f.fakes.shell->opened.clear();
        click(*w, "Command10");
        click(*w, "Command11");
        // The expected addresses are built from the current settings, so the test holds for
        // whatever engines are configured. "Cycas revoluta" is sent as "Cycas%20revoluta".
        QCOMPARE(e.f.fakes.shell->opened,
                 (QStringList{settings::search1() + QUrl::toPercentEncoding(first),
                              settings::search2() + QUrl::toPercentEncoding(second)}));
    }

    void subjectShowsItsTexts() {
        Env e;
        CycadChapter& w = open();
        click(w, "Command23");
        QCOMPARE(w.shownSubject(), 1);
        QVERIFY(!w.control<PictureBox>("Picture13").isVisible());
        QVERIFY(w.control<Frame>("Frame3").isVisible());
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Text(), "Popis: " + kGinkgo);
        // Env removed the feature file, and a missing one leaves the box empty.
        QCOMPARE(w.control<RichTextBox>("RichTextBox3").Text(), QString());
        QVERIFY(w.control<CommandButton>("Command15").isEnabled());
        // The subject is no list line: the current item stays as it was.
        QCOMPARE(core::state().currentItem, QString());
        // A click on the photo does nothing.
        click(w, "Command3");
        // The panel that Command23 hid is visible again after Command3.
        QVERIFY(w.control<PictureBox>("Picture13").isVisible());
        QVERIFY(w.control<CommandButton>("Command16").isEnabled());
    }

    // The save takes each caption box only to the file the subject's display read it from.
    void saveGoesOnlyToTheFilesTheDisplayRead_data() {
        // The two flags say whether the save writes the description and the feature. They are
        // equal in each row: a subject lacking its description or its picture gets neither file
        // written.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("feature");
        QTest::newRow("shown; the missing feature file is made") << "shown" << true << true;
        QTest::newRow("description missing") << "no description" << false << false;
        QTest::newRow("picture missing, typed all the same") << "no picture" << false << false;
        QTest::newRow("an added photo first, the subject after") << "photo first" << true << true;
    }
    void saveGoesOnlyToTheFilesTheDisplayRead() {
        QFETCH(QString, situation);
        QFETCH(bool, description);
        QFETCH(bool, feature);
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        const QString texts = "soubory/texty/" + kCycad + ".rtf";
        const QString znak = "soubory/znak/" + kCycad + ".rtf";
        // The files are removed before the chapter opens, so the display of the subject cannot
        // have read them.
        if (situation == "no description") e.f.removeFile(texts);
        if (situation == "no picture") e.f.removeFile("soubory/" + kCycad + ".jpg");
        testing::writeItemPicture(e.f.root(), "../" + kPhotos + "foto.jpg");
        CycadChapter& w = open();
        if (situation == "photo first") {
            // Choosing the photo leaves no subject shown. Command12 then has to replace the
            // photo's caption files with the subject's as the target of the save.
            w.control<FileListBox>("File1").setListIndex(0);
            QCOMPARE(w.shownSubject(), -1);
        }
        click(w, "Command12");
        startEditing(w);
        // The description ends as "Popis: cykas!", so a written file can be told from an untouched
        // one.
        type(w.control<RichTextBox>("RichTextBox1"), "!");
        type(w.control<RichTextBox>("RichTextBox3"), "znak");
        e.f.dialogs->messages.clear();
        w.runCommand("ulozit");
        // The description file exists in each row except "no description", where the save must not
        // create it. For "no picture" this gives false || true: the file is still there, only not
        // rewritten.
        QCOMPARE(e.f.exists(texts), description || situation != "no description");
        // A written file equals the box, an existing one that was skipped keeps "Popis: cykas",
        // and a missing one leaves nothing to compare.
        if (description)
            QCOMPARE(e.text(texts), w.control<RichTextBox>("RichTextBox1").Text());
        else if (e.f.exists(texts))
            QCOMPARE(e.text(texts), "Popis: " + kCycad);
        // No feature file existed at the start, so its presence alone proves a write.
        QCOMPARE(e.f.exists(znak), feature);
        if (feature) QCOMPARE(e.text(znak), QStringLiteral("znak"));
        // The marked photo's captions are never written under the subject.
        QVERIFY(!e.f.exists(kCaptions + "foto.jpg.rtf"));
        QVERIFY(!e.f.exists(kCaptions + "foto.jpg_znak.rtf"));
        // The reminder is hidden in each row, also where nothing was written.
        QCOMPARE(w.control<Label>("Label4").isVisible(), false);
    }

    // A file that cannot be written says so, and the reminder stays.
    void saveReportsRefusals() {
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        CycadChapter& w = open();
        // A folder where the feature file should be: the save says it cannot write.
        QDir().mkpath(e.f.path("soubory/znak/" + kCycad + ".rtf"));
        // The folder in place of the feature file makes the write fail without touching any
        // permissions.
        click(w, "Command12");
        startEditing(w);
        // Nothing is typed here, so the reminder is switched on by hand. Still visible after the
        // save, it shows that a failed save does not hide it.
        w.control<Label>("Label4").setVisible(true);
        // Messages raised while the subject was being shown must not count as the save's.
        e.f.dialogs->messages.clear();
        w.runCommand("ulozit");
        // One message for the whole save, although only the feature file is blocked.
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteError});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chyba zápisu"));
        QVERIFY(w.control<Label>("Label4").isVisible());
    }

    // Each characteristic goes to its own file under its own dirty flag, at every unload.
    void characteristicsAreWrittenByTheirOwnFlags_data() {
        // The edits are the "E" buttons to click, Command26 for the cycads and Command24 for the
        // ginkgos. The flags name the files that must change.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("cycad");
        QTest::addColumn<bool>("ginkgo");
        QTest::newRow("ginkgo only") << QStringList{"Command24"} << false << true;
        QTest::newRow("cycad only") << QStringList{"Command26"} << true << false;
        QTest::newRow("both") << QStringList{"Command26", "Command24"} << true << true;
    }
    void characteristicsAreWrittenByTheirOwnFlags() {
        QFETCH(QStringList, edits);
        QFETCH(bool, cycad);
        QFETCH(bool, ginkgo);
        Env e;
        e.f.writeFile("edi_ch.dat", "x");
        // Raw bytes are kept, not text, so that even a rewrite that changed only the markup would
        // be noticed in a file that should be left alone.
        const QByteArray cycadBefore = common::readBytes(e.f.path(kCycadText));
        const QByteArray ginkgoBefore = common::readBytes(e.f.path(kGinkgoText));
        CycadChapter* w = &open();
        for (const QString& b : edits) {
            w->control<CommandButton>(b).click();
            const QString box = b == "Command26" ? "RichTextBox6" : "RichTextBox7";
            // The click unlocks the box and hides its own button.
            QVERIFY(!w->control<RichTextBox>(box).Locked());
            QVERIFY(!w->control<CommandButton>(b).isVisible());
            w->control<RichTextBox>(box).setText("nově " + b);
        }
        // Each flag holds its group's name when dirty and is empty otherwise, so editing one
        // characteristic must leave the other's flag empty.
        QCOMPARE(core::state().characteristicDirty, cycad ? "cykasy" : "");
        QCOMPARE(core::state().secondCharacteristicDirty, ginkgo ? "jinany" : "");
        forms().unload("Form37");
        // Comparing "has changed" with the expected flag checks both directions: an edited file
        // was written and an unedited one was not.
        QCOMPARE(common::readBytes(e.f.path(kCycadText)) != cycadBefore, cycad);
        QCOMPARE(common::readBytes(e.f.path(kGinkgoText)) != ginkgoBefore, ginkgo);
        if (ginkgo) QCOMPARE(e.text(kGinkgoText), QStringLiteral("nově Command24"));
        // The flags stay set: the next unload writes the files again.
        const QString again = ginkgo ? kGinkgoText : kCycadText;
        // The box is filled without clicking its "E" in the reopened chapter, and the unload still
        // writes it.
        open().control<RichTextBox>(ginkgo ? "RichTextBox7" : "RichTextBox6").setText("znovu");
        forms().unload("Form37");
        QCOMPARE(e.text(again), QStringLiteral("znovu"));
    }

    void ginkgoToolbarFormatsItsOwnBox() {
        Env e;
        e.f.writeFile("edi_ch.dat", "x");
        CycadChapter& w = open();
        auto& box = w.control<RichTextBox>("RichTextBox7");
        box.setText(QStringLiteral("list jinanu"));
        box.setSelStart(0);
        // Selects "list", the first four characters of the text.
        box.setSelLength(4);
        // The current weight is read, not assumed, so the test only asks whether the command flips
        // it. The cycad box's weight is kept too, to show that "tucne5" does not reach the other
        // characteristic.
        const bool bold = box.SelBold();
        auto& cycad = w.control<RichTextBox>("RichTextBox6");
        const bool cycadBold = cycad.SelBold();
        QVERIFY(!w.control<Toolbar>("Toolbar5").isVisible());
        // The command reports success even while the box is locked; only the formatting shows that
        // nothing was done.
        QVERIFY(w.runCommand("tucne5"));
        QCOMPARE(box.SelBold(), bold);  // locked until "E"
        click(w, "Command24");
        QVERIFY(w.control<Toolbar>("Toolbar5").isVisible());
        QVERIFY(w.runCommand("tucne5"));
        QCOMPARE(box.SelBold(), !bold);
        QCOMPARE(cycad.SelBold(), cycadBold);
    }

    // Notes and questions take "jinany" as their dirty value, their files the chapter's names.
    void notesAndQuestionsTakeTheGinkgoDirtyValue() {
        Env e;
        e.f.writeFile("edi_ot.dat", "x");
        CycadChapter& w = open();
        // The notes become dirty through typing alone, whereas the questions below are already
        // dirty after the click on Command7, before their text is set.
        type(w.control<RichTextBox>("RichTextBox4"), "moje");
        QCOMPARE(core::state().notesDirty, QStringLiteral("jinany"));
        click(w, "Command7");
        QCOMPARE(core::state().questionsDirty, QStringLiteral("jinany"));
        w.control<RichTextBox>("RichTextBox5").setText(QStringLiteral("otázka"));
        forms().unload("Form37");
        // The dirty value is not the file's name: "jinany" leads to cykasy_jinany.rtf for the
        // notes and to "cykasy jinany.rtf", with a space, for the questions.
        QCOMPARE(e.text("soubory_uzivatel/poznamky/cykasy_jinany.rtf"), QStringLiteral("moje"));
        // Unlike the flags of the characteristics, this one is cleared by the unload.
        QCOMPARE(core::state().notesDirty, QString());
        QCOMPARE(e.text(QString::fromUtf8("soubory/otázky/cykasy jinany.rtf")),
                 QString::fromUtf8("otázka"));
    }

    // A write that fails at the unload or at "Konec" says so; "Konec" then keeps the chapter.
    void failedClosingWritesAreReported() {
        Env e;
        e.f.writeFile("edi_ch.dat", "x");
        CycadChapter& w = open();
        // Clicking "E" is enough to have the characteristic written at closing; no text needs to
        // change.
        click(w, "Command24");
        // The file is replaced by a folder only after the chapter has loaded it, so opening works
        // and just the later write fails.
        e.f.removeFile(kGinkgoText);
        QDir().mkpath(e.f.path(kGinkgoText));
        w.control<MenuItem>("konec").click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteError});
        QVERIFY(!e.f.app->ended());
        // The flag is still set after the refused ending, so the unload tries the write again and
        // must report it again, once.
        e.f.dialogs->messages.clear();
        forms().unload("Form37");
        QCOMPARE(e.f.dialogs->texts(), QStringList{kWriteError});
    }

    void layoutMovesTheChaptersOwnControls_data() {
        QTest::addColumn<int>("dW");
        QTest::addColumn<int>("dH");
        QTest::addColumn<bool>("large");
        // The offsets are added to the base window of 15240 by 11265. Large fonts are expected at
        // a width of 15640 but not yet at 15605.
        QTest::newRow("base") << 0 << 0 << false;
        QTest::newRow("wider, large fonts") << 400 << 600 << true;
        QTest::newRow("just below the font switch") << 365 << 0 << false;
    }
    void layoutMovesTheChaptersOwnControls() {
        QFETCH(int, dW);
        QFETCH(int, dH);
        QFETCH(bool, large);
        using P = chapters::LayoutProperty;
        // The chapter's own input is used with only the outer size replaced, so its control
        // positions are what is being tested.
        chapters::SporeLayoutInput in = chapters::cycadLayoutInput();
        in.outerWidth = 15240 + dW;
        in.outerHeight = 11265 + dH;
        const chapters::LayoutResult r = chapters::sporeLayout(in);
        QVERIFY(r.complete);
        QCOMPARE(r.largeFonts, large);
        QCOMPARE(chapters::layoutValue(r, "List1", P::Width), 2535.0 + dW);
        // Each characteristic from Top 3960 down to the row of its "E" and toolbar.
        for (const char* c : {"RichTextBox6", "RichTextBox7"})
            QCOMPARE(chapters::layoutValue(r, c, P::Height), 7680.0 - 3960 + dH);
        // The row lies exactly where the characteristics end: Top 3960 plus Height 3720 is 7680,
        // and with 600 more height both edges move to 8280.
        for (const char* c : {"Command26", "Command24", "Toolbar4", "Toolbar5"})
            QCOMPARE(chapters::layoutValue(r, c, P::Top), 7680.0 + dH);
        QCOMPARE(chapters::layoutValue(r, "Frame4", P::Top), 8040.0 + dH);
        // The time line keeps its height and ends at the panel's foot, whole within it.
        QCOMPARE(chapters::layoutValue(r, "Frame4", P::Height), -1.0);
        // 1815 is the frame's own height, added here because the layout sets none for it. At the
        // base size the panel is 8040 + 1815 = 9855 high, and with dH 600 it is 10455.
        QCOMPARE(chapters::layoutValue(r, "Frame4", P::Top) + 1815,
                 chapters::layoutValue(r, "Picture13", P::Height));
        // This button follows the height only, while the tab control below takes the whole gain in
        // width.
        QCOMPARE(chapters::layoutValue(r, "Command3", P::Top), 7560.0 + dH);
        QCOMPARE(chapters::layoutValue(r, "SSTab1", P::Width), 2500.0 + dW);
    }
};

// The application object made by QTEST_MAIN is needed by the widgets the tests create.
QTEST_MAIN(CycadChapterTest)
#include "test_cycad_chapter.moc"
