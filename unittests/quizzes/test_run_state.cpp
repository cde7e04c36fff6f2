/*
 * Checks the chain from a count of right answers to the saved and posted result: rounded
 * percentage, its two-character field, grade, elapsed time, result line and web address. Most
 * slots are pure table checks: a _data slot gives the rows, and the slot of the same name without
 * the suffix compares the functions' return values with them. The midnight and online-post slots
 * also go through a Fixture, whose fake clock, dialogs and shell stand in for the real ones. The
 * run's clock marks and the random source belong to the quizzes namespace, not to the test object,
 * so a value set in one slot outlives it.
 */
#include <QtTest>

#include "quizzes/common/run_state.h"
#include "support/fixture.h"

using testing::Fixture;

class TestRunValues : public QObject {
    Q_OBJECT
  private slots:
    // Qt calls this before every slot and again for every data row, so queued answers, recorded
    // messages and opened addresses start afresh for each row.
    void init() { f_ = std::make_unique<Fixture>(); }
    // Destroys the old fixture before init builds the next. With the assignment in init alone, the
    // new one would be constructed first and the old one's destructor would run after it.
    void cleanup() { f_.reset(); }

    // The percent column is the plain number as text, the field column its form in the result
    // line. The grade column holds the padded word: blanks bring the two short words up to ten
    // characters, and longer words are neither padded nor cut.
    void percentage_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("grade");
        // A full score is the one value the field spells as a word, since 100 would not fit two
        // digits.
        QTest::newRow("20 of 20") << 20 << 20 << "100"
                                  << "STO"
                                  << "VÝBORNĚ!  ";
        QTest::newRow("18 of 20") << 18 << 20 << "90"
                                  << "90"
                                  << "VÝBORNĚ!  ";
        QTest::newRow("17 of 20") << 17 << 20 << "85"
                                  << "85"
                                  << "Chvalitebně";
        QTest::newRow("15 of 20") << 15 << 20 << "75"
                                  << "75"
                                  << "Chvalitebně";
        QTest::newRow("14 of 20") << 14 << 20 << "70"
                                  << "70"
                                  << "Dobře     ";
        QTest::newRow("9 of 20") << 9 << 20 << "45"
                                 << "45"
                                 << "Dobře     ";
        QTest::newRow("8 of 20") << 8 << 20 << "40"
                                 << "40"
                                 << "Dostatečně";
        QTest::newRow("5 of 20") << 5 << 20 << "25"
                                 << "25"
                                 << "Dostatečně";
        QTest::newRow("4 of 20") << 4 << 20 << "20"
                                 << "20"
                                 << "Nedostatečně";
        QTest::newRow("2 of 20") << 2 << 20 << "10"
                                 << "10"
                                 << "Nedostatečně";
        // Below ten the field gets a leading zero while the percent text stays bare: 1 of 20 is
        // "5" there and "05" here.
        QTest::newRow("1 of 20") << 1 << 20 << "5"
                                 << "05"
                                 << "Nedostatečně";
        QTest::newRow("0 of 20") << 0 << 20 << "0"
                                 << "00"
                                 << "Nedostatečně";
        // Exact halves go to the even neighbour.
        QTest::newRow("1 of 8") << 1 << 8 << "12"
                                << "12"
                                << "Nedostatečně";
        // 3 of 8 is 37.5 and goes up to 38, while 1 of 8 is 12.5 and goes down to 12. Rounding
        // every half up would give 13 there, and cutting the fraction off would give 37 here.
        QTest::newRow("3 of 8") << 3 << 8 << "38"
                                << "38"
                                << "Dostatečně";
        QTest::newRow("5 of 8") << 5 << 8 << "62"
                                << "62"
                                << "Dobře     ";
        QTest::newRow("7 of 8") << 7 << 8 << "88"
                                << "88"
                                << "Chvalitebně";
        // The same half as 1 of 8, reached with another divisor: 2 / 16 is 12.5 and again gives
        // 12.
        QTest::newRow("2 of 16") << 2 << 16 << "12"
                                 << "12"
                                 << "Nedostatečně";
        QTest::newRow("6 of 16") << 6 << 16 << "38"
                                 << "38"
                                 << "Dostatečně";
        // The short tests' tables.
        QTest::newRow("1 of 7") << 1 << 7 << "14"
                                << "14"
                                << "Nedostatečně";
        // 2 of 7 is 28.57, so anything but an exact half goes to the nearest whole number, here
        // 29.
        QTest::newRow("2 of 7") << 2 << 7 << "29"
                                << "29"
                                << "Dostatečně";
        QTest::newRow("5 of 7") << 5 << 7 << "71"
                                << "71"
                                << "Dobře     ";
        QTest::newRow("6 of 7") << 6 << 7 << "86"
                                << "86"
                                << "Chvalitebně";
        QTest::newRow("3 of 4") << 3 << 4 << "75"
                                << "75"
                                << "Chvalitebně";
        QTest::newRow("2 of 4") << 2 << 4 << "50"
                                << "50"
                                << "Dobře     ";
        // 8.33 rounds down to a single digit, so rounding and the leading zero are both at work in
        // this row.
        QTest::newRow("1 of 12") << 1 << 12 << "8"
                                 << "08"
                                 << "Nedostatečně";
        QTest::newRow("2 of 12") << 2 << 12 << "17"
                                 << "17"
                                 << "Nedostatečně";
        QTest::newRow("5 of 12") << 5 << 12 << "42"
                                 << "42"
                                 << "Dostatečně";
        QTest::newRow("8 of 12") << 8 << 12 << "67"
                                 << "67"
                                 << "Dobře     ";
        QTest::newRow("9 of 12") << 9 << 12 << "75"
                                 << "75"
                                 << "Chvalitebně";
        QTest::newRow("11 of 12") << 11 << 12 << "92"
                                  << "92"
                                  << "VÝBORNĚ!  ";
        QTest::newRow("8 of 10") << 8 << 10 << "80"
                                 << "80"
                                 << "Chvalitebně";
    }
    // The grade is taken from the percent text turned back into a number, so it rests on the
    // rounded percentage and not on the exact ratio.
    void percentage() {
        QFETCH(int, right);
        QFETCH(int, n);
        QFETCH(QString, percent);
        QFETCH(QString, field);
        QFETCH(QString, grade);
        QCOMPARE(quizzes::percentText(right, n), percent);
        QCOMPARE(quizzes::percentField(percent), field);
        QCOMPARE(quizzes::gradeWord(percent.toInt(), true), grade);
    }

    // The lowest percentages of grades 1 to 4 are 90, 75, 45 and 25. Each stands beside the number
    // just below it, so a limit moved by one, or a >= turned into >, fails a row; 100 and 0 are
    // the ends of the range.
    void gradeBoundaries_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("padded");
        QTest::addColumn<QString>("plain");
        QTest::newRow("100") << 100 << 1 << "VÝBORNĚ!  "
                             << "VÝBORNĚ!";
        QTest::newRow("90") << 90 << 1 << "VÝBORNĚ!  "
                            << "VÝBORNĚ!";
        QTest::newRow("89") << 89 << 2 << "Chvalitebně"
                            << "Chvalitebně";
        QTest::newRow("75") << 75 << 2 << "Chvalitebně"
                            << "Chvalitebně";
        QTest::newRow("74") << 74 << 3 << "Dobře     "
                            << "Dobře";
        QTest::newRow("45") << 45 << 3 << "Dobře     "
                            << "Dobře";
        QTest::newRow("44") << 44 << 4 << "Dostatečně"
                            << "Dostatečně";
        QTest::newRow("25") << 25 << 4 << "Dostatečně"
                            << "Dostatečně";
        QTest::newRow("24") << 24 << 5 << "Nedostatečně"
                            << "Nedostatečně";
        QTest::newRow("0") << 0 << 5 << "Nedostatečně"
                           << "Nedostatečně";
    }
    void gradeBoundaries() {
        QFETCH(int, percent);
        QFETCH(int, grade);
        QFETCH(QString, padded);
        QFETCH(QString, plain);
        // The number and the word are asked for separately, so both must keep the same limits.
        QCOMPARE(quizzes::gradeNumber(percent), grade);
        QCOMPARE(quizzes::gradeWord(percent, true), padded);
        QCOMPARE(quizzes::gradeWord(percent, false), plain);
    }

    void elapsed_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 s") << qint64(59'000) << "0:00:59";
        // 425 seconds are 7 * 60 + 5. Minutes and seconds have two digits, hours no leading zero.
        QTest::newRow("7 min 5 s") << qint64(425'000) << "0:07:05";
        QTest::newRow("1 h 2 min 3 s") << qint64(3'723'000) << "1:02:03";
        // Part of a second is dropped, not rounded: 999 ms is still 0:00:00.
        QTest::newRow("below a second") << qint64(999) << "0:00:00";
        // The hours run on past 24 and do not start again from zero.
        QTest::newRow("past a day") << qint64(25 * 3'600'000LL) << "25:00:00";
    }
    void elapsed() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(quizzes::elapsedText(ms), text);
    }

    // From 23:59:30, 65 seconds lead to 0:00:35 of the next day. A difference of the times of day
    // alone would be negative, so the marks must carry the date as well.
    void elapsedAcrossMidnightIsTheRealTime() {
        f_->fakes.clock->current = QDateTime(QDate(2026, 12, 17), QTime(23, 59, 30));
        quizzes::markStart();
        f_->fakes.clock->advanceMs(65'000);
        quizzes::markEnd();
        QCOMPARE(quizzes::elapsedRun(), QString("0:01:05"));
    }

    // The percent goes in as plain text and comes out as the field, "100" as STO% and "5" as 05%.
    // Day, month and hour have no leading zero, minutes and seconds do. The test names begin with
    // a blank, hence the two blanks after the last dash.
    void resultLine_data() {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QString>("line");
        QTest::newRow("full score")
            << "100"
            << "VÝBORNĚ!  "
            << "Jan Novák" << QDateTime(QDate(2026, 12, 17), QTime(9, 4, 56))
            << " Bobovité-doplňování"
            << "STO%  - VÝBORNĚ!   - Jan Novák - čas: 0:07:05 - dne: "
               "17.12.2026 v 9:04:56 -  Bobovité-doplňování";
        QTest::newRow("below ten")
            << "5"
            << "Nedostatečně"
            << "eva" << QDateTime(QDate(2026, 3, 5), QTime(14, 30, 0)) << " Keře-doplňování"
            << "05%  - Nedostatečně - eva - čas: 0:07:05 - dne: 5.3.2026 "
               "v 14:30:00 -  Keře-doplňování";
        // Blanks of the name and of the padded grade pass through untouched. Trimming either would
        // change the line.
        QTest::newRow("padded middle grade, blanks in the name")
            << "70"
            << "Dobře     "
            << "  Petr  Žák " << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1))
            << " Listnaté stromy-doplňování"
            << "70%  - Dobře      -   Petr  Žák  - čas: 0:07:05 - dne: 1.1.2026 v 0:00:01 -  "
               "Listnaté stromy-doplňování";
    }
    void resultLine() {
        QFETCH(QString, percent);
        QFETCH(QString, grade);
        QFETCH(QString, name);
        QFETCH(QDateTime, now);
        QFETCH(QString, testName);
        QFETCH(QString, line);
        QCOMPARE(quizzes::resultLine(percent, grade, name, "0:07:05", now, testName), line);
    }

    // The name is made of characters with a meaning in an address: a bare + can be read as a
    // blank, & would begin another value, and # would cut off the rest. Letters with accents go as
    // their UTF-8 bytes, ř as %C5%99, and the five padding blanks as five %20.
    void postAddressEncodesEveryValue() {
        const QDateTime now(QDate(2026, 12, 17), QTime(9, 12, 1));
        QCOMPARE(quizzes::postAddress("http", "a+b&c=d#e", now, "75", "Dobře     ", "0:07:05",
                                      " Bobovité-doplňování"),
                 QString("http://www.flavinka.cz/vysledky/pridavac.php?jmeno=a%2Bb%26c%3Dd%23e"
                         "&datum=17.12.2026%20v%209%3A12%3A01&procento=75"
                         "&znamka=Dob%C5%99e%20%20%20%20%20&doba=0%3A07%3A05"
                         "&druh=%20Bobovit%C3%A9-dopl%C5%88ov%C3%A1n%C3%AD"));
    }

    // The offer is made from 75 percent up. The rows of 74 and 0 have a yes waiting, so an address
    // opened there could only come from a wrong limit.
    void onlinePost_data() {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");
        QTest::newRow("100, yes") << "100" << int(ui::vbYes) << true << true;
        QTest::newRow("75, yes") << "75" << int(ui::vbYes) << true << true;
        QTest::newRow("75, no") << "75" << int(ui::vbNo) << true << false;
        QTest::newRow("74") << "74" << int(ui::vbYes) << false << false;
        QTest::newRow("0") << "0" << int(ui::vbYes) << false << false;
    }
    void onlinePost() {
        QFETCH(QString, percent);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        // The answer has to be queued before the call, which asks the question and acts on the
        // reply before it returns.
        f_->dialogs->answers << answer;
        // The grade is the same in every row, so the percentage alone decides whether the question
        // comes up.
        quizzes::offerOnlinePost("https", "Jan", percent, "Chvalitebně", "0:01:00", " Test");
        QCOMPARE(f_->dialogs->messages.size(), asked ? 1 : 0);
        if (asked) {
            // Reached only with exactly one message recorded, as a failed QCOMPARE above leaves
            // the slot.
            const ui::Message& m = f_->dialogs->messages[0];
            QCOMPARE(m.text, QStringLiteral("Chceš zapsat výsledek do ON-LINE přehledu na "
                                            "www.flavinka.cz?"));
            QCOMPARE(m.title, QString("Dotaz..."));
            QCOMPARE(m.buttons(), int(ui::vbYesNo));
            QCOMPARE(m.icon(), 0);
        }
        QCOMPARE(f_->fakes.shell->opened.size(), opened ? 1 : 0);
        if (opened) {
            const QString url = f_->fakes.shell->opened[0];
            // The time is not passed in and not set here: it is the one the fixture's clock starts
            // with. The closing & ends the percentage, so 75 would not match a longer number.
            QVERIFY(
                url.startsWith("https://www.flavinka.cz/vysledky/pridavac.php?jmeno=Jan&datum="
                               "17.12.2026%20v%209%3A04%3A56&procento=" +
                               percent + "&"));
        }
    }

    void randomSourceIsReplaceable() {
        quizzes::setRandomSource([] { return 0.5; });
        QCOMPARE(quizzes::rnd(), 0.5);
        // An empty function brings back the built-in source; otherwise 0.5 would stay in force for
        // whatever draws later in this process.
        quizzes::setRandomSource({});
        for (int i = 0; i < 100; ++i) {
            const double r = quizzes::rnd();
            // 1 itself is excluded: an index computed as r * n would then be n, one past the last
            // entry.
            QVERIFY(r >= 0 && r < 1);
        }
    }

  private:
    // Holds a fixture only between init and cleanup and is null outside them.
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(TestRunValues)
#include "test_run_state.moc"
