#include "core/results_store.h"

#include <vector>

#include "common/app_folder.h"
#include "common/files_together.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "common/user_data.h"
#include "core/messages.h"
#include "core/results_files.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace core {

void ResultsStore::setup() {
    setCaption(QString(windows::ResultsStore));
    // Room for both lists, one under the other, should the window ever be looked at.
    setClientSize(3000, 4000);
    // Never shown to the user; named all the same, as every list is.
    add<ui::ListBox>("List1", 0, 0, 3000, 2000)
        .setAccessibleName(QStringLiteral("výsledky všech uživatelů"));
    add<ui::ListBox>("List2", 0, 2000, 3000, 2000)
        .setAccessibleName(QStringLiteral("výsledky uživatele"));
}

void ResultsStore::Form_Unload() {
    saved_ = merge();
}

bool ResultsStore::merge() {
    QStringList all = control<ui::ListBox>("List1").items();
    QStringList mine = control<ui::ListBox>("List2").items();
    if (all.isEmpty() && mine.isEmpty()) return true;
    for (QString& l : all) l = cleanResultLine(l);
    for (QString& l : mine) l = cleanResultLine(l);
    try {
        // A missing folder or file is made anew: the new line is never lost.
        if (!common::makeFolders(usersResultsFolder()))
            throw common::RuntimeError(common::ErrPathFileAccess, "Cannot create the folders");
        const auto lock = lockResults();
        if (!lock) throw common::RuntimeError(common::ErrPathFileAccess, "Results are locked");
        // Both files read before either is written, each once, its lines copied as they stand.
        // A missing file has no lines (a link there counts as missing); one that is there but
        // cannot be read raises, so it is never written over.
        const QString allPath = allResultsPath();
        const QByteArray allBytes = common::linesInFront(allPath, all, true);
        // A name that cannot be a file name keeps its line in the all-results file only.
        const QString userPath = userResultsPath(state().jmeno);
        const QByteArray mineBytes =
            userPath.isEmpty() ? QByteArray() : common::linesInFront(userPath, mine, true);
        // Both or neither: a file that cannot be written leaves the other as it was too. The
        // pupil's small file first, since all but the last are kept aside until the last is in
        // place, which on a file share means a copy of the whole file.
        std::vector<common::NewContent> files;
        if (!userPath.isEmpty()) files.push_back({userPath, mineBytes});
        files.push_back({allPath, allBytes});
        common::writeTogether(files);
        return true;
    } catch (const common::RuntimeError&) {
        // Any failure: both files keep their former content.
        writeErrorBox();
        return false;
    }
}

bool storeResult(const QString& line) {
    auto& store = ui::forms().get<ResultsStore>(windows::ResultsStore);
    store.control<ui::ListBox>("List1").AddItem(line);
    store.control<ui::ListBox>("List2").AddItem(line);
    ui::forms().unload(windows::ResultsStore);
    return store.saved();
}

}  // namespace core
