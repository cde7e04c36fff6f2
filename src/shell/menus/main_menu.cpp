#include "shell/menus/main_menu.h"

#include <QPainter>

#include "common/app_folder.h"
#include "common/markers.h"
#include "common/runtime_error.h"
#include "common/settings.h"
#include "common/version.h"
#include "core/geometry_file.h"
#include "core/history.h"
#include "core/icons.h"
#include "core/services.h"
#include "core/shortcuts.h"
#include "core/site.h"
#include "core/state.h"
#include "core/user_tree.h"
#include "platform/services.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace shell {

using namespace core;

using namespace ui;

namespace {

constexpr int kClientWidth = 9870;
constexpr int kClientHeight = 8610;

struct ButtonRow {
    const char* name;
    const char* caption;
    const char* target;  // window shown; empty for the special buttons
    bool stay;           // the main menu stays loaded
    int r, g, b;         // hover colour; r < 0: none
    int left, top, width, height;
};

// Targets and hover colours of the buttons; the positions are this window's design.
const ButtonRow kButtons[] = {
    {"Command11", "SYSTÉM - Přehled rostlin", "Form3", false, 10, 210, 250, 360, 1500, 4440, 615},
    {"Command16", "TEORIE - Věda o rostlinách", "Form43", false, 210, 250, 10, 5070, 1500, 4440,
     615},
    {"Command8", "Mechorosty", "Form39", false, 0, 200, 20, 360, 2340, 2100, 495},
    {"Command2", "Plavuně", "Form42", false, 0, 200, 20, 2700, 2340, 2100, 495},
    {"Command9", "Přesličky", "Form40", false, 0, 200, 20, 5070, 2340, 2100, 495},
    {"Command10", "Kapradiny", "Form41", false, 0, 200, 20, 7410, 2340, 2100, 495},
    {"Command6", "Cykasy, Jinany", "Form37", false, 0, 200, 20, 360, 2940, 2100, 495},
    {"Command7", "Jehličnany", "Form36", false, 0, 200, 20, 2700, 2940, 2100, 495},
    {"Command5", "Jednoděložné", "Form38", false, 0, 200, 20, 5070, 2940, 2100, 495},
    {"Command3", "Dvouděložné", "Form4", false, 0, 200, 20, 7410, 2940, 2100, 495},
    {"Command15", "Dřevo", "Form26", false, 250, 240, 20, 360, 3540, 2100, 495},
    {"Command12", "Plody a semena", "Form8", false, 250, 200, 10, 2700, 3540, 2100, 495},
    {"Command18", "Ochrana přírody", "Form109", false, 220, 250, 230, 5070, 3540, 2100, 495},
    {"Command20", "Biotopy", "Form122", false, 150, 250, 230, 7410, 3540, 2100, 495},
    {"Command1", "KLÍČ k určování rostlin", "Form7", false, 250, 250, 10, 360, 4320, 4440, 615},
    {"Command13", "TESTY", "Form46", false, 50, 180, 200, 5070, 4320, 4440, 615},
    {"Command17", "ZÁBAVA :-)", "Form24", false, 250, 160, 250, 360, 5100, 4440, 615},
    {"Command14", "", "Form105", true, 250, 200, 10, 5070, 5100, 4440, 615},
    {"Command21", "Prac. Listy", "", true, -1, 0, 0, 360, 5880, 2100, 495},
    {"Command22", "Režim TABLET", "Form135", false, -1, 0, 0, 2700, 5880, 2100, 495},
    {"Command19", "<<- Zpět", "", true, 220, 250, 230, 5070, 5880, 2100, 495},
    {"Command4", "Konec", "", true, 200, 0, 120, 7410, 5880, 2100, 495},
};

}  // namespace

QString MainMenu::caption() {
    return QStringLiteral("FLAVINKA - Chlorovka - Vyšší rostliny - Výukový program pro školy");
}

QString MainMenu::creditLine(int year) {
    return QStringLiteral(
               "© %1 FLAVINKA - Chlorovka, výukový program o vyšších rostlinách pro "
               "školy, verze %2")
        .arg(year)
        .arg(common::versionNumber());
}

void MainMenu::open(const QString& target, bool stay) {
    forms().show(target);
    if (!stay) Unload();
}

void MainMenu::wire(ControlBase& control, const QString& target, bool stay) {
    if (!forms().has(target)) {
        control.setEnabled(false);
        return;
    }
    control.Click = [this, target, stay] { open(target, stay); };
}

void MainMenu::wire(MenuItem& item, const QString& target, bool stay) {
    if (!forms().has(target)) {
        item.setEnabled(false);
        return;
    }
    item.Click = [this, target, stay] { open(target, stay); };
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

    addWebBrowser("WebBrowser2");
    addWebBrowser("WebBrowser3");
    // The one-shot start-up work; each timer switches itself off after its tick.
    addTimer("Timer2", 100, true).onTimer = [this] { Timer2_Timer(); };
    addTimer("Timer5", 500, true).onTimer = [this] { Timer5_Timer(); };
    addTimer("Timer4", 1000, true).onTimer = [this] { Timer4_Timer(); };
    addTimer("Timer3", 3000, false).onTimer = [this] { Timer3_Timer(); };
    addTimer("Timer6", 1500, false).onTimer = [this] { Timer6_Timer(); };
}

