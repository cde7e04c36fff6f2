// Results benchmark: a full all-results file (32,767 lines) spread over 1,000 users, in a
// temporary application folder. Times saving one result, opening the results viewer in each of
// its views, its refreshes, and opening the eraser and deleting a line, each beside the bare
// window's click to a new window (flavinka_bare_window, in the same run) as a ratio, with its
// goal; checks that the score order is the order a bubble sort gives and that no line is
// dropped beyond 32,767. Build in Release without sanitizers for meaningful figures; run under
// Xvfb or with QT_QPA_PLATFORM=offscreen. With --brief it prints only the three figures that
// flavinka_bench shows: "open=... every=... save=...".

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "apps/program.h"
#include "bench/bench_common.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/results_files.h"
#include "core/results_store.h"
#include "core/state.h"
#include "platform/fakes.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"
#include "ui/tab_control.h"
#include "ui/timer.h"

namespace {

constexpr int kLines = 32767;
constexpr int kUsers = 1000;
constexpr int kRuns = 11;
constexpr double kGoalMs = 50.0;
// Where the user waits on one result or one view of every user.
constexpr double kShortGoalMs = 25.0;

bool allMet = true;
bool brief = false;
bench::Bare bare;

QString userName(int i) {
    return QStringLiteral("Žák %1").arg(i, 4, 10, QChar('0'));
}

QString resultLine(QRandomGenerator& rng, const QString& name) {
    const int p = int(rng.bounded(101));
    const QString field =
        p == 100 ? QStringLiteral("STO") : QStringLiteral("%1").arg(p, 2, 10, QChar('0'));
    const QString grade = p >= 90 ? QStringLiteral("VÝBORNĚ!  ") : QStringLiteral("Dobře     ");
    return field + QStringLiteral("%  - ") + grade + QStringLiteral(" - ") + name +
           QStringLiteral(" - čas: 0:%1:%2 - dne: %3.%4.2026 v %5:%6:%7 -  Bobovité-doplňování")
               .arg(rng.bounded(60), 2, 10, QChar('0'))
               .arg(rng.bounded(60), 2, 10, QChar('0'))
               .arg(1 + rng.bounded(28))
               .arg(1 + rng.bounded(12))
               .arg(7 + rng.bounded(8))
               .arg(rng.bounded(60), 2, 10, QChar('0'))
               .arg(rng.bounded(60), 2, 10, QChar('0'));
}

// Lets the window lay itself out and paint, as the user would see it.
void settleWindow(ui::Form& f) {
    if (f.window() && f.window()->isVisible() && !QTest::qWaitForWindowExposed(f.window(), 5000))
        std::printf("window not exposed\n");
    QCoreApplication::processEvents();
}

// The time of `step` and of the layout and painting it causes in the window it returns.
double timeIt(const std::function<ui::Form*()>& step) {
    QElapsedTimer t;
    t.start();
    if (ui::Form* f = step()) settleWindow(*f);
    return double(t.nsecsElapsed()) / 1e6;
}

// A row of the table; `goalMs` 0 only reports the figure.
void report(const char* what, const std::vector<double>& runs, double goalMs = kGoalMs) {
    if (brief) return;
    const double m = bench::median(runs);
    const bench::Row row{.what = what, .value = m, .bare = bare.newWindowMs, .goal = goalMs};
    if (goalMs <= 0) {
        std::printf("%s %10.1f ms (no goal)\n",
                    QString::fromUtf8(what).leftJustified(58).toUtf8().constData(), m);
        return;
    }
    if (!bench::printRow(row)) allMet = false;
}

// The order the viewer must give: passes of neighbour swaps until none is made.
QStringList bubbleSorted(QStringList l) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < l.size(); ++i)
            if (QString::compare(l[i], l[i + 1], Qt::CaseSensitive) < 0) {
                l.swapItemsAt(i, i + 1);
                swapped = true;
            }
    }
    return l;
}

