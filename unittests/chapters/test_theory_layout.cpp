// The theory chapters' layout as a pure function: the side panel's share, the introduction and
// nature protection columns, the spread, the font switch and the stop at a refused row; and on
// the screens themselves, the controls of each tab page apart and whole at every size.

#include <QtTest>

#include "chapters/structure/theory_chapters.h"
#include "chapters/structure/theory_layout.h"
#include "support/theory_tree.h"
#include "ui/control.h"
#include "ui/tab_control.h"

using namespace chapters;
using P = LayoutProperty;
using V = TheoryVariant;

// QTest keeps column values in a QVariant, which is why these types are declared to the metatype
// system. The macro has to stand outside any namespace, with the full type name, and before the
// tables that use it.
Q_DECLARE_METATYPE(chapters::TheoryVariant)
Q_DECLARE_METATYPE(chapters::LayoutProperty)

namespace {

// The dW offsets in the tests are counted from this width, as dH is from kLayoutBaseHeight; a dW
// of -2000 gives an outer width of 13240.
constexpr double kBaseWidth = 15240;

// Builds the input from the two offsets and picks the variant's QR button: Command23 for
// Protection and Biotopes, Command28 otherwise. placedTops stays empty, so boxes spread from the
// table's places; the tests that need the screen's places build the input themselves.
LayoutResult run(V variant, double dW, double dH, const QString& os = QString(),
                 const QString& flag = QString()) {
    return theoryLayout({.outerWidth = kBaseWidth + dW,
                         .outerHeight = kLayoutBaseHeight + dH,
                         .osName = os,
                         .enlargedFlag = flag,
                         .variant = variant,
                         .qrButton = variant == V::Protection || variant == V::Biotopes
                                         ? QStringLiteral("Command23")
                                         : QStringLiteral("Command28")});
}

// Gives -1 when the pass lists no font for the control, which cannot clash with a real point size
// and matches the mark for an unset value in rows().
double fontOf(const LayoutResult& r, const QString& control) {
    for (const LayoutFont& f : r.fonts)
        if (f.control == control) return f.points;
    return -1;
}

}  // namespace

// Most tests here call theoryLayout() with plain numbers and read the values, fonts and steps of
// its result, so they need no window and no content tree. tabPagesKeepApart() is the exception: it
// opens the real chapters and measures their widgets.
class TheoryLayout : public QObject {
    Q_OBJECT
  private slots:
    // A box the screen places itself spreads from its own place, not the table's.
    void spreadStartsFromTheScreensPlace() {
        // In a window 900 taller, Picture21 is expected 150 below the place handed in: 4200
        // becomes 4350. The row "protection spread" has the same height but hands in no place, and
        // there the box ends at 5190.
        TheoryLayoutInput in{.outerWidth = kBaseWidth,
                             .outerHeight = kLayoutBaseHeight + 900,
                             .variant = V::Protection,
                             .qrButton = QStringLiteral("Command23"),
                             .placedTops = {{QStringLiteral("Picture21"), 4200}}};
        const LayoutResult r = theoryLayout(in);
        QCOMPARE(layoutValue(r, QStringLiteral("Picture21"), P::Top), 4350.0);
        QCOMPARE(layoutValue(r, QStringLiteral("Picture12"), P::Top), 4590.0);
    }

