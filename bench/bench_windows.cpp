// The benchmark of every window of the main program, run in the application folder (build/app)
// under a window system (Xvfb): the program is started and its splash clicked, then, in this
// process, each registered window is opened to its first paint and closed again, and beside it
// a bare window of the same size (a label in a main window) is shown the same way, round after
// round. Prints for each window the median of its rounds, the bare window's, the median of the
// rounds' ratios with its goal, the slowest first; the median over the windows; at its first
// open, the resident memory it keeps by its first paint ("MB kept") and its peak up to then
// ("MB peak", goal at most 10 MB), both above the memory before it, and the decoded pictures
// it shows; and the peak memory of the run after them all.
//   --rounds N            rounds over all windows (default 5)
//   --only Form78,Form81  these windows only
// Build in Release without sanitizers for meaningful figures. Exits 1 when a goal is not met.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "apps/program.h"
#include "bench/bench_common.h"
#include "platform/services.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace {

constexpr double kGoal = 4;          // each window at most this many times its bare window
constexpr double kMedianGoal = 3;    // the median over the windows
constexpr double kAddedGoalMb = 10;  // what one window may add to the resident memory
constexpr int kClickAfterMs = 500;
constexpr const char* kMenu = "Form2";
constexpr const char* kBackground = "Form114";

// The peak memory of the run, kept across the resets of the peak at each window.
double& peakMb() {
    static double peak = 0;
    return peak;
}

// Answers every message with its first button and keeps it for the window's note.
std::shared_ptr<ui::FakeDialogs>& dialogs() {
    static auto d = std::make_shared<ui::FakeDialogs>();
    return d;
}

double msOf(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Lets the windows unloaded so far go, as the event loop would between two clicks.
void settleDown() {
    ui::FormRegistry::flushDeletes();
    QCoreApplication::processEvents();
    ui::FormRegistry::flushDeletes();
}

// The state the program is in at the main menu: the background window and the main menu.
void showMainMenu() {
    if (!ui::forms().isLoaded(kBackground)) ui::forms().show(kBackground);
    if (!ui::forms().isLoaded(kMenu)) bench::waitPainted(ui::forms().show(kMenu).window());
    settleDown();
}

// Back to the main menu after a window: whatever it opened is closed; a window that would not
// close, or a main menu a window closed, is taken down and the main menu shown anew.
void backToMainMenu(const QStringList& atMenu) {
    bool refused = false;
    for (const QString& name : ui::forms().loaded())
        if (!atMenu.contains(name)) refused |= !ui::forms().unload(name);
    bool menuGone = false;
    for (const QString& name : atMenu) menuGone |= !ui::forms().isLoaded(name);
    if (refused || menuGone || ui::app().ended()) ui::forms().unloadAll();
    ui::app().reset();
    showMainMenu();
}

// The decoded pictures a window shows in its picture boxes and on itself, each once, in MB: what
// the picture cache keeps of it.
double picturesMb(const ui::Form& f) {
    QWidget* window = f.window();
    QSet<qint64> seen;
    double bytes = 0;
    if (!f.Picture().isNull()) {
        seen.insert(f.Picture().cacheKey());
        bytes += double(f.Picture().width()) * f.Picture().height() * f.Picture().depth() / 8;
    }
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        const QPixmap p = l->pixmap();
        if (p.isNull() || !l->isVisibleTo(window) || seen.contains(p.cacheKey())) continue;
        seen.insert(p.cacheKey());
        bytes += double(p.width()) * p.height() * p.depth() / 8;
    }
    return bytes / (1024.0 * 1024.0);
}

// A bare window of `size` shown and painted, then closed; its milliseconds.
double bareWindow(const QSize& size) {
    QElapsedTimer t;
    t.start();
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QLabel(QStringLiteral("Flavinka")));
    window->resize(size);
    window->show();
    bench::waitPainted(window.get());
    const double ms = msOf(t);
    window.reset();
    settleDown();
    return ms;
}

// One window opened to its first paint and closed, then its bare window; adds the round's
// figures to `w`.
void measure(bench::WindowTimes& w, const QStringList& atMenu, bool first) {
    ui::FakeDialogs& dialogs = *::dialogs();
    dialogs.messages.clear();
    // A window open at the main menu is measured from its own load as well.
    if (ui::forms().isLoaded(w.name)) {
        ui::forms().unload(w.name);
        settleDown();
    }
    const double before = bench::currentRssMb();
    peakMb() = qMax(peakMb(), bench::peakRssSinceResetMb());
    if (first) bench::resetPeakRss();
    QElapsedTimer t;
    t.start();
    ui::Form& f = ui::forms().show(w.name);
    QString note;
    if (ui::app().ended())
        note = QStringLiteral("ends the program");
    else if (!f.isLoaded())
        note = QStringLiteral("closed itself");
    else if (!f.isVisible())
        note = QStringLiteral("not shown");
    double ms = -1;
    QSize size;
    if (note.isEmpty()) {
        bench::waitPainted(f.window());
        ms = msOf(t);
        size = f.window()->size();
        if (first) {
            w.addedMb = bench::currentRssMb() - before;
            w.peakAddedMb = bench::peakRssSinceResetMb() - before;
            w.picturesMb = picturesMb(f);
        }
    }
    if (!dialogs.messages.isEmpty() && note.isEmpty())
        note = QStringLiteral("message: ") + dialogs.messages.first().text.left(40);
    if (!note.isEmpty()) w.note = note;
    if (!atMenu.contains(w.name)) ui::forms().unload(w.name);
    backToMainMenu(atMenu);
    w.ms.push_back(ms);
    w.bareMs.push_back(ms < 0 ? -1 : bareWindow(size));
}

