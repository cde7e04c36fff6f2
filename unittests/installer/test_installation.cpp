#include <unistd.h>

#include <QtTest>

#include "common/app_folder.h"
#include "installer/register.h"
#include "support/fixture.h"
#include "support/real_program.h"
#include "ui/forms.h"

// From the demo medium of the build, on a temporary root: a local and a network installation
// with the real setup program, each into a folder the main program then starts from, and the
// removal of the content tree, which also says when it fails.

namespace {

using ui::CommandButton;

struct OnRoot {
    testing::Fixture f;
    QTemporaryDir root;
    QString home = root.path() + "/home";

    explicit OnRoot(const QString& medium) {
        QDir(root.path()).mkpath("home/Plocha");
        QDir(root.path()).mkpath("runtime");
        QFile::setPermissions(root.path() + "/runtime",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The setup program inherits these: its folders and the menu lie under the root.
        qputenv("FLAVINKA_INSTALL_DIR_1", (root.path() + "/opt/Flavinka_chlorovka").toUtf8());
        qputenv("FLAVINKA_INSTALL_DIR_2", (home + "/Flavinka_chlorovka").toUtf8());
        qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
        qputenv("FLAVINKA_SYSTEM_APPLICATIONS", systemMenu().toUtf8());
        // The installer's folder is the medium; the setup program runs for real.
        common::setAppFolder(medium);
        platform::Services s = f.fakes.services();
        s.shell = platform::realServices().shell;
        platform::setServices(s);
        ui::forms().clearRegistrations();
        installer::registerForms(ui::forms());
    }
    ~OnRoot() {
        for (const char* v : {"FLAVINKA_INSTALL_DIR_1", "FLAVINKA_INSTALL_DIR_2", "XDG_DATA_HOME",
                              "FLAVINKA_SYSTEM_APPLICATIONS"})
            qunsetenv(v);
        if (!path.isNull()) qputenv("PATH", path.toUtf8());
    }
    QString systemMenu() const { return root.path() + "/usr/local/share/applications"; }
    // The menu entry the setup program makes: for every user when it ran as root.
    QString menuEntry() const {
        return (geteuid() == 0 && !asUser ? systemMenu() : home + "/.local/share/applications") +
               "/flavinka_chlorovka.desktop";
    }
    // The setup program, whoever runs the test, takes itself for an ordinary user.
    void runSetupAsUser() {
        path = qEnvironmentVariable("PATH");
        QDir(root.path()).mkpath("bin");
        QFile id(root.path() + "/bin/id");
        QVERIFY(id.open(QIODevice::WriteOnly));
        id.write("#!/bin/sh\necho 1000\n");
        id.close();
        id.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", (root.path() + "/bin:" + path).toUtf8());
        asUser = true;
    }
    QString path;  // the path before runSetupAsUser()
    bool asUser = false;
    QString installed() const {
        for (const QString& d :
             {root.path() + "/opt/Flavinka_chlorovka", home + "/Flavinka_chlorovka"})
            if (QFileInfo::exists(d + "/Flavinka_chlorovka")) return d;
        return QString();
    }

    // The main program starts from `folder` and brings up its main menu.
    void startsFrom(const QString& folder) {
        QVERIFY2(QFileInfo(folder + "/Flavinka_chlorovka").isExecutable(), qPrintable(folder));
        QVERIFY(QFileInfo::exists(folder + "/soubory/uvod.jpg"));
        QProcess p;
        QProcessEnvironment env = testing::programEnvironment(home, root.path() + "/runtime");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DESKTOP_DIR", home + "/Plocha");
        env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");
        QVERIFY(testing::startProgram(p, folder + "/Flavinka_chlorovka", env, folder));
        QByteArray out;
        const bool menu = testing::readUntil(p, out, "shown Form2", 60000);
        p.terminate();
        if (!p.waitForFinished(5000)) p.kill();
        QVERIFY2(menu, out.constData());
        QVERIFY2(!out.contains("ERROR: AddressSanitizer"), out.constData());
    }
};

// The shared folder of a network installation: a folder of the test's root, or one on the SMB
// share of scripts/share.sh, as a school's file server is. Empty when there is no share.
QString sharedFolder(const QString& where, const OnRoot& i, const QString& name) {
    if (where == "local") return i.root.path() + "/server/" + name;
    const QString share = qEnvironmentVariable("FLAVINKA_SHARE_A");
    if (share.isEmpty()) return QString();
    return share + QStringLiteral("/instalace-%1/").arg(QCoreApplication::applicationPid()) + name;
}

// Removes what a test installed on the share, which outlives the test's root.
struct RemovedAfter {
    QString folder;
    ~RemovedAfter() {
        if (folder.contains("/instalace-"))
            QDir(folder.left(folder.lastIndexOf('/'))).removeRecursively();
    }
};

QString medium() {
    const QString m = qEnvironmentVariable("FLAVINKA_MEDIUM");
    return QFileInfo::exists(m + "/Flavinka_chlorovka/soubory") ? m : QString();
}

}  // namespace

class Installation : public QObject {
    Q_OBJECT
    // A folder of this computer, and the school's file server (SMB: no case, no links).
    static void where() {
        QTest::addColumn<QString>("where");
        QTest::newRow("local folder") << QStringLiteral("local");
        QTest::newRow("SMB share") << QStringLiteral("share");
    }
    static QString whyNoShare() {
        return qEnvironmentVariable("FLAVINKA_SHARE_UNAVAILABLE",
                                    QStringLiteral("scripts/share.sh up was not run"));
    }

