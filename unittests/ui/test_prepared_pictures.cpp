#include <QImage>
#include <QPixmapCache>
#include <QtTest>

#include "support/fixture.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

namespace {

// A window whose load shows one picture covering its box; `atBuild` runs while its controls
// are made, before the load.
class Shows : public ui::Form {
  public:
    Shows() : ui::Form("Shows") {}
    static inline QString shown;
    static inline std::function<void(ui::PictureBox&)> atBuild;

  protected:
    void setup() override {
        auto& box = add<ui::PictureBox>("Picture1", 0, 0, 3000, 1500);
        if (atBuild) atBuild(box);
    }
    void Form_Load() override {
        auto& box = control<ui::PictureBox>("Picture1");
        box.setPicture(ui::loadPictureCovering(shown, box.size()));
    }
};

}  // namespace

// The pictures decoded ahead for the windows a menu opens: within a budget, none that Qt's
// cache holds, one menu's at a time, and each the picture the window's load would decode.
class PreparedPicturesTest : public QObject {
    Q_OBJECT

    static void writePhoto(testing::Fixture& f, const QString& name, QColor colour) {
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(colour);
        photo.setPixelColor(0, 0, Qt::white);
        QVERIFY(photo.save(f.path(name)));
    }

  private slots:
    void init() { QPixmapCache::clear(); }
    void cleanup() { ui::preparePicturesAhead({}); }

