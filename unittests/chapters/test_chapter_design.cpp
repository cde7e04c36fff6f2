// Where the chapter screens put the heading, the separator lines and the family
// characteristic with its edit button and toolbar.

#include <QtTest>

#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/rich_text_box.h"
#include "ui/toolbar.h"

using namespace ui;

namespace {

// Controls take whole pixels (15 twips).
bool near(int actual, int expected) {
    // Strictly less than one pixel in either direction: for 2775 the values 2761 to 2789 pass,
    // while 2760 and 2790 fail.
    return qAbs(actual - expected) < 15;
}

}  // namespace

// Opens chapter windows on a copied content tree and compares the positions of their controls with
// the design, in twips, and their overlaps, in widget geometry. Two of the tests are tables with a
// row for each window, because the windows share a layout but differ in details. Each row builds
// its own fixture and fills the tree before the window is shown. The overlap test also presses the
// edit button, since the toolbar takes its turn only then.
class ChapterDesign : public QObject {
    Q_OBJECT
  private slots:
    void headingAndLines() {
        testing::Fixture f;
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        Form& w = forms().show("Form5");
        auto& l1 = w.control<Label>("Label1");
        auto& l2 = w.control<Label>("Label2");
        // These compare exactly because the design values are whole pixels: 2775 is 185 times 15
        // and 255 is 17 times 15.
        QCOMPARE((QList<int>{l1.Left(), l1.Top(), l1.Width(), l1.Height()}),
                 (QList<int>{0, 0, 2775, 255}));
        QCOMPARE((QList<int>{l2.Left(), l2.Top(), l2.Height()}), (QList<int>{0, 360, 375}));
        QVERIFY(near(l2.Width(), 2775));
        auto& line2 = w.control<Frame>("Line2");
        auto& line12 = w.control<Frame>("Line12");
        QCOMPARE((QList<int>{line2.Left(), line2.Top()}), (QList<int>{120, 720}));
        QCOMPARE((QList<int>{line12.Left(), line12.Top()}), (QList<int>{120, 2400}));
        // A line's right end is its left plus its width, here about 2520. Only this end moves when
        // the window grows; the left stays at 120.
        QVERIFY(near(line2.Left() + line2.Width(), 2520));
        // The layout moves the right ends with the width: X2 = 2520 + dW/3.
        w.setWidth(15240 + 900);
        // The window is 900 twips wider, a third of that is 300, and 2520 + 300 gives 2820.
        QVERIFY(near(line2.Left() + line2.Width(), 2820));
        QVERIFY(near(line12.Left() + line12.Width(), 2820));
    }

