#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <thread>

#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/files_together.h"
#include "common/text_file.h"
#include "core/results_files.h"
#include "core/results_store.h"
#include "core/state.h"
#include "support/fixture.h"

namespace {

QStringList lines(const testing::Fixture& f, const QString& rel) {
    return f.exists(rel) ? common::readLines(f.path(rel)) : QStringList{QStringLiteral("<none>")};
}

const QString kAll = QStringLiteral("soubory_uzivatel/vysledky/vysledky.txt");
QString userFile(const QString& name) {
    return QStringLiteral("soubory_uzivatel/vysledky/uzivatele/") + name + ".txt";
}

// The unfinished copies a save may leave in the results folders.
QStringList leftovers(const testing::Fixture& f) {
    QStringList out;
    for (const QString& folder : {QStringLiteral("soubory_uzivatel/vysledky"),
                                  QStringLiteral("soubory_uzivatel/vysledky/uzivatele")})
        for (const QString& n : QDir(f.path(folder)).entryList(QDir::Files | QDir::Hidden))
            if (n.endsWith(QStringLiteral(".part"))) out << n;
    return out;
}

// Long results files, so that writing one takes a while.
QByteArray longResults(const QString& who) {
    QString text;
    for (int i = 0; i < 32000; ++i)
        text += QStringLiteral(
                    "%1%  - VÝBORNĚ! - %2 - čas: 0:05:00 - dne: 1.9.2024 v 8:00:00 - "
                    "Test z čeledi hvězdnicovitých (Asteraceae) %3\r\n")
                    .arg(i % 100, 2, 10, QChar('0'))
                    .arg(who)
                    .arg(i);
    return common::encode1250(text);
}

}  // namespace

class ResultsStore : public QObject {
    Q_OBJECT
  private slots:
    void merge_data();
    void merge();
    void lineNeverSplits();
    void refusedNameStaysInside_data();
    void refusedNameStaysInside();
    void writeErrorKeepsOldContent();
    void lockedByAnotherCopy();
    void concurrentSavesLoseNothing();
    void leftLockTakenOver_data();
    void leftLockTakenOver();
    void classroomSavesAtOnce();
    void linkCountsAsNoFile_data();
    void linkCountsAsNoFile();
    void oldLineKeepsEveryByte();
    void failedWriteKeepsBothFiles_data();
    void failedWriteKeepsBothFiles();
    void pipeInAFilesPlace_data();
    void pipeInAFilesPlace();
    void killedSaveLeavesBothOrNeither();
    void busyCursorWhileLocked_data();
    void busyCursorWhileLocked();
};

void ResultsStore::merge_data() {
    QTest::addColumn<bool>("folders");
    QTest::addColumn<QStringList>("oldAll");  // empty list: file exists empty; <none>: missing
    QTest::addColumn<QStringList>("oldMine");
    const QStringList none{QStringLiteral("<none>")};
    QTest::newRow("first result of a new user") << true << QStringList{} << none;
    QTest::newRow("older lines follow")
        << true << QStringList{"85% a", "10% b", "STO% c"} << QStringList{"09% d", "55% e"};
    QTest::newRow("missing all-results file is made") << true << none << none;
    QTest::newRow("missing folders are made") << false << none << none;
}

void ResultsStore::merge() {
    QFETCH(bool, folders);
    QFETCH(QStringList, oldAll);
    QFETCH(QStringList, oldMine);
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Žofie Nováková");
    if (folders) QDir().mkpath(f.path("soubory_uzivatel/vysledky/uzivatele"));
    if (oldAll != QStringList{"<none>"}) common::writeLines(f.path(kAll), oldAll);
    if (oldMine != QStringList{"<none>"})
        common::writeLines(f.path(userFile(core::state().jmeno)), oldMine);
    const QString line = QStringLiteral("STO%  - VÝBORNĚ!   - Žofie Nováková - čas: 0:01:05");
    QVERIFY(core::storeResult(line));
    testing::settle();
    QVERIFY(!ui::forms().isLoaded("Form113"));
    QCOMPARE(f.dialogs->messages.size(), 0);
    const QStringList wantAll =
        QStringList{line} + (oldAll == QStringList{"<none>"} ? QStringList{} : oldAll);
    const QStringList wantMine =
        QStringList{line} + (oldMine == QStringList{"<none>"} ? QStringList{} : oldMine);
    QCOMPARE(lines(f, kAll), wantAll);
    QCOMPARE(lines(f, userFile(core::state().jmeno)), wantMine);
    QVERIFY(common::readBytes(f.path(kAll)).endsWith("\r\n"));
}

