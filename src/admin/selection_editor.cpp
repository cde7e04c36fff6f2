/*
 * Lets the user build a personal selection from a group's catalogue items and stores it in that
 * group's file. The table in selectionGroups() ties together a group's combo entry, request flag,
 * colour, source lists and file. loadGroup fills List1 from the source lists and List2 from the
 * stored selection; it is reached from Form_Load through a raised request flag, or from the combo
 * box by way of Combo1_Click and then Command5_Click. The buttons change only the lists, and
 * Command2_Click writes List2 back. group_ and selectionRead_ carry the state between loading and
 * saving that decides whether a save may write.
 */
#include "admin/selection_editor.h"

#include "admin/list_editor.h"
#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/dicot_families.h"
#include "core/plant_catalogue.h"
#include "core/state.h"
#include "ui/combo_box.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/timer.h"

namespace admin {

using namespace ui;

namespace {

// The cut is by length, not by content: "ostatni.txt" gives "ostatni", but a name without a
// four-character extension would lose its own last letters. loadGroup puts ".txt" back when it
// builds the path.
QStringList stems(const QStringList& files) {
    QStringList out;
    for (const QString& f : files) out << f.chopped(4);  // ".txt"
    return out;
}

QStringList stems(const std::vector<const char*>& files) {
    QStringList out;
    for (const char* f : files) out << QString::fromUtf8(f);
    return stems(out);
}

QStringList otherFamilies() {
    return stems(core::cataloguedMinorFiles());
}

QStringList monocotFamilies() {
    return stems(core::monocotFamilyFiles());
}

QStringList conifers() {
    return stems(core::coniferFamilyFiles());
}

QStringList wholeCatalogue() {
    return stems(core::plantCatalogueFiles());
}

// The file name is decoded as UTF-8 because a row may hold accented letters, as "stromy_keře.txt"
// does.
QString selectionPath(const SelectionGroup& g) {
    return common::appPath("soubory_uzivatel/rostliny_vyber/" + QString::fromUtf8(g.file));
}

}  // namespace

// Built on the first call and shared from then on, so the returned reference stays valid and a
// row's index can serve as group_. A group may draw on several lists: "stromy a keře" reads
// stromy.txt and then keře.txt into the same list box. Moving a row changes which group wins in
// Form_Load when more than one request flag is raised.
const std::vector<SelectionGroup>& selectionGroups() {
    static const std::vector<SelectionGroup> groups = {
        {"brukvovité", "brukvovite", QColor(250, 240, 160), {"brukvovité vše"}, "brukvovite.txt"},
        {"bobovité", "bobovite", QColor(), {"bobovité vše"}, "bobovite.txt"},
        {"brutnákovité",
         "brutnakovite",
         QColor(221, 248, 251),
         {"brutnákovité vše"},
         "brutnakovite.txt"},
        {"hluchavkovité",
         "hluchavkovite",
         QColor(233, 205, 250),
         {"hluchavkovité vše"},
         "hluchavkovite.txt"},
        {"hvězdnicovité",
         "hvezdnicovite",
         QColor(225, 251, 149),
         {"hvězdnicovité vše"},
         "hvezdnicovite.txt"},
        {"lilkovité", "lilkovite", QColor(253, 220, 151), {"lilkovité vše"}, "lilkovite.txt"},
        {"stromy a keře",
         "stromy_kere",
         QColor(192, 255, 192),
         {"stromy", "keře"},
         "stromy_keře.txt"},
        {"makovité", "makovite", QColor(204, 216, 255), {"makovité vše"}, "makovite.txt"},
        {"pryskyřníkovité",
         "pryskyrnikovite",
         QColor(248, 243, 158),
         {"pryskyřníkovité vše"},
         "pryskyrnikovite.txt"},
        {"miříkovité", "mirikovite", QColor(233, 247, 104), {"miříkovité vše"}, "mirikovite.txt"},
        {"ostatní", "ostatni", QColor(255, 224, 192), otherFamilies(), "ostatni.txt"},
        {"jehličnany", "jehlicnany", QColor(192, 254, 208), conifers(), "jehlicnany.txt"},
        {"růžovité", "ruzovite", QColor(250, 210, 250), {"růžovité vše"}, "ruzovite.txt"},
        {"jednoděložné", "jednodelozne", QColor(253, 238, 170), monocotFamilies(),
         "jednodelozne.txt"},
        {"výběr v klíči", "vsechny", QColor(192, 255, 192), wholeCatalogue(), "vsechny.txt"},
    };
    return groups;
}

void SelectionEditor::RemoveListBoxDuplicates(ListBox& list) {
    // The admin:: prefix is needed: without it the name would find this member first and the call
    // would recurse without end.
    admin::RemoveListBoxDuplicates(list);
}

void SelectionEditor::prepareChoiceMode() {
    // A second opening while the editor is up only brings it to the front.
    if (forms().isLoaded(kName)) return;
    auto& f = dynamic_cast<SelectionEditor&>(forms().get(kName));
    // Set only on an editor that was not loaded yet. Marking one that a chapter had opened would
    // make openedByPanel() report it as the panel's.
    f.choiceMode_ = true;
    f.control<CommandButton>("Command1").setVisible(false);
    f.control<CommandButton>("Command6").setVisible(false);
    f.control<ComboBox>("Combo1").setVisible(true);
}

// Hands out Label3 itself, so a caller can write the heading. Within this class only Combo1_Click
// gives it a text, so in request mode it stays empty unless the caller fills it.
ui::Label& SelectionEditor::groupHeading() {
    return control<Label>("Label3");
}

// Returns the request key, not the displayed name: "stromy_kere" for "stromy a keře". Between
// picking a group in the combo box and loading it, group_ is -1 and the result is empty; the test
// also keeps -1 from being used as an index.
QString SelectionEditor::groupShown() {
    return group_ < 0 ? QString() : QString::fromUtf8(selectionGroups()[group_].request);
}

bool SelectionEditor::openedByPanel() {
    // The loaded test comes first, so the short circuit keeps get() from being called for an
    // editor that is not open.
    return forms().isLoaded(kName) &&
           dynamic_cast<SelectionEditor&>(forms().get(kName)).choiceMode_;
}

void SelectionEditor::setup() {
    setCaption(QStringLiteral("FLAVINKA - Výběr položek - editace vlastních přehledů"));
    setClientSize(9600, 7680);
    setMaxButton(false);
    // Places a label of fixed height 300 and returns it, so that the two list headings can be
    // passed to setBuddy below.
    auto label = [this](const char* name, int left, int top, int width, const QString& text,
                        int size, bool bold) -> Label& {
        auto& l = add<Label>(name, left, top, width, 300);
        l.setCaption(text);
        l.setFont("Arial", size, bold);
        return l;
    };
    label("Label10", 240, 120, 9000,
          QStringLiteral("Vytvoř si vlastní výběr, který se budeš učit..."), 11, true);
    label("Label3", 240, 480, 6000, QString(), 12, true);
    auto& available =
        label("Label1", 240, 900, 3600, QStringLiteral(" Dostupné položky:"), 9, true);
    auto& chosen = label("Label2", 5760, 900, 3600, QStringLiteral(" Vlastní výběr:"), 9, true);
    label("Label4", 240, 6480, 3600, QString(), 9, false);
    label("Label5", 5760, 6480, 3600, QString(), 9, false);
    // The columns fit a client width of 9600: List1 covers 240 to 3840, the buttons 3960 to 5640
    // and List2 5760 to 9360. Widening one means moving the others.
    for (const auto& [name, left] : {std::pair{"List1", 240}, std::pair{"List2", 5760}}) {
        auto& list = add<ListBox>(name, left, 1200, 3600, 5160, true);
        list.setFont("Arial", 9);
        list.setMultiSelect(2);
    }
    control<ListBox>("List1").setBuddy(available);
    control<ListBox>("List2").setBuddy(chosen);

    auto& combo = add<ComboBox>("Combo1", 6600, 480, 2760, 315, true);
    combo.setFont("Arial", 9);
    combo.setPlaceholderText(QStringLiteral("Vyber skupinu..."));
    combo.setAccessibleName(QStringLiteral("Skupina"));
    // Hidden by default, which is request mode; prepareChoiceMode() shows it.
    combo.setVisible(false);
    combo.Click = [this] { Combo1_Click(); };

    struct ButtonRow {
        const char* name;
        int top;
        const char* caption;
        QColor hover;
    };
    // The four upper buttons stand 600 apart at a height of 495, with save and cancel set off
    // below. A row with an invalid colour gets no hover colour.
    const ButtonRow buttons[] = {
        {"Command5", 1800, "", QColor()},
        {"Command1", 2400, "Přidat do výběru   >>>", QColor(250, 250, 10)},
        {"Command6", 3000, "Odebrat z výběru  <<<", QColor(250, 20, 20)},
        {"Command3", 3600, "Vymazat vše", QColor(250, 20, 20)},
        {"Command2", 5160, "Uložit a zavřít", QColor(210, 250, 10)},
        {"Command4", 5760, "Storno", QColor()},
    };
    for (const ButtonRow& row : buttons) {
        auto& b = add<CommandButton>(row.name, 3960, row.top, 1680, 495);
        b.setCaption(QString::fromUtf8(row.caption));
        b.setFont("Arial", 8, true);
        b.setWordWrap(true);
        if (row.hover.isValid()) b.setHover(row.hover);
    }
    // Its caption comes with the group picked.
    control<CommandButton>("Command5").setAccessibleName(QStringLiteral("Zobrazit skupinu"));
    control<CommandButton>("Command5").setVisible(false);
    control<CommandButton>("Command5").Click = [this] { Command5_Click(); };
    // Adding, removing and clearing work on the list boxes alone. The selection file is written
    // only from Command2_Click, so closing with Command4 drops the edits.
    control<CommandButton>("Command1").Click = [this] {
        addSelected(control<ListBox>("List1"), control<ListBox>("List2"));
    };
    control<CommandButton>("Command6").Click = [this] {
        removeSelected(control<ListBox>("List2"));
    };
    control<CommandButton>("Command3").Click = [this] { control<ListBox>("List2").Clear(); };
    control<CommandButton>("Command2").Click = [this] { Command2_Click(); };
    control<CommandButton>("Command4").Click = [this] { Unload(); };
    setCancelButton(&control<CommandButton>("Command4"));
    // The counts are polled, so no handler that changes a list has to update them. The timer
    // starts disabled and Form_Load switches it on.
    addTimer("Timer1", 100, false).onTimer = [this] { refreshCounts(); };
}

void SelectionEditor::Form_Load() {
    timer("Timer1").setEnabled(true);
    refreshCounts();
    try {
        setPicture(loadPicture(common::appPath(QString::fromLatin1(kEditorBackground))));
    } catch (const common::RuntimeError&) {
        return;
    }
    auto& combo = control<ComboBox>("Combo1");
    // These texts must equal the name fields in selectionGroups(), because Command5_Click finds
    // the group by comparing them; a differing text would load nothing. Their order is free and
    // differs from the table's.
    for (const char* name :
         {"bobovité", "brukvovité", "brutnákovité", "hluchavkovité", "hvězdnicovité", "lilkovité",
          "makovité", "miříkovité", "pryskyřníkovité", "růžovité", "ostatní", "stromy a keře",
          "jehličnany", "jednoděložné", "výběr v klíči"})
        combo.AddItem(QString::fromUtf8(name));
    combo.setListIndex(-1);
    const auto& groups = selectionGroups();
    for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
        // The first raised flag in table order wins, since the editor holds one group at a time. A
        // request for "lilkovite" loads index 5; with no flag at 1, group_ stays -1 and the lists
        // stay empty.
        if (core::state().selectionRequest.value(QString::fromUtf8(groups[g].request)) == 1) {
            loadGroup(g);
            break;
        }
    }
}

