#include <QImage>
#include <QPixmapCache>
#include <QtTest>

#include "common/runtime_error.h"
#include "support/fixture.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/prepared_pictures.h"

// The pictures of one window's load: each file decoded once for the boxes of one size that show
// it, those out of sight only when they first show.
class PictureLoadsTest : public QObject {
    Q_OBJECT

    static void writePhoto(testing::Fixture& f, const char* name, QColor colour, QSize size) {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(colour);
        photo.setPixelColor(0, 0, Qt::white);  // a corner that cutting the overflow moves
        QVERIFY(photo.save(f.path(name)));
    }

  private slots:
    void init() { QPixmapCache::clear(); }

    // Three boxes of one size that show the same file share one decoding and one picture; a
    // box of another size and another file are decoded each for itself; every box gets what
    // a load of its own would have given it.
    void eachFileDecodedOncePerLoad() {
        testing::Fixture f;
        writePhoto(f, "pozadi.png", Qt::darkGreen, {400, 300});
        writePhoto(f, "list.png", Qt::yellow, {200, 200});
        QWidget window;
        window.resize(800, 600);
        std::vector<std::unique_ptr<ui::PictureBox>> boxes;
        const QList<QPair<QSize, const char*>> made = {{{200, 100}, "pozadi.png"},
                                                       {{200, 100}, "pozadi.png"},
                                                       {{120, 90}, "pozadi.png"},
                                                       {{200, 100}, "list.png"},
                                                       {{200, 100}, "pozadi.png"}};
        const int before = ui::coveringDecodes();
        {
            ui::PictureLoads loads;
            for (const auto& [size, file] : made) {
                boxes.push_back(std::make_unique<ui::PictureBox>(&window, "Picture"));
                boxes.back()->resize(size);
                loads.cover(*boxes.back(), f.path(file));
            }
        }  // the load ends; the boxes get their pictures as they show, or when asked
        for (const auto& box : boxes) QVERIFY(box->hasPicture());
        QCOMPARE(ui::coveringDecodes() - before, 3);
        for (int i = 0; i < made.size(); ++i) {
            QCOMPARE(boxes[size_t(i)]->Picture().toImage(),
                     ui::decodeCovering(f.path(made[i].second), made[i].first));
        }
        QCOMPARE(boxes[1]->Picture().cacheKey(), boxes[0]->Picture().cacheKey());
        QCOMPARE(boxes[4]->Picture().cacheKey(), boxes[0]->Picture().cacheKey());
        // A later load finds them decoded.
        const int compared = ui::coveringDecodes();
        ui::PictureLoads again;
        ui::PictureBox more(&window, "Picture9");
        more.resize(200, 100);
        again.cover(more, f.path("pozadi.png"));
        again.finish();
        QCOMPARE(ui::coveringDecodes(), compared);
        QCOMPARE(more.Picture().cacheKey(), boxes[0]->Picture().cacheKey());
    }

