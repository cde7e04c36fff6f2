#pragma once
// The teaching menu "Výuka" that the main menu and every chapter screen carry: the chapters
// of the plant groups, wood and fruits, the key and the system overview, and "Konec".

#include <QMap>
#include <QString>
#include <array>
#include <functional>

#include "core/navigation.h"

namespace ui {
class Form;
class MenuItem;
}  // namespace ui

namespace core {

// What the windows that carry the menu do differently.
struct TeachingMenu {
    QString title;                          // "Výuka", or "&Výuka" with its access key
    std::array<const char*, 4> separators;  // names of the four separators, top to bottom
    Leave leave;                            // what becomes of the window the menu is on
    std::function<void()> konec;            // "Konec"
    QMap<QString, Leave> leaveFor{};        // entries (by name) that leave otherwise
};

ui::MenuItem& addTeachingMenu(ui::Form& form, const TeachingMenu& menu);

}  // namespace core
