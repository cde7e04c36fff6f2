#pragma once
// What the benchmarks share: the clock from the process start, waiting for a window to be
// painted, peak memory, medians, the bare window measured in the same run, and the table rows
// that set each figure beside it with its goal.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace bench {

// The system's monotonic clock in milliseconds, the same in every process: a child prints it
// when its window is painted, and its parent, which read it before starting the child, has
// the time from the process start (fork and exec included, alike for every program measured).
double monotonicMs();
// The peak resident memory of this process so far.
double peakRssMb();
// The resident memory of this process now.
double currentRssMb();
// Starts the peak anew from the memory of now (Linux: /proc/self/clear_refs); false where the
// system cannot.
bool resetPeakRss();
// The peak resident memory since the last reset (VmHWM).
double peakRssSinceResetMb();
// The resident memory of now by kind: the process's own (heap, decoded pictures, stacks), the
// files mapped (the program, the libraries, fonts) and what it shares with the window system
// (the windows' backing stores).
struct MemorySplit {
    double ownMb = 0, filesMb = 0, sharedMb = 0;
};
MemorySplit memorySplit();
// Returns once `window` (a top-level widget) has been painted and put on the screen.
void waitPainted(QWidget* window);
// Lets the program run for `ms` as it would while the user waits.
void idle(int ms);
double median(std::vector<double> v);
// A picture decoded while read to cover `area` with its proportions kept, the overflow cut off
// equally on both sides: the plain Qt way of showing a photo in a box. The bare programs link
// none of the program's code, so they keep this copy of what ui::decodeCovering does.
QImage decodeCovering(const QString& path, const QSize& area);

// The bare window: a label in a window started as a process of its own. Medians of `runs`.
struct Bare {
    double startMs = 0;      // process start to the window painted
    double newWindowMs = 0;  // a click to a new window painted
    double peakMb = 0;       // peak memory with both shown (and the menu, when asked for)
    double menuMs = 0;       // with --menu (bare_window.cpp): the click to the menu painted
    MemorySplit menuMemory;  // with --menu: the memory with everything shown, by kind
    int runs = 0;
};
Bare measureBare(int runs, const QStringList& args = {});
// Runs `program` once; it prints the monotonic time it was painted, then figures of its own.
// The first field of the result becomes the milliseconds since the start; empty on a failure.
std::vector<double> runChild(const QString& program, const QStringList& args);

struct Row {
    const char* what;
    double value;              // the median
    double bare = -1;          // the bare window's figure it is compared with; none when negative
    double goal = 0;           // at most this
    bool goalIsRatio = false;  // the goal is a ratio to `bare`, not a figure of `unit`
    const char* against = "bare";  // what `bare` is, in the goal of a ratio
    const char* unit = "ms";
};
// Prints the table's heading once, then the row; false when the goal is not met.
bool printRow(const Row& r);
void printHeading();

// One window of the window benchmark: round by round, its time to the first paint and the
// time of the bare window of its size shown the same way (negative: no figure that round).
struct WindowTimes {
    QString name;
    std::vector<double> ms;
    std::vector<double> bareMs;
    double addedMb = 0;      // resident memory it added by its first paint, first open
    double peakAddedMb = 0;  // the peak above the memory before it, up to that paint
    double picturesMb = 0;   // the decoded pictures it shows then
    QString note;           // why it has no figure ("closed itself", ...)
};
struct WindowRow {
    QString name;
    double ms = 0;      // median of its rounds
    double bareMs = 0;  // median of the bare window's rounds
    double ratio = -1;  // median of the rounds' ratios; negative without a figure
    double addedMb = 0;
    double peakAddedMb = 0;
    double picturesMb = 0;
    bool met = false;
    QString note;
};
// Every window's row, the slowest against its bare window first, those without a figure last.
std::vector<WindowRow> windowRows(const std::vector<WindowTimes>& windows, double goal);
// The median of the ratios of the rows that have one; 0 without any.
double medianRatio(const std::vector<WindowRow>& rows);

}  // namespace bench
