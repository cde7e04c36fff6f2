// The labelling tests' own drawings: every picture a table names is drawn (or has its file),
// no two drawings of one test look alike, the leader lines run from the fields to the parts
// they name, and a picture file of the same name takes a drawing's place.

#include <QPainter>
#include <QtTest>

#include "content/labelling_content.h"
#include "content/test_content.h"
#include "quizzes/labelling/drawings.h"
#include "quizzes/labelling/labelling_table.h"
#include "quizzes/labelling/labelling_window.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "support/leader_ends.h"
#include "ui/forms.h"
#include "ui/tab_control.h"

using quizzes::LabellingBox;
using quizzes::LabellingField;
using quizzes::LabellingTest;

namespace {

constexpr int kTwips = 15;
constexpr int kFieldHeight = 255;

QSize pixels(const LabellingBox& b) {
    return QSize(b.width / kTwips, b.height / kTwips);
}

// The boxes of a test that hold a drawing, each subject once.
QList<const LabellingBox*> drawn(const LabellingTest& t) {
    QList<const LabellingBox*> boxes;
    QStringList seen;
    for (const LabellingBox& b : t.boxes)
        if (b.drawing && !seen.contains(QString::fromUtf8(b.drawing))) {
            seen << QString::fromUtf8(b.drawing);
            boxes << &b;
        }
    return boxes;
}

// Where the drawings are saved to be looked at.
QString pictureFolder() {
    const QString shots = qEnvironmentVariable("FLAVINKA_SHOTS");
    const QString dir = shots.isEmpty() ? QDir::tempPath() + "/flavinka_drawings" : shots;
    QDir().mkpath(dir);
    return dir;
}

QImage flattened(const QPixmap& pm, const QSize& size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), size), pm);
    return img;
}

// Drawn in, as against the paper; the colour alone does not tell two drawings apart.
bool ink(const QColor& c) {
    return (255 - c.red()) + (255 - c.green()) + (255 - c.blue()) > 90;
}

// The outline of a drawing: its inked pixels next to paper.
QList<QList<bool>> outline(const QImage& img) {
    QList<QList<bool>> edge(img.height(), QList<bool>(img.width(), false));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!ink(img.pixelColor(x, y))) continue;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = QPoint(x, y) + d;
                if (!img.rect().contains(q) || !ink(img.pixelColor(q))) edge[y][x] = true;
            }
        }
    return edge;
}

// The share of the outline of `a` that has no outline of `b` within a pixel.
double unmatched(const QList<QList<bool>>& a, const QList<QList<bool>>& b) {
    int all = 0, apart = 0;
    for (int y = 0; y < a.size(); ++y)
        for (int x = 0; x < a[y].size(); ++x) {
            if (!a[y][x]) continue;
            ++all;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int yy = y + dy, xx = x + dx;
                    near = yy >= 0 && yy < b.size() && xx >= 0 && xx < b[yy].size() && b[yy][xx];
                }
            if (!near) ++apart;
        }
    return all ? double(apart) / all : 0;
}

// How far two pictures of the same size differ in their shapes: the larger share of either
// outline that the other does not follow.
double difference(const QImage& a, const QImage& b) {
    const auto ea = outline(a), eb = outline(b);
    return qMax(unmatched(ea, eb), unmatched(eb, ea));
}

// The share of pixels that are not the background.
double inked(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return double(n) / (img.width() * img.height());
}

QPoint pixel(QPointF twips) {
    return QPoint(int(twips.x() / kTwips), int(twips.y() / kTwips));
}

// The two pictures differ at `twips` of the box or beside it.
bool differsNear(const QImage& a, const QImage& b, QPointF twips) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = pixel(twips) + QPoint(dx, dy);
            if (a.rect().contains(q) && a.pixelColor(q) != b.pixelColor(q)) return true;
        }
    return false;
}

// A pixel at `twips` of the box or beside it that is none of the `ground` colours.
bool inkNear(const QImage& img, QPointF twips, const QList<QColor>& ground) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = pixel(twips) + QPoint(dx, dy);
            if (img.rect().contains(q) && !ground.contains(img.pixelColor(q))) return true;
        }
    return false;
}

