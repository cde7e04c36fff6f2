// The biotope chapter's list: filled only by "zobrazit BIOTOPY ", sorted, refilled without
// duplicates, its missing file reported; a biotope shown as a plant is, and the introduction
// panel brought back.

#include <QtTest>

#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/theory_screen.h"
#include "ui/choice_controls.h"
#include "ui/rich_text_box.h"

using namespace ui;
using testing::openTheoryScreen;

namespace {

// Follows one window, Form122, from its opening state through a filled list to a chosen biotope
// and back to the introduction. Clicking Option1 fills List1 from the file at kList, and choosing
// a line there loads that biotope's pictures and texts into the shared boxes. A test that shows a
// biotope therefore prepares two things before the window opens: the name in the list file and the
// biotope's own files, through e.biotope(). Command3 then swaps the biotope for the introduction
// panel, Picture13.
const QString kListMissing = QString::fromUtf8(
    "Seznam položek nebyl nalezen! Zkontrolujte instalaci seznamů v adresáři programu.");
const QString kList = QStringLiteral("soubory/seznamy/teorie_biotopy.txt");

}  // namespace

class TheoryBiotopes : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    // The option has the focus at opening; that alone fills nothing.
    void openingShowsTheIntroductionOnly() {
        testing::TheoryEnv e;
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        // A widget holds the keyboard focus only in an active window, so the window is activated
        // to let the option really receive it. The checks below then show that focus neither ticks
        // the option nor fills the list.
        QApplication::setActiveWindow(w.window());
        auto& show = w.control<OptionButton>("Option1");
        QCOMPARE(show.Caption(), QStringLiteral("zobrazit BIOTOPY "));
        QVERIFY(!show.Value());
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        QVERIFY(w.control<PictureBox>("Picture13").Visible());
        QVERIFY(!w.control<Frame>("Frame3").Visible());
        QVERIFY(!w.control<CommandButton>("Command15").Enabled());
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    void listIsSortedAndRefilledWithoutDuplicates() {
        testing::TheoryEnv e;
        // The lines are out of order and end in CRLF, so the expected names also prove that no
        // carriage return stays on them.
        e.f.writeFile(kList, "smrk\r\nbuk\r\nlouka\r\n");
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        auto& show = w.control<OptionButton>("Option1");
        show.click();
        // The second click must replace the lines; appending them would give six instead of three.
        show.click();
        QCOMPARE(w.control<ListBox>("List1").items(), (QStringList{"buk", "louka", "smrk"}));
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("klikni na vybraný biotop..."));
        // A filled list alone changes no picture: until a line is chosen, the introduction stays
        // and the frame is hidden.
        QVERIFY(!w.control<Frame>("Frame3").Visible());
        QVERIFY(!w.control<PictureBox>("Picture1").Visible());
        QVERIFY(w.control<PictureBox>("Picture13").Visible());
    }

    void missingListIsReported() {
        testing::TheoryEnv e;
        e.f.removeFile(kList);
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        w.control<OptionButton>("Option1").click();
        // The list of messages is compared whole, so the missing file must be reported exactly
        // once.
        QCOMPARE(e.f.dialogs->texts(), QStringList{kListMissing});
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        QVERIFY(w.isLoaded());
    }

    // The photo buttons follow the biotope's pictures; "popisek" decides the frame.
    void biotopeShowsAsAPlant_data() {
        QTest::addColumn<QStringList>("extras");   // the further photos and the fruit written
        QTest::addColumn<bool>("caption");         // "popisek" ticked
        QTest::addColumn<QStringList>("buttons");  // the buttons shown
        QTest::newRow("no further photos") << QStringList{} << true << QStringList{};
        QTest::newRow("second and fourth, fruit")
            << QStringList{"_2", "_4", "plod"} << true
            << QStringList{"Command4", "Command8", "Command9"};
        // Only "_3" is written here and only Command5 may show; the row above leaves out "_3" and
        // expects Command5 hidden. Command17 appears in no row, so it must stay hidden throughout.
        QTest::newRow("caption unticked") << QStringList{"_3"} << false << QStringList{"Command5"};
    }
    void biotopeShowsAsAPlant() {
        QFETCH(QStringList, extras);
        QFETCH(bool, caption);
        QFETCH(QStringList, buttons);
        testing::TheoryEnv e;
        const QString name = QStringLiteral("rybnik");
        e.f.writeFile(kList, name.toUtf8() + "\r\n");
        e.biotope(name);
        // The further photos put their mark after the name and the fruit before it: "_2" gives
        // rybnik_2.jpg, "plod" gives plod_rybnik.jpg.
        for (const QString& x : extras)
            testing::writeItemPicture(e.f.root(), x == QLatin1String("plod")
                                                      ? "plod_" + name + ".jpg"
                                                      : name + x + ".jpg");
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        // The box is ticked at opening, so one click unticks it; this happens before the choice,
        // which then has to respect it.
        if (!caption) w.control<CheckBox>("Check4").click();
        w.control<OptionButton>("Option1").click();
        testing::chooseLine(w, name);
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QCOMPARE(core::state().currentItem, name);
        QVERIFY(w.control<PictureBox>("Picture1").Visible());
        QVERIFY(w.control<PictureBox>("Picture1").hasPicture());
        QVERIFY(!w.control<PictureBox>("Picture13").Visible());
        QCOMPARE(w.control<Frame>("Frame3").Visible(), caption);
        // The texts are checked in the unticked row too: hiding the frame must not keep them from
        // being loaded.
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Text(), "Popis: " + name);
        QCOMPARE(w.control<RichTextBox>("RichTextBox3").Text(), "znak " + name);
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), "Popis: " + name);
        // Each button is compared with the row's list in both directions, so one shown too many
        // fails like one missing, and the message names it.
        for (const char* b : {"Command4", "Command5", "Command8", "Command17", "Command9"})
            QVERIFY2(w.control<CommandButton>(b).Visible() == buttons.contains(b), b);
        QVERIFY(w.control<CommandButton>("Command15").Enabled());
    }

    void characteristicBringsBackTheIntroduction() {
        testing::TheoryEnv e;
        const QString name = QStringLiteral("rybnik");
        e.f.writeFile(kList, name.toUtf8() + "\r\n");
        e.biotope(name);
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        w.control<OptionButton>("Option1").click();
        testing::chooseLine(w, name);
        auto& characteristic = w.control<CommandButton>("Command3");
        QCOMPARE(characteristic.Caption(), QString::fromUtf8("charakteristika biotopů..."));
        characteristic.click();
        QVERIFY(w.control<PictureBox>("Picture13").Visible());
        QVERIFY(!w.control<Frame>("Frame3").Visible());
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("BIOTOPY - přírodní stanoviště podle výskytu organismů"));
        // Both buttons are disabled again, although choosing the biotope had enabled Command15.
        QVERIFY(!w.control<CommandButton>("Command15").Enabled());
        QVERIFY(!w.control<CommandButton>("Command16").Enabled());
        // The line stays selected in the list, even though its biotope is no longer shown.
        QCOMPARE(w.control<ListBox>("List1").Text(), name);
    }
};

QTEST_MAIN(TheoryBiotopes)
#include "test_theory_biotopes.moc"
