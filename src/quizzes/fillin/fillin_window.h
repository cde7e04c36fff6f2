#pragma once
// The fill-in name test: photos of plants one after another, the pupil types each name. One
// class for all sixteen tests; a row of the table gives what each one changes.

#include "quizzes/common/run_state.h"
#include "quizzes/common/quiz_window.h"
#include "quizzes/fillin/fillin_table.h"
#include "ui/form.h"

namespace ui {
class FormRegistry;
}

namespace quizzes {

class FillInWindow : public EvaluatedTest {
  public:
    explicit FillInWindow(const FillInTest& test);
    const FillInTest& test() const { return test_; }

    // Captions and message titles that depend on the question number.
    static QString frameCaption(const FillInTest& t, int k);
    static QString messageTitle(const FillInTest& t, int k);
    static QString buttonCaption(const FillInTest& t, int k);

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void setupWelcome();
    void setupQuestions();
    void setupEvaluation();
    void Timer_Timer();
    void Command1_Click();
    void answer(int k);
    void evaluate();
    void Command22_Click();
    void konec_Click();
    // Loads the photo of answer slot k; a missing photo says so and leaves the box empty.
    void loadPhoto(int k);

    const FillInTest& test_;
    bool answered_[21] = {};
    RunPhase phase_;
};

// One window name per row of the table.
void registerFillInTests(ui::FormRegistry& r);

}  // namespace quizzes
