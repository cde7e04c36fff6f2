/*
 * Builds and drives a full-screen window of three stacked panels: a browser of lists, a start menu
 * over it, and a detail panel with picture and text on top. Handlers move between them by showing
 * or hiding Frame3 and Frame1; an event filter on those two then settles which panels are enabled,
 * what Esc does and where the focus goes. A choice in a list loads files from under the
 * application folder into the detail panel. theoryMode_ and searchHit_, with currentItem and
 * tabletGroupKey in core::state(), decide which files its buttons open. setup() must run first,
 * because the other methods look controls up by name.
 */
#include "shell/tablet/tablet_viewer.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <vector>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "common/version.h"
#include "core/content_stop.h"
#include "core/czech_format.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/state.h"
#include "core/user_name.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "shell/tablet/tablet_layout.h"
#include "shell/tablet/wide_buttons.h"
#include "ui/combo_box.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/rich_text_box.h"

namespace windows = core::windows;

namespace shell {

using namespace ui;

namespace {

// Stands as the one line of List1 until a group is picked. Form_Load disables the list with it, so
// the hint cannot be chosen as if it were an item.
const QString kHint = QStringLiteral("- začni výběrem v horní roletě...");
const QString kSearch = QString(windows::TabletSearch);
const QString kChoiceTest = QString(windows::TabletChoiceTest);
const QString kDragTest = QString(windows::TabletDragTest);
const QString kMemoryGame = QString(windows::MemoryGame);

// The start menu, top to bottom.
struct StartButton {
    const char* name;
    const char* caption;
    // In the units of the 10800 by 10800 frame. Rows lie 105 apart: the first ends at 240 + 1335 =
    // 1575 and the second starts at 1680; the last ends at 10455, just above the clock line at
    // 10560. A changed height means moving the rows below it.
    int top, height;
    bool bold = true;
};
// The order is tied to the handlers array in setupStartMenu, which is matched to these rows by
// index.
constexpr StartButton kStartButtons[] = {
    {.name = "Command2", .caption = "PŘEHLED ROSTLIN", .top = 240, .height = 1335},
    {.name = "Command12", .caption = "TEORIE - VĚDA O ROSTLINÁCH", .top = 1680, .height = 1455},
    {.name = "Command10", .caption = "Vyhledávání", .top = 3240, .height = 1455},
    {.name = "Command7", .caption = "TESTY - A, B, C, D", .top = 4800, .height = 1335},
    {.name = "Command20", .caption = "TESTY - Chytni a táhni", .top = 6240, .height = 1455},
    {.name = "Command19", .caption = "Pexeso", .top = 7800, .height = 1455},
    {.name = "Command11",
     .caption = "Konec režimu tablet",
     .top = 9360,
     .height = 1095,
     .bold = false},
};

// The number buttons "1" to "5" and the picture suffix each shows.
struct NumberButton {
    const char* name;
    const char* caption;
    // Goes between the item's name and ".jpg". The empty suffix of "1" names the same picture that
    // List1_Click loads first, so "1" leads back to it.
    const char* suffix;
};
constexpr NumberButton kNumbers[] = {
    {.name = "Command6", .caption = "1", .suffix = ""},
    {.name = "Command5", .caption = "2", .suffix = "_2"},
    {.name = "Command4", .caption = "3", .suffix = "_3"},
    {.name = "Command8", .caption = "4", .suffix = "_4"},
    {.name = "Command17", .caption = "5", .suffix = "_5"},
};

struct PageButton {
    const char* name;
    const char* caption;
    TabletPage page;
};
// These captions hold Czech letters and are decoded with fromUtf8; the digits of kNumbers get by
// with fromLatin1.
constexpr PageButton kPages[] = {
    {.name = "Command13", .caption = "Charakteristika", .page = TabletPage::Characteristic},
    {.name = "Command15", .caption = "Poznámky", .page = TabletPage::Notes},
    {.name = "Command16", .caption = "Otázky", .page = TabletPage::Questions},
};

// A button of the detail row at its design place.
int rowLeft(const char* name) {
    // The left edge is asked of the layout code by control name, so the row's design places are
    // not repeated here beside its tops and widths.
    return qRound(tabletDesignLeft(QString::fromLatin1(name)));
}

// Calls back whenever a watched panel is shown or hidden.
class PanelWatch : public QObject {
  public:
    // The callback lives as long as `parent` keeps this object, so whatever it captures must last
    // as long as that.
    PanelWatch(QObject* parent, std::function<void()> changed)
        : QObject(parent), changed_(std::move(changed)) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) changed_();
        // The event is only observed; returning true would keep it from the panel itself.
        return false;
    }

  private:
    std::function<void()> changed_;
};

// Read from the palette at each call, so a colour set earlier does not follow a later change of
// palette.
QColor windowBackground() {
    return QGuiApplication::palette().color(QPalette::Base);
}

