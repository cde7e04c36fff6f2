#pragma once
// Writing the demo content tree under an application folder.

#include <QString>

namespace content {

// The pictures the application shell loads: the start picture, the menu background and the
// 32 seasonal photos. Tests ask for small pictures, which are quick to write.
void writeShellContent(const QString& appFolder, bool small = false);

// The user manual "Manuál k programu.pdf" in the application folder.
void writeManual(const QString& appFolder);
// soubory/podpora/: the plug-ins the start-up diagnostics can copy.
void writeSupportFolder(const QString& appFolder);
// The program's logo and icon.
void writeProgramPictures(const QString& appFolder);

// The whole tree.
void writeContentTree(const QString& appFolder);

}  // namespace content
