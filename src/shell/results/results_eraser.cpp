#include "shell/results/results_eraser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <vector>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "common/version.h"
#include "core/czech_format.h"
#include "core/gradient.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/results_files.h"
#include "core/services.h"
#include "platform/services.h"
#include "ui/app.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"
#include "ui/tab_control.h"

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
        const bool missing =
            e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound;
        return missing ? EraseOutcome::Missing : EraseOutcome::Failed;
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

void ResultsEraser::setup() {
    setCaption(QStringLiteral("MAZÁNÍ výsledků testů:"));
    setClientSize(12000, 8000);
    useGradientBackground(*this);
    setupTabs();

    styleOnGradient(add<ui::Label>("Label1", 120, 6260, 1800, 255));
    control<ui::Label>("Label1").setCaption(QStringLiteral("Celkem záznamů:"));
    styleOnGradient(add<ui::Label>("Label2", 1980, 6260, 900, 255));
    auto& check =
        add<ui::CheckBox>("Check1", 3000, 6240, 2800, 255, QStringLiteral("automaticky obnovovat"));
    styleOnGradient(check);
    auto& c1 = add<ui::CommandButton>("Command1", 120, 6700, 2200, 495);
    c1.setCaption(QStringLiteral("Obnovit přehledy"));
    auto& c2 = add<ui::CommandButton>("Command2", 10200, 6700, 1680, 495);
    c2.setCaption(QStringLiteral("Zavřít"));
    setCancelButton(&c2);
    styleOnGradient(add<ui::Label>("Label3", 120, 7400, 8000, 255));
    auto& timer = addTimer("Timer1", 30000, false);

    auto& program = addMenu("program", QStringLiteral("Program"));
    addItem(program, "zavrit", QStringLiteral("Zavřít")).Click = [this] { Unload(); };
    addItem(program, "nic", "-");
    addItem(program, "konec", QStringLiteral("Konec")).Click = [] { ui::app().end(); };
    wire(addMenuAction("hledat", QStringLiteral("Vyhledat")), *this, "Form105", Leave::Stay);
    addMenuAction("napoveda", QStringLiteral("Nápověda")).Click = [] { userManual(); };

    c1.Click = [this] { Command1_Click(); };
    c2.Click = [this] { Unload(); };
    check.Click = [&check, &timer] { timer.setEnabled(check.Value() == ui::vbChecked); };
    timer.onTimer = [this] { Command1_Click(); };
}

