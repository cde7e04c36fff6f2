#pragma once
// Form2: the main menu, the hub of the program. Loaded afresh whenever a window returns to it.

#include "core/window_ids.h"
#include "ui/form.h"

namespace shell {

class MainMenu : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::MainMenu;
    MainMenu() : ui::Form(kName) {}

    static QString caption();
    // Starts decoding the menu's background in a worker thread, for its first load.
    static void prepare();
    static QString creditLine(int year);

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void setupButtons();
    void setupMenus();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
};

}  // namespace shell