// The window's own background, a picture of its design: a pale green ground with leaves
// growing in from the corners of a window of `size`. Painted where it shows rather than kept as
// a picture of the whole screen, which would hold as much memory as the window itself.
void paintTabletBackground(QPainter& p, const QSize& size) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, QColor(236, 246, 228));
    ground.setColorAt(1, QColor(205, 228, 190));
    p.fillRect(QRect(QPoint(), size), ground);
    // Leaf lengths scale with the longer side. At 1920 x 1080 a unit is 1920 / 9 = 213.3 pixels,
    // and the longest leaf, 1.6 units, is about 341.
    const qreal unit = std::max(size.width(), size.height()) / 9.0;
    // Draws a leaf lying along the x axis with its stem at the origin. The translation comes
    // before the rotation, so the leaf turns about its stem in the window's corner and not about
    // the window's origin.
    const auto leaf = [&](QPointF at, qreal angle, qreal length, const QColor& colour) {
        p.save();
        p.translate(at);
        p.rotate(angle);
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.cubicTo(length * 0.3, -length * 0.28, length * 0.75, -length * 0.22, length, 0);
        // Mirrors the upper edge back to the stem and so closes the blade.
        blade.cubicTo(length * 0.75, length * 0.22, length * 0.3, length * 0.28, 0, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(blade);
        // The vein is a ninetieth of the length but at least 1 wide, so that it stays visible on
        // small leaves.
        p.setPen(QPen(colour.darker(115), std::max<qreal>(1, length / 90)));
        p.drawLine(QPointF(0, 0), QPointF(length * 0.92, 0));
        p.restore();
    };
    const QColor light(178, 214, 160), deep(150, 196, 132);
    const qreal w = size.width(), h = size.height();
    for (int i = 0; i < 4; ++i) {
        // The left fan runs through -80, -58, -36 and -14 degrees, from nearly upright to nearly
        // flat, while the leaves shrink from 1.6 to 1.0 units. The right fan mirrors it: -100,
        // -122, -144, -166.
        leaf(QPointF(0, h), -80 + 22 * i, unit * (1.6 - 0.2 * i), i % 2 ? light : deep);
        leaf(QPointF(w, h), -100 - 22 * i, unit * (1.5 - 0.2 * i), i % 2 ? deep : light);
    }
    for (int i = 0; i < 3; ++i) {
        // The upper corners mirror each other as well: 110, 135 and 160 degrees on the right
        // against 70, 45 and 20 on the left, with the left leaves 0.2 units shorter.
        leaf(QPointF(w, 0), 110 + 25 * i, unit * (1.1 - 0.2 * i), light);
        leaf(QPointF(0, 0), 70 - 25 * i, unit * (0.9 - 0.2 * i), light);
    }
}

// Paints the background under the window's client and under each panel that fills it, in the
// window's own places, so that it shows round the panels' buttons as round the window's.
class TabletGround : public QObject {
  public:
    TabletGround(QWidget* client, QObject* parent) : QObject(parent), client_(client) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The QPointer turns null when the client is destroyed, which a late paint event of a
        // panel would otherwise not notice.
        if (e->type() != QEvent::Paint || !client_) return false;
        auto* w = static_cast<QWidget*>(watched);
        // Qt lets a painter open on a widget during that widget's paint event, which is the case
        // here. It is closed on return, before the widget opens its own.
        QPainter p(w);
        p.setClipRegion(static_cast<QPaintEvent*>(e)->region());
        // Shifts the drawing so that a panel shows its own part of one common picture: a panel at
        // (40, 30) in the client draws with an offset of (-40, -30), and its corner shows the
        // client's point (40, 30). The size passed on is therefore the client's, not the panel's.
        p.translate(w == client_ ? QPoint() : -w->mapTo(client_, QPoint()));
        paintTabletBackground(p, client_->size());
        return false;  // the widget's own painting follows
    }

  private:
    QPointer<QWidget> client_;
};

}  // namespace

// Fills Label3 from setup until the first tick of Timer1 puts clockLine() there.
QString TabletViewer::designClockLine() {
    return QStringLiteral("FLAVINKA - Chlorovka - výukový program o vyšších rostlinách pro školy");
}

// The time is passed in by Timer1_Timer, so the line itself asks no clock.
QString TabletViewer::clockLine(const QDateTime& now) {
    // The Czech forms of the clock and the printouts, whatever the machine is set to.
    return common::versionText() + QStringLiteral(" - Spuštěno v režimu tablet - ") +
           settings::siteHost() + QStringLiteral("  |  ") + core::czechDate(now.date()) +
           QStringLiteral("  |  ") + core::czechTime(now.time()) + QStringLiteral("  |");
}

