/*
 * Builds the program's central window and does the start-up work tied to it. One table describes
 * the buttons; setup() turns it into controls, adds the menu bar and creates the timers switched
 * off. Form_Load then makes its checks in order, two of which can end the program, before it
 * starts the start-up timers. The ticks prepare the user folders, the desktop shortcut and the
 * news, and read the answers of two web queries from the page titles. The update flag and the QR
 * switch live in the shared state(), because a return here loads the window afresh.
 */
#include "shell/menus/main_menu.h"

#include "common/app_folder.h"
#include "common/markers.h"
#include "common/runtime_error.h"
#include "common/settings.h"
#include "common/version.h"
#include "core/geometry_file.h"
#include "core/history.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/search_button.h"
#include "core/services.h"
#include "core/shortcuts.h"
#include "core/site.h"
#include "core/state.h"
#include "core/teaching_menu.h"
#include "core/user_tree.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

namespace windows = core::windows;

namespace shell {

using namespace core;

using namespace ui;

namespace {

// The last button column starts at 7410 and is 2100 wide, so it ends at 9510 and leaves 360 on the
// right, the same as the left margin.
constexpr int kClientWidth = 9870;
constexpr int kClientHeight = 8610;
// The timers of the start-up tasks, started by every load that was not stopped.
constexpr const char* kStartTimers[] = {"Timer2", "Timer5", "Timer4"};

// One button as data. A row with a target gets its click from the table; a row without one, such
// as Command21, needs its click assigned by name after the loop in setupButtons.
struct ButtonRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
    const char* target = nullptr;  // window shown; none for the special buttons
    bool stay = false;             // the main menu stays loaded
    QColor hover = {};             // none: no hover colour
};

// Targets and hover colours of the buttons; the positions are this window's design.
const std::vector<ButtonRow>& buttons() {
    // clang-format off
    static const std::vector<ButtonRow> rows = {
        {.name = "Command11", .caption = "SYSTÉM - Přehled rostlin", .left = 360, .top = 1500, .width = 4440, .height = 615, .target = windows::SystemOverview, .hover = rgb(10, 210, 250)},
        {.name = "Command16", .caption = "TEORIE - Věda o rostlinách", .left = 5070, .top = 1500, .width = 4440, .height = 615, .target = windows::TheoryMenu, .hover = rgb(210, 250, 10)},
        {.name = "Command8", .caption = "Mechorosty", .left = 360, .top = 2340, .width = 2100, .height = 495, .target = windows::MossesChapter, .hover = rgb(0, 200, 20)},
        {.name = "Command2", .caption = "Plavuně", .left = 2700, .top = 2340, .width = 2100, .height = 495, .target = windows::ClubmossesChapter, .hover = rgb(0, 200, 20)},
        {.name = "Command9", .caption = "Přesličky", .left = 5070, .top = 2340, .width = 2100, .height = 495, .target = windows::HorsetailsChapter, .hover = rgb(0, 200, 20)},
        {.name = "Command10", .caption = "Kapradiny", .left = 7410, .top = 2340, .width = 2100, .height = 495, .target = windows::FernsChapter, .hover = rgb(0, 200, 20)},
        {.name = "Command6", .caption = "Cykasy, Jinany", .left = 360, .top = 2940, .width = 2100, .height = 495, .target = windows::CycadsChapter, .hover = rgb(0, 200, 20)},
        {.name = "Command7", .caption = "Jehličnany", .left = 2700, .top = 2940, .width = 2100, .height = 495, .target = windows::ConifersChapter, .hover = rgb(0, 200, 20)},
        {.name = "Command5", .caption = "Jednoděložné", .left = 5070, .top = 2940, .width = 2100, .height = 495, .target = windows::MonocotsChapter, .hover = rgb(0, 200, 20)},
        {.name = "Command3", .caption = "Dvouděložné", .left = 7410, .top = 2940, .width = 2100, .height = 495, .target = windows::DicotMenu, .hover = rgb(0, 200, 20)},
        {.name = "Command15", .caption = "Dřevo", .left = 360, .top = 3540, .width = 2100, .height = 495, .target = windows::WoodChapter, .hover = rgb(250, 240, 20)},
        {.name = "Command12", .caption = "Plody a semena", .left = 2700, .top = 3540, .width = 2100, .height = 495, .target = windows::FruitsChapter, .hover = rgb(250, 200, 10)},
        {.name = "Command18", .caption = "Ochrana přírody", .left = 5070, .top = 3540, .width = 2100, .height = 495, .target = windows::NatureProtectionChapter, .hover = rgb(220, 250, 230)},
        {.name = "Command20", .caption = "Biotopy", .left = 7410, .top = 3540, .width = 2100, .height = 495, .target = windows::BiotopesChapter, .hover = rgb(150, 250, 230)},
        {.name = "Command1", .caption = "KLÍČ k určování rostlin", .left = 360, .top = 4320, .width = 4440, .height = 615, .target = windows::IdentificationKey, .hover = rgb(250, 250, 10)},
        {.name = "Command13", .caption = "TESTY", .left = 5070, .top = 4320, .width = 4440, .height = 615, .target = windows::TestMenu, .hover = rgb(50, 180, 200)},
        {.name = "Command17", .caption = "ZÁBAVA :-)", .left = 360, .top = 5100, .width = 4440, .height = 615, .target = windows::GamesMenu, .hover = rgb(250, 160, 250)},
        // The search button: its picture and target come with the search picture below.
        {.name = "Command14", .caption = "", .left = 5070, .top = 5100, .width = 4440, .height = 615},
        {.name = "Command21", .caption = "Prac. Listy", .left = 360, .top = 5880, .width = 2100, .height = 495},
        {.name = "Command22", .caption = "Režim TABLET", .left = 2700, .top = 5880, .width = 2100, .height = 495, .target = windows::TabletViewer},
        {.name = "Command19", .caption = "<<- Zpět", .left = 5070, .top = 5880, .width = 2100, .height = 495, .stay = true, .hover = rgb(220, 250, 230)},
        {.name = "Command4", .caption = "Konec", .left = 7410, .top = 5880, .width = 2100, .height = 495, .stay = true, .hover = rgb(200, 0, 120)},
    };
    // clang-format on
    return rows;
}

}  // namespace

