#include "chapters/system/system_layout.h"

namespace chapters {

namespace {

using P = LayoutProperty;

struct Rule {
    const char* control;
    P property;
    double base;
};

// At base + dW.
const Rule kWidthRules[] = {
    {"RichTextBox4", P::Width, 2300}, {"RichTextBox5", P::Width, 2300},
    {"File1", P::Width, 2300},        {"File2", P::Width, 2300},
    {"SSTab1", P::Width, 2500},       {"Command10", P::Width, 1815},
    {"Command6", P::Width, 1815},     {"Command11", P::Width, 1815},
    {"Command7", P::Width, 1815},     {"Command19", P::Width, 1815},
    {"Command20", P::Width, 1815},    {"Command21", P::Width, 1815},
    {"Command22", P::Width, 1815},    {"Command28", P::Width, 1815},
    {"Label3", P::Left, 6720},
};

// At base + dH, before the caption frame.
const Rule kHeightRules[] = {
    {"RichTextBox6", P::Height, 4695}, {"Picture3", P::Height, 9855},
    {"RichTextBox4", P::Height, 6420}, {"RichTextBox5", P::Height, 9495},
    {"File1", P::Height, 8760},        {"File2", P::Height, 8760},
    {"Command6", P::Top, 7020},        {"Label19", P::Top, 7500},
    {"SSTab1", P::Height, 10215},      {"Command10", P::Top, 8640},
    {"Toolbar2", P::Top, 9600},        {"Command11", P::Top, 9120},
    {"Command7", P::Top, 9600},        {"Toolbar3", P::Top, 9600},
    {"Command19", P::Top, 9120},       {"Command20", P::Top, 9600},
    {"Command22", P::Top, 9120},       {"Command21", P::Top, 9600},
    {"Command28", P::Top, 8160},
};

// At base + dH, after the caption frame.
const Rule kColumnRules[] = {
    {"Command13", P::Top, 9720}, {"Command14", P::Top, 9720}, {"Command15", P::Top, 8640},
    {"Command16", P::Top, 8640}, {"Command27", P::Top, 8640}, {"Picture2", P::Top, 9840},
    {"Check3", P::Top, 9360},    {"Check4", P::Top, 9360},    {"Label3", P::Top, 10200},
};

// The diagram's lower part at base + dH. A line's ends are its top and height: Line27 runs
// from 4560 down to 6000 + dH, Line33 from 2040 down to 6600 + dH, and the bracket's arrow
// (Line36, Line37) spans 6360 + dH to 6600 + dH.
const Rule kDiagramRules[] = {
    {"Label50", P::Height, 2415}, {"Label52", P::Height, 2565}, {"Label10", P::Height, 6615},
    {"Line27", P::Height, 1440},  {"Line14", P::Top, 6000},     {"Line40", P::Top, 5880},
    {"Line41", P::Top, 6360},     {"Label24", P::Top, 5760},    {"Command1", P::Top, 6120},
    {"Command2", P::Top, 5640},   {"Label22", P::Top, 5760},    {"Label23", P::Top, 6240},
    {"Label1", P::Top, 6720},     {"Line33", P::Height, 4560},  {"Picture4", P::Top, 7200},
    {"Picture5", P::Top, 7200},   {"Picture6", P::Top, 7200},   {"Picture7", P::Top, 7200},
    {"Label36", P::Top, 8880},    {"Label37", P::Top, 8880},    {"Label38", P::Top, 8880},
    {"Label44", P::Top, 8880},    {"Line37", P::Top, 6360},     {"Line36", P::Top, 6360},
    {"Label33", P::Top, 9360},
};

}  // namespace

LayoutResult systemLayout(const SystemLayoutInput& in) {
    LayoutResult r;
    const double dW = in.outerWidth - layoutBaseWidth(in.osName);
    const double dH = in.outerHeight - kLayoutBaseHeight;
    auto apply = [&r](const char* control, P p, double v) {
        if ((p == P::Width || p == P::Height) && v < 0) return false;
        r.steps.push_back({QString::fromLatin1(control), p, v});
        return true;
    };
    auto run = [&apply](const auto& rules, double delta) {
        for (const Rule& rule : rules)
            if (!apply(rule.control, rule.property, rule.base + delta)) return false;
        return true;
    };
    if (!run(kWidthRules, dW) || !run(kHeightRules, dH)) return r;
    const bool enlarged = in.enlargedFlag == QLatin1String("1");
    if (!apply("Frame3", P::Height, (enlarged ? 9855 : 2655) + dH) ||
        !apply("RichTextBox1", P::Height, (enlarged ? 9495 : 2300) + dH))
        return r;
    if (!run(kColumnRules, dH)) return r;
    if (in.outerHeight > kLayoutBaseHeight && !run(kDiagramRules, dH)) return r;

    r.largeFonts = 2300 + dW > 3200;
    const bool large = r.largeFonts;
    for (const char* c : {"Command1", "Command2", "Command3", "Command7", "Command9", "Command12",
                          "Command13", "Command14", "Command19", "Command20", "Command21",
                          "Command22", "Command23", "Command24", "Command25", "Command26"})
        r.fonts.push_back({QString::fromLatin1(c), large ? 11.0 : 10.0});
    for (const char* c : {"Command10", "Command11", "Command28"})
        r.fonts.push_back({QString::fromLatin1(c), large ? 9.0 : 8.0});
    for (const char* c : {"Check3", "Check4"})
        r.fonts.push_back({QString::fromLatin1(c), large ? 10.0 : 8.0});
    r.fonts.push_back({QStringLiteral("Label2"), large ? 16.0 : 14.0});
    r.complete = true;
    return r;
}

}  // namespace chapters
