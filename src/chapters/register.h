#pragma once
// The chapter windows of the main program; the chapter keys of the user data tree.

namespace ui {
class FormRegistry;
}

namespace chapters {

void registerForms(ui::FormRegistry& r);

}  // namespace chapters
