#pragma once
// The pattern of the list editors (the selection editor and the custom test editor): a sorted
// list of available items beside a sorted list being edited.

namespace ui {

class ListBox;

// Removes every later line equal to an earlier one (exact, case counts); the first one stays.
void RemoveListBoxDuplicates(ListBox& list);

// Appends the selected lines of `from` to `to`, then removes the duplicates of `to`. Nothing
// happens while `from` has no current line.
void addSelected(ListBox& from, ListBox& to);

// Removes the selected lines; nothing happens while the list has no current line.
void removeSelected(ListBox& list);

}  // namespace ui
