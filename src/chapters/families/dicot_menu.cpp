/*
 * Builds the window where the pupil picks a dicot family, by button or by double-click in a list.
 * setup() makes the controls and wires them, then Form_Load() records the visit, loads the
 * background and reads the first list. A request for a family or subfamily travels through the
 * shared State: the menu raises a flag there and the chapter it opens reads it. List lines are
 * compared with the table of dicotFamilies(), so the list files and that table must spell the
 * names alike.
 */
#include "chapters/families/dicot_menu.h"

#include "common/app_folder.h"
#include "common/text_file.h"
#include "common/version.h"
#include "core/content_stop.h"
#include "core/history.h"
#include "core/hub_menus.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/search_button.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "ui/app.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace chapters {

using namespace core;

using namespace ui;

namespace {

// In the units that toPixels() takes. setup() gives this size to the window and picturesAtLoad()
// to the background prepared ahead, so both follow a change made here.
constexpr int kClientWidth = 9600;
constexpr int kClientHeight = 7680;
const QString kBackground = QStringLiteral("soubory/pozadi_dvoudelozne.jpg");

// One row of kButtons. The caption holds Czech letters and is read as UTF-8, while the control and
// window names are read as Latin-1 and so must stay within it.
struct Button {
    const char* name;
    const char* caption;
    const char* window;
    int left, top, width, height;
    int16_t State::*request = nullptr;  // the request flag it raises as it leaves for its window
    bool yellowHover = false;           // lights up yellow, not green
};

// The buttons of the chapters; positions are this window's design.
// clang-format off
const Button kButtons[] = {
    {"Command1",  "bobovité",               windows::FabaceaeChapter,  480,  480,  2400, 420},
    {"Command5",  "brukvovité",             windows::BrassicaceaeChapter, 480,  960,  2400, 420},
    {"Command10", "brutnákovité",           windows::BoraginaceaeChapter,  480,  1440, 2400, 420},
    {"Command11", "hluchavkovité",          windows::LamiaceaeChapter, 480,  1920, 2400, 420},
    {"Command13", "hvězdnicovité",          windows::AsteraceaeChapter, 480,  2400, 2400, 420},
    {"Command12", "lilkovité",              windows::SolanaceaeChapter, 480,  2880, 2400, 420},
    {"Command4",  "makovité",               windows::PapaveraceaeChapter, 480,  3360, 2400, 420},
    {"Command3",  "pryskyřníkovité",        windows::RanunculaceaeChapter, 480,  3840, 2400, 420},
    {"Command9",  "miříkovité",             windows::ApiaceaeChapter, 480,  4320, 2400, 420},
    {"Command8",  "růžovité",               windows::RosaceaeChapter, 480,  4800, 2400, 420},
    {"Command7",  "podčeleď jabloňovité",   windows::RosaceaeChapter, 3120, 4800, 2520, 420, &State::appleSubfamilyRequest},
    {"Command6",  "podčeleď mandloňovité",  windows::RosaceaeChapter, 3120, 5280, 2520, 420, &State::almondSubfamilyRequest},
    {"Command14", "listnaté stromy a keře", windows::TreesChapter, 3120, 480,  2520, 420},
    {"Command17", "ostatní čeledi",         windows::MinorFamiliesChapter, 3120, 960,  2520, 420},
    {"Command15", "Klíč k určování",        windows::IdentificationKey,  3120, 1680, 2520, 420, nullptr, true},
};
// clang-format on

}  // namespace

