// The captions that lie on the chapters' photos: each transparent over its photo on a halo
// that keeps it readable, whole inside the photo, apart from the other captions of the photo,
// and those that name a part with a leader line that ends on the photo, clear of every caption.

#include <QtTest>

#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/leader_lines.h"

using namespace ui;

namespace {

// Looks only at the photo's direct children and returns the first match. Null means the photo has
// no leader lines, so the caller has to test the result.
const LeaderLines* linesOf(const QWidget* photo) {
    for (const QObject* c : photo->children())
        if (auto* l = dynamic_cast<const LeaderLines*>(c)) return l;
    return nullptr;
}

}  // namespace

class PhotoCaptions : public QObject {
    Q_OBJECT
  private slots:
    void atTheirParts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("photo");  // the photo with the most captions
        QTest::addColumn<int>("captions");   // on it
        QTest::addColumn<int>("leaders");    // of them
        QTest::newRow("peas") << "Form5" << "Picture16" << 3 << 3;
        QTest::newRow("borage") << "Form6" << "Picture16" << 5 << 5;
        QTest::newRow("cabbages") << "Form11" << "Picture16" << 6 << 5;
        QTest::newRow("roses") << "Form27" << "Picture16" << 3 << 3;
        QTest::newRow("mints") << "Form29" << "Picture16" << 5 << 5;
        QTest::newRow("daisies") << "Form30" << "Picture16" << 8 << 8;
        QTest::newRow("nightshades") << "Form31" << "Picture16" << 5 << 4;
        QTest::newRow("poppies") << "Form32" << "Picture16" << 5 << 4;
        QTest::newRow("buttercups") << "Form33" << "Picture16" << 4 << 3;
        QTest::newRow("carrots") << "Form34" << "Picture16" << 2 << 2;
        QTest::newRow("monocots") << "Form38" << "Picture5" << 5 << 4;
        QTest::newRow("mosses") << "Form39" << "Picture6" << 5 << 5;
        QTest::newRow("horsetails") << "Form40" << "Picture6" << 4 << 4;
        QTest::newRow("clubmosses") << "Form42" << "Picture6" << 6 << 5;
    }
    // The geometry checks run on every PictureBox of the window, while the row's two counts apply
    // only to the photo it names. The first failed check returns from the method, so a run reports
    // one fault per row.
    void atTheirParts() {
        QFETCH(QString, window);
        QFETCH(QString, photo);
        QFETCH(int, captions);
        QFETCH(int, leaders);
        testing::Fixture f;
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        Form& w = forms().show(window);
        int onPhoto = 0, leadersOnPhoto = 0;
        for (PictureBox* box : w.window()->findChildren<PictureBox*>()) {
            // Starts empty for each photo, because the geometries are relative to their own photo
            // and can't be compared across two.
            QList<QRect> placed;
            const LeaderLines* lines = linesOf(box);
            for (QObject* child : box->children()) {
                auto* c = dynamic_cast<Label*>(child);
                // A valid halo is what marks a label as a caption here. Others are passed over
                // unchecked, so a caption that lost its halo shows up only in the count at the
                // end.
                if (!c || !c->halo().isValid()) continue;
                const QString text = c->Caption();
                QVERIFY2(!c->autoFillBackground(), qPrintable(text + " is not transparent"));
                QVERIFY2(box->rect().contains(c->geometry()), qPrintable(text + " is cut"));
                // Wrapped text needs the height its present width leads to. A single line needs
                // one font height and, below, its full text width.
                const int need =
                    c->wordWrap() ? c->heightForWidth(c->width()) : c->fontMetrics().height();
                QVERIFY2(c->height() >= need &&
                             (c->wordWrap() || c->width() >= c->fontMetrics().horizontalAdvance(text)),
                         qPrintable(text + " is not whole"));
                for (const QRect& other : placed)
                    QVERIFY2(!other.intersects(c->geometry()), qPrintable(text + " lies on another"));
                // Added only after the comparison, or the caption would intersect itself. Each
                // pair is thus compared once.
                placed << c->geometry();
                if (qEnvironmentVariableIsSet("DUMP_CAPTIONS"))
                    qInfo("DUMP|%s|%s|%s|%d|%d|%d|%d|%d|%d", qPrintable(window),
                          qPrintable(box->objectName()), qPrintable(text), c->x(), c->y(),
                          c->width(), c->height(), box->width(), box->height());
                if (box->objectName() == photo) ++onPhoto;
            }
            // The named photo then keeps a leader count of 0, which fails the final comparison.
            if (!lines) continue;
            // Runs after the caption loop, since each end must be tested against every caption of
            // the photo.
            for (const LeaderLines::Line& l : lines->lines()) {
                const auto* from = dynamic_cast<const Label*>(l.from);
                QVERIFY(from);
                QVERIFY2(box->rect().contains(l.to), qPrintable(from->Caption()));
                // The margin is 2 pixels on each side: a caption at x 10, 20 wide, covers 10 to 29
                // and blocks 8 to 31, so in its rows an end at 32 is the first that passes.
                for (const QRect& r : placed)
                    QVERIFY2(!r.adjusted(-2, -2, 2, 2).contains(l.to),
                             qPrintable(from->Caption() + " points into a caption"));
                // Long enough to be seen as a line.
                const QPoint start = LeaderLines::start(l.from->geometry(), l.to);
                // Horizontal and vertical distance are summed: 3 and 3 pass, 3 and 2 fail.
                QVERIFY2((start - l.to).manhattanLength() >= 6, qPrintable(from->Caption()));
                if (box->objectName() == photo) ++leadersOnPhoto;
            }
        }
        QCOMPARE(onPhoto, captions);
        QCOMPARE(leadersOnPhoto, leaders);
    }
};

QTEST_MAIN(PhotoCaptions)
#include "test_photo_captions.moc"