void ResultsEraser::setupTabs() {
    auto& tabs = add<ui::TabControl>("SSTab1", 120, 120, 11760, 6000,
                                     QStringList{QStringLiteral("Společné výsledky..."),
                                                 QStringLiteral("Výsledky jednotlivců...")});
    QWidget* t0 = tabs.page(0);
    auto& l1 = addIn<ui::ListBox>(t0, "List1", 120, 120, 11400, 4740);
    l1.setMultiSelect(2);
    l1.setUniformItemSizes(true);  // tens of thousands of lines: none is measured on its own
    auto& c5 = addIn<ui::CommandButton>(t0, "Command5", 120, 4980, 2000, 495);
    c5.setCaption(QStringLiteral("Smazat označené"));
    // It reloads this tab's list, so it sits here rather than under "Obnovit" of the other tab.
    auto& c3 = addIn<ui::CommandButton>(t0, "Command3", 2280, 4980, 1215, 495);
    c3.setCaption(QStringLiteral("Obnovit"));

    QWidget* t1 = tabs.page(1);
    addIn<ui::Label>(t1, "Label4", 120, 120, 2600, 255)
        .setCaption(QStringLiteral("Vyber uživatele:"));
    auto& file1 = addIn<ui::FileListBox>(t1, "File1", 120, 400, 2600, 3300);
    file1.setUniformItemSizes(true);
    addIn<ui::Label>(t1, "Label5", 120, 3760, 2600, 255).setCaption(QStringLiteral("--------"));
    auto& o1 = addIn<ui::OptionButton>(t1, "Option1", 120, 4060, 2700, 255,
                                       QStringLiteral("řadit chronologicky"));
    auto& o2 = addIn<ui::OptionButton>(t1, "Option2", 120, 4330, 2700, 255,
                                       QStringLiteral("řadit podle výsledků sestupně"));
    o1.setChecked(true);
    auto& c4 = addIn<ui::CommandButton>(t1, "Command4", 120, 4740, 2600, 495);
    c4.setCaption(QStringLiteral("Zobrazit výsledky všech uživatelů"));
    c4.setStyleSheet(QStringLiteral("font-size: 7pt"));
    auto& l3 = addIn<ui::ListBox>(t1, "List3", 2880, 120, 8640, 4680);
    l3.setMultiSelect(2);
    l3.setUniformItemSizes(true);
    auto& c7 = addIn<ui::CommandButton>(t1, "Command7", 2880, 4920, 1560, 495);
    c7.setCaption(QStringLiteral("Obnovit"));
    auto& c8 = addIn<ui::CommandButton>(t1, "Command8", 4560, 4920, 1800, 495);
    c8.setCaption(QStringLiteral("Smazat označené"));
    auto& c9 = addIn<ui::CommandButton>(t1, "Command9", 6480, 4920, 1800, 495);
    c9.setCaption(QStringLiteral("Smazat uživatele"));

    tabs.Click = [this, &tabs] {
        control<ui::Label>("Label2").setCaption(
            tabs.Tab() == 1 ? QString()
                            : QString::number(control<ui::ListBox>("List1").ListCount()));
    };
    file1.Click = [this] { File1_Click(); };
    auto optionClick = [this] {
        refreshUserList();
        control<ui::ListBox>("List3").Clear();
        control<ui::Label>("Label2").setCaption(QString());
    };
    o1.Click = optionClick;
    o2.Click = optionClick;
    c3.Click = [this] {
        if (!readShared()) return;
        control<ui::Label>("Label2").setCaption(
            QString::number(control<ui::ListBox>("List1").ListCount()));
    };
    c4.Click = [this] { Command4_Click(); };
    c5.Click = [this] { Command5_Click(); };
    c7.Click = [this] { Command7_Click(); };
    c8.Click = [this] { Command8_Click(); };
    c9.Click = [this] { Command9_Click(); };
}

void ResultsEraser::Form_Load() {
    control<ui::Label>("Label3").setCaption(common::versionText());
    QDir().mkpath(usersResultsFolder());
    auto& file1 = control<ui::FileListBox>("File1");
    try {
        file1.setPattern(QStringLiteral("*.txt"));
        file1.setPath(usersResultsFolder());
    } catch (const common::RuntimeError&) {
        return;
    }
    if (!readShared()) return;  // the user count keeps its design text until a refresh
    control<ui::Label>("Label2").setCaption(
        QString::number(control<ui::ListBox>("List1").ListCount()));
    showUserCount();
}

bool ResultsEraser::readShared(bool afterDeletion) {
    auto& l1 = control<ui::ListBox>("List1");
    l1.Clear();
    QStringList lines;
    if (!readAllResults(lines, afterDeletion)) return false;
    l1.addItems(lines);
    return true;
}

bool ResultsEraser::readAllResults(QStringList& lines, bool afterDeletion) {
    try {
        lines = common::readLines(allResultsPath());
        return true;
    } catch (const common::RuntimeError& e) {
        if (e.number() != common::ErrFileNotFound && e.number() != common::ErrPathNotFound)
            return false;
    }
    ui::MsgBox(QStringLiteral("V databázi nejsou zatím žádné výsledky!"), ui::vbCritical,
               QStringLiteral("Chyba výběru"));
    QDir().mkpath(usersResultsFolder());
    if (afterDeletion) {
        // Made anew only while still missing: a copy may have saved a line meanwhile.
        const auto lock = lockResults();
        if (lock && !common::fileExists(allResultsPath())) {
            try {
                common::writeLines(allResultsPath(), {recoveryLine(platform::clock().now())});
            } catch (const common::RuntimeError&) {
            }
        }
    } else {
        QFile f(allResultsPath());
        if (f.open(QIODevice::Append)) f.close();
    }
    return false;
}

