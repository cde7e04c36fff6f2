#pragma once
// The user data tree soubory_uzivatel/ and the all-results file, made at every start where
// missing. Raises RuntimeError 75 when the application folder cannot be written.

#include <QString>

namespace core {

// Step by step as the start-up does it. `announce` runs when pridane_soubory was just made.
void createUserFolders();                          // the plain folders
bool createChapterFolders(const QString& parent);  // parent + its 32 chapter folders when missing
void createAllResultsFile();

QString allResultsFile();  // soubory_uzivatel/vysledky/vysledky.txt

// The news-seen marker of this version: "401.dat".
QString newsMarkerName();

}  // namespace core
