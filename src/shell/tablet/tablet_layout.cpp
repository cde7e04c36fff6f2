/*
 * Turns a window size into an ordered list of property assignments without touching a control.
 * tabletLayout() feeds each assignment to Steps, so the order of its calls decides what a window
 * too small for the full layout still gets. tabletValue() searches the finished list, while the
 * row-button lookups read a fixed table that does not depend on the size.
 */
#include "shell/tablet/tablet_layout.h"

namespace shell {

namespace {

using P = TabletProperty;

constexpr const char* kStartButtons[] = {"Command2",  "Command12", "Command10", "Command7",
                                         "Command20", "Command19", "Command11"};
const std::vector<TabletRowButton> kRowButtons = {
    {.name = "Command6", .left = 120},   {.name = "Command5", .left = 1200},
    {.name = "Command4", .left = 2280},  {.name = "Command8", .left = 3360},
    {.name = "Command17", .left = 4440}, {.name = "Command9", .left = 5520},
    {.name = "Command3", .left = 9120},  {.name = "Command13", .left = 120},
    {.name = "Command15", .left = 3120}, {.name = "Command16", .left = 6120},
};

// Collects steps until one would make a size negative.
class Steps {
  public:
    // Zero passes, and Left or Top may be negative; only a size below zero stops the pass. After
    // that every later call is dropped, whatever its value.
    bool add(const char* control, P p, double value) {
        if (stopped_) return false;
        if ((p == P::Width || p == P::Height) && value < 0) {
            stopped_ = true;
            return false;
        }
        out_.push_back({QString::fromLatin1(control), p, value});
        return true;
    }
    bool stopped() const { return stopped_; }
    std::vector<TabletStep> take() { return std::move(out_); }

  private:
    std::vector<TabletStep> out_;
    bool stopped_ = false;
};

}  // namespace

TabletLayout tabletLayout(double W, double H) {
    const double dW = W - kTabletBase, dH = H - kTabletBase;
    Steps s;
    // The panels go to the corner before anything can fail.
    for (const char* f : {"Frame1", "Frame3"}) {
        s.add(f, P::Left, 0);
        s.add(f, P::Top, 0);
    }
    for (const char* f : {"Frame1", "Frame3", "Frame4"}) {
        s.add(f, P::Width, W);
        s.add(f, P::Height, H);
    }
    for (const char* l : {"List1", "List2"}) {
        s.add(l, P::Width, 10800 + dW);
        // Stops the pass when H is below 2715: at 2700, dH is -8100 and the height would be -15.
        s.add(l, P::Height, 8085 + dH);
    }
    s.add("Combo1", P::Width, 10800 + dW);
    s.add("Command18", P::Width, 10800 + dW);
    for (const char* b : {"Command1", "Command14"}) {
        s.add(b, P::Top, 9600 + dH);
        s.add(b, P::Width, 5200 + dW / 2);
    }
    s.add("Command14", P::Left, 5600 + dW / 2);
    s.add("Label3", P::Top, 10320 + dH);
    for (const char* b : kStartButtons) s.add(b, P::Width, 10575 + dW);
    s.add("Label3", P::Width, 10575 + dW);

    // A width of exactly 12000 is still portrait and gives a shift of 600, so Picture1 starts at
    // 640; at 12001 the shift is 0.
    const bool landscape = W > kTabletLandscapeFrom;
    const double shift = landscape ? 0 : dW / 2;
    s.add("Picture1", P::Left, 40 + shift);
    s.add("Frame2", P::Left, 40 + shift);
    if (!landscape) s.add("Frame2", P::Width, 10695);
    s.add("RichTextBox2", P::Left, 40 + dW / 2);
    if (landscape) {
        s.add("RichTextBox3", P::Left, 10800);
        s.add("RichTextBox3", P::Top, 480);
        s.add("RichTextBox3", P::Width, W - 10900);
        s.add("RichTextBox1", P::Left, 10800);
        s.add("RichTextBox1", P::Top, 900);
        s.add("RichTextBox1", P::Width, W - 10900);
        s.add("RichTextBox1", P::Height, H - 1000);
    } else {
        s.add("RichTextBox3", P::Left, 40 + dW / 2);
        s.add("RichTextBox3", P::Top, 9720);
        s.add("RichTextBox3", P::Width, 10695);
        s.add("RichTextBox1", P::Left, 40 + dW / 2);
        s.add("RichTextBox1", P::Top, 10200);
        s.add("RichTextBox1", P::Width, 10695);
        // Stops the pass when H is below 10400: at 10000 the height would be -400, so the row
        // buttons below get no Left step and complete is false.
        s.add("RichTextBox1", P::Height, H - 10400);
    }
    for (const TabletRowButton& b : kRowButtons) s.add(b.name, P::Left, b.left + shift);

    TabletLayout out;
    out.complete = !s.stopped();
    out.landscape = landscape;
    out.steps = s.take();
    return out;
}

const std::vector<TabletRowButton>& tabletRowButtons() {
    return kRowButtons;
}

double tabletDesignLeft(const QString& control) {
    for (const TabletRowButton& b : kRowButtons)
        if (control == QLatin1String(b.name)) return b.left;
    return -1;
}

// Scans the whole list, so the last matching step wins. After a stopped pass, controls whose steps
// were dropped yield the fallback.
double tabletValue(const TabletLayout& l, const QString& control, TabletProperty p,
                   double fallback) {
    double v = fallback;
    for (const TabletStep& s : l.steps)
        if (s.control == control && s.property == p) v = s.value;
    return v;
}

}  // namespace shell
