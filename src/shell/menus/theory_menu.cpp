/*
 * Builds the window that leads to the theory chapters and lets the pupil look before choosing. Two
 * tables hold the chapter buttons and the fixed photos; setup() makes the controls from them, and
 * Form_Load fills in the pictures. While the pointer is on a button, the callback set by
 * hoverPreview writes its description into Label3 and has preview() load its picture into
 * Picture4; when the pointer leaves, the text is cleared and the default picture returns. A close
 * by the user goes back to the main menu.
 */
#include "shell/menus/theory_menu.h"

#include <QFileInfo>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "core/content_stop.h"
#include "core/history.h"
#include "core/hub_menus.h"
#include "core/navigation.h"
#include "core/search_button.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

namespace windows = core::windows;

namespace shell {

using namespace core;

using namespace ui;

namespace {

constexpr int kClientWidth = 8925;
constexpr int kClientHeight = 7200;

// Shown at load and again when the pointer leaves a button. Form_Load stops when this file is
// missing, while preview() tolerates it.
const char* const kDefaultPreview = "slunečnice roční_3.jpg";
const char* const kKeyPreview = "43_klic.jpg";
const char* const kBackground = "pozadi_1.jpg";

// clang-format off
const std::vector<TheoryButton> kButtons = {
    {.name = "Command11", .caption = "Úvod do flavinky", .top = 120, .height = 495, .target = windows::PlantScienceChapter, .description = "Úvod do FLAVINKY...", .preview = "podběl obecný.jpg"},
    {.name = "Command1", .caption = "Rostlinná buňka", .top = 720, .height = 375, .target = windows::CellChapter, .description = "Popis a stavba rostlinné buňky...", .preview = "43_bunka.jpg"},
    {.name = "Command3", .caption = "Kořeny", .top = 1200, .height = 375, .target = windows::RootsChapter, .description = "Funkce a popis kořenů...", .preview = "70_koreny_3.jpg"},
    {.name = "Command4", .caption = "Stonky", .top = 1680, .height = 375, .target = windows::StemsChapter, .description = "Popis a rozdělení stonků...", .preview = "ječmen setý.jpg"},
    {.name = "Command5", .caption = "Listy", .top = 2160, .height = 375, .target = windows::LeavesChapter, .description = "Funkce a popis listů...", .preview = "78_list_2.jpg"},
    {.name = "Command6", .caption = "Květy", .top = 2640, .height = 375, .target = windows::FlowersChapter, .description = "Květy rostlin...", .preview = "82_kvet_2.jpg"},
    {.name = "Command7", .caption = "Květenství", .top = 3120, .height = 375, .target = windows::InflorescencesChapter, .description = "Květenství rostlin...", .preview = "brukev zelná.jpg"},
    {.name = "Command9", .caption = "Opylení a oplození", .top = 3600, .height = 375, .target = windows::PollinationChapter, .description = "Opylení a oplození...", .preview = "90_opyleni.jpg"},
    {.name = "Command8", .caption = "Plody a semena", .top = 4080, .height = 495, .target = windows::FruitsChapter, .description = "Plody rostlin...", .preview = "plod_bez červený.jpg"},
    {.name = "Command10", .caption = "Dřevo", .top = 4680, .height = 495, .target = windows::WoodChapter, .description = "Dřevo...", .preview = "26_klada.jpg"},
    {.name = "Command13", .caption = "Ochrana přírody", .top = 5280, .height = 495, .target = windows::NatureProtectionChapter, .description = "Ochrana přírody...", .preview = "39_prirodni_rezervace.jpg"},
    {.name = "Command17", .caption = "Biotopy", .top = 5880, .height = 495, .target = windows::BiotopesChapter, .description = "Biotopy...", .preview = "louka.jpg"},
};
// clang-format on

// The six photos of the right column, top to bottom: design pictures with no events.
struct FixedPhoto {
    const char* name;
    int top;
    const char* file;  // under soubory/
};
// The tops go up by 1080 and setup() makes each box 1000 high, so 80 stays free between two
// photos. The names link setup(), which creates the boxes, with Form_Load, which fills them.
constexpr FixedPhoto kPhotos[] = {
    {.name = "Picture8", .top = 480, .file = "small/pampeliška lékařská.jpg"},
    {.name = "Picture3", .top = 1560, .file = "small/jetel luční.jpg"},
    {.name = "Picture1", .top = 2640, .file = "small/mák vlčí.jpg"},
    {.name = "Picture20", .top = 3720, .file = "small/zvonek rozkladitý.jpg"},
    {.name = "Picture11", .top = 4800, .file = "small/kopretina bílá.jpg"},
    {.name = "Picture2", .top = 5880, .file = "small/pomněnka lesní.jpg"},
};

}  // namespace

// The vector lives as long as the program, so callers may keep the reference. It is filled during
// static initialisation, so a static initialiser in another source file must not count on its
// contents.
const std::vector<TheoryButton>& theoryButtons() {
    return kButtons;
}

// Gives nine entries: three written out and six from kPhotos. A photo's subject is its file name
// without the folder and the last suffix: "small/mák vlčí.jpg" gives "mák vlčí", so renaming a
// file also changes its subject.
std::vector<TheoryPicture> theoryMenuPictures() {
    std::vector<TheoryPicture> out = {
        {QString::fromUtf8(kBackground), QString()},
        {QString::fromUtf8(kDefaultPreview), QStringLiteral("slunečnice roční")},
        {QString::fromUtf8(kKeyPreview), QStringLiteral("Klíč k určování")},
    };
    for (const FixedPhoto& p : kPhotos)
        out.push_back({QString::fromUtf8(p.file), QFileInfo(p.file).completeBaseName()});
    return out;
}

void TheoryMenu::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    addHubMenus(*this);
    setClientSize(kClientWidth, kClientHeight);
    setCaption(QStringLiteral("FLAVINKA - Věda o rostlinách - Stavba a funkce rostlin"));
    setPresenterKeys(true);