void ResultsStore::lineNeverSplits() {
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Petr");
    QVERIFY(core::storeResult(QStringLiteral("50% \r\nx\ty\n")));
    QCOMPARE(lines(f, kAll), QStringList{QStringLiteral("50%   x y ")});
}

void ResultsStore::refusedNameStaysInside_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "../../venku";
    QTest::newRow("separator") << "a/b";
    QTest::newRow("empty") << "";
    QTest::newRow("device name") << "CON";  // a Windows file server opens the device
}

void ResultsStore::refusedNameStaysInside() {
    QFETCH(QString, name);
    testing::Fixture f;
    core::state().jmeno = name;
    QVERIFY(core::storeResult(QStringLiteral("20% x")));
    QCOMPARE(lines(f, kAll), QStringList{QStringLiteral("20% x")});
    QCOMPARE(QDir(f.path("soubory_uzivatel/vysledky/uzivatele")).entryList(QDir::Files).size(), 0);
    QVERIFY(!f.exists("venku.txt") && !f.exists("soubory_uzivatel/venku.txt"));
}

void ResultsStore::writeErrorKeepsOldContent() {
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Petr");
    QDir().mkpath(f.path("soubory_uzivatel/vysledky/uzivatele"));
    common::writeLines(f.path(userFile("Petr")), {"10% old"});
    // A folder where the all-results file should be: it cannot be written.
    QDir().mkpath(f.path(kAll));
    QVERIFY(!core::storeResult(QStringLiteral("90% new")));
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].text, QStringLiteral("Na disk nelze zapisovat!"));
    QCOMPARE(f.dialogs->messages[0].title, QStringLiteral("Chyba zápisu"));
    QCOMPARE(f.dialogs->messages[0].icon(), int(ui::vbCritical));
    QCOMPARE(lines(f, userFile("Petr")), QStringList{"10% old"});
}

void ResultsStore::lockedByAnotherCopy() {
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Petr");
    QDir().mkpath(f.path("soubory_uzivatel/vysledky"));
    common::writeLines(f.path(kAll), {"10% old"});
    const auto other = core::lockResults();  // another copy holds it
    QVERIFY(other);
    const core::ResultsLockWait shortWait(300);  // rather than the whole stale time
    QVERIFY(!core::storeResult(QStringLiteral("90% new")));
    QCOMPARE(f.dialogs->texts(), QStringList{QStringLiteral("Na disk nelze zapisovat!")});
    QCOMPARE(lines(f, kAll), QStringList{"10% old"});
    QVERIFY(!f.exists(userFile("Petr")));
}

void ResultsStore::concurrentSavesLoseNothing() {
    testing::Fixture f;
    QDir().mkpath(f.path("soubory_uzivatel/vysledky/uzivatele"));
    common::writeLines(f.path(kAll), {});
    const int copies = 6, each = 8;
    QList<QProcess*> procs;
    for (int i = 0; i < copies; ++i) {
        auto* p = new QProcess(this);
        p->setWorkingDirectory(f.root());
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--save"), QString::number(i), QString::number(each)});
        procs << p;
    }
    for (QProcess* p : procs) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitCode(), 0);
        delete p;
    }
    QStringList all = common::readLines(f.path(kAll));
    QCOMPARE(all.size(), copies * each);
    all.sort();
    for (int i = 0; i < copies; ++i) {
        QStringList mine = common::readLines(f.path(userFile("Žák " + QString::number(i))));
        QCOMPARE(mine.size(), each);
        for (int k = 0; k < each; ++k) {
            const QString l = QStringLiteral("%1% - Žák %2").arg(k, 2, 10, QChar('0')).arg(i);
            QVERIFY(all.contains(l));
            QCOMPARE(mine[each - 1 - k], l);  // newest first
        }
    }
}

