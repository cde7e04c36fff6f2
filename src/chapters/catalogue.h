#pragma once
// Every chapter screen of the program, built or not: what the screens, the content generator
// and the user data tree must agree on. One row a chapter, in the order the user data tree
// makes the chapters' folders.

#include <QString>
#include <QStringList>
#include <vector>

namespace chapters {

struct Chapter {
    QString key;          // ASCII name of the user files and folders: "bobovite"
    QString window;       // "Form5"
    QString name;         // accented name of the content files: "bobovité"
    QString historyCode;  // what the load appends to the navigation history: "5"
    // The plant lists the chapter's name leads to, below soubory/seznamy/.
    bool wildList = false;        // "<name> plané.txt"
    bool cultivatedList = false;  // "<name> pěstované.txt"
    bool allList = false;         // "<name> vše.txt"
    bool groupList = false;       // "<name>.txt", the one fixed list of a spore-plant chapter
};

const std::vector<Chapter>& catalogue();

// The row of a key, or nullptr.
const Chapter* findChapter(const QString& key);

// The 32 chapter keys in the order of the rows.
QStringList chapterKeys();

}  // namespace chapters
