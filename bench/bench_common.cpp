/*
 * Takes and evaluates the figures of the benchmarks. Clocks and kernel counters give the times and
 * memory; waitPainted and idle spin a nested event loop, so they need the application object to
 * exist. measureBare starts the bare window through runChild, which returns the printed fields by
 * position, and then reduces each field to its median. printRow and windowRows set such medians
 * against a bare figure and a goal, with a negative ratio standing for no comparison.
 */
#include "bench/bench_common.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

double monotonicMs() {
    // The same clock across processes, so a child's stamp compares with ours.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

double peakRssMb() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux gives ru_maxrss in kB, so 20480 becomes 20.0 MB.
    return double(ru.ru_maxrss) / 1024.0;
}

namespace {
// A field of /proc/self/status in kB ("VmRSS:"), as MB.
double statusMb(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // A line "VmRSS:   20480 kB" is cut after the field name and trimmed, and its first word gives
    // 20.0. An unreadable file or a missing field gives 0, which callers cannot tell from a real
    // zero.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
}  // namespace

double currentRssMb() {
    return statusMb("VmRSS:");
}

bool resetPeakRss() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

double peakRssSinceResetMb() {
    return statusMb("VmHWM:");
}

MemorySplit memorySplit() {
    return {statusMb("RssAnon:"), statusMb("RssFile:"), statusMb("RssShmem:")};
}

namespace {
// Ends `loop` at a paint of any widget of one window; the flush to the screen follows in the
// same call, before the loop returns.
class PaintSeen : public QObject {
  public:
    PaintSeen(QWidget* window, QEventLoop& loop) : window_(window), loop_(loop) {
        // Installed on the application, the filter also sees the paints of child widgets, which
        // may come without one for the window itself.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintSeen() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool seen = false;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!seen && e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == window_) {
            seen = true;
            loop_.quit();
        }
        // The event must go on to its widget; returning true would swallow the paint being waited
        // for.
        return false;
    }

  private:
    QWidget* window_;
    QEventLoop& loop_;
};
}  // namespace

// Only a paint delivered after this call counts, so call it right after show(). Without one it
// gives up after 5 seconds, prints a warning and returns normally, so the caller's time then
// includes the whole wait.
void waitPainted(QWidget* window) {
    QEventLoop loop;
    // Declared after the loop it refers to, so the filter is removed before the loop is destroyed.
    PaintSeen paint(window, loop);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!paint.seen) std::fprintf(stderr, "window not painted\n");
}

void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Sorting works on the by-value copy, so the caller's order stays. {5, 1, 3} gives 3, and {1,
    // 2, 4, 10} gives (2 + 4) / 2 = 3.
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

QImage decodeCovering(const QString& path, const QSize& area) {
    QImageReader reader(path);
    const QSize size = reader.size();
    // A file whose size cannot be read, or an empty area, gives a null image.
    if (!size.isValid() || area.isEmpty()) return QImage();
    const QSize scaled = size.scaled(area, Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(scaled);
    // The clip is in scaled coordinates: a 4000 x 3000 photo for 1920 x 1080 scales to 1920 x
    // 1440, and the clip starts at y = 180.
    reader.setScaledClipRect(QRect((scaled.width() - area.width()) / 2,
                                   (scaled.height() - area.height()) / 2, area.width(),
                                   area.height()));
    return reader.read();
}

std::vector<double> runChild(const QString& program, const QStringList& args) {
    QProcess p;
    const double before = monotonicMs();
    p.start(program, args);
    // False also when the program could not be started or still runs after 60 seconds.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s did not run: %s\n", qPrintable(program),
                     p.readAllStandardError().constData());
        return {};
    }
    std::vector<double> out;
    // Fields must be parted by single spaces: a double one would add an empty field, read as 0,
    // and shift those after it.
    for (const QByteArray& f : p.readAllStandardOutput().trimmed().split(' '))
        out.push_back(f.toDouble());
    // Only the first field is a clock reading: 5120.5 printed after a start at 5000.0 becomes
    // 120.5.
    if (!out.empty()) out[0] -= before;
    return out;
}

