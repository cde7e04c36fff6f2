#include "finder/key_window.h"

// The key jump, which opens every chapter whose routing file lists the chosen candidate, and
// the family overview with its jump to the chapter of a family.

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/hand_off.h"
#include "core/state.h"
#include "finder/key_tables.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"

namespace finder {

using namespace ui;

void KeyWindow::loadFamilyList() {
    // Sorted into the list in one go, equal lines in the order of reading; a file that cannot
    // be read ends the reading with the lines before it shown.
    QStringList lines;
    try {
        for (const QString& f : familyListFiles())
            lines << common::readLines(common::appPath("soubory/seznamy/" + f));
    } catch (const common::RuntimeError&) {
        control<ListBox>("List2").addItems(lines);
        throw;
    }
    control<ListBox>("List2").addItems(lines);
}

void KeyWindow::List2_Click() {
    const QString family = control<ListBox>("List2").Text();
    control<RichTextBox>("RichTextBox1").setText(QString());
    auto& jump = control<CommandButton>("Command3");
    jump.setVisible(true);
    jump.setCaption(QStringLiteral("Přejít na: ") + family);
}

void KeyWindow::storeGeometry() {
    core::state().geometry = {Width(), Height(), Top(), Left()};
}

void KeyWindow::Command2_Click() {
    const QString name = list1().Text();
    if (name.isEmpty()) return;  // an empty line names no plant
    // The chapters opened next take the key's size and place.
    storeGeometry();
    bool opened = false;
    bool missing = false;
    for (const KeyRoute& row : keyRoutes()) {
        QStringList lines;
        try {
            lines = common::readLines(common::appPath("soubory/seznamy/" + row.file));
        } catch (const common::RuntimeError&) {
            // One missing list must not hide the chapters the others lead to.
            missing = true;
            continue;
        }
        for (const QString& line : lines) {
            if (line != name) continue;
            forms().show(row.window);
            if (row.route == Route::List1) core::handOffItem(row.window, name);
            if (row.route == Route::List2) core::handOff(row.window, QStringLiteral("List2"), name);
            opened = true;
        }
    }
    if (missing)
        MsgBox(QStringLiteral("Seznam rostlin nebyl nalezen!"), vbCritical | vbOKOnly,
               QStringLiteral("Chyba instalace"));
    // With nothing opened the key stays, so the pupil is not left without a window.
    if (opened) Unload();
}

void KeyWindow::familyJump() {
    const QString family = control<ListBox>("List2").Text();
    const FamilyRow* row = familyRow(family);
    if (!row) return;  // the key stays open
    switch (row->route) {
        case FamilyRoute::HandOff:
            // Touching the list loads the chapter first, so its load has run before the line.
            core::handOff(row->window, QStringLiteral("List2"), family);
            forms().show(row->window);
            break;
        case FamilyRoute::Flag:
            core::raiseFlag(core::state().familyRequest[row->czech]);
            forms().show(row->window);
            break;
        case FamilyRoute::Show:
            forms().show(row->window);
            break;
    }
    Unload();
}

}  // namespace finder
