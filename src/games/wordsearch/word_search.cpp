/*
 * Keeps the state of each cell and word and decides what a click does. click() looks up the cell's
 * words, toggles the cell, then lets passes() test each word against the updated states and turns
 * the cells of passing words to Found. Found flags are never cleared, so allFound() stays true
 * once reached.
 */
#include "games/wordsearch/word_search.h"

#include <algorithm>

namespace games {

WordSearch::WordSearch(const SearchPuzzle& puzzle)
    : puzzle_(puzzle),
      states_(size_t(puzzle.cells + 1), CellState::Unmarked),
      found_(puzzle.words.size(), false) {}

// A shared entry replaces the search, so it must list each word through its cell.
std::vector<int> WordSearch::wordsThrough(int cell) const {
    for (const SharedCell& s : puzzle_.shared)
        if (s.cell == cell) return s.words;
    std::vector<int> out;
    for (size_t w = 0; w < puzzle_.words.size(); ++w) {
        const auto& cells = puzzle_.words[w].cells;
        if (std::find(cells.begin(), cells.end(), cell) != cells.end()) out.push_back(int(w));
    }
    return out;
}

// Outside wholeWordRows the clicked cell is skipped, so even a click that unmarks it can complete
// the word: a cell of a found word goes to Unmarked and straight back to Found.
bool WordSearch::passes(int word, int clicked) const {
    const int row = (clicked - 1) / puzzle_.columns + 1;
    const auto& whole = puzzle_.wholeWordRows;
    const bool wholeWord = std::find(whole.begin(), whole.end(), row) != whole.end();
    for (int c : puzzle_.words[size_t(word)].cells) {
        if (c == clicked && !wholeWord) continue;
        if (states_[size_t(c)] == CellState::Unmarked) return false;
    }
    return true;
}

std::vector<int> WordSearch::click(int cell) {
    if (cell < 1 || cell > puzzle_.cells) return {};
    const std::vector<int> words = wordsThrough(cell);
    CellState& s = states_[size_t(cell)];
    if (words.empty()) {
        s = CellState::Trapped;
        return {};
    }
    s = s == CellState::Unmarked ? CellState::Marked : CellState::Unmarked;
    std::vector<int> completed;
    // Each test stands alone: a find does not skip the next word, a failure does not stop it.
    for (int w : words) {
        if (!passes(w, cell)) continue;
        for (int c : puzzle_.words[size_t(w)].cells) states_[size_t(c)] = CellState::Found;
        found_[size_t(w)] = true;
        completed.push_back(w);
    }
    return completed;
}

bool WordSearch::allFound() const {
    return std::all_of(found_.begin(), found_.end(), [](bool f) { return f; });
}

}  // namespace games
