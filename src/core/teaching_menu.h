#pragma once
// The teaching menu "Výuka" that the main menu and every chapter screen carry: the chapters
// of the plant groups, wood and fruits, the key and the system overview, and "Konec".

#include <QMap>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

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

// An entry of the "Tisk" submenu; the window gives it its action.
struct PrintEntry {
    const char* name;
    const char* caption;  // "-": a separator
};

// The menu bar of the chapter screens and the key: "Výuka" as `menu` says, "Testování",
// "Nástroje" with the print entries, the admin gate, the on-screen keyboard and "Uložit rozměry
// okna", the search "Vyhledat" and "Nápověda".
void addChapterMenuBar(ui::Form& form, const TeachingMenu& menu,
                       std::initializer_list<PrintEntry> print);

}  // namespace core