void printRows(const std::vector<bench::WindowRow>& rows, size_t from, size_t to) {
    for (size_t i = from; i < to && i < rows.size(); ++i) {
        const bench::WindowRow& r = rows[i];
        if (r.ratio < 0) {
            std::printf("%-10s %10s %10s %7s  %-9s %-8s\n", qPrintable(r.name), "-", "-", "-", "",
                        qPrintable(r.note));
            continue;
        }
        std::printf("%-10s %7.1f ms %7.1f ms %7.2f  <= %.0f x    %-8s %7.1f %7.1f %-7s %8.1f  %s\n",
                    qPrintable(r.name), r.ms, r.bareMs, r.ratio, kGoal, r.met ? "met" : "NOT MET",
                    r.addedMb, r.peakAddedMb, r.peakAddedMb <= kAddedGoalMb ? "" : "NOT MET",
                    r.picturesMb, qPrintable(r.note));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir runtime;
    qputenv("FLAVINKA_LOCK_DIR", runtime.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("FLAVINKA_SITE"))
        qputenv("FLAVINKA_SITE", "http://127.0.0.1:9");
    QApplication app(argc, argv);
    apps::prepareApplication(app);
    // Messages would wait for a click, and a window that ends the program must not end this.
    ui::setDialogs(dialogs());
    ui::setApp(std::make_shared<ui::FakeApp>());
    if (!QFileInfo::exists("soubory")) {
        std::fprintf(stderr, "run me in the application folder (build/app)\n");
        return 2;
    }
    int rounds = 5;
    QStringList only;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--rounds") rounds = qMax(1, args[i + 1].toInt());
        if (args[i] == "--only") only = args[i + 1].split(',', Qt::SkipEmptyParts);
    }

    // The program as the user has it at the main menu.
    apps::startChlorovka();
    bench::waitPainted(ui::forms().get("Form1").window());
    bench::idle(kClickAfterMs);
    ui::forms().get("Form1").Click();
    bench::waitPainted(ui::forms().get(kMenu).window());
    settleDown();
    const QStringList atMenu = ui::forms().loaded();
    const double atMenuMb = bench::currentRssMb();

    std::vector<bench::WindowTimes> windows;
    for (const QString& name : ui::forms().names())
        if (only.isEmpty() || only.contains(name)) windows.emplace_back().name = name;
    for (int round = 0; round < rounds; ++round)
        for (bench::WindowTimes& w : windows) measure(w, atMenu, round == 0);
    ui::forms().unloadAll();
    ui::FormRegistry::flushDeletes();
    platform::setServices(platform::realServices());  // lets go of the instance lock

    const std::vector<bench::WindowRow> rows = bench::windowRows(windows, kGoal);
    std::printf(
        "%zu windows, %d rounds, each window opened after the main menu beside a bare "
        "window of its size\n\n",
        windows.size(), rounds);
    std::printf("%-10s %10s %10s %7s  %-9s %-8s %7s %7s %-7s %8s\n", "window", "median", "bare",
                "ratio", "goal", "met", "MB kept", "MB peak", "", "pictures");
    printRows(rows, 0, 10);
    if (rows.size() > 10) {
        std::printf("\n");
        printRows(rows, 10, rows.size());
    }
    bool all = true;
    int met = 0, measured = 0;
    const bench::WindowRow* heaviest = nullptr;
    for (const bench::WindowRow& r : rows) {
        if (r.ratio >= 0) {
            ++measured;
            met += r.met;
            all &= r.met;
        }
        all &= r.peakAddedMb <= kAddedGoalMb;
        if (!heaviest || r.peakAddedMb > heaviest->peakAddedMb) heaviest = &r;
    }
    const double medianRatio = bench::medianRatio(rows);
    all &= medianRatio <= kMedianGoal;
    std::printf("\nwithin %.0f x: %d of %d windows\n", kGoal, met, measured);
    std::printf("median over the windows: %.2f x (goal <= %.0f x) %s\n", medianRatio, kMedianGoal,
                medianRatio <= kMedianGoal ? "met" : "NOT MET");
    std::printf("resident memory at the main menu: %.1f MB\n", atMenuMb);
    if (heaviest)
        std::printf(
            "heaviest window: %s, its peak %.1f MB above the memory before it (goal <= "
            "%.0f MB) %s\n",
            qPrintable(heaviest->name), heaviest->peakAddedMb, kAddedGoalMb,
            heaviest->peakAddedMb <= kAddedGoalMb ? "met" : "NOT MET");
    std::printf("windows whose peak is more than %.0f MB above the memory before them:",
                kAddedGoalMb);
    for (const bench::WindowRow& r : rows)
        if (r.peakAddedMb > kAddedGoalMb)
            std::printf(" %s %.1f", qPrintable(r.name), r.peakAddedMb);
    std::printf("\npeak memory after the heaviest: %.1f MB\n",
                qMax(peakMb(), bench::peakRssSinceResetMb()));
    std::printf("\n%s\n", all ? "all goals met" : "NOT all goals met");
    return all ? 0 : 1;
}
