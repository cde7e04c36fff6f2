#pragma once
// Form118: the custom test editor. A teacher creates, opens, fills and deletes the tests of 20
// plants that the custom tests play. The saved-tests panel covers the editing page until a test
// is created or opened.

#include <QString>

#include "core/window_ids.h"
#include "ui/form.h"

namespace quizzes::custom {

class TestEditor : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::CustomTestEditor;
    TestEditor() : ui::Form(kName) {}

    static void RemoveListBoxDuplicates(ui::ListBox& list);

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void setupPanel();
    void setupEditing();
    void Combo1_Click();
    void Command5_Click();
    void Command7_Click();
    void Command9_Click();
    void Command8_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void refreshCounts();
    void editing(const QString& file);
    void refusedCharMessage();

    // The file this editor created or opened: the only one its save writes, whatever another
    // window did to the custom test name meanwhile.
    QString file_;
};

}  // namespace quizzes::custom
