#pragma once
// Form4: the dicot menu. A button per family chapter, the Rosaceae subfamilies, the trees and
// shrubs and the minor families, and the list of 76 dicot families (Czech or Latin) whose
// double-click opens the chapter that covers the family and asks it to preselect the family.

#include <QString>

#include "chapters/families/dicot_families.h"
#include "core/window_ids.h"
#include "ui/form.h"
#include "ui/prepared_pictures.h"

namespace chapters {

class DicotMenu : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::DicotMenu;
    DicotMenu() : ui::Form(kName) {}
    // The menu's background covering its window, as its load shows it.
    static std::vector<ui::PictureAhead> picturesAtLoad();
    // The windows its buttons open, in their order.
    static QStringList windowsOpened();

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;
    void Form_KeyDown(int& key, int shift) override;

  private:
    void fillList(const QString& file, bool stopWhenMissing);
    void List1_DblClick();
};

}  // namespace chapters
