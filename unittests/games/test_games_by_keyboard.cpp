// The games without a mouse: the habitat game's names carried to its spots by Space and Tab,
// the memory cards and the word-search cells pressed by Space and Enter, each press once.

#include <QAccessible>
#include <QtTest>
#include <cmath>

#include "content/card.h"
#include "content/game_content.h"
#include "core/plant_catalogue.h"
#include "games/habitat/habitat_game.h"
#include "games/memory/memory_game.h"
#include "games/menu/game_random.h"
#include "games/wordsearch/word_search.h"
#include "games/wordsearch/word_search_window.h"
#include "games/game_testing.h"
#include "support/fixture.h"
#include "support/input.h"
#include "ui/drag.h"
#include "ui/forms.h"

using games::CellState;
using testing::Fixture;

namespace {

QString nameOf(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Tab, as a pupil without a mouse does, until `target` has the focus.
bool tabTo(ui::Form& w, QWidget* target) {
    for (int i = 0; i < 400 && QApplication::focusWidget() != target; ++i)
        testing::press(w, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

bool pressOn(ui::Form& w, QWidget* target, Qt::Key key = Qt::Key_Space) {
    if (!tabTo(w, target)) return false;
    testing::press(w, key);
    return true;
}

}  // namespace

class GamesByKeyboard : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::writeGameTree(*f_);
        testing::writeMemoryPlants(*f_, "\r\n");
        testing::spreadGameDraws();
    }
    void cleanup() {
        games::setGameRandomSource({});
        f_.reset();
    }

    // The park by keyboard: Space on a spot reads its hint; Space on the right name and Space
    // on the spot score as a drop, a wrong name loses ten; the spot then says what it holds,
    // and only the last drop's bubble shows.
    void habitatByKeyboard() {
        auto& g = static_cast<games::HabitatGame&>(ui::forms().show("Form131"));
        QVERIFY(pressOn(g, &g.control<ui::CommandButton>("Command6")));
        QVERIFY(pressOn(g, &g.control<ui::CommandButton>("Command1")));
        auto spot = [&g](int k) -> QWidget* {
            return &g.control<ui::Image>(QStringLiteral("Image%1").arg(k));
        };
        auto label = [&g](const QString& plant) -> QWidget* {
            for (int k = 1; k <= 16; ++k) {
                auto& l = g.control<ui::Label>(QStringLiteral("Label%1").arg(k));
                if (l.Caption() == plant) return &l;
            }
            return nullptr;
        };
        QCOMPARE(nameOf(spot(1)), QStringLiteral("políčko s lupou 1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(spot(1))->role(), QAccessible::Button);
        QVERIFY(pressOn(g, spot(1)));
        QVERIFY(g.control<ui::Frame>("Frame1").Visible());
        QVERIFY(!ui::pickedUp());
        QVERIFY(pressOn(g, label(g.spotPlant(1))));
        QCOMPARE(nameOf(label(g.spotPlant(1))), "vybráno: " + g.spotPlant(1));
        QVERIFY(pressOn(g, spot(1), Qt::Key_Return));
        QCOMPARE(g.score(), 10);
        QVERIFY(g.decided(1));
        QVERIFY(g.control<ui::Image>("Image18").Visible());
        QCOMPARE(nameOf(spot(1)), "políčko s lupou 1: " + g.spotPlant(1));
        // A wrong name on spot 2.
        const QString wrong = g.spotPlant(3) == g.spotPlant(2) ? g.spotPlant(4) : g.spotPlant(3);
        QVERIFY(pressOn(g, label(wrong)));
        QVERIFY(pressOn(g, spot(2)));
        QCOMPARE(g.score(), 0);
        QCOMPARE(f_->dialogs->beeps, 1);
        QVERIFY(g.control<ui::Image>("Image17").Visible());
        QVERIFY(!g.control<ui::Image>("Image18").Visible());
        QCOMPARE(nameOf(spot(2)), QStringLiteral("políčko s lupou 2: smůla!"));
        // Esc puts a name back: nothing dropped, and the chooser's way back stays shut.
        QVERIFY(pressOn(g, label(g.spotPlant(3))));
        QVERIFY(tabTo(g, spot(3)));
        testing::press(g, Qt::Key_Escape);
        QVERIFY(!ui::pickedUp());
        QVERIFY(!g.decided(3));
        QVERIFY(g.isVisible());
    }

    // Tab reaches the cards; Space turns one up, Enter its partner: the pair found, each card
    // turned once.
    void memoryByKeyboard() {
        auto& g = static_cast<games::MemoryGame&>(ui::forms().show("Form129"));
        QVERIFY(pressOn(g, &g.control<ui::CommandButton>("Command2")));
        int partner = 0;
        for (int j = 2; j <= 30; ++j)
            if (g.cardName(j) == g.cardName(1)) partner = j;
        QVERIFY(pressOn(g, &g.card(1)));
        QVERIFY(g.faceUp(1));
        QCOMPARE(nameOf(&g.card(1)), "karta 1: " + g.cardName(1));
        QCOMPARE(QAccessible::queryAccessibleInterface(&g.card(1))->role(), QAccessible::Button);
        QVERIFY(pressOn(g, &g.card(partner), Qt::Key_Return));
        QVERIFY(g.faceUp(partner));
        QCOMPARE(g.control<ui::ListBox>("List3").ListCount(), 1);
        QCOMPARE(f_->dialogs->beeps, 1);  // the pair's, once
        QVERIFY(!g.card(partner).Enabled());
    }

    // Space or Enter on a cell marks it once, as a click: a word so pressed is found.
    void wordSearchByKeyboard_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("key");
        QTest::newRow("plant cell, Space") << "Form111" << int(Qt::Key_Space);
        QTest::newRow("plant science, Enter") << "Form128" << int(Qt::Key_Return);
    }
    void wordSearchByKeyboard() {
        QFETCH(QString, form);
        QFETCH(int, key);
        for (const char* p : {"soubory/pozadi_9.jpg", "soubory/43_bunka.jpg", "soubory/pozadi.jpg"})
            content::writePicture(f_->path(QString::fromUtf8(p)),
                                  QImage(20, 20, QImage::Format_RGB32));
        for (int i = 1; i <= 15; ++i)  // the science search shows a plant of the catalogue
            content::writePicture(f_->path(QStringLiteral("soubory/rostlina %1.jpg").arg(i)),
                                  QImage(20, 20, QImage::Format_RGB32));
        auto& search = static_cast<games::WordSearchWindow&>(ui::forms().show(form));
        const auto& word = search.play().puzzle().words[0];
        QVERIFY(pressOn(search, &search.cell(word.cells[0]), Qt::Key(key)));
        QCOMPARE(search.play().state(word.cells[0]), CellState::Marked);
        QCOMPARE(search.cell(word.cells[0]).BackColor(), games::WordSearchWindow::markedColor());
        for (size_t i = 1; i < word.cells.size(); ++i)
            QVERIFY(pressOn(search, &search.cell(word.cells[i]), Qt::Key(key)));
        for (int c : word.cells) QCOMPARE(search.play().state(c), CellState::Found);
        QCOMPARE(f_->dialogs->texts(), QStringList());
    }

  private:
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(GamesByKeyboard)
#include "test_games_by_keyboard.moc"
