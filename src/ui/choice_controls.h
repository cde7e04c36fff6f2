#pragma once
// Option buttons (one chosen per container) and check boxes. As the original controls do, they
// raise Click whenever their value changes, whatever changed it: the mouse, the keyboard, an
// assistive technology or the program setting Value (an option button only when it becomes
// the chosen one). A click on the chosen option button raises Click too, once.
// The caption starts right of a 13-pixel box and breaks between words when the control is
// too narrow for it, as the original captions do; a click anywhere on the control counts.

#include <QCheckBox>
#include <QRadioButton>

#include "ui/control.h"

namespace ui {

template <class W>
class ChoiceControl : public Control<W> {
  public:
    ChoiceControl(QWidget* parent, const QString& name, const QString& caption);
    QString Caption() const { return this->text(); }
    void setCaption(const QString& c) { this->setText(c); }
    // Where the caption is drawn; it always breaks between words inside it.
    QRect captionRect() const;
    bool wordWrap() const { return true; }
    // Paints its back colour under box and caption; otherwise what lies beneath shows through.
    void setOpaque(bool on) {
        opaque_ = on;
        this->update();
    }

  protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    void nextCheckState() override;
    void buttonClicked() override;

  private:
    bool changedByClick_ = false;
    bool opaque_ = false;
};

class OptionButton : public ChoiceControl<QRadioButton> {
  public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption = QString());
    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
};

enum CheckValue { vbUnchecked = 0, vbChecked = 1 };

class CheckBox : public ChoiceControl<QCheckBox> {
  public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption = QString());
    int Value() const { return isChecked() ? vbChecked : vbUnchecked; }
    void setValue(int v) { setChecked(v != vbUnchecked); }
};

extern template class ChoiceControl<QRadioButton>;
extern template class ChoiceControl<QCheckBox>;

}  // namespace ui
