/*
 * Builds the games menu from a table of buttons and a table of letter tiles, and leads to the
 * window behind the button pressed. setup makes the frame before setupButtons, which looks it up
 * by name, and leaves the version label empty for Form_Load to fill. A game button shows its
 * target and then unloads the menu, while the user's own close leads to the main menu.
 */
#include "games/menu/games_menu.h"

#include <QPainter>
#include <QRegularExpression>

#include "common/version.h"
#include "core/history.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "games/crossword/clue_drawing.h"

namespace windows = core::windows;

namespace games {

using namespace ui;

namespace {

// In twips, 1440 to the inch, so the window is 6 inches wide. background() converts the same two
// numbers to pixels, so that its picture matches the client area.
constexpr int kClientWidth = 8640;
constexpr int kClientHeight = 6915;
// Below the corner picture.
constexpr int kFrameTop = 825;

// One row of the button table; setupButtons gives all of them the same size and font, so a new
// game needs only a row here and a registered window.
struct GameButton {
    const char* name;
    const char* caption;
    // Measured from the parent that inFrame chooses. Command10 lies on the window, so it adds the
    // frame's offset itself: left 360 + 4080 = 4440 and top 825 + 2400 = 3225 put it in the
    // frame's second column, level with Command9.
    int left, top;
    const char* target;
    bool hover = true;    // RGB(0, 200, 20) under the pointer
    bool inFrame = true;  // in "Výběr křížovek:", else on the window
};

// clang-format off
const GameButton kGames[] = {
    {.name = "Command2", .caption = "Určování semen a plodů - křížovka", .left = 240, .top = 240, .target = windows::SeedsCrossword},
    {.name = "Command4", .caption = "Nahosemenné rostliny - křížovka", .left = 4080, .top = 240, .target = windows::GymnospermsCrossword},
    {.name = "Command1", .caption = "Názvy plodů podle rostlin - křížovka", .left = 240, .top = 960, .target = windows::FruitsCrossword},
    {.name = "Command6", .caption = "Jednoděložné rostliny - křížovka", .left = 4080, .top = 960, .target = windows::MonocotsCrossword},
    {.name = "Command5", .caption = "Výtrusné rostliny - křížovka", .left = 240, .top = 1680, .target = windows::SporePlantsCrossword},
    {.name = "Command7", .caption = "Dvouděložné rostliny - křížovka", .left = 4080, .top = 1680, .target = windows::DicotsCrossword},
    {.name = "Command9", .caption = "Rostlinná buňka - osmisměrka", .left = 240, .top = 2400, .target = windows::CellWordSearch},
    {.name = "Command10", .caption = "Vědní obory flavinky - osmisměrka", .left = 4440, .top = kFrameTop + 2400, .target = windows::PlantScienceWordSearch, .hover = false, .inFrame = false},
    {.name = "Command12", .caption = "HÁDEJ, CO TU ROSTE", .left = 240, .top = 3120, .target = windows::HabitatGame, .hover = false},
    {.name = "Command11", .caption = "P E X E S O", .left = 4080, .top = 3120, .target = windows::MemoryGame, .hover = false},
};
// clang-format on

struct Tile {
    const char* name;
    const char* letter;
    int left, top;
    QColor back;
};

// The wave of letters between "> Úvod <" and "?".
const Tile kTiles[] = {
    {"Text41", "p", 4560, 5880, QColor(196, 242, 164)},
    {"Text42", "l", 4920, 5760, QColor(255, 192, 192)},
    {"Text43", "o", 5280, 6000, QColor(255, 255, 255)},
    {"Text44", "d", 5640, 5880, QColor(255, 255, 192)},
    {"Text45", "y", 6000, 6000, QColor(252, 234, 131)},
};

// The window's own background: a meadow under a summer sky.
QPixmap background() {
    QPixmap p(toPixels(kClientWidth), toPixels(kClientHeight));
    QPainter g(&p);
    // The gradient runs straight down: the upper 60 percent passes between the two sky colours,
    // and the rest fades into the green at the bottom edge.
    QLinearGradient sky(0, 0, 0, p.height());
    sky.setColorAt(0, QColor(120, 40, 140));
    sky.setColorAt(0.6, QColor(200, 150, 220));
    sky.setColorAt(1, QColor(90, 170, 70));
    g.fillRect(p.rect(), sky);
    return p;
}

}  // namespace

void GamesMenu::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(kClientWidth, kClientHeight);
    setCaption(QStringLiteral("FLAVINKA - ..:Křížovky a doplňovačky:.."));
    setPicture(background());

    // The title band ends where the corner picture begins, which stands whole above the frame.
    auto& title = add<Label>("Label1", 360, 0, 7200, 615);
    title.setCaption(QStringLiteral("ZÁBAVA - PROCVIČOVÁNÍ :-)"));
    title.setFont("Arial", 14.25, true);
    title.setForeColor(Qt::white);
    title.setBackColor(rgb(128, 0, 128));
    title.setAlignment(vbCenter);

    auto& corner = add<Image>("Image7", 7560, 0, 600, 825);
    corner.setPicture(smallPicture(SmallPicture::Flower, corner.size()));

