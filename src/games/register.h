#pragma once
// games: the practice windows without grading. menu/ the games menu and the frame the game
// windows share (history code, back button, menu bar, close box, hover colours); crossword/
// the crosswords, one window class and one data table per crossword.

namespace ui {
class FormRegistry;
}

namespace games {

// Registers the games menu and the game windows.
void registerForms(ui::FormRegistry& registry);

}  // namespace games
