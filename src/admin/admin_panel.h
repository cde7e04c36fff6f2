#pragma once
// Form16: the administration panel. The setting marker boxes, the teacher tools, the
// maintenance actions and the two ways out (with or without logging out).

#include <QStringList>

#include "core/window_ids.h"
#include "ui/form.h"

namespace admin {

// The windows the panel opens, the picture tool it closes for among them. A log-out closes
// every one, so none of them leads back into the administration without the password.
QStringList panelWindows();

// A teacher is in the administration: logged in for the rest of the run, or the panel is open,
// or the picture tool, which takes the panel's place while it is up.
bool teacherLoggedIn();

// For a window that goes back to the panel when it closes: the panel while a teacher is in the
// administration, otherwise the main menu.
void backToPanel();

class AdminPanel : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::AdminPanel;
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
    // Out to the main menu; without the admin flag that is a log-out.
    void leave();
    bool loading_ = false;
};

}  // namespace admin
