/*
 * Registers the games menu by its class and leaves the crosswords, the word searches and the two
 * single games to their own functions.
 */
#include "games/register.h"

#include "games/crossword/crossword_window.h"
#include "games/habitat/habitat_game.h"
#include "games/memory/memory_game.h"
#include "games/menu/games_menu.h"
#include "games/wordsearch/word_search_window.h"
#include "ui/forms.h"

namespace games {

void registerForms(ui::FormRegistry& r) {
    r.add<GamesMenu>();
    registerCrosswords(r);
    registerWordSearches(r);
    registerMemoryGame(r);
    registerHabitatGame(r);
}

}  // namespace games
