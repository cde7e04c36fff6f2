// The tablet viewer's layout as a pure function of its size: landscape from a width above
// 12000 twips, and the pass that ends at the first negative size.

#include <QtTest>

#include "shell/tablet/tablet_layout.h"

using shell::TabletProperty;
using P = shell::TabletProperty;

// Feeds window sizes in twips to tabletLayout(), which returns an ordered list of steps, and reads
// single positions or sizes back with tabletValue(). Two tests use sizes at which the pass
// completes, for the two arrangements and the full-width panels; the last uses sizes at which it
// breaks off. No widget is created, so the numbers are not rounded to pixels. A reading of -1
// means that no step set that property.
class TabletLayout : public QObject {
    Q_OBJECT
  private slots:
    // The limit is strict: 12000 is still portrait, 12001 already landscape. At 15 twips to a
    // pixel, 1280 pixels make 19200.
    void landscapeBoundary_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("12000 is portrait") << 12000.0 << false;
        QTest::newRow("12001 is landscape") << 12001.0 << true;
        QTest::newRow("the design width") << 10800.0 << false;
        QTest::newRow("1280 pixels") << 19200.0 << true;
    }
    void landscapeBoundary() {
        QFETCH(double, width);
        QFETCH(bool, landscape);
        const double height = 12000;
        const shell::TabletLayout l = shell::tabletLayout(width, height);
        QVERIFY(l.complete);
        QCOMPARE(l.landscape, landscape);
        // Portrait centres the 10800 wide design by moving it half the extra width: at 12000, dW
        // is 1200 and Picture1 goes from 40 to 640. Landscape pins the picture at 40 and gives the
        // text what lies right of 10800, less 100.
        const double dW = width - 10800;
        auto v = [&l](const char* c, P p) { return shell::tabletValue(l, c, p); };
        if (landscape) {
            QCOMPARE(v("Picture1", P::Left), 40.0);
            QCOMPARE(v("Frame2", P::Width), -1.0);  // keeps its design width
            QCOMPARE(v("RichTextBox3", P::Left), 10800.0);
            QCOMPARE(v("RichTextBox3", P::Top), 480.0);
            QCOMPARE(v("RichTextBox3", P::Width), width - 10900);
            QCOMPARE(v("RichTextBox1", P::Top), 900.0);
            QCOMPARE(v("RichTextBox1", P::Width), width - 10900);
            QCOMPARE(v("RichTextBox1", P::Height), height - 1000);
            QCOMPARE(v("Command3", P::Left), 9120.0);
            QCOMPARE(v("Command16", P::Left), 6120.0);
        } else {
            QCOMPARE(v("Picture1", P::Left), 40 + dW / 2);
            QCOMPARE(v("Frame2", P::Left), 40 + dW / 2);
            QCOMPARE(v("Frame2", P::Width), 10695.0);
            QCOMPARE(v("RichTextBox3", P::Top), 9720.0);
            QCOMPARE(v("RichTextBox3", P::Width), 10695.0);
            QCOMPARE(v("RichTextBox1", P::Left), 40 + dW / 2);
            QCOMPARE(v("RichTextBox1", P::Top), 10200.0);
            QCOMPARE(v("RichTextBox1", P::Height), height - 10400);
            QCOMPARE(v("Command3", P::Left), 9120 + dW / 2);
            QCOMPARE(v("Command16", P::Left), 6120 + dW / 2);
        }
        // This box is centred in landscape too: at 19200 wide it stands at 40 + 8400 / 2 = 4240.
        QCOMPARE(v("RichTextBox2", P::Left), 40 + dW / 2);
    }

    // The window exceeds a design of 10800 by 10800 by 8400 across and 1200 down. Full-width
    // buttons gain all 8400; a half-width one gains 4200, and the right-hand one also moves by
    // 4200.
    void panelsAndLists() {
        const shell::TabletLayout l = shell::tabletLayout(19200, 12000);
        auto v = [&l](const char* c, P p) { return shell::tabletValue(l, c, p); };
        for (const char* f : {"Frame1", "Frame3", "Frame4"}) {
            QCOMPARE(v(f, P::Width), 19200.0);
            QCOMPARE(v(f, P::Height), 12000.0);
        }
        QCOMPARE(v("List2", P::Width), 19200.0);
        QCOMPARE(v("List1", P::Height), 8085.0 + 1200);
        QCOMPARE(v("Combo1", P::Width), 19200.0);
        QCOMPARE(v("Command1", P::Top), 10800.0);
        QCOMPARE(v("Command14", P::Width), 5200.0 + 4200);
        QCOMPARE(v("Command14", P::Left), 5600.0 + 4200);
        QCOMPARE(v("Label3", P::Top), 11520.0);
        QCOMPARE(v("Command11", P::Width), 10575.0 + 8400);
        QCOMPARE(v("Label3", P::Width), 10575.0 + 8400);
    }

    // The first negative size ends the pass: what came before stands, the rest keeps its place.
    void stopsAtTheFirstNegativeSize_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("lastControl");  // of the last step applied
        QTest::addColumn<int>("lastProperty");
        // The text height would be 10000 - 10400 = -400, so the text's width is the last step that
        // stands.
        QTest::newRow("portrait text below a short screen")
            << 10800.0 << 10000.0 << "RichTextBox1" << int(P::Width);
        QTest::newRow("lists on a very short screen")
            << 10800.0 << 2000.0 << "List1" << int(P::Width);
        // Half of 300 - 10800 is -5250, which takes a button 5200 wide to -50.
        QTest::newRow("half buttons on a narrow window")
            << 300.0 << 12000.0 << "Command1" << int(P::Top);
        // The lists stop this pass before the text is reached: 8085 + (900 - 10800) is -1815.
        QTest::newRow("landscape text on a flat window")
            << 13000.0 << 900.0 << "List1" << int(P::Width);
    }
    void stopsAtTheFirstNegativeSize() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, lastControl);
        QFETCH(int, lastProperty);
        const shell::TabletLayout l = shell::tabletLayout(width, height);
        QVERIFY(!l.complete);
        QCOMPARE(l.steps.back().control, lastControl);
        QCOMPARE(int(l.steps.back().property), lastProperty);
        // Zero passes as a size. The step that would have been negative is not in the list, so a
        // caller can apply all the steps it finds.
        for (const shell::TabletStep& s : l.steps)
            if (s.property == P::Width || s.property == P::Height) QVERIFY(s.value >= 0);
        // The panels reach the corner whatever comes after.
        QCOMPARE(shell::tabletValue(l, "Frame1", P::Left), 0.0);
        QCOMPARE(shell::tabletValue(l, "Frame3", P::Top), 0.0);
        // No clamping: nothing after the stop was set.
        QCOMPARE(shell::tabletValue(l, "Command16", P::Left), -1.0);
    }
};

// The class with Q_OBJECT stands in a source file, so the output of moc has to be included below
// it; without that the meta-object is undefined and the test does not link.
QTEST_MAIN(TabletLayout)
#include "test_tablet_layout.moc"
