#include "shell/results/results_viewer.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <algorithm>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "common/version.h"
#include "core/czech_format.h"
#include "core/gradient.h"
#include "core/results_files.h"
#include "core/site.h"
#include "core/state.h"
#include "platform/services.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"
#include "ui/printer.h"
#include "ui/tab_control.h"

namespace shell {

using namespace core;

namespace {

// The all-results file is missing: say so and make it empty.
void reportNoResults() {
    ui::MsgBox(QStringLiteral("V databázi nejsou zatím žádné výsledky!"), ui::vbCritical,
               QStringLiteral("Chyba výběru"));
    QDir().mkpath(usersResultsFolder());
    QFile f(allResultsPath());
    if (f.open(QIODevice::Append)) f.close();
}

}  // namespace

void ResultsViewer::setup() {
    setCaption(QStringLiteral("FLAVINKA - Výsledky testů:"));
    setClientSize(12000, 8000);
    useGradientBackground(*this);

    auto& tabs = add<ui::TabControl>(
        "SSTab1", 120, 120, 11760, 6000,
        QStringList{QStringLiteral("všichni - podle výsledků sestupně"),
                    QStringLiteral("všichni - chronologicky"), QStringLiteral("jednotlivci")});
    // Tens of thousands of lines of one height: measuring each would take most of a second.
    addIn<ui::ListBox>(tabs.page(0), "List2", 120, 120, 11400, 5300).setUniformItemSizes(true);
    addIn<ui::ListBox>(tabs.page(1), "List1", 120, 120, 11400, 5300).setUniformItemSizes(true);
    QWidget* t2 = tabs.page(2);
    addIn<ui::Label>(t2, "Label4", 120, 120, 2600, 255)
        .setCaption(QStringLiteral("Vyber uživatele:"));
    auto& file1 = addIn<ui::FileListBox>(t2, "File1", 120, 400, 2600, 3300);
    file1.setUniformItemSizes(true);
    addIn<ui::Label>(t2, "Label5", 120, 3760, 2600, 255).setCaption(QStringLiteral("--------"));
    addIn<ui::ListBox>(t2, "List3", 2880, 120, 8640, 5300).setUniformItemSizes(true);
    auto& o1 = addIn<ui::OptionButton>(t2, "Option1", 120, 4060, 2700, 255,
                                       QStringLiteral("řadit chronologicky"));
    auto& o2 = addIn<ui::OptionButton>(t2, "Option2", 120, 4330, 2700, 255,
                                       QStringLiteral("řadit podle výsledků sestupně"));
    o1.setChecked(true);
    auto& c3 = addIn<ui::CommandButton>(t2, "Command3", 120, 4680, 2600, 375);
    c3.setCaption(QStringLiteral("Obnovit"));
    auto& c4 = addIn<ui::CommandButton>(t2, "Command4", 120, 5100, 2600, 420);
    c4.setCaption(QStringLiteral("Zobrazit výsledky všech uživatelů"));
    c4.setStyleSheet(QStringLiteral("font-size: 7pt"));

    styleOnGradient(add<ui::Label>("Label1", 120, 6260, 1800, 255));
    control<ui::Label>("Label1").setCaption(QStringLiteral("Celkem záznamů:"));
    styleOnGradient(add<ui::Label>("Label2", 1980, 6260, 900, 255));
    auto& check =
        add<ui::CheckBox>("Check1", 3000, 6240, 2800, 255, QStringLiteral("automaticky obnovovat"));
    styleOnGradient(check);
    auto& c1 = add<ui::CommandButton>("Command1", 120, 6700, 2200, 495);
    c1.setCaption(QStringLiteral("Obnovit přehledy"));
    auto& c6 = add<ui::CommandButton>("Command6", 2500, 6700, 4200, 495);
    c6.setCaption(QStringLiteral("Výsledky ON-LINE na >> ") + QUrl(siteUrl(QString())).host());
    c6.setHover(QColor(210, 250, 10));
    auto& c2 = add<ui::CommandButton>("Command2", 10200, 6700, 1680, 495);
    c2.setCaption(QStringLiteral("Zavřít"));
    c2.setHover(QColor(200, 0, 120));
    setCancelButton(&c2);
    styleOnGradient(add<ui::Label>("Label3", 120, 7400, 8000, 255));
    auto& timer = addTimer("Timer1", 30000, false);

    auto& menu = addMenu("mTisk", QStringLiteral("Tisk"));
    addItem(menu, "t_vysledky", QStringLiteral("Tisk - řazené podle výsledků"),
            QKeySequence(QStringLiteral("Ctrl+T")))
        .Click = [this] {
        const QStringList l = control<ui::ListBox>("List2").items();
        printList(QStringLiteral("Výsledky testů z programu FLAVINKA - Chlorovka - řazené podle "
                                 "výsledků (sestupně)"),
                  l, static_cast<int>(l.size()));
    };
    addItem(menu, "tisk", QStringLiteral("Tisk - řazené chronologicky"),
            QKeySequence(QStringLiteral("Ctrl+P")))
        .Click = [this] {
        const QStringList l = control<ui::ListBox>("List1").items();
        printList(QStringLiteral("Výsledky testů z programu FLAVINKA - Chlorovka - řazené "
                                 "chronologicky (sestupně)"),
                  l, static_cast<int>(l.size()));
    };
    addItem(menu, "t_jednotl", QStringLiteral("Tisk - jednotlivci"),
            QKeySequence(QStringLiteral("Ctrl+J")))
        .Click = [this] {
        const QStringList l = control<ui::ListBox>("List3").items();
        if (l.isEmpty()) {
            ui::MsgBox(QStringLiteral("Není co tisknout! Nejprve zobrazte výsledky."),
                       ui::vbExclamation, QStringLiteral("Výsledky"));
            return;
        }
        printList(QStringLiteral("Výsledky testů z programu FLAVINKA - Chlorovka - řazené podle "
                                 "jmen uživatelů"),
                  l, static_cast<int>(l.size() - l.count(separatorLine())));
    };

    tabs.Click = [this, &tabs] {
        auto& label = control<ui::Label>("Label2");
        if (tabs.Tab() == 2)
            label.setCaption(QString());
        else
            label.setCaption(QString::number(
                control<ui::ListBox>(tabs.Tab() == 0 ? "List2" : "List1").ListCount()));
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
        control<ui::OptionButton>("Option1").setEnabled(true);
        control<ui::OptionButton>("Option2").setEnabled(true);
        refreshUserList();
        control<ui::ListBox>("List3").Clear();
        control<ui::Label>("Label2").setCaption(QString());
    };
    c4.Click = [this] { Command4_Click(); };
    c1.Click = [this] { Command1_Click(); };
    c6.Click = [] { openSitePage(QStringLiteral("/vysledky/index.php")); };
    c2.Click = [this] { Unload(); };
    check.Click = [this, &check, &timer] { timer.setEnabled(check.Value() == ui::vbChecked); };
    timer.onTimer = [this] { Timer1_Timer(); };
}

void ResultsViewer::refreshUserList() {
    auto& file1 = control<ui::FileListBox>("File1");
    showUsersFolder(file1);
    control<ui::Label>("Label5").setCaption(QStringLiteral("Počet uživatelů: ") +
                                            QString::number(file1.ListCount()));
}

bool ResultsViewer::readAll() {
    auto& l1 = control<ui::ListBox>("List1");
    auto& l2 = control<ui::ListBox>("List2");
    QStringList lines;
    try {
        lines = common::readLines(allResultsPath());
    } catch (const common::RuntimeError& e) {
        l1.Clear();
        l2.Clear();
        shownAll_.clear();
        shownByScore_.clear();
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound)
            reportNoResults();
        return false;
    }
    // A refresh mostly finds the file as shown, or with a few lines that saves put in front:
    // those are added to the lists as they stand (the new lines first, each also at its place
    // in the score order), rather than tens of thousands of lines cleared, sorted and added.
    const qsizetype added = lines.size() - shownAll_.size();
    if (!shownAll_.isEmpty() && added >= 0 && added <= 1000 &&
        std::equal(shownAll_.cbegin(), shownAll_.cend(), lines.cbegin() + added)) {
        const QStringList fresh = lines.mid(0, added);
        l1.insertItems(0, fresh);
        for (const QString& line : fresh) {
            // In front of the lines it does not exceed, as a stable sort puts a newer line.
            const auto at = std::partition_point(
                shownByScore_.cbegin(), shownByScore_.cend(), [&line](const QString& s) {
                    return QString::compare(s, line, Qt::CaseSensitive) > 0;
                });
            const auto row = static_cast<int>(at - shownByScore_.cbegin());
            shownByScore_.insert(row, line);
            l2.insertItem(row, line);
        }
        shownAll_ = lines;
        for (ui::ListBox* l : {&l1, &l2}) {  // as a list filled anew stands
            l->setListIndex(-1);
            l->scrollToTop();
        }
        return true;
    }
    l1.Clear();
    l2.Clear();
    l1.addItems(lines);
    shownAll_ = lines;
    sortDescending(lines);
    l2.addItems(lines);
    shownByScore_ = lines;
    return true;
}

