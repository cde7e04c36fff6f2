#pragma once
// What every graded test shares: the run state of the one open test, the percentage, the grade
// word, the elapsed time, the result line and the on-line result post.

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace quizzes {

struct TestRun {
    int16_t poradi = 0;  // the order variant taken at START
    // Monotonic milliseconds of START and of the evaluation; 0 until they happen. A clock
    // that never runs backwards keeps a test across midnight right.
    qint64 startMs = 0;
    qint64 endMs = 0;
    std::array<QString, 31> odpoved;    // expected answers, slots 1..30
    std::array<int16_t, 21> spravne{};  // right flags 1..20
    std::array<int16_t, 21> spatne{};   // wrong flags 1..20
    int16_t extraRight = 0;             // right answers of questions past the 20th
};

TestRun& run();
void resetRun();

// Where one test window's run stands. START acts only at the intro and the evaluation once in
// a run, however the keyboard reaches their buttons; only the clear leads back to the intro.
class RunPhase {
  public:
    bool atIntro() const { return step_ == Step::Intro; }
    bool running() const { return step_ == Step::Running; }
    bool evaluated() const { return step_ == Step::Evaluated; }
    void start() { step_ = Step::Running; }
    void evaluate() { step_ = Step::Evaluated; }
    void clear() { step_ = Step::Intro; }

  private:
    enum class Step { Intro, Running, Evaluated };
    Step step_ = Step::Intro;
};

// The program's shared random generator: a number in [0, 1). Tests replace the source.
double rnd();
void setRandomSource(std::function<double()> source);  // empty: the system generator

// right / n × 100, rounded to an integer with an exact half going to the even neighbour.
int percentValue(int right, int n);
QString percentText(int right, int n);
// The result line's field: "STO" for 100, a leading "0" below 10.
QString percentField(const QString& percentText);

int gradeNumber(int percent);
// The grade word; `padded` gives the blanks some tests show after two of the words.
QString gradeWord(int percent, bool padded = true);

// H:mm:ss of a duration (0:07:05); hours go on counting past a day.
QString elapsedText(qint64 ms);
// Marks START and the evaluation on the monotonic clock.
void markStart();
void markEnd();
QString elapsedRun();  // the elapsed time of the current run

// The result line exactly as the results files hold it.
QString resultLine(const QString& percentText, const QString& grade, const QString& name,
                   const QString& elapsed, const QDateTime& now, const QString& testName);
// The result line with the current date and time.
QString resultLineNow(const QString& percentText, const QString& grade, const QString& name,
                      const QString& elapsed, const QString& testName);

// The on-line post address; each value percent-encoded.
QString postAddress(const QString& scheme, const QString& name, const QDateTime& now,
                    const QString& percentText, const QString& grade, const QString& elapsed,
                    const QString& testName);
// From 75 % on: asks, and on Yes opens the post address in the browser.
void offerOnlinePost(const QString& scheme, const QString& name, const QString& percentText,
                     const QString& grade, const QString& elapsed, const QString& testName);

}  // namespace quizzes
