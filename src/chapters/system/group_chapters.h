#pragma once
// The chapters on the plant groups: the conifers, the trees and shrubs and the monocots (family
// lists on the chapter screen) and the four spore-plant chapters (one fixed list and a designed
// panel). Rows of one table each, like the family chapters.

#include <vector>

#include "chapters/template/chapter_screen.h"

namespace chapters {

// The group chapters' rows, in the order of the table.
const std::vector<ChapterInfo>& groupChapters();
const ChapterInfo* groupChapter(const QString& window);

}  // namespace chapters
