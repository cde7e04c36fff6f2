#pragma once
// The user data tree, soubory_uzivatel/ of the application folder, which every account of a
// network installation may share. Nothing there is read, written or deleted through a symbolic
// link below the tree's own folder: a link in the place of a file counts as no file, a link in
// the place of a folder as no folder, and a save puts a plain file where a link to a file was.
// The tree's own folder may be a link (an administrator may point the whole tree at a share).
// What the program makes there takes the group write permission of the folder it is made in,
// so the other accounts of the group can save too.

#include <QString>

namespace common {

// The tree's own folder.
QString userDataFolder();

// True for the tree's folder itself and everything below it.
bool inUserData(const QString& path);

// A path of the user data tree that passes through a symbolic link: the path itself or any
// folder on the way to it, below the tree's own folder. Parts that do not exist end the look.
bool isUserDataLink(const QString& path);

// A path of the user data tree whose folder, or a folder on the way to it, is a link: the
// path cannot be made or replaced without writing through it.
bool userDataFolderIsLink(const QString& path);

// Before a file is written at `path`: false when a folder on the way is a link inside the
// tree; a link in the file's own place there is removed, so that a plain file is made.
bool clearForWriting(const QString& path);

// Deletes the file, or the link, at `path`; a link in a folder on the way inside the tree is
// never gone through. True when nothing is there any more.
bool removeUserFile(const QString& path);

// Deletes the folder with all it holds; a link in its place goes alone, and a link in a
// folder on the way inside the tree is never gone through. True when nothing is there any more.
bool removeUserFolder(const QString& path);

// Gives `path`, just made, the group read and write permission (and search, for a folder)
// when the folder it is in has the group write permission.
void shareLikeFolder(const QString& path);

// Makes the folder and any missing parents; each one made inside the user data tree shares
// like its parent. False when a folder on the way inside the tree is a link. True when the
// folder is there.
bool makeFolders(const QString& path);

// Makes an empty file where none is, never through a link, sharing like its folder inside the
// user data tree; a file already there is kept as it is. True when a plain file is there.
bool createFile(const QString& path);

}  // namespace common
