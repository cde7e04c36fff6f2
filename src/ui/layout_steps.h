#pragma once
// A window layout as data: each step sets one property of one control, in twips, and a run may
// end early (a value the control would not take). Layouts are pure functions that return such
// a result; the window then applies it. The chapter screens and the key share the base size.

#include <QString>
#include <vector>

namespace ui {

class Form;

enum class LayoutProperty { Left, Top, Width, Height, X2 };

struct LayoutStep {
    QString control;
    LayoutProperty property;
    double value;  // twips
};

struct LayoutFont {
    QString control;
    double points;
};

struct LayoutResult {
    std::vector<LayoutStep> steps;  // the steps applied, in order
    bool complete = false;          // every step, the font step included, ran
    bool largeFonts = false;
    std::vector<LayoutFont> fonts;  // empty when the run ended before the font step
};

// The client area and frame allowance the chapter-like windows are designed with (twips),
// and the outer height their layouts start from.
constexpr int kDesignClientWidth = 15000;
constexpr int kDesignClientHeight = 10500;
constexpr int kDesignAllowanceWidth = 240;
constexpr int kDesignAllowanceHeight = 765;
constexpr double kLayoutBaseHeight = kDesignClientHeight + kDesignAllowanceHeight;
double layoutBaseWidth(const QString& osName);

// The value a result gives a control's property, or `fallback` when no step set it.
double layoutValue(const LayoutResult& r, const QString& control, LayoutProperty p,
                   double fallback = -1);

// Sets every step and font of `r` on the controls of `form`; a control the form lacks (a drawn
// line, a toolbar of another window) is passed by.
void applyLayout(Form& form, const LayoutResult& r);

}  // namespace ui
