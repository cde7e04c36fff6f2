/*
 * Gathers the lines of many plant and term lists into one list box and exports them as a single
 * index file. termIndexSources() fixes which lists are read and in what order. Form_Load reads
 * them into one buffer and fills List1 from it in one step, and Command1_Click writes whatever
 * List1 then holds, so the export is only as complete as the reading was. Timer1 keeps the item
 * count in Label1 current.
 */
#include "admin/term_index.h"

#include "admin/list_editor.h"
#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/dicot_families.h"
#include "core/navigation.h"
#include "core/plant_catalogue.h"
#include "core/window_ids.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/timer.h"

namespace windows = core::windows;

namespace admin {

using namespace ui;

namespace {

// Cuts four characters whatever they are, so the name must end in ".txt"; Form_Load adds the
// extension again.
QString stem(const char* file) {
    return QString::fromUtf8(file).chopped(4);  // ".txt"
}

QStringList stems(const std::vector<const char*>& files) {
    QStringList out;
    for (const char* f : files) out << stem(f);
    return out;
}

}  // namespace

const QStringList& termIndexSources() {
    // The lambda runs once, on the first call, and later calls share the finished list. Order
    // matters twice: it settles how equal lines follow each other, and it decides which lists are
    // already in when a read fails.
    static const QStringList sources = [] {
        QStringList out;
        // Each chapter contributes two neighbouring entries, its plant list and then its terms.
        for (const core::FamilyChapterLists& c : core::familyChapterLists())
            out << stem(c.plants) << stem(c.terms);
        out << stems(core::monocotFamilyFiles())
            << QStringList{"pojmy_jednoděložné", "jednoděložné čeledi latinsky",
                           "jednoděložné čeledi"}
            << stems(core::coniferFamilyFiles())
            << QStringList{"pojmy_jehličnany", "jehličnany čeledi", "jehličnany čeledi latinsky",
                           "pojmy_jinany",     "pojmy_cykasy",      "pojmy_mechorosty",
                           "mechorosty",       "pojmy_přesličky",   "pojmy_kapradiny",
                           "pojmy_plavuně"};
        // The families added later stand before the others here; the gentians are left out.
        const QStringList catalogued = stems(core::cataloguedMinorFiles());
        // Both sides are compared as stems without extension. The order is that of
        // laterMinorFiles(); the catalogue only decides which of them stay.
        for (const QString& later : stems(core::laterMinorFiles()))
            if (catalogued.contains(later)) out << later;
        out << stems(core::indexedMinorFiles())
            << QStringList{"pojmy_teorie-buňka",   "pojmy_teorie-dřevo",      "pojmy_teorie-kořeny",
                           "pojmy_teorie-květy",   "pojmy_teorie-květenství", "pojmy_teorie-listy",
                           "pojmy_teorie-opylení", "pojmy_teorie-plody",      "pojmy_teorie-stonky",
                           "pojmy_teorie-ochrana", "pojmy_teorie-flavinka"};
        return out;
    }();
    return sources;
}

void TermIndexExport::setup() {
    setCaption(QStringLiteral("Export rejstříku pojmů do souboru..."));
    setClientSize(6000, 7200);
    setMaxButton(false);
    auto& list = add<ListBox>("List1", 120, 120, 5760, 5640, true);
    list.setFont("Arial", 9);
    list.setAccessibleName(QStringLiteral("Rejstřík pojmů"));
    auto& count = add<Label>("Label1", 120, 5880, 5760, 300);
    count.setFont("Arial", 9, true);
    auto& exportButton = add<CommandButton>("Command1", 120, 6360, 3000, 495);
    exportButton.setCaption(QStringLiteral("exportovat do souboru"));
    exportButton.setFont("Arial", 9, true);
    exportButton.Click = [this] { Command1_Click(); };
    auto& back = add<CommandButton>("Command2", 3360, 6360, 2520, 495);
    back.setCaption(QStringLiteral("<< zpět"));
    back.setFont("Arial", 9, true);
    core::wire(back, *this, windows::SearchWindow, core::Leave::AfterShow);
    // Created disabled; Form_Load enables it and also calls this handler directly.
    addTimer("Timer1", 100, false).onTimer = [this] {
        control<Label>("Label1").setCaption(
            QStringLiteral("Počet položek: %1").arg(control<ListBox>("List1").ListCount()));
    };
}

void TermIndexExport::Form_Load() {
    timer("Timer1").setEnabled(true);
    // The files are read first and sorted into the list in one go, equal lines in the order of
    // reading as when added file by file; a file that cannot be read ends the reading, and
    // what was read before it is shown.
    QStringList lines;
    // Set only for a missing file or folder, the case in which the message about the installation
    // applies. Other read errors also end the loop, but without that message.
    bool missing = false;
    try {
        for (const QString& stem : termIndexSources())
            lines << common::readLines(common::appPath("soubory/seznamy/" + stem + ".txt"));
    } catch (const common::RuntimeError& e) {
        missing = e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound;
    }
    // Filled before the message box opens, so the lines read up to the failure are already in the
    // list when the user is told.
    control<ListBox>("List1").addItems(lines);
    if (missing)
        MsgBox(QStringLiteral("Seznam rejstříku nebyl nalezen! Zkontrolujte instalaci "
                              "seznamů v adresáři programu."),
               vbCritical, QStringLiteral("Chyba"));
    // Runs the handler by hand so that the count is right at once, without waiting for the first
    // tick.
    timer("Timer1").onTimer();
}

void TermIndexExport::Command1_Click() {
    // Takes the items from the list box, not from the source files, so the written order is the
    // one shown. If writing fails, the return skips the success message and the window stays open
    // for another try.
    if (!writeListFile(common::appPath("soubory/seznamy/rejstrik.txt"),
                       control<ListBox>("List1").items()))
        return;
    MsgBox(QStringLiteral("Rejstřík pojmů vytvořen a uložen do rejstrik.txt v uložišti "
                          "seznamů..."),
           vbInformation, Caption());
}

}  // namespace admin
