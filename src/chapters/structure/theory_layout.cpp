#include "chapters/structure/theory_layout.h"

namespace chapters {

namespace {

using P = LayoutProperty;
using V = TheoryVariant;

struct Row {
    const char* control;
    P property;
    double base;
};

class Pass {
  public:
    explicit Pass(LayoutResult& r) : r_(r) {}
    // False once a row was refused: the run ends there.
    bool set(const QString& control, P p, double v) {
        if (stopped_) return false;
        if ((p == P::Width || p == P::Height) && v < 0) {
            stopped_ = true;
            return false;
        }
        r_.steps.push_back({control, p, v});
        return true;
    }
    bool rows(const std::vector<Row>& rows, double d, const char* skip = nullptr) {
        for (const Row& row : rows) {
            if (skip && qstrcmp(row.control, skip) == 0) continue;
            if (!set(QString::fromUtf8(row.control), row.property, row.base + d)) return false;
        }
        return true;
    }
    bool stopped() const { return stopped_; }

  private:
    LayoutResult& r_;
    bool stopped_ = false;
};

const std::vector<Row> kWidthRows = {
    {"RichTextBox4", P::Width, 2300}, {"RichTextBox5", P::Width, 2300},
    {"File1", P::Width, 2300},        {"File2", P::Width, 2300},
    {"SSTab1", P::Width, 2500},       {"Label3", P::Left, 6720},
    {"Command10", P::Width, 1815},    {"Command11", P::Width, 1815},
    {"Command7", P::Width, 1815},     {"Command19", P::Width, 1815},
    {"Command20", P::Width, 1815},    {"Command21", P::Width, 1815},
    {"Command22", P::Width, 1815},
};

const std::vector<Row> kHeightRows = {
    {"RichTextBox4", P::Height, 9135}, {"RichTextBox5", P::Height, 9495},
    {"File1", P::Height, 9210},        {"File2", P::Height, 9210},
    {"SSTab1", P::Height, 10215},      {"Label3", P::Top, 10200},
    {"Command10", P::Top, 8640},       {"Toolbar2", P::Top, 9600},
    {"Command11", P::Top, 9120},       {"Command7", P::Top, 9600},
    {"Toolbar3", P::Top, 9600},        {"Command19", P::Top, 9120},
    {"Command20", P::Top, 9600},       {"Command22", P::Top, 9120},
    {"Command21", P::Top, 9600},
};

// The left column of the introduction; nature protection adds Command8 first and Command9.
std::vector<Row> leftColumn(bool protection) {
    std::vector<Row> rows;
    if (protection) rows.push_back({"Command8", P::Top, 7080});
    rows.push_back({"Command2", P::Top, 8640});
    if (protection) rows.push_back({"Command9", P::Top, 7080});
    for (const Row& r : std::vector<Row>{{"Command13", P::Top, 8640},
                                         {"Command15", P::Top, 7560},
                                         {"Command16", P::Top, 7560},
                                         {"Picture2", P::Top, 8740},
                                         {"Check3", P::Top, 8280},
                                         {"Check4", P::Top, 8280},
                                         {"Label3", P::Top, 10200},
                                         {"Command1", P::Top, 9360},
                                         {"Command14", P::Top, 9960},
                                         {"Command3", P::Top, 7560},
                                         {"Label36", P::Top, 8160}})
        rows.push_back(r);
    return rows;
}

struct Spread {
    const char* control;
    double base;
    double divisor;
};

// Nature protection's introduction panel; the rules are lines, set by their top.
const Spread kSpread[] = {
    {"Picture3", 8160, 1.5}, {"Picture4", 8160, 1.5}, {"Picture5", 8160, 1.5},
    {"Picture8", 8160, 1.5}, {"Picture9", 8160, 1.5}, {"Picture10", 8160, 1.5},
    {"Line24", 6260, 3},     {"Line1", 6960, 1.5},    {"Label35", 7200, 1.5},
    {"Label34", 6960, 1.5},  {"Line23", 7200, 1.5},   {"Label40", 6240, 3},
    {"Label39", 6000, 3},    {"Label49", 6960, 1.5},  {"Label41", 6720, 1.5},
    {"Picture22", 4680, 2},  {"Label27", 5520, 3},    {"Label26", 5280, 3},
    {"Label29", 4560, 5},    {"Image6", 4320, 5},     {"Picture12", 4440, 6},
    {"Picture21", 5040, 6},
};

std::vector<LayoutFont> fonts(const TheoryLayoutInput& in, bool large) {
    const double command = large ? 11 : 10;
    std::vector<LayoutFont> f = {{QStringLiteral("Command1"), large ? in.command1Large : 10}};
    for (const char* c : {"Command2", "Command3", "Command7", "Command13", "Command14", "Command19",
                          "Command20", "Command21", "Command22"})
        f.push_back({QString::fromUtf8(c), command});
    if (in.variant != V::Introduction && in.variant != V::Biotopes)
        f.push_back({QStringLiteral("Command8"), command});
    if (in.variant == V::Leaves) f.push_back({QStringLiteral("Command4"), command});
    if (in.variant == V::Protection) f.push_back({QStringLiteral("Command9"), command});
    for (const QString& c : {QStringLiteral("Command10"), QStringLiteral("Command11"), in.qrButton})
        f.push_back({c, large ? 9.0 : 8.0});
    for (const char* c : {"Check3", "Check4"})
        f.push_back({QString::fromUtf8(c), large ? 10.0 : 8.0});
    return f;
}

}  // namespace

LayoutResult theoryLayout(const TheoryLayoutInput& in) {
    LayoutResult r;
    Pass pass(r);
    const bool intro = in.variant == V::Introduction;
    const bool protection = in.variant == V::Protection;
    const float dW = float(in.outerWidth) - float(layoutBaseWidth(in.osName));
    const float dH = float(in.outerHeight) - float(kLayoutBaseHeight);

    // 1. Width.
    if (!pass.rows(kWidthRows, dW) || !pass.set(in.qrButton, P::Width, 1815 + dW)) return r;
    if (protection && !pass.set(QStringLiteral("Picture13"), P::Height, 9855 + dH)) return r;
    // 2. Height and top; nature protection sets the version label with its left column.
    if (!pass.rows(kHeightRows, dH, protection ? "Label3" : nullptr) ||
        !pass.set(in.qrButton, P::Top, 8160 + dH))
        return r;
    const auto captionFrame = [&] {
        const bool enlarged = in.enlargedFlag == QLatin1String("1");
        return pass.set(QStringLiteral("Frame3"), P::Height, (enlarged ? 9855 : 2655) + dH) &&
               pass.set(QStringLiteral("RichTextBox1"), P::Height, (enlarged ? 9495 : 2300) + dH);
    };
    if (intro && (!pass.rows(leftColumn(false), dH) || !captionFrame())) return r;
    if (protection) {
        if (!captionFrame() || !pass.rows(leftColumn(true), dH)) return r;
        if (in.outerHeight > kLayoutBaseHeight)
            for (const Spread& s : kSpread) {
                const QString name = QString::fromUtf8(s.control);
                pass.set(name, P::Top, in.placedTops.value(name, s.base) + dH / s.divisor);
            }
    }
    // 6. Fonts, by the notes box's width.
    r.largeFonts = layoutValue(r, QStringLiteral("RichTextBox4"), P::Width, 2300) > 3200;
    r.fonts = fonts(in, r.largeFonts);
    r.complete = true;
    return r;
}

}  // namespace chapters
