#pragma once
// Form3 of the installer: the installation into a shared folder. Way A runs the setup program
// on each computer and copies the content tree into the shared program folder once; way B
// copies the whole prepared program folder there.

#include "installer/window.h"

namespace installer {

class NetworkInstall : public Window {
  public:
    static constexpr const char* kName = "Form3";
    NetworkInstall() : Window(kName) {}

    static QString instructions();

  protected:
    void setup() override;
    void Form_Load() override;
};

}  // namespace installer
