/*
 * Builds the window that installs on this computer: it runs the setup program, copies the content
 * tree into the program folder, repeats that copy on request and removes the tree again. Both copy
 * buttons go through copyContent(), which settles on a folder and hands it to defaultFolderCopy()
 * or, when none is found, to the folder picker in chosenFolderCopy(). removal_ links the offer to
 * the click: offerRemoval() records which program folder a removal button stands for, and remove()
 * reads it back. setup() has to run before Form_Load(), which fetches the controls by name.
 */
#include "installer/local_install.h"

#include <QDir>

#include "installer/routines.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/gradient.h"
#include "ui/rich_text_box.h"

namespace installer {

using namespace ui;

namespace {

const char* const kThanks =
    "Děkujeme, že jste se rozhodli pro FLAVINKU - Chlorovka! Přejeme hodně úspěchů při práci s "
    "programem!";

// Used for a default folder and for a picked one. missingLabel is set here, so contentCopy() also
// writes it into Label1 after the message box when the source tree is missing.
const CopyErrors kLocalErrors{
    .missing = "Zdrojový adresář s obrázky nelze najít!",
    .missingTitle = "Chyba instalace obrázků",
    .missingIcon = vbExclamation,
    .missingLabel =
        "Sami vyberte umístění složky programu Flavinka_chlorovka, kde jste ji "
        "instalovali, aby bylo možné zkopírovat zbývající soubory!",
};

// No source is named, so the default of ChosenCopy applies; the network window names one for each
// of its ways.
const ChosenCopy kChosen{
    .browserTitle = "Vyber složku s programem FLAVINKA.",
    .thanks = kThanks,
    .errors = kLocalErrors,
};

// The removal button of each default folder, in the order of defaultFolders().
const char* const kRemoveButtons[] = {"Command6", "Command8"};

// What Install and Reinstall say before they copy.
struct CopyTexts {
    const char* intoFolder;  // followed by the program folder
    // Shown when no default folder exists, just before the folder picker opens.
    const char* chooseFolder;
};
const CopyTexts kInstallTexts{
    .intoFolder = "Po úspěšné instalaci programu následuje instalace samotných obrázků a textů do ",
    .chooseFolder =
        "Vyberte adresář, kde jste instalovali program pro zkopírování obrázků a "
        "textů...",
};
const CopyTexts kReinstallTexts{
    .intoFolder = "Proběhne přeinstalace samotných obrázků a textů do ",
    .chooseFolder =
        "Vyberte adresář, kde jste instalovali program pro přeinstalaci obrázků a "
        "textů...",
};

// As wide as the row of 90 asterisks under the title, so both rules of the text match.
QString line() {
    return QString(90, QLatin1Char('-'));
}

}  // namespace

QString LocalInstall::instructions() {
    // The order matters: step 4 puts folders[1], the folder of an ordinary user, into %1 and
    // folders[0], the one used when run as administrator, into %2. Both go into one arg() call,
    // which fills the places in a single pass, so a path that itself contains "%2" stays as it is.
    const QStringList folders = defaultFolders();
    const QString usual = QDir::toNativeSeparators(folders[1]);
    return QStringList{
        QStringLiteral("Instalace na lokální počítač - uživatelská instalace bez sdílení dat v "
                       "síti"),
        QString(90, QLatin1Char('*')),
        QStringLiteral("Tato instalace neumožňuje sdílet v místní síti poznámky, přidané obrázky "
                       "s jejich popisky, soubory, vytvořené testy, výsledky testů ani výběry "
                       "rostlin: veškerý obsah zůstává zvlášť na každém počítači."),
        line(),
        QStringLiteral("Postup Instalace:"),
        QStringLiteral("1. Vložte DVD nebo rozbalte staženou instalační sadu."),
        QStringLiteral("2. Tato instalační nabídka se spustí sama, nebo ji spusťte programem "
                       "\"start\" na DVD, kde najdete i kompletní manuál k programu."),
        QStringLiteral("3. V instalační nabídce zvolte instalaci na lokální počítač."),
        QStringLiteral("4. Začněte tlačítkem \"Instalovat program\": instalační program "
                       "zkopíruje program do složky %1 (spustíte-li instalaci jako správce "
                       "(root), do složky %2). Poté se do složky programu samy zkopírují "
                       "obrázky a texty (vytvoření složky \"soubory\" potvrdíte). Pokud jste "
                       "program instalovali jinam, vyberete jeho složku v okně výběru složky "
                       "a úspěch potvrdí hlášení.")
            .arg(usual, QDir::toNativeSeparators(folders[0])),
        QStringLiteral("5. Program je nainstalován a spustíte ho z nabídky aplikací, položka "
                       "\"FLAVINKA - Chlorovka\"."),
        QStringLiteral("Jsou-li obrázky nebo texty poškozené, použijte tlačítko \"Přeinstalace "
                       "(překopírování) obrázků\"."),
        line(),
        QStringLiteral("DŮLEŽITÉ:"),
        QStringLiteral("Při prvním spuštění si program ve své složce vytvoří složky pro "
                       "poznámky uživatele, přidané obrázky a popisky. Po odinstalaci programu "
                       "v ní zůstanou a můžete je kdykoliv smazat."),
        line(),
        QStringLiteral("ODINSTALACE:"),
        QStringLiteral("Program odinstalujete smazáním jeho složky a položky \"FLAVINKA - "
                       "Chlorovka\" v nabídce aplikací. Instalované obrázky odstraníte "
                       "tlačítkem pro automatickou odinstalaci obrázků, nebo ručně ve složce "
                       "programu."),
    }
        .join(QStringLiteral("\n"));
}

void LocalInstall::setup() {
    // Creates Label1, where the copy routines write their result, so it must not be left out. From
    // left 1080 a width of 8295 ends at 9375, inside the client width of 10455.
    setupInstallWindow(*this, {.back = "Command4", .site = "Command5", .resultWidth = 8295});

    auto& text = add<RichTextBox>("Text1", 360, 0, 9615, 3135);
    text.setLocked(true);
    text.setFont("Arial", 9.75);
    text.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The handler is attached to the reference that addButton() returns; true makes copyContent()
    // run the setup program before it copies.
    addButton(*this, {.name = "Command1",
                      .caption = "Instalovat program",
                      .left = 3360,
                      .top = 3360,
                      .width = 3855,
                      .height = 735,
                      .size = 12,
                      .bold = true})
        .Click = [this] { copyContent(true); };
    // With false the setup program is skipped and only the content tree is copied again.
    addButton(*this, {.name = "Command2",
                      .caption = "Přeinstalace (překopírování) obrázků",
                      .left = 3360,
                      .top = 4320,
                      .width = 3855,
                      .height = 375,
                      .size = 9})
        .Click = [this] { copyContent(false); };
    addHint(*this, {.name = "Label2",
                    .caption = "<<  začněte zde!",
                    .left = 7440,
                    .top = 3720,
                    .width = 2895,
                    .height = 255,
                    .size = 9.75,
                    .bold = true});
    addHint(*this, {.name = "Label3",
                    .caption = "<<  oprava instalace obrázků",
                    .left = 7440,
                    .top = 4440,
                    .width = 2895,
                    .height = 255,
                    .bold = true});

    // Both buttons stand at the same place and start hidden; offerRemoval() later shows one of
    // them.
    for (int i = 0; i < 2; ++i) {
        auto& remove = addButton(*this, {.name = kRemoveButtons[i],
                                         .caption = "Odinstalovat obrázky - automaticky",
                                         .left = 3360,
                                         .top = 4920,
                                         .width = 3855,
                                         .height = 375,
                                         .size = 9,
                                         .bold = true});
        remove.setVisible(false);
        // i is captured by value, so each handler keeps its own index into removal_ after the loop
        // has ended. The member is called through this-> because the local reference has the same
        // name and hides it.
        remove.Click = [this, i] { this->remove(i); };
    }
}

void LocalInstall::Form_Load() {
    setCaption(QStringLiteral(
        "Instalace na lokální PC - neumožňuje sdílet uživatelská data a nastavení programu!"));
    control<RichTextBox>("Text1").setText(instructions());
    // One default folder that holds the content tree offers its removal (both buttons stand
    // at one place): the first that the user may remove it from, else the first, whose removal
    // then says that it needs the administrator.
    QStringList holding;
    // Keeps the order of defaultFolders(), on which "first" in the two steps below depends.
    for (const QString& folder : defaultFolders())
        if (folderTest(folder + '/' + kContentFolder)) holding << folder;
    // With content in both folders and only the second one writable, the loop passes over the
    // first and offers the second. The break matters, since another offer would replace this one.
    for (const QString& folder : holding)
        if (mayRemoveContent(folder)) {
            offerRemoval(folder);
            break;
        }
    if (!holding.isEmpty() && removal_[0].isEmpty() && removal_[1].isEmpty())
        offerRemoval(holding.first());
    loadInstallWindow(*this, "Command1");
    // Reinstall is pure copying and has no use without the source tree. Install stays enabled, as
    // the setup program can run without it.
    if (!folderTest(kContent)) control<CommandButton>("Command2").setEnabled(false);
}

// Deals with one folder at most: the first one that exists ends the method, whether the user
// agrees, cancels or the copy fails. The folder picker is reached only when no folder was found.
void LocalInstall::copyContent(bool install) {
    // The copy follows the program where the setup put it; without its word, and for the
    // reinstall, the default folders are looked in.
    QString installed;
    // The reinstall never gets to runSetup(), because install is tested first. After a failure
    // there is nothing to add here, as runSetup() has already shown the reason. installed stays
    // empty when the setup named no existing folder.
    if (install && !runSetup(*this, QString(), &installed)) return;
    const CopyTexts& texts = install ? kInstallTexts : kReinstallTexts;
    // A folder reported by the setup replaces the default list instead of being added to it, so an
    // older installation in a default folder is not picked by mistake.
    for (const QString& folder : installed.isEmpty() ? defaultFolders() : QStringList{installed}) {
        if (!folderTest(folder)) continue;
        // The order of the conditions carries the logic: nothing is copied before the user presses
        // OK, and removal is offered only for a tree that was copied completely.
        if (MsgBox(QString::fromUtf8(texts.intoFolder) + QDir::toNativeSeparators(folder),
                   vbOKCancel, QStringLiteral("Instalace souborů")) == vbOK &&
            defaultFolderCopy(folder))
            offerRemoval(folder);
        // Leaves after a cancel or a failed copy too, so the user is not asked about the next
        // default folder.
        return;
    }
    // Only Install gives this warning. OK means giving up here, while Cancel goes on to the folder
    // picker.
    if (install &&
        MsgBox(QStringLiteral("UPOZORNĚNÍ:\r\nInstalace programu ve Vašem počítači nenalezena, "
                              "zřejmě jste tuto Instalační nabídku nespustili *JAKO SPRÁVCE* nebo "
                              "jste změnili původní cestu instalace.\r\n\r\nKliknutím na OK "
                              "ukončete operaci a znovu spusťte instalační nabídku *JAKO "
                              "SPRÁVCE* (jako root, např. příkazem sudo ./start)\r\n\r\nKliknutím "
                              "na ZRUŠIT budete pokračovat výběrem adresáře pro instalaci obrázků "
                              "do změněného umístění instalace programu."),
               vbOKCancel, QStringLiteral(".:Instalace programu:.")) == vbOK) {
        app().end();
        // Needed after end(), so that the picker below is not opened once the end was requested.
        return;
    }
    MsgBox(QString::fromUtf8(texts.chooseFolder), vbInformation,
           QStringLiteral("Instalace souborů"));
    chosenFolderCopy(*this, kChosen);
}

// Returns true only after a complete copy, which copyContent() takes as leave to offer the
// removal.
bool LocalInstall::defaultFolderCopy(const QString& programFolder) {
    const QString target = programFolder + '/' + kContentFolder;
    // An existing tree is accepted, which lets Reinstall use the same path as Install; the folder
    // is created only when it is absent.
    if (!folderTest(target) && !makeFolder(target)) return false;
    if (!contentCopy(*this, kContent, target, kLocalErrors)) return false;
    auto& result = control<Label>("Label1");
    // Clears an earlier text, such as the hint about missing pictures, so it does not stand behind
    // the success message. The thanks follow once that box is closed.
    result.setCaption(QString());
    MsgBox(QStringLiteral("HOTOVO! Soubory byly úspěšně nainstalovány."), vbInformation,
           QStringLiteral("Instalace souborů"));
    result.setCaption(QString::fromUtf8(kThanks));
    return true;
}

void LocalInstall::offerRemoval(const QString& programFolder) {
    // The button of the default folder it is; a folder of the user's choice takes the second.
    const int shown = programFolder == defaultFolders().first() ? 0 : 1;
    // Sets both entries each time, so at most one removal is on offer. For the first default
    // folder shown is 0: removal_[0] gets the path, removal_[1] is emptied, Command6 appears and
    // Command8 is hidden.
    for (int i = 0; i < 2; ++i) {
        removal_[i] = i == shown ? programFolder : QString();
        control<CommandButton>(kRemoveButtons[i]).setVisible(i == shown);
    }
}

void LocalInstall::remove(int button) {
    // The folder recorded when this button was shown, so the question and the removal concern the
    // tree that was offered.
    const QString programFolder = removal_[button];
    if (MsgBox(
            QStringLiteral("Opravdu chcete odinstalovat obrázky a texty k programu z umístění ") +
                QDir::toNativeSeparators(programFolder + '/' + kContentFolder) +
                QStringLiteral(" ?"),
            vbYesNo, QStringLiteral("Odinstalace souborů")) != vbYes)
        return;
    // removeContent() has told the user why it failed; the button stays visible for another try.
    if (!removeContent(programFolder)) return;
    MsgBox(QStringLiteral("Obrázky byly odinstalovány!"), vbInformation, QStringLiteral("Hotovo!"));
    // Nothing is left to remove. The button comes back when offerRemoval() is called after a new
    // copy.
    control<CommandButton>(kRemoveButtons[button]).setVisible(false);
}

}  // namespace installer
