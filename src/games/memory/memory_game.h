#pragma once
// Form129: the memory game. START deals 15 plants of the catalogue twice over 30 cards; two
// cards of one plant turned up in a turn leave the board. Appends no history code.

#include <QPixmap>
#include <QStringList>
#include <array>

#include "core/window_ids.h"
#include "ui/form.h"

namespace ui {
class FormRegistry;
}

namespace games {

class MemoryGame : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::MemoryGame;
    static constexpr int kCards = 30;
    static constexpr int kPairs = 15;
    MemoryGame() : ui::Form(kName) {}

    // What a card stands for, from 1; set by START.
    QString cardName(int card) const { return names_[size_t(card - 1)]; }
    bool faceUp(int card) const { return tags_[size_t(card - 1)] != kDown; }
    ui::PictureBox& card(int number) const;
    // How a game's length reads: H:MM:SS.
    static QString elapsedText(qint64 ms);

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    static constexpr const char* kDown = "pexeso";
    void setupSide();
    // Cover and backs; false when the content is missing (the program ends then).
    bool lay();
    void start();
    void cardClick(int k);
    void turnUp(int k);
    void hidePairs();
    void display();
    void newGame();

    QPixmap back_;
    QStringList catalogue_;
    std::array<QString, kCards> names_;
    std::array<QString, kCards> tags_;
    int open_ = 0;
    QString first_;
    int turns_ = 0;
    QString foundMark_ = QStringLiteral("label3");
    qint64 startMs_ = 0;
};

void registerMemoryGame(ui::FormRegistry& r);
// The content pictures of its own (the plants' mini pictures aside).
QStringList memoryGameFiles();

}  // namespace games
