#pragma once
// The play of a word search: cells clicked one by one mark, unmark and complete words; a cell
// of no word is a trap. The puzzle gives its words and, for every cell, which words it tests
// and how; the windows paint what this reports.

#include <cstddef>
#include <vector>

namespace games {

struct SearchWord {
    std::vector<int> cells;  // reading order
    const char* marker;      // the control the find changes
};

// A cell of two or more words tests them in this order.
struct SharedCell {
    int cell;
    std::vector<int> words;  // indexes into SearchPuzzle::words
};

struct SearchPuzzle {
    int columns;
    int cells;  // numbered 1 .. cells
    std::vector<SearchWord> words;
    std::vector<SharedCell> shared;
    // Rows whose cells test the whole word, the clicked cell included; the other rows test
    // the word's other cells only.
    std::vector<int> wholeWordRows = {};
};

enum class CellState { Unmarked, Marked, Found, Trapped };

class WordSearch {
  public:
    explicit WordSearch(const SearchPuzzle& puzzle);

    // A word cell toggles and completes the words its tests pass (returned, newly or again
    // found); a cell of no word is trapped. Numbers outside the grid are ignored.
    std::vector<int> click(int cell);

    CellState state(int cell) const { return states_[std::size_t(cell)]; }
    bool isWordCell(int cell) const { return !wordsThrough(cell).empty(); }
    // The words through a cell in its test order.
    std::vector<int> wordsThrough(int cell) const;
    bool isFound(int word) const { return found_[std::size_t(word)]; }
    bool allFound() const;
    const SearchPuzzle& puzzle() const { return puzzle_; }

  private:
    bool passes(int word, int clicked) const;

    const SearchPuzzle& puzzle_;
    std::vector<CellState> states_;  // index = cell number
    std::vector<bool> found_;        // a marker once applied stays
};

}  // namespace games
