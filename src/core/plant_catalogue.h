#pragma once
// The plant catalogue: the 72 list files under soubory/seznamy/ read one after another into
// one list of item names. The games that draw random plants and the teacher's own tests read
// it the same way, so it lives here and not with any one window.
//
// The family lists it is made of are kept here once, for every reader (the search, the key,
// the term index, the selection editor, the tablet viewer): the families of the monocot,
// conifer and fern chapters, and the lists of the large families' chapters and the trees'. The
// dicot families are the rows of dicot_families.h.

#include <QStringList>
#include <vector>

namespace core {

// A family of the monocot, conifer and spore-plant chapters, in the order of the key's family
// overview.
enum class FamilyGroup { Monocot, Conifer, Spore };
struct GroupFamily {
    const char* czech;   // as the family lists spell it
    const char* window;  // its chapter
    FamilyGroup group;
    const char* file = nullptr;  // its plant list below soubory/seznamy/; none: no list of its own
};
const std::vector<GroupFamily>& groupFamilies();

// The plant lists of the monocot and of the conifer families, in reading order.
const std::vector<const char*>& monocotFamilyFiles();
const std::vector<const char*>& coniferFamilyFiles();

// The chapter of a large family, or the trees', with its two lists below soubory/seznamy/.
struct FamilyChapterLists {
    const char* window;
    const char* plants;  // every plant of the chapter: "bobovité vše.txt"
    const char* terms;   // "pojmy_bobovité.txt"
    int catalogueOrder;  // its place among these chapters in the catalogue
    // The lists of the chapter's family names (Czech, then Latin) the search reads first.
    std::vector<const char*> familyNames = {};
};
// In the order of the search, the term index and the key.
const std::vector<FamilyChapterLists>& familyChapterLists();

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
