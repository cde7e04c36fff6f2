#pragma once
// Form46: the test menu. Takes the pupil's name and opens every test of the program.

#include <QString>
#include <vector>

#include "core/user_name.h"
#include "core/window_ids.h"
#include "ui/form.h"

namespace quizzes {

struct TestButton {
    const char* name;
    const char* caption;
    const char* target;        // the test window
    const char* previewText;   // into Label1 while the pointer is on the button
    const char* previewPhoto;  // under soubory/
    int column;                // 0-2: the columns of Frame2, 3: Frame1
    int row;
    const char* nameBox = "Text21";  // the test's box that takes the pupil's name
};

const std::vector<TestButton>& testButtons();
// The button that opens the test window `window`, or nullptr when the menu has none for it.
const char* testButtonFor(const QString& window);
// The preview photo shown while no test button is under the pointer.
QString defaultPreviewPhoto();  // under soubory/

// The name box refuses what a pupil's name may not hold (core/user_name.h).
using core::nameAcceptable;
using core::nameCharRefused;
using core::nameTextRefused;

class QuizMenu : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::TestMenu;
    QuizMenu() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void setupPanel();
    void setupTestButtons();
    void setupOtherButtons();
    void setupMenus();
    void openTest(const QString& target, const QString& nameBox);
    void Command3_Click();
    void refusedCharMessage();
    void showPreview(const QString& photo);
    void keyboard();

    QString lastGoodName_;
};

}  // namespace quizzes
