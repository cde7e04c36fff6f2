#include <QtTest>

#include "platform/services.h"

// The real run and wait: it returns only when the program has ended, the event loop running
// meanwhile (so windows repaint), and says when a program cannot be started at all.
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
        const bool started =
            platform::realServices().shell->runAndWait(sh, {"-c", "sleep 0.5; touch \"$0\"", mark});
        QVERIFY(started);
        QVERIFY(QFileInfo::exists(mark));
        QVERIFY2(ticks > 2, qPrintable(QString::number(ticks)));
    }

    void aProgramThatCannotStartIsSaid_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("missing") << "/nonexistent/Instalace/setup";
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
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner);
        }
        QVERIFY(!platform::realServices().shell->runAndWait(program, {}));
    }
};

QTEST_MAIN(RunAndWait)
#include "test_run_and_wait.moc"