void TabletViewer::setup() {
    setBorderStyle(BorderStyle::None);
    // No title bar shows it, but the desktop's task switcher and a screen reader name the
    // window by its title.
    setCaption(QStringLiteral("FLAVINKA - Režim TABLET"));
    setBackColor(rgb(225, 240, 215));
    // The order of these calls is the stacking order, since Qt puts a later sibling above an
    // earlier one: browser at the bottom, start menu over it, detail panel on top.
    setupBrowser();
    setupStartMenu();
    auto* ground = new TabletGround(client(), client());
    // The client and the two lower panels get the leaf picture. Frame1 is not given the filter and
    // keeps a plain back colour.
    client()->installEventFilter(ground);
    for (const char* panel : {"Frame3", "Frame4"})
        control<Frame>(panel).widget()->installEventFilter(ground);
    setupDetail();
    // Hidden holder of the user name, filled by Form_Load.
    add<TextBox>("Text1", 0, 0, 1215, 285).setVisible(false);
    addTimer("Timer1", 100, true).onTimer = [this] { Timer1_Timer(); };
    // Has to follow the last added button: the loop styles the command buttons that exist now, and
    // find() gives null for controls of another type.
    for (const QString& name : controlNames())
        if (auto* b = find<CommandButton>(name)) b->setStyle(wideButtonStyle());

    // A panel lying under another is out of reach: Tab and assistive technology skip what
    // the eye cannot see.
    auto& start = control<Frame>("Frame3");
    auto& detail = control<Frame>("Frame1");
    // Two panels are enough to watch. Frame4 is not hidden or shown by the handlers; it is in
    // reach exactly when both others are hidden.
    auto* watch = new PanelWatch(this, [this, &start, &detail] {
        // isHidden() asks about the panel's own state. isVisible() would also be false while the
        // window as a whole is not on screen, and the panels would then be enabled wrongly.
        const bool detailShown = !detail.isHidden();
        start.setEnabled(!detailShown);
        control<Frame>("Frame4").setEnabled(!detailShown && start.isHidden());
        // Esc closes the panel as "X" does, and the window's own Esc comes back with the panel
        // gone.
        auto& close = control<CommandButton>("Command3");
        // The second test keeps a repeated show event from saving "X" as the button to return to.
        // Example: in the browser Esc belongs to Command1; opening the panel stores Command1 and
        // gives Esc to Command3, closing it gives Esc back to Command1.
        if (detailShown && cancelButton() != &close) {
            cancelBehindPanel_ = cancelButton();
            setCancelButton(&close);
        } else if (!detailShown && cancelButton() == &close) {
            setCancelButton(cancelBehindPanel_);
        }
        focusPanel();
    });
    // Installed last, as the callback reaches through focusPanel() for controls of all three
    // panels.
    start.installEventFilter(watch);
    detail.installEventFilter(watch);
}

void TabletViewer::setupStartMenu() {
    auto& frame = add<Frame>("Frame3", 0, 0, 10800, 10800);
    frame.setBackColor(rgb(225, 240, 215));
    // Same order as kStartButtons. The static_assert below compares the counts alone, so two
    // swapped entries would compile and give two buttons each other's action.
    const std::function<void()> handlers[] = {
        [this] { Command2_Click(); },  [this] { Command12_Click(); }, [this] { Command10_Click(); },
        [this] { Command7_Click(); },  [this] { Command20_Click(); }, [this] { Command19_Click(); },
        [this] { Command11_Click(); },
    };
    static_assert(std::size(handlers) == std::size(kStartButtons));
    for (size_t i = 0; i < std::size(kStartButtons); ++i) {
        const StartButton& row = kStartButtons[i];
        auto& b = addIn<CommandButton>(&frame, row.name, 120, row.top, 10575, row.height);
        b.setCaption(QString::fromUtf8(row.caption));
        b.setFont("Arial", 12, row.bold);
        b.Click = handlers[i];
    }
    auto& clock = addIn<Label>(&frame, "Label3", 120, 10560, 10575, 255);
    clock.setCaption(designClockLine());
    clock.setForeColor(rgb(0, 192, 0));
    clock.setFont("Arial", 8.25);
    clock.setBackStyle(false);
    // Esc leaves the tablet mode at first; Command2_Click, Command12_Click and showFoundItem hand
    // it to Command1 when they lead into the browser.
    setCancelButton(&control<CommandButton>("Command11"));
}

void TabletViewer::setupBrowser() {
    auto& frame = add<Frame>("Frame4", 0, 0, 10800, 10800);
    frame.setBackColor(rgb(225, 240, 215));
    auto& combo = addIn<ComboBox>(&frame, "Combo1", 0, 120, 10815, 945, true);
    combo.setFont("Arial", 36);
    combo.setAccessibleName(QStringLiteral("skupina rostlin"));
    combo.Click = [this] { Combo1_Click(); };
    // Takes the very place of Combo1. One of the two is shown at a time: the group box while
    // browsing, this button after a search hit.
    auto& find = addIn<CommandButton>(&frame, "Command18", 0, 120, 10815, 945);
    find.setCaption(QStringLiteral("Vyhledat..."));
    find.setFont("Arial", 12, true);
    find.setVisible(false);
    find.Click = [] { core::open(kSearch); };
    auto& items = addIn<ListBox>(&frame, "List1", 0, 1440, 10800, 8085, true);
    items.setFont("Arial", 36);
    items.Click = [this] { List1_Click(); };
    // Shares the rectangle of List1 and, being made later, covers it. List1 is not hidden in
    // theory mode, so hiding List2 is what brings it back into view.
    auto& topics = addIn<ListBox>(&frame, "List2", 0, 1440, 10800, 8085);
    topics.setFont("Arial", 36);
    topics.setVisible(false);
    topics.Click = [this] { List2_Click(); };
    auto& counter = addIn<Label>(&frame, "Label1", 120, 1200, 7815, 255);
    counter.setFont("Arial", 8.25, true);
    counter.setBackStyle(false);
    auto& back = addIn<CommandButton>(&frame, "Command1", 0, 9600, 5200, 885);
    back.setCaption(QStringLiteral("<< ZPĚT"));
    back.setFont("Arial", 12, true);
    back.Click = [this] { Command1_Click(); };
    auto& characteristic = addIn<CommandButton>(&frame, "Command14", 5600, 9600, 5200, 885);
    characteristic.setCaption(QStringLiteral("charakteristika"));
    characteristic.setFont("Arial", 12, true);
    characteristic.setWordWrap(true);
    characteristic.setVisible(false);
    characteristic.Click = [this] { Command14_Click(); };
}

