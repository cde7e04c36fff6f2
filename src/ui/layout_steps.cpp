#include "ui/layout_steps.h"

#include <cmath>

#include "ui/control.h"
#include "ui/form.h"

namespace ui {

double layoutBaseWidth(const QString& osName) {
    return osName == QLatin1String("Windows XP") ? 15120 : 15240;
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
                c->setWidth(v - c->Left());
                break;
        }
    }
    for (const LayoutFont& f : r.fonts)
        if (ControlBase* c = form.find<ControlBase>(f.control)) c->setFontSize(f.points);
}

}  // namespace ui
