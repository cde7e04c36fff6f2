// The views of the theory chapters: drawings and chapter text taking turns, the leaves' three
// views, the caption frame's "+ >>" and "- >>", the "[o]" pictures, the cell's organelle labels
// and the panel pictures and labels that open other windows.

#include <QPixmapCache>
#include <QtTest>

#include "chapters/structure/theory_chapters.h"
#include "common/app_folder.h"
#include "common/settings.h"
#include "core/state.h"
#include "quizzes/stand_ins.h"
#include "support/theory_tree.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/prepared_pictures.h"
#include "ui/rich_text_box.h"

using namespace ui;

namespace {

// The literal is compared whole with the message of the picture window's opener, so it must follow
// any change of that wording.
const QString kMissingPicture =
    QString::fromUtf8("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");

using Env = testing::TheoryTree;

Form& open(const QString& window) {
    return testing::openTheory(window);
}

void click(Form& w, const char* button) {
    w.control<CommandButton>(button).click();
}

// The caption frame and the text box in it, in twips. In a wanted state a boxWidth of 0 means that
// the width is not compared.
struct FrameState {
    int top, height, boxHeight, boxWidth;
};

FrameState frameOf(Form& w) {
    auto& frame = w.control<Frame>("Frame3");
    auto& box = w.control<RichTextBox>("RichTextBox1");
    // The box's height comes before its width here, as in the struct; the two are easily swapped
    // when a wanted state is written down.
    return {frame.Top(), frame.Height(), box.Height(), box.Width()};
}

// Controls lie on whole pixels of 15 twips.
bool near(int got, int want) {
    // Less than one pixel may be lost to rounding: 2300 falls between 2295 and 2310, and both
    // pass.
    return std::abs(got - want) < 15;
}

// The measures are read once and put into one message, so any failed check shows the whole frame.
// A failure returns from this helper alone, and the test goes on after the call.
void compareFrame(Form& w, FrameState want) {
    const FrameState got = frameOf(w);
    // The message gives the box as width x height, the reverse of the order in FrameState.
    const QString text = QStringLiteral("frame %1, %2, box %3 x %4")
                             .arg(got.top)
                             .arg(got.height)
                             .arg(got.boxWidth)
                             .arg(got.boxHeight);
    QVERIFY2(near(got.top, want.top), qPrintable(text));
    QVERIFY2(near(got.height, want.height), qPrintable(text));
    QVERIFY2(near(got.boxHeight, want.boxHeight), qPrintable(text));
    if (want.boxWidth) QVERIFY2(near(got.boxWidth, want.boxWidth), qPrintable(text));
}

// The name must be one of the theory chapters, as the member found is used without a check. The
// result may be empty for a chapter with no drawings panel, which the caller has to allow for.
QString panelOf(const QString& window) {
    return QString::fromUtf8(chapters::theoryMember(window)->panelBox);
}

// The chapters in which Command3 and Command8 simply take turns. The leaves, the introduction and
// nature protection behave differently and get rows or tests of their own.
const char* kDrawingChapters[] = {"Form44", "Form70", "Form82", "Form84", "Form88", "Form90"};

}  // namespace

class TheoryViews : public QObject {
    Q_OBJECT
  private slots:
    // Runs after each row, so that a window left open by a failed one is not found again by the
    // next.
    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    // Every chapter opens on its drawings (the introduction on its text) with the ways out in
    // front and the theory menu as its home.
    void openingView_data() {
        // The two flags tell which of the view buttons can be used right after opening, not which
        // view is on.
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("textOn");
        QTest::addColumn<bool>("drawingOn");
        QTest::addColumn<QString>("home");
        // The home caption comes from the chapters' own table, so these rows check that it reaches
        // the button; the three rows below spell it out.
        for (const char* w : kDrawingChapters)
            QTest::newRow(w) << w << true << true
                             << chapters::theoryMember(w)->info.navigation.homeCaption;
        // The leaves start with the button of the first view disabled, whereas the six drawing
        // chapters leave theirs enabled until it is used.
        QTest::newRow("Form78") << "Form78" << true << false
                                << QString::fromUtf8("> Úvod - teorie <");
        // The missing blank before the bracket belongs to this window's caption and is compared as
        // it stands.
        QTest::newRow("Form104") << "Form104" << true << false
                                 << QString::fromUtf8("> Úvod - teorie<");
        QTest::newRow("Form109") << "Form109" << true << true
                                 << QString::fromUtf8("> Úvod - teorie <");
    }

