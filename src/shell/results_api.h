#pragma once
// How a test hands its result line to the results store: add it to both lists of the hidden
// store window, then unload the store, whose unload writes the results files.

#include <QString>

namespace shell {

void storeResultLine(const QString& line);

}  // namespace shell