QString MainMenu::caption() {
    return QStringLiteral("FLAVINKA - Chlorovka - Vyšší rostliny - Výukový program pro školy");
}

// The first arg fills %1 and the second the lowest marker left, %2, so the two calls must stay in
// this order.
QString MainMenu::creditLine(int year) {
    return QStringLiteral(
               "© %1 FLAVINKA - Chlorovka, výukový program o vyšších rostlinách pro "
               "školy, verze %2")
        .arg(year)
        .arg(common::versionNumber());
}

void MainMenu::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setupMenus();
    setClientSize(kClientWidth, kClientHeight);
    setCaption(caption());
    setPresenterKeys(true);
    setupButtons();

    auto& l2 = add<Label>("Label2", 360, 6600, 9150, 300);
    l2.setFont("Arial", 9, true);
    l2.setForeColor(Qt::white);
    l2.setBackStyle(false);
    auto& l4 = add<Label>("Label4", 360, 7860, 9150, 480);
    l4.setFont("Arial", 7);
    l4.setForeColor(rgb(225, 240, 225));
    l4.setWordWrap(true);
    l4.setBackStyle(false);

    // Each query has its own browser, since its answer is the title of the page shown there. With
    // a shared one, the second Navigate would replace the page whose title the other tick still
    // has to read.
    addWebBrowser("WebBrowser2");
    addWebBrowser("WebBrowser3");
    // The one-shot start-up work; each timer switches itself off after its tick. The load
    // starts them once it has gone through.
    addTimer("Timer2", 100, false).onTimer = [this] { Timer2_Timer(); };
    addTimer("Timer5", 500, false).onTimer = [this] { Timer5_Timer(); };
    addTimer("Timer4", 1000, false).onTimer = [this] { Timer4_Timer(); };
    // Timer3 and Timer6 are not in kStartTimers: Form_Load enables each right after its Navigate,
    // and the interval is the time the page has to arrive before its title is read.
    addTimer("Timer3", 3000, false).onTimer = [this] { Timer3_Timer(); };
    addTimer("Timer6", 1500, false).onTimer = [this] { Timer6_Timer(); };
}

