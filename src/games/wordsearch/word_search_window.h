#pragma once
// What the two word search windows share: the grid of locked letter cells painted from the
// play, the trap message and the poll that opens the message stage once all words are found.

#include <QStringList>

#include "games/menu/game_frame.h"
#include "games/wordsearch/word_search.h"

namespace ui {
class FormRegistry;
}

namespace games {

// The title, the small face beside it and the instructions above the grid.
struct SearchHeading {
    const char* title;
    int titleWidth;
    int faceLeft;
    int helpTop, helpWidth, helpHeight;
    const char* help;
};

class WordSearchWindow : public GameWindow {
  public:
    WordSearchWindow(const GameFrame& frame, const SearchPuzzle& puzzle);
    const WordSearch& play() const { return play_; }
    ui::TextBox& cell(int number) const;

    static QColor markedColor() { return ui::rgb(250, 0, 0); }
    static QColor foundColor() { return ui::rgb(0, 250, 0); }
    static QColor unmarkedColor();  // the system colour of window backgrounds
    // The small flower drawn once for its size, then kept with the pictures.
    static QPixmap flower(const QSize& size);

  protected:
    // The cells in `panel`, the first column `left` twips from its left edge: `rows` hold the
    // letters by place, `number` names the cell at a place (row and column from 1).
    void setupGrid(QWidget* panel, const QStringList& rows, int (*number)(int row, int column),
                   int left = 480);
    void setupPoll(int intervalMs);
    void setupHeading(QWidget& page, const SearchHeading& heading);
    virtual void markerFound(int word) = 0;
    virtual bool markersDone() const = 0;
    virtual void messageStage() = 0;
    virtual QString trapText(int cell) const = 0;

  private:
    void cellClick(int number);
    void paint(int number);

    WordSearch play_;
};

void registerPlantCellSearch(ui::FormRegistry& r);
void registerPlantScienceSearch(ui::FormRegistry& r);
void registerWordSearches(ui::FormRegistry& r);

}  // namespace games
