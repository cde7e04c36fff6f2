#pragma once
// Desktop shortcuts to the main program and to the worksheet viewer: freedesktop launchers in
// the user's desktop folder. A failure (no desktop folder, no write access) is silent.

#include <QString>

namespace core {

QString programShortcutName();  // "Flavinka - Chlorovka.desktop"
QString viewerShortcutName();   // "Flavinka - Pracovní listy.desktop"

// The launcher text for a program of the application folder.
QString desktopEntry(const QString& name, const QString& comment, const QString& program,
                     const QString& folder);

bool createProgramShortcut();
bool createViewerShortcut();

}  // namespace core