void MainMenu::setupButtons() {
    for (const ButtonRow& row : kButtons) {
        auto& b = add<CommandButton>(row.name, row.left, row.top, row.width, row.height);
        b.setCaption(QString::fromUtf8(row.caption));
        b.setFont("Arial", row.height > 500 ? 12 : 10, true);
        const QString target = QString::fromLatin1(row.target);
        if (!target.isEmpty()) wire(b, target, row.stay);
        if (row.r >= 0) b.setHover(rgb(row.r, row.g, row.b));
    }

    // The search button shows its caption only under the pointer; elsewhere the search
    // picture lies over it.
    auto& search = control<CommandButton>("Command14");
    const ButtonRow& s = kButtons[17];
    auto& pic = add<PictureBox>("Picture1", s.left + 60, s.top + 60, s.width - 120, s.height - 120);
    wire(pic, "Form105", true);
    pic.setToolTipText(QStringLiteral("VYHLEDAT..."));
    {
        // The icon keeps its proportions, centred on the wide button.
        const QSize box(toPixels(pic.Width()), toPixels(pic.Height()));
        QPixmap centred(box);
        centred.fill(buttonFace());
        const QPixmap icon = searchIcon(QSize(box.height() * 9 / 8, box.height()));
        QPainter p(&centred);
        p.drawPixmap((box.width() - icon.width()) / 2, 0, icon);
        p.end();
        pic.setPicture(centred);
    }
    search.setHover(rgb(s.r, s.g, s.b), [&search, &pic](bool inside) {
        pic.setVisible(!inside);
        search.setCaption(inside ? QStringLiteral("VYHLEDAT...") : QString());
    });
    pic.setEnabled(search.isEnabled());

    control<CommandButton>("Command4").Click = [] { app().end(); };
    auto& back = control<CommandButton>("Command19");
    back.Click = [this, &back] { history::back(*this, "2", back); };
    auto& viewer = control<CommandButton>("Command21");
    viewer.setEnabled(worksheetViewerExists());
    viewer.Click = [] { worksheetViewerStart(); };
}

void MainMenu::setupMenus() {
    auto& vyuka = addMenu("vyuka", QStringLiteral("Výuka"));
    wire(addItem(vyuka, "teorie", QStringLiteral("Věda o rostlinách")), "Form43", false);
    addItem(vyuka, "nic5", "-");
    auto& vytrusne = addSubmenu(vyuka, "vytrusne_rostliny", QStringLiteral("Výtrusné rostliny"));
    wire(addItem(vytrusne, "mechorosty", QStringLiteral("Mechorosty")), "Form39", false);
    wire(addItem(vytrusne, "plavune", QStringLiteral("Plavuně")), "Form42", false);
    wire(addItem(vytrusne, "preslicky", QStringLiteral("Přesličky")), "Form40", false);
    wire(addItem(vytrusne, "kapradiny", QStringLiteral("Kapradiny")), "Form41", false);
    auto& nahosemenne =
        addSubmenu(vyuka, "nahosemenne_rostliny", QStringLiteral("Nahosemenné rostliny"));
    wire(addItem(nahosemenne, "jinany", QStringLiteral("Jinany")), "Form37", false);
    wire(addItem(nahosemenne, "jehlicnany", QStringLiteral("Jehličnany")), "Form36", false);
    auto& krytosemenne =
        addSubmenu(vyuka, "krytosemenne_rostliny", QStringLiteral("Krytosemenné rostliny"));
    wire(addItem(krytosemenne, "jednodelozne", QStringLiteral("Jednoděložné")), "Form38", false);
    wire(addItem(krytosemenne, "dvoudelozne", QStringLiteral("Dvouděložné")), "Form4", false);
    addItem(vyuka, "nic", "-");
    wire(addItem(vyuka, "drevo", QStringLiteral("Dřevo")), "Form26", false);
    wire(addItem(vyuka, "plody", QStringLiteral("Plody rostlin")), "Form8", false);
    addItem(vyuka, "nic2", "-");
    wire(addItem(vyuka, "klic", QStringLiteral("Klíč k určování rostlin")), "Form7", false);
    wire(addItem(vyuka, "system", QStringLiteral("Přehled rostlin - systém")), "Form3", false);
    addItem(vyuka, "nic4", "-");
    addItem(vyuka, "konec", QStringLiteral("Konec")).Click = [] { app().end(); };

    auto& testy = addMenu("testy", QStringLiteral("Testy"));
    wire(addItem(testy, "krizovky", QStringLiteral("Zábava :-)")), "Form24", false);
    wire(addItem(testy, "testicky", QStringLiteral("Nabídka testů")), "Form46", false);
    auto& listy = addItem(testy, "pracovnilisty", QStringLiteral("Pracovní listy"));
    listy.setEnabled(worksheetViewerExists());
    listy.Click = [] { worksheetViewerStart(); };
    addItem(testy, "nic6", "-");
    wire(addItem(testy, "vysledky", QStringLiteral("Výsledky testů")), "Form10", true);
    addItem(testy, "online", QStringLiteral("Výsledky ON-LINE")).Click = [] {
        openSitePage("/vysledky/index.php");
    };

    auto& nastroje = addMenu("nastroje", QStringLiteral("Nástroje"));
    auto& sprava = addItem(nastroje, "sprava", QStringLiteral("Správa programu"));
    sprava.setEnabled(adminGateAvailable());
    sprava.Click = [this] { adminGate(*this); };
    addItem(nastroje, "pozadi", QStringLiteral("Zobrazit pozadí")).Click = [this] {
        forms().show("Form114");
        Show();
    };
    addItem(nastroje, "klavesnice", QStringLiteral("Klávesnice")).Click = [] {
        onScreenKeyboard();
    };
    addItem(nastroje, "nic9", "-");
    wire(addItem(nastroje, "export", QStringLiteral("Export ---->")), "Form120", true);
    wire(addItem(nastroje, "import", QStringLiteral("Import <----")), "Form121", true);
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

    wire(addMenuAction("hledat", QStringLiteral("Vyhledat")), "Form105", true);

    auto& napoveda = addMenu("napoveda", QStringLiteral("Nápověda"));
    addItem(napoveda, "napoveda_text", QStringLiteral("Nápověda k programu"),
            QKeySequence(Qt::Key_F1))
        .Click = [] { userManual(); };
    wire(addItem(napoveda, "napoveda_prez", QStringLiteral("Nápověda k prezentéru"),
                 QKeySequence(Qt::Key_F4)),
         "Form133", true);
    addItem(napoveda, "web", QStringLiteral("Program na webu")).Click = [] {
        openSitePage(QString());
    };
    wire(addItem(napoveda, "oprogramu", QStringLiteral("O programu")), "frmAbout", true);
    wire(addItem(napoveda, "novinky", QStringLiteral("Přehled novinek ve verzi...")), "Form130",
         true);
    wire(addItem(napoveda, "slovo", QStringLiteral("Slovo autora...")), "Form60", true);
}

