/*
 * Builds the first window of the installer and routes its buttons. setup() lays out the controls
 * and wires their handlers; Form_Load() then finds controls by name and fills in what depends on
 * the machine and the medium, so a name changed in one must be changed in the other. The two
 * installation buttons hand over to another window and unload this one, while the update runs as a
 * separate program with this window still open.
 */
#include "installer/welcome.h"

#include <QFileInfo>

#include "common/settings.h"
#include "installer/local_install.h"
#include "installer/network_install.h"
#include "installer/pictures.h"
#include "installer/routines.h"
#include "platform/services.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/topmost.h"
#include "ui/twips.h"

namespace installer {

using namespace ui;

QString Welcome::caption() {
    return QStringLiteral("Vítejte! Instalace FLAVINKA - CHLOROVKA - ") + siteCaption();
}

QString Welcome::rightsLine(bool administrator, const QString& os) {
    return (administrator ? QStringLiteral("Spuštěno jako správce v OS: ")
                          : QStringLiteral("Spuštěno v OS: ")) +
           os;
}

void Welcome::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(10455, 8055);
    // The background is made for the exact client area, so these figures must change together with
    // those of setClientSize().
    setPicture(welcomeBackground(toPixels(10455), toPixels(8055)));

    // Label1 and Label2 are placed without text; Form_Load() writes the version and the rights
    // line into them.
    addHint(*this, {.name = "Label1",
                    .left = 7440,
                    .top = 1050,
                    .width = 1935,
                    .height = 255,
                    .size = 9,
                    .bold = true});
    addHint(
        *this,
        {.name = "Label2", .left = 600, .top = 4560, .width = 9255, .height = 255, .size = 9.75});

    // clang-format off
    const Placed buttons[] = {
        {.name = "Command2", .caption = "Síťová instalace", .left = 720, .top = 4920, .width = 2775, .height = 615, .size = 9.75},
        {.name = "Command1", .caption = "Instalace na lokální počítač", .left = 3840, .top = 4920, .width = 2895, .height = 615, .size = 9.75, .bold = true},
        {.name = "Command5", .caption = "Aktualizace [používáte-li již starší verzi]", .left = 7080, .top = 4920, .width = 2775, .height = 615, .size = 9, .bold = true},
        {.name = "Command4", .left = 720, .top = 6000, .width = 2775, .height = 375},
        {.name = "Command6", .caption = "Manuál k programu", .left = 3840, .top = 6000, .width = 2895, .height = 375},
        {.name = "Command3", .caption = "Ukončit", .left = 7080, .top = 6000, .width = 2775, .height = 375},
    };
    // clang-format on
    for (const Placed& b : buttons) addButton(*this, b);
    // Set apart from the table because siteCaption() returns a QString, while Placed holds
    // captions as const char*.
    control<CommandButton>("Command4").setCaption(siteCaption());

    // The next window is shown before this one unloads, so the installer is not left without a
    // window in between. The handlers keep their own copies of this lambda, which is local to
    // setup() while the clicks come later.
    const auto leaveFor = [this](const char* window) {
        forms().show(QString::fromLatin1(window));
        Unload();
    };
    control<CommandButton>("Command1").Click = [leaveFor] { leaveFor(LocalInstall::kName); };
    control<CommandButton>("Command2").Click = [leaveFor] { leaveFor(NetworkInstall::kName); };
    control<CommandButton>("Command5").Click = [this] { Command5_Click(); };
    control<CommandButton>("Command4").Click = [] { platform::shell().open(settings::site()); };
    control<CommandButton>("Command6").Click = [] {
        openPdf(QFileInfo(mediumPath(kManual)).absoluteFilePath());
    };
    // Being the cancel button as well, it lets Esc end the installer the same way as a click.
    auto& quit = control<CommandButton>("Command3");
    quit.Click = [] { app().end(); };
    setCancelButton(&quit);

    addFooter(*this);
}

void Welcome::Form_Load() {
    setCaption(caption());
    setTopmost(*this, true);
    control<Label>("Label1").setCaption(QStringLiteral("Verze programu: ") + installerVersion());
    fillFooter(*this);
    if (!fileOnMedium(kManual)) control<CommandButton>("Command6").setEnabled(false);
    if (!fileOnMedium(kUpdate)) control<CommandButton>("Command5").setEnabled(false);
    // No restart with other rights: the line says which rights this copy has.
    control<Label>("Label2").setCaption(
        rightsLine(platform::systemInfo().isAdministrator(), platform::systemInfo().osName()));
    centreOnScreen();
}

void Welcome::Command5_Click() {
    // Form_Load() made the same check, but the medium can be taken out while the window is open.
    if (!fileOnMedium(kUpdate)) {
        MsgBox(QStringLiteral("Aktualizační soubor nebyl nalezen!"), vbExclamation,
               QStringLiteral("AKTUALIZACE"));
        return;
    }
    if (MsgBox(QStringLiteral("Aktualizaci lze provést pouze na verze 4.0.x. Používáteli starší "
                              "verzi programu 3.0.x, nejprve ji odinstalujte a poté nainstalujte "
                              "verzi novou! Přejete si pokračovat?"),
               vbOKCancel, QStringLiteral("AKTUALIZACE")) != vbOK)
        return;
    // False means the program could not be started and the user has been told. True says only that
    // it ran to its end, not that the update worked, so the message below covers both outcomes.
    if (!runAndWait(*this, kUpdate)) return;
    MsgBox(QStringLiteral("Pokud se Vám aktualizace nepodařila, proveďte odinstalaci a následnou "
                          "instalaci celého programu. V opačném případě gratulujeme a přejeme "
                          "příjemnou práci s programem!"),
           vbInformation, QStringLiteral("Konec aktualizace"));
}

}  // namespace installer