void TabletViewer::setupDetail() {
    auto& frame = add<Frame>("Frame1", 0, 0, 10800, 10800);
    frame.setBackColor(windowBackground());
    frame.setVisible(false);
    auto& title = addIn<RichTextBox>(&frame, "RichTextBox2", 240, 120, 17535, 375);
    title.setLocked(true);
    title.setFrameShape(QFrame::NoFrame);
    title.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    title.setFont("Arial", 12, true);
    auto& picture = addIn<PictureBox>(&frame, "Picture1", 40, 480, 10695, 8055);
    picture.setBackColor(Qt::white);
    picture.setAlignment(Qt::AlignCenter);
    // Unlike Command3_Click, this leaves searchHit_ and the key as they are. The handlers that
    // open the panel again set searchHit_ themselves, so an old hit does not carry over.
    picture.Click = [this, &frame] { frame.setVisible(false); };
    // A coloured strip behind the button row. The buttons are children of Frame1, not of the
    // strip, and have to be made after it to lie on top.
    auto& strip = addIn<Frame>(&frame, "Frame2", 40, 8550, 10695, 1125);
    strip.setFrameShape(QFrame::NoFrame);
    for (const NumberButton& n : kNumbers) {
        auto& b = addIn<CommandButton>(&frame, n.name, rowLeft(n.name), 8640, 975, 980);
        b.setCaption(QString::fromLatin1(n.caption));
        b.setFont("Arial", 18, true);
        b.setAccessibleName(QStringLiteral("obrázek ") + QString::fromLatin1(n.caption));
        // Captured by value, because the handler runs long after the loop has ended.
        const QString suffix = QString::fromLatin1(n.suffix);
        b.Click = [this, suffix] { numberButton(suffix); };
    }
    // The fourth and fifth picture start hidden; List1_Click shows a number button according to
    // whether its file exists.
    control<CommandButton>("Command8").setVisible(false);
    control<CommandButton>("Command17").setVisible(false);
    auto& fruit = addIn<CommandButton>(&frame, "Command9", rowLeft("Command9"), 8640, 975, 975);
    fruit.setCaption(QStringLiteral("PLOD"));
    fruit.setFont("Arial", 12, true);
    fruit.setVisible(false);
    // Passed like a suffix, but numberButton recognises this value and puts it in front of the
    // item's name.
    fruit.Click = [this] { numberButton(QStringLiteral("plod_")); };
    auto& close = addIn<CommandButton>(&frame, "Command3", rowLeft("Command3"), 8640, 1575, 975);
    close.setCaption(QStringLiteral("X"));
    close.setFont("Arial", 15.75, true);
    close.setAccessibleName(QStringLiteral("zavřít"));
    close.Click = [this] { Command3_Click(); };
    for (const PageButton& p : kPages) {
        auto& b = addIn<CommandButton>(&frame, p.name, rowLeft(p.name), 8640, 2895, 980);
        b.setCaption(QString::fromUtf8(p.caption));
        b.setFont("Arial", 18, true);
        const TabletPage page = p.page;
        b.Click = [this, page] { pageButton(page); };
    }
    auto& heading = addIn<RichTextBox>(&frame, "RichTextBox3", 40, 9720, 10695, 375);
    heading.setLocked(true);
    heading.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Whatever is typed in the main text stays on screen only; Tab leaves it.
    addIn<RichTextBox>(&frame, "RichTextBox1", 40, 10200, 10695, 12225).setTabChangesFocus(true);

    // The arrows go along the button row, from one end round to the other, and never leave it
    // for the text below.
    std::vector<CommandButton*> row;
    // Collected by kind, not by place on screen; the handler sorts by position when a key comes.
    // Each button's handler holds its own copy of the list, whose pointers stay good as long as
    // the form owns the buttons.
    for (const NumberButton& n : kNumbers) row.push_back(&control<CommandButton>(n.name));
    for (const char* name : {"Command9", "Command3"}) row.push_back(&control<CommandButton>(name));
    for (const PageButton& p : kPages) row.push_back(&control<CommandButton>(p.name));
    for (CommandButton* b : row)
        b->KeyDown = [row, b](int& key, int shift) {
            const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
            // Other keys, and arrows pressed with a modifier, keep their value and their usual
            // effect.
            if (shift || (!back && key != Qt::Key_Right && key != Qt::Key_Down)) return;
            key = 0;
            std::vector<CommandButton*> shown;
            for (CommandButton* o : row)
                if (o->isVisible() && o->isEnabled()) shown.push_back(o);
            // The layout may move buttons, and which are shown changes with the item, so the order
            // from left to right is worked out anew at each key press.
            std::sort(
                shown.begin(), shown.end(),
                [](const CommandButton* x, const CommandButton* y) { return x->x() < y->x(); });
            const auto at = std::find(shown.begin(), shown.end(), b);
            if (at == shown.end()) return;
            const auto i = size_t(at - shown.begin());
            // Steps round the ends. With four buttons, left from index 0 gives (0 + 3) % 4 = 3 and
            // right from index 3 gives (3 + 1) % 4 = 0. Adding size - 1 stands for -1, as the
            // index is unsigned. The return above guarantees that the list is not empty here.
            shown[(i + (back ? shown.size() - 1 : 1)) % shown.size()]->SetFocus();
        };
}

