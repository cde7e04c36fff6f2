#pragma once
// The 76 dicot families of the dicot menu's lists: the chapter that covers each, whether a
// double-click raises its family request, and the minor families that chapter reads and honours.

#include <QString>
#include <QStringList>
#include <vector>

namespace chapters {

struct DicotFamily {
    QString czech;   // the line of the Czech list; also the family's request flag name
    QString latin;   // the line of the Latin list
    QString window;  // the chapter that covers it
    bool raisesFlag = true;
    int minorOrder = 0;  // its place in the minor families' reading order; 0: not read there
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

}  // namespace chapters