  private slots:
    void localInstallationAndRemoval() {
        if (medium().isEmpty()) QSKIP("no demo medium");
        OnRoot i(medium());
        ui::Form& w = ui::forms().show("Form1");
        QVERIFY2(i.f.dialogs->messages.isEmpty(), qPrintable(i.f.dialogs->texts().join('|')));
        w.control<CommandButton>("Command1").click();  // OK to the copy question
        const QString folder = i.installed();
        QVERIFY2(!folder.isEmpty(), qPrintable(i.f.dialogs->texts().join('|')));
        QCOMPARE(i.f.dialogs->messages.last().text,
                 QStringLiteral("HOTOVO! Soubory byly úspěšně nainstalovány."));
        // The setup program made the menu entry.
        QVERIFY(QFileInfo::exists(i.menuEntry()));
        i.startsFrom(folder);
        if (QTest::currentTestFailed()) return;

        // The removal, offered afresh, takes the content tree and nothing else.
        w.control<CommandButton>("Command4").click();
        testing::settle();
        ui::Form& again = ui::forms().show("Form1");
        const QString button = folder.startsWith(i.home) ? "Command8" : "Command6";
        QVERIFY(again.control<CommandButton>(button).isVisibleTo(again.window()));
        again.control<CommandButton>(button).click();  // Yes
        QVERIFY(!QFileInfo::exists(folder + "/soubory"));
        QVERIFY(QFileInfo::exists(folder + "/Flavinka_chlorovka"));
        QCOMPARE(i.f.dialogs->messages.last().text, QStringLiteral("Obrázky byly odinstalovány!"));

        // A link in its place is not removed, and the failure is said.
        QVERIFY(QFile::link(medium() + "/Flavinka_chlorovka/soubory", folder + "/soubory"));
        again.control<CommandButton>("Command4").click();
        testing::settle();
        ui::forms().show("Form1").control<CommandButton>(button).click();
        QCOMPARE(i.f.dialogs->messages.last().text,
                 QStringLiteral("Obrázky se nepodařilo odinstalovat!"));
        QVERIFY(QFileInfo::exists(medium() + "/Flavinka_chlorovka/soubory/uvod.jpg"));
    }