void MainMenu::setupButtons() {
    for (const ButtonRow& row : buttons()) {
        auto& b = add<CommandButton>(row.name, row.left, row.top, row.width, row.height);
        b.setCaption(QString::fromUtf8(row.caption));
        // Tall buttons get the larger type: height 615 gives size 12, height 495 gives size 10.
        b.setFont("Arial", row.height > 500 ? 12 : 10, true);
        if (row.target) wire(b, *this, row.target, row.stay ? Leave::Stay : Leave::AfterShow);
        if (row.hover.isValid()) b.setHover(row.hover);
    }

    // The search button shows its caption only under the pointer; elsewhere the search
    // picture lies over it.
    auto& search = control<CommandButton>("Command14");
    // The picture is inset by 60 on each side, hence the 120 off width and height: the button at
    // 5070, 5100 sized 4440 by 615 gets a picture at 5130, 5160 sized 4320 by 495. It follows the
    // button when the table row changes.
    addSearchButton(*this, search,
                    {.picture = "Picture1",
                     .left = search.Left() + 60,
                     .top = search.Top() + 60,
                     .width = search.Width() - 120,
                     .height = search.Height() - 120,
                     .caption = "VYHLEDAT...",
                     .hover = rgb(250, 200, 10),
                     .centred = true,
                     .toolTip = "VYHLEDAT..."});

    control<CommandButton>("Command4").Click = [] { app().end(); };
    auto& back = control<CommandButton>("Command19");
    // "2" is the entry that Form_Load appends to the history for this window; the two must stay
    // the same.
    back.Click = [this, &back] { history::back(*this, "2", back); };
    auto& viewer = control<CommandButton>("Command21");
    // Checked once, while the window is set up, so a viewer that appears later enables the button
    // only at the next load of the menu. The item "pracovnilisty" in setupMenus follows the same
    // rule.
    viewer.setEnabled(worksheetViewerExists());
    viewer.Click = [] { worksheetViewerStart(); };
}

// The Leave value decides whether the main menu stays loaded after a click. Games and tests use
// AfterShow, as their buttons do, while results, export, import, search and the help windows open
// with Stay.
void MainMenu::setupMenus() {
    addTeachingMenu(*this, {.title = QStringLiteral("Výuka"),
                            .separators = {"nic5", "nic", "nic2", "nic4"},
                            .leave = Leave::AfterShow,
                            .konec = [] { app().end(); }});

    auto& testy = addMenu("testy", QStringLiteral("Testy"));
    wire(addItem(testy, "krizovky", QStringLiteral("Zábava :-)")), *this, windows::GamesMenu,
         Leave::AfterShow);
    wire(addItem(testy, "testicky", QStringLiteral("Nabídka testů")), *this, windows::TestMenu,
         Leave::AfterShow);
    auto& listy = addItem(testy, "pracovnilisty", QStringLiteral("Pracovní listy"));
    listy.setEnabled(worksheetViewerExists());
    listy.Click = [] { worksheetViewerStart(); };
    addItem(testy, "nic6", "-");
    wire(addItem(testy, "vysledky", QStringLiteral("Výsledky testů")), *this,
         windows::ResultsViewer, Leave::Stay);
    addItem(testy, "online", QStringLiteral("Výsledky ON-LINE")).Click = [] {
        openSitePage("/vysledky/index.php");
    };

    auto& nastroje = addMenu("nastroje", QStringLiteral("Nástroje"));
    auto& sprava = addItem(nastroje, "sprava", QStringLiteral("Správa programu"));
    sprava.Click = [this] { adminGate(*this); };
    // The menu is shown again after the background window; in the opposite order the background
    // window would be the last one shown and could cover the menu.
    addItem(nastroje, "pozadi", QStringLiteral("Zobrazit pozadí")).Click = [this] {
        forms().show(windows::BackgroundWindow);
        Show();
    };
    addItem(nastroje, "klavesnice", QStringLiteral("Klávesnice")).Click = [] {
        onScreenKeyboard();
    };
    addItem(nastroje, "nic9", "-");
    wire(addItem(nastroje, "export", QStringLiteral("Export ---->")), *this, windows::ExportWizard,
         Leave::Stay);
    wire(addItem(nastroje, "import", QStringLiteral("Import <----")), *this, windows::ImportWizard,
         Leave::Stay);
    addItem(nastroje, "nic8", "-");
    addItem(nastroje, "zastupce", QStringLiteral("Zástupce PL na Plochu")).Click = [] {
        if (MsgBox(QStringLiteral("Přejete si vytvořit k Pracovním listům zástupce na Pracovní "
                                  "plochu?"),
                   vbYesNo, QStringLiteral("Zástupce na Pracovní Plochu")) == vbYes)
            createViewerShortcut();
    };
    addItem(nastroje, "nic7", "-");
    addItem(nastroje, "aktualizace", QStringLiteral("Aktualizace")).Click = [] {
        openSitePage("/aktualizace.php");
    };

    wire(addMenuAction("hledat", QStringLiteral("Vyhledat")), *this, windows::SearchWindow,
         Leave::Stay);

    auto& napoveda = addMenu("napoveda", QStringLiteral("Nápověda"));
    addItem(napoveda, "napoveda_text", QStringLiteral("Nápověda k programu"),
            QKeySequence(Qt::Key_F1))
        .Click = [] { userManual(); };
    wire(addItem(napoveda, "napoveda_prez", QStringLiteral("Nápověda k prezentéru"),
                 QKeySequence(Qt::Key_F4)),
         *this, windows::PresenterHelp, Leave::Stay);
    addItem(napoveda, "web", QStringLiteral("Program na webu")).Click = [] {
        openSitePage(QString());
    };
    wire(addItem(napoveda, "oprogramu", QStringLiteral("O programu")), *this, windows::AboutWindow,
         Leave::Stay);
    wire(addItem(napoveda, "novinky", QStringLiteral("Přehled novinek ve verzi...")), *this,
         windows::NewsWindow, Leave::Stay);
    wire(addItem(napoveda, "slovo", QStringLiteral("Slovo autora...")), *this, windows::AuthorsWord,
         Leave::Stay);
}

