#pragma once
// The 76 dicot families: the chapter that covers each, whether opening it raises its family
// request, and the minor families that chapter reads and honours, in the orders their readers
// take them. The dicot menu's lists, the key's family overview, the plant catalogue, the search
// and the term index all read the families from this one table.

#include <QString>
#include <QStringList>
#include <vector>

namespace core {

struct DicotFamily {
    QString czech;   // the line of the Czech list; also the family's request flag name
    QString latin;   // the line of the Latin list
    QString window;  // the chapter that covers it
    bool raisesFlag = true;
    int minorOrder = 0;  // its place in the minor families' reading order; 0: not read there
    // Its place among the first 33 minor families as the term index, the search and the key
    // take them; 0: not one of them (the five added later follow there in their reading order).
    int indexOrder = 0;
    bool catalogued = true;  // its list is in the plant catalogue (the gentians' is not)
    // A second chapter that honours the same request, and the row's place among its requests.
    QString alsoWindow{};
    int alsoOrder = 0;
};

// The 76 rows in the order of the lists, which is the order a double-click tries them.
const std::vector<DicotFamily>& dicotFamilies();

// The rows whose family request the chapter `window` honours at its load, in table order.
std::vector<DicotFamily> familyRequests(const QString& window);

// The 38 minor families in the order "všechny rostliny" reads their lists.
const QStringList& minorFamilies();

// The list files of the minor families ("hvozdíkovité.txt"): those of the plant catalogue in
// its reading order; the first 33 in the order of the term index, the search and the key; and
// the five added later, in their reading order, the gentians last.
const std::vector<const char*>& cataloguedMinorFiles();
const std::vector<const char*>& indexedMinorFiles();
const std::vector<const char*>& laterMinorFiles();

}  // namespace core
