// The draw of a custom test's answer slots: distinct entries of the set, and an end whatever
// the random source gives.

#include <QSet>
#include <QtTest>

#include "quizzes/common/run_state.h"
#include "quizzes/custom/quiz_set.h"

class TestSetDraw : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { quizzes::setRandomSource({}); }

    // However the source repeats itself, the draw ends with distinct entries of the set.
    void drawEnds_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("candidates");
        QTest::newRow("always 0") << 0.0 << 20;
        QTest::newRow("always near 1") << 0.999999 << 20;
        QTest::newRow("middle, large set") << 0.5 << 300;
        QTest::newRow("fewer than asked") << 0.3 << 7;
    }
    void drawEnds() {
        QFETCH(double, value);
        QFETCH(int, candidates);
        quizzes::setRandomSource([value] { return value; });
        std::vector<int> from;
        for (int i = 0; i < candidates; ++i) from.push_back(3 * i);
        const std::vector<int> p = quizzes::custom::drawPositions(from, 20);
        QCOMPARE(int(p.size()), qMin(20, candidates));
        QCOMPARE(int(QSet<int>(p.begin(), p.end()).size()), int(p.size()));
        for (int x : p) QVERIFY(x % 3 == 0 && x < 3 * candidates);
    }
};

QTEST_MAIN(TestSetDraw)
#include "test_quiz_set.moc"
