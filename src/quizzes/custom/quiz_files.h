#pragma once
// The teacher's own tests: files of item names under soubory_uzivatel/testy/, one per test,
// named by the test name and ".txt". The editor writes them; every custom test reads them.

#include <QString>
#include <QStringList>

namespace quizzes::custom {

// Every file of the folder that matches it is a test.
inline constexpr const char* kTestPattern = "*.txt";
// The folder, relative to the application folder.
inline constexpr const char* kTestFolder = "soubory_uzivatel/testy";
// The number of items a test plays, and that the editor saves.
inline constexpr int kTestItems = 20;

// The path of test file `fileName` (".txt" included).
QString testPath(const QString& fileName);

// The eleven characters the name box refuses as they are typed.
bool refusedNameChar(QChar c);
// A whole name that may become a test file name: none of those characters, and one path
// component that the safe-name check takes, with room for ".txt". A pasted name can bring what
// the key filter never sees.
bool acceptedTestName(const QString& name);

// The lines of a test file, in file order, unchanged. Raises 53 for a missing file.
QStringList readTestFile(const QString& fileName);

// The photo of an item under soubory/ (`folder` "small/" for the small one). An item name is a
// line of a file; one that could leave its folder names no picture, and an empty path comes
// back, which the callers treat as a missing picture.
QString itemPicture(const QString& item, const QString& folder = QString());

}  // namespace quizzes::custom