void SelectionEditor::Form_Unload() {
    // Drops all the request flags, not just the one that was served, so the next opening does not
    // load a group from an earlier request.
    core::state().selectionRequest.clear();
}

// Appends to both lists without emptying them, so the caller must pass cleared ones, as
// Command5_Click does. group_ is set and selectionRead_ reset before any reading: a load that
// stops halfway leaves exactly the pair of values for which Command2_Click refuses to save.
void SelectionEditor::loadGroup(int g) {
    const SelectionGroup& group = selectionGroups()[g];
    group_ = g;
    selectionRead_ = false;
    auto& available = control<ListBox>("List1");
    auto& own = control<ListBox>("List2");
    if (group.colour.isValid()) {
        available.setBackColor(group.colour);
        own.setBackColor(group.colour);
    }
    // Lists read before a failure stay visible: if keře.txt cannot be read, the items of
    // stromy.txt are still in List1, but saving is blocked.
    try {
        for (const QString& stem : group.contents)
            available.addItems(
                common::readLines(common::appPath("soubory/seznamy/" + stem + ".txt")));
    } catch (const common::RuntimeError&) {
        return;  // the selection file stays unread, so a save cannot overwrite it
    }
    try {
        own.addItems(common::readLines(selectionPath(group)));
    } catch (const common::RuntimeError& e) {
        // A missing file or folder just means that nothing has been saved for this group, so List2
        // starts empty and saving is allowed. Another error may hide an existing selection, so it
        // returns with the flag still false.
        if (e.number() != common::ErrFileNotFound && e.number() != common::ErrPathNotFound) return;
    }
    selectionRead_ = true;
}

