// The memory game: dealing, turns, the end of a game and the ways out.

#include <QtTest>
#include <cmath>

#include "common/text_file.h"
#include "content/card.h"
#include "content/game_content.h"
#include "core/plant_catalogue.h"
#include "games/game_testing.h"
#include "games/memory/memory_game.h"
#include "games/menu/game_random.h"
#include "support/fixture.h"
#include "ui/forms.h"

using testing::Fixture;

class MemoryGameTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
        content::writeGameContent(f_->root(), true);
        testing::writeMemoryPlants(*f_, "\r\n\r\n");
        testing::spreadGameDraws();
    }
    void cleanup() {
        games::setGameRandomSource({});
        f_.reset();
    }

    // Empty lines are never dealt, and every plant lies on exactly two cards.
    void startDeals() {
        games::MemoryGame& g = open();
        QVERIFY(g.control<ui::PictureBox>("Picture31").Visible());
        start(g);
        QVERIFY(!g.control<ui::PictureBox>("Picture31").Visible());
        QVERIFY(!g.control<ui::CommandButton>("Command2").Enabled());
        QMap<QString, int> count;
        for (int k = 1; k <= 30; ++k) ++count[g.cardName(k)];
        QCOMPARE(count.size(), 15);
        QVERIFY(!count.contains(QString()));
        for (int c : count) QCOMPARE(c, 2);
    }

    void playToTheEnd() {
        games::MemoryGame& g = open();
        start(g);
        auto& hider = g.timer("Timer1");
        auto& display = g.timer("Timer2");
        for (int k = 1; k <= 30; ++k) {
            if (!g.card(k).Visible()) continue;
            g.card(k).click();
            g.card(partner(g, k)).click();
            hider.tick();
            QVERIFY(!g.card(k).Visible());
            if (g.control<ui::ListBox>("List3").ListCount() < 15) display.tick();
        }
        QCOMPARE(g.control<ui::ListBox>("List3").ListCount(), 15);
        QVERIFY(!g.control<ui::Image>("Image9").Visible());
        f_->fakes.clock->advanceMs(65'000);
        f_->dialogs->whileShown = [&](const ui::Message&) { QVERIFY(!display.tick()); };
        display.tick();
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("P E X E S O"));
        QCOMPARE(g.control<ui::Label>("Label7").Caption(), QStringLiteral("Tvůj čas: 0:01:05"));
        QCOMPARE(g.control<ui::Label>("Label8").Caption(), QStringLiteral("Počet kol: 15"));
        QCOMPARE(g.control<ui::ProgressBar>("ProgressBar1").Value(), 100);
        QCOMPARE(f_->dialogs->beeps, 15);

        auto& again = g.control<ui::CommandButton>("Command3");
        QVERIFY(again.Visible());
        // Maximised, as the tablet viewer opens it: a new game's bar spans the window.
        // (The headless screen has no room to grow the window, so it is sized as the screen
        // of a classroom's tablet would size it.)
        g.setMaximized(true);
        g.window()->resize(1280, 800);
        QTRY_COMPARE(g.client()->width(), 1280);
        QTest::mouseClick(again.widget(), Qt::LeftButton, {}, again.widget()->rect().center());
        QTRY_COMPARE(g.control<ui::ProgressBar>("ProgressBar1").widget()->width(),
                     g.control<ui::ProgressBar>("ProgressBar1").widget()->parentWidget()->width());
        QVERIFY(g.control<ui::PictureBox>("Picture31").Visible());
        QVERIFY(g.control<ui::CommandButton>("Command2").Enabled());
        QVERIFY(g.card(1).Visible() && g.card(1).Enabled());
        QCOMPARE(g.control<ui::ListBox>("List3").ListCount(), 0);
        QVERIFY(!g.control<ui::Image>("Image9").Visible());  // the laughing face stays
    }

    // The four faces lie at one place: only the one on top shows, as it is on the screen; the
    // ones under it never show through. Sad: a red cross; astonished: a pink flower; smiling:
    // a yellow face in a brown ring.
    void onlyTheTopFaceShows_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<QList<QColor>>("hidden");
        const QColor cross(220, 0, 0), petal(240, 90, 170), face(250, 220, 40), ring(180, 130, 0);
        QTest::newRow("at the start") << 0 << cross << QList<QColor>{petal, face, ring};
        QTest::newRow("4 pairs") << 4 << petal << QList<QColor>{cross, ring};
        QTest::newRow("12 pairs") << 12 << face << QList<QColor>{cross, petal};
    }
    void onlyTheTopFaceShows() {
        QFETCH(int, pairs);
        QFETCH(QColor, shown);
        QFETCH(QList<QColor>, hidden);
        games::MemoryGame& g = open();
        start(g);
        for (int k = 1, found = 0; k <= 30 && found < pairs; ++k) {
            if (!g.card(k).Visible()) continue;
            g.card(k).click();
            g.card(partner(g, k)).click();
            g.timer("Timer1").tick();
            ++found;
        }
        g.timer("Timer2").tick();
        QWidget* place = g.control<ui::Image>("Image2").widget();
        QWidget* window = place->window();
        const QImage seen =
            window->grab(QRect(place->mapTo(window, QPoint(0, 0)), place->size())).toImage();
        const auto has = [&seen](const QColor& c) {
            for (int y = 0; y < seen.height(); ++y)
                for (int x = 0; x < seen.width(); ++x) {
                    const QColor p = seen.pixelColor(x, y);
                    if (qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) +
                            qAbs(p.blue() - c.blue()) <
                        12)
                        return true;
                }
            return false;
        };
        QVERIFY(has(shown));
        for (const QColor& c : hidden) QVERIFY2(!has(c), qPrintable(c.name() + " shows through"));
    }

    // A failed turn waits until both its cards are clicked back; face-down cards ignore clicks.
    void failedTurn() {
        games::MemoryGame& g = open();
        start(g);
        const int a = 1;
        int b = 2;
        while (g.cardName(b) == g.cardName(a)) ++b;
        const int c = partner(g, a);
        g.card(a).click();
        g.card(a).click();
        QCOMPARE(f_->dialogs->beeps, 1);  // its own open card beeps
        g.card(b).click();
        QVERIFY(g.faceUp(a) && g.faceUp(b));
        g.card(c).click();
        QVERIFY(!g.faceUp(c));
        g.card(a).click();
        QVERIFY(!g.faceUp(a));
        g.card(c).click();
        QVERIFY(!g.faceUp(c));
        g.card(b).click();
        QVERIFY(!g.faceUp(b));
        g.card(c).click();
        QVERIFY(g.faceUp(c));
        g.timer("Timer2").tick();
        QCOMPARE(g.control<ui::Label>("Label8").Caption(), QStringLiteral("Počet kol: 1"));
    }

    // A catalogue line that is no file name (a separator, "..") has no picture, even where the
    // path it makes leads to one outside the content tree: its cards show the name, as those of
    // a plant without a picture do.
    void namesThatLeaveTheFolderHaveNoPicture() {
        const QStringList hostile = {"../..", "../../tajné", "..\\..\\zakázané", "../cizí",
                                     "mini/../../../tajné"};
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        for (const char* p : {"tajné.jpg", "zakázané.jpg", "soubory/cizí.jpg", "soubory/...jpg",
                              "soubory/mini/rostlina 1.jpg"})
            content::writePicture(f_->path(p), red);
        QStringList plants;
        for (int i = 1; i <= 10; ++i) plants << QStringLiteral("rostlina %1").arg(i);
        common::writeLines(f_->path("soubory/seznamy/mechorosty.txt"), plants + hostile);
        games::MemoryGame& g = open();
        start(g);
        QSet<QString> seen;
        for (int k = 1; k <= 30; ++k) {
            if (!g.card(k).Visible()) continue;
            const int other = partner(g, k);
            g.card(k).click();
            g.card(other).click();
            const QString name = g.cardName(k);
            for (int c : {k, other}) {
                QVERIFY(g.faceUp(c));
                const QColor corner = g.card(c).Picture().toImage().pixelColor(3, 3);
                if (hostile.contains(name))
                    QCOMPARE(corner, QColor(Qt::white));
                else if (name == "rostlina 1")  // a plant's own picture shows (a JPEG's red)
                    QVERIFY(corner.red() > 240 && corner.green() < 16 && corner.blue() < 16);
            }
            if (hostile.contains(name)) seen << name;
            g.timer("Timer1").tick();
            if (g.control<ui::ListBox>("List3").ListCount() < 15) g.timer("Timer2").tick();
        }
        QCOMPARE(seen.size(), int(hostile.size()));
        QVERIFY(!f_->app->ended());
    }

    // Fewer than 15 plants: said once, and the game stays at its cover.
    void tooFewPlants() {
        QByteArray plants;
        for (int i = 1; i <= 14; ++i) plants += "rostlina " + QByteArray::number(i) + "\r\n\r\n";
        f_->writeFile("soubory/seznamy/mechorosty.txt", plants);
        games::MemoryGame& g = open();
        g.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].text,
                 QStringLiteral("Seznam rostlin je neúplný! Zkontrolujte instalaci seznamů v "
                                "adresáři programu."));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
        QVERIFY(g.control<ui::PictureBox>("Picture31").Visible());
        QVERIFY(g.control<ui::CommandButton>("Command2").Enabled());
    }

    void missingBackStops() {
        f_->removeFile("soubory/mini/pexeso.jpg");
        ui::forms().show("Form129");
        QVERIFY(f_->app->ended());
    }

    // The close box leads to the games menu, unless the tablet viewer opened the game.
    void closeBox_data() {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("games menu") << false;
        QTest::newRow("tablet") << true;
    }
    void closeBox() {
        QFETCH(bool, tablet);
        games::MemoryGame& g = open();
        g.control<ui::CommandButton>("Command4").setVisible(tablet);
        g.window()->close();
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form129"));
        QCOMPARE(ui::forms().isLoaded("Form24"), !tablet);
    }

    void elapsedText_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds") << qint64(9'999) << "0:00:09";
        QTest::newRow("hours") << qint64((2 * 3600 + 3 * 60 + 4) * 1000) << "2:03:04";
    }
    void elapsedText() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(games::MemoryGame::elapsedText(ms), text);
    }

  private:
    games::MemoryGame& open() {
        return static_cast<games::MemoryGame&>(ui::forms().show("Form129"));
    }
    void start(games::MemoryGame& g) { g.control<ui::CommandButton>("Command2").click(); }
    static int partner(games::MemoryGame& g, int k) {
        for (int j = 1; j <= 30; ++j)
            if (j != k && g.cardName(j) == g.cardName(k)) return j;
        return 0;
    }
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(MemoryGameTest)
#include "test_memory_game.moc"
