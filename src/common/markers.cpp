/*
 * Looks up, writes and removes markers by name, keeping no state between calls.
 */
#include "common/markers.h"

#include <QFile>

#include "common/app_folder.h"
#include "common/text_file.h"

namespace common {

bool markerExists(const QString& name) {
    return fileExists(appPath(name));
}

void createMarker(const QString& name, const QString& line) {
    // An empty `line` makes the file hold its own name.
    writeLines(appFolder() + "/" + name, {line.isEmpty() ? name : line});
}

void deleteMarker(const QString& name) {
    QFile::remove(appPath(name));
}

}  // namespace common
