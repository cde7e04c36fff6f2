/*
 * Builds an about window and a help window for presenter keys. In both, setup creates the controls
 * under fixed names and later handlers look them up by those names, so the strings must agree. The
 * about window gets its program and system facts and its pictures on load. In the help window one
 * key table drives the layout, the highlight on a key press and the reset by the timer.
 */
#include "shell/info/info_windows.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/version.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace shell {

using namespace core;

using namespace ui;

// Only the fixed texts are set here. The title, version, system and path labels and both picture
// boxes stay empty until Form_Load fills them.
void AboutWindow::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setClientSize(7200, 4560);

    add<PictureBox>("picIcon", 240, 240, 720, 720);
    auto& title = add<Label>("lblTitle", 1200, 240, 5760, 480);
    title.setFont("Arial", 16, true);
    add<Label>("lblVersion", 1200, 720, 5760, 300).setFont("Arial", 10, true);
    auto& d = add<Label>("lblDescription", 1200, 1080, 5760, 600);
    d.setWordWrap(true);
    d.setCaption(
        QStringLiteral("\"FLAVINKA - Chlorovka\" je výukový program pro žáky, učitele a "
                       "širokou veřejnost.  "));
    add<Label>("Label1", 1200, 1740, 5760, 300);
    auto& path = add<Label>("Label2", 1200, 2040, 5760, 540);
    path.setWordWrap(true);
    add<PictureBox>("Picture1", 240, 2700, 2400, 1200);
    auto& disc = add<Label>("lblDisclaimer", 240, 3960, 6720, 480);
    disc.setWordWrap(true);
    disc.setFont("Arial", 7);
    disc.setCaption(
        QStringLiteral("Autor programu a fotografií: tým FLAVINKA. Obrázky a texty této "
                       "ukázkové instalace jsou vlastní tvorbou týmu."));

    auto& ok = add<CommandButton>("cmdOK", 5520, 2700, 1440, 375);
    ok.setCaption(QStringLiteral("OK"));
    ok.Click = [this] { Unload(); };
    // OK is also the window's cancel button, so both ways out run the same Unload.
    setCancelButton(&ok);
    auto& info = add<CommandButton>("cmdSysInfo", 5520, 3150, 1440, 375);
    info.setCaption(QStringLiteral("&System Info..."));
    info.Click = [this] { StartSysInfo(); };
    auto& news = add<CommandButton>("Command2", 2760, 3150, 2640, 375);
    news.setCaption(QStringLiteral("&Přehled novinek ve verzi"));
    wire(news, *this, windows::NewsWindow, Leave::Stay);
}

void AboutWindow::Form_Load() {
    setCaption(QStringLiteral("O programu  ") + programTitle());
    control<Label>("lblVersion").setCaption(QStringLiteral("Verze ") + common::versionNumber());
    control<Label>("lblTitle").setCaption(programTitle());
    control<Label>("Label1").setCaption(
        QStringLiteral("Spuštěno v OS: ") + osName() +
        (wow64Test() ? QStringLiteral("  64-bit") : QStringLiteral("  32-bit")));
    control<Label>("Label2").setCaption(QStringLiteral("Path: ") + common::appFolder());
    // The pictures are decoration: a missing one leaves its box empty.
    try {
        // The aspect ratio is kept, so a picture of 96 by 64 becomes 48 by 32 instead of being
        // distorted. If loading throws, scaling and setPicture are skipped together.
        control<PictureBox>("picIcon").setPicture(
            loadPicture(common::appPath("soubory/ikona.png"))
                .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (const common::RuntimeError&) {
    }
    // A separate try, so that a missing icon does not keep the logo from loading.
    try {
        control<PictureBox>("Picture1").LoadPicture(common::appPath("soubory/logo.jpg"));
    } catch (const common::RuntimeError&) {
    }
    centreOnScreen();
}

// Asks for the first usable program out of four names and starts it without arguments. The message
// box appears both when none is found and when the found one does not start; in the second case
// the other names are not tried.
void AboutWindow::StartSysInfo() {
    const QString program =
        platform::systemInfo().findProgram({"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk"});
    // The empty check comes first, so startProgram is not called without a program.
    if (!program.isEmpty() && platform::shell().startProgram(program, {}, QString())) return;
    MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), vbOKOnly, QString());
}