    // However tall the window, the photos of the nature protection panel never run into each
    // other as the spread moves some of them down.
    void protectionPhotosNeverMeet_data() {
        QTest::addColumn<double>("dH");
        for (double dH : {0.0, 300.0, 900.0, 3000.0, 9000.0})
            QTest::newRow(qPrintable(QString::number(dH))) << dH;
    }
    void protectionPhotosNeverMeet() {
        QFETCH(double, dH);
        const TheoryMember* m = theoryMember(QStringLiteral("Form109"));
        QVERIFY(m);
        TheoryLayoutInput in{.outerWidth = kBaseWidth,
                             .outerHeight = kLayoutBaseHeight + dH,
                             .variant = V::Protection,
                             .qrButton = QStringLiteral("Command23")};
        // Hands in the tops from the chapter's own box table, so the photos are moved from the
        // same places that the rectangles below are built on.
        for (const TheoryBox& b : m->boxes) in.placedTops.insert(QString::fromUtf8(b.name), b.top);
        const LayoutResult r = theoryLayout(in);
        QList<std::pair<QString, QRect>> placed;
        for (const TheoryBox& b : m->boxes) {
            // Only boxes that lie in Picture13 are compared. Places in different containers are
            // counted from different corners and would give false overlaps.
            if (qstrcmp(b.in, "Picture13") != 0) continue;
            const QString name = QString::fromUtf8(b.name);
            // A box that the pass does not move has no value in the result, as with Picture21 at
            // dH 0; the fourth argument then supplies the box's own top in place of -1.
            const int top = int(layoutValue(r, name, P::Top, b.top));
            placed.push_back({name, QRect(b.left, top, b.width, b.height)});
        }
        // With no boxes the loops below would pass without comparing anything; six boxes already
        // give 15 pairs.
        QVERIFY(placed.size() >= 6);
        for (qsizetype i = 0; i < placed.size(); ++i)
            for (qsizetype j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!placed[i].second.intersects(placed[j].second),
                         qPrintable(placed[i].first + " " + placed[j].first));
    }

    void rows_data() {
        QTest::addColumn<V>("variant");
        QTest::addColumn<double>("dW");
        QTest::addColumn<double>("dH");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("control");
        QTest::addColumn<P>("property");
        QTest::addColumn<double>("expected");  // -1: not set
        QTest::newRow("base notes") << V::Drawing << 0.0 << 0.0 << ""
                                    << "RichTextBox4" << P::Width << 2300.0;
        QTest::newRow("side panel takes the width") << V::Drawing << 600.0 << 0.0 << ""
                                                    << "SSTab1" << P::Width << 3100.0;
        QTest::newRow("side panel keeps its left") << V::Drawing << 600.0 << 0.0 << ""
                                                   << "SSTab1" << P::Left << -1.0;
        QTest::newRow("qr button follows") << V::Biotopes << 300.0 << 300.0 << ""
                                           << "Command23" << P::Top << 8460.0 - 360;
        // This row and the next two describe one stack in the same window, 900 taller than the
        // base: the notes box, then the manual button at 7920 and the tip 480 below it at 8400.
        QTest::newRow("notes at their design height") << V::Drawing << 0.0 << 900.0 << ""
                                                      << "RichTextBox4" << P::Height << 7320.0;
        QTest::newRow("manual follows") << V::Drawing << 0.0 << 900.0 << ""
                                        << "Command6" << P::Top << 7920.0;
        QTest::newRow("tip follows") << V::Drawing << 0.0 << 900.0 << ""
                                     << "Label19" << P::Top << 8400.0;
        QTest::newRow("files above their buttons") << V::Drawing << 0.0 << 900.0 << ""
                                                   << "File2" << P::Height << 9300.0;
        QTest::newRow("drawing keeps its column") << V::Drawing << 0.0 << 900.0 << ""
                                                  << "Command14" << P::Top << -1.0;
        QTest::newRow("drawing keeps its frame") << V::Leaves << 0.0 << 900.0 << ""
                                                 << "Frame3" << P::Height << -1.0;
        // Command14 has no top in the Drawing row above but gets one here, so moving this column
        // depends on the variant. At the same window height Protection puts it at 10740, 120
        // higher than the 10860 expected here.
        QTest::newRow("introduction column") << V::Introduction << 0.0 << 900.0 << "1"
                                             << "Command14" << P::Top << 10860.0;
        QTest::newRow("introduction enlarged") << V::Introduction << 0.0 << 900.0 << "1"
                                               << "Frame3" << P::Height << 10755.0;
        QTest::newRow("protection not enlarged") << V::Protection << 0.0 << 900.0 << "0"
                                                 << "RichTextBox1" << P::Height << 3200.0;
        QTest::newRow("protection panel") << V::Protection << 0.0 << 900.0 << ""
                                          << "Picture13" << P::Height << 10755.0;
        // Its back button keeps within the foot of the panel it stands in front of.
        QTest::newRow("protection back in the panel") << V::Protection << 0.0 << 900.0 << ""
                                                      << "Command14" << P::Top << 10740.0;
        QTest::newRow("protection spread") << V::Protection << 0.0 << 900.0 << ""
                                           << "Picture21" << P::Top << 5190.0;
        QTest::newRow("spread a third") << V::Protection << 0.0 << 900.0 << ""
                                        << "Line24" << P::Top << 6560.0;
        // The result has no entry at all here, not one with the old place, so a caller that needs
        // a top must bring its own fallback, as protectionPhotosNeverMeet() does.
        QTest::newRow("no spread at the base height") << V::Protection << 0.0 << 0.0 << ""
                                                      << "Picture21" << P::Top << -1.0;
        QTest::newRow("no spread when lower") << V::Protection << 0.0 << -300.0 << ""
                                              << "Picture3" << P::Top << -1.0;
        // A window far too narrow ends the pass at the first refused width.
        QTest::newRow("narrow: notes set") << V::Drawing << -2000.0 << 0.0 << ""
                                           << "RichTextBox4" << P::Width << 300.0;
        // The notes still get 2300 - 2000 = 300, which is accepted; the width of Command10 is then
        // refused. The pass ends there, so Command11 and the heights, which come later, stay
        // unset.
        QTest::newRow("narrow: stops at Command10") << V::Drawing << -2000.0 << 0.0 << ""
                                                    << "Command11" << P::Width << -1.0;
        QTest::newRow("narrow: no heights") << V::Drawing << -2000.0 << 0.0 << ""
                                            << "RichTextBox4" << P::Height << -1.0;
        QTest::newRow("low: no heights") << V::Drawing << 0.0 << -9200.0 << ""
                                         << "SSTab1" << P::Height << -1.0;
        QTest::newRow("low protection: stops at the frame")
            << V::Protection << 0.0 << -2400.0 << "0"
            << "Command14" << P::Top << -1.0;
        // Together with the row before, this fixes the order: the frame's height of 255 is set,
        // and the pass stops before Command14 gets its top. What was set before a stop stays in
        // the result.
        QTest::newRow("low protection: frame set") << V::Protection << 0.0 << -2400.0 << "0"
                                                   << "Frame3" << P::Height << 255.0;
    }

