#include "shell/results/results_eraser.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <vector>

#include "common/runtime_error.h"
#include "common/text_file.h"
#include "common/user_data.h"
#include "core/content_stop.h"
#include "core/czech_format.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/results_files.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "ui/app.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"
#include "ui/tab_control.h"

namespace windows = core::windows;

namespace shell {

using namespace core;

namespace {
EraseOutcome writeOut(const QString& path, const QStringList& lines) {
    try {
        common::writeLines(path, lines);
    } catch (const common::RuntimeError&) {
        return EraseOutcome::Failed;  // the file is replaced whole, so it keeps its content
    }
    return EraseOutcome::Written;
}
}  // namespace

EraseOutcome eraseResultLines(const QString& path, const QStringList& shown,
                              const QList<int>& chosen) {
    const auto lock = lockResults();
    if (!lock) return EraseOutcome::Locked;
    QStringList file;
    try {
        file = common::readLines(path);
    } catch (const common::RuntimeError& e) {
        return isMissing(e) ? EraseOutcome::Missing : EraseOutcome::Failed;
    }

    std::vector<bool> drop(static_cast<size_t>(shown.size()), false);
    for (int i : chosen)
        if (i >= 0 && i < shown.size()) drop[static_cast<size_t>(i)] = true;
    QStringList out;
    out.reserve(file.size());
    const qsizetype saved = file.size() - shown.size();
    if (saved >= 0 && std::equal(shown.cbegin(), shown.cend(), file.cbegin() + saved)) {
        // The usual case: the file is as shown, or saves have put lines in front of it.
        out = file.mid(0, saved);
        for (int i = 0; i < shown.size(); ++i)
            if (!drop[static_cast<size_t>(i)]) out << shown[i];
        return writeOut(path, out);
    }

    QHash<QString, int> inFile, listed, removed;
    for (const QString& l : file) ++inFile[l];
    for (const QString& l : shown) ++listed[l];
    for (int i = 0; i < shown.size(); ++i)
        if (drop[static_cast<size_t>(i)]) ++removed[shown[i]];
    // Copies of a line beyond those shown were saved meanwhile; saves put them in front.
    QHash<QString, int> fresh;
    for (auto it = inFile.cbegin(); it != inFile.cend(); ++it)
        fresh.insert(it.key(), std::max(0, it.value() - listed.value(it.key())));
    for (const QString& l : file) {
        int& n = fresh[l];
        if (n > 0) {
            out << l;
            --n;
        }
    }
    // Of the lines shown, keep as many copies as the file still has, less those chosen.
    QHash<QString, int> keep;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        keep.insert(it.key(), std::max(0, std::min(inFile.value(it.key()), it.value()) -
                                              removed.value(it.key())));
    for (int i = 0; i < shown.size(); ++i) {
        if (drop[static_cast<size_t>(i)]) continue;
        int& n = keep[shown[i]];
        if (n > 0) {
            out << shown[i];
            --n;
        }
    }
    return writeOut(path, out);
}

QString recoveryLine(const QDateTime& now) {
    return QStringLiteral("Obnovení souboru s výsledky: ") + czechDate(now.date()) +
           czechTime(now.time()) + QString(57, QChar('*'));
}

namespace {

QList<int> selectedRows(const ui::ListBox& list) {
    QList<int> rows;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) rows << i;
    return rows;
}

// Shows `now`, the file as read again, in `list`, which showed `shown` before the lines at
// `rows` were deleted from the file. Usually `now` is what the list holds without them, maybe
// with lines saved meanwhile in front: then only those lines are taken out and put in, rather
// than tens of thousands of lines cleared and added. Either way the list stands as one filled
// anew: every line of the file, none chosen, the first line at the top.
void showAfterDeletion(ui::ListBox& list, const QStringList& shown, const QList<int>& rows,
                       const QStringList& now) {
    QStringList kept = shown;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) kept.removeAt(*it);
    const qsizetype saved = now.size() - kept.size();
    if (list.ListCount() == shown.size() && rows.size() <= 1000 && saved >= 0 &&
        std::equal(kept.cbegin(), kept.cend(), now.cbegin() + saved)) {
        for (auto it = rows.crbegin(); it != rows.crend(); ++it) list.RemoveItem(*it);
        list.insertItems(0, now.mid(0, saved));
        list.setListIndex(-1);
        list.scrollToTop();
        return;
    }
    list.Clear();
    list.addItems(now);
}

}  // namespace

