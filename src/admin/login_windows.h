#pragma once
// The three small windows between "Správa programu" and the administration panel: the first
// login Form14 (the initial password, then a new one), the login Form15 and the password
// change Form17. Each has a masked password box Text1, "Přihlásit" or "Uložit" as the default
// button and the on-screen keyboard picture Image1.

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

class FirstLogin : public PasswordWindow {
  public:
    static constexpr const char* kName = "Form14";
    FirstLogin() : PasswordWindow(kName) {}

  protected:
    void setup() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void Command1_Click();
};

class LoginWindow : public PasswordWindow {
  public:
    static constexpr const char* kName = "Form15";
    LoginWindow() : PasswordWindow(kName) {}

  protected:
    void setup() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void Command1_Click();
};

class PasswordChange : public PasswordWindow {
  public:
    static constexpr const char* kName = "Form17";
    PasswordChange() : PasswordWindow(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Command1_Click();
};

}  // namespace admin