    void openingView() {
        QFETCH(QString, window);
        QFETCH(bool, textOn);
        QFETCH(bool, drawingOn);
        QFETCH(QString, home);
        Env e;
        Form& w = open(window);
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join(" | ")));
        QCOMPARE(w.control<CommandButton>("Command3").isEnabled(), textOn);
        // find() gives null where a window lacks the control. Such a window passes just when the
        // row expects the drawings button off.
        if (auto* drawing = w.find<CommandButton>("Command8"))
            QCOMPARE(drawing->isEnabled() && drawing->Visible(), drawingOn);
        else
            QVERIFY(!drawingOn);
        QCOMPARE(w.control<CommandButton>("Command1").Caption(), home);
        // The heading of the family chapters has no place here.
        if (auto* l1 = w.find<Label>("Label1")) QVERIFY(!l1->Visible());
        if (!panelOf(window).isEmpty()) QVERIFY(w.control<PictureBox>(panelOf(window)).Visible());
        w.control<CommandButton>("Command1").click();
        // The click closes this window and opens the menu; settle() lets both finish before they
        // are looked at.
        testing::settle();
        QVERIFY(forms().isLoaded("Form43"));
        QVERIFY(!forms().isLoaded(window));
    }

    void textViewAndBack_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : kDrawingChapters) QTest::newRow(w) << w;
    }

    // Goes to the text and back, and checks that the button of the view on show is disabled while
    // the other one can be used.
    void textViewAndBack() {
        QFETCH(QString, window);
        Env e;
        Form& w = open(window);
        const chapters::TheoryMember& m = *chapters::theoryMember(window);
        auto& panel = w.control<PictureBox>(panelOf(window));
        click(w, "Command3");
        QVERIFY(!panel.Visible());
        QVERIFY(!w.control<CommandButton>("Command3").isEnabled());
        QVERIFY(w.control<CommandButton>("Command8").isEnabled());
        // The 360 above the frame belongs to the title box. The frame ends at 360 + 9855 = 10215,
        // and the text box is 360 lower than the frame, 9495.
        compareFrame(w, {360, 9855, 9495, 9375});
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), QString::fromUtf8(m.title));
        QVERIFY(!w.control<RichTextBox>("RichTextBox1").Text().isEmpty());
        QVERIFY(w.control<CommandButton>("Command18").Visible());
        QVERIFY(e.f.dialogs->messages.isEmpty());

        click(w, "Command8");
        QVERIFY(panel.Visible());
        QVERIFY(w.control<CommandButton>("Command3").isEnabled());
        QVERIFY(!w.control<CommandButton>("Command8").isEnabled());
        // The drawings cover the frame but do not move it, so it waits behind them in the size of
        // the text view.
        compareFrame(w, {360, 9855, 9495, 9375});
    }

    // "+ >>" covers the title box and narrows the text; "- >>" returns to the text view's size,
    // or goes down under a chosen added picture.
    void enlargeAndShrink_data() {
        QTest::addColumn<bool>("picture");
        QTest::newRow("no picture") << false;
        QTest::newRow("chosen picture") << true;
    }

    void enlargeAndShrink() {
        QFETCH(bool, picture);
        Env e;
        // One byte is enough, as the test needs a file that can be chosen, not a picture that can
        // be decoded.
        e.f.writeFile("soubory_uzivatel/pridane_foto/teorie_koreny/moje.jpg", QByteArray("x"));
        Form& w = open("Form70");
        // Needed first, as the frame and its buttons lie behind the drawings.
        click(w, "Command3");
        // The folder holds a single added picture, so index 0 is the one written above.
        if (picture) w.control<FileListBox>("File1").setListIndex(0);
        click(w, "Command15");
        // The frame takes over the 360 of the title box: it rises from 360 to 0 and grows from
        // 9855 to 10215, and the text box grows from 9495 to 9855. The width falls from 9375 to
        // 8275.
        compareFrame(w, {0, 10215, 9855, 8275});
        QVERIFY(!w.control<CommandButton>("Command15").Visible());
        QVERIFY(w.control<CommandButton>("Command18").Visible());
        click(w, "Command16");
        QVERIFY(w.control<CommandButton>("Command15").Visible());
        if (picture) {
            // Lowered, the frame leaves room for the picture above and still ends at 7560 + 2655 =
            // 10215. The width is left out of the comparison.
            compareFrame(w, {7560, 2655, 2300, 0});
            // Editing is not offered while the frame lies under a picture.
            QVERIFY(!w.control<CommandButton>("Command18").Visible());
        } else {
            compareFrame(w, {360, 9855, 9495, 9375});
            QVERIFY(w.control<CommandButton>("Command18").Visible());
        }
    }

    // The introduction's frame follows the window's height.
    void introductionEnlargesByHeight() {
        Env e;
        Form& w = open("Form104");
        // The window is made 1000 higher than 11265, so that a frame of fixed size could not pass.
        w.setHeight(11265 + 1000);
        click(w, "Command15");
        // The whole 1000 goes to the frame and its text: 9855 becomes 10855 and 9495 becomes
        // 10495.
        compareFrame(w, {360, 10855, 10495, 8295});
        QVERIFY(w.control<CommandButton>("Command16").isEnabled());
        QCOMPARE(core::state().enlargedCaption, QStringLiteral("1"));
        click(w, "Command16");
        // The lowered frame keeps the extra 1000 as well, 3655 in place of 2655 and 3300 in place
        // of 2300. The narrower width of the enlarged text stays.
        compareFrame(w, {7560, 3655, 3300, 8295});
        QCOMPARE(core::state().enlargedCaption, QStringLiteral("0"));
        w.Unload();
        QCOMPARE(core::state().enlargedCaption, QStringLiteral("0"));
    }

    // A drawing chapter leaves the flag of the introduction alone.
    void drawingChaptersKeepTheEnlargedFlag() {
        Env e;
        // Set by hand before the window opens, so that a reset on loading or on unloading would
        // show.
        core::state().enlargedCaption = QStringLiteral("1");
        Form& w = open("Form82");
        w.Unload();
        QCOMPARE(core::state().enlargedCaption, QStringLiteral("1"));
    }

    // Command8, Command3 and Command4 lead to the first, second and third view. Each hides the
    // panels of the others and sets the caption frame to the place that view needs.
    void leavesThreeViews() {
        Env e;
        Form& w = open("Form78");
        auto& first = w.control<PictureBox>("Picture13");
        auto& third = w.control<PictureBox>("Picture11");
        auto& second = w.control<PictureBox>("Picture27");
        // Lists the buttons in the order of the views, so the single false marks the view that is
        // on.
        auto buttons = [&] {
            return QList<bool>{w.control<CommandButton>("Command8").isEnabled(),
                               w.control<CommandButton>("Command3").isEnabled(),
                               w.control<CommandButton>("Command4").isEnabled()};
        };
        QCOMPARE(buttons(), (QList<bool>{false, true, true}));
        click(w, "Command3");
        QVERIFY(!first.Visible() && !third.Visible() && second.Visible());
        // The second view keeps its drawings above the frame, which therefore lies low; the third
        // view below has it at full height.
        compareFrame(w, {7560, 2655, 2300, 9375});
        QCOMPARE(buttons(), (QList<bool>{true, false, true}));
        click(w, "Command4");
        QVERIFY(!first.Visible() && third.Visible());
        compareFrame(w, {360, 9855, 9495, 9375});
        QCOMPARE(buttons(), (QList<bool>{true, true, false}));
        // "- >>" after the third view goes down, still under the third panel.
        click(w, "Command16");
        // Shrinking moves the frame alone. The view does not change, and its panel stays visible.
        compareFrame(w, {7560, 2655, 2300, 9375});
        QVERIFY(third.Visible());
        click(w, "Command8");
        QVERIFY(first.Visible());
        compareFrame(w, {360, 9855, 9495, 9375});
        QCOMPARE(buttons(), (QList<bool>{false, true, true}));
    }

    // The leaves decode the pictures of the view they open on, the other views' when their
    // buttons first show them, and none again when a view comes back.
    void leavesDecodeEachViewWhenItShows() {
        Env e;
        // Pictures left in the cache by an earlier test would need no decoding, and the counts
        // below would come out too low.
        QPixmapCache::clear();
        // The expected numbers are counted from the chapter's table rather than written down, so
        // adding a picture there does not break the test.
        QMap<QString, int> files;  // by the view that shows them
        QStringList boxes;
        for (const chapters::TheoryFile& f : chapters::theoryMember("Form78")->content) {
            const QString box = QString::fromUtf8(f.box), in = QString::fromUtf8(f.in);
            // Texts in the table are not decoded as pictures and would spoil the count.
            if (box.startsWith("RichTextBox")) continue;
            boxes << box;
            // A box inside Picture11 or Picture27 waits for that view. A box anywhere else is
            // counted for the opening view, also when it lies outside the first panel.
            ++files[in == "Picture11" || in == "Picture27" ? in : QStringLiteral("Picture13")];
        }
        // If either view had no pictures, the sums below would hold even when everything was
        // decoded at once.
        QVERIFY(files["Picture11"] > 0 && files["Picture27"] > 0);
        // The counter runs on through the whole process, so just the difference from this point
        // means something.
        const int start = ui::coveringDecodes();
        Form& w = open("Form78");
        QCOMPARE(ui::coveringDecodes() - start, files["Picture13"]);
        click(w, "Command3");
        // The second view adds its own pictures to the sum, and those of the third must still be
        // waiting.
        QCOMPARE(ui::coveringDecodes() - start, files["Picture13"] + files["Picture27"]);
        click(w, "Command4");
        const int all = files["Picture13"] + files["Picture27"] + files["Picture11"];
        QCOMPARE(ui::coveringDecodes() - start, all);
        // Both views have been shown before, so going back to them may not raise the sum.
        click(w, "Command8");
        click(w, "Command3");
        QCOMPARE(ui::coveringDecodes() - start, all);
        // Guards against a count that is right because a box was left empty.
        for (const QString& box : boxes)
            QVERIFY2(w.control<PictureBox>(box).hasPicture(), qPrintable(box));
    }

    void protectionViews() {
        Env e;
        Form& w = open("Form109");
        auto& panel = w.control<PictureBox>("Picture13");
        click(w, "Command3");
        QVERIFY(!panel.Visible());
        // Both flags change with the text view: the frame counts as enlarged, and it now holds the
        // chapter text, which a save may write.
        QCOMPARE(core::state().enlargedCaption, QStringLiteral("1"));
        QCOMPARE(core::state().characteristicDirty, QStringLiteral("1"));
        QVERIFY(!w.control<CommandButton>("Command3").isEnabled());
        QVERIFY(w.control<CommandButton>("Command8").isEnabled());
        QVERIFY(!w.control<RichTextBox>("RichTextBox1").Text().isEmpty());
        click(w, "Command8");
        QVERIFY(panel.Visible());
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("OCHRANA PŘÍRODY"));
        compareFrame(w, {360, 9855, 9495, 0});
        // Going back to the drawings does not clear the flag, unlike "- >>" in the introduction.
        QCOMPARE(core::state().enlargedCaption, QStringLiteral("1"));
    }

    // A chapter text that cannot be found: the message, then the same sentence in the box.
    void missingChapterText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sentence");
        // The stems and the leaves share this sentence; nature protection has one of its own.
        const QString general = QString::fromUtf8(
            "Text o flavince nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu.");
        QTest::newRow("stems") << "Form88" << QString::fromUtf8("soubory/texty/teorie stonky.rtf")
                               << general;
        QTest::newRow("leaves") << "Form78" << QString::fromUtf8("soubory/texty/teorie listy.rtf")
                                << general;
        QTest::newRow("protection")
            << "Form109" << QString::fromUtf8("soubory/texty/teorie ochrana.rtf")
            << QString::fromUtf8(
                   "Text o ochraně přírody nebyl nalezen! Zkontrolujte instalaci "
                   "textů v adresáři programu.");
    }

    void missingChapterText() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(QString, sentence);
        Env e;
        // The file is removed before the window opens, so the chapter never had a chance to read
        // it.
        e.f.removeFile(file);
        Form& w = open(window);
        // Opening is silent, since these chapters start on their drawings; the loss is noticed
        // when the text is asked for.
        QVERIFY(e.f.dialogs->messages.isEmpty());
        click(w, "Command3");
        QCOMPARE(e.f.dialogs->texts(), QStringList{sentence});
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Chyba"));
        // The sentence stays in the box after the message is closed, so the frame is not left
        // empty or with an older text.
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Text(), sentence);
        QVERIFY(!e.f.app->ended());
    }

    // "[o]": the chapter's picture in the pop-up, captioned with the title, in its size.
    void enlargedPicture_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("cell") << "Form44" << 11300 << 8600;
        QTest::newRow("roots") << "Form70" << 12230 << 7450;
        // A height of 0 stands for a chapter that sets no height and leaves the pop-up with its
        // own.
        QTest::newRow("flowers, width only") << "Form82" << 9800 << 0;
        QTest::newRow("inflorescences") << "Form84" << 12300 << 10300;
        QTest::newRow("stems") << "Form88" << 12500 << 10300;
        QTest::newRow("pollination") << "Form90" << 12200 << 10300;
    }

    void enlargedPicture() {
        QFETCH(QString, window);
        QFETCH(int, width);
        QFETCH(int, height);
        Env e;
        Form& w = open(window);
        click(w, "Command3");  // "[o]" lies behind the drawings
        click(w, "Command9");
        QVERIFY(forms().isLoaded("Form22"));
        Form& pop = forms().get("Form22");
        const int ownHeight = pop.Height();
        QCOMPARE(pop.Caption(), QString::fromUtf8(chapters::theoryMember(window)->title));
        QVERIFY2(near(pop.Width(), width), qPrintable(QString::number(pop.Width())));
        QVERIFY2(near(pop.Height(), height ? height : ownHeight),
                 qPrintable(QString::number(pop.Height())));
        // The pop-up can also hold a text, which must not cover the picture here.
        QVERIFY(!pop.control<RichTextBox>("RichTextBox1").Visible());
        // A second click reuses the open window.
        click(w, "Command9");
        // The addresses are compared, so a second window of the same name would not pass.
        QCOMPARE(&forms().get("Form22"), &pop);
        QVERIFY(near(pop.Width(), width));
        QVERIFY(w.isLoaded());
    }

    void missingEnlargedPicture() {
        Env e;
        // This is the enlarged picture of Form84 alone, so the chapter itself still opens and the
        // failure comes with "[o]".
        e.f.removeFile("soubory/84_kvetenstvi.jpg");
        Form& w = open("Form84");
        click(w, "Command3");
        click(w, "Command9");
        QCOMPARE(e.f.dialogs->texts(), QStringList{kMissingPicture});
        // The message takes the place of the window; an empty pop-up must not appear.
        QVERIFY(!forms().isLoaded("Form22"));
        QVERIFY(!e.f.app->ended());
    }

    // Nature protection shows its forest rules in the picture window, from "[o]" and from the
    // picture itself.
    void forestRules_data() {
        QTest::addColumn<bool>("fromPicture");
        QTest::newRow("[o]") << false;
        QTest::newRow("picture") << true;
    }

    void forestRules() {
        QFETCH(bool, fromPicture);
        Env e;
        Form& w = open("Form109");
        // The picture lies on the drawings and can be clicked at once, while the button is behind
        // them and needs the text view first.
        if (fromPicture) {
            QTest::mouseClick(w.control<PictureBox>("Picture21").widget(), Qt::LeftButton);
        } else {
            click(w, "Command3");
            click(w, "Command9");
        }
        QVERIFY(forms().isLoaded("Form28"));
        // Both ways have to end at the same text in the same window.
        QCOMPARE(forms().get("Form28").control<RichTextBox>("RichTextBox1").Text(),
                 QString::fromUtf8("Pravidla chování v lese..."));
    }

    // Follows one window through clicks, the two buttons for all labels, a double-click and a
    // change of view. The steps build on each other, so their order matters.
    void organelleLabels() {
        Env e;
        Form& w = open("Form44");
        const QColor green = chapters::organelleColour(false);
        const QColor orange = chapters::organelleColour(true);
        QCOMPARE(green, rgb(225, 251, 149));
        QCOMPARE(orange, rgb(255, 128, 0));
        const auto& organelles = chapters::theoryMember("Form44")->organelles;
        // QCOMPARE wants the same type on both sides, hence the size_t around the number.
        QCOMPARE(organelles.size(), size_t(13));
        for (const auto& o : organelles) {
            auto& l = w.control<Label>(QString::fromUtf8(o.label));
            QCOMPARE(l.BackColor(), green);
            QVERIFY(l.Visible());
        }
        // The blank at the end is part of the caption.
        QCOMPARE(w.control<Label>("Label39").Caption(), QString::fromUtf8("vakuola "));
        QVERIFY(w.control<PictureBox>("Picture3").hasPicture());

        auto& nucleus = w.control<Label>("Label32");
        QTest::mouseClick(nucleus.widget(), Qt::LeftButton);
        QCOMPARE(nucleus.BackColor(), orange);
        QTest::mouseClick(nucleus.widget(), Qt::LeftButton);
        QCOMPARE(nucleus.BackColor(), green);
        // The third click makes the label orange again, so that Command4 has something to turn
        // back.
        QTest::mouseClick(nucleus.widget(), Qt::LeftButton);
        click(w, "Command4");
        QCOMPARE(nucleus.BackColor(), green);

        // A double-click hides the label and its line; "+" leaves it hidden.
        auto& mito = w.control<Label>("Label34");
        // The plain click comes first, as it would from a user's hand.
        QTest::mouseClick(mito.widget(), Qt::LeftButton);
        QTest::mouseDClick(mito.widget(), Qt::LeftButton);
        QVERIFY(!mito.Visible());
        // The line leads to the label, and left alone it would point at nothing.
        QVERIFY(!w.control<Frame>("Line31").Visible());
        // Command5 colours the hidden label too but does not bring it back.
        click(w, "Command5");
        for (const auto& o : organelles) {
            auto& l = w.control<Label>(QString::fromUtf8(o.label));
            QCOMPARE(l.BackColor(), orange);
            // qstrcmp gives 0 for equal names, so every label but Label34 must be visible.
            QCOMPARE(l.Visible(), qstrcmp(o.label, "Label34") != 0);
        }
        // The views leave the labels as they are.
        click(w, "Command3");
        // After going to the text and back, both the hidden label and the colours must be as they
        // were.
        click(w, "Command8");
        QVERIFY(!mito.Visible());
        QCOMPARE(nucleus.BackColor(), orange);
    }

    // The cross-section halves of the leaves' first panel open their windows over the chapter;
    // the inflorescences' term label opens the Asteraceae and closes.
    void panelOpeners() {
        Env e;
        testing::registerStandIns({"Form79", "Form80"});
        Form& w = open("Form78");
        for (const char* half : {"Picture5", "Picture3"})
            QCOMPARE(w.control<PictureBox>(half).ToolTipText(),
                     QString::fromUtf8("Kliknutím zvětšit obrázek..."));
        QTest::mouseClick(w.control<PictureBox>("Picture5").widget(), Qt::LeftButton);
        QTest::mouseClick(w.control<PictureBox>("Picture3").widget(), Qt::LeftButton);
        QVERIFY(forms().isLoaded("Form79"));
        QVERIFY(forms().isLoaded("Form80"));
        // These two windows lie over the chapter, which stays loaded; the term label below behaves
        // the other way.
        QVERIFY(w.isLoaded());

        Form& flowers = open("Form84");
        auto& term = flowers.control<Label>("Label44");
        QCOMPARE(term.Caption(), QString::fromUtf8("ÚBOR - viz. hvězdnicovité"));
        QTest::mouseClick(term.widget(), Qt::LeftButton);
        // The click makes the window close itself, so the test waits for that to finish before it
        // asks which windows are loaded.
        testing::settle();
        QVERIFY(forms().isLoaded("Form30"));
        QVERIFY(!forms().isLoaded("Form84"));
    }

    // The eleven logos open their areas' official sites; the Jizerské hory logo shows only
    // from the text view on.
    void protectionLogos_data() {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("onPanel");
        // Each row gives the logo's box, the key of the area in the settings, and a flag written
        // as text.
        const char* rows[][3] = {
            {"Picture3", "krkonose", "1"},         {"Picture5", "sumava", "1"},
            {"Picture9", "bile_karpaty", "1"},     {"Picture4", "jeseniky", "1"},
            {"Picture8", "beskydy", "1"},          {"Picture10", "orlicke_hory", "1"},
            {"Picture18", "zdarske_vrchy", "1"},   {"Picture14", "ceske_svycarsko", ""},
            {"Picture16", "ceske_stredohori", ""}, {"Picture19", "luzicke_hory", ""},
            {"Picture17", "jizerske_hory", ""},
        };
        // The flag is true when its text has a first character. The area's key also serves as the
        // name of the row.
        for (const auto& r : rows) QTest::newRow(r[1]) << r[0] << r[1] << (*r[2] != 0);
    }

    void protectionLogos() {
        QFETCH(QString, logo);
        QFETCH(QString, area);
        QFETCH(bool, onPanel);
        Env e;
        Form& w = open("Form109");
        auto& box = w.control<PictureBox>(logo);
        QVERIFY(box.hasPicture());
        QCOMPARE(box.ToolTipText(), QString::fromUtf8("přejít na oficiální stránky..."));
        // A logo is a picture without a caption, so a screen reader depends on this name.
        QVERIFY(!box.accessibleName().isEmpty());
        // The logos on the panel are its children and disappear with it. The other four lie
        // outside and cannot be reached while the drawings cover them.
        QCOMPARE(w.control<PictureBox>("Picture13").isAncestorOf(box.widget()), onPanel);
        if (!onPanel) click(w, "Command3");  // the left column shows when the panel hides
        QTest::mouseClick(box.widget(), Qt::LeftButton);
        // The fake shell records the address instead of starting a browser. Comparing the whole
        // list shows that one click opens exactly one page.
        QCOMPARE(e.f.fakes.shell->opened, QStringList{settings::protectedAreaSite(area)});
        // An unknown area gives an empty address, which would still agree with itself in the line
        // above if it were recorded; this check rules that out.
        QVERIFY(settings::protectedAreaSite(area).startsWith("https://"));
        QVERIFY(w.isLoaded());
    }

    void jizerskeHoryOnlyInTheTextView() {
        Env e;
        Form& w = open("Form109");
        auto& jizera = w.control<PictureBox>("Picture17");
        // This logo is hidden by itself, not just covered, so the text view has to show it and the
        // drawings have to hide it again.
        QVERIFY(!jizera.Visible());
        click(w, "Command3");
        QVERIFY(jizera.Visible());
        click(w, "Command8");
        QVERIFY(!jizera.Visible());
    }

    // An address of the table is a setting: its variable overrides the built-in one.
    void protectedAreaAddressIsASetting() {
        // One address for each logo in the rows of protectionLogos.
        QCOMPARE(settings::protectedAreas().size(), size_t(11));
        // The variable's name ends with the area's key in capitals. It is set after the program
        // has started, so this passes just when the address is looked up at each call.
        qputenv("FLAVINKA_AREA_SUMAVA", "http://127.0.0.1:9/sumava");
        QCOMPARE(settings::protectedAreaSite("sumava"),
                 QStringLiteral("http://127.0.0.1:9/sumava"));
        // The environment belongs to the whole process; without this, later tests would get the
        // override.
        qunsetenv("FLAVINKA_AREA_SUMAVA");
        QCOMPARE(settings::protectedAreaSite("sumava"), QStringLiteral("https://www.npsumava.cz"));
        QVERIFY(settings::protectedAreaSite("nowhere").isEmpty());
    }

    // The QR note button keeps the name each chapter gives it.
    void qrNoteButton_data() {
        // The column "other" holds the name used in the remaining chapters, which must not exist
        // in this window.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("other");
        QTest::newRow("cell") << "Form44"
                              << "Command28"
                              << "Command23";
        QTest::newRow("introduction") << "Form104"
                                      << "Command28"
                                      << "Command23";
        QTest::newRow("protection") << "Form109"
                                    << "Command23"
                                    << "Command28";
        QTest::newRow("biotopes") << "Form122"
                                  << "Command23"
                                  << "Command28";
    }

    void qrNoteButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, other);
        // Of the three values just "zobrazit" shows the button. The loop runs inside one test, so
        // each pass builds and clears its own folder and window.
        for (const char* sw : {"zobrazit", "0", ""}) {
            Env e;
            // Set before the window opens and after Env is made, so neither can miss the value.
            core::state().qrSwitch = QString::fromUtf8(sw);
            Form& w = open(window);
            auto& b = w.control<CommandButton>(button);
            QCOMPARE(b.Caption(), QString::fromUtf8("poznámka do QR"));
            QCOMPARE(b.Visible(), qstrcmp(sw, "zobrazit") == 0);
            // The other name must be absent altogether; a hidden button under it would fail.
            QVERIFY(!w.hasControl(other));
            // cleanup() runs after the last pass only, so the window is closed here, while this
            // pass's Env still exists.
            w.Unload();
            testing::settle();
        }
    }
};

QTEST_MAIN(TheoryViews)
#include "test_theory_views.moc"
