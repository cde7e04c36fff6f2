#pragma once
// Form1 of the installer: the installation on this computer. It runs the setup program, then
// copies the content tree into the installed program folder (a default folder, or one the user
// picks); it copies the content tree again, and removes it from the folder the user may remove
// it from.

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
    // True when the content tree was copied into the program folder.
    bool defaultFolderCopy(const QString& programFolder);
    void remove(int button);
    // Shows the removal button for the content tree of `programFolder`, the other one hidden.
    void offerRemoval(const QString& programFolder);

    // The program folder whose content tree each removal button removes.
    QString removal_[2];
};

}  // namespace installer