    // A box in a hidden panel is not decoded at the load; it is when the panel first shows,
    // with the panel's other boxes, at the size the box had in the load. Asked for its picture
    // before, it decodes then.
    void hiddenPanelDecodesWhenItShows() {
        testing::Fixture f;
        writePhoto(f, "a.png", Qt::red, {300, 300});
        writePhoto(f, "b.png", Qt::blue, {300, 300});
        writePhoto(f, "c.png", Qt::green, {300, 300});
        QWidget window;
        window.resize(800, 600);
        ui::PictureBox shown(&window, "Picture1");
        shown.resize(100, 100);
        QWidget panel(&window);
        panel.hide();
        ui::PictureBox first(&panel, "Picture2"), second(&panel, "Picture3");
        first.resize(150, 100);
        second.resize(150, 100);
        QWidget otherPanel(&window);
        otherPanel.hide();
        ui::PictureBox asked(&otherPanel, "Picture4");
        asked.resize(100, 100);
        const int before = ui::coveringDecodes();
        {
            ui::PictureLoads loads;
            loads.cover(shown, f.path("a.png"));
            loads.cover(first, f.path("b.png"));
            loads.cover(second, f.path("c.png"));
            loads.cover(asked, f.path("a.png"));
        }
        QVERIFY(shown.hasPicture());
        QCOMPARE(ui::coveringDecodes() - before, 1);
        window.show();
        QCOMPARE(ui::coveringDecodes() - before, 1);
        first.resize(300, 300);  // after the load: the picture keeps the load's size
        panel.show();
        QCOMPARE(ui::coveringDecodes() - before, 3);
        QCOMPARE(first.Picture().toImage(), ui::decodeCovering(f.path("b.png"), {150, 100}));
        QCOMPARE(second.Picture().toImage(), ui::decodeCovering(f.path("c.png"), {150, 100}));
        QCOMPARE(ui::coveringDecodes() - before, 5);  // the two just made to compare with

        QVERIFY(asked.hasPicture());  // hidden, but asked for
        QCOMPARE(asked.Picture().toImage(), ui::decodeCovering(f.path("a.png"), {100, 100}));
    }

    // The window's own picture decodes beside its boxes' and comes when the window shows;
    // one set on the window meanwhile takes its place.
    void windowPictureComesAsItShows() {
        testing::Fixture f;
        writePhoto(f, "pozadi.png", Qt::darkGreen, {400, 300});
        writePhoto(f, "list.png", Qt::yellow, {200, 200});
        struct Window : ui::Form {
            Window() : ui::Form("W") {}
            QString background, leaf;
            QPixmap own;
            void setup() override { add<ui::PictureBox>("Picture1", 150, 150, 1500, 1500); }
            void Form_Load() override {
                ui::PictureLoads loads;
                setPictureLater(loads.coverLater(background, QSize(300, 200)));
                loads.cover(control<ui::PictureBox>("Picture1"), leaf);
                if (!own.isNull()) setPicture(own);
            }
        };
        for (bool setMeanwhile : {false, true}) {
            Window w;
            w.background = f.path("pozadi.png");
            w.leaf = f.path("list.png");
            if (setMeanwhile) {
                w.own = QPixmap(10, 10);
                w.own.fill(Qt::black);
            }
            w.Load();
            w.Show();
            QVERIFY(w.window()->isVisible());
            if (setMeanwhile)
                QCOMPARE(w.Picture().cacheKey(), w.own.cacheKey());
            else
                QCOMPARE(w.Picture().toImage(),
                         ui::decodeCovering(f.path("pozadi.png"), QSize(300, 200)));
            auto& box = w.control<ui::PictureBox>("Picture1");
            QCOMPARE(box.pixmap().toImage(), ui::decodeCovering(f.path("list.png"), box.size()));
        }
    }

    // A picture the window sets on a box itself after the load named its file takes the
    // file's place, shown or not.
    void pictureSetMeanwhileStays() {
        testing::Fixture f;
        writePhoto(f, "a.png", Qt::red, {300, 300});
        QWidget window;
        ui::PictureBox shown(&window, "Picture1");
        shown.resize(100, 100);
        QWidget panel(&window);
        panel.hide();
        ui::PictureBox hidden(&panel, "Picture2");
        hidden.resize(100, 100);
        QPixmap own(10, 10);
        own.fill(Qt::black);
        {
            ui::PictureLoads loads;
            loads.cover(shown, f.path("a.png"));
            loads.cover(hidden, f.path("a.png"));
            shown.setPicture(own);
            hidden.setPicture(own);
        }
        window.show();
        panel.show();
        QCOMPARE(shown.Picture().cacheKey(), own.cacheKey());
        QCOMPARE(hidden.Picture().cacheKey(), own.cacheKey());
    }

