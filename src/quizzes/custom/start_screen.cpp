#include "quizzes/custom/start_screen.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "core/content_stop.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/state.h"
#include "quizzes/common/test_window.h"
#include "quizzes/custom/test_files.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"
#include "ui/form.h"

namespace quizzes::custom {

using namespace ui;

namespace {

constexpr const char* kStartControls[] = {"File1", "Command1", "Command23", "Command24",
                                          "Command25"};

void readFolder(Form& w) {
    auto& files = w.control<FileListBox>("File1");
    files.setPattern(QString::fromLatin1(kTestPattern));
    files.setPath(common::appPath(QString::fromLatin1(kTestFolder)));
    w.control<CommandButton>("Command1").setEnabled(false);
}

// "Vytvořit test": the editor over this window for the administrator, the login otherwise.
void createTest(Form& w) {
    auto& refresh = w.control<CommandButton>("Command25");
    refresh.setVisible(true);
    refresh.raise();
    if (core::state().admin == QLatin1String("ano")) {
        core::open(QStringLiteral("Form118"));
        return;
    }
    core::adminGate(w);
}

void refreshList(Form& w) {
    w.control<CommandButton>("Command25").setVisible(false);
    loadTestBackground(w);
    try {
        readFolder(w);
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound)
            MsgBox(QStringLiteral("Soubor nebyl nalezen!"), vbCritical | vbOKOnly,
                   QStringLiteral("Chyba"));
    }
}

}  // namespace

void addStartScreen(Form& w, const StartScreenActions& actions, const StartScreenLayout& l) {
    QWidget* parent = l.parent ? l.parent : w.client();
    auto& files =
        w.addIn<FileListBox>(parent, "File1", l.list.left, l.list.top, l.list.width, l.list.height);
    files.setFont("Arial", l.listPoints);
    files.setAccessibleName(QStringLiteral("Uložené testy"));
    files.Click = [&w] { w.control<CommandButton>("Command1").setEnabled(true); };

    auto button = [&w, parent](const char* name, const Place& p,
                               const QString& caption) -> CommandButton& {
        auto& b = w.addIn<CommandButton>(parent, name, p.left, p.top, p.width, p.height);
        b.setCaption(caption);
        b.setFont("Arial", 10, true);
        return b;
    };
    auto& selected = button("Command1", l.startSelected, QStringLiteral("START - vybraný test"));
    selected.setHover(rgb(210, 250, 10));
    selected.Click = actions.startSelected;
    auto& random = button("Command24", l.startRandom, QStringLiteral("START - náhodný test"));
    random.setHover(rgb(210, 250, 10));
    random.Click = actions.startRandom;
    auto& items = w.add<ListBox>("List1", 0, 0, 1215, 1035);
    items.setVisible(false);
    if (!l.teacher) return;
    auto& create = button("Command23", l.create, QStringLiteral("Vytvořit test"));
    create.setFont("Arial", 9, true);
    create.Click = [&w] { createTest(w); };
    auto& refresh = button("Command25", l.startSelected, QStringLiteral("Aktualizovat přehled"));
    refresh.setVisible(false);
    refresh.Click = [&w] { refreshList(w); };
}

void loadStartScreen(Form& w) {
    try {
        readFolder(w);
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e)) core::missingContentStop();
    }
}

void coverStartScreen(Form& w) {
    for (const char* name : kStartControls)
        if (auto* c = w.find<ControlBase>(name)) c->setEnabled(false);
}

}  // namespace quizzes::custom
