#pragma once
// What the administration's editors share beyond the list pattern of ui/list_editor.h: their
// background picture and the whole-file write of a list.

#include "core/messages.h"
#include "ui/list_editor.h"

namespace admin {

// The background picture of the two editors, relative to the application folder.
constexpr const char* kEditorBackground = "soubory/pozadi_1.jpg";

using core::writeListFile;
using ui::addSelected;
using ui::RemoveListBoxDuplicates;
using ui::removeSelected;

}  // namespace admin