    void rows() {
        QFETCH(V, variant);
        QFETCH(double, dW);
        QFETCH(double, dH);
        QFETCH(QString, flag);
        QFETCH(QString, control);
        QFETCH(P, property);
        QFETCH(double, expected);
        const LayoutResult r = run(variant, dW, dH, QString(), flag);
        QCOMPARE(layoutValue(r, control, property), expected);
    }

    void fonts_data() {
        QTest::addColumn<double>("dW");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("os");
        // The limit is strict: 900 wider still has the small fonts, 901 the large ones. With
        // "Windows XP" the width is measured from a smaller base, so 800 over kBaseWidth is
        // already past the limit.
        QTest::newRow("base") << 0.0 << false << "";
        QTest::newRow("900 wider keeps small") << 900.0 << false << "";
        QTest::newRow("901 wider") << 901.0 << true << "";
        QTest::newRow("XP base is narrower") << 800.0 << true << "Windows XP";
    }

    void fonts() {
        QFETCH(double, dW);
        QFETCH(bool, large);
        QFETCH(QString, os);
        const LayoutResult r = run(V::Leaves, dW, 0, os);
        // Checked first because a stopped pass lists no fonts, and the fontOf() calls below would
        // then give -1.
        QVERIFY(r.complete);
        QCOMPARE(r.largeFonts, large);
        QCOMPARE(fontOf(r, "Command2"), large ? 11.0 : 10.0);
        QCOMPARE(fontOf(r, "Command4"), large ? 11.0 : 10.0);
        QCOMPARE(fontOf(r, "Command28"), large ? 9.0 : 8.0);
        QCOMPARE(fontOf(r, "Check3"), large ? 10.0 : 8.0);
    }