namespace {
// The one source of the path for prepare() and Form_Load: a picture decoded ahead is of use only
// if the load asks for the same file.
QString backgroundPath() {
    return common::appPath("soubory/pozadi_menu.jpg");
}
}  // namespace

void MainMenu::prepare() {
    preparePicture(backgroundPath());
}

// The order matters. The check for a second copy comes before anything is sent, read or recorded,
// and the start-up timers come last, so neither early return leaves them running. Work meant for
// once per run needs a flag in state(), since this runs at each load.
void MainMenu::Form_Load() {
    State& st = state();
    // A second copy: say so and end this copy. The copy already running keeps its work.
    if (platform::instanceGuard().anotherWasRunning()) {
        MsgBox(QStringLiteral("Program je již spuštěn! Program spouštíte duplicitně nebo byl "
                              "naposledy nesprávně ukončen. Prosím, spusťte program znovu."),
               vbCritical | vbOKOnly, QStringLiteral("Chyba"));
        app().end();
        return;
    }
    // The QR feature switch query.
    if (st.webConnected == 1) {
        // Unlike the update check below, this query has no once-per-run flag and goes out at each
        // load while webConnected is 1. Timer6 picks up the answer.
        control<WebBrowser>("WebBrowser3").Navigate(siteUrl("/dotaz.php"));
        timer("Timer6").setEnabled(true);
    }
    // The window geometry saved by the chapter screens.
    const QString geometryPath = common::appPath(kGeometryFile);
    if (common::fileExists(geometryPath)) {
        if (auto g = readGeometryFile(geometryPath)) st.geometry = *g;
    }
    // The credit line and the history.
    control<Label>("Label4").setCaption(creditLine(platform::clock().now().date().year()));
    history::append("2");
    // The menu background; without it the installation is broken.
    try {
        LoadPicture(backgroundPath());
    } catch (const common::RuntimeError& e) {
        // Only a missing file or path ends the program. Another RuntimeError number passes through
        // the handler and the load goes on.
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound) {
            fileNotFoundBox();
            app().end();
            return;
        }
    }
    // The update check, at most once per run.
    if (st.updateCheckFlag != 1 && !common::markerExists("neverze.dat") && st.webConnected == 1) {
        control<Label>("Label2").setCaption(QStringLiteral("Zjišťuji aktualizaci programu..."));
        control<WebBrowser>("WebBrowser2").Navigate(siteUrl("/verze.php"));
        timer("Timer3").setEnabled(true);
        st.updateCheckFlag = 1;
    }
    centreOnScreen();
    // What the windows of the buttons show first decodes while the pupil chooses.
    QStringList opened;
    for (const ButtonRow& b : buttons())
        if (b.target) opened << QString::fromLatin1(b.target);
    preparePicturesAhead(opened);
    // Not before: a copy that shows a stop message must not make the user tree, show the news
    // or write the shortcut while the message waits.
    for (const char* t : kStartTimers) timer(t).setEnabled(true);
}

// True lets the close proceed, which is the answer for a reason other than the user. For the
// user's close the result is false whatever is chosen: on Yes, app().end() does the ending, and on
// No the window simply stays.
bool MainMenu::Form_QueryUnload(CloseReason reason) {
    if (reason != CloseReason::User) return true;
    if (MsgBox(QStringLiteral("Opravdu chceš ukončit program?"), vbYesNo,
               QStringLiteral("Dotaz...")) == vbYes)
        app().end();
    return false;
}

