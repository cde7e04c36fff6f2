// Another copy of the program on the same share, for the test of a classroom saving at once:
// save_one_result <application folder> <user name> <line>. It says "ready" once it is set up
// and saves the line through the results store when a line comes on its standard input, then
// says "saved" or "failed". The exit code tells whether the line was written.

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>

#include "common/app_folder.h"
#include "core/results_store.h"
#include "core/state.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    common::setAppFolder(args[1]);
    QDir::setCurrent(args[1]);
    ui::setDialogs(std::make_shared<ui::FakeDialogs>());  // a message box would wait for a click
    ui::forms().add<core::ResultsStore>();
    core::state().jmeno = args[2];
    std::puts("ready");
    std::fflush(stdout);
    char go[16];
    if (!std::fgets(go, sizeof go, stdin)) return 3;
    const bool saved = core::storeResult(args[3]);
    std::puts(saved ? "saved" : "failed");
    std::fflush(stdout);
    ui::forms().unloadAll();
    return saved ? 0 : 1;
}