    auto& title = add<Label>("Label1", 240, 120, 6735, 375);
    title.setCaption(QStringLiteral("Věda o rostlinách - stavba a funkce rostlin"));
    title.setFont("Arial", 14.25, true);
    title.setForeColor(rgb(0, 192, 0));
    title.setBackColor(Qt::white);
    auto& description = add<Label>("Label3", 3000, 720, 3975, 375);
    description.setFont("Arial", 12, true);
    description.setBackColor(Qt::white);
    add<PictureBox>("Picture4", 3000, 1080, 3975, 3855).setBackColor(Qt::white);

    setupChapterButtons();
    setupOtherButtons();

    auto& line = add<Label>("Line2", 7080, 120, 15, 6840);
    line.setBackColor(Qt::white);
    for (const FixedPhoto& p : kPhotos) add<PictureBox>(p.name, 7200, p.top, 1455, 1000);
}

// Positions are relative to Frame1, not to the window: Command17 starts at 5880 and ends at 6375,
// inside the frame's height of 6495. A new row has to fit there too.
void TheoryMenu::setupChapterButtons() {
    auto& frame = add<Frame>("Frame1", 240, 500, 2655, 6495);
    frame.setBackColor(Qt::white);
    for (const TheoryButton& row : kButtons) {
        auto& b = addIn<CommandButton>(&frame, row.name, 120, row.top, 2415, row.height);
        b.setCaption(QString::fromUtf8(row.caption));
        b.setFont("Arial", 9.75);
        // wire comes before hoverPreview, because hoverPreview tests Enabled() and skips a button
        // that is disabled by then.
        wire(b, *this, QString::fromLatin1(row.target), Leave::AfterShow);
        hoverPreview(b, rgb(210, 250, 10), QString::fromUtf8(row.description),
                     QString::fromUtf8(row.preview));
    }
}

