#pragma once
// The three small windows between "Správa programu" and the administration panel: the first
// login Form14 (the initial password, then a new one), the login Form15 and the password
// change Form17. Each has a masked password box Text1, "Přihlásit" or "Uložit" as the default
// button and the on-screen keyboard picture Image1.

#include "core/window_ids.h"
#include "ui/form.h"

namespace admin {

// Shows or hides the administrator badge "Přihlášen!" of the background window.
void showAdminBadge(bool on);

class PasswordWindow : public ui::Form {
  public:
    using ui::Form::Form;

  protected:
    // Caption, size and the keyboard picture, which puts the focus back into Text1.
    void setupWindow(const QString& caption, int clientHeight);
    ui::TextBox& addPasswordBox(const QString& name, int top);
    ui::CommandButton& addButton(const QString& name, const QString& caption, int left, int top);
};

// The two login windows: "Přihlásit" (Enter) and a way back to the main menu (Esc), which
// the close box takes too.
class LoginBase : public PasswordWindow {
  public:
    using PasswordWindow::PasswordWindow;

  protected:
    void addLoginButtons(const QString& backCaption, int top);
    bool Form_QueryUnload(ui::CloseReason reason) override;
    virtual void Command1_Click() = 0;
};

class FirstLogin : public LoginBase {
  public:
    static constexpr const char* kName = core::windows::AdminFirstLogin;
    FirstLogin() : LoginBase(kName) {}

  protected:
    void setup() override;
    void Command1_Click() override;
};

class LoginWindow : public LoginBase {
  public:
    static constexpr const char* kName = core::windows::AdminLogin;
    LoginWindow() : LoginBase(kName) {}

  protected:
    void setup() override;
    void Command1_Click() override;
};

class PasswordChange : public PasswordWindow {
  public:
    static constexpr const char* kName = core::windows::AdminPasswordChange;
    PasswordChange() : PasswordWindow(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Command1_Click();
};

}  // namespace admin