void MainMenu::Form_Load() {
    State& st = state();
    // 1. A second copy: say so and end this copy. The copy already running keeps its work.
    if (platform::instanceGuard().anotherWasRunning()) {
        MsgBox(QStringLiteral("Program je již spuštěn! Program spouštíte duplicitně nebo byl "
                              "naposledy nesprávně ukončen. Prosím, spusťte program znovu."),
               vbCritical | vbOKOnly, QStringLiteral("Chyba"));
        app().end();
        return;
    }
    // 2. The QR feature switch query.
    if (st.webConnected == 1) {
        control<WebBrowser>("WebBrowser3").Navigate(siteUrl("/dotaz.php"));
        timer("Timer6").setEnabled(true);
    }
    // 3. The window geometry saved by the chapter screens.
    const QString geometryPath = common::appPath(kGeometryFile);
    if (common::fileExists(geometryPath)) {
        if (auto g = readGeometryFile(geometryPath)) st.geometry = *g;
    }
    // 4.-5.
    control<Label>("Label4").setCaption(creditLine(platform::clock().now().date().year()));
    history::append("2");
    // 6. The menu background; without it the installation is broken.
    try {
        LoadPicture(common::appPath("soubory/pozadi_menu.jpg"));
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound) {
            MsgBox(QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v "
                                  "adresáři programu."),
                   vbCritical | vbOKOnly, QStringLiteral("Chyba"));
            app().end();
            return;
        }
    }
    // 7. The update check, at most once per run.
    if (st.updateCheckFlag != 1 && !common::markerExists("neverze.dat") && st.webConnected == 1) {
        control<Label>("Label2").setCaption(QStringLiteral("Zjišťuji aktualizaci programu..."));
        control<WebBrowser>("WebBrowser2").Navigate(siteUrl("/verze.php"));
        timer("Timer3").setEnabled(true);
        st.updateCheckFlag = 1;
    }
    centreOnScreen();
}

bool MainMenu::Form_QueryUnload(CloseReason reason) {
    if (reason != CloseReason::User) return true;
    if (MsgBox(QStringLiteral("Opravdu chceš ukončit program?"), vbYesNo,
               QStringLiteral("Dotaz...")) == vbYes)
        app().end();
    return false;
}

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

void MainMenu::Timer5_Timer() {
    if (!common::markerExists("nezastupce.dat")) {
        const QString desktop = platform::systemInfo().desktopFolder();
        if (!desktop.isEmpty() && !common::fileExists(desktop + "/" + programShortcutName()))
            createProgramShortcut();
    }
    timer("Timer5").setEnabled(false);
}

void MainMenu::Timer4_Timer() {
    if (!common::fileExists(common::appPath(newsMarkerName())) && forms().has("Form130"))
        forms().show("Form130");
    timer("Timer4").setEnabled(false);
}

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
