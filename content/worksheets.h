#pragma once
// The worksheet viewer's sheets: a small PDF of our own for every sheet of its table.

#include <QString>

namespace content {

// Writes every sheet into the viewer's sheet folder under the application folder.
void writeWorksheets(const QString& appFolder);

}  // namespace content
