#pragma once
// Every list file of the content tree, built from the plant and family tables and from the
// program's fixed orders, and the per-item content (pictures and texts) their lines name.

#include <QString>
#include <QStringList>
#include <vector>

#include "content/flora.h"

namespace content {

// What the lines of a list file are; it decides which files each line needs.
enum class ItemKind {
    Plant,    // <name>.jpg, small/, mini/, texty/<name>.rtf
    Fruit,    // a plant, and plod_<name>.jpg with texty/plod_<name>.rtf
    Family,   // a family name: its own list file <name>.txt
    Wood,     // 25_<name>.jpg and texty/25_<name>.rtf
    Bark,     // kura_<name>.jpg, <name>_2.jpg and texty/<name>.rtf
    Biotope,  // <name>.jpg, <name>_2.jpg and texty/<name>.rtf
    Term,     // a search word or a family menu line; no files of its own
};

struct ListFile {
    QString name;  // path below soubory/seznamy/, e.g. "klíč/květy bílé.txt"
    ItemKind kind = ItemKind::Plant;
    QStringList lines;
};

struct Wood {
    const char* name;
    bool conifer;
    const char* hardness;  // "měkké", "polotvrdé", "tvrdé"
    bool bark;             // also shown among the barks
};

// The fixed tables that are not plants.
const std::vector<Wood>& woods();
const QStringList& biotopes();

// The 72 catalogue files in the order every catalogue reader uses.
QStringList catalogueFiles();

std::vector<ListFile> buildLists(const std::vector<Plant>& plants,
                                 const std::vector<Family>& families);

// Writes the list files under <appFolder>/soubory/seznamy/ (Windows-1250, CR LF).
void writeLists(const QString& appFolder, const std::vector<ListFile>& lists);

// Pictures and texts of every plant, wood, bark and biotope. Plants whose names differ by case
// alone get the files of the first of them once.
void writeItemContent(const QString& appFolder, const std::vector<Plant>& plants);

// Lists and item content from the built-in tables.
void writePlantContent(const QString& appFolder);

}  // namespace content
