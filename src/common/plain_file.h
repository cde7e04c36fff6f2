#pragma once
// Opening a file of the user data tree to read it, whatever a pupil left in its place: a pipe
// there would hold the program until somebody writes into it, a device or a socket is no file.

#include <sys/stat.h>

#include <QByteArray>

namespace common {

// Opens `path` for reading (with `flags` besides, such as O_NOFOLLOW) without waiting on what
// lies there, and keeps it open only when it is a plain file: the descriptor, which then reads
// as any other, or -1 with errno, EINVAL for something that is not a plain file. `seen` gets
// what was opened.
int openPlainFile(const QByteArray& path, int flags = 0, struct stat* seen = nullptr);

}  // namespace common
