// A class saving its results on the school's file server: a real SMB share, mounted twice as
// two computers would have it (scripts/share.sh, which ./test.sh starts). Each pupil is a copy
// of the program of its own (save_one_result), all let go at the same moment.

#include <signal.h>
#include <utime.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>
#include <memory>
#include <vector>

#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/results_files.h"
#include "core/results_store.h"
#include "core/state.h"
#include "support/fixture.h"

namespace {

const QString kAll = QStringLiteral("soubory_uzivatel/vysledky/vysledky.txt");

QString userFile(const QString& name) {
    return QStringLiteral("soubory_uzivatel/vysledky/uzivatele/") + name + QStringLiteral(".txt");
}

// One pupil's copy of the program, on one computer's mount of the share.
class Pupil {
  public:
    Pupil(const QString& folder, const QString& name, const QString& line, bool pause = false) {
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{folder, name, line};
        if (pause) args << QStringLiteral("pause");
        p_.start(qEnvironmentVariable("FLAVINKA_SAVE_HELPER"), args);
    }
    // The next line it says.
    QByteArray says() {
        while (!p_.canReadLine())
            if (!p_.waitForReadyRead(60000)) return QByteArray();
        return p_.readLine().trimmed();
    }
    void go() {
        p_.write("\n");
        p_.waitForBytesWritten(30000);
    }
    void kill() {
        ::kill(pid_t(p_.processId()), SIGKILL);
        p_.waitForFinished(30000);
    }
    // What it said after its save: "saved" or "failed", then the messages it showed.
    QByteArrayList outcome() {
        p_.waitForFinished(120000);
        QByteArrayList out;
        for (const QByteArray& l : p_.readAll().split('\n'))
            if (!l.trimmed().isEmpty()) out << l.trimmed();
        return out;
    }

  private:
    QProcess p_;
};

}  // namespace

class ResultsShare : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void classroomThroughTwoComputers();
    void holderKilledWhileItHoldsTheLock();
    void lockLeftByAnotherComputer_data();
    void lockLeftByAnotherComputer();
    void serverStopsDuringASave();

  private:
    // The class's application folder as each computer sees it, and as the server keeps it.
    QString onA(const QString& relative = QString()) const { return at(shareA_, relative); }
    QString onB(const QString& relative = QString()) const { return at(shareB_, relative); }
    QString at(const QString& share, const QString& relative) const {
        return share + QLatin1Char('/') + class_ +
               (relative.isEmpty() ? QString() : "/" + relative);
    }
    QStringList lines(const QString& relative) const { return common::readLines(onA(relative)); }
    // Starts `count` pupils, every second one on the other computer, and lets them all go.
    std::vector<std::unique_ptr<Pupil>> classSaves(int count);
    QString lineOf(int i) const { return QStringLiteral("%1% - Žákyně %2").arg(i).arg(i % 20); }
    QString nameOf(int i) const { return QStringLiteral("Žákyně %1").arg(i % 20); }
    void expectEverySaved(std::vector<std::unique_ptr<Pupil>>& pupils);
    void checkEverySaved(int count);

    QString shareA_, shareB_, class_;
};

void ResultsShare::init() {
    shareA_ = qEnvironmentVariable("FLAVINKA_SHARE_A");
    shareB_ = qEnvironmentVariable("FLAVINKA_SHARE_B");
    if (shareA_.isEmpty() || shareB_.isEmpty()) {
        const QString why = qEnvironmentVariable("FLAVINKA_SHARE_UNAVAILABLE",
                                                 QStringLiteral("scripts/share.sh up was not run"));
        QSKIP(qPrintable(QStringLiteral("no SMB share to test on: ") + why));
    }
    QVERIFY2(QFileInfo(qEnvironmentVariable("FLAVINKA_SAVE_HELPER")).isExecutable(),
             "FLAVINKA_SAVE_HELPER names no program");
    class_ =
        QStringLiteral("trida-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    QVERIFY(QDir().mkpath(onA("soubory_uzivatel/vysledky/uzivatele")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(onB("soubory_uzivatel/vysledky/uzivatele")).isDir(), 10000);
}

void ResultsShare::cleanup() {
    if (!class_.isEmpty()) QDir(onA()).removeRecursively();
    class_.clear();
}

std::vector<std::unique_ptr<Pupil>> ResultsShare::classSaves(int count) {
    std::vector<std::unique_ptr<Pupil>> pupils;
    for (int i = 0; i < count; ++i)
        pupils.push_back(std::make_unique<Pupil>(i % 2 ? onB() : onA(), nameOf(i), lineOf(i)));
    for (auto& p : pupils) {
        if (p->says() != "ready") return {};
    }
    for (auto& p : pupils) p->go();
    return pupils;
}

void ResultsShare::expectEverySaved(std::vector<std::unique_ptr<Pupil>>& pupils) {
    QStringList refused;
    for (size_t i = 0; i < pupils.size(); ++i) {
        const QByteArrayList said = pupils[i]->outcome();
        if (said != QByteArrayList{"saved"})
            refused << lineOf(int(i)) + QStringLiteral(": ") + QString::fromUtf8(said.join(" / "));
    }
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QStringLiteral("; "))));
}