// What each part the fields name is drawn in, as a textbook colours it: the fill of the part
// and the lines of its own drawing. The leader of a field must end on one of them.
QList<QColor> partColours(const QString& term) {
    const QColor cream(250, 245, 225), ink(60, 60, 55), ribosome(70, 40, 60);
    const QHash<QString, QList<QColor>> colours = {
        {QStringLiteral("ribozomy"), {ribosome}},
        // A strand of cytoplasm with a fine tube in its middle: at the picture's size the two
        // run together.
        {QStringLiteral("napojení na další buňky"),
         {ink, cream, QColor(123, 121, 112), QColor(155, 152, 140), QColor(187, 184, 170)}},
        {QStringLiteral("endoplazmatické retikulum drsné"), {QColor(200, 110, 150), ribosome}},
        {QStringLiteral("jádro"), {QColor(220, 195, 235), QColor(170, 130, 190)}},
        {QStringLiteral("jadérko"), {QColor(110, 50, 130)}},
        {QStringLiteral("endoplazmatické retikulum hladké"), {QColor(182, 100, 136), cream}},
        {QStringLiteral("mitochondrie"), {QColor(240, 170, 120), QColor(150, 70, 40)}},
        {QStringLiteral("Golgiho aparát"), {QColor(220, 170, 40), QColor(183, 142, 33)}},
        {QStringLiteral("cytoplazma"), {cream}},
        {QStringLiteral("chloroplasty s chlorofylem"),
         {QColor(100, 185, 70), QColor(40, 130, 40), QColor(30, 100, 30)}},
        {QStringLiteral("plazmatická membrána"), {QColor(200, 120, 60)}},
        {QStringLiteral("vakuola"), {QColor(200, 225, 250)}},
        {QStringLiteral("buněčná stěna"), {QColor(170, 150, 90), QColor(131, 115, 69)}},
        {QStringLiteral("výtrusy"), {QColor(190, 140, 60), QColor(146, 108, 46)}},
        {QStringLiteral("klíčící výtrus"), {QColor(190, 140, 60), QColor(146, 108, 46)}},
        {QStringLiteral("prvoklíček"), {QColor(140, 190, 90), QColor(55, 105, 40)}},
        {QStringLiteral("pelatky"), {QColor(255, 149, 46), QColor(196, 108, 33)}},
        {QStringLiteral("zárodečníky"),
         {QColor(200, 160, 110), QColor(250, 240, 200), QColor(181, 100, 31)}},
    };
    return colours.value(term);
}

}  // namespace

class LabellingDrawingTests : public QObject {
    Q_OBJECT
  private slots:
    void init() { f_ = std::make_unique<testing::Fixture>(); }
    void cleanup() { f_.reset(); }

