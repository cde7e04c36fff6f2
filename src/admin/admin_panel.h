#pragma once
// Form16: the administration panel. The setting marker boxes, the teacher tools, the
// maintenance actions and the two ways out (with or without logging out).

#include "ui/form.h"

namespace admin {

class AdminPanel : public ui::Form {
  public:
    static constexpr const char* kName = "Form16";
    AdminPanel() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void setupMarkers();
    void setupButtons();
    void markerClick(const QString& box);
    void Command5_Click();
    void Command18_Click();
    bool loading_ = false;
};

}  // namespace admin
