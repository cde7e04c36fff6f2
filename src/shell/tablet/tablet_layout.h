#pragma once
// The layout of the tablet viewer as a pure function of its size: the panels fill the window,
// the lists and buttons grow with it, and the detail panel puts its text beside the picture on
// a landscape screen (wider than 12000 twips) and below it on a portrait one. The first step
// that would give a negative width or height ends the pass; the steps before it stand.

#include <QString>
#include <vector>

namespace shell {

enum class TabletProperty { Left, Top, Width, Height };

struct TabletStep {
    QString control;
    TabletProperty property;
    double value;  // twips
};

struct TabletLayout {
    std::vector<TabletStep> steps;  // the steps applied, in order
    bool complete = false;
    bool landscape = false;
};

constexpr double kTabletBase = 10800;           // the design size, both ways
constexpr double kTabletLandscapeFrom = 12000;  // widths above this are landscape

TabletLayout tabletLayout(double width, double height);

// The buttons of the detail panel's one row (number buttons, "PLOD", "X" and the page
// buttons) at their design lefts; a portrait screen moves the row to the middle.
struct TabletRowButton {
    const char* name;
    double left;
};
const std::vector<TabletRowButton>& tabletRowButtons();
double tabletDesignLeft(const QString& control);  // -1 for a control not in the row

// The value the layout gives a control's property, or `fallback` when no step set it.
double tabletValue(const TabletLayout& l, const QString& control, TabletProperty p,
                   double fallback = -1);

}  // namespace shell
