// The score of one run as values: what the marks of a run give for counts, percentage, grade,
// elapsed time and the saved result, on a run of its own, without a window.

#include <QtTest>

#include "quizzes/common/quiz_session.h"
#include "quizzes/common/run_state.h"

using quizzes::QuizSession;
using quizzes::TestRun;

class QuizSessionValues : public QObject {
    Q_OBJECT
  private slots:
    // Questions marked right up to `right`, the rest wrong: what the evaluation shows and the
    // save writes. Exact halves go to the even neighbour; the padded grade is the panel's.
    void result_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("padded");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("word");
        QTest::newRow("all of 20") << 20 << 20 << true << 1 << "100"
                                   << "VÝBORNĚ!  ";
        QTest::newRow("18 of 20, lowest 1") << 20 << 18 << true << 1 << "90"
                                            << "VÝBORNĚ!  ";
        QTest::newRow("17 of 20") << 20 << 17 << true << 2 << "85"
                                  << "Chvalitebně";
        QTest::newRow("15 of 20, lowest 2") << 20 << 15 << false << 2 << "75"
                                            << "Chvalitebně";
        QTest::newRow("9 of 20, lowest 3") << 20 << 9 << true << 3 << "45"
                                           << "Dobře     ";
        QTest::newRow("9 of 20 unpadded") << 20 << 9 << false << 3 << "45"
                                          << "Dobře";
        QTest::newRow("5 of 20, lowest 4") << 20 << 5 << true << 4 << "25"
                                           << "Dostatečně";
        QTest::newRow("4 of 20") << 20 << 4 << true << 5 << "20"
                                 << "Nedostatečně";
        QTest::newRow("none of 16") << 16 << 0 << true << 5 << "0"
                                    << "Nedostatečně";
        QTest::newRow("1 of 8, half down") << 8 << 1 << true << 5 << "12"
                                           << "Nedostatečně";
        QTest::newRow("3 of 8, half up") << 8 << 3 << true << 4 << "38"
                                         << "Dostatečně";
        QTest::newRow("16 of 18") << 18 << 16 << false << 2 << "89"
                                  << "Chvalitebně";
        QTest::newRow("all of 24, past the flags") << 24 << 24 << false << 1 << "100"
                                                   << "VÝBORNĚ!";
        QTest::newRow("21 of 24") << 24 << 21 << true << 2 << "88"
                                  << "Chvalitebně";
    }
    void result() {
        QFETCH(int, n);
        QFETCH(int, right);
        QFETCH(bool, padded);
        QFETCH(int, grade);
        QFETCH(QString, percent);
        QFETCH(QString, word);
        TestRun run;
        QuizSession s(run);
        s.reset(n);
        for (int k = 1; k <= n; ++k) k <= right ? s.markRight(k) : s.markWrong(k);
        s.start(1000);
        s.end(1000 + 65 * 1000 + 999);
        QCOMPARE(s.rightCount(n), right);
        QCOMPARE(s.wrongCount(n), n - right);
        QCOMPARE(s.percentText(n), percent);
        QCOMPARE(s.grade(n), grade);
        const quizzes::SessionResult r = s.result(n, padded);
        QCOMPARE(r.percent, percent);
        QCOMPARE(r.grade, word);
        QCOMPARE(r.elapsed, QString("0:01:05"));
        // Whatever the window shows, the values agree with the result line's own functions.
        QCOMPARE(r.percent, quizzes::percentText(right, n));
        QCOMPARE(r.grade, quizzes::gradeWord(quizzes::percentValue(right, n), padded));
        for (int k = 1; k <= n && k <= 20; ++k) QCOMPARE(s.missed(k), k > right);
    }

    // The reset clears the marks of its questions and leaves the others, and whatever was
    // counted past the flags; the clock is cleared apart.
    void resetClearsItsQuestions_data() {
        QTest::addColumn<int>("questions");
        QTest::newRow("16") << 16;
        QTest::newRow("18") << 18;
        QTest::newRow("20") << 20;
        QTest::newRow("past the flags") << 25;
    }
    void resetClearsItsQuestions() {
        QFETCH(int, questions);
        TestRun run;
        QuizSession s(run);
        for (int k = 1; k <= 20; ++k) {
            run.spravne[size_t(k)] = 1;
            run.spatne[size_t(k)] = 1;
        }
        s.markRight(23);
        s.start(5);
        s.end(9);
        s.reset(questions);
        for (int k = 1; k <= 20; ++k) {
            const int16_t left = k <= questions ? 0 : 1;
            QCOMPARE(run.spravne[size_t(k)], left);
            QCOMPARE(run.spatne[size_t(k)], left);
        }
        QCOMPARE(s.rightCount(25), 20 - qMin(questions, 20));
        QCOMPARE(run.startMs, qint64(5));
        s.clearClock();
        QCOMPARE(run.startMs, qint64(0));
        QCOMPARE(run.endMs, qint64(0));
    }

    // A question judged twice wrong is no missed line; marks beyond n are not counted.
    void countsReadOnlyTheFirstN() {
        TestRun run;
        QuizSession s(run);
        s.reset(20);
        s.markWrong(2);
        s.markWrong(2);
        s.markRight(3);
        s.markRight(12);
        QVERIFY(!s.missed(2));
        QCOMPARE(s.rightCount(10), 1);
        QCOMPARE(s.wrongCount(10), 9);
        QCOMPARE(s.percentText(10), QString("10"));
        QCOMPARE(s.rightMarks(12), 1);
        QCOMPARE(s.rightMarks(30), 0);
    }

    void theSessionOfTheOpenTestIsTheRunsOwn() {
        quizzes::resetRun();
        quizzes::session().reset(20);
        quizzes::session().markRight(4);
        QCOMPARE(quizzes::run().spravne[4], int16_t(1));
        QCOMPARE(quizzes::session().rightCount(20), 1);
        quizzes::resetRun();
    }
};

QTEST_GUILESS_MAIN(QuizSessionValues)
#include "test_quiz_session.moc"