    // A box given its picture at its first paint: decoding since the load, it is not waited
    // for as the window shows; the box's first paint, or asking for the picture, takes it. A
    // box covered by another in front of it is never painted and never waits.
    void pictureTakenAtFirstPaint() {
        testing::Fixture f;
        writePhoto(f, "a.png", Qt::red, {300, 300});
        writePhoto(f, "b.png", Qt::blue, {300, 300});
        QWidget window;
        window.resize(200, 200);
        ui::PictureBox seen(&window, "Picture1");
        seen.setGeometry(0, 0, 100, 100);
        ui::PictureBox under(&window, "Picture2");
        under.setGeometry(100, 0, 100, 100);
        QWidget cover(&window);
        cover.setGeometry(100, 0, 100, 100);
        cover.setAutoFillBackground(true);
        const int before = ui::coveringDecodes();
        {
            ui::PictureLoads loads;
            loads.cover(seen, f.path("a.png"), true);
            loads.cover(under, f.path("b.png"), true);
        }
        window.show();
        QVERIFY(seen.pixmap().isNull());  // shown, not yet painted
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!seen.pixmap().isNull());
        QCOMPARE(seen.pixmap().toImage(), ui::decodeCovering(f.path("a.png"), {100, 100}));
        QVERIFY(under.pixmap().isNull());
        QCOMPARE(under.Picture().toImage(), ui::decodeCovering(f.path("b.png"), {100, 100}));
        QCOMPARE(ui::coveringDecodes() - before, 4);  // two for the boxes, two to compare with
    }

    // A window that cannot be sized decodes only the top left corner its client area shows:
    // the same pixels as the whole picture there; a picture smaller than the area is whole.
    void cornerOfThePicture_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("smaller area") << QSize(120, 80) << QSize(120, 80);
        QTest::newRow("wider area") << QSize(500, 80) << QSize(300, 80);
        QTest::newRow("larger area") << QSize(500, 400) << QSize(300, 200);
    }
    void cornerOfThePicture() {
        QFETCH(QSize, area);
        QFETCH(QSize, expected);
        testing::Fixture f;
        QImage photo(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y, 7));
        QVERIFY(photo.save(f.path("pozadi.png")));
        const QImage corner = ui::loadPictureCorner(f.path("pozadi.png"), area).toImage();
        QCOMPARE(corner.size(), expected);
        QCOMPARE(corner.convertToFormat(QImage::Format_RGB32),
                 photo.copy(QRect(QPoint(0, 0), expected)));
        QVERIFY_THROWS_EXCEPTION(common::RuntimeError,
                                 ui::loadPictureCorner(f.path("missing.png"), area));
    }

    // A missing file and a file that is no picture are refused when the load names them, as a
    // load of the picture itself refuses them, and the box is left alone.
    void refusedAtOnce_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "chybi.jpg" << int(common::ErrFileNotFound);
        QTest::newRow("no picture") << "text.jpg" << int(common::ErrInvalidPicture);
    }
    void refusedAtOnce() {
        QFETCH(QString, file);
        QFETCH(int, error);
        testing::Fixture f;
        f.writeFile("text.jpg", "no picture here");
        QWidget window;
        ui::PictureBox box(&window, "Picture1");
        box.resize(100, 100);
        int raised = 0;
        try {
            ui::PictureLoads loads;
            loads.cover(box, f.path(file));
        } catch (const common::RuntimeError& e) {
            raised = e.number();
        }
        QCOMPARE(raised, error);
        QVERIFY(!box.hasPicture());
        raised = 0;
        try {
            ui::PictureLoads loads;
            (void)loads.coverLater(f.path(file), box.size());
        } catch (const common::RuntimeError& e) {
            raised = e.number();
        }
        QCOMPARE(raised, error);
        raised = 0;
        try {
            (void)ui::loadPictureCovering(f.path(file), box.size());
        } catch (const common::RuntimeError& e) {
            raised = e.number();
        }
        QCOMPARE(raised, error);
    }
};

QTEST_MAIN(PictureLoadsTest)
#include "test_picture_loads.moc"
