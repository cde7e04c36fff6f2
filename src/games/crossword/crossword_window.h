#pragma once
// A crossword: one or two parts, each with its rows of letter cells, clues, "Kontrola" and
// "Vymazat". One class for all six crosswords; a table of each gives what it holds.

#include <QPalette>
#include <memory>
#include <vector>

#include "games/crossword/crossword_table.h"
#include "games/menu/game_frame.h"

namespace ui {
class FormRegistry;
class PictureLoads;
}

namespace games {

class CrosswordDrawings;
class CellBox;

// A plain line from one corner of its box to the other; clicks go through it.
class LineControl : public ui::Control<QWidget> {
  public:
    LineControl(QWidget* parent, const QString& name);
    void setLine(const QColor& color, bool rising);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QColor color_;
    bool rising_ = false;
};

class CrosswordWindow : public GameWindow {
  public:
    explicit CrosswordWindow(const Crossword& table);
    ~CrosswordWindow() override;
    const Crossword& table() const { return table_; }

    // The cells of a part in the order typing goes through them (preset cells left out).
    static std::vector<int> typingChain(const CrosswordPart& part);
    // The (cell, letter) pairs the check of a part compares, in order.
    static std::vector<CellLetter> checkSet(const CrosswordPart& part);
    // The hidden-word cells of a part in the order of the word.
    static std::vector<CellLetter> hiddenWord(const CrosswordPart& part);

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void makePart(int index);
    void makeSecondPart();
    void setupPictures(int index, QWidget* page);
    void setupPart(int index, QWidget* page);
    void setupCells(int index);
    // A letter cell: its number, its row and place in it, whether it holds a letter of the
    // hidden word, and its colours.
    struct PlacedCell {
        int number;
        const CrosswordRow* row;
        int k;
        bool hidden;
        QPalette look;
    };
    CellBox& makeCell(int index, QWidget& panel, const PlacedCell& c);
    void makeLateCells();
    void setupTexts(int index, QWidget* page);
    std::pair<const char*, int> fileOf(const QString& box) const;
    void prepareFirstPage() const;
    QWidget* pageOf(int index) const;
    QWidget* containerOf(int index, const Place& place) const;
    ui::TextBox& cell(int number) const;
    void advance(int index, int number);
    void check(int index);
    void clear(int index);
    // Loads a picture of the content tree; false when the load must stop here.
    bool loadPicture(ui::PictureLoads& pictures, ui::PictureBox& box, const char* file);

    const Crossword& table_;
    int lines_ = 0;
    // The drawings of each page, drawn in worker threads.
    std::shared_ptr<CrosswordDrawings> drawings_[2];
    // The first part's cells made after the window first paints.
    std::vector<PlacedCell> lateCells_;
};

// One window name per crossword.
void registerCrosswords(ui::FormRegistry& r);

}  // namespace games
