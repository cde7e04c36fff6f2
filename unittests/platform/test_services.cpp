#include <pwd.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

#include "content/tablet_content.h"
#include "content/test_content.h"
#include "core/state.h"
#include "platform/services.h"
#include "support/fixture.h"
#include "ui/forms.h"

namespace {

// USER and LOGNAME as a row asks (a null value: unset), put back as they were at the end.
class SessionNames {
  public:
    SessionNames(const QByteArray& user, const QByteArray& logname) {
        for (const char* v : kNames)
            before_ << (qEnvironmentVariableIsSet(v) ? qgetenv(v) : QByteArray());
        set("USER", user);
        set("LOGNAME", logname);
    }
    ~SessionNames() {
        for (int i = 0; i < 2; ++i) set(kNames[i], before_[i]);
    }
    SessionNames(const SessionNames&) = delete;
    SessionNames& operator=(const SessionNames&) = delete;

  private:
    static void set(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    static constexpr const char* kNames[] = {"USER", "LOGNAME"};
    QList<QByteArray> before_;
};

QString accountName() {
    const passwd* account = getpwuid(geteuid());
    return account ? QFile::decodeName(account->pw_name) : QString();
}

}  // namespace

class Services : public QObject {
    Q_OBJECT
  private slots:
    void pageTitle_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << QByteArray("<html><head><title>4002</title></head></html>")
                               << "4002";
        QTest::newRow("attributes and case")
            << QByteArray("<TITLE lang=cs> 4001 </TITLE>") << "4001";
        QTest::newRow("entities") << QByteArray("<title>a &amp; b</title>") << "a & b";
        QTest::newRow("utf-8") << QByteArray("<title>\xc5\xbeluto</title>")
                               << QStringLiteral("žluto");
        QTest::newRow("across lines") << QByteArray("<title>\n qr\n</title>") << "qr";
        QTest::newRow("none") << QByteArray("<html><body>4002</body></html>") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void pageTitle() {
        QFETCH(QByteArray, html);
        QFETCH(QString, title);
        QCOMPARE(platform::pageTitle(html), title);
    }

    void secondCopyIsSeenAndStaleLockTakenOver() {
        QTemporaryDir dir;
        qputenv("FLAVINKA_LOCK_DIR", dir.path().toLocal8Bit());
        auto first = platform::realServices().instance;
        QVERIFY(first->acquire());
        QVERIFY(!first->anotherWasRunning());
        const QStringList held = QDir(dir.path()).entryList({"*.lock"}, QDir::Files);
        QCOMPARE(held.size(), 1);
        auto second = platform::realServices().instance;
        QVERIFY(!second->acquire());
        QVERIFY(second->anotherWasRunning());
        first.reset();
        second.reset();

        // A lock left by a copy that crashed names a process that no longer exists.
        const QStringList locks = QDir(dir.path()).entryList({"*.lock"}, QDir::Files);
        QCOMPARE(locks.size(), 0);
        QFile stale(dir.path() + "/" + held[0]);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999\nFlavinka_chlorovka\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        auto after = platform::realServices().instance;
        QVERIFY(after->acquire());
        QVERIFY(!after->anotherWasRunning());
        qunsetenv("FLAVINKA_LOCK_DIR");
    }

