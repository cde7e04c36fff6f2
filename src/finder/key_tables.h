#pragma once
// The tables of the identification key: its criteria and the files each reads, the month and
// threat class boxes, and the two routing tables that lead from a found name to the chapters.

#include <QString>
#include <QStringList>
#include <vector>

namespace finder {

// Where a criterion takes its candidates from.
enum class Source {
    KeyFile,    // one criterion list file below soubory/seznamy/klíč/
    Files,      // catalogue list files below soubory/seznamy/, in the row's order
    Month,      // the criterion list file of the month of today's date
    All,        // the plant catalogue, then the row's files
    Selection,  // the pupil's own selection file
};

struct Criterion {
    int option;                    // Option<n>
    const char* caption;           // as the window shows it, trailing blanks included
    unsigned backColour;           // 0xRRGGBB
    int left, top, width, height;  // twips
    Source source = Source::KeyFile;
    QStringList files{};  // file stems (KeyFile) or file names (Files, All)
};

// Option1 to Option14, in option order.
const std::vector<Criterion>& criteria();
const Criterion* criterion(int option);

// The files a criterion reads, in order, relative to the application folder; `month` 1 to 12
// for "právě květoucí".
QStringList criterionFiles(const Criterion& c, int month);

// The twelve month names, January first; each is also the stem of its criterion list file.
const QStringList& monthNames();
QString monthFile(int month);  // 1 to 12

struct ThreatClass {
    const char* item;
    const char* stem;  // below soubory/seznamy/klíč/
};
const std::vector<ThreatClass>& threatClasses();

// Every criterion list file below soubory/seznamy/klíč/, by stem: the content generator
// writes exactly these.
QStringList criterionListStems();

// What a routing row does with a hit.
enum class Route {
    List1,  // the window shows, then the name joins its item list
    List2,  // the window shows, then the name joins its family list
    Show,   // the window shows and gets nothing
};

struct KeyRoute {
    QString file;    // below soubory/seznamy/
    QString window;  // the chapter the row opens
    Route route = Route::List1;
};

// The 78 rows the key jump scans, in order.
const std::vector<KeyRoute>& keyRoutes();

enum class FamilyRoute {
    HandOff,  // appended to List2 of the window, which then shows
    Flag,     // the family's request flag is raised, then the window shows
    Show,     // the window shows and gets nothing
};

struct FamilyRow {
    QString czech;
    QString latin;  // empty: compared by the Czech name only
    QString window;
    FamilyRoute route;
};

// The 97 rows of the family overview, in order: the families of the monocot, conifer and fern
// chapters, then the dicot families.
const std::vector<FamilyRow>& familyRows();
// The row a family line names (its Czech or Latin name), or nullptr.
const FamilyRow* familyRow(const QString& line);

// The three family list files the overview reads at load, below soubory/seznamy/.
const QStringList& familyListFiles();

}  // namespace finder
