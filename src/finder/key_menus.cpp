/*
 * Builds the tab control beside the candidate list, with the notes on page 0 and the families on
 * page 1, and carries the notes from file to box and back. A key press in the box sets a mark in
 * the shared state, and saving acts on that mark only if the earlier load succeeded. The format
 * toolbar leads by button key to small commands that respect the box's lock. The menu bar is the
 * common chapter one, adapted here with its own printing, picture check and program end.
 */
#include "finder/key_window.h"

// The key's side panel with the notes and the family overview, the notes themselves (loading,
// formatting, saving, printing, QR) and the menu bar.

#include <algorithm>

#include "common/app_folder.h"
#include "core/geometry_file.h"
#include "core/icons.h"
#include "core/navigation.h"
#include "core/notes.h"
#include "core/services.h"
#include "core/site.h"
#include "core/state.h"
#include "core/teaching_menu.h"
#include "ui/app.h"
#include "ui/choice_controls.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/layout_steps.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"
#include "ui/toolbar_pictures.h"

namespace finder {

using namespace ui;

namespace {

// The places on the tab control, as the layout gives them, set on the pages.
constexpr int in(int top) {
    // Tops alone are converted; left values go to the page unchanged.
    return ui::onTabPage(top);
}

// Saving writes the rtf path only; the txt path is handed to the load and never written here.
const QString kNotesFile = QStringLiteral("soubory_uzivatel/poznamky/klic.rtf");
const QString kLegacyNotesFile = QStringLiteral("soubory_uzivatel/poznamky/klic.txt");

}  // namespace

// Has to run before setupNotes, which looks up SSTab1 and fills its page 0. This method fills page
// 1.
void KeyWindow::setupSidePanel() {
    auto& tabs =
        add<TabControl>("SSTab1", 12480, 0, 2505, 10215,
                        QStringList{QStringLiteral("Pozn."), QStringLiteral("čeledi rostlin")});
    tabs.setFont("Arial", 8, true);
    tabs.setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));

    QWidget* families = tabs.page(1);
    // On the page's first line above the list, as wide as the list, whole in a type that fits.
    auto& heading = addIn<Label>(families, "Label2", 120, in(360), 2175, 360);
    heading.setCaption(QStringLiteral("Přehled čeledí rostlin:"));
    heading.setFont("Arial", 14, true);
    heading.setForeColor(rgb(0, 0, 255));
    auto& list = addIn<ListBox>(families, "List2", 120, in(720), 2175, 8130, true);
    list.setBackColor(rgb(253, 238, 170));  // 11202301
    list.setFont("Arial", 10);
    list.setBuddy(heading);
    // A click only prepares Command3 with the family's name. The jump itself comes from a double
    // click or from that button, and familyJump reads the chosen line from the list again.
    list.Click = [this] { List2_Click(); };
    list.DblClick = [this] { familyJump(); };
    auto& counter = addIn<Label>(families, "Label1", 120, in(9000), 2175, 255);
    counter.setBackColor(rgb(248, 243, 158));  // 10417144
    counter.setAutoFillBackground(true);
    counter.setFont("Arial", 8, true);
    auto& jump = addIn<CommandButton>(families, "Command3", 120, in(9360), 2175, 615);
    jump.setFont("Arial", 10, true);
    jump.setWordWrap(true);
    // Stays hidden until List2_Click has a family to put in its caption.
    jump.setVisible(false);
    jump.setHover(rgb(0, 200, 20));
    jump.setAccessibleName(QStringLiteral("přejít na vybranou čeleď"));
    jump.Click = [this] { familyJump(); };
}