void TheoryMenu::setupOtherButtons() {
    auto& search = add<CommandButton>("Command14", 3000, 5040, 3975, 615);
    search.setFont("Arial", 12, true);
    // The picture has fixed window coordinates here, not offsets from the button, so moving the
    // button means changing left and top as well.
    addSearchButton(*this, search,
                    {.picture = "Picture5",
                     .left = 4800,
                     .top = 5160,
                     .width = 495,
                     .height = 440,
                     .caption = "vyhledat",
                     .hover = rgb(250, 200, 10),
                     .hoverOnlyWhenEnabled = true});
    // Enter presses the search button, and Esc the home button set further down.
    setDefaultButton(&search);

    auto& back = add<CommandButton>("Command12", 3000, 5760, 1935, 495);
    back.setCaption(QStringLiteral("<< Zpět"));
    back.setFont("Arial", 9.75, true);
    // "43" is the entry that Form_Load appends to the history; keep the two the same.
    back.Click = [this, &back] { history::back(*this, "43", back); };

    auto& key = add<CommandButton>("Command15", 5040, 5760, 1935, 495);
    key.setCaption(QStringLiteral("Klíč k určování"));
    key.setFont("Arial", 9.75, true);
    wire(key, *this, windows::IdentificationKey, Leave::AfterShow);
    hoverPreview(key, rgb(250, 250, 10), QStringLiteral("Klíč k určování..."),
                 QString::fromUtf8(kKeyPreview));

    auto& home = add<CommandButton>("Command2", 3000, 6360, 3975, 495);
    home.setCaption(QStringLiteral("> Úvod <"));
    home.setFont("Arial", 9.75, true);
    home.setHover(rgb(200, 0, 120));
    wire(home, *this, windows::MainMenu, Leave::AfterShow);
    setCancelButton(&home);

    auto& help = add<CommandButton>("Command16", 7200, 120, 1455, 330);
    help.setCaption(QStringLiteral("?"));
    help.setFont("Arial", 14.25, true);
    // The caption is only a question mark, so the accessible name gives screen readers a word to
    // speak.
    help.setAccessibleName(QStringLiteral("Nápověda"));
    help.Click = [] { userManual(); };
}

// A button whose target is not built yet stays plain: no colour, no preview.
void TheoryMenu::hoverPreview(CommandButton& button, const QColor& colour, const QString& text,
                              const QString& picture) {
    // Tested once, during setup: a button enabled later would still have no colour and no preview.
    if (!button.Enabled()) return;
    // The text and the picture name are captured by value, because the references may end with the
    // setup call, before the callback runs.
    button.setHover(colour, [this, text, picture](bool inside) {
        control<Label>("Label3").setCaption(inside ? text : QString());
        preview(inside ? picture : QString::fromUtf8(kDefaultPreview));
    });
}

// A preview missing from the content tree leaves the box empty; only the load stops.
void TheoryMenu::preview(const QString& file) {
    auto& box = control<PictureBox>("Picture4");
    try {
        box.setPicture(loadPictureCovering(common::appPath("soubory/" + file), box.size()));
    } catch (const common::RuntimeError&) {
        // Clears the box, so that the previous button's picture does not stay beside the new
        // description.
        box.setPicture(QPixmap());
    }
}

void TheoryMenu::Form_Load() {
    history::append("43");
    // Decoded side by side while the window is made and shows, waited for at its first paint.
    PictureLoads pictures;
    try {
        const QSize area(toPixels(ScaleWidth()), toPixels(ScaleHeight()));
        setPictureWhenPainted(pictures.coverLater(
            common::appPath("soubory/") + QString::fromUtf8(kBackground), area));
        pictures.cover(control<PictureBox>("Picture4"),
                       common::appPath("soubory/") + QString::fromUtf8(kDefaultPreview), true);
    } catch (const common::RuntimeError& e) {
        // The background and the default preview are required. A missing one brings up the content
        // stop; another RuntimeError just ends the load here, before the photos and the centring.
        if (isMissing(e)) missingContentStop();
        return;
    }
    for (const FixedPhoto& p : kPhotos) {
        // The try sits inside the loop, so one photo that fails does not keep the following ones
        // from loading.
        try {
            pictures.cover(control<PictureBox>(p.name),
                           common::appPath("soubory/") + QString::fromUtf8(p.file), true);
        } catch (const common::RuntimeError&) {
            // A design photo: without it the column stays empty.
        }
    }
    centreOnScreen();
}

// Only a close by the user brings up the main menu. A close for another reason, as when a button
// has already opened its chapter, must not show the menu as well.
bool TheoryMenu::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::User) forms().show(windows::MainMenu);
    return true;
}

// The shift state is not looked at, so a key is passed on the same way with or without Shift.
void TheoryMenu::Form_KeyDown(int& key, int) {
    helpKey(key);
}

}  // namespace shell
