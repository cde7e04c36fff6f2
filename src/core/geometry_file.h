#pragma once
// The window geometry file nastaveni.dat: four whole numbers, one a line (width, height, top,
// left in twips), each in the plain numeric print form " 15240 " / "-120 ".

#include <QString>
#include <optional>

#include "core/state.h"

namespace ui {
class Form;
}

namespace core {

constexpr const char* kGeometryFile = "nastaveni.dat";

// Reads the four numbers; nullopt when the file is missing or malformed (fewer than four
// numbers, a value that is no whole number or lies outside 32 bits, a negative size).
std::optional<WindowGeometry> readGeometryFile(const QString& path);
void writeGeometryFile(const QString& path, const WindowGeometry& g);
QString geometryFileText(const WindowGeometry& g);

// "Uložit rozměry okna": writes the window's width, height, top and left to the geometry file
// and keeps them as the window geometry, then says so. A failed write says that instead and
// changes nothing.
void saveWindowGeometry(const ui::Form& window);

}  // namespace core
