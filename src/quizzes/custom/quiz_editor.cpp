/*
 * Runs the editor window in two stages: a panel for choosing, creating or deleting a saved test,
 * then the page where its items are picked. setup builds the controls and Form_Load fills them,
 * with the editing page disabled. Creating or opening a test ends in editing, which records the
 * file, hides the panel and enables the page. Items then move from List1 to List2, and
 * Command2_Click writes List2 to the recorded file once it holds exactly kTestItems entries.
 */
#include "quizzes/custom/quiz_editor.h"

#include <QDir>
#include <QFile>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "common/user_data.h"
#include "common/version.h"
#include "core/icons.h"
#include "core/messages.h"
#include "core/plant_catalogue.h"
#include "core/services.h"
#include "core/state.h"
#include "quizzes/common/pictures.h"
#include "quizzes/custom/editor_categories.h"
#include "quizzes/custom/quiz_files.h"
#include "ui/colors.h"
#include "ui/combo_box.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"
#include "ui/fit_text.h"
#include "ui/gradient.h"
#include "ui/list_editor.h"
#include "ui/timer.h"

namespace quizzes::custom {

using namespace ui;

namespace {

const QColor kHeadingBack = rgb(251, 220, 113);

// What the saved-tests panel covers: out of reach of the keyboard too until a test is open.
constexpr const char* kEditingControls[] = {"List1",    "List2",    "Combo1",   "Command1",
                                            "Command2", "Command3", "Command4", "Command6"};

// Used both when the count labels are built and on each refresh, so the wording stays the same; an
// empty list gives "Počet položek: 0".
QString countText(const ListBox& list) {
    return QStringLiteral("Počet položek: %1").arg(list.ListCount());
}

// One table row per button. The name is the key by which handlers are attached later, so it must
// match the name passed to control.
struct ButtonRow {
    const char* name;
    int left, top, width, height;
    const char* caption;
    QColor hover;  // none: no hover highlight
};

// A default QColor() is invalid, so rows that carry it, such as Command4 and Command10, skip the
// hover colour.
void styleButton(CommandButton& b, const ButtonRow& row) {
    b.setCaption(QString::fromUtf8(row.caption));
    b.setFont("Arial", 9, true);
    b.setWordWrap(true);
    if (row.hover.isValid()) b.setHover(row.hover);
}

}  // namespace

// The ui:: prefix is needed: without it the call would find this member itself and recurse without
// end.
void TestEditor::RemoveListBoxDuplicates(ListBox& list) {
    ui::RemoveListBoxDuplicates(list);
}

// The editing page is built before the panel, so Frame1 comes later among the window's children
// and lies over it. The timer is created disabled and starts in Form_Load.
void TestEditor::setup() {
    setCaption(QStringLiteral("FLAVINKA - Editor testů - určování rostlin s výběrem odpovědi"));
    setClientSize(8190, 7920);
    setMaxButton(false);
    useGradientBackground(*this);
    setupEditing();
    setupPanel();
    addTimer("Timer1", 100, false).onTimer = [this] { refreshCounts(); };
}

// All these controls belong to Frame1, so hiding that one frame in editing takes the whole panel
// away. Their positions are relative to the frame, not to the window.
void TestEditor::setupPanel() {
    auto& frame = add<Frame>("Frame1", 120, 120, 7935, 7335);
    frame.setFrameShape(QFrame::StyledPanel);
    frame.setBackColor(rgb(173, 208, 209));
    frame.setFont("Arial", 10, true);
    frame.setCaption(QStringLiteral("Uložené testy:"));
    auto& files = addIn<FileListBox>(&frame, "File1", 240, 360, 3735, 4080);
    files.setFont("Arial", 9);
    files.setBuddy(frame);

    const ButtonRow buttons[] = {
        {"Command9", 4560, 480, 3015, 615, "Upravit vybraný test", rgb(250, 250, 10)},
        {"Command8", 4560, 1320, 3015, 375, "Smazat vybraný test", rgb(250, 20, 20)},
        {"Command7", 4440, 5160, 3255, 495, "Vytvořit nový test >>", rgb(210, 250, 10)},
        {"Command10", 4440, 6720, 3255, 375, "Zavřít", QColor()},
    };
    for (const ButtonRow& row : buttons)
        styleButton(
            addIn<CommandButton>(&frame, row.name, row.left, row.top, row.width, row.height), row);
    // Handlers are attached by control name after the loop has created the buttons; looking them
    // up earlier would find nothing.
    control<CommandButton>("Command9").Click = [this] { Command9_Click(); };
    control<CommandButton>("Command8").Click = [this] { Command8_Click(); };
    control<CommandButton>("Command7").Click = [this] { Command7_Click(); };
    control<CommandButton>("Command10").Click = [this] { Unload(); };
    setCancelButton(&control<CommandButton>("Command10"));

    // Returns the label so that a caller can override a single property, as Label3 does with its
    // weight and Label7 with its colour. The transparent background lets the frame's colour show
    // through.
    auto label = [this, &frame](const char* name, int left, int top, int width, int height,
                                const QString& text) -> Label& {
        auto& l = addIn<Label>(&frame, name, left, top, width, height);
        l.setCaption(text);
        l.setFont("Arial", 9, true);
        l.setWordWrap(true);
        l.setBackStyle(false);
        return l;
    };
    label("Label3", 4320, 3120, 3375, 1455,
          QStringLiteral("Pomocí tohoto nástroje můžete vytvářet pro Vaše žáky testy s výběrem "
                         "správné odpovědi - vždy 20 položek rostlin, které si vyberete z "
                         "dostupného přehledu."))
        .setFontBold(false);
    label("Label6", 240, 4920, 3015, 255, QStringLiteral("Zadejte název nového testu:"));
    label("Label7", 120, 5760, 3735, 495,
          QStringLiteral("Názvy testů nesmí obsahovat žádný z následujících znaků: "))
        .setForeColor(rgb(192, 0, 0));
    label("Label8", 120, 6240, 3735, 375, QStringLiteral("\\ / : * ? ! \" < > |"))
        .setFont("Arial", 12, true);

    auto& name = addIn<TextBox>(&frame, "Text1", 240, 5160, 3495, 495);
    name.setFont("Arial", 10);
    name.setAccessibleName(QStringLiteral("Název nového testu"));
    // The character arrives by reference, and replacing it with a null one discards the key.
    // Typing ? therefore leaves the text as it was and shows the message. Pasted text is checked
    // in Command7_Click instead.
    name.KeyPress = [this](QChar& c) {
        if (!refusedNameChar(c)) return;
        c = QChar();
        refusedCharMessage();
    };
    auto& kb = addIn<Image>(&frame, "Image1", 3780, 5160, 495, 495);
    kb.setPicture(core::keyboardIcon(QSize(30, 30)));
    // Clicking the picture can leave the name box without focus, so focus goes back to it for the
    // keys that follow.
    kb.Click = [this] {
        core::onScreenKeyboard();
        control<TextBox>("Text1").SetFocus();
    };
    auto& deco = addIn<Image>(&frame, "Image2", 4560, 1860, 3015, 1140);
    deco.setPicture(decorativeFlower(118, QSize(201, 76)));
}

// Builds the page for picking items: the source list on the left, the test's own list on the
// right, the category box and buttons between and around them. Nothing here is filled from disk;
// Form_Load and the handlers do that.
void TestEditor::setupEditing() {
    auto heading = [this](const char* name, int left, int top, const QString& text) -> Label& {
        auto& l = add<Label>(name, left, top, 2775, 255);
        l.setCaption(text);
        l.setFont("Arial", 9, true);
        l.setBackColor(kHeadingBack);
        return l;
    };
    auto& available = heading("Label1", 120, 120, QStringLiteral(" Dostupné položky:"));
    // The list is created inside the argument, so it exists before the label that counts it, and
    // the first count is 0.
    heading("Label4", 120, 6780, countText(add<ListBox>("List1", 120, 360, 2775, 6405, true)));
    auto& chosen = heading("Label2", 5280, 600, QStringLiteral("Položky v testu:"));
    heading("Label5", 5280, 6280, countText(add<ListBox>("List2", 5280, 840, 2775, 5430, true)));
    for (const char* name : {"List1", "List2"}) {
        auto& list = control<ListBox>(name);
        list.setFont("Arial", 9);
        list.setMultiSelect(2);
    }
    // Named by their headings; the test's own list with the test's name once one is loaded.
    control<ListBox>("List1").setBuddy(available);
    control<ListBox>("List2").setBuddy(chosen);

    auto& combo = add<ComboBox>("Combo1", 3000, 120, 5055, 405, true);
    combo.setFont("Arial", 9);
    combo.setPlaceholderText(QStringLiteral("- výběr do testu podle klíče..."));
    combo.setAccessibleName(QStringLiteral("Výběr do testu podle klíče"));
    combo.Click = [this] { Combo1_Click(); };

    const ButtonRow buttons[] = {
        {"Command5", 3000, 600, 2175, 975, "", QColor()},
        {"Command1", 3000, 3240, 2175, 735, "Přidat do výběru  >>>>", rgb(250, 250, 10)},
        {"Command6", 3000, 4200, 2175, 735, "Odebrat z výběru <<<<", rgb(250, 20, 20)},
        {"Command3", 3000, 5400, 2175, 375, "Vymazat vše", rgb(250, 20, 20)},
        {"Command2", 5280, 6720, 1695, 495, "Uložit a zavřít", rgb(210, 250, 10)},
        {"Command4", 7080, 6720, 975, 495, "Storno", QColor()},
    };
    for (const ButtonRow& row : buttons)
        styleButton(add<CommandButton>(row.name, row.left, row.top, row.width, row.height), row);
    auto& show = control<CommandButton>("Command5");
    show.setAccessibleName(QStringLiteral("Zobrazit kategorii"));  // its caption comes later
    // Stays hidden until Combo1_Click gives it a caption, since without a chosen category there is
    // nothing to show.
    show.setVisible(false);
    show.Click = [this] { Command5_Click(); };
    control<CommandButton>("Command1").Click = [this] { Command1_Click(); };
    // Only the list changes here, as with Command3 below; the test file keeps its old lines until
    // Command2_Click writes it.
    control<CommandButton>("Command6").Click = [this] {
        ui::removeSelected(control<ListBox>("List2"));
    };
    control<CommandButton>("Command3").Click = [this] { control<ListBox>("List2").Clear(); };
    control<CommandButton>("Command2").Click = [this] { Command2_Click(); };
    control<CommandButton>("Command4").Click = [this] { Command4_Click(); };

    auto& motto = add<Label>("Label10", 3120, 2400, 1935, 615);
    motto.setCaption(QStringLiteral("Vytvořte si vlastní test!"));
    motto.setFont("Arial", 10, true);
    motto.setWordWrap(true);
    styleOnGradient(motto);
    auto& line = add<Frame>("Line2", 5280, 6600, 2760, 15);
    line.setBackColor(rgb(255, 255, 255));
    auto& version = add<Label>("Label37", 120, 7680, 8055, 255);
    version.setFont("Arial", 8);
    styleOnGradient(version);
    auto& deco = add<Image>("Image7", 3360, 1680, 1455, 615);
    deco.setPicture(decorativeFlower(117, QSize(97, 41)));
}

// Fills the controls that setup created. A failed read of the tests folder or the catalogue does
// not stop the window from opening, since each read catches its own error. The editing controls
// are switched off here and come back only through editing.
void TestEditor::Form_Load() {
    control<Image>("Image1").setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    control<Label>("Label37").setCaption(common::versionText());
    auto& files = control<FileListBox>("File1");
    files.setPattern(QString::fromLatin1(kTestPattern));
    try {
        files.setPath(common::appPath(QString::fromLatin1(kTestFolder)));
    } catch (const common::RuntimeError&) {
        // No folder lists no test; creating one then reports the disk.
    }
    auto& combo = control<ComboBox>("Combo1");
    for (const EditorCategory& c : editorCategories()) combo.AddItem(QString::fromUtf8(c.name));
    // No category is selected at the start, so the combo box shows its placeholder text.
    combo.setListIndex(-1);
    auto& available = control<ListBox>("List1");
    available.setBackColor(rgb(192, 255, 192));
    // Declared outside the try block and filled by reference, so lines read before an error are
    // still there to be added below.
    QStringList catalogue;
    try {
        core::readPlantCatalogue(catalogue);
    } catch (const common::RuntimeError&) {
        // The window opens with what was read.
    }
    available.addOrderedItems(ListBox::keptListOrder(catalogue));
    // With no saved test there is nothing to open or delete, but creating a new one stays
    // possible.
    if (files.ListCount() == 0) {
        control<CommandButton>("Command8").setEnabled(false);
        control<CommandButton>("Command9").setEnabled(false);
    }
    // Command5 is not in this list because it is still invisible, and only a choice in Combo1,
    // disabled here, brings it up.
    for (const char* name : kEditingControls) control<ControlBase>(name).setEnabled(false);
    timer("Timer1").setEnabled(true);
    refreshCounts();
    centreOnScreen();
}

// Called on each timer tick, so the handlers that fill, empty or move items need not update the
// two labels themselves.
void TestEditor::refreshCounts() {
    control<Label>("Label4").setCaption(countText(control<ListBox>("List1")));
    control<Label>("Label5").setCaption(countText(control<ListBox>("List2")));
}

void TestEditor::refusedCharMessage() {
    MsgBox(QStringLiteral("Nesprávný znak! Vložte jiný!"), vbCritical | vbOKOnly,
           QStringLiteral("Špatný znak!"));
}

// Choosing a category only empties List1 and offers the button; the files are read in
// Command5_Click. This way, moving through the categories reads nothing from disk.
void TestEditor::Combo1_Click() {
    const QString text = control<ComboBox>("Combo1").Text();
    control<ListBox>("List1").Clear();
    auto& show = control<CommandButton>("Command5");
    show.setCaption(QStringLiteral("Zobrazit: ") + text);
    show.setAccessibleName(show.Caption());
    show.setVisible(true);
}

// Reads the category chosen in the combo box into List1. The button hides itself, and a new choice
// in the combo box brings it back. All files of a category are appended to the same list, so
// "stromy a keře" shows the lines of stromy.txt followed by those of keře.txt.
void TestEditor::Command5_Click() {
    auto& available = control<ListBox>("List1");
    available.Clear();
    control<CommandButton>("Command5").setVisible(false);
    const QString text = control<ComboBox>("Combo1").Text();
    for (const EditorCategory& c : editorCategories()) {
        if (QString::fromUtf8(c.name) != text) continue;
        available.setBackColor(categoryColour(c));
        for (const QString& file : categoryFiles(c)) {
            // A file that cannot be read adds no lines and also ends the loop, so the files after
            // it are not tried.
            try {
                available.addItems(common::readLines(common::appPath("soubory/seznamy/" + file)));
            } catch (const common::RuntimeError&) {
                return;  // the list keeps what was read
            }
        }
        return;
    }
}

// The single way from the panel to the editing page, and one way only: this window does not show
// Frame1 again. Callers fill List2 beforehand if the test already has items. file_ must be set
// here because Command2_Click builds its save path from it.
void TestEditor::editing(const QString& file) {
    file_ = file;
    core::state().customTest = file;
    // The heading names the test whole: a long name takes a smaller type.
    auto& heading = control<Label>("Label2");
    heading.setCaption(QStringLiteral("Položky v testu:") + file);
    ui::fitText(heading, heading.Caption(), 9, heading.contentsRect().size());
    control<Frame>("Frame1").setVisible(false);
    // Enabling comes before SetFocus because a disabled control cannot take the focus.
    for (const char* name : kEditingControls) control<ControlBase>(name).setEnabled(true);
    control<ListBox>("List1").SetFocus();
}

// The checks run in a fixed order: an empty name, refused characters, then an existing file. The
// name must pass acceptedTestName before it is used in a path. The name "jaro" becomes jaro.txt in
// the tests folder. Each refusal returns the focus to the name box and leaves the panel open.
void TestEditor::Command7_Click() {
    auto& box = control<TextBox>("Text1");
    const QString name = box.Text();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Musíte zadat název nového testu!"), vbExclamation | vbOKOnly,
               QStringLiteral("Název"));
        box.SetFocus();
        return;
    }
    // What the key filter never saw (a paste, a drop) is checked here as a whole.
    if (!acceptedTestName(name)) {
        refusedCharMessage();
        box.SetFocus();
        return;
    }
    const QString file = name + ".txt";
    if (QFile::exists(testPath(file)) && !common::isUserDataLink(testPath(file))) {
        MsgBox(QStringLiteral("Název tohoto testu již existuje!"), vbCritical | vbOKOnly,
               QStringLiteral("Chyba"));
        box.SetFocus();
        return;
    }
    // The new file is written empty right away, so a disk that cannot be written shows up before
    // any items are picked.
    try {
        common::writeLines(testPath(file), {});
    } catch (const common::RuntimeError&) {
        core::diskErrorBox();
        return;  // the panel stays
    }
    editing(file);
}

