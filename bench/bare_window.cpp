// The bare window the benchmarks compare with: a label in a window, and a click that opens a
// second one. Prints the monotonic time the first was painted (bench_common.h), the
// milliseconds from the click to the second painted, and the peak memory in MB.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <cstdio>

#include "bench/bench_common.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel first(QStringLiteral("Flavinka"));
    first.resize(600, 400);
    first.show();
    bench::waitPainted(&first);
    const double start = bench::monotonicMs();
    QElapsedTimer t;
    t.start();
    QLabel second(QStringLiteral("nové okno"));
    second.resize(600, 400);
    second.show();
    bench::waitPainted(&second);
    const double click = double(t.nsecsElapsed()) / 1e6;
    std::printf("%.3f %.3f %.1f\n", start, click, bench::peakRssMb());
    return 0;
}
