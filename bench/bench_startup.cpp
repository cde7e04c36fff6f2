// The benchmark of the waits a user sees, run in the application folder (build/app) under a
// window system (Xvfb): each figure is the median of its runs, set beside a bare program doing
// the same visual work the plain Qt way (flavinka_bare_window, started the same way in the
// same run, or a bare window in this process) as a ratio, with its goal.
//   the start: process start to the splash painted (beside the bare window, a label), a click
//     on the splash (half a second after it is painted, as a user clicks at the earliest) to
//     the main menu painted (beside the bare program showing today's background photo decoded
//     ahead over the screen and a window of the menu's size with a gradient, a menu bar and as
//     many buttons), and the peak memory at the main menu: each a fresh process, as the
//     program starts;
//   in this process: the dicot menu's "bobovité" to the chapter window painted (beside a bare
//     window of the chapter's size decoding and painting the pictures it shows), the chapter's
//     "všechny rostliny" to its first item displayed, and a window switch;
//   the results viewer on a full results file: flavinka_bench_results --brief.
// Build in Release without sanitizers for meaningful figures. Exits 1 when a goal is not met.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "apps/program.h"
#include "bench/bench_common.h"
#include "chapters/chapter_paths.h"
#include "chapters/template/chapter_screen.h"
#include "common/app_folder.h"
#include "core/seasons.h"
#include "platform/services.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/twips.h"