void TabletViewer::Form_Load() {
    core::State& st = core::state();
    QString name = st.jmeno;
    // An empty name takes the log-on name, checked as the test menu checks a name: it becomes
    // the per-user results file of the tablet tests.
    if (name.isEmpty()) {
        name = core::logOnNameAsUserName(platform::systemInfo().logonName());
        // Stored back in the shared state, from which Command7_Click and Command20_Click hand the
        // name to the test windows.
        st.jmeno = name;
    }
    control<TextBox>("Text1").setText(name);
    control<CommandButton>("Command7")
        .setCaption(QStringLiteral("TESTY - A, B, C, D - pro: ") + name);
    control<CommandButton>("Command20")
        .setCaption(QStringLiteral("TESTY - Chytni a táhni - pro: ") + name);
    control<PictureBox>("Picture1").setToolTipText(QStringLiteral("kliknutím zavřít..."));
    auto& items = control<ListBox>("List1");
    items.Clear();
    items.AddItem(kHint);
    // Combo1_Click or showFoundItem enables it again once there are real items. Until then
    // focusPanel passes it over and goes to the group box.
    items.setEnabled(false);
    auto& combo = control<ComboBox>("Combo1");
    for (const TabletGroup& g : tabletGroups()) combo.AddItem(QString::fromUtf8(g.name));
    combo.setCurrentIndex(-1);  // no group until the user picks one
    // The whole screen, also without a window manager to maximise it.
    if (QScreen* s = QGuiApplication::primaryScreen())
        window()->setGeometry(s->availableGeometry());
}

void TabletViewer::Form_Resize() {
    // The layout code turns the window's size into a list of steps, each setting one property of
    // one control. They are replayed in order, so a later step for the same property wins.
    const TabletLayout l = tabletLayout(Width(), Height());
    for (const TabletStep& s : l.steps) {
        auto& c = control<ControlBase>(s.control);
        const int v = qRound(s.value);
        // Without a default branch a compiler can warn when a new TabletProperty is not handled
        // here.
        switch (s.property) {
            case TabletProperty::Left:
                c.setLeft(v);
                break;
            case TabletProperty::Top:
                c.setTop(v);
                break;
            case TabletProperty::Width:
                c.setWidth(v);
                break;
            case TabletProperty::Height:
                c.setHeight(v);
                break;
        }
    }
}

bool TabletViewer::Form_QueryUnload(CloseReason reason) {
    // A close from code, such as Unload() in Command11_Click, passes straight through; that
    // handler shows the main menu itself. Either way the result is true, so no close is refused.
    if (reason != CloseReason::User) return true;
    forms().show(windows::MainMenu);
    // The memory game underneath still reads the flag when it closes.
    if (!forms().isLoaded(kMemoryGame)) core::state().memoryGameFromTablet.clear();
    return true;
}

void TabletViewer::Form_Unload() {
    // The multiple-choice test does not outlive the viewer, however the viewer was closed.
    forms().unload(kChoiceTest);
}

// The focus goes with the panel on top, so that the keyboard never rests on a covered control.
void TabletViewer::focusPanel() {
    // Command2 stands for the start menu and remains the target unless a test below finds another
    // panel on top. The detail panel is tested first because it covers both others.
    ControlBase* target = &control<CommandButton>("Command2");
    if (!control<Frame>("Frame1").isHidden()) {
        target = &control<CommandButton>("Command3");
    } else if (control<Frame>("Frame3").isHidden()) {
        auto& items = control<ListBox>("List1");
        auto& topics = control<ListBox>("List2");
        auto& combo = control<ComboBox>("Combo1");
        if (!topics.isHidden())
            target = &topics;
        else if (items.isEnabled() && items.ListCount() > 0)
            target = &items;
        else if (!combo.isHidden())
            target = &combo;
        else
            target = &control<CommandButton>("Command1");
    }
    target->SetFocus();
}

// --- start menu ---

void TabletViewer::Command2_Click() {
    // From here on chosenPages() goes by the group box instead of the topic list.
    theoryMode_ = false;
    control<CommandButton>("Command18").setVisible(false);
    setCancelButton(&control<CommandButton>("Command1"));
    // Uncovers the browser. List1 is not refilled here and keeps what it held before.
    control<Frame>("Frame3").setVisible(false);
    control<ListBox>("List2").setVisible(false);
    control<ComboBox>("Combo1").setVisible(true);
    control<Label>("Label1").setVisible(true);
    control<ListBox>("List2").Clear();
}

