/*
 * Adds this folder's form classes to the given registry by type, then passes the same registry to
 * registerWizards, which takes the transfer wizards, so one call covers the whole module.
 */
#include "admin/register.h"

#include "admin/admin_panel.h"
#include "admin/keyword_editor.h"
#include "admin/login_windows.h"
#include "admin/picture_tool.h"
#include "admin/selection_editor.h"
#include "admin/term_index.h"
#include "admin/transfer_wizards.h"
#include "ui/forms.h"

namespace admin {

void registerForms(ui::FormRegistry& r) {
    r.add<FirstLogin>();
    r.add<LoginWindow>();
    r.add<AdminPanel>();
    r.add<PasswordChange>();
    r.add<PictureTool>();
    r.add<SelectionEditor>();
    r.add<KeywordEditor>();
    r.add<TermIndexExport>();
    registerWizards(r);
}

}  // namespace admin
