/*
 * Edits the added search keywords of one category, kept in a text file with one keyword to a line.
 * The work goes in steps, and the buttons appear as they become usable: a category is chosen, its
 * list is shown, keywords are added or erased, and then the list can be saved. The list box is the
 * working copy: nothing reaches the disk until Command2_Click writes all its lines, and closing
 * the window any other way drops the changes.
 */
#include "admin/keyword_editor.h"

#include "admin/admin_panel.h"
#include "admin/admin_style.h"
#include "admin/list_editor.h"
#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "ui/combo_box.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/gradient.h"
#include "ui/timer.h"

namespace admin {

using namespace ui;

namespace {

// A keyword is one line of a Windows-1250 file: no line break, no other control character.
bool fitsTermFile(const QString& keyword) {
    // The category takes in the tab as well as the line breaks, so a pasted "a", tab, "b" is
    // refused. Printable characters still have to exist in Windows-1250, or they would be lost in
    // the file.
    for (QChar c : keyword)
        if (c.category() == QChar::Other_Control) return false;
    return common::representableIn1250(keyword);
}

}  // namespace

// The names are shown in the combo and are also part of the file names, so a changed spelling here
// makes the editor look for another file.
const QStringList& termCategories() {
    static const QStringList categories = {
        "bobovité",     "brukvovité",     "brutnákovité",   "hluchavkovité",     "hvězdnicovité",
        "jednoděložné", "jehličnany",     "jinany",         "kapradiny",         "lilkovité",
        "makovité",     "mechorosty",     "miříkovité",     "plavuně",           "pryskyřníkovité",
        "přesličky",    "růžovité",       "stromy-keře",    "teorie-biotopy",    "teorie-flavinka",
        "teorie-buňka", "teorie-dřevo",   "teorie-kořeny",  "teorie-květenství", "teorie-květy",
        "teorie-listy", "teorie-ochrana", "teorie-opylení", "teorie-plody",      "teorie-stonky"};
    return categories;
}

// The path is relative, and callers pass it through appPath: "jinany" gives
// soubory/seznamy/pojmy_jinany.txt.
QString termFile(const QString& category) {
    return "soubory/seznamy/pojmy_" + category + ".txt";
}

// Adds `text` unless the list has it in any letter case, and selects the line either way. With
// "Dub" in the list, "dub" selects "Dub" and adds nothing, so the spelling entered first stays.
void AddItemUnique(ListBox& list, const QString& text) {
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.List(i).compare(text, Qt::CaseInsensitive) == 0) {
            list.setListIndex(i);
            return;
        }
    }
    list.AddItem(text);
    const QStringList lines = list.items();
    // A sorted list puts it in its place; the new line is the one equal to it (the first such).
    list.setListIndex(static_cast<int>(lines.indexOf(text)));
}

void KeywordEditor::setup() {
    setCaption(QStringLiteral("FLAVINKA - Editor vyhledávače podle klíčových slov"));
    setClientSize(9000, 8040);
    setMaxButton(false);
    useGradientBackground(*this);

    auto& frame1 = gradientFrame(
        *this, "Frame1", QStringLiteral("1. Vyber kategorii do které má nové heslo odkazovat:"),
        120, 120, 8760, 960);
    auto& combo = addIn<ComboBox>(&frame1, "Combo1", 120, 420, 5400, 315, true);
    combo.setFont("Arial", 9);
    combo.setPlaceholderText(QStringLiteral("Vyber kategorii..."));
    combo.setAccessibleName(QStringLiteral("Kategorie"));
    standardText(combo);
    combo.Click = [this] {
        control<ListBox>("List1").Clear();
        // Hidden until a category is chosen, because Command5_Click makes the file name from the
        // combo's text.
        control<CommandButton>("Command5").setVisible(true);
    };
    auto& show = addIn<CommandButton>(&frame1, "Command5", 5760, 360, 1800, 435);
    show.setCaption(QStringLiteral("Zobrazit"));
    show.setFont("Arial", 9, true);
    standardText(show);
    show.setVisible(false);
    show.Click = [this] { Command5_Click(); };

    auto& frame2 = gradientFrame(
        *this, "Frame2", QStringLiteral("2. Dostupná hesla vybrané kategorie pro vyhledávání:"),
        120, 1200, 8760, 4560);
    auto& heading = addIn<Label>(&frame2, "Label3", 120, 300, 5400, 300);
    heading.setFont("Arial", 10, true);
    styleOnGradient(heading);
    auto& list = addIn<ListBox>(&frame2, "List1", 120, 660, 5400, 3360, true);
    list.setFont("Arial", 9);
    list.setAccessibleName(QStringLiteral("Hesla"));
    standardText(list);
    auto& count = addIn<Label>(&frame2, "Label4", 120, 4080, 5400, 300);
    count.setFont("Arial", 9, true);
    styleOnGradient(count);
    auto& erase = addIn<CommandButton>(&frame2, "Command6", 5760, 660, 2880, 435);
    erase.setCaption(QStringLiteral("Vymazat označené!"));
    erase.setFont("Arial", 9, true);
    standardText(erase);
    erase.Click = [this] { Command6_Click(); };
    auto& note = addIn<Label>(&frame2, "Label1", 5760, 1260, 2880, 2760);
    note.setCaption(QStringLiteral(
        "Pozn.: výchozí položky rostlin se zde v přehledu nezobrazují. Přidávejte pojmy, kterými "
        "jste obohatili vybranou kategorii včetně poznámek a obr."));
    note.setFont("Arial", 8);
    note.setWordWrap(true);
    styleOnGradient(note);

    auto& frame3 = gradientFrame(
        *this, "Frame3", QStringLiteral("3. Nové klíčové slovo, odkazující do vybrané kategorie:"),
        120, 5880, 8760, 960);
    auto& text = addIn<TextBox>(&frame3, "Text1", 120, 420, 5400, 315);
    text.setFont("Arial", 9);
    text.setAccessibleName(QStringLiteral("Nové klíčové slovo"));
    auto& plus = addIn<CommandButton>(&frame3, "Command1", 5760, 360, 1800, 435);
    plus.setCaption(QStringLiteral("Přidat"));
    plus.setFont("Arial", 9, true);
    standardText(plus);
    plus.setHover(QColor(250, 250, 10));
    // Command5_Click shows it: before that no category is set to which a keyword could belong.
    plus.setVisible(false);
    plus.Click = [this] { Command1_Click(); };

    auto& save = add<CommandButton>("Command2", 120, 7080, 3600, 495);
    save.setCaption(QStringLiteral("Uložit změny a zavřít"));
    save.setFont("Arial", 9, true);
    save.setHover(QColor(250, 250, 10));
    // Stays hidden until a keyword is accepted or erased.
    save.setVisible(false);
    save.Click = [this] { Command2_Click(); };
    auto& cancel = add<CommandButton>("Command4", 6960, 7080, 1920, 495);
    cancel.setCaption(QStringLiteral("Storno"));
    cancel.setFont("Arial", 9, true);
    cancel.Click = [this] { Unload(); };
    setCancelButton(&cancel);
    // The label is refreshed from the list at each tick, so the code that fills, clears or edits
    // the list need not update it; the number may be one tick late. The timer is made stopped, and
    // Form_Load starts it.
    addTimer("Timer1", 300, false).onTimer = [this] {
        control<Label>("Label4").setCaption(
            QStringLiteral("Počet hesel: %1").arg(control<ListBox>("List1").ListCount()));
    };
}