// List2 needs no clearing first: its controls are disabled while the panel is shown, and opening a
// test hides the panel for good.
void TestEditor::Command9_Click() {
    const QString file = control<FileListBox>("File1").FileName();
    if (file.isEmpty()) {
        MsgBox(QStringLiteral("Musíte vybrat uložený test!"), vbCritical | vbOKOnly,
               QDir::toNativeSeparators(common::appFolder() +
                                        QStringLiteral("/editace uloženého testu")));
        return;
    }
    auto& own = control<ListBox>("List2");
    try {
        own.addItems(readTestFile(file));
    } catch (const common::RuntimeError& e) {
        // A missing file is reported, but editing still follows with an empty List2, and saving
        // then writes the file under the same name.
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound)
            MsgBox(QStringLiteral("Seznam testu nebyl nalezen! Vytvořte nový test."),
                   vbExclamation | vbOKOnly, QStringLiteral("Chyba seznamu"));
    }
    editing(file);
}

// The full path is shown in the question so the user sees which file goes, and any answer but Yes
// leaves it alone. The file list is refreshed only after a successful removal.
void TestEditor::Command8_Click() {
    auto& files = control<FileListBox>("File1");
    const QString file = files.FileName();
    if (file.isEmpty()) {
        MsgBox(QStringLiteral("Musíte vybrat test, který chcete smazat!"), vbCritical | vbOKOnly,
               QStringLiteral("Smazat test"));
        return;
    }
    const QString shown = QDir::toNativeSeparators(testPath(file));
    if (MsgBox(QStringLiteral("Opravdu chcete smazat test? ") + shown, vbYesNo,
               QStringLiteral("Dotaz")) != vbYes)
        return;
    if (!common::removeUserFile(testPath(file))) return;  // the panel stays as it was
    files.Refresh();
}