Bare measureBare(int runs, const QStringList& args) {
    std::vector<double> start, click, mem, menu, own, files, shared;
    const QString program = QCoreApplication::applicationDirPath() + "/flavinka_bare_window";
    const size_t fields = args.isEmpty() ? 3 : 7;
    for (int i = 0; i < runs; ++i) {
        const std::vector<double> f = runChild(program, args);
        // A failed or incomplete run is dropped whole, so the lists stay equally long and the
        // returned count covers good runs only.
        if (f.size() != fields) continue;
        start.push_back(f[0]);
        click.push_back(f[1]);
        mem.push_back(f[2]);
        if (fields == 7) {
            menu.push_back(f[3]);
            own.push_back(f[4]);
            files.push_back(f[5]);
            shared.push_back(f[6]);
        }
    }
    return {median(start),
            median(click),
            median(mem),
            median(menu),
            {median(own), median(files), median(shared)},
            int(start.size())};
}

void printHeading() {
    std::printf("%-58s %10s %10s %7s  %-22s %s\n", "what", "median", "bare", "ratio", "goal",
                "met");
}

bool printRow(const Row& r) {
    const double ratio = r.bare > 0 ? r.value / r.bare : -1;
    // A goal that is a ratio is not met without a bare figure. With 30 against 20 the ratio is
    // 1.50, which meets a goal of 1.80.
    const bool met = r.goalIsRatio ? ratio >= 0 && ratio <= r.goal : r.value <= r.goal;
    // Padded by characters here, since printf counts bytes and Czech letters would shift the
    // columns.
    const QByteArray what = QString::fromUtf8(r.what).leftJustified(58).toUtf8();
    const QByteArray value = QString::asprintf("%.1f %s", r.value, r.unit).toUtf8();
    const QByteArray bare =
        r.bare > 0 ? QString::asprintf("%.1f %s", r.bare, r.unit).toUtf8() : QByteArray("-");
    const QByteArray ratioText = ratio >= 0 ? QByteArray::number(ratio, 'f', 2) : "-";
    const QByteArray goal = r.goalIsRatio
                                ? QString::asprintf("<= %.2f x %s", r.goal, r.against).toUtf8()
                                : QString::asprintf("<= %.0f %s", r.goal, r.unit).toUtf8();
    std::printf("%s %10s %10s %7s  %-22s %s\n", what.constData(), value.constData(),
                bare.constData(), ratioText.constData(), goal.constData(), met ? "met" : "NOT MET");
    std::fflush(stdout);
    return met;
}

std::vector<WindowRow> windowRows(const std::vector<WindowTimes>& windows, double goal) {
    std::vector<WindowRow> rows;
    for (const WindowTimes& w : windows) {
        std::vector<double> ms, bare, ratios;
        for (size_t i = 0; i < w.ms.size() && i < w.bareMs.size(); ++i) {
            // A round counts only with both figures, and a bare time of 0 would divide by zero.
            if (w.ms[i] < 0 || w.bareMs[i] <= 0) continue;
            ms.push_back(w.ms[i]);
            bare.push_back(w.bareMs[i]);
            ratios.push_back(w.ms[i] / w.bareMs[i]);
        }
        WindowRow r;
        r.name = w.name;
        r.addedMb = w.addedMb;
        r.peakAddedMb = w.peakAddedMb;
        r.picturesMb = w.picturesMb;
        r.note = w.note;
        if (!ratios.empty()) {
            r.ms = median(ms);
            r.bareMs = median(bare);
            // Each round is compared with its own bare window: times {10, 20, 90} against {10, 40,
            // 30} give ratios 1, 0.5 and 3, so 1, while the medians alone would give 20 / 30.
            r.ratio = median(ratios);
            r.met = r.ratio <= goal;
        }
        rows.push_back(r);
    }
    // Rows without a figure keep the ratio -1 and so sink to the end; equal ratios keep the order
    // given.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WindowRow& a, const WindowRow& b) { return a.ratio > b.ratio; });
    return rows;
}

double medianRatio(const std::vector<WindowRow>& rows) {
    std::vector<double> ratios;
    for (const WindowRow& r : rows)
        if (r.ratio >= 0) ratios.push_back(r.ratio);
    return median(ratios);
}

}  // namespace bench