// The order of adding counts, since Qt lays a later sibling over an earlier one: the help labels
// and the manual button come before the notes box that covers them.
void KeyWindow::setupNotes() {
    QWidget* page = control<TabControl>("SSTab1").page(0);
    // The help lies under the notes box and shows while the box is hidden.
    int top = in(1020);
    for (const char* text :
         {"TIP - Jak na to?", "Zde můžeš psát své poznámky.",
          "Můžeš také sdílet společné poznámky, které Ti napsal Tvůj učitel/ka.",
          "Uložené poznámky můžeš z programu Exportovat nebo naopak je vložit pomocí funkce "
          "Importovat. ",
          "Více informací přečteš v manuálu k programu."}) {
        // A first estimate at 30 characters a line: the second text has 28, so 28 / 30 + 1 gives
        // one line of 255 twips. The measured height below can only enlarge it.
        const int n = int(QString::fromUtf8(text).size() / 30) + 1;
        // The name comes from the distance to the first label. That one is Label60; if it is 255
        // high, the next starts 255 + 120 = 375 lower and is Label63. Each step is over 100, so no
        // number comes twice.
        auto& help = addIn<Label>(page, QStringLiteral("Label%1").arg(60 + (top - in(1020)) / 100),
                                  120, top, 2295, 255 * n);
        help.setCaption(QString::fromUtf8(text));
        help.setWordWrap(true);
        // Bold for the first text only, the one still at the starting top.
        help.setFont("Arial", 8, top == in(1020));
        // As many lines as its words take, broken where the label breaks them.
        help.setHeight(std::max(255 * n, toTwips(help.heightForWidth(help.widget()->width()))));
        top += help.Height() + 120;
    }
    auto& manual = addIn<CommandButton>(page, "Command6", 240, in(6720), 1935, 375);
    manual.setCaption(QStringLiteral("Manuál k programu"));
    manual.Click = [] { core::userManual(); };

    auto& box = addIn<RichTextBox>(page, "RichTextBox4", 120, in(960), 2295, 9135);
    // Locked until Form_Load finds that the notes may be edited.
    box.setLocked(true);
    box.setAccessibleName(QStringLiteral("poznámky"));
    // The key that brings up the toolbar also sets the mark saveNotes looks for, so without a key
    // press in the box a close writes nothing.
    box.KeyDown = [this](int&, int) {
        control<Toolbar>("Toolbar2").setVisible(true);
        // Locked notes are marked all the same, so the close writes them unchanged.
        core::state().notesDirty = QString::fromLatin1(kNotesKey);
    };

    auto& show =
        addIn<CheckBox>(page, "Check1", 1320, in(360), 1095, 495, QStringLiteral("Zobrazit:"));
    show.setValue(vbChecked);
    show.Click = [this] { notes().setVisible(control<CheckBox>("Check1").Value()); };
    auto& keyboard = addIn<Image>(page, "Image9", 720, in(360), 480, 480);
    keyboard.setPicture(core::keyboardIcon(QSize(toPixels(480), toPixels(480))));
    keyboard.setAccessibleName(QStringLiteral("klávesnice na obrazovce"));
    keyboard.Click = [] { core::onScreenKeyboard(); };
    addIn<Image>(page, "Image1", 120, in(360), 480, 480)
        .setPicture(core::searchIcon(QSize(toPixels(480), toPixels(480))));

    auto& qr = addIn<CommandButton>(page, "Command28", 240, in(9000), 1815, 375);
    qr.setCaption(QStringLiteral("poznámka do QR"));
    qr.setFont("Arial", 8, true);
    qr.Click = [this] { core::showNotesQr(notes(), QStringLiteral("teorie_klic")); };
    // The notes box reaches from 960 to 10095 and this button lies at 9000, inside it, so it must
    // be kept on top.
    qr.raise();

    auto& bar = addIn<Toolbar>(page, "Toolbar2", 120, in(9600), 2175, 315);
    // These keys must match the table in toolbarClick; a key without an entry there does nothing.
    bar.setButtons(
        toolbarButtons({"tucne2", "kurziva2", "podtrzene2", "male2", "velke2", "barva2"}));
    bar.setAutoFillBackground(true);
    bar.setVisible(false);
    // Form_Load enables the bar when it unlocks the box; the first key press shows it.
    bar.setEnabled(false);
    bar.ButtonClick = [this](const QString& key) { toolbarClick(key); };
    bar.setEditedBox(box);
}

