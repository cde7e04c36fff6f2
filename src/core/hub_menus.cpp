/*
 * Fills a form's menu bar and attaches the clicks. Entries that lead to windows go through wire,
 * which disables them when the target is not built; quitting and the manual are called directly.
 */
#include "core/hub_menus.h"

#include "core/navigation.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "ui/app.h"
#include "ui/form.h"

namespace windows = core::windows;

namespace core {

void addHubMenus(ui::Form& form) {
    auto& program = form.addMenu("program", QStringLiteral("Program"));
    wire(form.addItem(program, "menu", QStringLiteral("Hlavní menu")), form, windows::MainMenu,
         Leave::AfterShow);
    form.addItem(program, "nic", "-");
    form.addItem(program, "konec", QStringLiteral("Konec")).Click = [] { ui::app().end(); };
    // The search opens beside this form, whereas the main menu entry above unloads it.
    wire(form.addMenuAction("hledat", QStringLiteral("Vyhledat")), form, windows::SearchWindow,
         Leave::Stay);
    form.addMenuAction("napoveda", QStringLiteral("Nápověda")).Click = [] { userManual(); };
}

}  // namespace core
