#pragma once
// finder: the identification key (key_window with its criteria and candidate view, key_jump
// with the routing to the chapters, key_menus with the notes and menus; key_tables the tables,
// key_layout the layout) and, later, the search.

namespace ui {
class FormRegistry;
}

namespace finder {

void registerForms(ui::FormRegistry& registry);

}  // namespace finder
