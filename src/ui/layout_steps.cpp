/*
 * Turns a layout table and an outer window size into an ordered list of property steps and font
 * sizes, then sets them on a form's controls. evaluateLayout touches no window: it feeds the rows
 * through a Pass, then settles held places and fonts. When several steps set the same property,
 * the last one counts, both in layoutValue and in applyLayout.
 */
#include "ui/layout_steps.h"

#include <algorithm>
#include <cmath>

#include "ui/control.h"
#include "ui/form.h"

namespace ui {

double layoutBaseWidth(const QString& osName) {
    return osName == QLatin1String("Windows XP") ? 15120 : 15240;
}

namespace {

// Twips as a control takes them: whole pixels.
double applied(double twips) {
    // For example, 100 twips is 6.67 pixels, which rounds to 7 and gives 105.
    return std::lround(twips / 15.0) * 15.0;
}

// One run of a table: the rows are set in order until the first refused one.
class Pass {
  public:
    // Keeps references to the table's page list and to the result, so both must outlive the pass.
    Pass(const LayoutSize& size, const LayoutTable& table, LayoutResult& r)
        : dW_(size.outerWidth - layoutBaseWidth(size.osName)),
          dH_(size.outerHeight - kLayoutBaseHeight),
          pages_(table.onTabPages),
          r_(r) {}
    double dW() const { return dW_; }
    // False once a row was refused: the run ends there.
    bool set(const LayoutRow& row) {
        if (stopped_) return false;
        // A row switched off reports success, so it can't end the run even if its value would be
        // negative.
        if (!row.when) return true;
        double v = row.base;
        // With a base of 3000, a share of 2 and an outer width 1000 above the base width, the
        // value is 3500.
        if (row.by == LayoutBy::Width) v += dW_ / row.share;
        if (row.by == LayoutBy::Height) v += dH_ / row.share;
        v = std::min(row.most, v);
        // Tested after the cap. Only sizes are refused; a negative Left, Top or X2 goes through.
        if ((row.property == LayoutProperty::Width || row.property == LayoutProperty::Height) &&
            v < 0) {
            stopped_ = true;
            return false;
        }
        if (row.property == LayoutProperty::Top &&
            std::find(pages_.begin(), pages_.end(), row.control) != pages_.end())
            v -= kTabBar;
        r_.steps.push_back({row.control, row.property, v});
        return true;
    }

  private:
    double dW_, dH_;
    const std::vector<QString>& pages_;
    LayoutResult& r_;
    bool stopped_ = false;
};

}  // namespace

LayoutResult evaluateLayout(const LayoutSize& size, const LayoutTable& table) {
    LayoutResult r;
    Pass pass(size, table, r);
    for (const LayoutRow& row : table.rows)
        if (!pass.set(row)) return r;
    // Reached only when no row was refused, so an early end keeps held steps too. Font places are
    // added later and are not filtered by this.
    std::erase_if(r.steps, [&](const LayoutStep& s) {
        return std::any_of(table.held.begin(), table.held.end(), [&](const LayoutHeld& h) {
            return h.control == s.control && h.property == s.property;
        });
    });
    const LayoutFontSwitch& s = table.largeFonts;
    double width = s.base + pass.dW() / s.share;
    // Rounding can decide the switch: 3007 becomes 3000, which is not above a limit of 3000,
    // though the raw value is.
    if (s.wholePixels) width = applied(width);
    r.largeFonts = width > s.above;
    for (const LayoutFontRow& f : table.fonts)
        if (f.when)
            for (const QString& c : f.controls)
                r.fonts.push_back({c, r.largeFonts ? f.large : f.normal});
    for (const LayoutFontPlace& p : table.fontPlaces)
        r.steps.push_back({p.control, p.property, r.largeFonts ? p.large : p.normal});
    r.complete = true;
    return r;
}

double layoutValue(const LayoutResult& r, const QString& control, LayoutProperty p,
                   double fallback) {
    double v = fallback;
    for (const LayoutStep& s : r.steps)
        if (s.control == control && s.property == p) v = s.value;
    return v;
}

void applyLayout(Form& form, const LayoutResult& r) {
    for (const LayoutStep& s : r.steps) {
        ControlBase* c = form.find<ControlBase>(s.control);
        if (!c) continue;
        const int v = static_cast<int>(std::lround(s.value));
        switch (s.property) {
            case LayoutProperty::Left:
                c->setLeft(v);
                break;
            case LayoutProperty::Top:
                c->setTop(v);
                break;
            case LayoutProperty::Width:
                c->setWidth(v);
                break;
            case LayoutProperty::Height:
                c->setHeight(v);
                break;
            case LayoutProperty::X2:  // a line from its left end
                // Uses the Left the control has at this moment, so a step that moves Left must
                // come before X2. With Left at 600, an X2 of 2000 gives a width of 1400.
                c->setWidth(v - c->Left());
                break;
        }
    }
    for (const LayoutFont& f : r.fonts)
        if (ControlBase* c = form.find<ControlBase>(f.control)) c->setFontSize(f.points);
}

}  // namespace ui
