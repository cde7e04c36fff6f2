#pragma once
// Setting marker files: files in the application folder whose presence alone is a setting.

#include <QString>

namespace common {

bool markerExists(const QString& name);
// Create the marker with one explanatory line; raise 75 when the folder is not writable.
void createMarker(const QString& name, const QString& line = QString());
void deleteMarker(const QString& name);

}  // namespace common
