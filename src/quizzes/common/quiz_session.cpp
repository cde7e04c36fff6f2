/*
 * Keeps a test's score in the TestRun it is given by reference, so a session object holds no marks
 * of its own and can be made anew whenever needed. Percentage, grade and wrong count all follow
 * from the right count.
 */
#include "quizzes/common/quiz_session.h"

#include "quizzes/common/run_state.h"

namespace quizzes {

namespace {
constexpr int kFlags = 20;
}  // namespace

void QuizSession::reset(int questions) {
    for (int k = 1; k <= questions && k <= kFlags; ++k) {
        run_.spravne[size_t(k)] = 0;
        run_.spatne[size_t(k)] = 0;
    }
    run_.extraRight = 0;
}

void QuizSession::markRight(int k) {
    if (k > kFlags)
        ++run_.extraRight;
    else
        ++run_.spravne[size_t(k)];
}

// A wrong answer past question 20 leaves no mark here; wrongCount still includes it, because it
// subtracts the right ones from n.
void QuizSession::markWrong(int k) {
    if (k <= kFlags) ++run_.spatne[size_t(k)];
}

int QuizSession::rightMarks(int k) const {
    return k <= kFlags ? run_.spravne[size_t(k)] : 0;
}

bool QuizSession::missed(int k) const {
    return k <= kFlags && run_.spatne[size_t(k)] == 1;
}

// Right answers past question 20 come in through extraRight: 18 marks plus 3 extra give 21 of 25.
int QuizSession::rightCount(int n) const {
    int right = run_.extraRight;
    for (int k = 1; k <= n && k <= kFlags; ++k) right += run_.spravne[size_t(k)];
    return right;
}

// An unanswered question counts as wrong too.
int QuizSession::wrongCount(int n) const {
    return n - rightCount(n);
}

int QuizSession::percent(int n) const {
    return percentValue(rightCount(n), n);
}

QString QuizSession::percentText(int n) const {
    return quizzes::percentText(rightCount(n), n);
}

int QuizSession::grade(int n) const {
    return gradeNumber(percent(n));
}

QString QuizSession::gradeWord(int n, bool padded) const {
    return quizzes::gradeWord(percent(n), padded);
}

void QuizSession::start(qint64 ms) {
    run_.startMs = ms;
}

void QuizSession::end(qint64 ms) {
    run_.endMs = ms;
}

void QuizSession::clearClock() {
    run_.startMs = 0;
    run_.endMs = 0;
}

// Meaningful only once both start and end have been set.
QString QuizSession::elapsed() const {
    return elapsedText(run_.endMs - run_.startMs);
}

SessionResult QuizSession::result(int n, bool paddedGrade) const {
    return {.percent = percentText(n), .grade = gradeWord(n, paddedGrade), .elapsed = elapsed()};
}

QuizSession session() {
    return QuizSession(run());
}

}  // namespace quizzes
