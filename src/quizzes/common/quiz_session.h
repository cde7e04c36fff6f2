#pragma once
// The score of one test run as values: which questions were answered right and wrong, the
// counts, the percentage, the grade, the elapsed time and the result the save writes. The test
// windows mark answers here and show what it gives; nothing reads a result back from a label.

#include <QString>
#include <QtGlobal>

namespace quizzes {

struct TestRun;

// What the save writes of an evaluated run, as the evaluation shows it.
struct SessionResult {
    QString percent;  // "85"
    QString grade;    // the grade word
    QString elapsed;  // H:mm:ss
};

class QuizSession {
  public:
    explicit QuizSession(TestRun& run) : run_(run) {}

    // Questions 1..questions unmarked (the flags hold twenty; the rest count apart).
    void reset(int questions);
    void markRight(int k);
    void markWrong(int k);
    int rightMarks(int k) const;
    // Missed: judged wrong exactly once.
    bool missed(int k) const;

    // Of the first n questions.
    int rightCount(int n) const;
    int wrongCount(int n) const;
    int percent(int n) const;
    QString percentText(int n) const;
    int grade(int n) const;  // 1 to 5
    QString gradeWord(int n, bool padded) const;

    // Monotonic milliseconds of START and of the evaluation; both 0 after clearClock.
    void start(qint64 ms);
    void end(qint64 ms);
    void clearClock();
    QString elapsed() const;

    SessionResult result(int n, bool paddedGrade) const;

  private:
    TestRun& run_;
};

// The session of the one open test.
QuizSession session();

}  // namespace quizzes
