#pragma once
// admin: administration and teacher editors. login_windows the first login, the login and the
// password change (password the password file); admin_panel the panel with its setting marker
// boxes (setting_markers) and maintenance buttons (maintenance); transfer_wizards the export
// and import of user data; picture_tool the picture tool.

namespace ui {
class FormRegistry;
}

namespace admin {

void registerForms(ui::FormRegistry& registry);

}  // namespace admin
