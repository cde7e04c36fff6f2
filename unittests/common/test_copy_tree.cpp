// The folder copy of the export, the import and the installer.

#include <QTemporaryDir>
#include <QtTest>

#include "common/copy_tree.h"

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

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString src_;
    QString dst_;
};

QTEST_MAIN(CopyTree)
#include "test_copy_tree.moc"
