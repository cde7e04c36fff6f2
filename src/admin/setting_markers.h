#pragma once
// The setting marker files of the administration panel: one check box each, in the panel's
// order. The presence of a file alone is the setting; the panel is its only writer.

#include <QString>
#include <vector>

namespace admin {

enum class MarkerLine { Text, AppPath, Version };

struct MarkerRow {
    const char* box;
    int frame;  // 1 "Základní nástroje:", 2 "Pokročilé nástroje:"
    const char* caption;
    const char* file;
    bool tickedWhenPresent = true;
    MarkerLine lineKind = MarkerLine::AppPath;
    const char* line = nullptr;  // the text, or the name after the application folder
    // Unticking forgets the stored window size as well.
    bool zeroGeometry = false;
};

const std::vector<MarkerRow>& markerRows();

// The one line a new marker file holds.
QString markerLine(const MarkerRow& row);

// The box state that the file's presence stands for.
bool markerTicked(const MarkerRow& row);

enum class MarkerChange { Unchanged, Created, Deleted, WriteFailed };

// Makes the file state what a box now `ticked` stands for: a missing file is made with its
// line, a file that is there already is left as it is, a file to go is deleted.
MarkerChange applyMarker(const MarkerRow& row, bool ticked);

}  // namespace admin
