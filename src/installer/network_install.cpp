/*
 * Builds the window that installs into a shared folder in two ways. Way A has two steps: the A1
 * handler asks for the folder and runs the setup program with it, then the A2 button copies the
 * content tree into the folder the user picks once more. Way B copies the prepared program folder
 * as a whole. A2 and B differ only in their entry in kWays, and both end in chosenFolderCopy().
 * Form_Load() fetches by name the controls that setup() added, and disables the buttons whose
 * source is not on the medium.
 */
#include "installer/network_install.h"

#include <QDir>

#include "installer/routines.h"
#include "ui/dialogs.h"
#include "ui/gradient.h"
#include "ui/rich_text_box.h"

namespace installer {

using namespace ui;

namespace {

// Written to Label1 by chosenFolderCopy() after a complete copy, the same for A2 and B.
const char* const kThanks =
    "Děkujeme, že jste se rozhodli pro program FLAVINKA - Chlorovka! Přejeme hodně úspěchů při "
    "Vaší práci!";

// Shared by both ways: contentCopy() shows this text when the source of either one is not found on
// the medium.
const CopyErrors kNetworkErrors{
    .missing = "Zdrojový instalační adresář s texty a obrázky nelze najít!",
    .missingTitle = "Chyba instalace souborů",
    .missingIcon = vbCritical,
};

// A2 and B, each its own button.
const struct {
    // Must be the name of a button that setup() has added before it goes through the table.
    const char* button;
    // The last part of source becomes the name of the folder made inside the picked one, so A2
    // adds the content folder to an installed program, while B puts down the program folder
    // itself.
    ChosenCopy copy;
} kWays[] = {
    {.button = "Command1",
     .copy = {.browserTitle = "Vyberte složku s programem Flavinka_chlorovka.",
              .source = kContent,
              .thanks = kThanks,
              .errors = kNetworkErrors}},
    {.button = "Command6",
     .copy = {.browserTitle = "Vyberte sdílené umístění na serveru.",
              .source = kProgramFolder,
              .thanks = kThanks,
              .errors = kNetworkErrors}},
};

// Same width as the asterisks under the title of the instructions.
QString line() {
    return QString(90, QLatin1Char('-'));
}

}  // namespace

// Each entry is one paragraph, joined by line ends. No path is filled in, unlike in the local
// window, because the shared folder is known only once the user picks it. The text refers to the
// buttons as A1, A2 and B, so it has to agree with the captions in setup().
QString NetworkInstall::instructions() {
    return QStringList{
        QStringLiteral("Síťová instalace - instalace na síťový disk - sdílení dat v síti"),
        QString(90, QLatin1Char('*')),
        QStringLiteral("Tato instalace umožňuje sdílet v místní síti poznámky, přidané obrázky s "
                       "jejich popisky, soubory, vytvořené testy, výsledky testů a výběry "
                       "rostlin: veškerý obsah je společný všem uživatelům a program se spouští "
                       "ze sdíleného disku na serveru."),
        line(),
        QStringLiteral("Postup Instalace:"),
        QStringLiteral("1. Vložte DVD nebo rozbalte staženou instalační sadu."),
        QStringLiteral("2. Tato instalační nabídka se spustí sama, nebo ji spusťte programem "
                       "\"start\" na DVD, kde najdete i kompletní manuál k programu."),
        QStringLiteral("3. Připravte na sdíleném disku složku pro program, do které mají přístup "
                       "všichni uživatelé."),
        QStringLiteral("4. V instalační nabídce zvolte druh instalace."),
        QStringLiteral("5. Zvolenou cestu zahajte tlačítkem A1 nebo B."),
        QStringLiteral("A1: vyberte v okně výběru složky připravenou složku na sdíleném disku "
                       "(není-li síťový disk připojen, zadejte celou cestu k ní); instalační "
                       "program do ní zkopíruje program. Po instalaci pokračujte tlačítkem A2 a "
                       "vyberte složku na sdíleném disku, "
                       "kam jste program nainstalovali; zkopírování obrázků potvrdí hlášení. "
                       "Instalaci programu (ne však obrázků) opakujte z každého počítače do "
                       "stejného umístění, protože každý klientský počítač potřebuje svou "
                       "položku v nabídce aplikací (spustíte-li instalaci jako správce (root), "
                       "dostanou ji všichni uživatelé počítače). Program pak spustíte z nabídky "
                       "aplikací, položka \"FLAVINKA - Chlorovka\"."),
        line(),
        QStringLiteral("DŮLEŽITÉ:"),
        QStringLiteral("Při prvním spuštění si program ve své složce vytvoří složky pro "
                       "poznámky uživatele, přidané obrázky a popisky. Po odinstalaci programu "
                       "v ní zůstanou a můžete je kdykoliv smazat."),
        QStringLiteral("Žáci mohou psát a měnit poznámky, popisky a obrázky jen tehdy, mají-li "
                       "právo zápisu do složky \"soubory_uzivatel\" v nainstalované složce "
                       "programu. Podrobnosti najdete v manuálu."),
        line(),
        QStringLiteral("ODINSTALACE:"),
        QStringLiteral("Program odinstalujete smazáním jeho složky a položky \"FLAVINKA - "
                       "Chlorovka\" v nabídce aplikací na každém počítači. Instalované obrázky "
                       "smažete ručně ve složce programu."),
    }
        .join(QStringLiteral("\n"));
}

// The buttons of A2 and B have to be added before the loop over kWays, which looks them up by name
// to attach their handlers.
void NetworkInstall::setup() {
    // The frame also adds Command3, Label1, Label7 and Image1. Controls are looked up by name, so
    // the ones added below must not reuse any of these, nor the two names given here.
    setupInstallWindow(*this, {.back = "Command5", .site = "Command4"});

    // Ends at 2655, just above the A1 button at 2760; longer text is reached with the scroll bar.
    auto& text = add<RichTextBox>("Text2", 360, 0, 9615, 2655);
    text.setLocked(true);
    text.setFont("Arial", 9.75);
    text.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto& a1 = addButton(*this, {.name = "Command2",
                                 .caption = "A1. INSTALOVAT program z každého PC na server "
                                            "(vytvoří odkaz v nabídce aplikací včetně ikon "
                                            "programu)",
                                 .left = 360,
                                 .top = 2760,
                                 .width = 6855,
                                 .height = 735,
                                 .size = 9.75,
                                 .bold = true});
    a1.Click = [this] {
        // The setup program goes into the shared folder the user picks; each computer gets its
        // own menu entry for it.
        const QString shared = dialogs().existingDirectory(
            QStringLiteral("Vyberte sdílené umístění na serveru."), desktopOrHome());
        // An empty path means that the dialog was cancelled. It must not reach runSetup(), which
        // takes an empty target as none given and would start the setup without a folder.
        if (shared.isEmpty()) {
            MsgBox(QStringLiteral("Stornovali jste výběr."), vbExclamation,
                   QStringLiteral("Storno"));
            return;
        }
        // The third argument is left out, since the folder the setup reports is not needed: A2
        // asks for the folder again. On failure runSetup() has already shown the reason.
        if (!runSetup(*this, shared)) return;
        // Reached only after a successful setup. The copy is not started from here, because the
        // program is installed from each computer but the pictures are copied just once; the user
        // goes on with A2.
        MsgBox(QStringLiteral("Pokračujte instalací samotných obrázků a textů - vyberte adresář, "
                              "kde jste program instalovali."),
               vbInformation, QStringLiteral("Instalace souborů"));
    };
    // Has no handler yet; the loop over kWays attaches it.
    addButton(*this, {.name = "Command1",
                      .caption = "A2. Instalovat (kopírovat) obrázky - výběrem adresáře na server",
                      .left = 360,
                      .top = 3600,
                      .width = 6855,
                      .height = 495,
                      .size = 9.75,
                      .bold = true});
    // Also gets its handler from kWays. From top 4320 a height of 855 ends at 5175, which leaves
    // the result label of the frame at 5280 free.
    addButton(*this, {.name = "Command6",
                      .caption = "B. RUČNÍ Instalace přenesením obsahu celého adresáře "
                                 "\"Flavinka_Chlorovka\" na server - vyžaduje ručně nastavit "
                                 "zástupce k souboru aplikace. První spuštění aplikace z "
                                 "klientského PC je však nutné jako Správce (root) (doplnění "
                                 "systémových souborů do složky programu).",
                      .left = 360,
                      .top = 4320,
                      .width = 9735,
                      .height = 855,
                      .size = 9.75,
                      .bold = true});
    // The handlers keep a reference to the table entry. That holds after the loop because kWays
    // lives as long as the program; a reference to a local copy would not.
    for (const auto& way : kWays)
        control<CommandButton>(way.button).Click = [this, &way] {
            chosenFolderCopy(*this, way.copy);
        };

    // Stands beside A1, whose right edge is at 360 + 6855 = 7215.
    addHint(*this, {.name = "Label2",
                    .caption = "<<  opakovat z každé stanice do stejného umístění na server!",
                    .left = 7440,
                    .top = 2880,
                    .width = 2775,
                    .height = 495,
                    .bold = true});
    // Stands beside A2 and marks the step that, unlike A1, is not repeated from each computer.
    addHint(*this, {.name = "Label3",
                    .caption = "<<  instalovat pouze jednou!",
                    .left = 7560,
                    .top = 3720,
                    .width = 2535,
                    .height = 255,
                    .bold = true});
    // Set here because addHint() leaves the alignment alone; this hint is long enough to wrap.
    control<Label>("Label2").setAlignment(vbCenter);

    // Separates way A from way B: A2 ends at 4095, the rule lies at 4200 and B starts at 4320. It
    // runs from 360 to 10080, and its height of 15 twips is one pixel at 96 dpi.
    auto& rule = add<Frame>("Line1", 360, 4200, 10080 - 360, 15);
    // Only the top border is drawn, which turns the frame into a plain line.
    rule.setStyleSheet(QStringLiteral("border: none; border-top: 1px solid white;"));
}

void NetworkInstall::Form_Load() {
    setCaption(
        QStringLiteral("Síťová instalace pro sdílení uživatelských dat a nastavení "
                       "programu!"));
    control<RichTextBox>("Text2").setText(instructions());
    // Command2 is A1, the one button here that needs the setup program; it is disabled when that
    // file is missing.
    loadInstallWindow(*this, "Command2");
    // A2 and B are tested separately, as each copies its own source: a medium may lack one of them
    // and still offer the other way.
    if (!folderTest(kContent)) control<CommandButton>("Command1").setEnabled(false);
    if (!folderTest(kProgramFolder)) control<CommandButton>("Command6").setEnabled(false);
}

}  // namespace installer