void ResultsViewer::Form_Load() {
    QDir().mkpath(usersResultsFolder());
    refreshUserList();
    control<ui::Label>("Label3").setCaption(common::versionText());
    if (!readAll()) return;
    control<ui::Label>("Label2").setCaption(
        QString::number(control<ui::ListBox>("List1").ListCount()));
}

namespace {
// `name` as the file list box lists the folder, so it is spelled as on the disk.
QStringList readUserFile(const QString& folder, const QString& name) {
    try {
        return common::readLines(folder + QLatin1Char('/') + name);
    } catch (const common::RuntimeError&) {
        return {};  // deleted or locked since the list was read: shown empty
    }
}
QStringList readUserFile(const QString& name) {
    return readUserFile(usersResultsFolder(), name);
}
}  // namespace

void ResultsViewer::File1_Click() {
    control<ui::OptionButton>("Option1").setEnabled(true);
    control<ui::OptionButton>("Option2").setEnabled(true);
    const QString name = control<ui::FileListBox>("File1").FileName();
    if (name.isEmpty()) {
        ui::MsgBox(QStringLiteral("Nejsou žádné výsledky!"), ui::vbCritical,
                   QStringLiteral("Výběr"));
        return;
    }
    QStringList lines = readUserFile(name);
    if (control<ui::OptionButton>("Option2").Value()) sortDescending(lines);
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    l3.addItems(lines);
    control<ui::Label>("Label2").setCaption(QString::number(l3.ListCount()));
    l3.AddItem(separatorLine());
}

