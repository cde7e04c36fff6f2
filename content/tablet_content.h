#pragma once
// The files of the theory menu and of the tablet viewer that no other part of the content
// writes: previews, group pictures, topic texts and pictures, page headings and questions. The
// windows' own tables say which files.

#include <QString>

namespace content {

void writeTabletContent(const QString& appFolder);

}  // namespace content
