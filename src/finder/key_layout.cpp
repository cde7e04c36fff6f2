#include "finder/key_layout.h"

#include <algorithm>

namespace finder {

namespace {

using P = ui::LayoutProperty;

// The title box stops this far left of the threat class box, which keeps its left edge.
constexpr double kTitleLeft = 120, kClassesLeft = 9600, kTitleGap = 105;

// value = constant + dW / divisor, or constant + dH when `byHeight`; never above `most`.
struct Rule {
    const char* control;
    P property;
    double constant;
    double divisor;
    bool byHeight = false;
    double most = 1e9;
};

constexpr Rule kRules[] = {
    {"RichTextBox4", P::Width, 2300, 1.5},
    {"SSTab1", P::Width, 2500, 1.5},
    {"List2", P::Width, 2175, 1.5},
    {"Label1", P::Width, 2175, 1.5},
    {"Command3", P::Width, 2175, 1.5},
    {"Command28", P::Width, 1815, 1.5},
    {"Label3", P::Left, 6840, 1},
    {"List1", P::Width, 2535, 3},
    {"Label51", P::Width, 2535, 3},
    {"Picture1", P::Left, 2760, 3},
    {"Command2", P::Left, 2760, 3},
    {"RichTextBox2", P::Width, 9375, 3, false, kClassesLeft - kTitleGap - kTitleLeft},
    {"SSTab1", P::Left, 12480, 3},
    {"Label2", P::Width, 2775, 3},
    {"Combo2", P::Width, 2775, 3},
    {"Option7", P::Width, 2055, 3},
    {"Combo1", P::Width, 2055, 3},
    {"Line2", P::X2, 12360, 3},
    {"Line3", P::X2, 12360, 3},
    {"Image7", P::Left, 3480, 3},
    {"Label28", P::Left, 4320, 3},
    {"Picture2", P::Left, 1800, 4},
    {"Command1", P::Width, 1215, 6},
    {"Command5", P::Width, 1215, 6},
    {"Command14", P::Width, 1215, 6},
    {"Command4", P::Left, 2280, 6},
    {"Command4", P::Width, 375, 6},
    {"Command14", P::Left, 1440, 6},
    {"Option14", P::Width, 2055, 6},
    {"List1", P::Height, 6240, 0, true},
    {"RichTextBox4", P::Height, 9135, 0, true},
    {"SSTab1", P::Height, 10215, 0, true},
    {"List2", P::Height, 8130, 0, true},
    {"Label1", P::Top, 9000, 0, true},
    {"Command28", P::Top, 9000, 0, true},
    {"Command3", P::Top, 9360, 0, true},
    {"Toolbar2", P::Top, 9600, 0, true},
    {"Command1", P::Top, 9240, 0, true},
    {"Command14", P::Top, 9240, 0, true},
    {"Command5", P::Top, 9720, 0, true},
    {"Picture2", P::Top, 9480, 0, true},
    {"Label51", P::Top, 8880, 0, true},
    {"Label3", P::Top, 10200, 0, true},
};

}  // namespace

ui::LayoutResult keyLayout(const KeyLayoutInput& in) {
    ui::LayoutResult r;
    const double dW = in.outerWidth - ui::layoutBaseWidth(in.osName);
    const double dH = in.outerHeight - ui::kLayoutBaseHeight;
    auto apply = [&r](const char* control, P p, double v) {
        if ((p == P::Width || p == P::Height) && v < 0) return false;
        r.steps.push_back({QString::fromLatin1(control), p, v});
        return true;
    };
    for (const Rule& rule : kRules) {
        const double v = std::min(
            rule.most, rule.byHeight ? rule.constant + dH : rule.constant + dW / rule.divisor);
        if (!apply(rule.control, rule.property, v)) return r;
    }
    // The jump button grows with a taller window only; the photo keeps its size.
    if (in.outerHeight > ui::kLayoutBaseHeight && !apply("Command2", P::Height, 615 + dH)) return r;
    r.largeFonts = 2300 + dW / 1.5 > 3200;
    const double button = r.largeFonts ? 11 : 10;
    for (const char* c : {"Command1", "Command2", "Command3", "Command5", "Command14"})
        r.fonts.push_back({QString::fromLatin1(c), button});
    r.fonts.push_back({QStringLiteral("Command28"), r.largeFonts ? 9.0 : 8.0});
    r.fonts.push_back({QStringLiteral("Label2"), r.largeFonts ? 16.0 : 14.0});
    r.complete = true;
    return r;
}

}  // namespace finder
