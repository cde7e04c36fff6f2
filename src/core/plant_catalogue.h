#pragma once
// The plant catalogue: the 72 list files under soubory/seznamy/ read one after another into
// one list of item names. The games that draw random plants and the teacher's own tests read
// it the same way, so it lives here and not with any one window.

#include <QStringList>
#include <vector>

namespace core {

// The file names below soubory/seznamy/, in reading order.
const QStringList& plantCatalogueFiles();

// Appends every line of every catalogue file to `list`, file by file: empty lines and
// duplicates stay, so an index means the same line for every reader. Raises RuntimeError 53/76
// for a missing file and 75 for one that cannot be read; `list` keeps what was read before.
void readPlantCatalogue(QStringList& list);

// The indexes of `list` that a draw may take: those of non-empty lines. An empty line names no
// plant, so drawing it would only stop the game on a missing picture.
std::vector<int> drawableEntries(const QStringList& list);

}  // namespace core
