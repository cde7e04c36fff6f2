// A class saving at the bell on the school's file server: thirty copies of the program, each a
// process of its own (save_one_result, beside this program), every second one through the other
// mount of the share (two computers), all let go at the same moment; beside one pupil saving alone
// on the same share. Needs the share of scripts/share.sh (run `eval "$(scripts/share.sh up)"` as
// root first); prints the median and slowest save, from the go to the line being in both files,
// with the goals. Build in Release without sanitizers for meaningful figures.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kClass = 30;
constexpr int kAloneRuns = 5;
constexpr double kSlowestGoalMs = 5000.0;
constexpr double kMedianGoalMs = 1000.0;

struct Outcome {
    std::vector<double> ms;  // of each save that went through
    int failed = 0;
};

// `count` pupils in a new class folder, all let go at once.
Outcome saveTogether(const QString& shareA, const QString& shareB, int count) {
    const QString cls =
        QStringLiteral("bench-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    QDir().mkpath(shareA + "/" + cls + "/soubory_uzivatel/vysledky/uzivatele");
    std::vector<std::unique_ptr<QProcess>> pupils;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationDirPath() + QStringLiteral("/save_one_result"),
                 {(i % 2 ? shareB : shareA) + "/" + cls, QStringLiteral("Žák %1").arg(i % 20),
                  QStringLiteral("%1% - Žák %2").arg(i).arg(i % 20)});
        pupils.push_back(std::move(p));
    }
    for (auto& p : pupils) {
        while (!p->canReadLine()) p->waitForReadyRead(60000);
        p->readLine();
    }
    QElapsedTimer clock;
    clock.start();
    for (auto& p : pupils) {
        p->write("\n");
        p->waitForBytesWritten(10000);
    }
    // Each save's time is taken the moment its answer comes, not when it is looked at.
    Outcome out;
    int left = count;
    QEventLoop loop;
    for (auto& p : pupils) {
        QProcess* proc = p.get();
        QObject::connect(proc, &QProcess::readyReadStandardOutput, &loop, [&, proc] {
            if (!proc->canReadLine() || proc->property("answered").toBool()) return;
            proc->setProperty("answered", true);
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            if (proc->readLine().trimmed() == "saved")  // the pupil's messages follow
                out.ms.push_back(ms);
            else
                ++out.failed;
            if (--left == 0) loop.quit();
        });
    }
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (left > 0) loop.exec();
    out.failed += left;
    for (auto& p : pupils) p->waitForFinished(60000);
    QDir(shareA + "/" + cls).removeRecursively();
    std::sort(out.ms.begin(), out.ms.end());
    return out;
}

double median(const std::vector<double>& v) {
    return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString a = qEnvironmentVariable("FLAVINKA_SHARE_A");
    const QString b = qEnvironmentVariable("FLAVINKA_SHARE_B");
    if (a.isEmpty() || b.isEmpty()) {
        std::fprintf(stderr, "no share: run eval \"$(scripts/share.sh up)\" first (as root)\n");
        return 2;
    }
    std::vector<double> alone;
    int aloneFailed = 0;
    for (int r = 0; r < kAloneRuns; ++r) {
        const Outcome o = saveTogether(a, b, 1);
        alone.insert(alone.end(), o.ms.begin(), o.ms.end());
        aloneFailed += o.failed;
    }
    std::sort(alone.begin(), alone.end());
    const Outcome cls = saveTogether(a, b, kClass);
    const double slowest = cls.ms.empty() ? 0.0 : cls.ms.back();
    const bool met =
        cls.failed == 0 && slowest <= kSlowestGoalMs && median(cls.ms) <= kMedianGoalMs;
    std::printf("one pupil alone on the share: median %.0f ms of %d saves, %d failed\n",
                median(alone), kAloneRuns, aloneFailed);
    std::printf(
        "%d pupils at once on two computers: %zu saved, %d failed; median %.0f ms, slowest "
        "%.0f ms (goal: every save within %.0f ms, the median within %.0f ms): %s\n",
        kClass, cls.ms.size(), cls.failed, median(cls.ms), slowest, kSlowestGoalMs, kMedianGoalMs,
        met ? "met" : "not met");
    return 0;
}
