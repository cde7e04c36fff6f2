#pragma once
// Writing the demo content tree under an application folder.

#include <QString>

namespace content {

// The pictures the application shell loads: the start picture, the menu background and the
// 32 seasonal photos.
void writeShellContent(const QString& appFolder);

// The whole tree.
void writeContentTree(const QString& appFolder);

}  // namespace content
