#pragma once
// A small content tree for the chapter tests: every list file, the chapters' panel pictures
// and texts, and the shell pictures, written once and copied into each test's folder. Item
// pictures and texts are written by the tests that need them.

#include <QString>

namespace testing {

void copyChapterTree(const QString& root);
// The chapter's folders of added pictures and files, which the load lists.
void addUserFolders(const QString& root, const QString& key);
// An item's picture <stem>.jpg below soubory/ (any relative folder and stem).
void writeItemPicture(const QString& root, const QString& relative);
void writeItemText(const QString& root, const QString& relative, const QString& text);

}  // namespace testing
