#include "admin/term_index.h"

#include "admin/list_editor.h"
#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/navigation.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/timer.h"

namespace admin {

using namespace ui;

const QStringList& termIndexSources() {
    static const QStringList sources = {"bobovité vše",
                                        "pojmy_bobovité",
                                        "brukvovité vše",
                                        "pojmy_brukvovité",
                                        "brutnákovité vše",
                                        "pojmy_brutnákovité",
                                        "hluchavkovité vše",
                                        "pojmy_hluchavkovité",
                                        "hvězdnicovité vše",
                                        "pojmy_hvězdnicovité",
                                        "dřeviny",
                                        "pojmy_stromy-keře",
                                        "lilkovité vše",
                                        "pojmy_lilkovité",
                                        "makovité vše",
                                        "pojmy_makovité",
                                        "pryskyřníkovité vše",
                                        "pojmy_pryskyřníkovité",
                                        "miříkovité vše",
                                        "pojmy_miříkovité",
                                        "růžovité vše",
                                        "pojmy_růžovité",
                                        "chřestovité",
                                        "amarylkovité",
                                        "arekovité-palmy",
                                        "áronovité",
                                        "banánovité",
                                        "broméliovité",
                                        "kosatcovité",
                                        "liliovité",
                                        "lipnicovité",
                                        "orobincovité",
                                        "vstavačovité",
                                        "žlutokapovité",
                                        "ocúnovité",
                                        "sítinovité",
                                        "šáchorovité",
                                        "pojmy_jednoděložné",
                                        "jednoděložné čeledi latinsky",
                                        "jednoděložné čeledi",
                                        "blahočetovité",
                                        "borovicovité",
                                        "cypřišovité",
                                        "tisovcovité",
                                        "pojmy_jehličnany",
                                        "jehličnany čeledi",
                                        "jehličnany čeledi latinsky",
                                        "pojmy_jinany",
                                        "pojmy_cykasy",
                                        "pojmy_mechorosty",
                                        "mechorosty",
                                        "pojmy_přesličky",
                                        "pojmy_kapradiny",
                                        "pojmy_plavuně",
                                        "routovité",
                                        "vachtovité",
                                        "prustkovité",
                                        "rosnatkovité",
                                        "hvozdíkovité",
                                        "jitrocelovité",
                                        "kakostovité",
                                        "konopovité",
                                        "kopřivovité",
                                        "krtičníkovité",
                                        "kyprejovité",
                                        "laskavcovité",
                                        "leknínovité",
                                        "lichořeřišnicovité",
                                        "lnovité",
                                        "lomikamenovité",
                                        "merlíkovité",
                                        "mořenovité",
                                        "netýkavkovité",
                                        "pivoňkovité",
                                        "podražcovité",
                                        "prvosenkovité",
                                        "pryšcovité",
                                        "pupalkovité",
                                        "rdesnovité",
                                        "slézovité",
                                        "svlačcovité",
                                        "šťavelovité",
                                        "štětkovité",
                                        "tlusticovité",
                                        "toješťovité",
                                        "třezalkovité",
                                        "tykvovité",
                                        "violkovité",
                                        "zemědýmovité",
                                        "zvonkovité",
                                        "stružkovcovité",
                                        "pojmy_teorie-buňka",
                                        "pojmy_teorie-dřevo",
                                        "pojmy_teorie-kořeny",
                                        "pojmy_teorie-květy",
                                        "pojmy_teorie-květenství",
                                        "pojmy_teorie-listy",
                                        "pojmy_teorie-opylení",
                                        "pojmy_teorie-plody",
                                        "pojmy_teorie-stonky",
                                        "pojmy_teorie-ochrana",
                                        "pojmy_teorie-flavinka"};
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
    core::wire(back, *this, "Form105", core::Leave::AfterShow);
    addTimer("Timer1", 100, false).onTimer = [this] {
        control<Label>("Label1").setCaption(
            QStringLiteral("Počet položek: %1").arg(control<ListBox>("List1").ListCount()));
    };
}

void TermIndexExport::Form_Load() {
    timer("Timer1").setEnabled(true);
    auto& list = control<ListBox>("List1");
    try {
        for (const QString& stem : termIndexSources())
            list.addItems(common::readLines(common::appPath("soubory/seznamy/" + stem + ".txt")));
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound)
            MsgBox(QStringLiteral("Seznam rejstříku nebyl nalezen! Zkontrolujte instalaci "
                                  "seznamů v adresáři programu."),
                   vbCritical, QStringLiteral("Chyba"));
    }
    timer("Timer1").onTimer();
}

void TermIndexExport::Command1_Click() {
    if (!writeListFile(common::appPath("soubory/seznamy/rejstrik.txt"),
                       control<ListBox>("List1").items()))
        return;
    MsgBox(QStringLiteral("Rejstřík pojmů vytvořen a uložen do rejstrik.txt v uložišti "
                          "seznamů..."),
           vbInformation, Caption());
}

}  // namespace admin
