#pragma once
// Form1 of the installer: the installation on this computer. It runs the setup program, then
// copies the content tree into the installed program folder (a default folder, or one the user
// picks); it copies the content tree again, and removes it from a default folder.

#include "installer/window.h"

namespace installer {

class LocalInstall : public Window {
  public:
    static constexpr const char* kName = "Form1";
    LocalInstall() : Window(kName) {}

    static QString instructions();

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    // Install (with the setup program first) and Reinstall.
    void copyContent(bool install);
    void defaultFolderCopy(const QString& programFolder);
    void remove(const QString& button, const QString& programFolder);
};

}  // namespace installer