void DicotMenu::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    addHubMenus(*this);
    setClientSize(kClientWidth, kClientHeight);
    setCaption(QStringLiteral("Dvouděložné rostliny"));
    setPresenterKeys(true);

    const QColor green = rgb(0, 200, 20);
    for (const Button& b : kButtons) {
        auto& c = add<CommandButton>(b.name, b.left, b.top, b.width, b.height);
        c.setCaption(QString::fromUtf8(b.caption));
        c.setFont("Arial", 10, true);
        c.setHover(b.yellowHover ? rgb(250, 250, 10) : green);
        // The request is a pointer to a member of State, captured by value and null for most rows.
        // Three buttons open the Rosaceae chapter; the two subfamily ones also raise a flag, which
        // is how the chapter tells them from the plain one.
        wire(c, *this, QString::fromLatin1(b.window), Leave::AfterShow, [request = b.request] {
            if (request) raiseFlag(state().*request);
        });
    }

    // The search button: a picture lies on it until the pointer comes.
    auto& search = add<CommandButton>("Command18", 480, 6120, 1935, 615);
    search.setFont("Arial", 10, true);
    // The picture has to lie inside the button: it spans 1200 to 1695 across and 6240 to 6680
    // down, within the button's 480 to 2415 and 6120 to 6735.
    addSearchButton(*this, search,
                    {.picture = "Picture1",
                     .left = 1200,
                     .top = 6240,
                     .width = 495,
                     .height = 440,
                     .caption = "vyhledat",
                     .hover = rgb(250, 200, 10)});

    auto& back = add<CommandButton>("Command19", 2640, 6120, 1800, 615);
    back.setCaption(QStringLiteral("<<- Zpět"));
    back.setFont("Arial", 10, true);
    back.setHover(rgb(220, 250, 230));
    // The code "4" is the one Form_Load() appends to the history for this window, so the two must
    // stay the same.
    back.Click = [this, &back] { history::back(*this, "4", back); };
    auto& home = add<CommandButton>("Command2", 4560, 6120, 1800, 615);
    home.setCaption(QStringLiteral("> Úvod <"));
    home.setFont("Arial", 10, true);
    home.setHover(rgb(200, 0, 120));
    wire(home, *this, windows::MainMenu, Leave::AfterShow);
    setCancelButton(&home);
    auto& help = add<CommandButton>("Command16", 6480, 6120, 495, 615);
    help.setCaption(QStringLiteral("?"));
    help.setFont("Arial", 12, true);
    help.setAccessibleName(QStringLiteral("Nápověda"));
    help.Click = [] { userManual(); };

    auto& cz = add<OptionButton>("Option1", 5880, 480, 1560, 375, QStringLiteral("česky"));
    cz.setFont("Arial", 10, true);
    // No Click handler is attached yet, so choosing Czech here does not read the list. Form_Load()
    // does the first fill.
    cz.setValue(true);
    auto& la = add<OptionButton>("Option2", 7560, 480, 1560, 375, QStringLiteral("latinsky"));
    la.setFont("Arial", 10, true);
    auto& list = add<ListBox>("List1", 5880, 960, 3240, 4740, true);
    list.setFont("Arial", 10);
    list.setAccessibleName(QStringLiteral("dvouděložné čeledi"));
    list.DblClick = [this] { List1_DblClick(); };
    // A switch of language passes false: a list that is missing by now does not stop the program's
    // content, as it does at the load.
    cz.Click = [this] { fillList(QStringLiteral("dvouděložné.txt"), false); };
    la.Click = [this] { fillList(QStringLiteral("dvouděložné latinsky.txt"), false); };
    auto& hint =
        addLabel("Label1", QStringLiteral("* dvojklikem můžeš přejít..."), 5880, 5760, 3240, 255);
    hint.setBackStyle(false);
    hint.setFont("Arial", 8, false, true);
    auto& version = add<Label>("Label4", 480, 7080, 8640, 255);
    version.setBackStyle(false);
    version.setFont("Arial", 8);
}

// Names the same file and the same area as Form_Load() uses. It is static and has no window to
// measure, so it takes the size from the constants.
std::vector<ui::PictureAhead> DicotMenu::picturesAtLoad() {
    return {{common::appPath(kBackground), QSize(toPixels(kClientWidth), toPixels(kClientHeight))}};
}

QStringList DicotMenu::windowsOpened() {
    QStringList out;
    // The Rosaceae chapter stands in three rows but is listed once, at the place of its first row.
    for (const Button& b : kButtons)
        if (!out.contains(QString::fromLatin1(b.window))) out << QString::fromLatin1(b.window);
    return out;
}

void DicotMenu::Form_Load() {
    control<Label>("Label4").setCaption(common::versionText());
    history::append("4");
    try {
        // Measured from the window itself, which setup() has already sized, so the background
        // covers the whole client area.
        const QSize area(toPixels(ScaleWidth()), toPixels(ScaleHeight()));
        setPicture(loadPictureCovering(common::appPath(kBackground), area));
    } catch (const common::RuntimeError& e) {
        // Missing content ends the load here, before the list is read. Another runtime error is
        // passed over and the menu goes on without the new background.
        if (isMissing(e)) {
            missingContentStop();
            return;
        }
    }
    fillList(QStringLiteral("dvouděložné.txt"), true);
    // What the family chapters show first decodes while the pupil chooses (after the menu's
    // own background: that may be waiting prepared, and this lets go of what waits).
    preparePicturesAhead(windowsOpened());
}

// The list is emptied before the file is read, so a failed read leaves no lines of the other
// language behind.
void DicotMenu::fillList(const QString& file, bool stopWhenMissing) {
    auto& list = control<ListBox>("List1");
    list.Clear();
    try {
        for (const QString& line : common::readLines(common::appPath("soubory/seznamy/" + file)))
            list.AddItem(line);
    } catch (const common::RuntimeError& e) {
        // Errors other than missing content leave the list empty without a message. When the load
        // is not the caller, the box appears just for a file that was not found.
        if (!isMissing(e)) return;
        if (stopWhenMissing)
            missingContentStop();
        else if (e.number() == common::ErrFileNotFound)
            listNotFoundBox();
    }
}

void DicotMenu::List1_DblClick() {
    // The whole line is compared with both names, so the search needs no knowledge of which
    // language is chosen. The first matching row wins.
    const QString line = control<ListBox>("List1").Text();
    for (const DicotFamily& row : dicotFamilies()) {
        if (line != row.czech && line != row.latin) continue;
        // The flag is keyed by the Czech name even when the Latin list is shown, and is raised
        // before the chapter opens because the chapter looks for it at its load.
        if (row.raisesFlag) raiseFlag(state().familyRequest[row.czech]);
        open(row.window, this, Leave::AfterShow);
        return;
    }
    // No row matches: nothing to open, so the menu stays where the user is.
}

// The main menu is shown just when the user closes the window. A close for another reason, such as
// leaving for a chapter, must not bring it up as well.
bool DicotMenu::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::User) forms().show(windows::MainMenu);
    return true;
}

void DicotMenu::Form_KeyDown(int& key, int) {
    helpKey(key);
}

}  // namespace chapters