void TabletViewer::Command12_Click() {
    theoryMode_ = true;
    control<CommandButton>("Command18").setVisible(false);
    setCancelButton(&control<CommandButton>("Command1"));
    // This button opens the characteristic of a plant group, which a theory topic does not have.
    control<CommandButton>("Command14").setVisible(false);
    auto& topics = control<ListBox>("List2");
    topics.setVisible(true);
    // The topics are added on each visit, so without clearing first they would stand there twice.
    topics.Clear();
    for (const TabletTopic& t : tabletTopics()) topics.AddItem(QString::fromUtf8(t.line));
    control<ComboBox>("Combo1").setVisible(false);
    control<Label>("Label1").setVisible(false);
    control<RichTextBox>("RichTextBox3").setText(QString());
    // Takes away the colour that a group's characteristic may have left on the text and the strip.
    control<RichTextBox>("RichTextBox1").setBackColor(windowBackground());
    control<Frame>("Frame2").setBackColor(windowBackground());
    showPictureButtons(false);
    // Comes last: hiding the menu runs focusPanel(), which then finds List2 shown and filled and
    // gives it the focus.
    control<Frame>("Frame3").setVisible(false);
}

void TabletViewer::Command10_Click() {
    control<Label>("Label1").setVisible(false);
    core::open(kSearch);
}

void TabletViewer::Command7_Click() {
    // If the window does not open, nothing more is done. Otherwise the user's name is carried
    // over, provided the window has that text box.
    if (!core::open(kChoiceTest)) return;
    if (auto* box = forms().get(kChoiceTest).find<TextBox>("Text21"))
        box->setText(core::state().jmeno);
}

void TabletViewer::Command20_Click() {
    if (!core::open(kDragTest)) return;
    Form& test = forms().get(kDragTest);
    for (const char* name : {"Text21", "Text1"})
        if (auto* box = test.find<TextBox>(name)) box->setText(core::state().jmeno);
}

void TabletViewer::Command19_Click() {
    // The game is fetched and not opened at once, so that its extra button, border and size are
    // set before Show() brings it up.
    Form& game = forms().get(kMemoryGame);
    if (auto* end = game.find<CommandButton>("Command4")) end->setVisible(true);
    game.setBorderStyle(BorderStyle::Fixed);
    game.setMaximized(true);
    game.Show();
    core::state().memoryGameFromTablet = QStringLiteral("1");
}

void TabletViewer::Command11_Click() {
    // The main menu comes up before this window goes, so that there is a window to return to.
    // After Unload() the handler must touch no control of this window; what follows uses the
    // window list and the shared state alone.
    forms().show(windows::MainMenu);
    Unload();
    forms().unload(kSearch);
    forms().unload(kMemoryGame);
    // Cleared only once the game is gone: a game still open would else return to the games menu.
    if (!forms().isLoaded(kMemoryGame)) core::state().memoryGameFromTablet.clear();
}

void TabletViewer::Command1_Click() {
    // Showing the panel is enough: the watcher disables the browser beneath and moves the focus.
    // The lists keep their contents.
    control<Frame>("Frame3").setVisible(true);
}

void TabletViewer::Timer1_Timer() {
    control<Label>("Label3").setCaption(clockLine(platform::clock().now()));
}

// --- browser ---

void TabletViewer::forgetSearchHit() {
    // Flag and key go together: chosenPages() reads the key while the flag is set, and a flag
    // without its key would find no pages.
    searchHit_ = false;
    core::state().tabletGroupKey.clear();
}

void TabletViewer::Combo1_Click() {
    forgetSearchHit();
    auto& items = control<ListBox>("List1");
    items.Clear();
    items.setEnabled(true);
    auto& characteristic = control<CommandButton>("Command14");
    // Hidden first and shown again below for a group that has a characteristic, so the button of
    // the group before does not linger.
    characteristic.setVisible(false);
    const TabletGroup* g = findTabletGroup(control<ComboBox>("Combo1").Text());
    // A text that names no group leaves the list empty but enabled.
    if (!g) return;
    items.setBackColor(g->listColour());
    control<Frame>("Frame2").setBackColor(g->listColour());
    if (g->button) {
        characteristic.setCaption(QString::fromUtf8(g->button));
        characteristic.setVisible(true);
    }
    if (g->fixedLine) items.AddItem(QString::fromUtf8(g->fixedLine));
    try {
        // One try block spans the whole loop: with three list files and the second missing, the
        // lines of the first stay and the third is not read.
        for (const char* f : g->files)
            for (const QString& line : common::readLines(
                     common::appPath(QStringLiteral("soubory/seznamy/") + QString::fromUtf8(f))))
                items.AddItem(line);
    } catch (const common::RuntimeError&) {
        // A missing list ends the reading; the list keeps what came before.
    }
    // Counts what really arrived in the list, so a group with just a fixed line shows 1 and an
    // interrupted reading shows the shorter number.
    control<Label>("Label1").setCaption(QStringLiteral("Počet položek: ") +
                                        QString::number(items.ListCount()));
}

// Number and page buttons share the row and are shown in turn. Command9 is hidden here but not
// shown, since whether it belongs to an item depends on a file that List1_Click looks for.
void TabletViewer::showPictureButtons(bool on) {
    for (const NumberButton& n : kNumbers) control<CommandButton>(n.name).setVisible(on);
    if (!on) control<CommandButton>("Command9").setVisible(false);
    for (const PageButton& p : kPages) control<CommandButton>(p.name).setVisible(!on);
}

