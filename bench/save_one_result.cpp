// Another copy of the program on the same share, for the test of a classroom saving at once:
// save_one_result <application folder> <user name> <line> [pause]. It says "ready" once it is
// set up and saves the line through the results store when a line comes on its standard input,
// then says "saved" or "failed" and each message the pupil was shown. The exit code tells
// whether the line was written. With "pause" it says "holding" once it holds the results lock
// and goes on only at a second line, so that a test can kill it or stop the server meanwhile.

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>

#include "common/app_folder.h"
#include "core/results_files.h"
#include "core/results_store.h"
#include "core/state.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 5 && QByteArray(argv[4]) == "pause")) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    common::setAppFolder(args[1]);
    QDir::setCurrent(args[1]);
    auto dialogs = std::make_shared<ui::FakeDialogs>();  // a message box would wait for a click
    ui::setDialogs(dialogs);
    ui::forms().add<core::ResultsStore>();
    core::state().jmeno = args[2];
    std::puts("ready");
    std::fflush(stdout);
    char go[16];
    if (!std::fgets(go, sizeof go, stdin)) return 3;
    std::unique_ptr<core::ResultsLockWait> pause;
    if (argc == 5)
        pause = std::make_unique<core::ResultsLockWait>(
            core::kResultsStaleLockMs + 1000, std::function<void()>(), [] {
                std::puts("holding");
                std::fflush(stdout);
                char line[16];
                if (!std::fgets(line, sizeof line, stdin)) std::exit(3);
            });
    const bool saved = core::storeResult(args[3]);
    std::puts(saved ? "saved" : "failed");
    // What the pupil was told, one message a line.
    for (const QString& text : dialogs->texts()) std::printf("message: %s\n", qPrintable(text));
    std::fflush(stdout);
    ui::forms().unloadAll();
    return saved ? 0 : 1;
}
