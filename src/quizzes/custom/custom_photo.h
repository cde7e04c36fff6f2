#pragma once
// The drag-and-drop naming tests on the teacher's own tests and on random catalogue sets:
// rows of the photo-naming window's table with the custom start screen, the desktop form and
// the tablet form.

#include <vector>

#include "quizzes/photo/photo_table.h"

namespace ui {
class FormRegistry;
}

namespace quizzes::custom {

const std::vector<PhotoTest>& customPhotoTests();
void registerCustomPhotoTests(ui::FormRegistry& r);

}  // namespace quizzes::custom