    // Three windows of two pictures each, 200 × 100 (80,000 bytes decoded) but for the last
    // one, the whole 400 × 300 picture (480,000 bytes): the budget takes the first ones named
    // up to its bytes and skips what goes beyond it; a picture two windows share counts once.
    void budgetTakesTheFirstNamed_data() {
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<QStringList>("prepared");
        const QStringList all = {"a.png", "b.png", "c.png", "d.png", "e.png"};
        QTest::newRow("none") << qint64(79'999) << QStringList{};
        QTest::newRow("first window") << qint64(160'000) << QStringList{"a.png", "b.png"};
        QTest::newRow("shared counts once")
            << qint64(240'000) << QStringList{"a.png", "b.png", "c.png"};
        QTest::newRow("a big one skipped, later small ones taken")
            << qint64(400'000) << QStringList{"a.png", "b.png", "c.png", "d.png"};
        QTest::newRow("all") << qint64(1'000'000) << all;
    }
    void budgetTakesTheFirstNamed() {
        QFETCH(qint64, budget);
        QFETCH(QStringList, prepared);
        testing::Fixture f;
        for (const char* n : {"a.png", "b.png", "c.png", "d.png", "e.png"})
            writePhoto(f, QString::fromLatin1(n), Qt::darkGreen);
        const QSize area(200, 100);
        auto at = [&](const char* n, QSize cover) {
            return ui::PictureAhead{f.path(QString::fromLatin1(n)), cover};
        };
        ui::setPicturesAhead("W1", [=] {
            return std::vector{at("a.png", area), at("b.png", area)};
        });
        ui::setPicturesAhead("W2", [=] {
            return std::vector{at("b.png", area), at("c.png", area), at("e.png", QSize())};
        });
        ui::setPicturesAhead("W3", [=] { return std::vector{at("d.png", area)}; });
        ui::preparePicturesAhead({"W1", "W2", "W3"}, budget);
        QCOMPARE(ui::picturesWaitingAhead(), int(prepared.size()));
        for (const char* n : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
            const QSize cover = QLatin1String(n) == QLatin1String("e.png") ? QSize() : area;
            const std::optional<QImage> taken = ui::takePreparedPicture(f.path(n), cover);
            QCOMPARE(bool(taken), prepared.contains(QString::fromLatin1(n)));
            if (taken && cover.isValid()) QCOMPARE(*taken, ui::decodeCovering(f.path(n), cover));
        }
    }

    // A picture Qt's cache holds at its size is not decoded again; the next menu lets go of
    // what the last one prepared and no load took, and a load still gets what it asks for.
    void cachedSkippedAndTheLastMenusLetGo() {
        testing::Fixture f;
        writePhoto(f, "a.png", Qt::darkGreen);
        writePhoto(f, "b.png", Qt::darkRed);
        const QSize area(200, 100);
        ui::setPicturesAhead("W1", [&] {
            return std::vector<ui::PictureAhead>{{f.path("a.png"), area}};
        });
        ui::setPicturesAhead("W2", [&] {
            return std::vector<ui::PictureAhead>{{f.path("b.png"), area}};
        });
        const QPixmap shown = ui::loadPictureCovering(f.path("a.png"), area);
        ui::preparePicturesAhead({"W1", "W2"});
        QCOMPARE(ui::picturesWaitingAhead(), 1);
        QVERIFY(!ui::takePreparedPicture(f.path("a.png"), area));
        ui::preparePicturesAhead({"W1"});
        QCOMPARE(ui::picturesWaitingAhead(), 0);
        QVERIFY(!ui::takePreparedPicture(f.path("b.png"), area));
        QCOMPARE(ui::loadPictureCovering(f.path("b.png"), area).toImage(),
                 ui::decodeCovering(f.path("b.png"), area));
        // Named but gone by now: nothing to decode.
        ui::setPicturesAhead("W3", [&] {
            return std::vector<ui::PictureAhead>{{f.path("c.png"), area}};
        });
        ui::preparePicturesAhead({"W3"});
        QCOMPARE(ui::picturesWaitingAhead(), 0);
    }

    // Many pictures prepared at once and taken at once, before the workers can have come to
    // most of them: each taker gets its own picture whole, whoever decoded it.
    void takenBeforeItsWorkerBegan() {
        testing::Fixture f;
        std::vector<ui::PictureAhead> named;
        for (int i = 0; i < 24; ++i) {
            const QString name = QStringLiteral("p%1.png").arg(i);
            writePhoto(f, name, QColor::fromHsv(i * 15, 200, 200));
            named.push_back({f.path(name), QSize(100 + i, 80)});
        }
        ui::setPicturesAhead("W", [&] { return named; });
        ui::preparePicturesAhead({"W"});
        for (const ui::PictureAhead& p : named) {
            const std::optional<QImage> taken = ui::takePreparedPicture(p.path, p.cover);
            QVERIFY(taken);
            QCOMPARE(*taken, ui::decodeCovering(p.path, p.cover));
        }
        QCOMPARE(ui::picturesWaitingAhead(), 0);
    }

    // Opening a window decodes, while its controls are made, what it names for its load or,
    // naming nothing, what its load showed the last time; what the load then does not show is
    // let go, and a picture Qt's cache holds at its size is not decoded again.
    void openingDecodesWhatTheLoadShows() {
        testing::Fixture f;
        writePhoto(f, "a.png", Qt::darkGreen);
        writePhoto(f, "b.png", Qt::darkRed);
        writePhoto(f, "c.png", Qt::darkBlue);
        ui::forms().add<Shows>("Shows");
        QSize area;
        QStringList preparedAtBuild;
        Shows::atBuild = [&](ui::PictureBox& box) {
            area = box.size();
            for (const char* n : {"a.png", "b.png", "c.png"})
                if (std::optional<QImage> p = ui::takePreparedPicture(f.path(n), area)) {
                    QCOMPARE(*p, ui::decodeCovering(f.path(n), area));
                    preparedAtBuild << QString::fromLatin1(n);
                }
        };
        auto open = [&](const char* shown, bool clearCache = true) {
            if (clearCache) QPixmapCache::clear();
            preparedAtBuild.clear();
            Shows::shown = f.path(shown);
            ui::forms().show("Shows");
            ui::forms().unload("Shows");
            ui::FormRegistry::flushDeletes();
        };
        open("a.png");
        QCOMPARE(preparedAtBuild, QStringList{});
        open("a.png");
        QCOMPARE(preparedAtBuild, QStringList{"a.png"});
        open("a.png", false);
        QCOMPARE(preparedAtBuild, QStringList{});

        // Not taken (the build above took it): the load shows another picture now.
        Shows::atBuild = [&](ui::PictureBox& box) { area = box.size(); };
        open("b.png");
        QVERIFY(!ui::takePreparedPicture(f.path("a.png"), area));
        Shows::atBuild = [&](ui::PictureBox& box) {
            for (const char* n : {"a.png", "b.png", "c.png"})
                if (ui::takePreparedPicture(f.path(n), box.size()))
                    preparedAtBuild << QString::fromLatin1(n);
        };
        open("b.png");
        QCOMPARE(preparedAtBuild, QStringList{"b.png"});

        // What the window names comes before what it showed.
        ui::setPicturesAhead("Shows", [&] {
            return std::vector<ui::PictureAhead>{{f.path("c.png"), area}};
        });
        open("b.png");
        QCOMPARE(preparedAtBuild, QStringList{"c.png"});
        ui::setPicturesAhead("Shows", {});
        Shows::atBuild = {};
        QCOMPARE(ui::picturesWaitingAhead(), 0);
    }
};

QTEST_MAIN(PreparedPicturesTest)
#include "test_prepared_pictures.moc"