void ResultsShare::checkEverySaved(int count) {
    const QStringList all = lines(kAll);
    QCOMPARE(all.size(), count);
    for (int i = 0; i < count; ++i) {
        QVERIFY2(all.contains(lineOf(i)), qPrintable(lineOf(i)));
        QVERIFY2(lines(userFile(nameOf(i))).contains(lineOf(i)), qPrintable(lineOf(i)));
    }
    for (int n = 0; n < std::min(count, 20); ++n)
        QCOMPARE(lines(userFile(nameOf(n))).size(), (count - 1 - n) / 20 + 1);
    // Nothing of the lock or of a half-done save is left beside the files, but the lock's owner
    // files, which say it is free.
    QStringList left = QDir(onA("soubory_uzivatel/vysledky"))
                           .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& owner : left.filter(QRegularExpression("\\.owner$"))) {
        QCOMPARE(common::readBytes(onA("soubory_uzivatel/vysledky/" + owner)),
                 QByteArray("free\n"));
        left.removeOne(owner);
    }
    QCOMPARE(left, (QStringList{"uzivatele", "vysledky.txt"}));
}

// Thirty pupils at the bell, on two computers: every line in both files, nobody refused.
void ResultsShare::classroomThroughTwoComputers() {
    const int count = 30;
    auto pupils = classSaves(count);
    QCOMPARE(int(pupils.size()), count);
    expectEverySaved(pupils);
    checkEverySaved(count);
}

// A computer switched off while its copy held the lock: the class still saves, at once.
void ResultsShare::holderKilledWhileItHoldsTheLock() {
    Pupil gone(onA(), QStringLiteral("Vypnutý"), QStringLiteral("1% - Vypnutý"), true);
    QCOMPARE(gone.says(), QByteArray("ready"));
    gone.go();
    QCOMPARE(gone.says(), QByteArray("holding"));
    gone.kill();
    QVERIFY(QFileInfo(onB("soubory_uzivatel/vysledky/vysledky.lock")).exists());
    const int count = 30;
    auto pupils = classSaves(count);
    QCOMPARE(int(pupils.size()), count);
    expectEverySaved(pupils);
    checkEverySaved(count);
}

// A lock that another computer left on the share (its process cannot be asked) is taken over
// once it is older than a lock may live by the server's clock, and not before.
void ResultsShare::lockLeftByAnotherComputer_data() {
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("taken");
    QTest::newRow("just made") << 0 << false;
    QTest::newRow("left a minute ago") << 60 << true;
}

void ResultsShare::lockLeftByAnotherComputer() {
    QFETCH(int, ageSeconds);
    QFETCH(bool, taken);
    testing::Fixture f;
    common::setAppFolder(onB());
    core::state().jmeno = QStringLiteral("Petr");
    const QString lock = onA("soubory_uzivatel/vysledky/vysledky.lock");
    QVERIFY(QDir().mkdir(lock));
    QFile owner(lock + QStringLiteral(".owner"));
    QVERIFY(owner.open(QIODevice::WriteOnly));
    owner.write("4242\nFlavinka_chlorovka\npc-u-okna\n0123456789abcdef\nf00d\n");
    owner.close();
    if (ageSeconds) {
        const QDateTime when = QDateTime::currentDateTime().addSecs(-ageSeconds);
        const struct utimbuf times {
            time_t(when.toSecsSinceEpoch()), time_t(when.toSecsSinceEpoch())
        };
        QCOMPARE(::utime(QFile::encodeName(owner.fileName()).constData(), &times), 0);
    }
    const core::ResultsLockWait shortWait(3000);
    QCOMPARE(core::storeResult(QStringLiteral("90% Petr")), taken);
    QCOMPARE(f.dialogs->texts(),
             taken ? QStringList{} : QStringList{QStringLiteral("Na disk nelze zapisovat!")});
    if (taken) {
        QCOMPARE(lines(kAll), QStringList{"90% Petr"});
        // The other computer may take a moment to see it gone (its file system keeps names
        // for a second).
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(lock), 5000);
    } else {
        QVERIFY(!QFileInfo::exists(onA(kAll)));
        QVERIFY(QFileInfo(lock).isDir());
    }
}

// The server goes away while a pupil saves: he is told that the disk cannot be written, both
// files stay as they were, and once the server is back the next save goes through.
void ResultsShare::serverStopsDuringASave() {
    const QString script = qEnvironmentVariable("FLAVINKA_SHARE_SCRIPT");
    QVERIFY2(QFileInfo(script).isExecutable(), "FLAVINKA_SHARE_SCRIPT names no script");
    common::writeLines(onA(kAll), {"10% staré"});
    common::writeLines(onA(userFile("Eva")), {"20% Evino staré"});
    Pupil eva(onA(), QStringLiteral("Eva"), QStringLiteral("90% Eva"), true);
    QCOMPARE(eva.says(), QByteArray("ready"));
    eva.go();
    QCOMPARE(eva.says(), QByteArray("holding"));
    QCOMPARE(QProcess::execute(script, {QStringLiteral("stop-server")}), 0);
    eva.go();
    const QByteArrayList told = eva.outcome();
    const int back = QProcess::execute(script, {QStringLiteral("start-server")});
    QCOMPARE(back, 0);
    QCOMPARE(told, (QByteArrayList{"failed", "message: Na disk nelze zapisovat!"}));
    QCOMPARE(lines(kAll), QStringList{"10% staré"});
    QCOMPARE(lines(userFile("Eva")), QStringList{"20% Evino staré"});
    Pupil again(onB(), QStringLiteral("Eva"), QStringLiteral("91% Eva"));
    QCOMPARE(again.says(), QByteArray("ready"));
    again.go();
    QCOMPARE(again.outcome(), QByteArrayList{"saved"});
    QCOMPARE(lines(kAll), (QStringList{"91% Eva", "10% staré"}));
    QCOMPARE(lines(userFile("Eva")), (QStringList{"91% Eva", "20% Evino staré"}));
}

QTEST_MAIN(ResultsShare)
#include "test_results_share.moc"