// A lock left in the folder: one that names no holder is taken over once it has stayed so for
// a moment, one of a dead copy of this computer at once, one of another computer only when it
// is older than a lock may live. So is one beside the takeover guard that a copy killed while
// it made the guard left empty (it takes the guard to remove a stale lock).
void ResultsStore::leftLockTakenOver_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("emptyGuard");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("asFolder");  // the lock as this program makes it, else a plain file
    const QByteArray otherMachine("4242\nFlavinka_chlorovka\njina-trida\nbeefbeefbeef\nb00t\n");
    const QByteArray deadCopy =
        QByteArray("999999\nFlavinka_chlorovka\n") + QSysInfo::machineHostName().toUtf8() + "\n";
    const QByteArray deadHere =
        QByteArray("999999\nFlavinka_chlorovka\npc\ntoken\n") + QSysInfo::bootUniqueId() + "\n";
    QTest::newRow("folder of a dead copy of this computer")
        << deadHere << 0 << false << true << true;
    QTest::newRow("folder of another computer, just made")
        << otherMachine << 0 << false << false << true;
    QTest::newRow("folder of another computer, left behind")
        << otherMachine << 31 << false << true << true;
    QTest::newRow("folder that names nobody yet")
        << QByteArray("free\n") << 0 << false << true << true;
    QTest::newRow("empty") << QByteArray() << 0 << false << true << false;
    QTest::newRow("no holder in it")
        << QByteArray("\x81\x00zamek\n", 8) << 0 << false << true << false;
    QTest::newRow("a dead copy of this machine") << deadCopy << 0 << false << true << false;
    QTest::newRow("another machine, just made") << otherMachine << 0 << false << false << false;
    QTest::newRow("another machine, left behind") << otherMachine << 31 << false << true << false;
    QTest::newRow("empty, guard left empty") << QByteArray() << 0 << true << true << false;
    QTest::newRow("a dead copy, guard left empty") << deadCopy << 0 << true << true << false;
    QTest::newRow("another machine, just made, guard left empty")
        << otherMachine << 0 << true << false << false;
}

void ResultsStore::leftLockTakenOver() {
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, emptyGuard);
    QFETCH(bool, taken);
    QFETCH(bool, asFolder);
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Petr");
    if (asFolder) {
        QVERIFY(QDir().mkpath(f.path("soubory_uzivatel/vysledky/vysledky.lock")));
        f.writeFile("soubory_uzivatel/vysledky/vysledky.lock.owner", content);
    } else {
        f.writeFile("soubory_uzivatel/vysledky/vysledky.lock", content);
    }
    if (emptyGuard) f.writeFile("soubory_uzivatel/vysledky/vysledky.lock.takeover", QByteArray());
    QFile lock(f.path(asFolder ? "soubory_uzivatel/vysledky/vysledky.lock.owner"
                               : "soubory_uzivatel/vysledky/vysledky.lock"));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                             QFileDevice::FileModificationTime));
    lock.close();
    // Far shorter than the stale time: what is taken is taken without waiting for it.
    const core::ResultsLockWait shortWait(6000);
    QCOMPARE(core::storeResult(QStringLiteral("90% new")), taken);
    QCOMPARE(lines(f, kAll), taken ? QStringList{"90% new"} : QStringList{"<none>"});
    QCOMPARE(f.exists("soubory_uzivatel/vysledky/vysledky.lock"), !taken);
}

// A classroom at the bell: 30 copies save one line each at the same moment on a long file,
// some pupils on two computers at once. Every line is in both files.
void ResultsStore::classroomSavesAtOnce() {
    testing::Fixture f;
    QDir().mkpath(f.path("soubory_uzivatel/vysledky/uzivatele"));
    QStringList old;
    for (int i = 0; i < 32000; ++i)
        old << QStringLiteral(
                   "%1%  - VÝBORNĚ! - Žák %2 - čas: 0:05:00 - dne: 1.9.2024 v 8:00:00 - "
                   "Test z čeledi hvězdnicovitých (Asteraceae) %3")
                   .arg(i % 100, 2, 10, QChar('0'))
                   .arg(i % 40)
                   .arg(i);
    common::writeLines(f.path(kAll), old);
    const QString helper = qEnvironmentVariable("FLAVINKA_SAVE_HELPER");
    QVERIFY2(QFileInfo::exists(helper), "FLAVINKA_SAVE_HELPER names no program");
    const int copies = 30;
    auto lineOf = [](int i) { return QStringLiteral("%1% - Žákyně %2").arg(i).arg(i % 20); };
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < copies; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(helper, {f.root(), QStringLiteral("Žákyně %1").arg(i % 20), lineOf(i)});
        procs.push_back(std::move(p));
    }
    // Each says when it is ready; then all are let go together.
    for (auto& p : procs) {
        QVERIFY(p->waitForStarted(30000));
        while (!p->canReadLine()) QVERIFY(p->waitForReadyRead(30000));
        QCOMPARE(p->readLine().trimmed(), QByteArray("ready"));
    }
    for (auto& p : procs) {
        p->write("\n");
        QVERIFY(p->waitForBytesWritten(30000));  // now, not when its turn to be waited for comes
    }
    int refused = 0;  // copies that showed "Na disk nelze zapisovat!"
    for (auto& p : procs) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        if (p->exitCode() != 0) ++refused;
    }
    QCOMPARE(refused, 0);
    const QStringList all = common::readLines(f.path(kAll));
    QCOMPARE(all.size(), 32000 + copies);
    QCOMPARE(all.mid(copies), old);
    for (int i = 0; i < copies; ++i) {
        QVERIFY2(all.mid(0, copies).contains(lineOf(i)), qPrintable(lineOf(i)));
        const QStringList mine = lines(f, userFile(QStringLiteral("Žákyně %1").arg(i % 20)));
        QVERIFY2(mine.contains(lineOf(i)), qPrintable(lineOf(i)));
        QCOMPARE(mine.size(), i % 20 < copies - 20 ? 2 : 1);
    }
}