void KeywordEditor::Form_Load() {
    timer("Timer1").setEnabled(true);
    control<Label>("Label4").setCaption(QStringLiteral("Počet hesel: 0"));
    try {
        loadPicture(common::appPath(QString::fromLatin1(kEditorBackground)));
    } catch (const common::RuntimeError&) {
        // A background that cannot be loaded ends the loading here, before the categories are
        // added, so the window has none to choose.
        return;
    }
    auto& combo = control<ComboBox>("Combo1");
    for (const QString& c : termCategories()) combo.AddItem(c);
    // Nothing is chosen at the start, so the user has to pick a category himself.
    combo.setListIndex(-1);
}

void KeywordEditor::Form_Unload() {
    // Runs after a save, after Storno and when a log-out closes the window; in the last case
    // backToPanel does nothing.
    backToPanel();
}

void KeywordEditor::Command5_Click() {
    auto& list = control<ListBox>("List1");
    list.Clear();
    control<CommandButton>("Command1").setVisible(true);
    // Kept apart from the combo, so that the save goes to the category named here and in the
    // heading.
    category_ = control<ComboBox>("Combo1").Text();
    control<Label>("Label3").setCaption("- " + category_ + ":");
    try {
        list.addItems(common::readLines(common::appPath(termFile(category_))));
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound)
            MsgBox(QStringLiteral("Soubor seznamu pojmů nebyl nalezen! Zkontrolujte instalaci "
                                  "obrázků v adresáři programu."),
                   vbCritical, QStringLiteral("Chyba"));
        return;
    }
    // Once a list is loaded the choice of category disappears, since another choice would clear
    // the list with its unsaved changes. After a failed read the return above leaves the frame up
    // for another try.
    control<Frame>("Frame1").setVisible(false);
}

void KeywordEditor::Command1_Click() {
    auto& text = control<TextBox>("Text1");
    // Tested first, because fitsTermFile lets an empty text through.
    if (text.Text().isEmpty()) {
        MsgBox(QStringLiteral("Vložné nové heslo!"), vbExclamation, QStringLiteral("Výběr"));
    } else if (!fitsTermFile(text.Text())) {
        MsgBox(QStringLiteral("Nesprávný znak! Vložte jiný!"), vbCritical,
               QStringLiteral("Špatný znak!"));
    } else {
        AddItemUnique(control<ListBox>("List1"), text.Text());
        control<CommandButton>("Command2").setVisible(true);
        // Only an accepted keyword is cleared; a refused one stays in the box to be corrected.
        text.setText(QString());
    }
    // In all three cases the cursor goes back to the box, so several keywords can be typed one
    // after another.
    text.setFocus();
}

void KeywordEditor::Command6_Click() {
    auto& list = control<ListBox>("List1");
    // -1 means that no line is chosen, and there is no index to remove.
    if (list.ListIndex() == -1) {
        MsgBox(QStringLiteral("MUSÍTE VYBRAT POLOŽKU"), vbCritical, QStringLiteral("Výsledky"));
        return;
    }
    list.RemoveItem(list.ListIndex());
    control<CommandButton>("Command2").setVisible(true);
}

void KeywordEditor::Command2_Click() {
    // Empty until Command5_Click has run; termFile would then give pojmy_.txt, which belongs to no
    // category.
    if (category_.isEmpty()) return;
    // If the write fails the window stays open with the list as it is, so the changes are not lost
    // and saving can be tried again.
    if (!writeListFile(common::appPath(termFile(category_)), control<ListBox>("List1").items()))
        return;
    dialogs().beep();
    Unload();
}

}  // namespace admin