ResultsEraser::ResultsEraser()
    : ResultsWindow(kName, {.tabs = {{.caption = "Společné výsledky...", .list = "List1"},
                                     {.caption = "Výsledky jednotlivců...", .list = "List3"}},
                            .plainFilesOnly = true}) {}

void ResultsEraser::setup() {
    auto& tabs = setupWindow(QStringLiteral("MAZÁNÍ výsledků testů:"));
    QWidget* shared = tabs.page(0);
    auto& l1 = addIn<ui::ListBox>(shared, "List1", 120, 120, 11400, 4740);
    l1.setMultiSelect(2);
    l1.setUniformItemSizes(true);  // tens of thousands of lines: none is measured on its own
    auto& c5 = addIn<ui::CommandButton>(shared, "Command5", 120, 4980, 2000, 495);
    c5.setCaption(QStringLiteral("Smazat označené"));
    // It reloads this tab's list, so it sits here rather than under "Obnovit" of the other tab.
    auto& c3 = addIn<ui::CommandButton>(shared, "Command3", 2280, 4980, 1215, 495);
    c3.setCaption(QStringLiteral("Obnovit"));

    QWidget* users = tabs.page(1);
    addUserPicker(users);
    addSortOptions(users);
    addAllUsersButton(users, 120, 4740, 2600, 495);
    auto& l3 = addIn<ui::ListBox>(users, "List3", 2880, 120, 8640, 4680);
    l3.setMultiSelect(2);
    l3.setUniformItemSizes(true);
    auto& c7 = addIn<ui::CommandButton>(users, "Command7", 2880, 4920, 1560, 495);
    c7.setCaption(QStringLiteral("Obnovit"));
    auto& c8 = addIn<ui::CommandButton>(users, "Command8", 4560, 4920, 1800, 495);
    c8.setCaption(QStringLiteral("Smazat označené"));
    auto& c9 = addIn<ui::CommandButton>(users, "Command9", 6480, 4920, 1800, 495);
    c9.setCaption(QStringLiteral("Smazat uživatele"));
    addFooter();

    auto& program = addMenu("program", QStringLiteral("Program"));
    addItem(program, "zavrit", QStringLiteral("Zavřít")).Click = [this] { Unload(); };
    addItem(program, "nic", "-");
    addItem(program, "konec", QStringLiteral("Konec")).Click = [] { ui::app().end(); };
    wire(addMenuAction("hledat", QStringLiteral("Vyhledat")), *this, windows::SearchWindow,
         Leave::Stay);
    addMenuAction("napoveda", QStringLiteral("Nápověda")).Click = [] { userManual(); };

    c3.Click = [this] {
        if (readAll()) showTotal(control<ui::ListBox>("List1").ListCount());
    };
    c5.Click = [this] { Command5_Click(); };
    c7.Click = [this] { Command7_Click(); };
    c8.Click = [this] { Command8_Click(); };
    c9.Click = [this] { Command9_Click(); };
}

void ResultsEraser::Form_Load() {
    if (!openUsersFolder()) return;
    if (!readAll()) return;  // the user count keeps its design text until a refresh
    showTotal(control<ui::ListBox>("List1").ListCount());
    showUserCount();
}

namespace {
QString recoveryLineNow() {
    return recoveryLine(platform::clock().now());
}

// The all-results file; a missing one is reported and made anew, holding only the recovery
// line when a deletion found it gone.
bool readAllFile(QStringList& lines, bool afterDeletion) {
    const ResultsRead read = readAllResults(lines);
    if (read == ResultsRead::Missing) reportNoResults(afterDeletion ? recoveryLineNow : nullptr);
    return read == ResultsRead::Read;
}
}  // namespace

bool ResultsEraser::readAll() {
    auto& l1 = control<ui::ListBox>("List1");
    l1.Clear();
    QStringList lines;
    if (!readAllFile(lines, false)) return false;
    l1.addItems(lines);
    return true;
}

