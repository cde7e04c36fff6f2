#pragma once
// The user data tree soubory_uzivatel/ and the all-results file, made at every start where
// missing. Raises RuntimeError 75 when the application folder cannot be written.

#include <QString>
#include <QStringList>

namespace core {

// The chapter keys whose folders the tree holds, in the order they are made. The chapters
// register them; core cannot know the chapters.
void setChapterFolderKeys(const QStringList& keys);
const QStringList& chapterFolderKeys();

// Step by step as the start-up does it.
void createUserFolders();                          // the plain folders
bool createChapterFolders(const QString& parent);  // parent + a folder a chapter key when missing
void createAllResultsFile();

QString allResultsFile();  // soubory_uzivatel/vysledky/vysledky.txt

// The news-seen marker of this version: "401.dat".
QString newsMarkerName();

}  // namespace core
