#include "shell/results/results_viewer.h"

#include <algorithm>

#include "core/czech_format.h"
#include "core/results_files.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/printer.h"
#include "ui/tab_control.h"

namespace windows = core::windows;

namespace shell {

using namespace core;

// The menu items of the printouts, one a view.
struct ResultsPrintout {
    const char* item;
    const char* caption;
    const char* shortcut;
    const char* list;
    const char* order;     // how the heading says the lines are ordered
    bool perUser = false;  // nothing is printed of an empty list; separator lines are not counted
};

namespace {

constexpr ResultsPrintout kPrintouts[] = {
    {.item = "t_vysledky",
     .caption = "Tisk - řazené podle výsledků",
     .shortcut = "Ctrl+T",
     .list = "List2",
     .order = "řazené podle výsledků (sestupně)"},
    {.item = "tisk",
     .caption = "Tisk - řazené chronologicky",
     .shortcut = "Ctrl+P",
     .list = "List1",
     .order = "řazené chronologicky (sestupně)"},
    {.item = "t_jednotl",
     .caption = "Tisk - jednotlivci",
     .shortcut = "Ctrl+J",
     .list = "List3",
     .order = "řazené podle jmen uživatelů",
     .perUser = true},
};

}  // namespace

ResultsViewer::ResultsViewer()
    : ResultsWindow(kName,
                    {.tabs = {{.caption = "všichni - podle výsledků sestupně", .list = "List2"},
                              {.caption = "všichni - chronologicky", .list = "List1"},
                              {.caption = "jednotlivci", .list = "List3"}},
                     .siteButton = true,
                     .closeHover = QColor(200, 0, 120),
                     .countOnEveryRead = true,
                     .separatorAfterUser = true}) {}

void ResultsViewer::setup() {
    auto& tabs = setupWindow(QStringLiteral("FLAVINKA - Výsledky testů:"));
    // Tens of thousands of lines of one height: measuring each would take most of a second.
    addIn<ui::ListBox>(tabs.page(0), "List2", 120, 120, 11400, 5300).setUniformItemSizes(true);
    addIn<ui::ListBox>(tabs.page(1), "List1", 120, 120, 11400, 5300).setUniformItemSizes(true);
    QWidget* users = tabs.page(2);
    addUserPicker(users);
    addIn<ui::ListBox>(users, "List3", 2880, 120, 8640, 5300).setUniformItemSizes(true);
    addSortOptions(users);
    auto& c3 = addIn<ui::CommandButton>(users, "Command3", 120, 4680, 2600, 375);
    c3.setCaption(QStringLiteral("Obnovit"));
    c3.Click = [this] { reloadUsers(); };
    addAllUsersButton(users, 120, 5100, 2600, 420);
    addFooter();

    auto& menu = addMenu("mTisk", QStringLiteral("Tisk"));
    for (const ResultsPrintout& p : kPrintouts)
        addItem(menu, p.item, QString::fromUtf8(p.caption),
                QKeySequence(QString::fromUtf8(p.shortcut)))
            .Click = [this, &p] { print(p); };
}

bool ResultsViewer::readAll() {
    auto& l1 = control<ui::ListBox>("List1");
    auto& l2 = control<ui::ListBox>("List2");
    QStringList lines;
    if (const ResultsRead read = readAllResults(lines); read != ResultsRead::Read) {
        l1.Clear();
        l2.Clear();
        shownAll_.clear();
        shownByScore_.clear();
        if (read == ResultsRead::Missing) reportNoResults();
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
    openUsersFolder();
    showUserCount();
    if (!readAll()) return;
    showTotal(control<ui::ListBox>("List1").ListCount());
}

void ResultsViewer::File1_Click() {
    setSortEnabled(true);
    if (!userChosen()) {
        ui::MsgBox(QStringLiteral("Nejsou žádné výsledky!"), ui::vbCritical,
                   QStringLiteral("Výběr"));
        return;
    }
    showChosenUser();
}

void ResultsViewer::Timer1_Timer() {
    // Unlike "Obnovit přehledy": the count is of every result whatever the tab, and a user's
    // lines get no separator line.
    auto& l3 = control<ui::ListBox>("List3");
    l3.Clear();
    if (!readAll()) return;
    showTotal(control<ui::ListBox>("List1").ListCount());
    if (!userChosen()) return;
    l3.addItems(chosenUserLines());
}

QString ResultsViewer::printedBy() const {
    // Never load the test menu just to read its box: a hidden load would add a history entry.
    if (ui::Form* menu = ui::forms().find(windows::TestMenu))
        if (auto* box = menu->find<ui::TextBox>("Text1")) return box->Text();
    if (!state().jmeno.isEmpty()) return state().jmeno;
    return platform::systemInfo().logonName();
}

void ResultsViewer::print(const ResultsPrintout& p) {
    const QStringList lines = control<ui::ListBox>(QString::fromUtf8(p.list)).items();
    if (p.perUser && lines.isEmpty()) {
        ui::MsgBox(QStringLiteral("Není co tisknout! Nejprve zobrazte výsledky."),
                   ui::vbExclamation, QStringLiteral("Výsledky"));
        return;
    }
    const qsizetype count = p.perUser ? lines.size() - lines.count(separatorLine()) : lines.size();
    printList(QStringLiteral("Výsledky testů z programu FLAVINKA - Chlorovka - ") +
                  QString::fromUtf8(p.order),
              lines, static_cast<int>(count));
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
