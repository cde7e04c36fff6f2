#pragma once
// The menu bar of the dicot and theory menus: "Program" with "Hlavní menu" and "Konec", the
// search "Vyhledat" and "Nápověda" (the user manual).

namespace ui {
class Form;
}

namespace core {

void addHubMenus(ui::Form& form);

}  // namespace core