// A link in place of a results file, to a file anywhere: the save never reads or writes it,
// and puts a plain file in the link's place.
void ResultsStore::linkCountsAsNoFile_data() {
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("dangling");
    QTest::newRow("user file") << userFile("Eva") << false;
    QTest::newRow("all-results file") << kAll << false;
    QTest::newRow("user file, to nothing") << userFile("Eva") << true;
}

void ResultsStore::linkCountsAsNoFile() {
    QFETCH(QString, at);
    QFETCH(bool, dangling);
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Eva");
    QDir().mkpath(f.path("soubory_uzivatel/vysledky/uzivatele"));
    const QByteArray theirs("10% cizi\r\n");
    if (!dangling) f.writeFile("jinde/soubor.txt", theirs);
    QVERIFY(QFile::link(f.path("jinde/soubor.txt"), f.path(at)));
    QVERIFY(core::storeResult(QStringLiteral("90% new")));
    QVERIFY(!QFileInfo(f.path(at)).isSymLink());
    QCOMPARE(lines(f, at), QStringList{"90% new"});
    QCOMPARE(lines(f, kAll), QStringList{"90% new"});
    QCOMPARE(lines(f, userFile("Eva")), QStringList{"90% new"});
    if (dangling)
        QVERIFY(!f.exists("jinde/soubor.txt"));
    else
        QCOMPARE(common::readBytes(f.path("jinde/soubor.txt")), theirs);
}

// Bytes the code page leaves undefined, in lines of an older program: kept as they are.
void ResultsStore::oldLineKeepsEveryByte() {
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Eva");
    const QByteArray old("50% \x81\x83\x88\x90\x98 Eva \x9e\r\n");
    f.writeFile(kAll, old);
    f.writeFile(userFile("Eva"), old);
    QVERIFY(core::storeResult(QStringLiteral("90% new")));
    QCOMPARE(common::readBytes(f.path(kAll)), QByteArray("90% new\r\n") + old);
    QCOMPARE(common::readBytes(f.path(userFile("Eva"))), QByteArray("90% new\r\n") + old);
}

// Either file that cannot be written, however it fails: neither file takes the line, and the
// disk message is shown once.
void ResultsStore::failedWriteKeepsBothFiles_data() {
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("folderThere");  // a folder in the file's place, else a full disk
    QTest::newRow("all-results file, a folder there") << kAll << true;
    QTest::newRow("pupil's file, a folder there") << userFile("Petr") << true;
    QTest::newRow("all-results file, disk full") << kAll << false;
    QTest::newRow("pupil's file, disk full") << userFile("Petr") << false;
}

void ResultsStore::failedWriteKeepsBothFiles() {
    QFETCH(QString, at);
    QFETCH(bool, folderThere);
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Petr");
    const QByteArray oldAll("10% old all\r\n"), oldMine("20% old mine\r\n");
    f.writeFile(kAll, oldAll);
    f.writeFile(userFile("Petr"), oldMine);
    if (folderThere) {
        f.removeFile(at);
        f.writeFile(at + "/inside.txt", "x");
    }
    const common::WriteFailure full(folderThere ? QString() : f.path(at));
    QVERIFY(!core::storeResult(QStringLiteral("90% new")));
    QCOMPARE(f.dialogs->texts(), QStringList{QStringLiteral("Na disk nelze zapisovat!")});
    if (at != kAll) QCOMPARE(common::readBytes(f.path(kAll)), oldAll);
    if (at == kAll || !folderThere) QCOMPARE(common::readBytes(f.path(userFile("Petr"))), oldMine);
    if (folderThere) QCOMPARE(common::readBytes(f.path(at + "/inside.txt")), QByteArray("x"));
    QCOMPARE(leftovers(f), QStringList{});
}

