// The window benchmark's table: each window's ratio to its bare window and the order the
// table prints them in.

#include <QtTest>

#include "bench/bench_common.h"

Q_DECLARE_METATYPE(std::vector<double>)

namespace {
bench::WindowTimes times(const QString& name, std::vector<double> ms, std::vector<double> bare,
                         const QString& note = QString()) {
    bench::WindowTimes w;
    w.name = name;
    w.ms = std::move(ms);
    w.bareMs = std::move(bare);
    w.note = note;
    return w;
}
}  // namespace

class WindowTable : public QObject {
    Q_OBJECT
  private slots:
    void ratioOfOneWindow_data() {
        QTest::addColumn<std::vector<double>>("ms");
        QTest::addColumn<std::vector<double>>("bare");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("median");
        QTest::addColumn<bool>("met");
        // The rounds' own ratios 2, 6, 1: their median, not the medians' ratio 20 / 5.
        QTest::newRow("median of the rounds' ratios")
            << std::vector<double>{10, 30, 20} << std::vector<double>{5, 5, 20} << 2.0 << 20.0
            << true;
        QTest::newRow("even rounds: the middle two")
            << std::vector<double>{10, 20, 30, 50} << std::vector<double>{10, 10, 10, 10} << 2.5
            << 25.0 << true;
        QTest::newRow("at the goal is met")
            << std::vector<double>{40} << std::vector<double>{10} << 4.0 << 40.0 << true;
        QTest::newRow("over the goal")
            << std::vector<double>{40.5} << std::vector<double>{10} << 4.05 << 40.5 << false;
        // A round the window or its bare window has no figure for is left out of both.
        QTest::newRow("rounds without a figure left out")
            << std::vector<double>{-1, 90, 12} << std::vector<double>{10, -1, 4} << 3.0 << 12.0
            << true;
        QTest::newRow("bare window of no time left out")
            << std::vector<double>{8, 9} << std::vector<double>{0, 3} << 3.0 << 9.0 << true;
    }
    void ratioOfOneWindow() {
        QFETCH(std::vector<double>, ms);
        QFETCH(std::vector<double>, bare);
        QFETCH(double, ratio);
        QFETCH(double, median);
        QFETCH(bool, met);
        const auto rows = bench::windowRows({times("Form5", ms, bare)}, 4);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].ratio, ratio);
        QCOMPARE(rows[0].ms, median);
        QCOMPARE(rows[0].met, met);
    }

    // The slowest against its bare window first, whatever its own time; a window without any
    // figure (it closed itself) last, with its note, and out of the median over the windows.
    void slowestFirstAndTheMedianOverTheWindows() {
        const std::vector<bench::WindowTimes> windows = {
            times("Form1", {50}, {25}),   times("Form123", {-1}, {-1}, "closed itself"),
            times("Form78", {30}, {5}),   times("Form8", {9}, {3}),
            times("Form2", {100}, {100}),
        };
        const auto rows = bench::windowRows(windows, 4);
        QStringList order;
        for (const bench::WindowRow& r : rows) order << r.name;
        QCOMPARE(order, QStringList({"Form78", "Form8", "Form1", "Form2", "Form123"}));
        QVERIFY(!rows[0].met);
        QCOMPARE(rows[4].ratio < 0, true);
        QCOMPARE(rows[4].note, QString("closed itself"));
        QVERIFY(!rows[4].met);
        // 6, 3, 2, 1: the middle two.
        QCOMPARE(bench::medianRatio(rows), 2.5);
        QCOMPARE(bench::medianRatio({}), 0.0);
    }
};

QTEST_GUILESS_MAIN(WindowTable)
#include "test_window_table.moc"
