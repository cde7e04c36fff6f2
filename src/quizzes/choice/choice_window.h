#pragma once
// The multiple-choice test: a photo or a theory question, four options, one of them right.
// One class for every such test; a row of the table gives what each one changes.

#include <QString>
#include <array>

#include "quizzes/choice/choice_table.h"
#include "ui/form.h"

namespace ui {
class FormRegistry;
class Frame;
}  // namespace ui

namespace quizzes {

class ChoiceWindow : public ui::Form {
  public:
    explicit ChoiceWindow(const ChoiceTest& test);
    const ChoiceTest& test() const { return test_; }

    // Moves the four options to a random arrangement over the option grid.
    void rozlosuj();

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void setupIntro();
    void setupCustomIntro();
    void setupTypeAhead();
    void loadTypeAhead();
    void typeAheadSearch();
    void answerTyped(int k);
    bool typeAhead() const { return test_.kind == ChoiceKind::TypeAhead; }
    void startCustom(bool selected);
    void beginRun();
    ui::Frame& addQuestionFrame();
    void setupQuestion();
    void setupEvaluation();
    void Picker_Timer();
    void Cover_Timer();
    void Command1_Click();
    void answer(int k);
    void showQuestion(int k);
    void loadQuestionPicture(int k);
    void clearOptions();
    int chosenOption() const;  // 1..4, 0 when none
    void evaluate();
    void Command22_Click();

    const ChoiceTest& test_;
    bool started_ = false;
    std::array<bool, 21> answered_{};
    std::array<QString, 5> texts_;  // plain texts of Option1..Option4 of the open question
};

// One window name per row of the table.
void registerChoiceTests(ui::FormRegistry& r);

}  // namespace quizzes
