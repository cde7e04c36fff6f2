#pragma once
// The chapter screen with a family list: the family selectors Option4 and Option5 fill List2,
// a click on a family fills List1 from that family's list, an item counter, and the families
// that other windows ask the chapter to show at its load. The minor families and the group
// chapters with families (conifers, trees and shrubs, monocots) are rows of it.

#include "chapters/template/chapter_screen.h"

namespace chapters {

class FamilyListChapter : public ChapterScreen {
  public:
    explicit FamilyListChapter(const ChapterInfo& info) : ChapterScreen(info) {}

    // The web searches' term: the chosen plant, else the chosen family, else the row's own.

  protected:
    void setup() override;
    void afterNotes() override;
    bool plantListMode() const override;
    void plantSelector(int option) override;
    bool pictureButtonAllowed() override;

    ui::ListBox& list2() { return control<ui::ListBox>("List2"); }

  private:
    void plantListLayout();
    void allPlants();
    void familySelector(bool latin);
    void List2_Click();
    void Timer2_Timer();
};

}  // namespace chapters
