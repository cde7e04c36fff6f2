/*
 * Moves lines between two list boxes and writes a list out as a file. addSelected copies first and
 * leaves it to RemoveListBoxDuplicates to thin out the target.
 */
#include "admin/list_editor.h"

#include "admin/admin_style.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "ui/controls.h"

namespace admin {

void RemoveListBoxDuplicates(ui::ListBox& list) {
    const int n = list.ListCount();
    // Removals shorten the list; positions past its end compare with nothing.
    for (int i = 0; i < n; ++i) {
        // Backwards, so that a removal shifts only lines already compared: in A, B, A, A with i =
        // 0, j goes 3, 2, 1 and skips none.
        for (int j = list.ListCount() - 1; j > i; --j) {
            if (list.List(j) == list.List(i)) list.RemoveItem(j);
        }
    }
}

void addSelected(ui::ListBox& from, ui::ListBox& to) {
    if (from.ListIndex() == -1) return;
    for (int i = from.ListCount() - 1; i >= 0; --i)
        if (from.Selected(i)) to.AddItem(from.List(i));
    RemoveListBoxDuplicates(to);
}

void removeSelected(ui::ListBox& list) {
    if (list.ListIndex() == -1) return;
    for (int i = list.ListCount() - 1; i >= 0; --i)
        if (list.Selected(i)) list.RemoveItem(i);
}

bool writeListFile(const QString& path, const QStringList& lines) {
    try {
        common::writeLines(path, lines);
        return true;
    } catch (const common::RuntimeError&) {
        diskErrorBox();
        return false;
    }
}

}  // namespace admin
