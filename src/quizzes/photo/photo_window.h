#pragma once
// The photo-naming test: a layout of 18 plant photos is drawn, the pupil drags each plant's
// name onto the "?" field under its photo, the fields are evaluated, graded and stored. One
// class for every photo-naming test; a row of the table gives what each one changes.

#include <array>

#include "core/window_roles.h"
#include "quizzes/common/run_state.h"
#include "quizzes/photo/photo_table.h"
#include "ui/form.h"

namespace ui {
class FormRegistry;
}

namespace quizzes {

class PhotoWindow : public ui::Form, public core::TestWindowRole {
  public:
    explicit PhotoWindow(const PhotoTest& test);
    const PhotoTest& test() const { return test_; }

    // The layout START takes, drawn from the load on.
    int layout() const { return layout_; }
    // A name label is in its panel (its name on no field of its tab); our own flag, since a
    // label on a tab that is not shown is invisible to Qt whatever its state.
    bool nameShown(int index) const { return shown_[size_t(index)]; }
    // The text a drop of name field k (1..18) writes, and the plant of photo box k.
    QString fieldTag(int k) const { return fieldTags_[size_t(k - 1)]; }
    QString photoTag(int k) const { return photoTags_[size_t(k - 1)]; }

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void setupMenus();
    void setupNavigation();
    void setupIntro();
    void setupCustomIntro();
    void setupTab(int tab);
    void setupResult();

    void Timer3_Timer();
    void Command3_Click();
    void startCustom(bool selected);
    // Names, layout and photos; a random custom set shows its tabs before the photos and
    // leaves the order variant as it was.
    void present(int layout, bool randomSet);
    // A custom set whose photo cannot be shown is refused; the start screen stays.
    void refuse();
    void showTabs(bool on);
    QString sourceTag(const ui::ControlBase& source) const;
    void Field_DragDrop(int field, ui::ControlBase& source);
    void Tip_DragDrop(ui::ControlBase& source);
    void Photo_Click(int k);
    void Timer1_Timer();
    void evaluate();
    void clear();
    void freeze(bool frozen);

    const PhotoTest& test_;
    int layout_ = 1;
    std::array<bool, kPhotoFields> shown_;
    std::array<QString, kPhotoFields> labelTags_;
    std::array<QString, kPhotoFields> fieldTags_;
    std::array<QString, kPhotoFields> photoTags_;
    RunPhase phase_;
};

// One window name per row of the table.
void registerPhotoTests(ui::FormRegistry& r);

}  // namespace quizzes
