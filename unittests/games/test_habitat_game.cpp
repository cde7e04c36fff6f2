// The habitat game: the biotope chooser, its sound, drops and the score.

#include <QtTest>
#include <cmath>

#include "content/game_content.h"
#include "games/habitat/habitat_game.h"
#include "games/game_testing.h"
#include "games/menu/game_random.h"
#include "support/fixture.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/rich_text_box.h"

using testing::Fixture;

// Plays the habitat game, Form131, through its controls, from the biotope chooser to the final
// message. Command6 picks the biotope, Command1 starts the round, and then a click on a spot shows
// its hint while a plant label dropped on it decides it, for 10 points up or down. Timer1 is
// ticked by hand between drops, so no test waits for real time. The tests ask the game which plant
// belongs to a spot, so they do not depend on a particular deal.
class HabitatGameTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::writeGameTree(*f_);
        testing::spreadGameDraws();
    }
    void cleanup() {
        // The random source is set through a free function and does not belong to the fixture, so
        // it has to be cleared separately or it would carry over into the next test.
        games::setGameRandomSource({});
        f_.reset();
    }

    // The chooser's biotope plays its sound; a missing sound is said under "ticho".
    void chooseBiotope_data() {
        QTest::addColumn<bool>("sound");
        QTest::newRow("with sound") << true;
        QTest::newRow("without") << false;
    }
    void chooseBiotope() {
        QFETCH(bool, sound);
        // The file has to go before the biotope is chosen, since choosing it is what starts the
        // sound.
        if (!sound) f_->removeFile("soubory/sounds/park.wav");
        games::HabitatGame& g = open();
        // The form has a cancel button only while the chooser is up; the same check after the
        // choice expects none.
        QVERIFY(g.cancelButton());
        g.control<ui::CommandButton>("Command6").click();
        QVERIFY(!g.control<ui::PictureBox>("Picture3").Visible());
        QVERIFY(!g.cancelButton());
        QCOMPARE(g.control<ui::CommandButton>("Command3").Visible(), sound);
        // Only the end of the path is compared, because the front depends on the fixture's root.
        QCOMPARE(f_->fakes.sound->playing.endsWith("sounds/park.wav"), sound);
        QCOMPARE(g.control<ui::Label>("Label19").Caption(),
                 sound ? QString() : QStringLiteral("chybí zvukový soubor"));
        g.control<ui::CommandButton>("Command2").click();
        testing::settle();
        QVERIFY(ui::forms().isLoaded("Form24"));
        QCOMPARE(f_->fakes.sound->playing, QString());
    }

    void quietStopsTheSound() {
        games::HabitatGame& g = chosen();
        g.control<ui::CommandButton>("Command3").click();
        QCOMPARE(f_->fakes.sound->playing, QString());
        QVERIFY(!g.control<ui::CommandButton>("Command3").Visible());
    }

    void perfectGame() {
        games::HabitatGame& g = chosen();
        g.control<ui::CommandButton>("Command1").click();
        QCOMPARE(g.control<ui::Label>("Label18").Caption(), QString());
        for (int k = 1; k <= 16; ++k) {
            g.control<ui::Image>(QStringLiteral("Image%1").arg(k)).click();
            QVERIFY(g.control<ui::Frame>("Frame1").Visible());
            QVERIFY(ui::dragDrop(label(g, g.spotPlant(k)), spot(g, k)));
            QVERIFY(g.control<ui::Image>("Image18").Visible());
            // The tick after the last drop is held back, because that one brings the closing
            // message, which is examined below.
            if (k < 16) g.timer("Timer1").tick();
        }
        // Sixteen right drops at 10 points each make 160.
        QCOMPARE(g.score(), 160);
        QCOMPARE(g.control<ui::Label>("Label18").Caption(), QStringLiteral("Bodů: 160"));
        auto& t = g.timer("Timer1");
        // Runs while the message is open and tries the timer again. The tick must be refused, or a
        // timer firing behind the open dialog could bring up a second message.
        f_->dialogs->whileShown = [&](const ui::Message&) { QVERIFY(!t.tick()); };
        t.tick();
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].text,
                 QStringLiteral("Výborně, všechny rostliny jsi poznal(a)!"));
    }

    // The whole game by mouse: a click on each spot (a press and a release on it) shows its
    // hint, a drag of the right plant from the offer onto it scores.
    void perfectGameByMouse() {
        games::HabitatGame& g = chosen();
        auto& start = g.control<ui::CommandButton>("Command1");
        QTest::mouseClick(&start, Qt::LeftButton, {}, start.rect().center());
        auto& hint = g.control<ui::Frame>("Frame1");
        for (int k = 1; k <= 16; ++k) {
            ui::Image& s = spot(g, k);
            // Each round must begin with the hint closed, otherwise its visibility after the click
            // would prove nothing. Command4 closes it further down.
            QVERIFY(!hint.Visible());
            QTest::mousePress(&s, Qt::LeftButton, {}, s.rect().center());
            QTest::mouseRelease(&s, Qt::LeftButton, {}, s.rect().center());
            QVERIFY2(hint.Visible(), qPrintable(g.spotPlant(k)));
            QVERIFY(!g.control<ui::RichTextBox>("RichTextBox1").Text().isEmpty());
            auto& close = g.control<ui::CommandButton>("Command4");
            QTest::mouseClick(&close, Qt::LeftButton, {}, close.rect().center());
            ui::Label& plant = label(g, g.spotPlant(k));
            QTest::mousePress(&plant, Qt::LeftButton, {}, QPoint(5, 5));
            // The move and the release are sent to the spot and not to the label where the press
            // began, so the drag must be followed across widgets.
            QTest::mouseMove(&s, s.rect().center());
            QTest::mouseRelease(&s, Qt::LeftButton, {}, s.rect().center());
            QCOMPARE(g.score(), 10 * k);
            if (k < 16) g.timer("Timer1").tick();
        }
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // A wrong drop loses the spot; a drop on a decided spot changes nothing.
    void wrongDrop() {
        games::HabitatGame& g = chosen();
        g.control<ui::CommandButton>("Command1").click();
        // Spots 1 and 2 may hold the same plant, and then the plant of spot 2 would be right on
        // spot 1; in that case spot 3 supplies the wrong one.
        int other = g.spotPlant(1) == g.spotPlant(2) ? 3 : 2;
        // dragDrop returns true here as well: a wrong plant is accepted as a drop and then costs
        // points.
        QVERIFY(ui::dragDrop(label(g, g.spotPlant(other)), spot(g, 1)));
        QCOMPARE(g.score(), -10);
        QCOMPARE(g.control<ui::Label>("Label18").Caption(), QStringLiteral("Bodů: -10"));
        QCOMPARE(f_->dialogs->beeps, 1);
        QVERIFY(g.control<ui::Image>("Image17").Visible());
        g.timer("Timer1").tick();
        QCOMPARE(g.control<ui::Label>("Label18").ForeColor(), QColor(255, 0, 0));
        // This time the plant is the right one. If the drop counted, the score would go from -10
        // to 0; it must stay, and no second beep may sound.
        ui::dragDrop(label(g, g.spotPlant(1)), spot(g, 1));
        QCOMPARE(g.score(), -10);
        QCOMPARE(f_->dialogs->beeps, 1);
    }

    void missingHint() {
        games::HabitatGame& g = chosen();
        g.control<ui::CommandButton>("Command1").click();
        // The file is removed after the round has started, so the error shows that the hint is
        // read at the click. The message replaces the hint frame and the game goes on.
        f_->removeFile("soubory/texty/hádej/" + g.spotPlant(1) + ".rtf");
        spot(g, 1).click();
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Méně závažná chyba"));
        QVERIFY(!g.control<ui::Frame>("Frame1").Visible());
    }

    void missingSceneStops() {
        f_->removeFile("soubory/pozadi_park.jpg");
        open().control<ui::CommandButton>("Command6").click();
        // The fixture's application records the end, so the test can still check it afterwards.
        QVERIFY(f_->app->ended());
    }

    void hintIsReadOnly() { QVERIFY(open().control<ui::RichTextBox>("RichTextBox1").Locked()); }

  private:
    // The cast is unchecked and relies on Form131 being registered as a HabitatGame.
    games::HabitatGame& open() {
        return static_cast<games::HabitatGame&>(ui::forms().show("Form131"));
    }
    // Gets past the chooser but does not start the round: tests that drop plants or ask for hints
    // still have to click Command1.
    games::HabitatGame& chosen() {
        games::HabitatGame& g = open();
        g.control<ui::CommandButton>("Command6").click();
        return g;
    }
    static ui::Image& spot(games::HabitatGame& g, int k) {
        return g.control<ui::Image>(QStringLiteral("Image%1").arg(k));
    }
    // Finds a label by its caption, since the plant's place in the offer is not fixed by the
    // spot's number. The first match wins. A reference cannot be empty, so a plant without a label
    // throws and fails the test.
    static ui::Label& label(games::HabitatGame& g, const QString& plant) {
        for (int k = 1; k <= 16; ++k) {
            auto& l = g.control<ui::Label>(QStringLiteral("Label%1").arg(k));
            if (l.Caption() == plant) return l;
        }
        throw std::logic_error("no label");
    }
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(HabitatGameTest)
#include "test_habitat_game.moc"