    void fontsOfTheScreen() {
        // 1000 wider is past the limit of 900, so the large sizes are expected. A -1 means that
        // the variant leaves that control's font alone, as with Command8 in the introduction and
        // Command4 in nature protection.
        const LayoutResult intro = run(V::Introduction, 1000, 0, {}, "1");
        QCOMPARE(fontOf(intro, "Command8"), -1.0);
        QCOMPARE(fontOf(intro, "Command1"), 11.0);
        const LayoutResult prot = run(V::Protection, 1000, 0);
        QCOMPARE(fontOf(prot, "Command9"), 11.0);
        QCOMPARE(fontOf(prot, "Command4"), -1.0);
        // A stopped pass changes no font.
        const LayoutResult narrow = run(V::Drawing, -2000, 0);
        QVERIFY(!narrow.complete);
        QVERIFY(narrow.fonts.empty());
    }

    void tabPagesKeepApart_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");  // empty: the design size
        // Crosses each chapter with four sizes. A default QSize is invalid with both sides at -1,
        // so its rows carry names such as "Form44 -1x-1".
        for (const TheoryMember& m : theoryMembers())
            for (const QSize& size :
                 {QSize(), QSize(1270, 880), QSize(1920, 1080), QSize(800, 600)})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3")
                                             .arg(m.info.window)
                                             .arg(size.width())
                                             .arg(size.height())))
                    << m.info.window << size;
    }

    // Every button shown, each page of the side panel holds its controls whole and apart: the
    // notes box ends above "Manuál k programu", the lists above their buttons, the buttons
    // above the page's lower edge. A window smaller than the design keeps the design size.
    void tabPagesKeepApart() {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        testing::TheoryTree t;
        // The marker files must be in place before the window opens, so that it comes up with its
        // editing buttons.
        for (const char* marker : {"edi_obr.dat", "edi_soub.dat", "edi_ot.dat"})
            t.f.writeFile(marker, "x");
        ui::Form& w = testing::openTheory(window);
        const QSize design = w.window()->size();
        if (size.isValid()) w.window()->resize(size);
        QCoreApplication::processEvents();
        // expandedTo() takes the larger width and the larger height separately: 800x600 against a
        // design larger both ways gives the design, while a size larger only in width keeps the
        // design's height.
        QCOMPARE(w.window()->size(), size.isValid() ? size.expandedTo(design) : design);
        // The notes' toolbar shows with the first key; the QR note button with the switch.
        for (const QString& shown : {QStringLiteral("Toolbar2"), theoryMember(window)->qrButton})
            w.control<ui::ControlBase>(shown).widget()->setVisible(true);
        auto& tabs = w.control<ui::TabControl>("SSTab1");
        QStringList found;
        for (int n = 0; n < tabs.Tabs(); ++n) {
            // Only the page in front has visible controls, so each one is brought forward and its
            // pending events are handled before its children are measured.
            tabs.setTab(n);
            QCoreApplication::processEvents();
            QWidget* page = tabs.page(n);
            QList<QWidget*> shown;
            // Direct children only, since the geometry of a nested control is counted from its own
            // holder and not from the page. Names starting with "qt_" belong to Qt's internal
            // helper widgets.
            for (QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c->isVisible() && !c->objectName().startsWith("qt_")) shown << c;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const QRect r = shown[i]->geometry();
                if (!page->rect().contains(r))
                    found << tabs.TabCaption(n) + ": " + shown[i]->objectName() + " cut";
                for (qsizetype j = i + 1; j < shown.size(); ++j)
                    if (r.intersects(shown[j]->geometry()))
                        found << tabs.TabCaption(n) + ": " + shown[i]->objectName() + " meets " +
                                     shown[j]->objectName();
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
    }

    void protectionOrder() {
        // The version label is set with the left column, after the caption frame.
        const LayoutResult r = run(V::Protection, 0, 0, {}, "0");
        int frame = -1, label = -1, labels = 0;
        for (int i = 0; i < int(r.steps.size()); ++i) {
            // Any property of Frame3 counts and the last such step wins, so the label's top must
            // come after the frame is wholly set.
            if (r.steps[i].control == "Frame3") frame = i;
            if (r.steps[i].control == "Label3" && r.steps[i].property == P::Top) {
                label = i;
                ++labels;
            }
        }
        QCOMPARE(labels, 1);
        // frame starts at -1, so without the first condition a pass that never sets Frame3 would
        // satisfy the comparison.
        QVERIFY(frame >= 0 && label > frame);
    }
};

QTEST_MAIN(TheoryLayout)
#include "test_theory_layout.moc"