// A pipe that a pupil planted in a results file's place: the save says the disk cannot be
// written, at once, rather than waiting for somebody to write into the pipe; the other file
// keeps what it held.
void ResultsStore::pipeInAFilesPlace_data() {
    QTest::addColumn<QString>("at");
    QTest::newRow("all-results file") << kAll;
    QTest::newRow("pupil's file") << userFile("Petr");
}

void ResultsStore::pipeInAFilesPlace() {
    QFETCH(QString, at);
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Petr");
    f.writeFile(kAll, "10% old all\r\n");
    f.writeFile(userFile("Petr"), "20% old mine\r\n");
    f.removeFile(at);
    const QByteArray pipe = QFile::encodeName(f.path(at));
    QCOMPARE(::mkfifo(pipe.constData(), 0666), 0);
    // Should the save wait on the pipe after all, a writer lets it go after a while, and the
    // test fails rather than hangs.
    std::atomic<bool> done{false}, letGo{false};
    std::thread writer([&] {
        for (int i = 0; i < 100 && !done; ++i) QThread::msleep(50);
        if (done) return;
        letGo = true;
        const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    const bool saved = core::storeResult(QStringLiteral("90% new"));
    done = true;
    writer.join();
    QVERIFY2(!letGo, "the save waited on the pipe");
    QVERIFY(!saved);
    QCOMPARE(f.dialogs->texts(), QStringList{QStringLiteral("Na disk nelze zapisovat!")});
    if (at != kAll) QCOMPARE(common::readBytes(f.path(kAll)), QByteArray("10% old all\r\n"));
    if (at == kAll)
        QCOMPARE(common::readBytes(f.path(userFile("Petr"))), QByteArray("20% old mine\r\n"));
}

// Another copy killed at any moment of its save: each file is either as it was or holds the new
// line in front of its old lines, both the same way. What a killed save left is cleared by the
// next one.
void ResultsStore::killedSaveLeavesBothOrNeither() {
    testing::Fixture f;
    const QString helper = qEnvironmentVariable("FLAVINKA_SAVE_HELPER");
    QVERIFY2(QFileInfo::exists(helper), "FLAVINKA_SAVE_HELPER names no program");
    const QString name = QStringLiteral("Žofie");
    f.writeFile(kAll, longResults(QStringLiteral("Žák")));
    f.writeFile(userFile(name), longResults(name));
    // Starts a copy and lets it save `line`; gives the microseconds from the go to its save done.
    auto start = [&](QProcess& p, const QString& line) {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(helper, {f.root(), name, line});
        if (!p.waitForStarted(30000)) return false;
        while (!p.canReadLine())
            if (!p.waitForReadyRead(30000)) return false;
        if (p.readLine().trimmed() != "ready") return false;
        p.write("\n");
        return p.waitForBytesWritten(30000);
    };
    // Saves to the end, for how long a save may take.
    qint64 saveUs = 0;
    for (int i = 0; i < 3; ++i) {
        QProcess p;
        QVERIFY(start(p, QStringLiteral("50% změřeno %1").arg(i)));
        QElapsedTimer clock;
        clock.start();
        while (!p.canReadLine()) QVERIFY(p.waitForReadyRead(60000));
        saveUs = std::max(saveUs, clock.nsecsElapsed() / 1000);
        QCOMPARE(p.readLine().trimmed(), QByteArray("saved"));
        QVERIFY(p.waitForFinished(60000));
    }
    QByteArray all = common::readBytes(f.path(kAll));
    QByteArray mine = common::readBytes(f.path(userFile(name)));
    int both = 0, neither = 0, run = 0;
    QStringList broken;
    // One copy killed `delayUs` after its go.
    auto killOne = [&](quint64 delayUs) {
        const QByteArray line = QByteArray::number(run).rightJustified(2, '0') + "% zabit";
        QProcess p;
        if (!start(p, QString::fromLatin1(line))) return false;
        QThread::usleep(delayUs);
        ::kill(pid_t(p.processId()), SIGKILL);
        if (!p.waitForFinished(60000)) return false;
        const QByteArray allNow = common::readBytes(f.path(kAll));
        const QByteArray mineNow = common::readBytes(f.path(userFile(name)));
        const QByteArray front = line + "\r\n";
        auto state = [&front](const QByteArray& now, const QByteArray& was) {
            return now == was ? "old" : now == front + was ? "new" : "damaged";
        };
        const QString seen = QStringLiteral("run %1: all-results file %2, pupil's file %3")
                                 .arg(run)
                                 .arg(state(allNow, all), state(mineNow, mine));
        if (allNow == all && mineNow == mine)
            ++neither;
        else if (allNow == front + all && mineNow == front + mine)
            ++both;
        else
            broken << seen;
        all = allNow;
        mine = mineNow;
        ++run;
        return true;
    };
    // Spread from before the save begins to after it is done.
    const int runs = 50;
    for (int i = 0; i < runs; ++i) {
        const double at = (i + QRandomGenerator::global()->generateDouble()) / runs * 1.5;
        QVERIFY(killOne(quint64(double(saveUs) * at)));
    }
    // A loaded machine can stretch every save past the kills, or shrink it before them: then
    // more kills, later and earlier, until each side has been seen.
    for (quint64 late = 2 * quint64(saveUs); both == 0 && late < 60'000'000; late *= 2)
        QVERIFY(killOne(late));
    for (int i = 0; neither == 0 && i < 20; ++i) QVERIFY(killOne(0));
    qInfo("%d kills: %d after the save, %d before it; a save took up to %lld us", run, both,
          neither, saveUs);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
    QVERIFY(both > 0 && neither > 0);  // the kills fell on either side
    core::state().jmeno = name;
    QVERIFY(core::storeResult(QStringLiteral("99% po")));
    QCOMPARE(leftovers(f), QStringList{});
    QCOMPARE(common::readBytes(f.path(userFile(name))), "99% po\r\n" + mine);
}

// While another copy holds the lock, the save shows the busy cursor, and puts it back however
// the wait ends; a free lock is taken without it.
void ResultsStore::busyCursorWhileLocked_data() {
    QTest::addColumn<int>("releasedAfterPolls");  // 0: never; -1: not held at all
    QTest::newRow("given up meanwhile") << 5;
    QTest::newRow("held to the end") << 0;
    QTest::newRow("free") << -1;
}

void ResultsStore::busyCursorWhileLocked() {
    QFETCH(int, releasedAfterPolls);
    testing::Fixture f;
    core::state().jmeno = QStringLiteral("Petr");
    QDir().mkpath(f.path("soubory_uzivatel/vysledky/uzivatele"));
    auto other = releasedAfterPolls >= 0 ? core::lockResults() : nullptr;  // another copy's
    if (releasedAfterPolls >= 0) QVERIFY(other);
    int polls = 0, busy = 0;
    const core::ResultsLockWait wait(300, [&] {
        ++polls;
        const QCursor* c = QGuiApplication::overrideCursor();
        if (c && c->shape() == Qt::WaitCursor) ++busy;
        if (polls == releasedAfterPolls) other.reset();
    });
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(core::storeResult(QStringLiteral("90% new")), releasedAfterPolls != 0);
    QCOMPARE(busy, polls);
    QCOMPARE(polls > 0, releasedAfterPolls >= 0);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// A child copy for the concurrency test (--save <n> <count>): saves `count` lines as user
// "Žák <n>" in the current folder, as another copy of the program on the same share would.
int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--save") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString folder = QDir::currentPath();
        QApplication app(argc, argv);
        testing::Fixture f;  // fakes and windows; the folder is the parent's, not its own
        common::setAppFolder(folder);
        QDir::setCurrent(folder);
        core::state().jmeno = QStringLiteral("Žák ") + QString::fromLatin1(argv[2]);
        const int n = QByteArray(argv[3]).toInt();
        for (int k = 0; k < n; ++k)
            if (!core::storeResult(
                    QStringLiteral("%1% - %2").arg(k, 2, 10, QChar('0')).arg(core::state().jmeno)))
                return 1;
        testing::settle();
        return 0;
    }
    QApplication app(argc, argv);
    ResultsStore t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_results_store.moc"
