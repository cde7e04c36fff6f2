#include "chapters/system/spore_layout.h"

namespace chapters {

namespace {

using P = LayoutProperty;

struct Rule {
    const char* control;  // nullptr: the chapter's QR note button
    P property;
    double base;
};

// Widths (and one left) at base + dW.
const Rule kWidthRules[] = {
    {"SSTab1", P::Width, 2500},       {"RichTextBox4", P::Width, 2300},
    {"RichTextBox5", P::Width, 2300}, {"File1", P::Width, 2300},
    {"File2", P::Width, 2300},        {"Command10", P::Width, 1815},
    {"Command6", P::Width, 1815},     {"Command11", P::Width, 1815},
    {"Command7", P::Width, 1815},     {"Command19", P::Width, 1815},
    {"Command20", P::Width, 1815},    {"Command21", P::Width, 1815},
    {"Command22", P::Width, 1815},    {nullptr, P::Width, 1815},
    {"Label3", P::Left, 6720},
};

// Heights and tops at base + dH; the chapter's own values are filled in below.
const Rule kHeightRules[] = {
    {"Command6", P::Top, 7020},        {"Label19", P::Top, 7500},
    {"SSTab1", P::Height, 10215},      {"RichTextBox4", P::Height, 6420},
    {"RichTextBox5", P::Height, 9495}, {"File1", P::Height, 8760},
    {"File2", P::Height, 8760},        {"Command10", P::Top, 8640},
    {"Command11", P::Top, 9120},       {"Command7", P::Top, 9600},
    {"Command19", P::Top, 9120},       {"Command20", P::Top, 9600},
    {"Command21", P::Top, 9600},       {"Command22", P::Top, 9120},
    {nullptr, P::Top, 8160},           {"Toolbar2", P::Top, 9600},
    {"Toolbar3", P::Top, 9600},        {"Label3", P::Top, 10200},
    {"Picture13", P::Height, 9855},    {"RichTextBox6", P::Height, 0},
    {"Command26", P::Top, 9500},       {"Toolbar4", P::Top, 9500},
    {"Frame3", P::Height, 0},          {"RichTextBox1", P::Height, 0},
    {"RichTextBox3", P::Height, 735},  {"List1", P::Height, 0},
    {"Command1", P::Top, 9360},        {"Command2", P::Top, 8640},
    {"Command13", P::Top, 8640},       {"Command14", P::Top, 9840},
    {"Command15", P::Top, 0},          {"Command16", P::Top, 0},
    {"Picture2", P::Top, 0},           {"Check3", P::Top, 8280},
    {"Check4", P::Top, 8280},          {"Command3", P::Top, 0},
};

}  // namespace

LayoutResult sporeLayout(const SporeLayoutInput& in) {
    LayoutResult r;
    const double dW = in.outerWidth - layoutBaseWidth(in.osName);
    const double dH = in.outerHeight - kLayoutBaseHeight;
    const bool enlarged = in.enlargedFlag == QLatin1String("1");
    auto apply = [&r](const QString& control, P p, double v) {
        if ((p == P::Width || p == P::Height) && v < 0) return false;
        r.steps.push_back({control, p, v});
        return true;
    };
    auto name = [&in](const Rule& rule) {
        return rule.control ? QString::fromLatin1(rule.control) : in.qrNote;
    };
    for (const Rule& rule : kWidthRules)
        if (!apply(name(rule), rule.property, rule.base + dW)) return r;
    if (in.listWidth > 0 && !apply(QStringLiteral("List1"), P::Width, in.listWidth + dW)) return r;
    for (const Rule& rule : kHeightRules) {
        const QString c = name(rule);
        double base = rule.base;
        if (c == "RichTextBox6")
            base = in.characteristicHeight;
        else if (c == "Frame3")
            base = enlarged ? 9855 : 2655;
        else if (c == "RichTextBox1")
            base = enlarged ? 9495 : 2300;
        else if (c == "List1")
            base = in.listHeight;
        else if (c == "Command15" || c == "Command16")
            base = in.shrinkTop;
        else if (c == "Picture2")
            base = in.iconTop;
        else if (c == "Command26" || c == "Toolbar4")
            base = in.editTop;
        else if (c == "Command3") {
            if (in.characteristicButtonTop <= 0) continue;
            base = in.characteristicButtonTop;
        }
        if (!apply(c, rule.property, base + dH)) return r;
    }
    for (const SporeMove& m : in.moves)
        if (!apply(m.control, m.property, m.base + dH)) return r;

    r.largeFonts = in.fontsWidth + dW > in.fontsAbove;
    const bool large = r.largeFonts;
    std::vector<QString> big = {"Command1",  "Command2",  "Command3",  "Command7",
                                "Command9",  "Command13", "Command14", "Command19",
                                "Command20", "Command21", "Command22"};
    for (const QString& b : in.panelButtons) big.push_back(b);
    for (const QString& c : big) r.fonts.push_back({c, large ? 11.0 : 10.0});
    for (const QString& c : {QStringLiteral("Command10"), QStringLiteral("Command11"), in.qrNote})
        r.fonts.push_back({c, large ? 9.0 : 8.0});
    for (const char* c : {"Check3", "Check4"}) r.fonts.push_back({c, large ? 10.0 : 8.0});
    r.fonts.push_back({QStringLiteral("Label2"), large ? 16.0 : 14.0});
    for (const SporeFontPlace& f : in.fontPlaces)
        r.steps.push_back({f.control, f.property, large ? f.large : f.normal});
    r.complete = true;
    return r;
}

}  // namespace chapters
