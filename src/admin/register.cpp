#include "admin/register.h"

#include "admin/admin_panel.h"
#include "admin/login_windows.h"
#include "admin/picture_tool.h"
#include "admin/transfer_wizards.h"
#include "ui/forms.h"

namespace admin {

void registerForms(ui::FormRegistry& r) {
    r.add<FirstLogin>();
    r.add<LoginWindow>();
    r.add<AdminPanel>();
    r.add<PasswordChange>();
    r.add<PictureTool>();
    registerWizards(r);
}

}  // namespace admin
