#pragma once
// The eleven plant-family chapters: rows of one table on the chapter screen, with the two
// chapters that add something of their own (the rose family's subfamilies and the minor
// families' family lists and gallery).

#include <vector>

#include "chapters/template/family_list.h"

namespace chapters {

// The rows in the order of the family chapter table.
const std::vector<ChapterInfo>& familyChapters();
const ChapterInfo* familyChapter(const QString& window);

// The fixed plant lists of the rose family's subfamilies.
const QStringList& appleSubfamily();
const QStringList& almondSubfamily();

// The rose family: a subfamily requested by the dicot menu is listed at the load.
class RoseFamilyChapter : public ChapterScreen {
  public:
    explicit RoseFamilyChapter(const ChapterInfo& info) : ChapterScreen(info) {}

  protected:
    void afterGeometry() override;
};

// The minor families: family selectors and the family list, an item counter and a gallery of
// the families in place of a characteristic.
class MinorFamiliesChapter : public FamilyListChapter {
  public:
    explicit MinorFamiliesChapter(const ChapterInfo& info) : FamilyListChapter(info) {}

  protected:
    void buildPanel() override;
    void loadPanel() override;
};

}  // namespace chapters
