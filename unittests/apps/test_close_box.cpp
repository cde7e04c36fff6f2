#include <QtTest>

#include "shell/start/diagnostics.h"
#include "support/real_program.h"

#ifdef FLAVINKA_HAVE_XCB
#include "support/x11.h"
#endif

// Starts the real program on a virtual X server with one plug-in missing, so that the start-up
// diagnostics stay on the screen, and closes that window by the message a window manager's
// close box sends. The program must end and leave no instance lock behind.

#ifdef FLAVINKA_HAVE_XCB
namespace {

// A copy of Qt's plug-in folder without the files of one diagnostics check.
void pluginsWithout(const QString& target, const QStringList& missing) {
    const QString real = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QDir().mkpath(target);
    for (const QString& sub : QDir(real).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool touched = false;
        for (const QString& m : missing) touched = touched || m.startsWith(sub + "/");
        if (!touched) {
            QFile::link(real + "/" + sub, target + "/" + sub);
            continue;
        }
        QDir().mkpath(target + "/" + sub);
        for (const QString& f : QDir(real + "/" + sub).entryList(QDir::Files))
            if (!missing.contains(sub + "/" + f))
                QFile::link(real + "/" + sub + "/" + f, target + "/" + sub + "/" + f);
    }
}

}  // namespace
#endif

class CloseBox : public QObject {
    Q_OBJECT
  private slots:
    void diagnosticsCloseBoxEndsTheProgram() {
#ifndef FLAVINKA_HAVE_XCB
        QSKIP("built without xcb");
#else
        const QString bin = qEnvironmentVariable("FLAVINKA_BIN");
        const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
        if (bin.isEmpty() || !QFileInfo::exists(build + "/soubory")) QSKIP("no program build");
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) QSKIP("no Xvfb");

        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkpath("app"));
        QVERIFY(QDir(tmp.path()).mkpath("home"));
        QVERIFY(QDir(tmp.path()).mkpath("lock"));
        QVERIFY(QFile::link(build + "/soubory", tmp.path() + "/app/soubory"));
        // The program reads qt.conf beside itself: a copy of it sees the reduced plug-in folder.
        const QString program = tmp.path() + "/app/Flavinka_chlorovka";
        QVERIFY(QFile::copy(bin, program));
        const shell::PluginCheck& check = shell::pluginChecks().front();
        pluginsWithout(tmp.path() + "/qtplugins", check.candidates);
        QFile conf(tmp.path() + "/app/qt.conf");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPrefix=" + QLibraryInfo::path(QLibraryInfo::PrefixPath).toUtf8() +
                   "\nPlugins=" + tmp.path().toUtf8() + "/qtplugins\n");
        conf.close();

        QProcessEnvironment env =
            testing::programEnvironment(tmp.path() + "/home", tmp.path() + "/lock");
        env.remove("QT_PLUGIN_PATH");
        testing::ProgramOnScreen run;
        QVERIFY2(run.start(xvfb, program, env, tmp.path() + "/app"), run.error().constData());
        QProcess& p = run.program();

        testing::X11 x(run.display());
        QVERIFY(x.ok());
        const QString title = QStringLiteral("Diagnostika programu - FLAVINKA - Chlorovka");
        QByteArray out;
        QVERIFY2(testing::readUntil(p, out, "shown Form123", 30000), out.constData());
        const xcb_window_t w = x.waitForWindow(p, title);
        QVERIFY2(w, out.constData());
        QVERIFY2(!out.contains("shown Form1\n"), out.constData());

        // No minimize and no maximize: neither as a function nor as a decoration.
        const QByteArray hints =
            x.property(w, x.atom("_MOTIF_WM_HINTS"), x.atom("_MOTIF_WM_HINTS"));
        QVERIFY(hints.size() >= 3 * int(sizeof(quint32)));
        const auto* h = reinterpret_cast<const quint32*>(hints.constData());
        QVERIFY(h[0] & 1u);  // functions given
        QCOMPARE(h[1] & (8u | 16u), 0u);
        QVERIFY(h[0] & 2u);  // decorations given
        QCOMPARE(h[2] & (32u | 64u), 0u);

        x.closeBox(w);
        QVERIFY2(p.waitForFinished(10000), out.constData());
        out += p.readAll();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(!out.contains("shown Form1\n"), out.constData());
        QVERIFY2(!out.contains("ERROR: AddressSanitizer"), out.constData());
        QCOMPARE(QDir(tmp.path() + "/lock")
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{});
#endif
    }
};

QTEST_GUILESS_MAIN(CloseBox)
#include "test_close_box.moc"
