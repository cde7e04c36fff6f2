/*
 * Builds and runs the start screen of a custom test window. addStartScreen creates the controls
 * and wires their clicks, so it has to run before loadStartScreen, which lists the saved tests;
 * the other functions look the controls up again by name in the form. A click in the list enables
 * START with the selected test, and a fresh listing disables it again. Creating a test brings up
 * the refresh button over that START, and pressing it uncovers START and reads the folder anew.
 */
#include "quizzes/custom/start_screen.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "core/content_stop.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "quizzes/common/quiz_window.h"
#include "quizzes/custom/quiz_files.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"
#include "ui/form.h"

namespace windows = core::windows;

namespace quizzes::custom {

using namespace ui;

namespace {

constexpr const char* kStartControls[] = {"File1", "Command1", "Command23", "Command24",
                                          "Command25"};

QString str(const char* s) {
    return QString::fromUtf8(s);
}

void readFolder(Form& w, const StartScreenLayout& l) {
    auto& files = savedTests(w);
    files.setPattern(QString::fromLatin1(kTestPattern));
    files.setPath(common::appPath(QString::fromLatin1(kTestFolder)));
    // A new listing has no selection, so START waits for the next click. An exception from the
    // lines above skips this step, and loadStartScreen repeats it in its catch.
    w.control<CommandButton>(str(l.selectedName)).setEnabled(false);
}

// "Vytvořit test": the editor over this window for the administrator, the login otherwise.
void createTest(Form& w, const StartScreenLayout& l) {
    // The refresh button stands on the same place as START, so raising it is what puts it on top.
    if (l.refreshName) {
        auto& refresh = w.control<CommandButton>(str(l.refreshName));
        refresh.setVisible(true);
        refresh.raise();
    }
    if (core::state().admin == QLatin1String("ano")) {
        core::open(QString(windows::CustomTestEditor));
        return;
    }
    core::adminGate(w);
}

void refreshList(Form& w, const StartScreenLayout& l) {
    w.control<CommandButton>(str(l.refreshName)).setVisible(false);
    loadTestBackground(w);
    try {
        readFolder(w, l);
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound)
            MsgBox(QStringLiteral("Soubor nebyl nalezen!"), vbCritical | vbOKOnly,
                   QStringLiteral("Chyba"));
    }
}

}  // namespace

void addStartScreen(Form& w, const StartScreenActions& actions, const StartScreenLayout& l,
                    QWidget* parent, QWidget* listParent) {
    if (!parent) parent = w.client();
    // Resolved after parent, so a list without a parent of its own follows the buttons.
    if (!listParent) listParent = parent;
    auto& files = w.addIn<FileListBox>(listParent, "File1", l.list.left, l.list.top, l.list.width,
                                       l.list.height);
    files.setFont("Arial", l.listFont, l.listBold);
    files.setAccessibleName(QStringLiteral("Uložené testy"));
    // The handlers copy the layout because the argument may be the temporary default, gone once
    // this call returns; the form is held by reference and must outlive its controls' clicks.
    files.Click = [&w, l] {
        if (l.clickEmptiesItems) testItems(w).Clear();
        w.control<CommandButton>(str(l.selectedName)).setEnabled(true);
    };

    auto button = [&](const char* name, const Place& p, const QString& caption) -> CommandButton& {
        auto& b = w.addIn<CommandButton>(parent, str(name), p.left, p.top, p.width, p.height);
        b.setCaption(caption);
        b.setFont("Arial", l.buttonFont, true);
        return b;
    };
    auto& selected = button(l.selectedName, l.startSelected, str(l.selectedCaption));
    selected.setHover(rgb(210, 250, 10));
    selected.Click = actions.startSelected;
    auto& random = button(l.randomName, l.startRandom, str(l.randomCaption));
    if (l.randomHover) random.setHover(rgb(210, 250, 10));
    random.Click = actions.startRandom;
    if (l.createName) {
        auto& create = button(l.createName, l.create, QStringLiteral("Vytvořit test"));
        create.setFont("Arial", 9, true);
        create.Click = [&w, l] { createTest(w, l); };
    }
    if (l.refreshName) {
        auto& refresh =
            button(l.refreshName, l.startSelected, QStringLiteral("Aktualizovat přehled"));
        refresh.setVisible(false);
        refresh.Click = [&w, l] { refreshList(w, l); };
    }

    // The test's items live in this hidden list box; testItems hands it out under the same name.
    auto& items = w.add<ListBox>("List1", 0, 0, 1215, 1035);
    items.setVisible(false);
}

void loadStartScreen(Form& w, const StartScreenLayout& l) {
    try {
        readFolder(w, l);
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e) && l.missingFolderStops) core::missingContentStop();
        // Nothing to list: START with a selected test stays off, a random test is there.
        w.control<CommandButton>(str(l.selectedName)).setEnabled(false);
    }
}

ui::FileListBox& savedTests(Form& w) {
    return w.control<FileListBox>("File1");
}

ui::ListBox& testItems(Form& w) {
    return w.control<ListBox>("List1");
}

void coverStartScreen(Form& w) {
    // A window without some of these buttons is fine: find gives nothing and the loop goes on.
    for (const char* name : kStartControls)
        if (auto* c = w.find<ControlBase>(name)) c->setEnabled(false);
}

}  // namespace quizzes::custom
