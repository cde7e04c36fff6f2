// The folder copy of the export, the import and the installer.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cerrno>
#include <future>
#include <thread>

#include "common/app_folder.h"
#include "common/copy_tree.h"
#include "common/user_data.h"

using common::CopyOutcome;
using common::ReplaceAnswer;

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Every entry below `root`, relative, folders with a trailing slash.
QStringList tree(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << QDir(root).relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? "/" : "");
    }
    out.sort();
    return out;
}

// A file by the bytes of its name, which need not be UTF-8.
void writeRaw(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

QByteArray readRaw(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0) return "<none>";
    QByteArray out(4096, '\0');
    const ssize_t n = ::read(fd, out.data(), size_t(out.size()));
    ::close(fd);
    return out.left(n < 0 ? 0 : n);
}

// Every entry below `root` with the bytes of each file, as one text to compare.
QStringList contents(const QString& root) {
    QStringList out;
    for (const QString& e : tree(root))
        out << e + (e.endsWith('/') ? QString()
                                    : " = " + QString::fromLatin1(read(root + "/" + e)));
    return out;
}

// How the copy of a test goes: file by file, or whole or nothing.
void modes() {
    QTest::addColumn<bool>("whole");
}

}  // namespace

class CopyTree : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        src_ = dir_->path() + "/zdroj";
        dst_ = dir_->path() + "/cil";
        write(src_ + "/a.txt", "a");
        write(src_ + "/.skryty", "h");
        write(src_ + "/pod/b.txt", "b");
        QDir().mkpath(src_ + "/prazdna");
    }

    void copiesEverythingIntoANewFolder() {
        int last = -1, total = -1;
        common::CopyHooks hooks;
        hooks.progress = [&](int done, int all) {
            last = done;
            total = all;
            return true;
        };
        QCOMPARE(common::copyFolder(src_, dst_, hooks).outcome, CopyOutcome::Copied);
        QCOMPARE(tree(dst_), tree(src_));
        QCOMPARE(read(dst_ + "/pod/b.txt"), QByteArray("b"));
        QCOMPARE(total, 3);
        QCOMPARE(last, 3);
    }

    // Programs copied by the installer stay runnable; users' data never becomes runnable.
    void executeBitsOnlyWhenAsked_data() {
        QTest::addColumn<bool>("keepRunnable");
        QTest::newRow("users' data") << false;
        QTest::newRow("programs") << true;
    }
    void executeBitsOnlyWhenAsked() {
        QFETCH(bool, keepRunnable);
        write(src_ + "/pod/program", "#!/bin/sh\n");
        QVERIFY(QFile::setPermissions(
            src_ + "/pod/program",
            QFile::permissions(src_ + "/pod/program") | QFile::ExeOwner | QFile::ExeUser));
        common::CopyHooks hooks;
        hooks.keepRunnable = keepRunnable;
        QCOMPARE(common::copyFolder(src_, dst_, hooks).outcome, CopyOutcome::Copied);
        QCOMPARE(bool(QFile::permissions(dst_ + "/pod/program") & QFile::ExeOwner), keepRunnable);
        QVERIFY(!(QFile::permissions(dst_ + "/a.txt") & QFile::ExeOwner));
    }

    void mergesIntoAFolderThatIsThere() {
        write(dst_ + "/vlastni.txt", "v");
        write(dst_ + "/a.txt", "staré");
        QCOMPARE(common::copyFolder(src_, dst_).outcome, CopyOutcome::Copied);
        QCOMPARE(read(dst_ + "/vlastni.txt"), QByteArray("v"));
        QCOMPARE(read(dst_ + "/a.txt"), QByteArray("a"));  // without a question: replaced
    }

    void asksBeforeReplacing_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("outcome");
        using R = ReplaceAnswer;
        QTest::newRow("yes, no") << QList<int>{int(R::Yes), int(R::No)} << 2 << QByteArray("a")
                                 << QByteArray("old b") << int(CopyOutcome::Copied);
        QTest::newRow("yes to all") << QList<int>{int(R::YesToAll)} << 1 << QByteArray("a")
                                    << QByteArray("b") << int(CopyOutcome::Copied);
        QTest::newRow("no, yes") << QList<int>{int(R::No), int(R::Yes)} << 2 << QByteArray("old a")
                                 << QByteArray("b") << int(CopyOutcome::Copied);
        QTest::newRow("cancel") << QList<int>{int(R::Cancel)} << 1 << QByteArray("old a")
                                << QByteArray("old b") << int(CopyOutcome::Cancelled);
    }
    void asksBeforeReplacing() {
        QFETCH(QList<int>, answers);
        QFETCH(int, asked);
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, outcome);
        write(dst_ + "/a.txt", "old a");
        write(dst_ + "/pod/b.txt", "old b");
        QStringList questions;
        common::CopyHooks hooks;
        hooks.replace = [&](const QString& target) {
            questions << QFileInfo(target).fileName();
            return ReplaceAnswer(answers.takeFirst());
        };
        QCOMPARE(int(common::copyFolder(src_, dst_, hooks).outcome), outcome);
        QCOMPARE(questions.size(), asked);
        QCOMPARE(read(dst_ + "/a.txt"), a);
        QCOMPARE(read(dst_ + "/pod/b.txt"), b);
    }

    void cancelFromTheProgressStops() {
        common::CopyHooks hooks;
        int calls = 0;
        hooks.progress = [&](int, int) { return ++calls < 2; };
        QCOMPARE(common::copyFolder(src_, dst_, hooks).outcome, CopyOutcome::Cancelled);
        QCOMPARE(calls, 2);
        QCOMPARE(tree(dst_).filter(QRegularExpression("[^/]$")).size(), 1);
    }

    void aFileThatCannotBeWrittenFails() {
        QDir().mkpath(dst_ + "/pod/b.txt/x");  // a folder where the file goes
        const common::CopyReport r = common::copyFolder(src_, dst_);
        QCOMPARE(r.outcome, CopyOutcome::Failed);
        QCOMPARE(r.failed, dst_ + "/pod/b.txt");
        QCOMPARE(r.error, EISDIR);
    }

    void refusesOverlapsTheRootAndMissingSources_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("outcome");
        QTest::newRow("onto itself") << "zdroj"
                                     << "zdroj" << int(CopyOutcome::Refused);
        QTest::newRow("into its subtree") << "zdroj"
                                          << "zdroj/pod/novy" << int(CopyOutcome::Refused);
        QTest::newRow("a parent into a child") << "."
                                               << "zdroj" << int(CopyOutcome::Refused);
        QTest::newRow("the root") << "/"
                                  << "cil" << int(CopyOutcome::Refused);
        QTest::newRow("missing") << "neni"
                                 << "cil" << int(CopyOutcome::Missing);
        QTest::newRow("a file") << "zdroj/a.txt"
                                << "cil" << int(CopyOutcome::Missing);
    }
    void refusesOverlapsTheRootAndMissingSources() {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(int, outcome);
        const QStringList before = tree(dir_->path());
        const QString from = source.startsWith('/') ? source : dir_->path() + "/" + source;
        QCOMPARE(int(common::copyFolder(from, dir_->path() + "/" + target).outcome), outcome);
        QCOMPARE(tree(dir_->path()), before);
    }

    // A link in the source is never followed: nothing outside it is copied.
    void linksAreNotFollowed() {
        write(dir_->path() + "/venku/tajne.txt", "t");
        QVERIFY(QFile::link(dir_->path() + "/venku", src_ + "/odkaz_slozka"));
        QVERIFY(QFile::link(dir_->path() + "/venku/tajne.txt", src_ + "/odkaz.txt"));
        QCOMPARE(common::copyFolder(src_, dst_).outcome, CopyOutcome::Copied);
        QVERIFY(!QFileInfo::exists(dst_ + "/odkaz_slozka"));
        QVERIFY(!QFileInfo::exists(dst_ + "/odkaz.txt"));
        QVERIFY(!tree(dst_).join(' ').contains("tajne"));
    }

    // A link in the target is replaced by a plain file, never written through.
    void aLinkInTheTargetIsReplaced() {
        write(dir_->path() + "/venku/obet.txt", "o");
        QDir().mkpath(dst_);
        QVERIFY(QFile::link(dir_->path() + "/venku/obet.txt", dst_ + "/a.txt"));
        QCOMPARE(common::copyFolder(src_, dst_).outcome, CopyOutcome::Copied);
        QVERIFY(!QFileInfo(dst_ + "/a.txt").isSymLink());
        QCOMPARE(read(dst_ + "/a.txt"), QByteArray("a"));
        QCOMPARE(read(dir_->path() + "/venku/obet.txt"), QByteArray("o"));
    }

    void overlapIsSeenThroughLinks() {
        QVERIFY(QFile::link(src_, dir_->path() + "/jinak"));
        QVERIFY(common::foldersOverlap(dir_->path() + "/jinak/pod", src_));
        QVERIFY(!common::foldersOverlap(src_, dst_));
        // A name that only starts like the other is no part of it.
        QVERIFY(!common::foldersOverlap(src_, src_ + "2"));
    }

    // A results archive from a Windows computer: names in Windows-1250, not UTF-8.
    void namesAreCopiedByTheirBytes_data() {
        modes();
        QTest::newRow("file by file") << false;
        QTest::newRow("whole or nothing") << true;
    }
    void namesAreCopiedByTheirBytes() {
        QFETCH(bool, whole);
        const QByteArray name =
            "Pavel_\xC8"
            "ern\xFD.txt";
        const QByteArray folder = "\xDAloha";
        QVERIFY(QDir().mkpath(src_ + "/uzivatele"));
        writeRaw(QFile::encodeName(src_ + "/uzivatele/") + name, "90% Pavel");
        QCOMPARE(::mkdir((QFile::encodeName(src_ + "/") + folder).constData(), 0755), 0);
        writeRaw(QFile::encodeName(src_ + "/") + folder + "/" + name, "u");
        common::CopyHooks hooks;
        hooks.wholeOrNothing = whole;
        int total = 0;
        hooks.progress = [&](int, int all) {
            total = all;
            return true;
        };
        const common::CopyReport r = common::copyFolder(src_, dst_, hooks);
        QCOMPARE(r.outcome, CopyOutcome::Copied);
        QVERIFY(r.notMade.isEmpty());
        QCOMPARE(total, 5);
        QCOMPARE(readRaw(QFile::encodeName(dst_ + "/uzivatele/") + name), QByteArray("90% Pavel"));
        QCOMPARE(readRaw(QFile::encodeName(dst_ + "/") + folder + "/" + name), QByteArray("u"));
        QCOMPARE(common::shownName(name), QStringLiteral("Pavel_Černý.txt"));
        QCOMPARE(common::shownName("Černý.txt"), QStringLiteral("Černý.txt"));
    }

    // A name the target cannot take (here: the path grows too long there) is left out and
    // named; every other file is copied.
    void aNameTheTargetRefusesIsNamed_data() {
        modes();
        QTest::newRow("file by file") << false;
        QTest::newRow("whole or nothing") << true;
    }
    void aNameTheTargetRefusesIsNamed() {
        QFETCH(bool, whole);
        // A target folder deep enough that one more long name passes the longest path.
        QString deep = dir_->path() + "/hluboko";
        while (deep.size() < 3700) deep += "/" + QString(200, 'd');
        deep += "/" + QString(3950 - deep.size() - 1, 'e');
        QVERIFY(QDir().mkpath(deep));
        const QString longName = QString(240, 'n') + ".txt";
        write(src_ + "/pod/" + longName, "dlouhy");
        common::CopyHooks hooks;
        hooks.wholeOrNothing = whole;
        const common::CopyReport r = common::copyFolder(src_, deep + "/cil", hooks);
        QCOMPARE(r.outcome, CopyOutcome::Copied);
        QCOMPARE(r.notMade, QStringList{"pod/" + longName});
        QCOMPARE(read(deep + "/cil/pod/b.txt"), QByteArray("b"));
        QCOMPARE(read(deep + "/cil/a.txt"), QByteArray("a"));
    }

    // A source file that cannot be read is named, never taken for a full disk; whole or
    // nothing leaves the target as it was.
    void anUnreadableSourceFileIsNamed_data() {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("how");
        for (const bool whole : {false, true})
            for (const char* how : {"a pipe", "a folder meanwhile", "gone meanwhile"})
                QTest::addRow("%s, %s", whole ? "whole or nothing" : "file by file", how)
                    << whole << how;
    }
    void anUnreadableSourceFileIsNamed() {
        QFETCH(bool, whole);
        QFETCH(QString, how);
        write(dst_ + "/a.txt", "old a");
        write(dst_ + "/vlastni.txt", "v");
        const QStringList before = contents(dst_);
        const QString bad = src_ + "/pod/b.txt";
        if (how == "a pipe") {
            QFile::remove(bad);
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0644), 0);
        }
        common::CopyHooks hooks;
        hooks.wholeOrNothing = whole;
        hooks.progress = [&](int done, int) {
            if (done == 0 && how != "a pipe") {
                QFile::remove(bad);
                if (how == "a folder meanwhile") QDir().mkpath(bad);
            }
            return true;
        };
        const common::CopyReport r = common::copyFolder(src_, dst_, hooks);
        QCOMPARE(r.outcome, CopyOutcome::Unreadable);
        QCOMPARE(r.failed, bad);
        if (whole) QCOMPARE(contents(dst_), before);
    }

    // Whole or nothing: a file that cannot be moved in (a folder in its place) undoes every
    // file moved in before it.
    void wholeOrNothingUndoesAFailedMove() {
        write(dst_ + "/a.txt", "old a");
        write(dst_ + "/vlastni.txt", "v");
        QDir().mkpath(dst_ + "/pod/b.txt/x");
        const QStringList before = contents(dst_);
        common::CopyHooks hooks;
        hooks.wholeOrNothing = true;
        const common::CopyReport r = common::copyFolder(src_, dst_, hooks);
        QCOMPARE(r.outcome, CopyOutcome::Failed);
        QCOMPARE(r.failed, dst_ + "/pod/b.txt");
        QCOMPARE(r.error, EISDIR);
        QCOMPARE(contents(dst_), before);
    }

    void wholeOrNothingCancelledLeavesTheTarget() {
        write(dst_ + "/a.txt", "old a");
        const QStringList before = contents(dst_);
        common::CopyHooks hooks;
        hooks.wholeOrNothing = true;
        hooks.progress = [](int done, int) { return done < 2; };
        QCOMPARE(common::copyFolder(src_, dst_, hooks).outcome, CopyOutcome::Cancelled);
        QCOMPARE(contents(dst_), before);
    }

    // Whole or nothing into a folder that is missing, and into one that is there with a link
    // in a folder's place: the copy lands with what was there, the link's target untouched,
    // and nothing of its own is left behind.
    void wholeOrNothingLands_data() {
        QTest::addColumn<bool>("there");
        QTest::newRow("new folder") << false;
        QTest::newRow("folder there") << true;
    }
    void wholeOrNothingLands() {
        QFETCH(bool, there);
        write(dir_->path() + "/venku/obet.txt", "o");
        if (there) {
            write(dst_ + "/vlastni.txt", "v");
            QVERIFY(QFile::link(dir_->path() + "/venku", dst_ + "/pod"));  // replaced
        }
        common::CopyHooks hooks;
        hooks.wholeOrNothing = true;
        QCOMPARE(common::copyFolder(src_, dst_, hooks).outcome, CopyOutcome::Copied);
        QStringList expected = tree(src_);
        if (there) expected << "vlastni.txt";
        expected.sort();
        QCOMPARE(tree(dst_), expected);
        QCOMPARE(read(dst_ + "/pod/b.txt"), QByteArray("b"));
        QCOMPARE(tree(dir_->path() + "/venku"), QStringList{"obet.txt"});
    }

    // An import killed at any moment: the next start finds what it left and undoes it, so the
    // notes are all old or all new, none lost or left under a number, and no staging folder
    // stays for an export to carry along.
    void importKilledAtAnyMoment() {
        const QString app = dir_->path() + "/program";
        common::setAppFolder(app);
        const QString tree = common::userDataFolder();
        const QString notes = tree + "/poznamky";
        const QString source = dir_->path() + "/dovoz/poznamky";
        QStringList oldState, newState;
        auto fill = [](const QString& root, const char* word, int count) {
            for (int i = 0; i < count; ++i)
                write(root + QStringLiteral("/%1/%2.rtf").arg(i % 7).arg(i), word);
        };
        fill(source, "new", 300);
        const auto reset = [&] {
            QVERIFY(QDir(tree).removeRecursively());
            fill(notes, "old", 250);  // the import brings 50 notes more
        };
        reset();
        oldState = contents(tree);
        common::CopyHooks hooks;
        hooks.wholeOrNothing = true;
        const auto importInAChild = [&] {
            const pid_t child = ::fork();
            if (child == 0) {
                const auto r = common::copyFolder(source, notes, hooks);
                ::_exit(r.outcome == CopyOutcome::Copied ? 0 : 1);
            }
            return child;
        };
        QElapsedTimer clock;
        clock.start();
        pid_t child = importInAChild();
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const qint64 wholeUs = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
        newState = contents(tree);
        QVERIFY(newState != oldState);
        int undone = 0, midway = 0;
        for (int run = 0; run < 30; ++run) {
            reset();
            child = importInAChild();
            ::usleep(useconds_t(QRandomGenerator::global()->bounded(wholeUs + wholeUs / 5)));
            ::kill(child, SIGKILL);
            QCOMPARE(::waitpid(child, &status, 0), child);
            if (!QDir(tree)
                     .entryList({".flavinka-import-*/.denik"}, QDir::Hidden | QDir::Files)
                     .isEmpty() ||
                QDirIterator(tree, {".denik"}, QDir::Hidden | QDir::Files,
                             QDirIterator::Subdirectories)
                    .hasNext())
                ++midway;
            common::finishKilledImports(tree);  // as the program's start does
            const QStringList now = contents(tree);
            QVERIFY2(
                now == oldState || now == newState,
                qPrintable(QStringLiteral("run %1: a mix, %2 entries").arg(run).arg(now.size())));
            if (now == oldState && WIFSIGNALED(status)) ++undone;
        }
        qInfo("%d of 30 imports killed before they were in, %d of them while moving in", undone,
              midway);
        common::setAppFolder(QString());
    }

    // A staging folder is nobody's data: an export of the tree leaves it out.
    void exportLeavesStagingFoldersOut() {
        write(src_ + "/.flavinka-import-x1/pod/b.txt", "b");
        QCOMPARE(common::copyFolder(src_, dst_).outcome, CopyOutcome::Copied);
        QVERIFY(!tree(dst_).join('|').contains(".flavinka-import-"));
        QCOMPARE(read(dst_ + "/pod/b.txt"), QByteArray("b"));
    }

    // On the school's file server another computer has a file of the target open (a pupil's
    // viewer shows a picture): the server refuses to replace it until it is closed. The copy
    // waits for it and goes through once the other computer lets go.
    void fileOpenOnAnotherComputerIsReplacedOnceClosed_data() {
        QTest::addColumn<bool>("wholeOrNothing");
        QTest::newRow("direct") << false;
        QTest::newRow("whole or nothing") << true;
    }
    void fileOpenOnAnotherComputerIsReplacedOnceClosed() {
        QFETCH(bool, wholeOrNothing);
        const QString a = qEnvironmentVariable("FLAVINKA_SHARE_A");
        const QString b = qEnvironmentVariable("FLAVINKA_SHARE_B");
        if (a.isEmpty() || b.isEmpty()) QSKIP("no SMB share (scripts/share.sh up)");
        const QString name = QStringLiteral("/kopie-%1-%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QTest::currentDataTag())
                                 .replace(' ', '-');
        const QString target = a + name;
        struct Removed {
            QString folder;
            ~Removed() { QDir(folder).removeRecursively(); }
        } removed{target};
        write(target + "/pod/b.txt", "staré b");
        write(target + "/jiny.txt", "jiný");
        // The other computer opens the file and keeps it open for a while.
        std::promise<bool> opened;
        std::thread other([&opened, path = b + name + "/pod/b.txt"] {
            QFile f(path);
            const bool ok = f.open(QIODevice::ReadOnly) && !f.readAll().isEmpty();
            opened.set_value(ok);
            QThread::msleep(1500);
        });
        const bool open = opened.get_future().get();
        // While it is open, the server refuses to put another file in its place.
        const bool refused = ::rename(QFile::encodeName(target + "/jiny.txt").constData(),
                                      QFile::encodeName(target + "/pod/b.txt").constData()) != 0;
        common::CopyHooks hooks;
        hooks.wholeOrNothing = wholeOrNothing;
        const common::CopyReport r = common::copyFolder(src_, target, hooks);
        other.join();
        QVERIFY(open);
        QVERIFY(refused);
        QCOMPARE(r.outcome, CopyOutcome::Copied);
        QCOMPARE(read(target + "/pod/b.txt"), QByteArray("b"));
        QCOMPARE(read(target + "/a.txt"), QByteArray("a"));
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString src_;
    QString dst_;
};

QTEST_MAIN(CopyTree)
#include "test_copy_tree.moc"