void KeyWindow::loadNotes() {
    // The result says whether the notes may be written back. The loaded mark follows the call, so
    // an exception in the load leaves saveNotes with nothing to do.
    notesWritable_ = core::loadNotes(notes(), common::appPath(kLegacyNotesFile),
                                     common::appPath(kNotesFile), QString::fromLatin1(kNotesKey));
    notesLoaded_ = true;
}

// True also means that there was nothing to write; false means a failed write, which konec takes
// as a reason not to end the program.
bool KeyWindow::saveNotes() {
    core::State& st = core::state();
    // A box that never held the notes, or whose file could not be read, never replaces it.
    if (st.notesDirty != QLatin1String(kNotesKey) || !notesLoaded_ || !notesWritable_) return true;
    if (!core::writeNotes(notes(), common::appPath(kNotesFile))) return false;
    // Cleared after a successful write only, so that a later call tries a failed one again.
    st.notesDirty.clear();
    return true;
}

void KeyWindow::toolbarClick(const QString& key) {
    using Command = void (KeyWindow::*)();
    static const QHash<QString, Command> commands = {
        {"tucne2", &KeyWindow::tucne2},         {"kurziva2", &KeyWindow::kurziva2},
        {"podtrzene2", &KeyWindow::podtrzene2}, {"male2", &KeyWindow::male2},
        {"velke2", &KeyWindow::velke2},         {"barva2", &KeyWindow::barva2},
    };
    if (const auto it = commands.constFind(key); it != commands.cend()) (this->*it.value())();
}

void KeyWindow::tucne2() {
    // Qt's read-only mode stops the user's typing but not changes made by code, so this and the
    // other format commands ask for the lock themselves.
    if (!notes().Locked()) notes().setSelBold(!notes().SelBold());
}
void KeyWindow::kurziva2() {
    if (!notes().Locked()) notes().setSelItalic(!notes().SelItalic());
}
void KeyWindow::podtrzene2() {
    if (!notes().Locked()) notes().setSelUnderline(!notes().SelUnderline());
}
void KeyWindow::male2() {
    // A fixed size rather than a step, so a second press changes nothing.
    if (!notes().Locked()) notes().setSelFontSize(12);
}
void KeyWindow::velke2() {
    if (!notes().Locked()) notes().setSelFontSize(14);
}
void KeyWindow::barva2() {
    if (notes().Locked()) return;
    // The variable goes into the dialog with the present colour and comes back with the chosen
    // one; a false result leaves the selection as it was.
    QColor c = notes().SelColor();
    if (dialogs().colorDialog(c)) notes().setSelColor(c);
}

void KeyWindow::konec() {
    // Notes that could not be written keep the program open, so nothing is lost unasked.
    if (saveNotes()) app().end();
}

void KeyWindow::setupMenus() {
    using core::Leave;
    // Entries leave the key before the new window shows, except the five named in leaveFor, which
    // show it first. The lookups below need the items this call makes, so it comes first.
    core::addChapterMenuBar(*this,
                            {.title = QStringLiteral("&Výuka"),
                             .separators = {"nic1", "nic2", "nic3", "nic4"},
                             .leave = Leave::BeforeShow,
                             .konec = [this] { konec(); },
                             .leaveFor = {{"teorie", Leave::AfterShow},
                                          {"plavune", Leave::AfterShow},
                                          {"preslicky", Leave::AfterShow},
                                          {"dvoudelozne", Leave::AfterShow},
                                          {"plody", Leave::AfterShow}}},
                            {{"t_poznamky", "tisk poznámek"}});
    control<MenuItem>("klic").setEnabled(false);
    control<MenuItem>("t_poznamky").Click = [this] { core::printNotes(notes()); };
    // An entry of the key's own, added to the common tools menu; it makes the two smaller pictures
    // on the photo visible.
    addItem(control<MenuItem>("nastroje"), "kontr", QStringLiteral("Kontrola obrázků")).Click =
        [this] { kontr(); };
}

}  // namespace finder