    auto& frame = add<Frame>("Frame1", 360, kFrameTop, 7935, 4695);
    frame.setBackColor(rgb(255, 255, 255));
    // Without this Qt would let the window's background show through the frame.
    frame.setAutoFillBackground(true);
    frame.setFont("Arial", 9.75, true);
    frame.setCaption(QStringLiteral("Výběr křížovek:"));  // sized in the frame's font
    setupButtons();
    setupTiles();

    auto& version = add<Label>("Label4", 1800, 6600, 6735, 255);
    version.setFont("Arial", 8.25);
    version.setForeColor(Qt::white);
    version.setAlignment(vbRightJustify);
    version.setBackStyle(false);
}

void GamesMenu::setupButtons() {
    auto& frame = control<Frame>("Frame1");
    for (const GameButton& g : kGames) {
        // The cast gives both arms of the choice one pointer type. The parent also decides where
        // left and top are measured from.
        auto& b = addIn<CommandButton>(g.inFrame ? static_cast<QWidget*>(&frame) : client(), g.name,
                                       g.left, g.top, 3615, 615);
        // "P E X E S O" fits the pattern below and gets the accessible name PEXESO; "HÁDEJ, CO TU
        // ROSTE" has words longer than one letter and keeps its caption as it is.
        b.setCaption(QString::fromUtf8(g.caption));
        // A caption spaced out for the eye is read as its word.
        if (QString::fromUtf8(g.caption).contains(
                QRegularExpression(QStringLiteral("^(\\w )+\\w$"))))
            b.setAccessibleName(QString::fromUtf8(g.caption).remove(' '));
        b.setFont("Arial", 9.75);
        core::wire(b, *this, g.target, core::Leave::AfterShow);
        // Enabled is asked after the wiring, so a button that is disabled by then gets no hover
        // colour.
        if (g.hover && b.Enabled()) b.setHover(rgb(0, 200, 20));
    }
    // Lies over the frame, right of "Rostlinná buňka".
    control<CommandButton>("Command10").raise();

    // A frame only 15 twips high serves as the rule between the games, whose last row ends at 3120
    // + 615 = 3735, and the worksheets button at 3960.
    auto& line = addIn<Frame>(&frame, "Line1", 240, 3840, 5040, 15);
    line.setBackColor(rgb(128, 0, 128));
    line.setAutoFillBackground(true);

    auto& sheets = addIn<CommandButton>(&frame, "Command8", 240, 3960, 7455, 615);
    sheets.setCaption(QStringLiteral("Pracovní listy k tisku (rovněž z nabídky START)"));
    sheets.setFont("Arial", 9);
    // Left enabled even without the viewer: its start then fails as the system reports it.
    sheets.setHover(rgb(10, 210, 250));
    sheets.Click = [] { core::worksheetViewerStart(); };

    auto& back = add<CommandButton>("Command59", 720, 5640, 1335, 615);
    back.setCaption(QStringLiteral("<<- Zpět"));
    back.setFont("Arial", 9.75);
    // The code must be the one Form_Load appends, since it tells the history which entry this
    // window stands for.
    back.Click = [this, &back] { core::history::back(*this, "24", back); };

    auto& home = add<CommandButton>("Command3", 2280, 5640, 1815, 615);
    home.setCaption(QStringLiteral("> Úvod <"));
    home.setFont("Arial", 9.75);
    home.setHover(rgb(200, 0, 120));
    core::wire(home, *this, windows::MainMenu, core::Leave::AfterShow);
    setCancelButton(&home);

    auto& help = add<CommandButton>("Command16", 7440, 5640, 615, 615);
    help.setCaption(QStringLiteral("?"));
    help.setFont("Arial", 15.75, true);
    // The caption alone would give a screen reader nothing but a question mark.
    help.setAccessibleName(QStringLiteral("Nápověda"));
    help.Click = [] { core::userManual(); };
}

void GamesMenu::setupTiles() {
    // The letters spell "plody". The tiles are text boxes for their look only: locked against
    // typing and left out of the tab order, so the keyboard moves between the buttons.
    for (const Tile& t : kTiles) {
        auto& tile = add<TextBox>(t.name, t.left, t.top, 375, 480);
        tile.setText(QString::fromUtf8(t.letter));
        tile.setFont("Arial", 15.75, true);
        tile.setBackColor(t.back);
        tile.setAlignment(Qt::AlignCenter);
        tile.setLocked(true);
        tile.setTabStop(false);
        tile.setAccessibleName(QStringLiteral("písmeno ") + QString::fromUtf8(t.letter));
    }
}

void GamesMenu::Form_Load() {
    core::history::append("24");
    control<Label>("Label4").setCaption(common::versionText());
    centreOnScreen();
}

bool GamesMenu::Form_QueryUnload(CloseReason reason) {
    // The menu's own buttons have already shown their target when they unload it; opening the main
    // menu for those reasons too would put a second window beside it.
    if (reason == CloseReason::User) core::open(windows::MainMenu);
    return true;
}

}  // namespace games
