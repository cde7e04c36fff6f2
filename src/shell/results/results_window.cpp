/*
 * Builds and runs what the windows over the results files have in common, leaving readAll and
 * File1_Click to the derived window. On the users tab the name picked in File1 becomes a path, the
 * lines read from it are sorted if asked and put into List3, and Label2 carries the count.
 * Controls are looked up by name at run time, so the building methods must have made File1, List3,
 * Label2 and the option buttons before a handler needs them. traits_ is fixed at construction and
 * selects the differences between windows.
 */
#include "shell/results/results_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <utility>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "common/user_data.h"
#include "common/version.h"
#include "core/content_stop.h"
#include "core/results_files.h"
#include "core/site.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"
#include "ui/gradient.h"
#include "ui/tab_control.h"

namespace shell {

using namespace core;

ResultsRead readAllResults(QStringList& lines) {
    try {
        // `lines` is assigned after the whole read has succeeded; on Missing or Failed it keeps
        // what it held before.
        lines = common::readLines(allResultsPath());
        return ResultsRead::Read;
    } catch (const common::RuntimeError& e) {
        return isMissing(e) ? ResultsRead::Missing : ResultsRead::Failed;
    }
}

void reportNoResults(QString (*remadeLine)()) {
    ui::MsgBox(QStringLiteral("V databázi nejsou zatím žádné výsledky!"), ui::vbCritical,
               QStringLiteral("Chyba výběru"));
    common::makeFolders(usersResultsFolder());
    if (remadeLine) {
        // Made anew only while still missing: a copy may have saved a line meanwhile.
        const auto lock = lockResults();
        // Without the lock nothing is written, since the file could then appear between this test
        // and the write.
        if (lock && !common::fileExists(allResultsPath())) {
            // A failed write is passed over in silence: the user has already been told that there
            // are no results.
            try {
                common::writeLines(allResultsPath(), {remadeLine()});
            } catch (const common::RuntimeError&) {
            }
        }
    } else {
        common::createFile(allResultsPath());
    }
}

ResultsWindow::ResultsWindow(const char* name, Traits traits)
    : ui::Form(name), traits_(std::move(traits)) {}

ui::TabControl& ResultsWindow::setupWindow(const QString& caption) {
    setCaption(caption);
    setClientSize(12000, 8000);
    useGradientBackground(*this);
    QStringList captions;
    for (const Tab& t : traits_.tabs) captions << QString::fromUtf8(t.caption);
    // The captions go in the order of traits_.tabs, so a tab's index in SSTab1 is also its index
    // there; showViewCount depends on it.
    auto& tabs = add<ui::TabControl>("SSTab1", 120, 120, 11760, 6000, captions);
    tabs.Click = [this, &tabs] {
        // With three tabs, indexes 0 and 1 show the count of their list, while index 2, the users
        // tab, blanks the total.
        if (tabs.Tab() == tabs.Tabs() - 1)
            clearTotal();
        else
            showViewCount();
    };
    return tabs;
}

void ResultsWindow::addUserPicker(QWidget* tab) {
    auto& caption = addIn<ui::Label>(tab, "Label4", 120, 120, 2600, 255);
    caption.setCaption(QStringLiteral("Vyber uživatele:"));
    auto& file1 = addIn<ui::FileListBox>(tab, "File1", 120, 400, 2600, 3300);
    file1.setBuddy(caption);
    file1.setUniformItemSizes(true);
    addIn<ui::Label>(tab, "Label5", 120, 3760, 2600, 255).setCaption(QStringLiteral("--------"));
    file1.Click = [this] { File1_Click(); };
}

void ResultsWindow::addSortOptions(QWidget* tab) {
    auto& o1 = addIn<ui::OptionButton>(tab, "Option1", 120, 4060, 2700, 255,
                                       QStringLiteral("řadit chronologicky"));
    auto& o2 = addIn<ui::OptionButton>(tab, "Option2", 120, 4330, 2700, 255,
                                       QStringLiteral("řadit podle výsledků sestupně"));
    // Checked before the Click handlers are attached, so this first choice cannot run optionClick,
    // which needs File1, List3 and Label2 to exist.
    o1.setChecked(true);
    // The order applies when a user is chosen next.
    auto optionClick = [this] {
        // Rereading the folder drops the chosen user, so the lines in the former order and their
        // total must go too.
        readUsersFolder();
        control<ui::ListBox>("List3").Clear();
        clearTotal();
    };
    o1.Click = optionClick;
    o2.Click = optionClick;
}

void ResultsWindow::addAllUsersButton(QWidget* tab, int left, int top, int width, int height) {
    auto& c4 = addIn<ui::CommandButton>(tab, "Command4", left, top, width, height);
    c4.setCaption(QStringLiteral("Zobrazit výsledky všech uživatelů"));
    c4.setStyleSheet(QStringLiteral("font-size: 7pt"));
    c4.Click = [this] { Command4_Click(); };
}

void ResultsWindow::addFooter() {
    // A list fills its tab, with no caption of its own: the tab's caption names it.
    for (const Tab& t : traits_.tabs)
        control<ui::ListBox>(QString::fromUtf8(t.list))
            .setAccessibleName(QString::fromUtf8(t.caption));
    auto& label1 = add<ui::Label>("Label1", 120, 6260, 1800, 255);
    styleOnGradient(label1);
    label1.setCaption(QStringLiteral("Celkem záznamů:"));
    styleOnGradient(add<ui::Label>("Label2", 1980, 6260, 900, 255));
    auto& check =
        add<ui::CheckBox>("Check1", 3000, 6240, 2800, 255, QStringLiteral("automaticky obnovovat"));
    styleOnGradient(check);
    auto& c1 = add<ui::CommandButton>("Command1", 120, 6700, 2200, 495);
    c1.setCaption(QStringLiteral("Obnovit přehledy"));
    if (traits_.siteButton) {
        auto& c6 = add<ui::CommandButton>("Command6", 2500, 6700, 4200, 495);
        c6.setCaption(QStringLiteral("Výsledky ON-LINE na >> ") + QUrl(siteUrl(QString())).host());
        c6.setHover(QColor(210, 250, 10));
        c6.Click = [] { openSitePage(QStringLiteral("/vysledky/index.php")); };
    }
    auto& c2 = add<ui::CommandButton>("Command2", 10200, 6700, 1680, 495);
    c2.setCaption(QStringLiteral("Zavřít"));
    if (traits_.closeHover.isValid()) c2.setHover(traits_.closeHover);
    setCancelButton(&c2);
    auto& label3 = add<ui::Label>("Label3", 120, 7400, 8000, 255);
    styleOnGradient(label3);
    label3.setCaption(common::versionText());
    auto& timer = addTimer("Timer1", 30000, false);

    c1.Click = [this] { Command1_Click(); };
    c2.Click = [this] { Unload(); };
    // Ticking the box enables the timer, whose ticks go through the virtual Timer1_Timer; by
    // default that does the same as Command1.
    check.Click = [&check, &timer] { timer.setEnabled(check.Value() == ui::vbChecked); };
    timer.onTimer = [this] { Timer1_Timer(); };
}

void ResultsWindow::Command4_Click() {
    // File1 is filled afresh first, so that the paths below come from the folder as it is now.
    readUsersFolder();
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    auto& file1 = control<ui::FileListBox>("File1");
    const QString folder = file1.Path();
    QStringList paths;
    for (const QString& name : file1.items()) paths << folder + QLatin1Char('/') + name;
    QStringList all;
    for (const QStringList& lines : readResultFiles(paths)) {
        all += lines;
        all << separatorLine();
    }
    l3.addItems(all);
    // Each file keeps its own order here, so the order buttons are disabled; reloadUsers enables
    // them again.
    setSortEnabled(false);
    // One separator row follows each file, so the number of files is taken off: three users with
    // 4, 0 and 6 lines give 13 rows, and 13 - 3 = 10 is shown. This needs readResultFiles to
    // return one list for each path, even an empty one.
    showTotal(l3.ListCount() - file1.ListCount());
}

void ResultsWindow::Command1_Click() {
    // The total and List3 are emptied before anything is read, so an early return leaves no old
    // data in them.
    clearTotal();
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    if (!readAll()) return;
    if (!userChosen()) return;
    l3.addItems(chosenUserLines());
    // Counted before endUserLines can add its row: 5 lines show as 5 though List3 may then hold 6.
    // The count is that of the tab in front, which need not be the users tab.
    showViewCount();
    endUserLines();
}

bool ResultsWindow::openUsersFolder() {
    common::makeFolders(usersResultsFolder());
    return showUsersFolder(control<ui::FileListBox>("File1"));
}

void ResultsWindow::readUsersFolder() {
    showUsersFolder(control<ui::FileListBox>("File1"));
    if (traits_.countOnEveryRead) showUserCount();
}

void ResultsWindow::showUserCount() {
    control<ui::Label>("Label5").setCaption(
        QStringLiteral("Počet uživatelů: ") +
        QString::number(control<ui::FileListBox>("File1").ListCount()));
}

void ResultsWindow::reloadUsers() {
    setSortEnabled(true);
    readUsersFolder();
    control<ui::ListBox>("List3").Clear();
    clearTotal();
    // Needed for windows without countOnEveryRead; with it, readUsersFolder has already counted
    // and this changes nothing.
    showUserCount();
}

void ResultsWindow::setSortEnabled(bool on) {
    control<ui::OptionButton>("Option1").setEnabled(on);
    control<ui::OptionButton>("Option2").setEnabled(on);
}

bool ResultsWindow::userChosen() const {
    return !control<ui::FileListBox>("File1").FileName().isEmpty();
}

// An empty result stands for no choice as well as for a refused one. userChosen looks at the name
// alone, so it can be true while this is empty; code that writes the file back must test the path.
QString ResultsWindow::chosenUserPath() const {
    const QString name = control<ui::FileListBox>("File1").FileName();
    if (name.isEmpty()) return QString();
    if (traits_.plainFilesOnly && !common::isSafeName(name)) return QString();
    const QString path = usersResultsFolder() + QLatin1Char('/') + name;
    if (traits_.plainFilesOnly && QFileInfo(path).isSymLink()) return QString();
    return path;
}

QStringList ResultsWindow::chosenUserLines() const {
    QStringList lines = readResultFile(chosenUserPath());
    // With Option1 the lines stay as read, so the chronological order is simply the order of the
    // file.
    if (control<ui::OptionButton>("Option2").Value()) sortDescending(lines);
    return lines;
}

void ResultsWindow::showChosenUser() {
    const QStringList lines = chosenUserLines();
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    l3.addItems(lines);
    showTotal(l3.ListCount());
    endUserLines();
}

void ResultsWindow::endUserLines() {
    if (traits_.separatorAfterUser) control<ui::ListBox>("List3").AddItem(separatorLine());
}

void ResultsWindow::showViewCount() {
    const int tab = control<ui::TabControl>("SSTab1").Tab();
    const auto at = static_cast<size_t>(tab);
    // An index outside the table throws from at() instead of reading past its end.
    showTotal(control<ui::ListBox>(QString::fromUtf8(traits_.tabs.at(at).list)).ListCount());
}

void ResultsWindow::showTotal(int count) {
    control<ui::Label>("Label2").setCaption(QString::number(count));
}

void ResultsWindow::clearTotal() {
    // Blank means that no count is shown, unlike "0", which is a counted empty list.
    control<ui::Label>("Label2").setCaption(QString());
}

}  // namespace shell
