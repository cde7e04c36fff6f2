#pragma once
// The plant table: one row per plant the program names, the source of every plant list file;
// and the family table beside it (Czech and Latin family names and the groups they belong to).

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace content {

struct Plant {
    QString name;  // Czech name exactly as the program spells it; the file stem
    QString latin;
    QString family;         // Czech family name, lower case ("bobovité")
    QStringList chapters;   // chapter keys that show it
    bool wild = true;       // planá; otherwise pěstovaná
    QString habit;          // "strom", "keř" or "bylina"
    QString colour;         // flower colour, empty for plants without flowers
    QStringList uses;       // "léčivá", "jedovatá", "užitková", "pokojová"
    QList<int> months;      // flowering months, in the order of the season
    QString protection;     // "C1".."C4", empty when not threatened
    QString fruit;          // fruit kind ("bobule", "lusk", ..., "exotické"), empty for none
    int extraPictures = 0;  // pictures _2 .. _(extraPictures + 1)
};

struct Family {
    QString name;  // Czech, as the family list files spell it
    QString latin;
    QStringList groups;  // chapter key of a family chapter, or "ostatni", "dreviny", ...
};

// Reads the tables (tab-separated, UTF-8, a header line, lists separated by ",").
std::vector<Plant> readFlora(const QString& path);
std::vector<Plant> readFlora();  // the table built into the generator
std::vector<Family> readFamilies(const QString& path);
std::vector<Family> readFamilies();

}  // namespace content