    // Every picture the tables name is one we draw (or one the content tree has).
    void everyPictureDrawn_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("subject");
        for (const LabellingTest& t : quizzes::labellingTests())
            for (const LabellingBox& b : t.boxes)
                if (b.drawing)
                    QTest::addRow("%s %s", t.form, b.name)
                        << QString::fromUtf8(t.form) << QString::fromUtf8(b.name)
                        << QString::fromUtf8(b.drawing);
    }
    void everyPictureDrawn() {
        QFETCH(QString, subject);
        QVERIFY2(quizzes::hasDrawing(subject) || !quizzes::drawingFile(subject).isEmpty(),
                 qPrintable(subject));
    }

    // Each drawing at its box's size: saved to be looked at, and not an empty card.
    void drawingsSaved() {
        const QString dir = pictureFolder();
        int saved = 0;
        for (const LabellingTest& t : quizzes::labellingTests())
            for (const LabellingBox* b : drawn(t)) {
                const QString subject = QString::fromUtf8(b->drawing);
                const QPixmap pm = quizzes::ownDrawing(subject, pixels(*b));
                QCOMPARE(pm.size(), pixels(*b).expandedTo(QSize(8, 8)));
                const QString file = dir + "/" + QString::fromUtf8(t.form) + "_" +
                                     QString::fromUtf8(b->name) + ".png";
                QVERIFY(pm.save(file));
                ++saved;
                const double share = inked(flattened(pm, pm.size()));
                QVERIFY2(share > 0.04, qPrintable(subject + ": " + QString::number(share)));
            }
        QVERIFY(saved >= 39);
        qInfo("drawings saved in %s", qPrintable(dir));
    }

    // A pupil tells the pictures of one test apart at a glance: of any two, at least 15 % of
    // one's outline lies away from the other's (stand-ins that differ in a few dots on one
    // shape stay near 10 %).
    void noTwoAlike_data() {
        QTest::addColumn<QString>("form");
        for (const LabellingTest& t : quizzes::labellingTests())
            if (drawn(t).size() > 1) QTest::newRow(t.form) << QString::fromUtf8(t.form);
    }
    void noTwoAlike() {
        QFETCH(QString, form);
        const QList<const LabellingBox*> boxes = drawn(*quizzes::labellingTest(form));
        for (int i = 0; i < boxes.size(); ++i)
            for (int j = i + 1; j < boxes.size(); ++j) {
                // Both at the size of the smaller box, as drawn for it.
                const QSize size = pixels(*boxes[i]).width() * pixels(*boxes[i]).height() <
                                           pixels(*boxes[j]).width() * pixels(*boxes[j]).height()
                                       ? pixels(*boxes[i])
                                       : pixels(*boxes[j]);
                const QString a = QString::fromUtf8(boxes[i]->drawing);
                const QString b = QString::fromUtf8(boxes[j]->drawing);
                const double d = difference(flattened(quizzes::ownDrawing(a, size), size),
                                            flattened(quizzes::ownDrawing(b, size), size));
                QVERIFY2(
                    d > 0.15,
                    qPrintable(QStringLiteral("%1 and %2 differ in %3 only").arg(a, b).arg(d)));
            }
    }

    // The fields beside a drawing point at their parts: each has its part, drawn there, and a
    // leader line from the field to it; the fields stay inside the box and apart.
    void fieldsPointAtParts_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("fields");
        QTest::newRow("cell") << "Form45"
                              << "Picture3" << 13;
        QTest::newRow("spores") << "Form102"
                                << "Picture12" << 3;
        QTest::newRow("antheridia") << "Form102"
                                    << "Picture11" << 1;
        QTest::newRow("archegonia") << "Form102"
                                    << "Picture10" << 1;
    }
    void fieldsPointAtParts() {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(int, fields);
        const LabellingTest& t = *quizzes::labellingTest(form);
        const LabellingBox* b = nullptr;
        for (const LabellingBox& candidate : t.boxes)
            if (QString::fromUtf8(candidate.name) == box) b = &candidate;
        QVERIFY(b && b->drawing);
        const QString subject = QString::fromUtf8(b->drawing);
        const QImage plain = flattened(quizzes::ownDrawing(subject, pixels(*b), false), pixels(*b));
        const QImage lined = flattened(quizzes::ownDrawing(subject, pixels(*b)), pixels(*b));
        // The ground a part must stand out from: the paper, and in the cell the cytoplasm.
        QList<QColor> ground = {QColor(Qt::white)};
        const QString cytoplasm = QStringLiteral("cytoplazma");
        if (const auto c = quizzes::drawingPart(subject, cytoplasm))
            ground << plain.pixelColor(pixel(*c));
        const QRectF inside(0, 0, b->width, b->height);
        const QList<QPointF> dots = testing::leaderDots(plain, lined, QColor(60, 60, 55));
        QList<QRectF> placed;
        for (const LabellingField& f : t.fields) {
            // Not the captions that stand over the box.
            if (!f.on || QString::fromUtf8(f.on) != box || f.place == quizzes::Place::Above)
                continue;
            const QString answer = QString::fromUtf8(f.answer);
            QCOMPARE(f.place, quizzes::Place::At);
            const QRectF r(f.left, f.top, f.width, kFieldHeight);
            QVERIFY2(inside.contains(r), qPrintable(answer));
            for (const QRectF& other : placed) QVERIFY2(!other.intersects(r), qPrintable(answer));
            placed << r;
            const std::optional<QPointF> part = quizzes::drawingPart(subject, answer);
            QVERIFY2(part, qPrintable(answer));
            QVERIFY2(inside.contains(*part), qPrintable(answer));
            QVERIFY2(!r.contains(*part), qPrintable(answer + " covers its part"));
            // Something drawn at the part, and the line half way from the field's edge.
            if (answer != cytoplasm) QVERIFY2(inkNear(plain, *part, ground), qPrintable(answer));
            const QPointF edge(qBound(r.left(), part->x(), r.right()),
                               qBound(r.top(), part->y(), r.bottom()));
            QVERIFY2(differsNear(plain, lined, (edge + *part) / 2),
                     qPrintable(answer + ": no leader line"));
            // Found in the pictures alone: the line that leaves the field ends on the part
            // the field names, in that part's own colour.
            const QRect field(pixel(r.topLeft()), pixel(r.bottomRight()));
            const std::optional<QPointF> end = testing::leaderEnd(plain, lined, field, dots);
            QVERIFY2(end, qPrintable(answer + ": no line leaves the field"));
            const QList<QColor> colours = partColours(answer);
            QVERIFY2(!colours.isEmpty(), qPrintable(answer + ": no colour known"));
            QVERIFY2(testing::showsColour(plain, *end, colours),
                     qPrintable(QStringLiteral("%1: its line ends at %2,%3 on %4")
                                    .arg(answer)
                                    .arg(end->x())
                                    .arg(end->y())
                                    .arg(plain.pixelColor(end->toPoint()).name())));
        }
        QCOMPARE(placed.size(), fields);
    }

    // A picture file of the drawing's name in the content tree shows in its place; without
    // it, our drawing shows.
    void fileReplacesDrawing() {
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
        content::writeLabellingContent(f_->root(), true);
        const QString subject = QStringLiteral("hrozen");
        QVERIFY(quizzes::drawingFile(subject).isEmpty());
        QImage red(88, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        QDir().mkpath(f_->path("soubory/kresby"));
        QVERIFY(red.save(f_->path("soubory/kresby/hrozen.png")));
        QCOMPARE(quizzes::drawingFile(subject), f_->path("soubory/kresby/hrozen.png"));
        auto& w = ui::forms().show("Form85");
        const QImage shown = w.control<ui::PictureBox>("Picture3").Picture().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
        // Its neighbour has no file: our drawing, not a red card.
        const QImage klas = w.control<ui::PictureBox>("Picture5").Picture().toImage();
        QCOMPARE(klas, quizzes::ownDrawing("klas", klas.size()).toImage());
        ui::forms().unloadAll();
        testing::settle();
    }

    // A folder of drawing files made while the program runs counts from the next load on.
    void fileAddedWhileRunningShowsAtTheNextLoad() {
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
        content::writeLabellingContent(f_->root(), true);
        {
            auto& w = ui::forms().show("Form85");
            const QImage own = w.control<ui::PictureBox>("Picture3").Picture().toImage();
            QCOMPARE(own, quizzes::ownDrawing("hrozen", own.size()).toImage());
        }
        ui::forms().unloadAll();
        testing::settle();
        QImage red(88, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        QDir().mkpath(f_->path("soubory/kresby"));
        QVERIFY(red.save(f_->path("soubory/kresby/hrozen.png")));
        auto& w = ui::forms().show("Form85");
        const QImage shown = w.control<ui::PictureBox>("Picture3").Picture().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
        ui::forms().unloadAll();
        testing::settle();
    }

    // Every drawing is on its box once the box shows: after START, on each tab chosen.
    void drawingsShowWithTheirPanel_data() {
        QTest::addColumn<QString>("form");
        for (const LabellingTest& t : quizzes::labellingTests())
            if (!drawn(t).isEmpty()) QTest::newRow(t.form) << QString::fromUtf8(t.form);
    }
    void drawingsShowWithTheirPanel() {
        QFETCH(QString, form);
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
        content::writeLabellingContent(f_->root(), true);
        auto& w = static_cast<quizzes::LabellingWindow&>(ui::forms().show(form));
        w.control<ui::CommandButton>(QString::fromUtf8(w.test().start)).click();
        const bool tabbed = w.test().panels == quizzes::Panels::Tabbed;
        const int tabs = tabbed ? w.control<ui::TabControl>("SSTab1").Tabs() : 1;
        QStringList shown;
        for (int tab = 0; tab < tabs; ++tab) {
            if (tabbed) w.control<ui::TabControl>("SSTab1").setTab(tab);
            QCoreApplication::processEvents();
            for (const LabellingBox& b : w.test().boxes) {
                auto& box = w.control<ui::PictureBox>(QString::fromUtf8(b.name));
                if (!b.drawing || !box.widget()->isVisible()) continue;
                QVERIFY2(!box.pixmap().isNull(), b.name);
                shown << QString::fromUtf8(b.name);
            }
        }
        QVERIFY(!shown.isEmpty());
        ui::forms().unloadAll();
        testing::settle();
    }

    // A file that cannot be read as a picture leaves the drawing.
    void unreadableFileKeepsDrawing() {
        QDir().mkpath(f_->path("soubory/kresby"));
        f_->writeFile("soubory/kresby/klas.png", "not a picture");
        const QSize size(88, 100);
        QCOMPARE(quizzes::storedDrawing("klas", size).toImage(),
                 quizzes::ownDrawing("klas", size).toImage());
    }

  private:
    std::unique_ptr<testing::Fixture> f_;
};

QTEST_MAIN(LabellingDrawingTests)
#include "test_labelling_drawings.moc"
