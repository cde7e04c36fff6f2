#include <QtTest>

#include "support/real_program.h"

#ifdef FLAVINKA_HAVE_XCB
#include "support/x11.h"
#endif

// Starts the real worksheet viewer on a virtual X server from a folder without the main
// program: the catalogue opens, the error box follows, and after its answer the viewer ends.

class ViewerProgram : public QObject {
    Q_OBJECT
  private slots:
    void withoutTheMainProgramItEndsAfterTheErrorBox() {
#ifndef FLAVINKA_HAVE_XCB
        QSKIP("built without xcb");
#else
        const QString bin = qEnvironmentVariable("FLAVINKA_VIEWER_BIN");
        if (bin.isEmpty() || !QFileInfo::exists(bin)) QSKIP("no viewer build");
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) QSKIP("no Xvfb");

        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkpath("app"));
        QVERIFY(QDir(tmp.path()).mkpath("home"));
        QVERIFY(QDir(tmp.path()).mkpath("lock"));

        testing::ProgramOnScreen run;
        QVERIFY2(run.start(xvfb, bin,
                           testing::programEnvironment(tmp.path() + "/home", tmp.path() + "/lock"),
                           tmp.path() + "/app"),
                 run.error().constData());
        QProcess& p = run.program();

        testing::X11 x(run.display());
        QVERIFY(x.ok());
        QByteArray out;
        QVERIFY2(testing::readUntil(p, out, "shown Form1\n", 30000), out.constData());
        const QString caption = QStringLiteral(
            "FLAVINKA - CHLOROVKA - PRACOVNÍ LISTY K TISKU - součást aplikace od "
            "v. 3.1.0");
        // The box follows the catalogue's first timer tick.
        const xcb_window_t box = x.waitForWindow(p, QStringLiteral("Chyba"));
        QVERIFY2(box, out.constData());
        QVERIFY2(x.windowTitled(caption), "the catalogue is behind the box");
        QCOMPARE(p.state(), QProcess::Running);  // the box waits for its answer

        // The box has one button: closing it is its answer, as OK is.
        x.closeBox(box);
        QVERIFY2(p.waitForFinished(10000), out.constData());
        out += p.readAll();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(!out.contains("ERROR: AddressSanitizer"), out.constData());
#endif
    }
};

QTEST_GUILESS_MAIN(ViewerProgram)
#include "test_viewer_program.moc"
