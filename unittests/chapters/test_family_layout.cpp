/*
 * Checks the numbers familyLayout computes for a family chapter's window, without putting a window
 * on screen. at() builds a full LayoutInput from the chapter's own data, a test changes what it
 * needs, and layoutValue reads one property of one control from the result. The layout is a row of
 * ordered steps that stops at the first size that would be negative, so a value of -1 means that
 * the control got no such step. A slot ending in _data supplies the rows for the slot of the same
 * name, which runs once per row.
 */
#include <QtTest>

#include "chapters/families/family_chapters.h"
#include "chapters/template/family_layout.h"

using chapters::familyLayout;
using chapters::LayoutInput;
using chapters::layoutValue;
using P = chapters::LayoutProperty;

namespace {
// The layout input of a family chapter's row at a size.
LayoutInput at(double w, double h, const QString& window = "Form5") {
    // The pointer is dereferenced unchecked, so the window must name a family chapter. The Linux
    // name and the flag "0" set below select the 15240 base width and the small caption frame. A
    // test that needs another case overwrites them on the returned copy.
    LayoutInput in = chapters::layoutInput(*chapters::familyChapter(window));
    in.outerWidth = w;
    in.outerHeight = h;
    in.osName = "Debian GNU/Linux 12 (bookworm)";
    in.enlargedFlag = "0";
    return in;
}
}  // namespace

