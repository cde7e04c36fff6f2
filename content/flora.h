#pragma once
// The plant table: one row per plant the program names, the source of every plant list file.

#include <QString>
#include <QStringList>
#include <vector>

namespace content {

struct Plant {
    QString name;        // Czech name exactly as the program spells it; the file stem
    QString latin;
    QString family;      // Czech family name, lower case ("bobovité")
    QStringList chapters;  // chapter keys that show it
    bool wild = true;    // planá; otherwise pěstovaná
    QString habit;       // "strom", "keř" or "bylina"
    QString colour;      // flower colour
    QStringList uses;    // "léčivá", "jedovatá", "užitková", "pokojová"
    QList<int> months;   // flowering months
    QString protection;  // protection category, empty when not protected
};

// Reads the table (tab-separated, UTF-8, a header line, lists separated by ",").
std::vector<Plant> readFlora(const QString& path);
std::vector<Plant> readFlora();  // the table built into the generator

}  // namespace content
