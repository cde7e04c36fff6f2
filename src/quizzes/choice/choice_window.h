#pragma once
// The multiple-choice test: a photo or a theory question, four options, one of them right.
// One class for every such test; a row of the table gives what each one changes.

#include <QString>
#include <array>
#include <functional>

#include "quizzes/choice/choice_table.h"
#include "quizzes/common/run_state.h"
#include "quizzes/common/quiz_window.h"
#include "ui/form.h"

namespace ui {
class FormRegistry;
class Frame;
}  // namespace ui

namespace quizzes {

class ChoiceWindow : public EvaluatedTest {
  public:
    explicit ChoiceWindow(const ChoiceTest& test);
    const ChoiceTest& test() const { return test_; }

    // Moves the four options to a random arrangement over the option grid.
    void rozlosuj();

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;
    void Form_Resize() override;

  private:
    void setupIntro();
    void setupCustomIntro();
    void setupTypeAhead();
    void loadTypeAhead();
    void typeAheadSearch();
    void answerTyped(int k);
    bool typeAhead() const { return test_.kind == ChoiceKind::TypeAhead; }
    bool tablet() const { return test_.custom.tablet; }
    void startCustom(bool selected);
    bool beginRun();
    ui::Frame& addQuestionFrame();
    void setupQuestion();
    void setupTabletQuestion();
    void addQuestionButtons(ui::Frame& frame, int left, int top, int height, int answered,
                            const std::function<void(int)>& handler);
    void placeTablet(bool resized);
    void highlightOption(int o);
    void setupEvaluation();
    void Picker_Timer();
    void Cover_Timer();
    void Command1_Click();
    void answer(int k);
    bool showQuestion(int k);  // false when its picture is missing
    bool loadQuestionPicture(int k);
    void clearOptions();
    void whiteOptions();
    int chosenOption() const;  // 1..4, 0 when none
    void evaluate();
    void Command22_Click();

    const ChoiceTest& test_;
    RunPhase phase_;
    std::array<bool, 21> answered_{};
    std::array<QString, 5> texts_;  // plain texts of Option1..Option4 of the open question
};

// One window name per row of the table.
void registerChoiceTests(ui::FormRegistry& r);

}  // namespace quizzes
