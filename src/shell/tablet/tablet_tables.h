#pragma once
// The tables of the tablet viewer: the 30 plant groups of its group box with their list files,
// colours and characteristics, the twelve theory topics, and the three pages of each group or
// topic; the files they name, for the content generator.

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

namespace shell {

// The files of the three page buttons "Charakteristika", "Poznámky" and "Otázky".
struct TabletPages {
    const char* key = nullptr;  // the tablet group key that chooses the row; none: no pages
    const char* characteristic = nullptr;  // under soubory/texty/
    const char* notes = nullptr;           // under soubory_uzivatel/poznamky/
    const char* questions = nullptr;       // under soubory/otázky/
};

struct TabletGroup {
    const char* name;         // the line of the group box
    unsigned colour = 0;      // 0xRRGGBB
    bool buttonFace = false;  // the system's button colour instead of `colour`
    // Catalogue list files under soubory/seznamy/, read in this order; or one fixed line.
    std::vector<const char*> files = {};
    const char* fixedLine = nullptr;
    // The characteristic; none without `button`.
    const char* button = nullptr;  // caption of Command14
    const char* title = nullptr;
    const char* picture = nullptr;      // under soubory/image/
    const char* text = nullptr;         // under soubory/texty/skupiny/
    unsigned characteristicColour = 0;  // 0xRRGGBB; 0: the group's colour
    TabletPages pages = {};

    QColor listColour() const;
    QColor characteristicBack() const;
};

struct TabletTopic {
    const char* line;  // the line of the topic list
    const char* title;
    const char* text;     // under soubory/texty/
    const char* picture;  // under soubory/
    TabletPages pages;
};

// In the order the load adds them.
const std::vector<TabletGroup>& tabletGroups();
const std::vector<TabletTopic>& tabletTopics();
const TabletGroup* findTabletGroup(const QString& name);

// The page headings, under soubory/texty/skupiny/.
enum class TabletPage { Characteristic, Notes, Questions };
QString pageHeadingFile(TabletPage page);  // relative to the application folder
// The file of `page` for a row, relative to the application folder.
QString pageFile(const TabletPages& row, TabletPage page);

// The content files the viewer reads (relative to the application folder), pictures and rich
// texts apart; the user notes are no content and are left out.
struct TabletFiles {
    QStringList lists;       // soubory/seznamy/...
    QStringList fixedItems;  // item names of the groups without a list file
    QStringList pictures;
    QStringList texts;
};
TabletFiles tabletFiles();

}  // namespace shell
