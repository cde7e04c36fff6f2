#pragma once
// The layout of the plant-family chapter screens as a pure function of the window's outer size:
// each step sets one property of one control to a constant plus a fixed fraction of the size
// difference from the base size. The first step that would give a negative width or height
// ends the run; the steps before it stand.

#include <QString>
#include <vector>

namespace chapters {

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

struct LayoutInput {
    QString window;                  // "Form5" ... "Form35"
    double outerWidth;               // twips
    double outerHeight;              // twips
    QString osName;                  // "Windows XP" gives the narrower base
    QString enlargedFlag;            // "1" while the caption frame is enlarged
    bool plantListSelected = false;  // Form35: Option1, 2, 3 or 6 chosen
};

struct LayoutResult {
    std::vector<LayoutStep> steps;  // the steps applied, in order
    bool complete = false;          // every step, the font step included, ran
    bool largeFonts = false;
    std::vector<LayoutFont> fonts;  // empty when the run ended before the font step
};

constexpr double kLayoutBaseHeight = 11265;
double layoutBaseWidth(const QString& osName);

LayoutResult familyLayout(const LayoutInput& in);

// The value a result gives a control's property, or `fallback` when no step set it.
double layoutValue(const LayoutResult& r, const QString& control, LayoutProperty p,
                   double fallback = -1);

}  // namespace chapters