// Creates the user's folders with the news held back: Timer4 is off from the first line until the
// folders are done, so its window does not open in the middle of this work. If the disk refuses
// writing to the folders, Timer4 stays off and this load shows no news.
void MainMenu::Timer2_Timer() {
    timer("Timer4").setEnabled(false);
    try {
        createUserFolders();
        createChapterFolders("soubory_uzivatel/pridane_foto");
        createChapterFolders("soubory_uzivatel/pridane_popisky");
        if (createChapterFolders("soubory_uzivatel/pridane_soubory"))
            MsgBox(
                QStringLiteral("Složky pro ukládání obrázků, popisků a poznámek jsou připravené!"),
                vbInformation | vbOKOnly, QStringLiteral("Hotovo!"));
        // Both timers are settled before the results file is created, so an error there does not
        // bring the tick back to go through the folders again.
        timer("Timer4").setEnabled(true);
        timer("Timer2").setEnabled(false);
        createAllResultsFile();
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrPathFileAccess || e.number() == common::ErrPermissionDenied) {
            MsgBox(QStringLiteral("Na disk nelze zapisovat! Ověřte povolení k zápisu pro vytvoření "
                                  "potřebných adresářů."),
                   vbCritical | vbOKOnly, QStringLiteral("Chyba"));
            timer("Timer2").setEnabled(false);
        }
        // Any other error before the folders were done leaves the timer on: the tick runs again.
    }
}

// Makes the desktop shortcut unless the marker nezastupce.dat exists, the desktop folder is
// unknown, or a file with the shortcut's name is already there. The timer goes off in those cases
// too.
void MainMenu::Timer5_Timer() {
    if (!common::markerExists("nezastupce.dat")) {
        const QString desktop = platform::systemInfo().desktopFolder();
        if (!desktop.isEmpty() && !common::fileExists(desktop + "/" + programShortcutName()))
            createProgramShortcut();
    }
    timer("Timer5").setEnabled(false);
}

// Only looks for the marker file and does not create it, so the news opens at each load until the
// file has been written elsewhere.
void MainMenu::Timer4_Timer() {
    if (!common::fileExists(common::appPath(newsMarkerName()))) open(windows::NewsWindow);
    timer("Timer4").setEnabled(false);
}

// Turns the title of the page queried in Form_Load into the switch. Only an exact match with
// settings::qrTitle() gives "zobrazit"; another title, such as that of an error page, gives "0".
// The value goes to state() and so outlives this window.
void MainMenu::Timer6_Timer() {
    const QString title = control<WebBrowser>("WebBrowser3").LocationName();
    state().qrSwitch =
        title == settings::qrTitle() ? QStringLiteral("zobrazit") : QStringLiteral("0");
    timer("Timer6").setEnabled(false);
}

void MainMenu::Timer3_Timer() {
    auto& label = control<Label>("Label2");
    const QString title = control<WebBrowser>("WebBrowser2").LocationName().trimmed();
    bool ok = false;
    const double number = title.toDouble(&ok);
    if (!ok) {
        timer("Timer3").setEnabled(false);
        label.setForeColor(rgb(250, 0, 0));
        label.setCaption(
            QStringLiteral("Nepodařilo se připojit k serveru a zjistit novou verzi programu."));
        dialogs().beep();
        return;
    }
    // Strictly greater: with the program at 4.2, a title of 4.3 offers the download, while 4.2 or
    // 4.1 reports the program as current. The numbers are compared as decimals, so 4.10 equals 4.1
    // and lies below 4.2.
    if (number > common::versionAsNumber()) {
        label.setForeColor(rgb(0, 0, 250));
        label.setCaption(QStringLiteral("Stáhněte si novou aktualizaci programu!"));
        if (MsgBox(QStringLiteral("Přejete si stáhnout novou aktualizaci programu z ") +
                       settings::siteHost() + "?",
                   vbYesNo, QStringLiteral("Dostupná aktualizace programu...")) == vbYes) {
            openSitePage("/aktualizace.php");
            app().end();
            return;
        }
    } else {
        label.setForeColor(rgb(100, 250, 50));
        label.setCaption(QStringLiteral("Používáte aktuální verzi programu :-)"));
    }
    timer("Timer3").setEnabled(false);
}

}  // namespace shell
