#include <QtTest>

#include "platform/services.h"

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
        auto second = platform::realServices().instance;
        QVERIFY(!second->acquire());
        QVERIFY(second->anotherWasRunning());
        first.reset();
        second.reset();

        // A lock left by a copy that crashed names a process that no longer exists.
        const QStringList locks = QDir(dir.path()).entryList({"*.lock"}, QDir::Files);
        QCOMPARE(locks.size(), 0);
        QFile stale(dir.path() + "/flavinka_chlorovka-" + qEnvironmentVariable("USER") + "-" +
                    QSysInfo::machineHostName() + ".lock");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999\nFlavinka_chlorovka\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        auto after = platform::realServices().instance;
        QVERIFY(after->acquire());
        QVERIFY(!after->anotherWasRunning());
        qunsetenv("FLAVINKA_LOCK_DIR");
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