void TabletViewer::loadPicture1(const QString& path) {
    auto& box = control<PictureBox>("Picture1");
    const QPixmap p = ui::loadPicture(path);
    // Fits the picture into the box without distortion: a 1400 x 700 picture in a 700 x 500 box
    // becomes 700 x 350. A loading error leaves the method before this line, so the old picture
    // stays and the caller decides what to tell the user.
    box.setPicture(p.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Expects a group with `button` set, as title, picture and text belong to it; Command14_Click
// checks that.
void TabletViewer::showCharacteristic(const TabletGroup& g) {
    showPictureButtons(false);
    const QColor back = g.characteristicBack();
    control<Frame>("Frame2").setBackColor(back);
    auto& text = control<RichTextBox>("RichTextBox1");
    text.setBackColor(back);
    control<RichTextBox>("RichTextBox2").setText(QString::fromUtf8(g.title));
    try {
        loadPicture1(
            common::appPath(QStringLiteral("soubory/image/") + QString::fromUtf8(g.picture)));
        text.LoadFile(
            common::appPath(QStringLiteral("soubory/texty/skupiny/") + QString::fromUtf8(g.text)));
        control<RichTextBox>("RichTextBox3")
            .LoadFile(common::appPath(pageHeadingFile(TabletPage::Characteristic)));
    } catch (const common::RuntimeError&) {
        return;  // the click ends silently before the panel shows
    }
    control<Frame>("Frame1").setVisible(true);
}

void TabletViewer::Command14_Click() {
    const TabletGroup* g = findTabletGroup(control<ComboBox>("Combo1").Text());
    if (!g || !g->button) return;
    // Makes the page buttons follow the group box again and not an earlier search hit.
    searchHit_ = false;
    showCharacteristic(*g);
}

void TabletViewer::showTopic(const TabletTopic& t) {
    // Texts and picture are tried separately because they fail differently: a missing or
    // inaccessible text brings a message, a missing picture none. The panel opens once everything
    // has loaded. The page buttons were already put in place by Command12_Click.
    try {
        control<RichTextBox>("RichTextBox3")
            .LoadFile(common::appPath(pageHeadingFile(TabletPage::Characteristic)));
        control<RichTextBox>("RichTextBox2").setText(QString::fromUtf8(t.title));
        control<RichTextBox>("RichTextBox1")
            .LoadFile(
                common::appPath(QStringLiteral("soubory/texty/") + QString::fromUtf8(t.text)));
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e) || e.number() == common::ErrPathFileAccess)
            MsgBox(QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci textů v adresáři "
                                  "programu."),
                   vbCritical | vbOKOnly, QStringLiteral("Chyba"));
        return;
    }
    try {
        loadPicture1(common::appPath(QStringLiteral("soubory/") + QString::fromUtf8(t.picture)));
    } catch (const common::RuntimeError&) {
        return;  // a missing picture ends the click silently
    }
    control<Frame>("Frame1").setVisible(true);
}

void TabletViewer::List2_Click() {
    const int i = control<ListBox>("List2").ListIndex();
    // The index is -1 when no line is chosen. Otherwise it serves as index into tabletTopics(), as
    // Command12_Click adds the lines in that order.
    if (i < 0 || i >= int(tabletTopics().size())) return;
    forgetSearchHit();
    showTopic(tabletTopics()[size_t(i)]);
}

// --- detail panel ---

void TabletViewer::List1_Click() {
    const QString item = control<ListBox>("List1").Text();
    if (item.isEmpty()) return;
    searchHit_ = false;
    for (const PageButton& p : kPages) control<CommandButton>(p.name).setVisible(false);
    auto& text = control<RichTextBox>("RichTextBox1");
    auto& heading = control<RichTextBox>("RichTextBox3");
    text.setBackColor(windowBackground());
    heading.setBackColor(windowBackground());
    // Remembered for numberButton(), which builds the names of the item's other pictures from it.
    core::state().currentItem = item;
    // Path without extension: the main picture adds ".jpg", the further ones a suffix first, as in
    // "_2.jpg".
    const QString base = common::appPath(QStringLiteral("soubory/") + item);
    // The picture and the description each have their own message when missing.
    try {
        loadPicture1(base + ".jpg");
    } catch (const common::RuntimeError&) {
        MsgBox(core::fileNotFoundText(), vbCritical | vbOKOnly, QStringLiteral("Chyba"));
        text.setText(QStringLiteral(
            "Obrázek nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu."));
        return;
    }
    try {
        text.LoadFile(common::appPath(QStringLiteral("soubory/texty/") + item + ".rtf"));
    } catch (const common::RuntimeError&) {
        const QString missing = QStringLiteral(
            "Popisek k obrázku nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu.");
        MsgBox(missing, vbCritical | vbOKOnly, QStringLiteral("Chyba"));
        text.setText(missing);
        return;
    }
    // The heading repeats the description as plain text, so this must wait until the description
    // has loaded.
    control<RichTextBox>("RichTextBox2").setText(text.Text());
    control<Frame>("Frame1").setVisible(true);
    // A number is offered if its file exists: with the main picture and "_2" present but no "_3",
    // the buttons "1" and "2" show and "3" does not.
    for (const NumberButton& n : kNumbers)
        control<CommandButton>(n.name).setVisible(
            common::fileExists(base + QString::fromLatin1(n.suffix) + ".jpg"));
    const QString feature = common::appPath(QStringLiteral("soubory/znak/") + item + ".rtf");
    try {
        // This text is optional. Without it the heading is emptied, so that the one of the item
        // before does not stay, and no message appears.
        if (common::fileExists(feature))
            heading.LoadFile(feature);
        else
            heading.setText(QString());
    } catch (const common::RuntimeError&) {
        heading.setText(QString());
    }
    control<CommandButton>("Command9")
        .setVisible(
            common::fileExists(common::appPath(QStringLiteral("soubory/plod_") + item + ".jpg")));
}

