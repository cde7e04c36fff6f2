#pragma once
// The hand-off lists of the chapter screens: the key and the search show a chapter and then
// append what they found. Nothing is selected; the user clicks the new line.

#include <QString>

namespace core {

// Appends `item` to the item list List1 of the chapter window `window` (loading it when
// needed). False when there is no such window.
bool handOffItem(const QString& window, const QString& item);

// Appends `line` to the list `list` ("List1" or "List2") of the chapter window `window`.
bool handOff(const QString& window, const QString& list, const QString& line);

// Appends a family name to the family list List2 of the minor families chapter Form35.
bool handOffFamily(const QString& family);

}  // namespace core
