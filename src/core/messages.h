#pragma once
// The standard messages that many windows show with the same words, and their boxes.

#include <QString>
#include <QStringList>

namespace core {

// A picture (or another content file) of the installation is missing.
QString fileNotFoundText();  // "Soubor nebyl nalezen! Zkontrolujte instalaci obrázků..."
void fileNotFoundBox();      // titled "Chyba"

// A list file of the installation is missing.
QString listNotFoundText();  // "Seznam položek nebyl nalezen! Zkontrolujte instalaci seznamů..."
void listNotFoundBox();      // titled "Chyba"

// A file of the user's could not be written: "Na disk nelze zapisovat!", titled "Chyba zápisu".
void writeErrorBox();
// A write refused for want of permission: "Na disk nelze zapisovat! Ověřte povolení k zápisu.",
// titled "Chyba zápisu", critical icon.
void writePermissionBox();

// "Na disk nelze zapisovat!", titled "Chyba", critical icon: the editors' word for a failed save.
void diskErrorBox();
// Writes `lines` as the file at `path`. A failed write, whatever its cause, shows diskErrorBox
// and gives false, so the caller's window stays open.
bool writeListFile(const QString& path, const QStringList& lines);

}  // namespace core
