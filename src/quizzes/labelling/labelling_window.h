#pragma once
// The picture-labelling test: terms are dragged from a column onto the "?" fields of drawings
// and photos, then evaluated, graded and stored. One class for every labelling test; a row of
// the table gives what each one changes, the tabbed variant included.

#include <QPixmap>
#include <vector>

#include "core/window_roles.h"
#include "quizzes/common/run_state.h"
#include "quizzes/labelling/labelling_table.h"
#include "ui/form.h"

namespace ui {
class FormRegistry;
}

namespace quizzes {

class LabellingWindow : public ui::Form, public core::TestWindowRole {
  public:
    explicit LabellingWindow(const LabellingTest& test);
    const LabellingTest& test() const { return test_; }

    // A term is in its column (not used on a field of its group); our own flag, since a term
    // on a tab that is not shown is invisible to Qt whatever its state.
    bool termShown(const QString& name) const;
    // The text a drop of this field writes (its Tag).
    QString fieldTag(const QString& name) const;

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void setupIntro(QWidget* parent);
    void setupArea(QWidget* parent);
    void setupTabs();
    void setupColumn(QWidget* column, int part);
    void setupResult(QWidget* parent, int left, int top, int height);
    void setupNavigation();
    bool inColumn(const LabellingText& t) const;
    void addText(QWidget* parent, const LabellingText& t);
    QWidget* boxParent(const LabellingBox& box, QWidget* area);
    QRect fieldRect(const LabellingField& f, int indexOnBox, int countOnBox) const;
    QWidget* fieldParent(const LabellingField& f, QWidget* area);
    // The stored decoration picture `index` of the window (0: the intro's).
    QPixmap decoration(const QSize& size, int index) const;

    void Start_Click();
    // The DragDrop of every drop field, the same for all.
    void Field_DragDrop(int field, ui::ControlBase& source);
    void Timer1_Timer();
    void Command1_Click();
    bool complete();
    void Command2_Click();
    void freeze(bool frozen);
    void zoom(const QString& file);
    void resetRun();

    const LabellingTest& test_;
    std::vector<bool> shown_;
    std::vector<QString> tags_;
    RunPhase phase_;
};

// One window name per row of the table.
void registerLabellingTests(ui::FormRegistry& r);

}  // namespace quizzes