void ResultsViewer::Command4_Click() {
    refreshUserList();
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    auto& file1 = control<ui::FileListBox>("File1");
    const QString folder = file1.Path();
    QStringList all;
    for (int i = 0; i < file1.ListCount(); ++i) {
        all += readUserFile(folder, file1.List(i));
        all << separatorLine();
    }
    l3.addItems(all);
    control<ui::OptionButton>("Option1").setEnabled(false);
    control<ui::OptionButton>("Option2").setEnabled(false);
    control<ui::Label>("Label2").setCaption(QString::number(l3.ListCount() - file1.ListCount()));
}

void ResultsViewer::Command1_Click() {
    control<ui::Label>("Label2").setCaption(QString());
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    if (!readAll()) return;
    const QString name = control<ui::FileListBox>("File1").FileName();
    if (name.isEmpty()) return;
    QStringList lines = readUserFile(name);
    if (control<ui::OptionButton>("Option2").Value()) sortDescending(lines);
    l3.addItems(lines);
    const int tab = control<ui::TabControl>("SSTab1").Tab();
    const char* shown = tab == 0 ? "List2" : tab == 1 ? "List1" : "List3";
    control<ui::Label>("Label2").setCaption(
        QString::number(control<ui::ListBox>(shown).ListCount()));
    l3.AddItem(separatorLine());
}

void ResultsViewer::Timer1_Timer() {
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    if (!readAll()) return;
    control<ui::Label>("Label2").setCaption(
        QString::number(control<ui::ListBox>("List1").ListCount()));
    const QString name = control<ui::FileListBox>("File1").FileName();
    if (name.isEmpty()) return;
    QStringList lines = readUserFile(name);
    if (control<ui::OptionButton>("Option2").Value()) sortDescending(lines);
    l3.addItems(lines);
}

QString ResultsViewer::printedBy() const {
    // Never load the test menu just to read its box: a hidden load would add a history entry.
    if (ui::Form* menu = ui::forms().find("Form46"))
        if (auto* box = menu->find<ui::TextBox>("Text1")) return box->Text();
    if (!state().jmeno.isEmpty()) return state().jmeno;
    return platform::systemInfo().logonName();
}

void ResultsViewer::printList(const QString& heading, const QStringList& lines, int count) {
    ui::Printer printer;
    if (!ui::dialogs().printerDialog(printer.device())) {
        ui::MsgBox(QStringLiteral("Tisk byl stornován!"), ui::vbExclamation,
                   QStringLiteral("Storno"));
        return;
    }
    const QDateTime now = platform::clock().now();
    printer.Print(heading);
    printer.Print(separatorLine());
    for (const QString& l : lines) printer.Print(l);
    printer.Print(separatorLine());
    printer.Print(QStringLiteral("Počet záznamů: ") + QString::number(count));
    printer.Print(QStringLiteral("Vytisknuto dne: ") + czechDate(now.date()) +
                  QStringLiteral("  |  ") + czechTime(now.time()));
    printer.Print(QStringLiteral("Vytiskl: ") + printedBy());
    printer.EndDoc();
}

}  // namespace shell
