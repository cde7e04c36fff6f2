#pragma once
// The pictures the photo-naming tests load: every test photo, second version and intro photo
// their table names, under its exact name. A plant of the plant table is drawn from its row,
// so no photo gives its name away.

#include <QString>

namespace content {

void writePhotoContent(const QString& appFolder, bool small = false);

}  // namespace content
