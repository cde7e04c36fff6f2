#pragma once
// The user data tree, soubory_uzivatel/ of the application folder, which every account of a
// network installation may share. A file there is never read or written through a symbolic
// link: a link in its place counts as no file, and a save puts a plain file there. What the
// program makes there takes the group write permission of the folder it is made in, so the
// other accounts of the group can save too.

#include <QString>

namespace common {

// True for the tree's folder itself and everything below it.
bool inUserData(const QString& path);

// A path of the user data tree whose last part is a symbolic link.
bool isUserDataLink(const QString& path);

// Gives `path`, just made, the group read and write permission (and search, for a folder)
// when the folder it is in has the group write permission.
void shareLikeFolder(const QString& path);

// Makes the folder and any missing parents; each one made inside the user data tree shares
// like its parent. True when the folder is there.
bool makeFolders(const QString& path);

// Makes an empty file where none is, never through a link, sharing like its folder inside the
// user data tree; a file already there is kept as it is. True when a plain file is there.
bool createFile(const QString& path);

}  // namespace common
