#pragma once
// The pattern the two list editors share (the selection editor and the custom test editor): a
// sorted list of available items beside a sorted list being edited, and a file written whole.

#include <QString>
#include <QStringList>

namespace ui {
class ListBox;
}

namespace admin {

// The background picture of the two editors, relative to the application folder.
constexpr const char* kEditorBackground = "soubory/pozadi_1.jpg";

// Removes every later line equal to an earlier one (exact, case counts); the first one stays.
void RemoveListBoxDuplicates(ui::ListBox& list);

// Appends the selected lines of `from` to `to`, then removes the duplicates of `to`. Nothing
// happens while `from` has no current line.
void addSelected(ui::ListBox& from, ui::ListBox& to);

// Removes the selected lines; nothing happens while the list has no current line.
void removeSelected(ui::ListBox& list);

// Writes `lines` as the file at `path`. A failed write, whatever its cause, shows "Na disk
// nelze zapisovat!" (critical, "Chyba") and gives false, so the caller's window stays open.
bool writeListFile(const QString& path, const QStringList& lines);

}  // namespace admin
