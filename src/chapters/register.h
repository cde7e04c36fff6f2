#pragma once
// The chapter windows of the main program.

namespace ui {
class FormRegistry;
}

namespace chapters {

void registerForms(ui::FormRegistry& r);

}  // namespace chapters
