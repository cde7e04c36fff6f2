#pragma once
// The pictures the games load: every file their tables name, each drawing what it shows and
// never naming it, since the pupil is to write the name.

#include <QString>

namespace content {

void writeGameContent(const QString& appFolder, bool small = false);

}  // namespace content