namespace {
// One presenter key: the name under which its label is created and later found, the UTF-8 caption,
// the Qt key code that lights it and its left edge.
struct KeyLabel {
    const char* name;
    const char* caption;
    int key;
    int left;
};
// The caption tells what the button does in this program, the code is the key that arrives: the
// "Enter" label lights on F5. Left edges step by 1800 and labels are 1680 wide, which leaves gaps
// of 120; the last one ends at 7560 + 1680 = 9240, within the width of 9720. Keep the key codes
// distinct, as the search stops at the first match.
const KeyLabel kKeys[] = {
    {"Label1", "Enter", Qt::Key_F5, 360},
    {"Label2", "|<Tab>|", Qt::Key_Period, 2160},
    {"Label3", "položka <<", Qt::Key_PageUp, 3960},
    {"Label4", "položka >>", Qt::Key_PageDown, 5760},
    {"Label10", "Esc", Qt::Key_Escape, 7560},
};
}  // namespace

void PresenterHelp::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setClientSize(9720, 7440);
    setCaption(QStringLiteral(".:Nápověda - základní ovládání pomocí prezentéru:."));
    // Lets the form see key presses ahead of the control that has the focus; Form_KeyDown relies
    // on it.
    setKeyPreview(true);

    // Shorthand for the plain text labels: Arial, 9 points and not bold unless the call says
    // otherwise.
    auto text = [this](const char* name, const QString& caption, int left, int top, int width,
                       int height, double size = 9, bool bold = false) {
        addLabel(name, caption, left, top, width, height).setFont("Arial", size, bold);
    };
    text("Label9", QStringLiteral("Funkce tlačítek Vašeho PREZENTÉRU v naší aplikaci:"), 360, 240,
         9000, 360, 12, true);
    text("Label11", QStringLiteral("stiskni tlačítka prezentéru:"), 360, 720, 9000, 300, 9, true);
    for (const KeyLabel& k : kKeys) {
        auto& l = add<Label>(k.name, k.left, 1080, 1680, 600);
        l.setCaption(QString::fromUtf8(k.caption));
        l.setAlignment(vbCenter);
        l.setFont("Arial", 12, true);
        l.setBackColor(restColour());
        // The qualified call reaches Qt's own setAlignment, which centres vertically as well as
        // horizontally.
        l.QLabel::setAlignment(Qt::AlignCenter);
    }
    text("Label5", QStringLiteral("tlačítko pro zatmění - klávesa \".\""), 360, 1920, 9000, 300);
    text("Label6", QStringLiteral("střídavě tlačítko pro spuštění prezentace - F5 a klávesa Esc"),
         360, 2220, 9000, 300);
    text("Label7", QStringLiteral("tlačítko předchozí snímek - klávesa PgUp"), 360, 2520, 9000,
         300);
    text("Label8", QStringLiteral("tlačítko další snímek - klávesa PgDn"), 360, 2820, 9000, 300);
    text("Label12",
         QStringLiteral(
             "Ovládání pomocí prezentéru je třeba chápat jako velmi zjednodušenou navigaci "
             "v rámci jednoho okna programu, kdy např. učitel potřebuje přejít na další "
             "položku v přehledu rostlin."),
         360, 3300, 9000, 720);
    text("Label13", QStringLiteral("Způsob ovládání:"), 360, 4140, 9000, 300, 9, true);
    text("Label14",
         QStringLiteral(
             "- tlačítko TAB plní funkci Tabulátoru pro přechod mezi tlačítky a přepínači "
             "(funguje dokud nezačnete psát text)"),
         360, 4500, 9000, 600);
    text("Label15",
         QStringLiteral("- tlačítko Enter/Esc funguje střídavě. Enter pro stisk tlačítka, Esc pro "
                        "vyskočení z aktuálního okna aplikace"),
         360, 5160, 9000, 600);
    text("Label16",
         QStringLiteral("- tlačítka << a >> slouží pro výběr položky v přehledu rostlin. Je-li "
                        "aktivován přepínač výběru rostlin, listujete právě v něm."),
         360, 5820, 9000, 600);
    // The interval is how long a highlight lasts after the latest key press.
    addTimer("Timer1", 300, true).onTimer = [this] { Timer1_Timer(); };
}

// Lights the label of the pressed key and restarts the timer. A key outside the table lights
// nothing but still prolongs a highlight already showing. With PgUp at 0 ms and PgDn at 200 ms
// both labels are white until about 500 ms. The key is not changed here.
void PresenterHelp::Form_KeyDown(int& key, int) {
    for (const KeyLabel& k : kKeys) {
        if (k.key == key) {
            control<Label>(k.name).setBackColor(Qt::white);
            dialogs().beep();
            break;
        }
    }
    auto& t = timer("Timer1");
    t.setEnabled(false);  // starts the 300 ms afresh
    t.setEnabled(true);
}

// Resets every label, since several may be lit at once, then stops the timer so that it stays idle
// until the next key press.
void PresenterHelp::Timer1_Timer() {
    for (const KeyLabel& k : kKeys) control<Label>(k.name).setBackColor(restColour());
    timer("Timer1").setEnabled(false);
}

}  // namespace shell
