#include <QImageWriter>
#include <QtTest>

#include "core/history.h"
#include "core/seasons.h"
#include "shell/start/background_window.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"
#include "ui/twips.h"

namespace {
shell::BackgroundWindow& background(ui::Form& f) {
    return dynamic_cast<shell::BackgroundWindow&>(f);
}

// A photo with detail in every row and column, so that a row or a column out of place or
// decoded differently shows.
QImage detailedPhoto(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3) % 256, (x * x + y) % 251, (y * 5 + (x ^ y)) % 256);
    }
    return image;
}

// What Image1 puts on the screen.
QImage shownPhoto(ui::Form& w) {
    return w.control<ui::Image>("Image1").grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage decodedPhoto(const QString& path, const QSize& area) {
    return ui::decodeCovering(path, area).convertToFormat(QImage::Format_RGB32);
}

// The area the photo is read for: the screen below the strip of labels.
QSize photoArea(const QSize& screen) {
    return QSize(screen.width(), screen.height() - ui::toPixels(360));
}

// The window sized as the program's covers its screen; the headless screen has its own size.
void resizeWindow(ui::Form& w, const QSize& size) {
    w.window()->showNormal();
    w.window()->resize(size);
    QCoreApplication::processEvents();
    QCOMPARE(w.window()->size(), size);
}
}  // namespace

