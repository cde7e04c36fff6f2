#pragma once
// The keyword files of the two search windows and the routing tables that lead from a keyword
// to where it is shown: a chapter screen for the desktop search, the tablet viewer for the
// tablet search. The scan reads one file at a time and stops at the first equal line.

#include <QString>
#include <QStringList>
#include <vector>

#include "finder/key_tables.h"

namespace finder {

// The keyword files of the search window, below soubory/seznamy/, in load order; two of them
// stand twice and are read twice.
const QStringList& searchKeywordFiles();
// The same for the tablet search: without the family-name files, and without the files its
// routing table does not scan, so every keyword it offers leads somewhere.
const QStringList& tabletKeywordFiles();

struct SearchRoute {
    const char* file;    // below soubory/seznamy/
    const char* window;  // the chapter the row opens
    Route route = Route::Show;
};
// The rows of the search jump, in scan order.
const std::vector<SearchRoute>& searchRoutes();

// A plant row puts the plant into the tablet viewer's list; a term row shows the viewer's
// detail panel with the row's own title, picture and text.
struct TabletRoute {
    const char* file;
    unsigned colour = 0;        // 0xRRGGBB; 0: the window background
    const char* key = nullptr;  // term row: the tablet group key it sets; none: a plant row
    const char* title = nullptr;
    const char* picture = nullptr;  // under soubory/
    const char* text = nullptr;     // under soubory/texty/
};
// The rows of the tablet jump, in scan order.
const std::vector<TabletRoute>& tabletRoutes();

// What the load of a keyword list read.
struct KeywordLoad {
    QStringList lines;      // in file order, duplicates kept
    bool complete = false;  // false: a file (or the background) failed and the load stopped
    int error = 0;          // the run-time error number of that failure
};
KeywordLoad loadKeywords(const QStringList& files);

// 1 when the file below soubory/seznamy/ holds `keyword` as a whole line, else 0; throws.
int scanFile(const QString& file, const QString& keyword);

// The first row whose file holds `keyword` as a whole line, or -1. A missing file throws
// common::RuntimeError.
template <class Row>
int firstHit(const std::vector<Row>& rows, const QString& keyword) {
    for (int i = 0; i < int(rows.size()); ++i)
        if (scanFile(QString::fromUtf8(rows[i].file), keyword)) return i;
    return -1;
}

}  // namespace finder
