#pragma once

#include <QString>

namespace common {

constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 1;

// "4.0.1"
QString versionNumber();
// "FLAVINKA - Chlorovka v. 4.0.1"
QString versionText();
// The version written as one integer, as the maker's site gives it: 4001.
int versionAsNumber();

}  // namespace common
