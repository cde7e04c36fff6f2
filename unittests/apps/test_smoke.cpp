#include <QtTest>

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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", tmp.path() + "/home");
        env.insert("XDG_DESKTOP_DIR", tmp.path() + "/home/Plocha");
        env.insert("XDG_RUNTIME_DIR", tmp.path() + "/runtime");
        env.insert("FLAVINKA_LOCK_DIR", tmp.path() + "/runtime");
        env.insert("FLAVINKA_SITE", "http://127.0.0.1:9");
        env.insert("FLAVINKA_TRACE", "1");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(tmp.path() + "/app");
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(bin, {});
        QVERIFY(p.waitForStarted(10000));
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains("shown Form2") && t.elapsed() < 30000 &&
               p.state() == QProcess::Running) {
            p.waitForReadyRead(200);
            out += p.readAll();
        }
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
