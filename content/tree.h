#pragma once
// Writing the demo content tree under an application folder.

#include <QImage>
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
// The main program's icon, `size` pixels square.
QImage programIcon(int size);
// The icons of the two programs' menu entries, as the icon theme keeps them:
// ikony/<size>x<size>/apps/<program>.png, 48 and 256 pixels square.
void writeMenuIcons(const QString& appFolder);

// The whole tree.
void writeContentTree(const QString& appFolder);

}  // namespace content
