#pragma once
// Form2 of the installer: the welcome window it starts with. It shows the installer's version
// and the system it runs on, opens the manual, runs the update program and leads to the local
// and the network installation. It stays above the other windows while it is open.

#include "installer/window.h"

namespace installer {

class Welcome : public Window {
  public:
    static constexpr const char* kName = "Form2";
    Welcome() : Window(kName) {}

    static QString caption();
    // "Spuštěno jako správce v OS: " or "Spuštěno v OS: " and the system's name.
    static QString rightsLine(bool administrator, const QString& os);

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Command5_Click();
};

}  // namespace installer