    void characteristicStandsWhereTheDesignPutsIt_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<int>>("text");  // left, top, width of RichTextBox6
        QTest::addColumn<int>("tools");        // left of Toolbar4; "E" stands 2160 right of it
        struct Row {
            const char* window;
            QList<int> text;
            // The most frequent position is the default, so a row names its toolbar position only
            // where it differs.
            int tools = 3480;
        };
        const Row rows[] = {
            {.window = "Form5", .text = {120, 4800, 6615}},
            {.window = "Form6", .text = {120, 4440, 6615}, .tools = 3600},
            {.window = "Form11", .text = {120, 4680, 6735}, .tools = 3720},
            {.window = "Form27", .text = {120, 4200, 6375}},
            {.window = "Form29", .text = {120, 4560, 6735}},
            {.window = "Form30", .text = {120, 4560, 6495}, .tools = 3600},
            {.window = "Form31", .text = {120, 4680, 6615}},
            {.window = "Form32", .text = {120, 4680, 6615}, .tools = 3600},
            {.window = "Form33", .text = {120, 4680, 6615}, .tools = 3600},
            {.window = "Form34", .text = {120, 4800, 6615}, .tools = 3600},
        };
        for (const Row& r : rows) QTest::newRow(r.window) << r.window << r.text << r.tools;
    }
    void characteristicStandsWhereTheDesignPutsIt() {
        QFETCH(QString, window);
        QFETCH(QList<int>, text);
        QFETCH(int, tools);
        testing::Fixture f;
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        Form& w = forms().show(window);
        auto& box = w.control<RichTextBox>("RichTextBox6");
        QCOMPARE((QList<int>{box.Left(), box.Top(), box.Width()}), text);
        QCOMPARE(w.control<Toolbar>("Toolbar4").Left(), tools);
        auto& e = w.control<CommandButton>("Command26");
        // The button keeps a fixed distance from the toolbar's left edge: 3480 gives 5640, 3600
        // gives 5760 and 3720 gives 5880.
        QCOMPARE(e.Left(), tools + 2160);
        // 9500 / 15 is 633.3, which is cut to 633 pixels, and 633 * 15 is 9495.
        QCOMPARE(e.Top(), 9495);  // the layout's 9500 in whole pixels
        // No photo of the panel lies over the text.
        for (QObject* child : w.control<PictureBox>("Picture13").children())
            if (auto* photo = dynamic_cast<PictureBox*>(child))
                QVERIFY2(!photo->geometry().intersects(box.geometry()),
                         qPrintable(photo->objectName()));
    }

    // The characteristic ends above the row of its "E" and toolbar and inside its panel, at
    // the design size and on a classroom's screen: a click on "E" shows the toolbar, and
    // neither hides a line of the text.
    void characteristicStaysClearOfItsEditRow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");  // outer, twips; empty: the design size
        // The defaults are the control names most windows share. A row overrides only what
        // differs, and Form37 comes twice because it has two characteristics, each with its own
        // button, toolbar and text.
        struct Row {
            const char* window;
            const char* edit = "Command26";
            const char* toolbar = "Toolbar4";
            const char* text = "RichTextBox6";
        };
        const Row rows[] = {
            {"Form5"},
            {"Form6"},
            {"Form11"},
            {"Form27"},
            {"Form29"},
            {"Form30"},
            {"Form31"},
            {"Form32"},
            {"Form33"},
            {"Form34"},
            {.window = "Form20", .edit = "Command29"},  // trees and shrubs
            {.window = "Form26", .edit = "Command29"},  // wood
            {"Form36"},                                 // conifers
            {"Form37"},                                 // cycads, and the ginkgo beside it
            {.window = "Form37",
             .edit = "Command24",
             .toolbar = "Toolbar5",
             .text = "RichTextBox7"},
            {"Form38"},
            {"Form39"},
            {"Form40"},
            {"Form41"},
            {"Form42"},
        };
        // Every row runs at two sizes. 19050 x 13200 twips are 1270 x 880 pixels, and a default
        // QSize counts as empty and means no resizing. The edit button is part of the row's name
        // to keep the two rows of Form37 apart.
        for (const Row& r : rows)
            for (const QSize& size : {QSize(), QSize(19050, 13200)})
                QTest::newRow(qPrintable(QString("%1 %2 %3")
                                             .arg(r.window, r.edit)
                                             .arg(size.isEmpty() ? "design" : "1270x880")))
                    << r.window << r.edit << r.toolbar << r.text << size;
    }
    void characteristicStaysClearOfItsEditRow() {
        QFETCH(QString, window);
        QFETCH(QString, edit);
        QFETCH(QString, toolbar);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        testing::Fixture f;
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        f.writeFile("edi_ch.dat", "x");
        Form& w = forms().show(window);
        // The window is resized after it is shown, so the larger size tests how the layout moves
        // its controls and not just where they start.
        if (!size.isEmpty()) {
            w.setWidth(size.width());
            w.setHeight(size.height());
        }
        QWidget* panel = w.control<PictureBox>("Picture13").widget();
        auto& box = w.control<RichTextBox>(text);
        auto& e = w.control<CommandButton>(edit);
        auto& bar = w.control<Toolbar>(toolbar);
        QVERIFY(e.Visible());
        // The text box has to be a direct child of the panel, because its geometry is given in its
        // parent's coordinates and is compared with the panel's own rectangle next.
        QCOMPARE(box.widget()->parentWidget(), panel);
        QVERIFY2(panel->rect().contains(box.geometry()),
                 qPrintable(QDebug::toString(box.geometry())));
        // Checked before the click, while the button is still showing; afterwards the toolbar has
        // to pass the same check at its own position.
        QVERIFY(!box.geometry().intersects(e.geometry()));
        // A real mouse click in the middle of the button, sent as press and release events, so the
        // button's own mouse handling is tested too.
        QTest::mouseClick(e.widget(), Qt::LeftButton, {}, e.widget()->rect().center());
        QVERIFY(!e.Visible());
        QVERIFY(bar.Visible());
        // The click also has to unlock the text; a visible toolbar over a locked box would leave
        // nothing to edit.
        QVERIFY(!box.Locked());
        QVERIFY(!box.geometry().intersects(bar.geometry()));
        QVERIFY(panel->rect().contains(bar.geometry()));
    }
};

QTEST_MAIN(ChapterDesign)
#include "test_chapter_design.moc"
