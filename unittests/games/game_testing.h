#pragma once
// What the game tests set up alike: the game content, the habitat game's hints, the memory
// game's plant list and draws that always end.

#include <QByteArray>
#include <QString>
#include <cmath>

#include "content/game_content.h"
#include "core/plant_catalogue.h"
#include "games/habitat/habitat_game.h"
#include "games/menu/game_random.h"
#include "support/fixture.h"

namespace testing {

// Draws spread evenly over [0, 1), so every distinct draw ends; cleared by `games::
// setGameRandomSource({})`.
inline void spreadGameDraws() {
    games::setGameRandomSource([n = 0]() mutable { return std::fmod(++n * 0.6180339887, 1.0); });
}

// The shell and the games' content, with a hint for every plant of the park.
inline void writeGameTree(Fixture& f) {
    f.makeShellContent();
    content::writeGameContent(f.root(), true);
    for (const char* plant : games::biotopes()[1].plants)
        f.writeFile("soubory/texty/hádej/" + QString::fromUtf8(plant) + ".rtf",
                    "{\\rtf1\\ansi Kde roste?\\par}");
}

// Empty catalogue lists but the mosses, fifteen plants each followed by `after`.
inline void writeMemoryPlants(Fixture& f, const QByteArray& after) {
    for (const QString& file : core::plantCatalogueFiles())
        f.writeFile("soubory/seznamy/" + file, QByteArray());
    QByteArray plants;
    for (int i = 1; i <= 15; ++i) plants += "rostlina " + QByteArray::number(i) + after;
    f.writeFile("soubory/seznamy/mechorosty.txt", plants);
}

}  // namespace testing