    // Whatever the log-on name, the lock is made and a second copy sees it; a lock that names
    // no holder is taken over.
    void lockForAnyName_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("leftover");  // in the lock file before the start; null: none
        QTest::newRow("plain") << "eva" << QByteArray();
        QTest::newRow("slash") << "skola/eva" << QByteArray();
        QTest::newRow("300 characters") << QString(300, 'e') << QByteArray();
        QTest::newRow("empty lock") << "eva" << QByteArray("");
        QTest::newRow("unreadable lock") << "eva" << QByteArray("\x01\x02 nic\n");
    }
    void lockForAnyName() {
        QFETCH(QString, user);
        QFETCH(QByteArray, leftover);
        QTemporaryDir dir;
        qputenv("FLAVINKA_LOCK_DIR", dir.path().toLocal8Bit());
        const QByteArray oldUser = qgetenv("USER");
        qputenv("USER", user.toUtf8());
        QStringList names;
        {
            auto probe = platform::realServices().instance;
            QVERIFY(probe->acquire());
            names = QDir(dir.path()).entryList({"*.lock"}, QDir::Files);
        }
        QCOMPARE(names.size(), 1);
        if (!leftover.isNull()) {
            QFile f(dir.path() + "/" + names[0]);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(leftover);
        }
        auto first = platform::realServices().instance;
        QVERIFY(first->acquire());
        QVERIFY(!first->anotherWasRunning());
        auto second = platform::realServices().instance;
        QVERIFY(!second->acquire());
        QVERIFY(second->anotherWasRunning());
        qputenv("USER", oldUser);
        qunsetenv("FLAVINKA_LOCK_DIR");
    }

