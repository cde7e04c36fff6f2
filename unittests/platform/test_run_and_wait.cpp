/*
 * Runs real child processes through the shell service of `platform::realServices()` and checks the
 * `RunOutcome` that comes back. One test watches a timer and a marker file to see that the call
 * blocks yet keeps events flowing. Another passes programs that cannot be executed, and the last
 * runs small `sh` scripts from a table and compares exit code, crash flag and both captured
 * streams. Tests that need `sh` are skipped where it is not found.
 */
#include <QtTest>

#include "platform/services.h"

// The real run and wait: it returns only when the program has ended, the event loop running
// meanwhile (so windows repaint), says when a program cannot be started at all, and tells how
// a program that ran ended.
class RunAndWait : public QObject {
    Q_OBJECT
  private slots:
    void waitsForTheEndWithTheEventLoopRunning() {
        const QString sh = QStandardPaths::findExecutable("sh");
        if (sh.isEmpty()) QSKIP("no sh");
        QTemporaryDir dir;
        const QString mark = dir.filePath("ended");
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(20);
        // With `sh -c`, the argument after the script becomes `$0`, so the path of the marker
        // reaches `touch` without being pasted into the script and quoted there.
        const platform::RunOutcome outcome =
            platform::realServices().shell->runAndWait(sh, {"-c", "sleep 0.5; touch \"$0\"", mark});
        QVERIFY(outcome.started);
        QVERIFY(outcome.succeeded());
        QVERIFY(QFileInfo::exists(mark));
        // Half a second at 20 ms a tick allows about 25 ticks; asking for only three leaves room
        // for a busy machine, while a call that blocked the event loop would give none.
        QVERIFY2(ticks > 2, qPrintable(QString::number(ticks)));
    }

    void aProgramThatCannotStartIsSaid_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("missing") << "/nonexistent/Instalace/setup";
        // Only a marker: the temporary folder exists first in the test body, which swaps in the
        // real path.
        QTest::newRow("not executable") << QStringLiteral("NOT_EXECUTABLE");
    }
    void aProgramThatCannotStartIsSaid() {
        QFETCH(QString, program);
        QTemporaryDir dir;
        if (program == "NOT_EXECUTABLE") {
            program = dir.filePath("setup");
            QFile f(program);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            // No execute bit for anyone, so the start fails even when the test runs as root.
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner);
        }
        const platform::RunOutcome outcome =
            platform::realServices().shell->runAndWait(program, {});
        QVERIFY(!outcome.started);
        QVERIFY(!outcome.succeeded());
    }

    void howTheProgramEnded_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<bool>("crashed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorOutput");
        QTest::addColumn<QString>("output");
        QTest::newRow("success") << "echo hotovo" << true << false << 0 << ""
                                 << "hotovo\n";
        QTest::newRow("success with warnings")
            << "echo varování >&2" << true << false << 0 << QStringLiteral("varování\n") << "";
        QTest::newRow("failure") << "echo hotovo; printf 'Cíl nelze zapsat\\ndruhý\\n' >&2; exit 3"
                                 << false << false << 3
                                 << QStringLiteral("Cíl nelze zapsat\ndruhý\n") << "hotovo\n";
        QTest::newRow("silent failure") << "exit 1" << false << false << 1 << ""
                                        << "";
        // The shell kills itself, so `crashed` is set and 0 is expected as exit code: `exitCode`
        // alone cannot tell this from success.
        QTest::newRow("killed") << "echo konec >&2; kill -9 $$" << false << true << 0 << "konec\n"
                                << "";
        // Only the start of a flood of errors is kept, and the end of a flood of output.
        QTest::newRow("flood") << "yes chyba | head -c 70000 >&2; exit 2" << false << false << 2
                               << QString("chyba\n").repeated(64 * 1024 / 6 + 1).left(64 * 1024)
                               << "";
        // 70000 bytes end in a cut "rade", then "konec\n" makes 70006; keeping the last 65536
        // drops the first 4470, which is 745 whole lines.
        QTest::newRow("flood of output")
            << "yes radek | head -c 70000; echo konec" << true << false << 0 << ""
            << (QString("radek\n").repeated(70000 / 6 + 1).left(70000) + "konec\n")
                   .right(64 * 1024);
    }
    void howTheProgramEnded() {
        QFETCH(QString, script);
        QFETCH(bool, succeeded);
        QFETCH(bool, crashed);
        QFETCH(int, exitCode);
        QFETCH(QString, errorOutput);
        QFETCH(QString, output);
        const QString sh = QStandardPaths::findExecutable("sh");
        if (sh.isEmpty()) QSKIP("no sh");
        const platform::RunOutcome outcome =
            platform::realServices().shell->runAndWait(sh, {"-c", script});
        QVERIFY(outcome.started);
        QCOMPARE(outcome.succeeded(), succeeded);
        QCOMPARE(outcome.crashed, crashed);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.errorOutput, errorOutput);
        QCOMPARE(outcome.output, output);
    }
};

QTEST_MAIN(RunAndWait)
#include "test_run_and_wait.moc"