void ResultsEraser::disableDeleteWithoutUser() {
    if (!userChosen()) control<ui::CommandButton>("Command8").setEnabled(false);
}

void ResultsEraser::File1_Click() {
    setSortEnabled(true);
    showChosenUser();
    if (userChosen()) control<ui::CommandButton>("Command8").setEnabled(true);
}

void ResultsEraser::Command4_Click() {
    ResultsWindow::Command4_Click();
    disableDeleteWithoutUser();
}

void ResultsEraser::Command5_Click() {
    auto& l1 = control<ui::ListBox>("List1");
    if (l1.ListIndex() < 0) return;
    const QStringList shown = l1.items();
    const QList<int> rows = selectedRows(l1);
    switch (eraseResultLines(allResultsPath(), shown, rows)) {
        case EraseOutcome::Written:
            break;
        case EraseOutcome::Missing: {
            l1.Clear();
            QStringList lines;
            if (readAllFile(lines, true)) l1.addItems(lines);
            return;
        }
        case EraseOutcome::Locked:
        case EraseOutcome::Failed:
            writeErrorBox();
            return;
    }
    QStringList lines;
    if (!readAllFile(lines, true)) {
        l1.Clear();
        return;
    }
    showAfterDeletion(l1, shown, rows, lines);
    showTotal(l1.ListCount());
}

void ResultsEraser::Command7_Click() {
    reloadUsers();
    disableDeleteWithoutUser();
}

void ResultsEraser::Command8_Click() {
    if (control<ui::OptionButton>("Option2").Value() &&
        ui::MsgBox(QStringLiteral("Mazání v tomto režimu zobrazení výsledků sestupně způsobí "
                                  "přepsání výsledků v chronologickém zápisu. Chtete pokračovat?"),
                   ui::vbYesNo, QStringLiteral("Dotaz")) != ui::vbYes)
        return;
    auto& l3 = control<ui::ListBox>("List3");
    if (l3.ListIndex() < 0) return;
    const QString path = chosenUserPath();
    if (path.isEmpty()) {
        ui::MsgBox(QStringLiteral("Nejsou vybrány žádné položky k vymazání!"), ui::vbCritical,
                   QStringLiteral("Chyba výběru"));
        return;
    }
    const QStringList shown = l3.items();
    const QList<int> rows = selectedRows(l3);
    switch (eraseResultLines(path, shown, rows)) {
        case EraseOutcome::Written:
            break;
        case EraseOutcome::Missing:  // deleted meanwhile: it is not made again
            l3.Clear();
            return;
        case EraseOutcome::Locked:
        case EraseOutcome::Failed:
            writeErrorBox();
            return;
    }
    showAfterDeletion(l3, shown, rows, readResultFile(path));
    showTotal(l3.ListCount());
}

void ResultsEraser::Command9_Click() {
    auto& file1 = control<ui::FileListBox>("File1");
    const QString name = file1.FileName();
    if (name.isEmpty()) {
        ui::MsgBox(QStringLiteral("Musíte vybrat uživatele, kterého chcete smazat!"),
                   ui::vbCritical, QStringLiteral("Smazat uživatele"));
        return;
    }
    const QString shownPath = QDir::toNativeSeparators(file1.Path() + QLatin1Char('/') + name);
    if (ui::MsgBox(QStringLiteral("Opravdu chcete smazat vybraného uživatele včetně jeho "
                                  "uložených výsledků? ") +
                       shownPath,
                   ui::vbYesNo, QStringLiteral("Dotaz")) == ui::vbYes) {
        const QString path = chosenUserPath();
        if (path.isEmpty()) return;
        {
            // Not while a save rewrites the file, or the save would bring it back.
            const auto lock = lockResults();
            if (!lock) {
                writeErrorBox();
                return;
            }
            if (!common::removeUserFile(path)) return;
        }
        readUsersFolder();
        control<ui::ListBox>("List3").Clear();
        showUserCount();
        clearTotal();
    }
    disableDeleteWithoutUser();
}

}  // namespace shell
