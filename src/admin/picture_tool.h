#pragma once
// Form12: the picture tool. Adds pictures from anywhere to the added-pictures store, shows
// those there and deletes one. However it closes, the administration panel shows again (the
// main menu once the teacher has logged out).

#include "core/window_ids.h"
#include "ui/form.h"

namespace admin {

class PictureTool : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::PictureTool;
    PictureTool() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;
    void Form_Unload() override;

  private:
    void setupHelp();
    void clearPreview();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();
};

}  // namespace admin
