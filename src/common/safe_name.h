#pragma once
// The one check for a name that becomes part of a path (a user name, a custom test name, a
// list line used as a file stem). Blanks and diacritics stay; nothing can leave its folder.

#include <QString>

namespace common {

constexpr int kMaxNameLength = 100;

// True when `name` may be used as one path component: not empty, no path separator, not
// "." or "..", no control character, no character Windows forbids in file names, every
// character representable in Windows-1250, at most kMaxNameLength characters. A Windows file
// server (the school's share) cannot make a name whose part before the first dot is a device
// name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, in any case, blanks after it ignored), with
// any extension: such names are refused too. (A dot or blank at the end of a stem is kept: the
// server drops it only at the end of the whole file name, and every name gets its extension.)
bool isSafeName(const QString& name);

// The first character of `name` that makes it unsafe, or a null QChar (which a NUL, refused
// by isSafeName, is too). Only characters refused wherever they stand count: a name refused as
// a whole (a device name) has none, so that typing it is not stopped
// half way ("P." on the way to "P. Novák").
QChar firstUnsafeChar(const QString& name);

// The longest file name the file systems take, in bytes of its UTF-8 form.
constexpr int kMaxFileNameBytes = 255;

// True when `stem` + `suffix` is not longer than one file name may be.
bool fitsFileName(const QString& stem, const QString& suffix);

// True when `name` has more than kMaxNameLength characters or, with `suffix`, does not fit
// one file name.
bool nameTooLong(const QString& name, const QString& suffix);
// The longest start of `name` that is not too long.
QString cutToLongestName(const QString& name, const QString& suffix);

}  // namespace common
