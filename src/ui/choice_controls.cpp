/*
 * Makes Click follow the value of Qt's radio buttons and check boxes rather than the mouse. The
 * toggled signal raises Click; nextCheckState notes whether a click changed the value, and
 * buttonClicked uses that note to stay silent or to raise the Click still owed. Painting is done
 * here as well, box and caption apart, so that the caption can wrap.
 */
#include "ui/choice_controls.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <type_traits>

namespace ui {

namespace {
// The box and the gap before the caption, in pixels, as the original controls draw them.
constexpr int kBox = 13;
constexpr int kGap = 3;
constexpr int kCaptionFlags =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
}  // namespace

template <class W>
ChoiceControl<W>::ChoiceControl(QWidget* parent, const QString& name, const QString& caption)
    : Control<W>(parent, name) {
    this->setText(caption);
    // Choosing B while A is chosen toggles both: A's change to off is dropped, B's raises the one
    // Click.
    QObject::connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if constexpr (std::is_same_v<W, QRadioButton>)
            if (!on) return;  // the option that gives way raises nothing
        if (this->Click) this->Click();
    });
}

template <class W>
QRect ChoiceControl<W>::captionRect() const {
    return this->rect().adjusted(kBox + kGap, 0, 0, 0);
}

template <class W>
void ChoiceControl<W>::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    if (opaque_) p.fillRect(this->rect(), this->palette().color(QPalette::Button));
    QStyleOptionButton opt;
    this->initStyleOption(&opt);
    QStyleOptionButton box = opt;
    // Centred in the height: a control 25 pixels high gets its box at y = 6.
    box.rect = QRect(0, (this->height() - kBox) / 2, kBox, kBox);
    p.drawPrimitive(std::is_same_v<W, QRadioButton> ? QStyle::PE_IndicatorRadioButton
                                                    : QStyle::PE_IndicatorCheckBox,
                    box);
    const QRect caption = captionRect();
    p.drawItemText(caption, kCaptionFlags, opt.palette, this->isEnabled(), this->text(),
                   QPalette::WindowText);
    if (this->hasFocus() && !this->text().isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the wrapped text, not the whole control, and is clipped so that it
        // never leaves it.
        focus.rect = this->fontMetrics()
                         .boundingRect(caption, kCaptionFlags, this->text())
                         .adjusted(-1, 0, 1, 0) &
                     this->rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The flag stays false when the chosen option button is clicked again, as its value cannot change;
// buttonClicked then raises Click itself.
template <class W>
void ChoiceControl<W>::nextCheckState() {
    const bool before = this->isChecked();
    W::nextCheckState();
    changedByClick_ = this->isChecked() != before;
}

template <class W>
void ChoiceControl<W>::buttonClicked() {
    // The change of value has raised Click already.
    if (changedByClick_) {
        changedByClick_ = false;
        return;
    }
    ControlBase::buttonClicked();
}

// The header declares these two extern, so they must be instantiated here or nothing links.
template class ChoiceControl<QRadioButton>;
template class ChoiceControl<QCheckBox>;

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : ChoiceControl<QRadioButton>(parent, name, caption) {}

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : ChoiceControl<QCheckBox>(parent, name, caption) {}

}  // namespace ui
