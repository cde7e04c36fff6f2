#pragma once
// chapters: the chapter screens. catalogue has every chapter of the program (key, window, name,
// lists), chapter_paths the files a chapter reads and writes; template/ the chapter screen
// (design, load, behaviour) and its layout; families/ the family chapters' rows, the dicot
// family table and the dicot menu.
//
// Registers the chapter windows of the main program and the chapter keys of the user data tree.

namespace ui {
class FormRegistry;
}

namespace chapters {

void registerForms(ui::FormRegistry& r);

}  // namespace chapters