QString ResultsEraser::chosenUserPath() const {
    const QString name = control<ui::FileListBox>("File1").FileName();
    // Only a plain file of the users folder is ever written or deleted.
    if (!common::isSafeName(name)) return QString();
    const QString path = usersResultsFolder() + QLatin1Char('/') + name;
    if (QFileInfo(path).isSymLink()) return QString();
    return path;
}

void ResultsEraser::refreshUserList() {
    showUsersFolder(control<ui::FileListBox>("File1"));
}

void ResultsEraser::showUserCount() {
    control<ui::Label>("Label5").setCaption(
        QStringLiteral("Počet uživatelů: ") +
        QString::number(control<ui::FileListBox>("File1").ListCount()));
}

void ResultsEraser::disableDeleteWithoutUser() {
    if (control<ui::FileListBox>("File1").FileName().isEmpty())
        control<ui::CommandButton>("Command8").setEnabled(false);
}

void ResultsEraser::File1_Click() {
    control<ui::OptionButton>("Option1").setEnabled(true);
    control<ui::OptionButton>("Option2").setEnabled(true);
    QStringList lines = readResultFile(chosenUserPath());
    if (control<ui::OptionButton>("Option2").Value()) sortDescending(lines);
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    l3.addItems(lines);
    control<ui::Label>("Label2").setCaption(QString::number(l3.ListCount()));
    if (!control<ui::FileListBox>("File1").FileName().isEmpty())
        control<ui::CommandButton>("Command8").setEnabled(true);
}

void ResultsEraser::Command1_Click() {
    control<ui::Label>("Label2").setCaption(QString());
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    if (!readShared()) return;
    if (control<ui::FileListBox>("File1").FileName().isEmpty()) return;
    QStringList lines = readResultFile(chosenUserPath());
    if (control<ui::OptionButton>("Option2").Value()) sortDescending(lines);
    l3.addItems(lines);
    const bool shared = control<ui::TabControl>("SSTab1").Tab() == 0;
    control<ui::Label>("Label2").setCaption(
        QString::number(shared ? control<ui::ListBox>("List1").ListCount() : l3.ListCount()));
}

void ResultsEraser::Command4_Click() {
    refreshUserList();
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    auto& file1 = control<ui::FileListBox>("File1");
    const QString folder = file1.Path();
    QStringList all;
    for (int i = 0; i < file1.ListCount(); ++i) {
        all += readResultFile(folder + QLatin1Char('/') + file1.List(i));
        all << separatorLine();
    }
    l3.addItems(all);
    control<ui::OptionButton>("Option1").setEnabled(false);
    control<ui::OptionButton>("Option2").setEnabled(false);
    control<ui::Label>("Label2").setCaption(QString::number(l3.ListCount() - file1.ListCount()));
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
        case EraseOutcome::Missing:
            l1.Clear();
            readShared(true);
            return;
        case EraseOutcome::Locked:
        case EraseOutcome::Failed:
            writeErrorBox();
            return;
    }
    QStringList lines;
    if (!readAllResults(lines, true)) {
        l1.Clear();
        return;
    }
    showAfterDeletion(l1, shown, rows, lines);
    control<ui::Label>("Label2").setCaption(QString::number(l1.ListCount()));
}

void ResultsEraser::Command7_Click() {
    control<ui::OptionButton>("Option1").setEnabled(true);
    control<ui::OptionButton>("Option2").setEnabled(true);
    refreshUserList();
    control<ui::ListBox>("List3").Clear();
    control<ui::Label>("Label2").setCaption(QString());
    showUserCount();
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
    control<ui::Label>("Label2").setCaption(QString::number(l3.ListCount()));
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
            if (!QFile::remove(path)) return;
        }
        refreshUserList();
        control<ui::ListBox>("List3").Clear();
        showUserCount();
        control<ui::Label>("Label2").setCaption(QString());
    }
    disableDeleteWithoutUser();
}

}  // namespace shell
