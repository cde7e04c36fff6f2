// Search benchmark: opening the search window on the demo keyword lists (the build's
// application folder) and on lists of 20,000 lines, and one type-ahead keystroke on the
// larger list, each the median of several runs with its goal. Build in Release without
// sanitizers for meaningful figures; run with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "apps/program.h"
#include "bench/bench_common.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "finder/search_routing.h"
#include "platform/fakes.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace {

constexpr int kRuns = 7;
constexpr int kLines = 20000;
constexpr double kLoadGoalMs = 100.0;
constexpr double kKeyGoalMs = 5.0;

double openMs() {
    QElapsedTimer t;
    t.start();
    ui::forms().show("Form105");
    QApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    return ms;
}

void closeSearch() {
    ui::forms().unloadAll();
    ui::FormRegistry::flushDeletes();
}

// The keyword files spread over the table, with `lines` lines in all.
void writeLists(const QString& root, int lines) {
    const QStringList files = finder::searchKeywordFiles();
    const int each = lines / int(files.size()) + 1;
    int n = 0;
    for (const QString& f : files) {
        QStringList l;
        for (int i = 0; i < each && n < lines; ++i, ++n)
            l << QStringLiteral("klíčové slovo %1").arg(n * 7919 % lines, 5, 10, QChar('0'));
        common::writeLines(root + "/soubory/seznamy/" + f, l);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    apps::prepareApplication(qapp);
    apps::registerChlorovka();
    common::setAppFolder(QDir::currentPath());
    auto dialogs = std::make_shared<ui::FakeDialogs>();
    ui::setDialogs(dialogs);
    bool ok = true;
    bench::printHeading();

    std::vector<double> demo;
    for (int i = 0; i < kRuns; ++i) {
        demo.push_back(openMs());
        closeSearch();
    }
    ok &= bench::printRow(
        {.what = "search window, demo lists", .value = bench::median(demo), .goal = kLoadGoalMs});

    QTemporaryDir dir;
    QDir(dir.path()).mkpath("soubory/seznamy");
    QFile::copy(common::appPath("soubory/pozadi_1.jpg"), dir.path() + "/soubory/pozadi_1.jpg");
    writeLists(dir.path(), kLines);
    common::setAppFolder(dir.path());
    std::vector<double> big, keys;
    for (int i = 0; i < kRuns; ++i) {
        big.push_back(openMs());
        auto& text = ui::forms().get("Form105").control<ui::TextBox>("Text1");
        for (const char* typed : {"k", "klíčové slovo 1", "klíčové slovo 19", "x"}) {
            QElapsedTimer t;
            t.start();
            text.setText(QString::fromUtf8(typed));
            keys.push_back(t.nsecsElapsed() / 1e6);
        }
        closeSearch();
    }
    ok &= bench::printRow(
        {.what = "search window, 20,000 lines", .value = bench::median(big), .goal = kLoadGoalMs});
    ok &= bench::printRow(
        {.what = "type-ahead keystroke", .value = bench::median(keys), .goal = kKeyGoalMs});
    if (!dialogs->messages.isEmpty())
        std::fprintf(stderr, "message: %s\n", qPrintable(dialogs->texts().join(" | ")));
    return ok ? 0 : 1;
}
