#pragma once
// Form24: the games menu, the one way into the games. Keeps nothing of its own.

#include "core/window_ids.h"
#include "ui/form.h"

namespace games {

class GamesMenu : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::GamesMenu;
    GamesMenu() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void setupButtons();
    void setupTiles();
};

}  // namespace games