    void noLockMeansNoGuard() {
        QTemporaryDir dir;
        QFile file(dir.path() + "/soubor");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A folder that cannot be made: a file is in its way.
        qputenv("FLAVINKA_LOCK_DIR", (dir.path() + "/soubor/zamky").toLocal8Bit());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("single-instance lock .* cannot be made"));
        auto guard = platform::realServices().instance;
        QVERIFY(guard->acquire());
        QVERIFY(!guard->anotherWasRunning());
        qunsetenv("FLAVINKA_LOCK_DIR");
    }

    // Network and sound come from modules loaded at their first use. Without them the program
    // still runs: a request fails later, as a failed request does, the machine counts as
    // online, and nothing is heard.
    void missingModulesLeaveTheProgramRunning() {
        QTemporaryDir empty;
        const QByteArray before = qgetenv("FLAVINKA_MODULE_DIR");
        qputenv("FLAVINKA_MODULE_DIR", empty.path().toLocal8Bit());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("module .* is missing"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("module .* is missing"));
        auto s = platform::realServices();
        bool answered = false;
        platform::HttpReply reply{.ok = true, .status = 200, .body = "x"};
        s.http->get(QUrl("http://127.0.0.1:9/"), 1000, [&](const platform::HttpReply& r) {
            answered = true;
            reply = r;
        });
        QVERIFY(!answered);  // never inside the call
        QTRY_VERIFY(answered);
        QVERIFY(!reply.ok);
        QCOMPARE(reply.status, 0);
        QVERIFY(s.connection->isWebConnected());
        s.sound->stop();
        s.sound->playLoop(empty.filePath("zvuk.wav"));
        s.sound->stop();
        qputenv("FLAVINKA_MODULE_DIR", before);
    }

    // The connection state: a default route over an interface that is up, not the loopback
    // (an IPv6 "unreachable" default sits on it), in either table.
    void defaultRoute_data() {
        QTest::addColumn<QByteArray>("ipv4");
        QTest::addColumn<QByteArray>("ipv6");
        QTest::addColumn<bool>("connected");
        const QByteArray head =
            "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
        const QByteArray local = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
        const QByteArray gateway = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
        const QByteArray down = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
        const QByteArray loopback = "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
        const QByteArray zero(32, '0');
        const QByteArray v6default = zero + " 00 " + zero +
                                     " 00 fe800000000000000000000000000001 " +
                                     "00000400 00000001 00000000 00000003     wlan0\n";
        const QByteArray v6unreachable = zero + " 00 " + zero + " 00 " + zero +
                                         " ffffffff 00000001 00000000 00200200       lo\n";
        const QByteArray v6local = "fe800000000000000000000000000000 40 " + zero + " 00 " + zero +
                                   " 00000100 00000001 00000000 00000001     eth0\n";
        QTest::newRow("gateway") << head + local + gateway << QByteArray() << true;
        QTest::newRow("local network only") << head + local << v6local << false;
        QTest::newRow("route down") << head + down << QByteArray() << false;
        QTest::newRow("loopback") << head + loopback << v6unreachable << false;
        QTest::newRow("IPv6 only") << head << v6local + v6default << true;
        QTest::newRow("empty tables") << QByteArray() << QByteArray() << false;
        QTest::newRow("a line cut short") << head + "eth0\t00000000\n"
                                          << QByteArray("0 0\n") << false;
    }
    void defaultRoute() {
        QFETCH(QByteArray, ipv4);
        QFETCH(QByteArray, ipv6);
        QFETCH(bool, connected);
        QCOMPARE(platform::hasDefaultRoute(ipv4, ipv6), connected);
    }

    // The modules the build puts beside the programs are found and answer.
    void modulesAreFound() {
        QTest::failOnWarning(QRegularExpression("is missing beside the program"));
        auto s = platform::realServices();
        bool answered = false;
        platform::HttpReply reply;
        reply.ok = true;
        s.http->get(QUrl("http://127.0.0.1:9/"), 2000, [&](const platform::HttpReply& r) {
            answered = true;
            reply = r;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
        QVERIFY(!reply.ok);  // nothing listens there
        (void)s.connection->isWebConnected();
    }

    // The log-on name comes from the session; a session that names nobody (some display
    // managers and kiosk sessions) gives the name of the account the program runs under.
    void logonName_data() {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("logname");
        QTest::addColumn<QString>("name");  // "ACCOUNT": the account's name
        QTest::newRow("USER") << QByteArray("eva") << QByteArray() << "eva";
        QTest::newRow("USER before LOGNAME") << QByteArray("eva") << QByteArray("petr") << "eva";
        QTest::newRow("LOGNAME only") << QByteArray() << QByteArray("petr") << "petr";
        QTest::newRow("empty USER") << QByteArray("") << QByteArray("petr") << "petr";
        QTest::newRow("neither") << QByteArray() << QByteArray() << "ACCOUNT";
        QTest::newRow("both empty") << QByteArray("") << QByteArray("") << "ACCOUNT";
    }
    void logonName() {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, logname);
        QFETCH(QString, name);
        if (name == "ACCOUNT") name = accountName();
        QVERIFY(!name.isEmpty());
        SessionNames session(user, logname);
        QCOMPARE(platform::realServices().system->logonName(), name);
    }

    // In a session without USER and LOGNAME a pupil can still take a test: the test menu
    // fills its locked name box with the account's name and its test buttons open the test;
    // the tablet viewer's test buttons name the pupil.
    void sessionWithoutANameStillTakesATest() {
        const QString name = accountName();
        QVERIFY(!name.isEmpty());
        SessionNames session{QByteArray(), QByteArray()};
        testing::Fixture f;
        platform::Services s = f.fakes.services();
        s.system = platform::realServices().system;
        platform::setServices(s);
        content::writeTestContent(f.root(), true);
        core::state().jmeno.clear();
        ui::Form& menu = ui::forms().show("Form46");
        QCOMPARE(menu.control<ui::TextBox>("Text1").Text(), name);
        menu.control<ui::CommandButton>("Command2").click();
        QVERIFY2(f.dialogs->messages.isEmpty(), qPrintable(f.dialogs->texts().join('|')));
        QCOMPARE(core::state().jmeno, name);
        QCOMPARE(ui::forms().get("Form9").control<ui::TextBox>("Text21").Text(), name);
        ui::forms().unload("Form9");

        core::state().jmeno.clear();
        f.makeShellContent();
        content::writeTabletContent(f.root());
        ui::Form& tablet = ui::forms().show("Form135");
        QCOMPARE(tablet.control<ui::CommandButton>("Command7").Caption(),
                 QStringLiteral("TESTY - A, B, C, D - pro: ") + name);
    }

    void systemFacts() {
        auto s = platform::realServices();
        QVERIFY(!s.system->osName().isEmpty());
        QCOMPARE(s.system->is64Bit(), QSysInfo::WordSize == 64);
        QVERIFY(s.clock->monotonicMs() >= 0);
    }
};

QTEST_MAIN(Services)
#include "test_services.moc"
