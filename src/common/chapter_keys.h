#pragma once
// The 32 chapter keys: the ASCII names of the chapter screens' user files and folders, in the
// order the user data tree is made.

#include <QStringList>

namespace common {

const QStringList& chapterKeys();

}  // namespace common