void SelectionEditor::Combo1_Click() {
    const QString text = control<ComboBox>("Combo1").Text();
    control<CommandButton>("Command1").setVisible(false);
    control<CommandButton>("Command6").setVisible(false);
    control<CommandButton>("Command5").setVisible(true);
    control<ListBox>("List1").Clear();
    control<ListBox>("List2").Clear();
    // List2 has just been emptied, so the previous group must be let go as well; otherwise saving
    // now would write an empty selection over its file.
    group_ = -1;
    selectionRead_ = false;
    control<CommandButton>("Command5").setCaption("Zobrazit: " + text);
    control<Label>("Label3").setCaption("- " + text);
}

// Loads the group that Combo1_Click only announced. The button hides itself until another pick,
// and the lists are emptied first because loadGroup appends.
void SelectionEditor::Command5_Click() {
    control<ListBox>("List1").Clear();
    control<ListBox>("List2").Clear();
    control<CommandButton>("Command1").setVisible(true);
    control<CommandButton>("Command6").setVisible(true);
    control<CommandButton>("Command5").setVisible(false);
    const QString text = control<ComboBox>("Combo1").Text();
    const auto& groups = selectionGroups();
    for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
        if (text == QString::fromUtf8(groups[g].name)) {
            loadGroup(g);
            return;
        }
    }
}

// Closes the editor only when nothing is left to lose: a blocked or failed save returns with the
// window still open and List2 intact. With group_ at -1 there is no file to write, and the editor
// simply closes.
void SelectionEditor::Command2_Click() {
    // A load that stopped before the stored selection was read would overwrite it unseen.
    if (group_ >= 0 && !selectionRead_) {
        MsgBox(QStringLiteral("Výběr nelze uložit: seznamy rostlin se nepodařilo načíst celé, "
                              "a tak nebyl načten ani uložený výběr. Zkontrolujte instalaci "
                              "seznamů v adresáři programu."),
               vbExclamation, QStringLiteral("Uložit a zavřít"));
        return;
    }
    if (group_ >= 0 &&
        !writeListFile(selectionPath(selectionGroups()[group_]), control<ListBox>("List2").items()))
        return;
    Unload();
}

void SelectionEditor::refreshCounts() {
    control<Label>("Label4").setCaption(
        QStringLiteral("Počet položek: %1").arg(control<ListBox>("List1").ListCount()));
    control<Label>("Label5").setCaption(
        QStringLiteral("Počet položek: %1").arg(control<ListBox>("List2").ListCount()));
}

}  // namespace admin