    // The real setup program refuses a target with a line end; the installer says so, naming
    // the setup's reason, and neither copies nor claims success.
    void failedSetupIsSaid_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("local") << "Form1"
                               << "Command1";
        QTest::newRow("network") << "Form3"
                                 << "Command2";
    }
    void failedSetupIsSaid() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        if (medium().isEmpty()) QSKIP("no demo medium");
        OnRoot i(medium());
        const QString dir1 = i.root.path() + "/opt/Flavinka\nchlorovka";
        const QString dir2 = i.home + "/Flavinka\nchlorovka";
        qputenv("FLAVINKA_INSTALL_DIR_1", dir1.toUtf8());
        qputenv("FLAVINKA_INSTALL_DIR_2", dir2.toUtf8());
        i.f.dialogs->folderAnswers = {dir2};  // the network's shared folder
        ui::forms().show(window).control<CommandButton>(button).click();
        const QStringList texts = i.f.dialogs->texts();
        QVERIFY2(!texts.isEmpty(), "no message");
        QCOMPARE(texts.last(), QStringLiteral("Instalace programu se nezdařila!\r\n\r\nCílová "
                                              "složka nesmí obsahovat konec řádku."));
        QCOMPARE(i.f.dialogs->messages.last().title, QStringLiteral("Chyba instalace"));
        QCOMPARE(texts.size(), 1);  // no copy question, no success
        QVERIFY(!QFileInfo::exists(dir1));
        QVERIFY(!QFileInfo::exists(dir2));
        QVERIFY(!QFileInfo::exists(i.menuEntry()));
    }

    // An ordinary user's installation goes into that user's folder; the content follows it
    // there, not into the system-wide folder that an earlier installation left.
    void contentFollowsTheSetupsFolder() {
        if (medium().isEmpty()) QSKIP("no demo medium");
        OnRoot i(medium());
        i.runSetupAsUser();
        if (QTest::currentTestFailed()) return;
        const QString systemWide = i.root.path() + "/opt/Flavinka_chlorovka";
        QDir().mkpath(systemWide);
        ui::forms().show("Form1").control<CommandButton>("Command1").click();  // OK to the copy
        const QString own = i.home + "/Flavinka_chlorovka";
        QCOMPARE(i.f.dialogs->messages.first().text,
                 "Po úspěšné instalaci programu následuje instalace samotných obrázků a textů "
                 "do " +
                     own);
        QCOMPARE(i.f.dialogs->messages.last().text,
                 QStringLiteral("HOTOVO! Soubory byly úspěšně nainstalovány."));
        QVERIFY(!QFileInfo::exists(systemWide + "/soubory"));
        QVERIFY(QFileInfo::exists(i.menuEntry()));
        i.startsFrom(own);
    }

    void networkInstallationByCopy_data() { where(); }
    void networkInstallationByCopy() {
        if (medium().isEmpty()) QSKIP("no demo medium");
        QFETCH(QString, where);
        OnRoot i(medium());
        const QString shared = sharedFolder(where, i, "Flavinka");
        if (shared.isEmpty()) QSKIP(qPrintable("no SMB share to install on: " + whyNoShare()));
        const RemovedAfter removed{shared};
        QVERIFY(QDir().mkpath(shared));
        i.f.dialogs->folderAnswers = {shared};
        ui::forms().show("Form3").control<CommandButton>("Command6").click();
        QCOMPARE(i.f.dialogs->messages.last().text,
                 "Obrázky a texty byly nainstalovány do: \r\n" + shared);
        i.startsFrom(shared + "/Flavinka_chlorovka");
    }

    // A1 installs the program into the shared folder the user picks, A2 brings the content
    // tree there, and the program starts from the share through its menu entry's folder.
    void networkInstallationBySetupAndContent_data() { where(); }
    void networkInstallationBySetupAndContent() {
        if (medium().isEmpty()) QSKIP("no demo medium");
        QFETCH(QString, where);
        OnRoot i(medium());
        const QString shared = sharedFolder(where, i, "Flavinka");
        if (shared.isEmpty()) QSKIP(qPrintable("no SMB share to install on: " + whyNoShare()));
        const RemovedAfter removed{shared};
        QVERIFY(QDir().mkpath(shared));
        ui::Form& w = ui::forms().show("Form3");
        i.f.dialogs->folderAnswers = {shared};
        w.control<CommandButton>("Command2").click();                  // A1: the setup program
        QVERIFY2(i.installed().isEmpty(), qPrintable(i.installed()));  // nowhere else
        QVERIFY(QFileInfo(shared + "/Flavinka_chlorovka").isExecutable());
        QVERIFY(!QFileInfo::exists(shared + "/soubory"));
        QCOMPARE(i.f.dialogs->messages.last().text,
                 QStringLiteral("Pokračujte instalací samotných obrázků a textů - vyberte "
                                "adresář, kde jste program instalovali."));
        QFile entry(i.menuEntry());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("\nPath=" + shared.toUtf8() + '\n'));
        i.f.dialogs->folderAnswers = {shared};
        w.control<CommandButton>("Command1").click();  // A2: the content tree
        QCOMPARE(i.f.dialogs->messages.last().text,
                 "Obrázky a texty byly nainstalovány do: \r\n" + shared);
        i.startsFrom(shared);
    }
};

QTEST_MAIN(Installation)
#include "test_installation.moc"
