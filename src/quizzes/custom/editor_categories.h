#pragma once
// The categories of the custom test editor: what fills its list of available items, in the
// order its combo box receives them.

#include <QColor>
#include <QStringList>
#include <array>
#include <vector>

namespace quizzes::custom {

struct EditorCategory {
    const char* name;                  // the entry of Combo1
    std::array<int, 3> colour;         // the background of List1
    std::vector<const char*> files{};  // list files below soubory/seznamy/, in reading order
    int catalogueFrom = 0;             // or catalogue files from..to (1-based), in catalogue order
    int catalogueTo = 0;
};

// The 30 categories in the order they are added.
const std::vector<EditorCategory>& editorCategories();

QColor categoryColour(const EditorCategory& c);
// The files a category reads, below soubory/seznamy/, ".txt" included.
QStringList categoryFiles(const EditorCategory& c);
// Every list file any category reads, each once: the content must have them all.
QStringList allCategoryFiles();

}  // namespace quizzes::custom