bool checkOrder(const QStringList& fileOrder, const QStringList& shown) {
    // The whole list: descending, and the same lines as the file.
    for (int i = 0; i + 1 < shown.size(); ++i)
        if (QString::compare(shown[i], shown[i + 1], Qt::CaseSensitive) < 0) return false;
    QStringList a = fileOrder, b = shown;
    a.sort(Qt::CaseSensitive);
    b.sort(Qt::CaseSensitive);
    if (a != b) return false;
    // A sample against the bubble sort itself, with many equal percentages.
    QStringList sample = fileOrder.mid(0, 3000);
    QStringList sorted = sample;
    core::sortDescending(sorted);
    return sorted == bubbleSorted(sample);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir folder;
    QApplication app(argc, argv);
    brief = argc > 1 && QByteArray(argv[1]) == "--brief";
    if (!brief) bare = bench::measureBare(kRuns);
    apps::prepareApplication(app);
    platform::FakeServices fakes;
    fakes.install();
    auto dialogs = std::make_shared<ui::FakeDialogs>();
    ui::setDialogs(dialogs);
    ui::Timer::setManual(true);
    common::setAppFolder(folder.path());
    QDir::setCurrent(folder.path());
    apps::registerChlorovka();

    // The files: every user's lines, and all of them newest first in the all-results file.
    QRandomGenerator rng(20261217);
    QDir().mkpath(core::usersResultsFolder());
    std::vector<QStringList> perUser(kUsers);
    QStringList all;
    all.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        const int u = int(rng.bounded(kUsers));
        const QString line = resultLine(rng, userName(u));
        all << line;
        perUser[size_t(u)] << line;
    }
    common::writeLines(core::allResultsPath(), all);
    for (int u = 0; u < kUsers; ++u)
        common::writeLines(core::userResultsPath(userName(u)), perUser[size_t(u)]);
    if (!brief) {
        std::printf(
            "results files: %d lines, %d users; bare window: %d runs, %.1f ms from a "
            "click to a new window; medians of %d runs\n\n",
            kLines, kUsers, bare.runs, bare.newWindowMs, kRuns);
        bench::printHeading();
    }

    // Saving one result: the store merges it in front of both files.
    std::vector<double> saves;
    core::state().jmeno = userName(7);
    for (int i = 0; i < kRuns; ++i) {
        const QString line = resultLine(rng, core::state().jmeno);
        saves.push_back(timeIt([&]() -> ui::Form* {
            if (!core::storeResult(line)) std::printf("the save failed\n");
            return nullptr;
        }));
        ui::FormRegistry::flushDeletes();
    }
    report("save one result", saves, kShortGoalMs);

    // The viewer: opened (score view shown), then each other view.
    std::vector<double> open, chrono, oneUser, oneSorted, everyUser, refresh, refreshSaved, timer,
        timerSaved;
    bool orderOk = true;
    int listed = 0, savedCount = kRuns;
    auto saveOne = [&] {
        if (core::storeResult(resultLine(rng, core::state().jmeno))) ++savedCount;
        ui::FormRegistry::flushDeletes();
    };
    for (int i = 0; i < kRuns; ++i) {
        ui::Form* v = nullptr;
        open.push_back(timeIt([&] { return v = &ui::forms().show("Form10"); }));
        auto& tabs = v->control<ui::TabControl>("SSTab1");
        chrono.push_back(timeIt([&] {
            tabs.setTab(1);
            return v;
        }));
        tabs.setTab(2);
        settleWindow(*v);
        auto& file1 = v->control<ui::FileListBox>("File1");
        oneUser.push_back(timeIt([&] {
            file1.setListIndex(7);
            return v;
        }));
        v->control<ui::OptionButton>("Option2").setValue(true);
        oneSorted.push_back(timeIt([&] {
            file1.setListIndex(8);
            return v;
        }));
        everyUser.push_back(timeIt([&] {
            v->control<ui::CommandButton>("Command4").click();
            return v;
        }));
        file1.setListIndex(7);
        tabs.setTab(0);
        settleWindow(*v);
        refresh.push_back(timeIt([&] {
            v->control<ui::CommandButton>("Command1").click();
            return v;
        }));
        saveOne();
        refreshSaved.push_back(timeIt([&] {
            v->control<ui::CommandButton>("Command1").click();
            return v;
        }));
        v->control<ui::CheckBox>("Check1").setValue(ui::vbChecked);
        timer.push_back(timeIt([&] {
            v->timer("Timer1").tick();
            return v;
        }));
        saveOne();
        timerSaved.push_back(timeIt([&] {
            v->timer("Timer1").tick();
            return v;
        }));
        if (i == kRuns - 1) {
            // Both lists as the refreshes left them, against the file.
            const QStringList fileOrder = common::readLines(core::allResultsPath());
            orderOk = checkOrder(fileOrder, v->control<ui::ListBox>("List2").items()) &&
                      v->control<ui::ListBox>("List1").items() == fileOrder;
            listed = v->control<ui::ListBox>("List1").ListCount();
        }
        ui::forms().unload("Form10");
        ui::FormRegistry::flushDeletes();
    }
    report("viewer: open, score view", open);
    report("viewer: chronological view", chrono);
    report("viewer: one user", oneUser);
    report("viewer: one user, by score", oneSorted);
    report("viewer: every user (1,000 files)", everyUser, kShortGoalMs);
    report("viewer: refresh (Obnovit přehledy)", refresh);
    report("viewer: refresh after a save", refreshSaved);
    report("viewer: automatic refresh (30 s timer)", timer);
    report("viewer: automatic refresh after a save", timerSaved);

    // The eraser: opened, and one line of the shared list deleted.
    std::vector<double> eraserOpen, erase;
    for (int i = 0; i < kRuns; ++i) {
        ui::Form* e = nullptr;
        eraserOpen.push_back(timeIt([&] { return e = &ui::forms().show("Form18"); }));
        auto& l1 = e->control<ui::ListBox>("List1");
        l1.setListIndex(100);
        erase.push_back(timeIt([&] {
            e->control<ui::CommandButton>("Command5").click();
            return e;
        }));
        ui::forms().unload("Form18");
        ui::FormRegistry::flushDeletes();
    }
    report("eraser: open", eraserOpen, 0);
    report("eraser: delete one shared line", erase, 0);

    if (brief)
        std::printf("open=%.2f every=%.2f save=%.2f\n", bench::median(open),
                    bench::median(everyUser), bench::median(saves));
    const int erased = kRuns;
    const int want = kLines + savedCount - erased;
    const int inFile = int(common::readLines(core::allResultsPath()).size());
    if (brief) {
        std::fflush(stdout);
        ui::forms().unloadAll();
        return 0;
    }
    std::printf("\nscore order as the bubble sort gives it: %s\n", orderOk ? "yes" : "NO");
    std::printf("lines kept beyond 32,767: viewer listed %d of %d, file holds %d (want %d)\n",
                listed, kLines + savedCount, inFile, want);
    std::printf("messages shown: %d\n", int(dialogs->messages.size()));
    const bool ok =
        orderOk && listed == kLines + savedCount && inFile == want && dialogs->messages.isEmpty();
    std::printf("%s\n", ok && allMet ? "all goals met" : "NOT all goals met");
    std::fflush(stdout);
    ui::forms().unloadAll();
    return ok ? 0 : 1;
}
