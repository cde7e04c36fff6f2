#pragma once
// A window layout as data: each step sets one property of one control, in twips, and a run may
// end early (a value the control would not take). Layouts are pure functions that return such
// a result; the window then applies it. The chapter screens and the key share the base size.
//
// A layout is written as a table (`LayoutTable`): rows that each give one property a base value
// plus a share of the window's width or height difference from the base size, the rule that
// picks the large or the designed fonts, and the fonts of both sets. `evaluateLayout` runs every
// table the same way: the rows in order until the first that would give a negative width or
// height (the rows before it stand and no font is set), then the fonts.
// A window that keeps some of the template's controls where its own design puts them names them
// as held places: their rows still end a run on a negative size, but a run that gets through
// every row drops what they set.

#include <QString>
#include <limits>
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

// The tab captions above the pages of a tab control. The design and the layouts give the places
// of a page's controls on the tab control, captions included; a page holds them below its
// captions, this much higher.
constexpr int kTabBar = 360;
constexpr int onTabPage(int top) {
    return top - kTabBar;
}

// What a row's value follows: nothing, the width difference or the height difference.
enum class LayoutBy { Fixed, Width, Height };

// One row of a layout table: `base` plus the difference it follows divided by `share`, never
// above `most`. A row whose `when` is false is passed by, as if the table did not hold it.
struct LayoutRow {
    QString control;
    LayoutProperty property;
    double base;
    LayoutBy by = LayoutBy::Fixed;
    double share = 1;
    double most = std::numeric_limits<double>::infinity();
    bool when = true;

    LayoutRow onlyIf(bool on) const {
        LayoutRow r = *this;
        r.when = on;
        return r;
    }
    LayoutRow atMost(double limit) const {
        LayoutRow r = *this;
        r.most = limit;
        return r;
    }
};

inline LayoutRow byWidth(const QString& control, LayoutProperty p, double base, double share = 1) {
    return {control, p, base, LayoutBy::Width, share};
}
inline LayoutRow byHeight(const QString& control, LayoutProperty p, double base, double share = 1) {
    return {control, p, base, LayoutBy::Height, share};
}
inline LayoutRow fixedAt(const QString& control, LayoutProperty p, double value) {
    return {control, p, value};
}

// The large fonts apply once `base` plus the width difference divided by `share` is above
// `above`; with `wholePixels` the value is first taken as a control takes it (whole pixels).
struct LayoutFontSwitch {
    double base;
    double share = 1;
    double above = 0;
    bool wholePixels = false;
};

// The points of some controls in the large set and in the designed one.
struct LayoutFontRow {
    std::vector<QString> controls;
    double large, normal;
    bool when = true;
};

// A place of a control whose caption needs more room in the large fonts: the value in the
// designed fonts and in the large ones, set after the fonts.
struct LayoutFontPlace {
    QString control;
    LayoutProperty property;
    double normal, large;
};

// A property of a control that a complete run leaves as the window's design set it.
struct LayoutHeld {
    QString control;
    LayoutProperty property;
};

struct LayoutTable {
    std::vector<LayoutRow> rows;  // in the order they run
    LayoutFontSwitch largeFonts;
    std::vector<LayoutFontRow> fonts;
    std::vector<LayoutFontPlace> fontPlaces{};
    std::vector<LayoutHeld> held{};
    // The controls on the pages of a tab control: their rows give tops on the tab control, and
    // the run sets them on the page (onTabPage).
    std::vector<QString> onTabPages{};
};

// The window's outer size the differences are taken from (twips); "Windows XP" as the system
// gives the narrower base width.
struct LayoutSize {
    double outerWidth = 0;
    double outerHeight = 0;
    QString osName{};
};

LayoutResult evaluateLayout(const LayoutSize& size, const LayoutTable& table);

// The value a result gives a control's property, or `fallback` when no step set it.
double layoutValue(const LayoutResult& r, const QString& control, LayoutProperty p,
                   double fallback = -1);

// Sets every step and font of `r` on the controls of `form`; a control the form lacks (a drawn
// line, a toolbar of another window) is passed by.
void applyLayout(Form& form, const LayoutResult& r);

}  // namespace ui
