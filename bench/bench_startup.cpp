// Start-up benchmark of the main program, run in its application folder (build/app):
//   time from process start to the splash shown, from the click on the splash to the main
//   menu shown, the time to open and close a window through the registry (median of 20), and
//   the peak resident memory. Build in Release without sanitizers for meaningful figures.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "apps/program.h"
#include "platform/services.h"
#include "ui/forms.h"

namespace {

// Milliseconds since this process started, from the kernel's start time of the process.
double msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = s.rfind(')');
    if (close == std::string::npos) return -1;
    std::vector<std::string> fields;
    std::string cur;
    for (size_t i = close + 2; i < s.size(); ++i) {
        if (s[i] == ' ') {
            fields.push_back(cur);
            cur.clear();
        } else {
            cur += s[i];
        }
    }
    if (fields.size() < 20) return -1;
    const double startTicks = std::stod(fields[19]);  // field 22 of the whole line
    std::ifstream uptime("/proc/uptime");  // seconds since boot, as the start time counts
    double upSeconds = 0;
    uptime >> upSeconds;
    const double nowMs = upSeconds * 1000.0;
    return nowMs - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

double shownMs(QElapsedTimer& t, ui::Form& f) {
    if (!QTest::qWaitForWindowExposed(f.window(), 5000))
        std::fprintf(stderr, "window not exposed\n");
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir runtime;
    qputenv("FLAVINKA_LOCK_DIR", runtime.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("FLAVINKA_SITE"))
        qputenv("FLAVINKA_SITE", "http://127.0.0.1:9");
    QApplication app(argc, argv);
    apps::prepareApplication(app);
    if (!QFileInfo::exists("soubory")) {
        std::fprintf(stderr, "run me in the application folder (build/app)\n");
        return 2;
    }

    QElapsedTimer t;
    t.start();
    apps::startChlorovka();
    ui::Form& splash = ui::forms().get("Form1");
    shownMs(t, splash);
    const double splashFromStart = msSinceProcessStart();

    t.restart();
    splash.Click();
    const double menu = shownMs(t, ui::forms().get("Form2"));

    // Open and close a window through the registry: the main menu, the heaviest window so far.
    std::vector<double> switches;
    for (int i = 0; i < 20; ++i) {
        ui::forms().unload("Form2");
        ui::FormRegistry::flushDeletes();
        t.restart();
        ui::Form& m = ui::forms().show("Form2");
        switches.push_back(shownMs(t, m));
    }
    std::sort(switches.begin(), switches.end());

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("splash shown after process start: %.1f ms (goal 100)\n", splashFromStart);
    std::printf("main menu shown after the click:  %.1f ms (goal 50)\n", menu);
    std::printf("window switch, median of 20:      %.1f ms (goal 16)\n", switches[10]);
    std::printf("peak RSS:                         %.1f MB (goal 60)\n", ru.ru_maxrss / 1024.0);
    ui::forms().unloadAll();
    platform::setServices(platform::realServices());  // lets go of the instance lock
    return 0;
}
