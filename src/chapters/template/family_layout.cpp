#include "chapters/template/family_layout.h"

#include <cmath>

namespace chapters {

namespace {

using P = LayoutProperty;

// A step: value = constant + dW / divisor (divisor 0: no dW part), or + dH when `height`.
struct Rule {
    const char* control;
    P property;
    double constant;
    double divisor;
    bool byHeight;
};

constexpr Rule w(const char* c, P p, double k, double div) {
    return {c, p, k, div, false};
}
constexpr Rule h(const char* c, P p, double k) {
    return {c, p, k, 0, true};
}
constexpr Rule fixed(const char* c, P p, double k) {
    return {c, p, k, 0, false};
}

const Rule kWidthSteps[] = {
    w("RichTextBox4", P::Width, 2300, 1.5),
    w("RichTextBox5", P::Width, 2300, 1.5),
    w("File1", P::Width, 2300, 1.5),
    w("File2", P::Width, 2300, 1.5),
    w("SSTab1", P::Width, 2500, 1.5),
    w("Command6", P::Width, 1815, 1.5),
    w("Command10", P::Width, 1815, 1.5),
    w("Command11", P::Width, 1815, 1.5),
    w("Command23", P::Width, 1815, 1.5),
    w("Command7", P::Width, 1815, 1.5),
    w("Command19", P::Width, 1815, 1.5),
    w("Command20", P::Width, 1815, 1.5),
    w("Command21", P::Width, 1815, 1.5),
    w("Command22", P::Width, 1815, 1.5),
    w("List1", P::Width, 2535, 3),
    w("Label3", P::Left, 6720, 1),
    w("Option1", P::Width, 2295, 3),
    w("Option2", P::Width, 2295, 3),
    w("Option3", P::Width, 2295, 3),
    w("Option6", P::Width, 1935, 6),
    w("Picture13", P::Left, 2760, 3),
    w("Picture1", P::Left, 2760, 3),
    w("Frame3", P::Left, 2760, 3),
    w("RichTextBox2", P::Left, 2760, 3),
    w("SSTab1", P::Left, 12480, 3),
    w("Command3", P::Width, 1815, 6),
    w("Command15", P::Left, 2040, 6),
    w("Command15", P::Width, 615, 6),
    w("Command16", P::Left, 2040, 6),
    w("Command16", P::Width, 615, 6),
    w("Command2", P::Width, 1455, 6),
    w("Command1", P::Width, 2535, 3),
    w("Command14", P::Width, 2535, 3),
    w("Command13", P::Left, 1680, 6),
    w("Command13", P::Width, 975, 6),
    w("Picture2", P::Left, 1920, 4),
    w("Check3", P::Width, 975, 6),
    w("Check4", P::Left, 1800, 6),
    w("Check4", P::Width, 975, 6),
    w("Command12", P::Left, 2280, 6),
    w("Command12", P::Width, 375, 6),
    w("Label1", P::Width, 2775, 3),
    w("Label2", P::Width, 2775, 3),
    w("Line2", P::X2, 2520, 3),
    w("Line12", P::X2, 2520, 3),
};

const Rule kHeightSteps[] = {
    h("RichTextBox6", P::Height, 0),  // the constant is the chapter's own
    h("Picture13", P::Height, 9855),    h("RichTextBox4", P::Height, 6420),
    h("RichTextBox5", P::Height, 9495), h("File1", P::Height, 8760),
    h("File2", P::Height, 8760),        h("SSTab1", P::Height, 10215),
    h("Command6", P::Top, 7020),        h("Label19", P::Top, 7500),
    h("Command26", P::Top, 9500),       h("Toolbar4", P::Top, 9500),
    h("Label3", P::Top, 10200),         h("Command10", P::Top, 8640),
    h("Toolbar2", P::Top, 9600),        h("Command11", P::Top, 9120),
    h("Command23", P::Top, 8160),       h("Command7", P::Top, 9600),
    h("Toolbar3", P::Top, 9600),        h("Command19", P::Top, 9120),
    h("Command20", P::Top, 9600),       h("Command22", P::Top, 9120),
    h("Command21", P::Top, 9600),       h("Frame3", P::Height, 0),  // by the caption flag
    h("RichTextBox1", P::Height, 0),                                // by the caption flag
    h("RichTextBox3", P::Height, 735),  h("List1", P::Height, 4350),
    h("Command1", P::Top, 9360),        h("Command2", P::Top, 8640),
    h("Command3", P::Top, 7560),        h("Command13", P::Top, 8640),
    h("Command14", P::Top, 9840),       h("Command15", P::Top, 7560),
    h("Command16", P::Top, 7560),       h("Picture2", P::Top, 8740),
    h("Check3", P::Top, 8280),          h("Check4", P::Top, 8280),
    h("Check5", P::Top, 8280),
};

struct FontRow {
    std::vector<const char*> controls;
    double large, small;
};

std::vector<LayoutFont> fontsFor(const LayoutInput& in, bool large) {
    std::vector<FontRow> rows = {
        {{"Command1", "Command2", "Command3", "Command6", "Command7", "Command9"}, 11, 10},
        {{"Command10", "Command11"}, 9, 8},
        {{"Command12", "Command13", "Command14", "Command19", "Command20", "Command21",
          "Command22"},
         11,
         10},
        {{"Command23"}, 9, 8},
        {{"Option1", "Option2", "Option3", "Option6"}, 11, 10},
        {{"Check3", "Check4", "Check5"}, 10, 8},
        {{"Label2"}, in.headingLarge, in.headingSmall},
        {{"Label1"}, 11, 10},
    };
    if (in.familyList) {
        rows.push_back({{"Option4", "Option5"}, 10, 9});
        rows.push_back({{"Label48"}, 11, 10});
    }
    std::vector<LayoutFont> out;
    for (const FontRow& r : rows)
        for (const char* c : r.controls) out.push_back({c, large ? r.large : r.small});
    return out;
}

// Twips as a control takes them: whole pixels.
double applied(double twips) {
    return std::lround(twips / 15.0) * 15.0;
}

}  // namespace

LayoutResult familyLayout(const LayoutInput& in) {
    LayoutResult r;
    const double dW = in.outerWidth - layoutBaseWidth(in.osName);
    const double dH = in.outerHeight - kLayoutBaseHeight;
    const bool enlarged = in.enlargedFlag == QLatin1String("1");

    // Returns false when the step would give a negative size: the run ends there.
    // The rules name the template's controls; a chapter may call three of them otherwise.
    auto named = [&in](const QString& control) {
        if (control == QLatin1String("Command23")) return in.qrNote;
        if (control == QLatin1String("Command26")) return in.editButton;
        if (control == QLatin1String("Label48")) return in.counter;
        return control;
    };
    auto apply = [&r, &named](const QString& control, P p, double v) {
        if ((p == P::Width || p == P::Height) && v < 0) return false;
        r.steps.push_back({named(control), p, v});
        return true;
    };
    auto ruleValue = [&](const Rule& rule) {
        if (rule.byHeight) return rule.constant + dH;
        return rule.divisor > 0 ? rule.constant + dW / rule.divisor : rule.constant;
    };
    auto run = [&](const Rule& rule) {
        return apply(rule.control, rule.property, ruleValue(rule));
    };

    for (const Rule& rule : kWidthSteps) {
        if (!run(rule)) return r;
        const QString c = rule.control;
        if (!in.familyList) continue;
        if (c == "Label3" && rule.property == P::Left) {
            if (!apply("List2", P::Width, 2535 + dW / 3)) return r;
        } else if (c == "Command12" && rule.property == P::Width) {
            if (!apply("Option4", P::Left, 1560 + dW / 6)) return r;
            if (!apply("Option4", P::Width, 1095 + dW / 6)) return r;
            if (!apply("Option5", P::Width, 1215 + dW / 6)) return r;
        } else if (c == "Line12") {
            if (!apply("Label48", P::Width, 2535 + dW / 3)) return r;
            if (!run(fixed("List1", P::Height, 2190))) return r;
            if (!run(fixed("List2", P::Height, 1380))) return r;
            if (in.plantListSelected) {
                if (!run(fixed("List1", P::Top, 3360))) return r;
                if (!run(fixed("List1", P::Height, 3810))) return r;
            }
        }
    }
    for (const Rule& rule : kHeightSteps) {
        const QString c = rule.control;
        double v = ruleValue(rule);
        if (c == "RichTextBox6" || c == "Command26" || c == "Toolbar4") {
            if (!in.hasCharacteristic) continue;
            if (c == "RichTextBox6") v = in.characteristicHeight + dH;
        } else if (c == "Frame3") {
            v = (enlarged ? 9855 : 2655) + dH;
        } else if (c == "RichTextBox1") {
            v = (enlarged ? 9495 : 2300) + dH;
        } else if (c == "List1" && in.familyList) {
            v = (in.plantListSelected ? 3810 : 2190) + dH;
        }
        if (!apply(c, rule.property, v)) return r;
    }
    if (in.familyList && !apply("Label48", P::Top, 7200 + dH)) return r;

    const double listWidth = applied(layoutValue(r, "List1", P::Width));
    r.largeFonts = listWidth > 2900;
    r.fonts = fontsFor(in, r.largeFonts);
    for (LayoutFont& f : r.fonts) f.control = named(f.control);
    r.complete = true;
    return r;
}

}  // namespace chapters