namespace {

constexpr int kStarts = 10;
constexpr int kRuns = 11;
constexpr int kClickAfterMs = 500;

double msOf(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

void settle(ui::Form& f) {
    bench::waitPainted(f.window());
}

void startProgram() {
    apps::startChlorovka();
    settle(ui::forms().get("Form1"));
}

// One start, as a process of its own: prints splash, menu and peak memory, then what the bare
// program is to show beside it: the main menu's window size, its buttons and its menus.
int oneStart() {
    startProgram();
    const double splash = bench::monotonicMs();
    bench::idle(kClickAfterMs);
    QElapsedTimer t;
    t.start();
    ui::forms().get("Form1").Click();
    settle(ui::forms().get("Form2"));
    const double menu = msOf(t);
    const double peak = bench::peakRssMb();
    QMainWindow* window = ui::forms().get("Form2").window();
    int buttons = 0, menus = 0;
    for (const QPushButton* b : window->findChildren<QPushButton*>())
        buttons += b->isVisibleTo(window);
    for (const QAction* a : window->menuBar()->actions()) menus += a->isVisible();
    const bench::MemorySplit memory = bench::memorySplit();
    std::printf("%.3f %.3f %.1f %d %d %d %d %.1f %.1f %.1f\n", splash, menu, peak, window->width(),
                window->height(), buttons, menus, memory.ownMb, memory.filesMb, memory.sharedMb);
    ui::forms().unloadAll();
    ui::FormRegistry::flushDeletes();
    platform::setServices(platform::realServices());  // lets go of the instance lock
    return 0;
}

struct Starts {
    double splash = 0, menu = 0, peakMb = 0;
    bench::MemorySplit memory;
};

// The arguments of the bare program's menu (bare_window.cpp): today's background photo, the
// area it covers (the screen below the top strip) and what a start printed of its main menu.
QStringList bareMenu(const std::vector<double>& start) {
    const QSize screen = platform::systemInfo().screenSize();
    const QString photo =
        core::seasonalPhotoFile(platform::clock().now().date(), ui::toTwips(screen.width()));
    QStringList args = {"--menu", QDir::current().filePath("soubory/" + photo),
                        QString::number(screen.width()),
                        QString::number(qMax(1, screen.height() - ui::toPixels(360)))};
    for (size_t i = 3; i < 7; ++i) args << QString::number(int(start[i]));
    return args;
}

// What a chapter window shows decoded from files: each file and where it stands.
struct ChapterPictures {
    QSize size;
    std::vector<std::pair<QString, QRect>> pictures;
};

ChapterPictures picturesOf(chapters::ChapterScreen& c) {
    ChapterPictures out{c.window()->size(), {}};
    const chapters::ChapterInfo& info = c.info();
    const auto add = [&](const QString& box, const QString& file) {
        const auto* b = c.find<ui::PictureBox>(box);
        if (b && b->hasPicture() && b->isVisibleTo(c.window()))
            out.pictures.emplace_back(file, QRect(b->mapTo(c.window(), QPoint()), b->size()));
    };
    add("Picture13", common::appPath("soubory/" + info.panel.background));
    for (const chapters::PanelPhoto& ph : info.panel.photos)
        add(ph.box,
            common::appPath(chapters::panelPictureFile(chapters::panelFolderOf(info), ph.file)));
    return out;
}

// A bare window of the chapter's size that decodes its pictures and paints them, closed again.
double bareChapter(const ChapterPictures& c) {
    QElapsedTimer t;
    t.start();
    auto window = std::make_unique<QWidget>();
    for (const auto& [file, rect] : c.pictures) {
        auto* box = new QLabel(window.get());
        box->setGeometry(rect);
        box->setPixmap(QPixmap::fromImage(bench::decodeCovering(file, rect.size())));
    }
    window->resize(c.size);
    window->show();
    bench::waitPainted(window.get());
    const double ms = msOf(t);
    window.reset();
    return ms;
}

// Runs the results benchmark for its three rows of this table: "open=... every=... save=...".
QHash<QString, double> resultsRows() {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/flavinka_bench_results", {"--brief"});
    QHash<QString, double> out;
    if (!p.waitForFinished(600000)) return out;
    for (const QByteArray& field : p.readAllStandardOutput().trimmed().split(' ')) {
        const QList<QByteArray> kv = field.split('=');
        if (kv.size() == 2) out.insert(QString::fromLatin1(kv[0]), kv[1].toDouble());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir runtime;
    qputenv("FLAVINKA_LOCK_DIR", runtime.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("FLAVINKA_SITE"))
        qputenv("FLAVINKA_SITE", "http://127.0.0.1:9");
    QApplication app(argc, argv);
    apps::prepareApplication(app);
    // The start-up tasks' messages (the user folders made, ...) would wait for a click.
    ui::setDialogs(std::make_shared<ui::FakeDialogs>());
    if (!QFileInfo::exists("soubory")) {
        std::fprintf(stderr, "run me in the application folder (build/app)\n");
        return 2;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--start") return oneStart();

    // The starts, each process beside a bare one, in turns, so both see the same machine.
    std::vector<double> bs, bc, bm, bmenu;
    Starts s;
    bench::MemorySplit bareMemory;
    QSize bareMenuSize;
    int bareMenuButtons = 0, bareMenuMenus = 0;
    {
        std::vector<double> ss, sm, smem, sown, sfiles, sshared;
        std::vector<double> bown, bfiles, bshared;
        for (int i = 0; i < kStarts; ++i) {
            const std::vector<double> f =
                bench::runChild(QCoreApplication::applicationFilePath(), {"--start"});
            if (f.size() != 10) continue;
            const Starts one{f[0], f[1], f[2], {f[7], f[8], f[9]}};
            bareMenuSize = QSize(int(f[3]), int(f[4]));
            bareMenuButtons = int(f[5]);
            bareMenuMenus = int(f[6]);
            const bench::Bare b = bench::measureBare(1, bareMenu(f));
            if (b.runs == 0 || one.splash <= 0) continue;
            bs.push_back(b.startMs);
            bc.push_back(b.newWindowMs);
            bm.push_back(b.peakMb);
            bmenu.push_back(b.menuMs);
            ss.push_back(one.splash);
            sm.push_back(one.menu);
            smem.push_back(one.peakMb);
            sown.push_back(one.memory.ownMb);
            sfiles.push_back(one.memory.filesMb);
            sshared.push_back(one.memory.sharedMb);
            bown.push_back(b.menuMemory.ownMb);
            bfiles.push_back(b.menuMemory.filesMb);
            bshared.push_back(b.menuMemory.sharedMb);
        }
        s = {bench::median(ss),
             bench::median(sm),
             bench::median(smem),
             {bench::median(sown), bench::median(sfiles), bench::median(sshared)}};
        bareMemory = {bench::median(bown), bench::median(bfiles), bench::median(bshared)};
    }
    const bench::Bare bare{bench::median(bs),    bench::median(bc), bench::median(bm),
                           bench::median(bmenu), bareMemory,        int(bs.size())};

    // In this process: the program started, the splash clicked.
    startProgram();
    bench::idle(kClickAfterMs);
    ui::forms().get("Form1").Click();
    settle(ui::forms().get("Form2"));

    // "bobovité" in the dicot menu to the chapter window painted with its list; then the
    // chapter's own plants ("všechny rostliny") to its first item displayed.
    // Beside each, the bare window of the chapter's pictures.
    std::vector<double> chapter, firstItem, bareChapters;
    ChapterPictures beansPictures;
    for (int i = 0; i < kRuns; ++i) {
        ui::Form& dicots = ui::forms().show("Form4");
        settle(dicots);
        ui::FormRegistry::flushDeletes();
        QElapsedTimer t;
        t.start();
        dicots.control<ui::CommandButton>("Command1").click();
        ui::Form& beans = ui::forms().get("Form5");
        settle(beans);
        chapter.push_back(msOf(t));
        if (i == 0) beansPictures = picturesOf(dynamic_cast<chapters::ChapterScreen&>(beans));
        t.restart();
        beans.control<ui::OptionButton>("Option3").setValue(true);
        beans.control<ui::ListBox>("List1").setListIndex(0);
        settle(beans);
        firstItem.push_back(msOf(t));
        ui::forms().unload("Form5");
        ui::FormRegistry::flushDeletes();
        bareChapters.push_back(bareChapter(beansPictures));
    }

    // A window switch: one window unloaded, another shown (the main menu and the dicot menu in
    // turns).
    std::vector<double> switches;
    const char* pair[] = {"Form2", "Form4"};
    for (int i = 0; i < 2 * kRuns; ++i) {
        const char* from = pair[i % 2];
        const char* to = pair[(i + 1) % 2];
        if (!ui::forms().isLoaded(from)) settle(ui::forms().show(from));
        ui::FormRegistry::flushDeletes();
        QElapsedTimer t;
        t.start();
        ui::forms().unload(from);
        ui::Form& shown = ui::forms().show(to);
        settle(shown);
        switches.push_back(msOf(t));
    }
    ui::forms().unloadAll();
    ui::FormRegistry::flushDeletes();
    platform::setServices(platform::realServices());  // lets go of the instance lock

    const QHash<QString, double> results = resultsRows();

    std::printf("bare window: %d runs; starts: %d runs; in-process rows: %d runs each\n", bare.runs,
                kStarts, kRuns);
    std::printf(
        "bare menu: today's photo over the screen and a %dx%d window, %d buttons, %d "
        "menus; bare chapter: %dx%d, %zu pictures decoded\n\n",
        bareMenuSize.width(), bareMenuSize.height(), bareMenuButtons, bareMenuMenus,
        beansPictures.size.width(), beansPictures.size.height(), beansPictures.pictures.size());
    bench::printHeading();
    const double click = bare.newWindowMs;
    const bench::Row rows[] = {
        {.what = "process start to the splash painted",
         .value = s.splash,
         .bare = bare.startMs,
         .goal = 1.15,
         .goalIsRatio = true},
        {.what = "click on the splash to the main menu painted",
         .value = s.menu,
         .bare = bare.menuMs,
         .goal = 2,
         .goalIsRatio = true,
         .against = "bare menu"},
        {.what = "\"bobovité\" in the dicot menu to the chapter window",
         .value = bench::median(chapter),
         .bare = bench::median(bareChapters),
         .goal = 2.5,
         .goalIsRatio = true,
         .against = "bare chapter"},
        {.what = "\"všechny rostliny\" to the first item displayed",
         .value = bench::median(firstItem),
         .bare = click,
         .goal = 50},
        {.what = "results viewer opened on 32,767 lines",
         .value = results.value("open", -1),
         .bare = click,
         .goal = 50},
        {.what = "\"every user\" view of the viewer",
         .value = results.value("every", -1),
         .bare = click,
         .goal = 25},
        {.what = "saving one result into that file",
         .value = results.value("save", -1),
         .bare = click,
         .goal = 25},
        {.what = "window switch (unload one, show another)",
         .value = bench::median(switches),
         .bare = click,
         .goal = 8},
        {.what = "peak memory at the main menu",
         .value = s.peakMb,
         .bare = bare.peakMb,
         .goal = 45,
         .unit = "MB"},
    };
    bool all = true;
    for (const bench::Row& r : rows) all &= bench::printRow(r);
    // Where the memory at the main menu is, beside the bare program's.
    std::printf(
        "memory at the main menu by kind (bare menu beside it): own (heap, pictures, stacks) "
        "%.1f MB (%.1f), mapped files (program, libraries, fonts) %.1f MB (%.1f), shared with "
        "the window system (backing stores) %.1f MB (%.1f)\n",
        s.memory.ownMb, bare.menuMemory.ownMb, s.memory.filesMb, bare.menuMemory.filesMb,
        s.memory.sharedMb, bare.menuMemory.sharedMb);
    std::printf("\n%s\n", all ? "all goals met" : "NOT all goals met");
    return all ? 0 : 1;
}