class Background : public QObject {
    Q_OBJECT
  private slots:
    void seasonalPhoto_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<QString>("file");
        const int normal = 24000, wide = 24015;
        QTest::newRow("22 Sep") << QDate(2026, 9, 22) << normal << "leto4.jpg";
        QTest::newRow("23 Sep") << QDate(2026, 9, 23) << normal << "podzim.jpg";
        QTest::newRow("30 Sep") << QDate(2026, 9, 30) << normal << "podzim.jpg";
        QTest::newRow("1 Oct") << QDate(2026, 10, 1) << normal << "podzim2.jpg";
        QTest::newRow("20 Dec") << QDate(2026, 12, 20) << normal << "podzim4.jpg";
        QTest::newRow("21 Dec") << QDate(2026, 12, 21) << normal << "zima.jpg";
        QTest::newRow("31 Dec") << QDate(2026, 12, 31) << normal << "zima.jpg";
        QTest::newRow("1 Jan") << QDate(2027, 1, 1) << normal << "zima2.jpg";
        QTest::newRow("29 Feb") << QDate(2028, 2, 29) << normal << "zima3.jpg";
        QTest::newRow("19 Mar") << QDate(2026, 3, 19) << normal << "zima4.jpg";
        QTest::newRow("20 Mar") << QDate(2026, 3, 20) << normal << "jaro.jpg";
        QTest::newRow("20 Jun") << QDate(2026, 6, 20) << normal << "jaro4.jpg";
        QTest::newRow("21 Jun") << QDate(2026, 6, 21) << normal << "leto.jpg";
        QTest::newRow("1 Sep") << QDate(2026, 9, 1) << normal << "leto4.jpg";
        QTest::newRow("exactly 24000 twips") << QDate(2026, 12, 21) << 24000 << "zima.jpg";
        QTest::newRow("one pixel wider") << QDate(2026, 12, 21) << wide << "zimax.jpg";
        QTest::newRow("wide in summer") << QDate(2026, 7, 15) << wide << "leto2x.jpg";
    }
    void seasonalPhoto() {
        QFETCH(QDate, date);
        QFETCH(int, widthTwips);
        QFETCH(QString, file);
        QCOMPARE(core::seasonalPhotoFile(date, widthTwips), file);
    }

    void everyDayHasExactlyOnePhoto() {
        for (QDate d(2028, 1, 1); d.year() == 2028; d = d.addDays(1)) {
            const int key = d.month() * 100 + d.day();
            int rows = 0;
            for (const auto& r : core::seasonalPhotos())
                if (key >= r.fromMonth * 100 + r.fromDay && key <= r.toMonth * 100 + r.toDay)
                    ++rows;
            QVERIFY2(rows == 1, qPrintable(d.toString()));
        }
    }

    void loadShowsTheDaysPhotoAndClock() {
        testing::Fixture f;
        f.makeShellContent();
        f.fakes.clock->current = QDateTime(QDate(2026, 3, 5), QTime(9, 4, 56));
        f.fakes.system->screen = QSize(1920, 1080);  // 28800 twips: the wide photo
        auto& w = ui::forms().show("Form114");
        QVERIFY(background(w).showsPhoto());
        QVERIFY(w.control<ui::Image>("Image1").Visible());
        QCOMPARE(w.control<ui::Label>("Label3").Caption(), QString("5.3.2026  |  9:04:56"));
        resizeWindow(w, f.fakes.system->screen);
        // The hint reaches the screen's right edge, clear of the strip's other labels.
        const auto& hint = w.control<ui::Label>("Label2");
        QCOMPARE(hint.Left() + hint.Width(), 28800);
        for (const char* name : {"Label1", "Label3", "Label4", "Label5", "Label6"}) {
            const auto& l = w.control<ui::Label>(name);
            QVERIFY2(l.Left() + l.Width() <= hint.Left(), name);
        }
        f.fakes.clock->advanceMs(1000);
        w.timer("Timer1").tick();
        QCOMPARE(w.control<ui::Label>("Label3").Caption(), QString("5.3.2026  |  9:04:57"));
    }

    // The history lives in the window, so it is loaded long before it is shown: the photo is
    // decoded at the first show, not at the load.
    void historyDoesNotDecodeThePhoto() {
        testing::Fixture f;
        f.makeShellContent();
        core::history::append("2");
        auto& w = ui::forms().get("Form114");
        QVERIFY(!w.isVisible());
        QVERIFY(!background(w).showsPhoto());
        QVERIFY(w.control<ui::Image>("Image1").Visible());
        w.Show();
        QVERIFY(background(w).showsPhoto());
        // The photo covers the screen, as the reader decodes it for that area.
        resizeWindow(w, f.fakes.system->screen);
        auto& img = w.control<ui::Image>("Image1");
        const QString photo = f.path(
            "soubory/" + core::seasonalPhotoFile(f.fakes.clock->now().date(),
                                                 ui::toTwips(f.fakes.system->screen.width())));
        QCOMPARE(img.size(), photoArea(f.fakes.system->screen));
        QCOMPARE(shownPhoto(w), decodedPhoto(photo, img.size()));
        // A photo kept decoded for the whole run is kept at three bytes a pixel, not four.
        if (img.hasPicture()) QCOMPARE(img.Picture().depth(), 24);
        QCOMPARE(core::history::entries(), QStringList{"2"});
    }

    // The photo is decoded ahead while the splash waits; one replaced meanwhile is read anew.
    void photoReplacedAfterItsDecodingIsReadAnew() {
        testing::Fixture f;
        f.makeShellContent();
        f.fakes.clock->current = QDateTime(QDate(2026, 12, 21), QTime(12, 0));
        shell::BackgroundWindow::preparePhoto();
        QTest::qSleep(500);  // the decoding has read the file
        QImage red(640, 400, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(f.path("soubory/zima.jpg"), "JPG"));
        auto& w = ui::forms().show("Form114");
        const QImage shown = shownPhoto(w);
        QVERIFY(!shown.isNull());
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        QVERIFY2(centre.red() > 200 && centre.green() < 60, qPrintable(centre.name()));
    }

    void missingPhotoLeavesBlackWindow() {
        testing::Fixture f;
        f.makeShellContent();
        f.fakes.clock->current = QDateTime(QDate(2026, 12, 21), QTime(12, 0));
        f.removeFile("soubory/zima.jpg");
        auto& w = ui::forms().show("Form114");
        QVERIFY(!w.control<ui::Image>("Image1").Visible());
        QVERIFY(!w.control<ui::Label>("Label4").Visible());
        QVERIFY(w.control<ui::Label>("Label3").Visible());
        QVERIFY(f.dialogs->messages.isEmpty());
    }

    void photoSwitchesAndLabels() {
        testing::Fixture f;
        f.makeShellContent();
        auto& w = ui::forms().show("Form114");
        auto& l4 = w.control<ui::Label>("Label4");
        auto& l5 = w.control<ui::Label>("Label5");
        auto& img = w.control<ui::Image>("Image1");
        QVERIFY(l4.Visible() && !l5.Visible());
        QCOMPARE(l4.Caption(), QString("vypni foto   X"));
        l4.MouseMove(0, 0, 15, 15);
        QVERIFY(!img.Visible() && !l4.Visible() && l5.Visible());
        l5.MouseMove(0, 0, 15, 15);
        QVERIFY(img.Visible() && l4.Visible() && !l5.Visible());

        auto& l1 = w.control<ui::Label>("Label1");
        l1.MouseMove(0, 0, 15, 15);
        QCOMPARE(l1.BackColor(), QColor(Qt::white));
        QCOMPARE(l1.ForeColor(), QColor(Qt::black));
        l1.click();
        QCOMPARE(f.fakes.shell->opened, QStringList{"http://www.flavinka.cz"});
        auto& l3 = w.control<ui::Label>("Label3");
        l3.MouseMove(0, 0, 15, 15);
        QCOMPARE(l3.ForeColor(), QColor(192, 192, 192));
        QVERIFY(!w.control<ui::Label>("Label6").Visible());
        QCOMPARE(w.control<ui::Label>("Label6").Caption(), QStringLiteral("Přihlášen!"));
    }

    // A photo covering the screen at its own size is painted from its file's bytes, a band at a
    // time, with no decoded copy held; any part of it painted is what the reader decodes for
    // the area. A photo that would have to be scaled is decoded and held as before.
    void photoPaintedInBandsIsTheDecodedPhoto_data() {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("part");  // of the area painted anew; empty: the whole area
        QTest::addColumn<bool>("bands");
        QTest::addColumn<bool>("progressive");
        const QSize wide(1920, 1080);
        QTest::newRow("full screen") << wide << QSize(1920, 1080) << QRect() << true << false;
        QTest::newRow("rows in the middle")
            << wide << QSize(1920, 1080) << QRect(100, 333, 700, 77) << true << false;
        QTest::newRow("the last rows")
            << wide << QSize(1920, 1080) << QRect(0, 1040, 1920, 16) << true << false;
        QTest::newRow("the first row")
            << wide << QSize(1920, 1080) << QRect(5, 0, 30, 1) << true << false;
        QTest::newRow("narrower screen, columns cut")
            << QSize(1920, 1056) << QSize(1800, 1080) << QRect(1700, 500, 100, 200) << true
            << false;
        QTest::newRow("odd sizes")
            << QSize(1366, 801) << QSize(1366, 768) << QRect() << true << false;
        QTest::newRow("progressive, rows in the middle")
            << wide << QSize(1920, 1080) << QRect(0, 517, 1920, 45) << true << true;
        QTest::newRow("larger photo: scaled")
            << QSize(2400, 1350) << QSize(1920, 1080) << QRect() << false << false;
        QTest::newRow("smaller photo: scaled")
            << QSize(1280, 800) << QSize(1920, 1080) << QRect() << false << false;
    }
    void photoPaintedInBandsIsTheDecodedPhoto() {
        QFETCH(QSize, photo);
        QFETCH(QSize, screen);
        QFETCH(QRect, part);
        QFETCH(bool, bands);
        QFETCH(bool, progressive);
        testing::Fixture f;
        f.makeShellContent();
        f.fakes.clock->current = QDateTime(QDate(2026, 12, 21), QTime(12, 0));
        f.fakes.system->screen = screen;
        const QString path =
            f.path("soubory/" + core::seasonalPhotoFile(f.fakes.clock->now().date(),
                                                        ui::toTwips(screen.width())));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        writer.setProgressiveScanWrite(progressive);
        QVERIFY(writer.write(detailedPhoto(photo)));
        auto& w = ui::forms().show("Form114");
        resizeWindow(w, screen);
        auto& img = w.control<ui::Image>("Image1");
        QVERIFY(background(w).showsPhoto());
        QCOMPARE(img.hasPicture(), !bands);
        const QImage expected = decodedPhoto(path, photoArea(screen));
        QCOMPARE(expected.size(), img.size());
        if (part.isEmpty()) {
            QCOMPARE(shownPhoto(w), expected);
        } else {
            const QImage shown = img.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, expected.copy(part));
        }
    }

    // A window of another size than its screen (a desktop's panel, a screen changed): the hint
    // and the photo follow the window, the photo read for the screen and cut by the window.
    void photoAndHintFollowTheWindow_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("clear");  // the hint clear of the strip's other labels
        QTest::newRow("smaller than the screen") << QSize(1270, 880) << true;
        QTest::newRow("narrower and lower") << QSize(1024, 700) << true;
        QTest::newRow("larger than the screen") << QSize(1920, 1080) << true;
        // Too narrow for the strip: the hint's text stays whole, over the labels' ends.
        QTest::newRow("narrower than the strip") << QSize(800, 600) << false;
    }
    void photoAndHintFollowTheWindow() {
        QFETCH(QSize, window);
        QFETCH(bool, clear);
        testing::Fixture f;
        f.makeShellContent();
        f.fakes.clock->current = QDateTime(QDate(2026, 12, 21), QTime(12, 0));
        const QSize screen = f.fakes.system->screen;
        const QString path = f.path("soubory/zima.jpg");
        QVERIFY(detailedPhoto(photoArea(screen)).save(path, "JPG", 90));
        auto& w = ui::forms().show("Form114");
        resizeWindow(w, window);
        auto& img = w.control<ui::Image>("Image1");
        QVERIFY(background(w).showsPhoto());
        QCOMPARE(img.geometry(),
                 QRect(0, ui::toPixels(360), window.width(), window.height() - ui::toPixels(360)));
        const QRect seen = img.rect().intersected(QRect(QPoint(), photoArea(screen)));
        QCOMPARE(img.grab(seen).toImage().convertToFormat(QImage::Format_RGB32),
                 decodedPhoto(path, photoArea(screen)).copy(seen));
        auto& hint = w.control<ui::Label>("Label2");
        QCOMPARE(hint.widget()->geometry().right(), window.width() - 1);
        QVERIFY(hint.widget()->width() >= hint.widget()->sizeHint().width());
        for (const char* name : {"Label1", "Label3", "Label4", "Label5", "Label6"})
            QVERIFY2(!clear || !w.control<ui::Label>(name).widget()->geometry().intersects(
                                   hint.widget()->geometry()),
                     name);
        // A click on the hint still hides the window.
        QTest::mouseClick(hint.widget(), Qt::LeftButton, {}, hint.widget()->rect().center());
        QTRY_VERIFY(!w.isVisible());
    }

    // A file that is no picture at all leaves the image empty and raises nothing.
    void brokenPhotoShowsNothing() {
        testing::Fixture f;
        f.makeShellContent();
        f.fakes.clock->current = QDateTime(QDate(2026, 12, 21), QTime(12, 0));
        QFile broken(f.path("soubory/zima.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("\xFF\xD8\xFF\xE0 not really a photo"));
        broken.close();
        auto& w = ui::forms().show("Form114");
        QVERIFY(!background(w).showsPhoto());
        QVERIFY(f.dialogs->messages.isEmpty());
    }

  private:
};

QTEST_MAIN(Background)
#include "test_background.moc"
