/*
 * Copies stores of user data out of the program's folder or back into it, in a window of two
 * steps. The WizardRow given at construction supplies the texts and the direction; one class
 * serves both. setup builds two panels on the same spot, Form_Load sets their starting state, and
 * the button of step 2 leads through Command2_Click to runExport or runImport. Both take the
 * stores from chosen(), copy them one after another and hand each report to copied(), which shows
 * any message and tells whether the loop may go on.
 */
#include "admin/transfer_wizards.h"

#include <QDir>
#include <QFileInfo>

#include "admin/admin_style.h"
#include "common/app_folder.h"
#include "common/copy_tree.h"
#include "common/safe_name.h"
#include "common/user_data.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "ui/choice_controls.h"
#include "ui/copy_progress.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/gradient.h"

namespace windows = core::windows;

namespace admin {

using namespace ui;

namespace {

// With margins of 120 on each side the panels come out 6600 - 240 = 6360 wide, and the client area
// 3960 + 240 = 4200 high.
constexpr int kClientWidth = 6600;
constexpr int kPanelHeight = 3960;

QString userTree() {
    return common::appPath(QStringLiteral("soubory_uzivatel"));
}

// The folder browser starts at the desktop.
QString desktop() {
    return desktopOrHome();
}

// Serves two cases: a copy whose source is missing, and an import folder whose name isSafeName
// refuses.
void notFound() {
    MsgBox(QStringLiteral("Zdrojový instalační adresář s texty a obrázky nelze najít!"), vbCritical,
           QStringLiteral("Chyba instalace souborů"));
}

// A folder chosen in or over the user data tree: a copy into itself is never made.
void overlapsUserData(bool import) {
    if (import)
        MsgBox(QStringLiteral("Ze zvolené složky nelze importovat: je to složka s daty programu "
                              "(soubory_uzivatel), leží v ní, nebo ji sama obsahuje. Vyberte "
                              "jinou složku."),
               vbCritical, QStringLiteral("Import souborů"));
    else
        MsgBox(QStringLiteral("Do zvolené složky nelze exportovat: leží ve složce s daty programu "
                              "(soubory_uzivatel). Vyberte jinou složku."),
               vbCritical, QStringLiteral("Export souborů"));
}

// Says what stopped a copy; true when it went through. `import`: an unreadable file stopped a
// copy that lands whole or not at all.
bool copied(const common::CopyReport& report, bool import) {
    // A cancelled copy gives false without a message. The caller that must tell it from a failure
    // reads report.outcome itself, as runExport does.
    switch (report.outcome) {
        case common::CopyOutcome::Copied:
            return true;
        case common::CopyOutcome::Missing:
            notFound();
            return false;
        case common::CopyOutcome::Refused:
            overlapsUserData(import);
            return false;
        case common::CopyOutcome::Failed:
            diskErrorBox();
            return false;
        case common::CopyOutcome::Unreadable:
            MsgBox(
                QStringLiteral("Soubor nelze přečíst: ") + "\r\n" +
                    QDir::toNativeSeparators(report.failed) +
                    (import ? QStringLiteral("\r\nZe složky nebylo nic importováno.") : QString()),
                vbCritical, QStringLiteral("Chyba"));
            return false;
        case common::CopyOutcome::Cancelled:
            return false;
    }
    // Reached only by a value outside the enumerators, which counts as a stopped copy.
    return false;
}

// The files a copy left out because the target's disk does not take their names, each under
// the folder it came from, for the closing message.
void collectNotMade(const common::CopyReport& report, const QString& folder, QStringList& out) {
    for (const QString& name : report.notMade) out << QDir::toNativeSeparators(folder + '/' + name);
}

// An empty list adds nothing, so the closing message can append the result without a test of its
// own.
QString notMadeText(const QStringList& names) {
    if (names.isEmpty()) return {};
    return QStringLiteral(
               "\r\n\r\nTyto soubory nebyly zkopírovány, cílový disk nepřijal "
               "jejich název:\r\n") +
           names.join(QStringLiteral("\r\n"));
}

}  // namespace

const std::vector<DataChoice>& dataChoices() {
    // The order here is the order on screen, whatever the option numbers say. The last row has a
    // second role: chosen() falls back to it. A row with two stores, such as Option3, makes an
    // export write two folders and an import ask for two.
    static const std::vector<DataChoice> rows = {
        {.option = "Option1", .caption = "vytvořené testy", .stores = {"testy"}},
        {.option = "Option2", .caption = "výsledky testů", .stores = {"vysledky"}},
        {.option = "Option6", .caption = "výběry rostlin", .stores = {"rostliny_vyber"}},
        {.option = "Option4", .caption = "zapsané poznámky [1. záložka]", .stores = {"poznamky"}},
        {.option = "Option3",
         .caption = "přidané obrázky včetně popisů [3. záložka]",
         .stores = {"pridane_foto", "pridane_popisky"}},
        {.option = "Option7",
         .caption = "přidané soubory [4. záložka]",
         .stores = {"pridane_soubory"}},
        {.option = "Option5", .caption = "vše uvedené...", .stores = {""}},
    };
    return rows;
}

QString storeFolderName(const char* store) {
    // The test reads the first character, so "" gives the tree's own name while "testy" gives
    // itself. A null pointer must not be passed, since it is dereferenced.
    return *store ? QString::fromLatin1(store) : QStringLiteral("soubory_uzivatel");
}

const std::vector<WizardRow>& wizardRows() {
    // Static, because the registered factories and every open wizard hold references to these
    // rows.
    static const std::vector<WizardRow> rows = {
        {.name = windows::ExportWizard,
         .caption = "průvodce EXPORTEM ---->",
         .label1 = "1) - Co chcete EXPORTOVAT (kopírovat \"Z\" programu)?",
         .label2 = "2) - Vyberte cíl pro export souborů:",
         .command2 = "Vybrat cíl..."},
        {.name = windows::ImportWizard,
         .caption = "průvodce IMPORTEM <----",
         .label1 = "1) - Co chcete IMPORTOVAT (kopírovat \"DO\" programu)?",
         .label2 = "2) - Vyberte zdroj importu souborů:",
         .command2 = "Vybrat zdroj...",
         .import = true},
    };
    return rows;
}

// The row is kept by reference, not copied, so it must outlive the window.
TransferWizard::TransferWizard(const WizardRow& row)
    : ui::Form(QString::fromLatin1(row.name)), row_(row) {}

void TransferWizard::setup() {
    setCaption(QString::fromUtf8(row_.caption));
    setClientSize(kClientWidth, kPanelHeight + 240);
    setMaxButton(false);
    useGradientBackground(*this);
    const int width = kClientWidth - 240;
    auto& step1 = add<PictureBox>("Picture1", 120, 120, width, kPanelHeight);
    step1.setAccessibleName(QStringLiteral("1. krok"));
    auto& l1 = addIn<Label>(&step1, "Label1", 120, 120, width - 240, 285);
    l1.setCaption(QString::fromUtf8(row_.label1));
    l1.setFont("Arial", 9, true);
    styleOnGradient(l1);
    int top = 540;
    // Seven rows from 540 in steps of 390 put the last button at 2880, ending at 3210, above the
    // Command1 button at 3360. An eighth row would start at 3270 and run into it, so a longer
    // table needs a taller panel.
    for (const DataChoice& c : dataChoices()) {
        auto& o = addIn<OptionButton>(&step1, QString::fromLatin1(c.option), 360, top, width - 480,
                                      330, QString::fromUtf8(c.caption));
        o.setFont("Arial", 9, true);
        styleChoiceOnGradient(o);
        top += 390;
    }
    auto& next =
        addIn<CommandButton>(&step1, "Command1", width - 2280, kPanelHeight - 600, 2160, 450);
    next.setCaption(QStringLiteral("Další krok >>"));
    next.setFont("Arial", 9, true);

    // Takes the same rectangle as step 1 and covers it when shown. The caption of Label2 is left
    // to Form_Load, because runImport also uses that label for its progress text.
    auto& step2 = add<PictureBox>("Picture2", 120, 120, width, kPanelHeight);
    step2.setAccessibleName(QStringLiteral("2. krok"));
    auto& l2 = addIn<Label>(&step2, "Label2", 120, 120, width - 240, 285);
    l2.setFont("Arial", 9, true);
    styleOnGradient(l2);
    auto& run = addIn<CommandButton>(&step2, "Command2", 360, 900, 2400, 450);
    run.setCaption(QString::fromUtf8(row_.command2));
    run.setFont("Arial", 9, true);
    auto& back = addIn<CommandButton>(&step2, "Command3", 360, kPanelHeight - 600, 2160, 450);
    back.setCaption(QStringLiteral("<< Zpět"));
    back.setFont("Arial", 9, true);
    setCancelButton(&back);

    // Step 1 stays visible underneath, so step 2 has to be raised over it. The handler holds
    // references to the panel and the button, which must live as long as it can be called.
    next.Click = [this, &step2, &run] {
        step2.setVisible(true);
        step2.raise();
        run.SetFocus();
    };
    // Hiding step 2 is enough to go back: step 1 was never hidden and still has its choice.
    back.Click = [&step2] { step2.setVisible(false); };
    run.Click = [this] { Command2_Click(); };
}

// Looks the controls up by the names setup gave them, so a renamed control must be changed in both
// places. Preselecting Option5 means that a user who goes straight on moves the whole tree.
void TransferWizard::Form_Load() {
    control<Label>("Label2").setCaption(QString::fromUtf8(row_.label2));
    control<PictureBox>("Picture2").setVisible(false);
    control<OptionButton>("Option5").setValue(true);
}

// The first checked button in table order wins; with none checked the last row, the whole tree, is
// returned. The reference points into the static table and stays valid after the window closes.
const DataChoice& TransferWizard::chosen() const {
    for (const DataChoice& c : dataChoices())
        if (control<OptionButton>(QString::fromLatin1(c.option)).Value()) return c;
    return dataChoices().back();
}

void TransferWizard::Command2_Click() {
    if (row_.import)
        runImport();
    else
        runExport();
}

// Asks for one target and gives every store a folder of its own in it: Option3 exported to
// D:/zaloha fills D:/zaloha/pridane_foto and D:/zaloha/pridane_popisky. A stop at the second store
// does not remove the first one here.
void TransferWizard::runExport() {
    const QString target = dialogs().existingDirectory(
        QStringLiteral("Vyberte cílovou složku pro export..."), desktop());
    // An empty path means the dialog was cancelled. The export then closes the wizard, while the
    // import keeps it open.
    if (target.isEmpty()) {
        MsgBox(QStringLiteral("Stornovali jste výběr."), vbExclamation, QStringLiteral("Storno"));
        Unload();
        return;
    }
    QStringList notMade;
    for (const char* store : chosen().stores) {
        // The empty store needs its own branch: storeFolderName would turn it into the tree's name
        // and the path would become soubory_uzivatel/soubory_uzivatel.
        const QString source =
            *store ? common::appPath("soubory_uzivatel/" + storeFolderName(store)) : userTree();
        // A link in a store's place inside the tree counts as no store: nothing is read
        // through it.
        const common::CopyReport report =
            common::isUserDataLink(source)
                ? common::CopyReport{common::CopyOutcome::Missing, source, {}}
                : copyWithProgress(source, target + '/' + storeFolderName(store), true);
        // Gathered over all stores, since the closing message appears once, after the loop.
        collectNotMade(report, storeFolderName(store), notMade);
        if (copied(report, false)) continue;
        // A copy that failed leaves the wizard open for another choice or another target; one
        // the user cancelled ends it.
        if (report.outcome == common::CopyOutcome::Cancelled) Unload();
        return;
    }
    MsgBox(QStringLiteral("Exportované soubory byly uloženy do: ") + "\r\n" +
               QDir::toNativeSeparators(target) + notMadeText(notMade),
           vbInformation, QStringLiteral("Export souborů"));
    Unload();
}

// Asks for a source folder for each store, checks it and copies it before asking for the next, so
// a stop at the second store comes after the first is already in. The wizard closes only when all
// stores went through.
void TransferWizard::runImport() {
    auto& label = control<Label>("Label2");
    QString source;
    QStringList notMade;
    for (const char* store : chosen().stores) {
        source = dialogs().existingDirectory(
            QStringLiteral("Vyberte zdrojovou složku '") + storeFolderName(store) + "'", desktop());
        // A cancelled choice stops before anything more is copied; the wizard stays.
        if (source.isEmpty()) {
            // At a second store the label still shows the progress text of the first copy, so the
            // prompt has to be put back here too.
            label.setCaption(QString::fromUtf8(row_.label2));
            return;
        }
        // The user data tree itself, a folder in it, or one that holds it: an import of the
        // tree into itself, which would copy files onto themselves or without end.
        if (common::foldersOverlap(source, userTree())) {
            overlapsUserData(true);
            return;
        }
        label.setCaption(QStringLiteral("Probíhá kopírování souborů, čekejte prosím..."));
        // A store comes in under its own folder's name; the whole tree merges into the tree.
        const QString name = QFileInfo(QDir::cleanPath(source)).fileName();
        // The name becomes part of the target path and must pass the check first. The whole tree
        // skips it, because its target does not contain the name. cleanPath has already dropped a
        // trailing slash, which would have left fileName empty.
        if (*store && !common::isSafeName(name)) {
            label.setCaption(QString::fromUtf8(row_.label2));
            notFound();
            return;
        }
        // For the store "testy" a chosen D:/zaloha/testy goes to soubory_uzivatel/testy; for the
        // empty store the contents go straight into soubory_uzivatel.
        const QString target = *store ? userTree() + '/' + name : userTree();
        // Each chosen folder comes in whole or not at all.
        const common::CopyReport report = copyWithProgress(source, target, false, false, true);
        collectNotMade(report, name, notMade);
        // Any stop, a cancelled copy included, leaves the import wizard open, so the prompt
        // replaces the progress text.
        if (!copied(report, true)) {
            label.setCaption(QString::fromUtf8(row_.label2));
            return;
        }
    }
    MsgBox(QStringLiteral("Import proběhl z: ") + "\r\n" + QDir::toNativeSeparators(source) +
               notMadeText(notMade),
           vbInformation, QStringLiteral("Import souborů"));
    Unload();
}

// Each factory captures its row by reference, which the static table allows, and creates a window
// only when it is called.
void registerWizards(ui::FormRegistry& registry) {
    for (const WizardRow& row : wizardRows())
        registry.add(QString::fromLatin1(row.name), [&row] { return new TransferWizard(row); });
}

}  // namespace admin
