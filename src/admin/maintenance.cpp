/*
 * Makes the user data stores anew, deletes the test results and forgets the window size.
 * restoreStore works from one row of storeRows(), which holds the folder and the texts of a panel
 * button. Both it and deleteAllResults call removeLink before they make folders, so that a link is
 * replaced by a real folder. Deletion comes before making, and nothing deleted is brought back
 * when a later step fails.
 */
#include "admin/maintenance.h"

#include <QDir>
#include <QFileInfo>

#include "admin/admin_style.h"
#include "common/app_folder.h"
#include "common/user_data.h"
#include "core/geometry_file.h"
#include "core/results_files.h"
#include "core/state.h"
#include "core/user_tree.h"
#include "ui/dialogs.h"

namespace admin {

namespace {

// Shared by the rows with chapterFolders set, whose stores consist of several folders.
constexpr const char* kAddedQuestion =
    "Složky jsou již vytvořené! Chcete je smazat a vytvořit znovu? POZOR! dojde k vymazání "
    "stávajícího obsahu!";

void done(const char* text, int icon = ui::vbInformation) {
    ui::MsgBox(QString::fromUtf8(text), icon, QStringLiteral("Hotovo!"));
}

bool makeFolder(const QString& path) {
    // mkdir makes one level only and fails when the parent is missing or the folder is already
    // there. A caller that wants a folder anew must therefore remove the old one first.
    if (common::userDataFolderIsLink(path) || !QDir().mkdir(path)) return false;
    common::shareLikeFolder(path);
    return true;
}

bool makeChapterFolders(const QString& store) {
    // Stops at the first key that fails; the chapter folders made up to then stay.
    for (const QString& key : core::chapterFolderKeys())
        if (!makeFolder(store + '/' + key)) return false;
    return true;
}

// A link in the place of a folder of the tree counts as no folder: the link goes alone, never
// what it leads to. True when no link is there any more; `found` tells whether one was.
bool removeLink(const QString& path, bool& found) {
    // isSymLink() is true also for a link whose target is gone, which exists() would report as
    // nothing there.
    if (!QFileInfo(path).isSymLink()) return true;
    found = true;
    return common::removeUserFile(path);
}

}  // namespace

const std::vector<StoreRow>& storeRows() {
    // Built on the first call and kept, so references to the rows stay valid. The fields must
    // stand in the order StoreRow declares them, and a row that leaves out chapterFolders gets
    // false.
    static const std::vector<StoreRow> rows = {
        {.button = "Command20",
         .caption = "Obnova úložiště přidaných souborů",
         .folder = "pridane_soubory",
         .chapterFolders = true,
         .ready = "Složky pro ukládání souborů jsou připravené!",
         .question = kAddedQuestion,
         .restored = "Složky pro ukládání souborů byly obnoveny!"},
        {.button = "Command1",
         .caption = "Obnova úložiště poznámek",
         .folder = "poznamky",
         .ready = "Složka pro ukládání poznámek je připravená!",
         .question = "Složka je již vytvořená! Chcete ji smazat a vytvořit znovu? POZOR! dojde k "
                     "vymazání všech poznámek!",
         .restored = "Složka pro ukládání poznámek byla obnovena!"},
        {.button = "Command8",
         .caption = "Obnova úložiště přidaných obrázků",
         .folder = "pridane_foto",
         .chapterFolders = true,
         .ready = "Složky pro ukládání obrázků jsou připravené!",
         .question = kAddedQuestion,
         .restored = "Složky pro ukládání obrázků byly obnoveny!"},
        {.button = "Command9",
         .caption = "Obnova úložiště přidaných popisků",
         .folder = "pridane_popisky",
         .chapterFolders = true,
         .ready = "Složky pro ukládání popisků jsou připravené!",
         .question = kAddedQuestion,
         .restored = "Složky pro ukládání popisků byly obnoveny!"},
        {.button = "Command12",
         .caption = "Obnova úložiště výběrů rostlin",
         .folder = "rostliny_vyber",
         .ready = "Složka pro ukládání výběrů rostlin je připravená!",
         .question = "Složka je již vytvořená! Chcete ji smazat a vytvořit znovu? POZOR! dojde k "
                     "vymazání výběru rostlin!",
         .restored = "Složka pro výběr rostlin byla obnovena!"},
        {.button = "Command15",
         .caption = "Obnova úložiště vytvořených testů",
         .folder = "testy",
         .ready = "Složka pro ukládání testů je připravená!",
         .question = "Složka je již vytvořená! Chcete ji smazat a vytvořit znovu? POZOR! dojde k "
                     "vymazání vlastních testů!",
         .restored = "Složka pro vlastní testy byla obnovena!"},
    };
    return rows;
}

void restoreStore(const StoreRow& row) {
    const QString relative = QStringLiteral("soubory_uzivatel/") + QString::fromUtf8(row.folder);
    const QString found = common::appPath(relative);  // made on Windows: any letter case
    if (!common::folderExists(found)) {
        // Any failure here, such as a missing user data tree, is silent.
        bool link = false;
        if (!removeLink(found, link)) return;
        // After a link was removed its own path is used again, with the letter case found on disk.
        // Otherwise the name is the one of the row: for "testy", soubory_uzivatel/testy under the
        // application folder.
        const QString path = link ? found : common::appFolder() + '/' + relative;
        if (!makeFolder(path)) return;
        if (row.chapterFolders && !makeChapterFolders(path)) {
            diskErrorBox();
            return;
        }
        done(row.ready);
        return;
    }
    // An answer other than Yes leaves the store untouched.
    if (ui::MsgBox(QString::fromUtf8(row.question), ui::vbYesNo, QStringLiteral("Dotaz")) !=
        ui::vbYes)
        return;
    // Evaluated from left to right and stopped at the first failure, so nothing is made where the
    // old folder could not be removed. For "poznamky" the last part is false without a call, as
    // the row has no chapter folders.
    if (!common::removeUserFolder(found) || !makeFolder(found) ||
        (row.chapterFolders && !makeChapterFolders(found))) {
        diskErrorBox();
        return;
    }
    done(row.restored);
}

void deleteAllResults() {
    if (ui::MsgBox(QStringLiteral("Opravdu chcete vymazat všechny výsledky testů!"), ui::vbYesNo,
                   QStringLiteral("Dotaz")) != ui::vbYes)
        return;
    // A link on the way to the users' results counts as no folder: it goes first, alone, and
    // the folders are made anew where it was.
    bool linked = false;
    // The outer folder is looked at before the one for users. removeLink sets `linked` but does
    // not clear it, so it stays true when only the first was a link.
    if (!removeLink(core::resultsFolder(), linked) ||
        !removeLink(core::usersResultsFolder(), linked)) {
        diskErrorBox();
        return;
    }
    // Not while a test saves its line, or the save would write the old files back.
    const auto lock = core::lockResults();
    // The lock lasts as long as `lock`, to the end of the function, and so covers the deletions
    // and the making of the folder. Without it nothing but links has been removed yet.
    if (!lock) {
        diskErrorBox();
        return;
    }
    const QString users = core::usersResultsFolder();
    // False after a link was removed, because the folder made below is then a new one; this also
    // chooses the closing message.
    const bool existed = !linked && common::folderExists(users);
    if (existed && !common::removeUserFolder(users)) {
        diskErrorBox();
        return;
    }
    if (!common::makeFolders(users) || !common::removeUserFile(core::allResultsPath())) {
        diskErrorBox();
        return;
    }
    if (existed)
        done("Složka pro ukládání výsledků byla obnovena!");
    else
        done("Složka pro ukládání výsledků neexistovala a byla obnovena!", ui::vbExclamation);
}

void resetWindows() {
    // Cleared in memory as well as on disk: with only the file gone, the running program would
    // still hold the old size.
    core::state().geometry.width = 0;
    core::state().geometry.height = 0;
    ui::MsgBox(QStringLiteral("Nastavení rozměrů oken bylo smazáno."), ui::vbInformation,
               QStringLiteral("Reset oken"));
    if (!common::removeUserFile(common::appPath(QString::fromLatin1(core::kGeometryFile))))
        diskErrorBox();
}

}  // namespace admin