// A list that already holds 20 items or more takes no further ones. The exact number is checked
// again in Command2_Click.
void TestEditor::Command1_Click() {
    auto& own = control<ListBox>("List2");
    if (own.ListCount() >= kTestItems) {
        MsgBox(QStringLiteral("Výběr 20-ti položek je naplněn!"), vbInformation | vbOKOnly,
               QStringLiteral("Výběr položek"));
        return;
    }
    ui::addSelected(control<ListBox>("List1"), own);
}

// Exactly 20 items are required, so 19 and 21 are both refused. When the write fails the window
// stays open, and the picked items remain in List2 for another try.
void TestEditor::Command2_Click() {
    auto& own = control<ListBox>("List2");
    if (own.ListCount() != kTestItems) {
        MsgBox(QStringLiteral("Musíte zadat 20 položek testu!"), vbCritical | vbOKOnly,
               QStringLiteral("Chyba výběru"));
        return;
    }
    if (!core::writeListFile(testPath(file_), own.items())) return;
    Unload();
}

// Closes without writing, so changes since the last save are dropped. With any other count than 20
// the window stays open and shows the message.
void TestEditor::Command4_Click() {
    if (control<ListBox>("List2").ListCount() == kTestItems) {
        Unload();
        return;
    }
    MsgBox(QStringLiteral("Pozor, test není dokončen! Musíte zadat 20 položek testu."),
           vbCritical | vbOKOnly, QStringLiteral("Chyba výběru"));
}

}  // namespace quizzes::custom