void TabletViewer::numberButton(const QString& suffix) {
    const QString item = core::state().currentItem;
    // For an item "Dub" the suffix "_3" gives "Dub_3", the empty one "Dub", and "plod_" gives
    // "plod_Dub".
    const QString file = suffix == QLatin1String("plod_") ? "plod_" + item : item + suffix;
    try {
        loadPicture1(common::appPath(QStringLiteral("soubory/") + file + ".jpg"));
    } catch (const common::RuntimeError&) {
        // Gone since the item was chosen: the picture shown stays.
    }
}

void TabletViewer::Command3_Click() {
    core::state().tabletGroupKey.clear();
    searchHit_ = false;
    // Sets off the watcher, which gives Esc and the focus back to the panel beneath.
    control<Frame>("Frame1").setVisible(false);
}

// One row only: a search hit's key while the panel shows it, else the topic in theory mode,
// else the group in the group box.
const TabletPages* TabletViewer::chosenPages() const {
    if (searchHit_) {
        const QString key = core::state().tabletGroupKey;
        // Groups may lack a key. Without the first test a null key would turn into an empty string
        // and match an empty key in the state.
        for (const TabletGroup& g : tabletGroups())
            if (g.pages.key && key == QString::fromUtf8(g.pages.key)) return &g.pages;
        for (const TabletTopic& t : tabletTopics())
            if (key == QString::fromUtf8(t.pages.key)) return &t.pages;
        // A key found in neither table gives no pages; the search does not fall back to the topic
        // or group chosen before. The pointers returned point into the tables, so the caller must
        // not free them.
        return nullptr;
    }
    if (theoryMode_) {
        const int i = control<ListBox>("List2").ListIndex();
        return i >= 0 && i < int(tabletTopics().size()) ? &tabletTopics()[size_t(i)].pages
                                                        : nullptr;
    }
    const TabletGroup* g = findTabletGroup(control<ComboBox>("Combo1").Text());
    return g && g->pages.key ? &g->pages : nullptr;
}

void TabletViewer::pageButton(TabletPage page) {
    auto& text = control<RichTextBox>("RichTextBox1");
    try {
        control<RichTextBox>("RichTextBox3").LoadFile(common::appPath(pageHeadingFile(page)));
        // Without a row the heading still changes while the text below stays as it is.
        if (const TabletPages* row = chosenPages())
            text.LoadFile(common::appPath(pageFile(*row, page)));
    } catch (const common::RuntimeError& e) {
        // Missing or inaccessible files empty the text below; any other error ends the click and
        // leaves it untouched. The heading file is covered by the same rules.
        if (!core::isMissing(e) && e.number() != common::ErrPathFileAccess) return;
        // A chapter without notes has no notes file: no message for that.
        if (page != TabletPage::Notes)
            MsgBox(QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci v adresáři "
                                  "programu."),
                   vbCritical | vbOKOnly, QStringLiteral("Chyba"));
        text.setText(QString());
    }
}

// --- the tablet search ---

void TabletViewer::showFoundItem(const QColor& colour, const QString& item) {
    auto& items = control<ListBox>("List1");
    control<Frame>("Frame2").setBackColor(colour);
    items.setBackColor(colour);
    // The list is cut down to the found item. The detail panel stays closed until the user clicks
    // it, which goes through List1_Click like any other item.
    items.Clear();
    items.setEnabled(true);
    items.AddItem(item);
    setCancelButton(&control<CommandButton>("Command1"));
    control<Frame>("Frame3").setVisible(false);
    // Would otherwise cover List1 and its found item if the theory topics had been open before.
    control<ListBox>("List2").setVisible(false);
    control<ComboBox>("Combo1").setVisible(false);
    control<CommandButton>("Command18").setVisible(true);
}

void TabletViewer::showFoundTerm(const core::FoundTerm& term) {
    // Key and flag are set before anything is loaded: the page buttons then find the term's row by
    // this key, whatever group or topic is chosen in the browser.
    core::state().tabletGroupKey = term.key;
    searchHit_ = true;
    // A term without a valid colour gets the plain window colour, so the one of the last group
    // does not remain.
    const QColor back = term.colour.isValid() ? term.colour : windowBackground();
    control<Frame>("Frame2").setBackColor(back);
    auto& text = control<RichTextBox>("RichTextBox1");
    text.setBackColor(back);
    control<RichTextBox>("RichTextBox2").setText(term.title);
    // Stands outside the try block, so a picture error passes on to the caller, while an error in
    // the texts below ends the method quietly with the panel unopened.
    loadPicture1(common::appPath(term.picture));
    try {
        text.LoadFile(common::appPath(term.text));
        control<RichTextBox>("RichTextBox3")
            .LoadFile(common::appPath(pageHeadingFile(TabletPage::Characteristic)));
    } catch (const common::RuntimeError&) {
        return;
    }
    control<Frame>("Frame1").setVisible(true);
    // A term has page texts and no numbered pictures, so the row changes to the page buttons.
    showPictureButtons(false);
}

}  // namespace shell