class FamilyLayout : public QObject {
    Q_OBJECT
  private slots:
    // The base width depends on the system, 15240 under Linux and 15120 under Windows XP. At its
    // own base width each system has a difference of zero, so both rows must give the same
    // constants.
    void baseSizeGivesTheConstants_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<double>("width");
        QTest::newRow("linux") << "Debian" << 15240.0;
        QTest::newRow("windows xp") << "Windows XP" << 15120.0;
    }
    void baseSizeGivesTheConstants() {
        QFETCH(QString, os);
        QFETCH(double, width);
        LayoutInput in = at(width, 11265);
        in.osName = os;
        const auto r = familyLayout(in);
        QVERIFY(r.complete);
        QVERIFY(!r.largeFonts);
        QCOMPARE(layoutValue(r, "List1", P::Width), 2535.0);
        QCOMPARE(layoutValue(r, "SSTab1", P::Left), 12480.0);
        QCOMPARE(layoutValue(r, "RichTextBox4", P::Width), 2300.0);
        QCOMPARE(layoutValue(r, "Frame3", P::Height), 2655.0);
        QCOMPARE(layoutValue(r, "RichTextBox6", P::Height), 4680.0);
        QCOMPARE(layoutValue(r, "Label3", P::Top), 10200.0);
    }

    // at() names a Debian system, where 15120 is 120 under the base width. Label3 moves by the
    // whole difference and goes from 6720 to 6600.
    void xpWidthElsewhereIsNarrower() {
        const auto r = familyLayout(at(15120, 11265));
        QCOMPARE(layoutValue(r, "Label3", P::Left), 6720.0 - 120);
    }

    // The extra 1500 of width is shared out. A third, 500, widens List1 from 2535 to 3035 and
    // moves SSTab1 from 12480 to 12980; two thirds, 1000, widen RichTextBox4 from 2300 to 3300;
    // Label3 moves by all of it, from 6720 to 8220. The extra 900 of height goes whole to each
    // value it touches, as Frame3 grows from 2655 to 3555.
    void widerAndHigher() {
        const auto r = familyLayout(at(15240 + 1500, 11265 + 900));
        QVERIFY(r.complete);
        QCOMPARE(layoutValue(r, "List1", P::Width), 3035.0);
        QCOMPARE(layoutValue(r, "List1", P::Height), 5250.0);
        QCOMPARE(layoutValue(r, "SSTab1", P::Left), 12980.0);
        QCOMPARE(layoutValue(r, "SSTab1", P::Width), 3500.0);
        QCOMPARE(layoutValue(r, "SSTab1", P::Height), 11115.0);
        QCOMPARE(layoutValue(r, "Picture1", P::Left), 3260.0);
        QCOMPARE(layoutValue(r, "RichTextBox4", P::Width), 3300.0);
        QCOMPARE(layoutValue(r, "RichTextBox4", P::Height), 7320.0);
        QCOMPARE(layoutValue(r, "Label3", P::Left), 8220.0);
        QCOMPARE(layoutValue(r, "Label3", P::Top), 11100.0);
        QCOMPARE(layoutValue(r, "Command14", P::Top), 10740.0);
        QCOMPARE(layoutValue(r, "Command14", P::Width), 3035.0);
        QCOMPARE(layoutValue(r, "Command13", P::Left), 1930.0);
        QCOMPARE(layoutValue(r, "Command13", P::Width), 1225.0);
        QCOMPARE(layoutValue(r, "Picture2", P::Left), 2295.0);
        QCOMPARE(layoutValue(r, "Frame3", P::Height), 3555.0);
        // List1 is 3035 wide here, past the limit of 2900 that fontThreshold pins down.
        QVERIFY(r.largeFonts);
        // The tab pages' controls in the pages' own coordinates, below the tab bar.
        QCOMPARE(layoutValue(r, "Command20", P::Top), 9600.0 - 360 + 900);
        QCOMPARE(layoutValue(r, "Toolbar2", P::Top), 9600.0 - 360 + 900);
        QCOMPARE(layoutValue(r, "Command6", P::Top), 7020.0 + 900);
        QCOMPARE(layoutValue(r, "Label19", P::Top), 7500.0 + 900);
        QCOMPARE(layoutValue(r, "Label18", P::Top), 7845.0 - 360 + 900);
        QCOMPARE(layoutValue(r, "Label18", P::Width), 3300.0);
        QCOMPARE(layoutValue(r, "File1", P::Height), double(chapters::kPhotoListHeight) + 900);
    }

    // The fonts follow the width of List1, not that of the window. An extra 1095 gives 2535 + 365
    // = 2900, which still counts as small; an extra 1260 gives 2535 + 420 = 2955 and switches to
    // the large fonts. The limit itself therefore belongs to the small side.
    void fontThreshold_data() {
        QTest::addColumn<double>("extra");
        QTest::addColumn<bool>("large");
        QTest::newRow("list exactly 2900") << 1095.0 << false;
        QTest::newRow("list 2955") << 1260.0 << true;
    }
    void fontThreshold() {
        QFETCH(double, extra);
        QFETCH(bool, large);
        const auto r = familyLayout(at(15240 + extra, 11265));
        QCOMPARE(r.largeFonts, large);
        // Starting from 0 makes the comparison fail when the result holds no font for Label2.
        double label2 = 0;
        for (const auto& f : r.fonts)
            if (f.control == "Label2") label2 = f.points;
        QCOMPARE(label2, large ? 16.0 : 14.0);
    }

    // At 20000 the list is about 4121 wide, far over the limit, yet the title of this window keeps
    // 12 points instead of changing between 14 and 16.
    void form33KeepsItsTitleSize() {
        for (double w : {15240.0, 20000.0}) {
            const auto r = familyLayout(at(w, 11265, "Form33"));
            for (const auto& f : r.fonts)
                if (f.control == "Label2") QCOMPARE(f.points, 12.0);
        }
    }

    // Steps taken before the failing one stay in the result, as List1 shows with 2535 - 780 =
    // 1755. The height steps and the fonts come after the widths, so a failed width leaves both
    // out.
    void narrowWindowsStopAtTheFirstNegativeWidth() {
        // 12900 wide: W40 (Command12 width) fails; no height or font step.
        auto r = familyLayout(at(12900, 11265));
        QVERIFY(!r.complete);
        QCOMPARE(layoutValue(r, "List1", P::Width), 1755.0);
        QCOMPARE(layoutValue(r, "Command15", P::Width), 225.0);
        QCOMPARE(layoutValue(r, "Check3", P::Width), 585.0);
        QCOMPARE(layoutValue(r, "Command12", P::Width), -1.0);
        QCOMPARE(layoutValue(r, "Label2", P::Width), -1.0);
        QCOMPARE(layoutValue(r, "List1", P::Height), -1.0);
        QVERIFY(r.fonts.empty());

        // 12000 wide: only W1 to W5.
        r = familyLayout(at(12000, 11265));
        // At 12000 the difference is -3240, and RichTextBox4 keeps 2300 - 2160 = 140. For the 2400
        // wide window below, the first step already gives 2535 - 4280, so the result has no steps
        // at all.
        QCOMPARE(int(r.steps.size()), 5);
        QCOMPARE(layoutValue(r, "RichTextBox4", P::Width), 140.0);
        QCOMPARE(layoutValue(r, "File2", P::Width), 140.0);
        QCOMPARE(layoutValue(r, "SSTab1", P::Width), 340.0);

        // Minimised: W1 fails, nothing changes.
        QVERIFY(familyLayout(at(2400, 600)).steps.empty());
    }

    // The width is the base one, so all width steps pass and the stop comes among the heights. The
    // window is 1265 too low: Frame3 keeps 2655 - 1265 = 1390, but RichTextBox3 cannot shrink that
    // far. List1's height comes later in the order and is not reached.
    void lowWindowStopsAtTheFeatureText() {
        const auto r = familyLayout(at(15240, 10000));
        QVERIFY(!r.complete);
        QCOMPARE(layoutValue(r, "Frame3", P::Height), 1390.0);
        QCOMPARE(layoutValue(r, "RichTextBox1", P::Height), 1035.0);
        QCOMPARE(layoutValue(r, "RichTextBox6", P::Height), 4680.0 - 1265);
        QCOMPARE(layoutValue(r, "RichTextBox3", P::Height), -1.0);
        QCOMPARE(layoutValue(r, "List1", P::Height), -1.0);
        QVERIFY(r.fonts.empty());
    }

    // Only "1" gives the tall frame here; an empty or unknown flag counts as "0". The window is
    // 300 above the base height, and that 300 is added to whichever constants the flag selects.
    void enlargedCaption_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<double>("frame");
        QTest::addColumn<double>("text");
        QTest::newRow("1") << "1" << 9855.0 + 300 << 9495.0 + 300;
        QTest::newRow("0") << "0" << 2655.0 + 300 << 2300.0 + 300;
        QTest::newRow("empty") << "" << 2655.0 + 300 << 2300.0 + 300;
        QTest::newRow("other") << "ano" << 2655.0 + 300 << 2300.0 + 300;
    }
    void enlargedCaption() {
        QFETCH(QString, flag);
        QFETCH(double, frame);
        QFETCH(double, text);
        LayoutInput in = at(15240, 11565);
        in.enlargedFlag = flag;
        const auto r = familyLayout(in);
        QCOMPARE(layoutValue(r, "Frame3", P::Height), frame);
        QCOMPARE(layoutValue(r, "RichTextBox1", P::Height), text);
    }

    // The result must depend on the input alone. The smaller layout computed in between would show
    // up in the second result if sizes were carried over from one call to the next.
    void sameSizeSameLayout() {
        const auto direct = familyLayout(at(17000, 12000));
        familyLayout(at(13000, 9000));
        const auto again = familyLayout(at(17000, 12000));
        QCOMPARE(direct.steps.size(), again.steps.size());
        for (size_t i = 0; i < direct.steps.size(); ++i)
            QCOMPARE(direct.steps[i].value, again.steps[i].value);
    }

    // The characteristic reaches down to the row of its toolbar and "E", from its own top.
    void characteristicHeightPerWindow_data() {
        // The lower end is the same in each window, 9480 at the base height, so the height is 9480
        // less the top of the box: 4680 for Form5 with its top at 4800, and 5280 for Form27 with
        // its top at 4200.
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("k");
        QTest::newRow("Form5") << "Form5" << 9480.0 - 4800;
        QTest::newRow("Form6") << "Form6" << 9480.0 - 4440;
        QTest::newRow("Form27") << "Form27" << 9480.0 - 4200;
        QTest::newRow("Form34") << "Form34" << 9480.0 - 4800;
        QTest::newRow("Form35 has none") << "Form35" << -1.0;
    }
    void characteristicHeightPerWindow() {
        QFETCH(QString, window);
        QFETCH(double, k);
        QCOMPARE(layoutValue(familyLayout(at(15240, 11265, window)), "RichTextBox6", P::Height), k);
    }

    // At every height the characteristic ends above its "E" and its toolbar, inside the panel:
    // neither the buttons nor the panel's edge cut its last lines.
    void characteristicEndsAboveItsEditRow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("dH");
        // Ten windows at four heights make forty rows. Form35 is left out because it has no
        // characteristic. The row at -600 checks that the box shrinks along with the row below it.
        for (const char* w : {"Form5", "Form6", "Form11", "Form27", "Form29", "Form30", "Form31",
                              "Form32", "Form33", "Form34"})
            for (const double dH : {0.0, -600.0, 900.0, 2400.0})
                QTest::newRow(qPrintable(QString("%1 %2").arg(w).arg(dH)))
                    << QString::fromLatin1(w) << dH;
    }
    void characteristicEndsAboveItsEditRow() {
        QFETCH(QString, window);
        QFETCH(double, dH);
        const chapters::ChapterInfo& info = *chapters::familyChapter(window);
        const auto r = familyLayout(at(15240 + 600, 11265 + dH, window));
        QVERIFY(r.complete);
        // The box's top comes from the chapter's data, because the layout changes its height but
        // the test needs its lower edge. For Form5 at the base height that is 4800 + 4680 = 9480.
        const double bottom = info.characteristic.top + layoutValue(r, "RichTextBox6", P::Height);
        QVERIFY(bottom <= layoutValue(r, "Command26", P::Top));
        QVERIFY(bottom <= layoutValue(r, "Toolbar4", P::Top));
        QVERIFY(layoutValue(r, "Command26", P::Top) + 315 <=
                layoutValue(r, "Picture13", P::Height));
    }

    // The window is 600 wider and 500 higher than the base. The plant list gets a top and a
    // height; the family list gets only a height and keeps its top, hence the -1. List2 becomes
    // 200 wider in both modes but stays 1380 high.
    void minorFamiliesListModes_data() {
        QTest::addColumn<bool>("plants");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::newRow("plant list") << true << 3360.0 << 3810.0 + 500;
        QTest::newRow("family list") << false << -1.0 << 2190.0 + 500;
    }
    void minorFamiliesListModes() {
        QFETCH(bool, plants);
        QFETCH(double, top);
        QFETCH(double, height);
        LayoutInput in = at(15840, 11765, "Form35");
        in.plantListSelected = plants;
        const auto r = familyLayout(in);
        QVERIFY(r.complete);
        QCOMPARE(layoutValue(r, "List1", P::Top), top);
        QCOMPARE(layoutValue(r, "List1", P::Height), height);
        QCOMPARE(layoutValue(r, "List2", P::Height), 1380.0);
        QCOMPARE(layoutValue(r, "List2", P::Width), 2735.0);
        QCOMPARE(layoutValue(r, "Label48", P::Top), 7700.0);
        QCOMPARE(layoutValue(r, "Option4", P::Left), 1660.0);
        QCOMPARE(layoutValue(r, "Command26", P::Top), -1.0);
    }
};

// No application object is created, since the layout is plain arithmetic and needs no widgets.
QTEST_APPLESS_MAIN(FamilyLayout)
#include "test_family_layout.moc"
