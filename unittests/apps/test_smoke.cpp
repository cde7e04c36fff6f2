#include <QtTest>

#include "support/real_program.h"

// Starts the real program on the generated demo content, headless, with its home, desktop and
// runtime folders in a temporary folder and the maker's site on a closed local port, and sees
// the splash, the background window and the main menu come up.
class Smoke : public QObject {
    Q_OBJECT
  private slots:
    void mainMenuComesUp() {
        const QString bin = qEnvironmentVariable("FLAVINKA_BIN");
        const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
        if (bin.isEmpty() || !QFileInfo::exists(build + "/soubory")) QSKIP("no program build");
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkpath("app"));
        QVERIFY(QDir(tmp.path()).mkpath("home/Plocha"));
        QVERIFY(QDir(tmp.path()).mkpath("runtime"));
        QFile::setPermissions(tmp.path() + "/runtime",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QFile::link(build + "/soubory", tmp.path() + "/app/soubory"));

        QProcess p;
        QProcessEnvironment env =
            testing::programEnvironment(tmp.path() + "/home", tmp.path() + "/runtime");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DESKTOP_DIR", tmp.path() + "/home/Plocha");
        env.insert("XDG_RUNTIME_DIR", tmp.path() + "/runtime");
        QVERIFY(testing::startProgram(p, bin, env, tmp.path() + "/app"));
        QByteArray out;
        testing::readUntil(p, out, "shown Form2", 30000);
        p.terminate();
        if (!p.waitForFinished(5000)) p.kill();
        out += p.readAll();
        QVERIFY2(out.contains("shown Form1"), out.constData());
        QVERIFY2(out.contains("shown Form114"), out.constData());
        QVERIFY2(out.contains("shown Form2"), out.constData());
        QVERIFY2(out.indexOf("shown Form114") < out.indexOf("shown Form2"), out.constData());
        QVERIFY2(!out.contains("ERROR: AddressSanitizer"), out.constData());
    }
};

QTEST_GUILESS_MAIN(Smoke)
#include "test_smoke.moc"
