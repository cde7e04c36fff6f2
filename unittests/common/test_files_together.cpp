#include <sys/stat.h>

#include <QtTest>

#include "common/files_together.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "support/fixture.h"

namespace {

const QString kA = QStringLiteral("soubory_uzivatel/vysledky/vysledky.txt");
const QString kB = QStringLiteral("soubory_uzivatel/vysledky/uzivatele/Eva.txt");
const QString kC = QStringLiteral("soubory_uzivatel/poznamky/a.rtf");

// Every name in the folders of the three files, sorted.
QStringList namesAround(const testing::Fixture& f) {
    QStringList out;
    for (const QString& rel : {kA, kB, kC}) {
        const QString folder = QFileInfo(f.path(rel)).absolutePath();
        for (const QString& n :
             QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            out << QFileInfo(rel).path() + "/" + n;
    }
    out.removeDuplicates();
    out.sort();
    return out;
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

}  // namespace

class FilesTogether : public QObject {
    Q_OBJECT
  private slots:
    // Any one of the files that cannot be written, however it fails: every file stays as it
    // was, new files are not made, and nothing is left beside them.
    void allOrNone_data() {
        QTest::addColumn<int>("failing");
        QTest::addColumn<bool>("folderThere");  // a folder in its place, else a full disk
        QTest::addColumn<bool>("secondIsNew");
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("file %d, a folder there", i + 1) << i << true << false;
            QTest::addRow("file %d, disk full", i + 1) << i << false << false;
            QTest::addRow("file %d, disk full, file 2 new", i + 1) << i << false << true;
        }
    }
    void allOrNone() {
        QFETCH(int, failing);
        QFETCH(bool, folderThere);
        QFETCH(bool, secondIsNew);
        testing::Fixture f;
        const QStringList rels{kA, kB, kC};
        QList<QByteArray> old;
        for (int i = 0; i < 3; ++i) {
            old << "old " + QByteArray::number(i) + "\r\n";
            if (i == 1 && secondIsNew)
                QDir().mkpath(QFileInfo(f.path(rels[i])).absolutePath());
            else
                f.writeFile(rels[i], old[i]);
        }
        if (folderThere) {
            f.removeFile(rels[failing]);
            f.writeFile(rels[failing] + "/inside", "x");
        }
        const QStringList before = namesAround(f);
        const common::WriteFailure full(folderThere ? QString() : f.path(rels[failing]));
        try {
            common::writeTogether(
                {{f.path(kA), "new 0\r\n"}, {f.path(kB), "new 1\r\n"}, {f.path(kC), "new 2\r\n"}});
            QFAIL("written");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), int(common::ErrPathFileAccess));
        }
        QCOMPARE(namesAround(f), before);
        for (int i = 0; i < 3; ++i) {
            if (i == failing && folderThere)
                QCOMPARE(common::readBytes(f.path(rels[i] + "/inside")), QByteArray("x"));
            else if (i == 1 && secondIsNew)
                QVERIFY(!f.exists(rels[i]));
            else
                QCOMPARE(common::readBytes(f.path(rels[i])), old[i]);
        }
    }

    // Written: each file holds its new bytes, keeps its permissions, and a new one shares like
    // its folder; nothing else is left.
    void writesEveryFile() {
        testing::Fixture f;
        f.writeFile(kA, "old\r\n");
        QVERIFY(::chmod(QFile::encodeName(f.path(kA)).constData(), 0640) == 0);
        const QString folderB = QFileInfo(f.path(kB)).absolutePath();
        QDir().mkpath(folderB);
        QVERIFY(::chmod(QFile::encodeName(folderB).constData(), 0775) == 0);
        const mode_t mask = ::umask(022);
        common::writeTogether({{f.path(kA), "a\r\n"}, {f.path(kB), "b\r\n"}});
        ::umask(mask);
        QCOMPARE(common::readBytes(f.path(kA)), QByteArray("a\r\n"));
        QCOMPARE(common::readBytes(f.path(kB)), QByteArray("b\r\n"));
        QCOMPARE(modeOf(f.path(kA)), mode_t(0640));
        QCOMPARE(modeOf(f.path(kB)), mode_t(0664));
        QCOMPARE(namesAround(f), QStringList({"soubory_uzivatel/vysledky/uzivatele", kB, kA}));
    }

    // A name that fills a file name whole (the test menu takes any that fits) is written as any
    // other, old and new: the copy beside it is named within the limit, in Czech letters too,
    // and an old file of that name is replaced, its copies removed.
    void nameThatFillsTheLimit_data() {
        QTest::addColumn<QString>("stem");
        QTest::newRow("ASCII") << QString(251, QLatin1Char('e'));
        QTest::newRow("two bytes a letter") << QString(125, QChar(0x0159)) + "e";    // ř
        QTest::newRow("three bytes a letter") << QString(83, QChar(0x2020)) + "ee";  // †
        QTest::newRow("outside the plane") << QString::fromUcs4(U"\U0001F33F").repeated(62) + "eee";
    }
    void nameThatFillsTheLimit() {
        QFETCH(QString, stem);
        QVERIFY(common::fitsFileName(stem, ".txt") && !common::fitsFileName(stem + "e", ".txt"));
        testing::Fixture f;
        const QString rel = "soubory_uzivatel/vysledky/uzivatele/" + stem + ".txt";
        QDir().mkpath(f.path("soubory_uzivatel/vysledky/uzivatele"));
        for (const char* bytes : {"a\r\n", "b\r\n"}) {
            try {
                common::writeTogether({{f.path(kA), bytes}, {f.path(rel), bytes}});
            } catch (const common::RuntimeError& e) {
                QFAIL(qPrintable(QStringLiteral("not written, error %1").arg(e.number())));
            }
            QCOMPARE(common::readBytes(f.path(rel)), QByteArray(bytes));
        }
        QCOMPARE(QDir(f.path("soubory_uzivatel/vysledky/uzivatele"))
                     .entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{stem + ".txt"});
    }

    // What an interrupted write left beside a file is removed by the next write of that file;
    // everything else in the folder stays.
    void leftoversRemoved() {
        testing::Fixture f;
        const QString folder = QStringLiteral("soubory_uzivatel/vysledky/uzivatele/");
        const QStringList gone{".Eva.txt.aB3xYz.part", ".Eva.txt.000000.part"};
        const QStringList kept{".Eva.txt.abc.part",      // not one of its copies
                               ".Eva.txt.aB3xYzz.part",  // nor this
                               ".Ema.txt.aB3xYz.part",   // another file's, written on its own
                               "Eva.txt.aB3xYz.part",    // not hidden
                               ".Eva.txt.aB3xYz.part.txt"};
        for (const QString& n : gone + kept) f.writeFile(folder + n, "cast");
        f.writeFile(folder + ".Eva.txt.folder.part/x", "x");  // a folder is never removed
        common::writeTogether({{f.path(kB), "b\r\n"}});
        for (const QString& n : gone) QVERIFY2(!f.exists(folder + n), qPrintable(n));
        for (const QString& n : kept) QVERIFY2(f.exists(folder + n), qPrintable(n));
        QVERIFY(f.exists(folder + ".Eva.txt.folder.part/x"));
    }

    // In the user data tree a link in a file's place is replaced by the file, and what it points
    // to is kept; a link in place of a folder there counts as a missing folder. Elsewhere a
    // link is written through, as any save does.
    void links_data() {
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("folderLink");
        QTest::addColumn<int>("error");  // 0: written
        QTest::newRow("file in the tree") << kB << false << 0;
        QTest::newRow("folder in the tree") << kB << true << int(common::ErrPathNotFound);
        QTest::newRow("file elsewhere") << QStringLiteral("soubory/texty/a.rtf") << false << 0;
    }
    void links() {
        QFETCH(QString, at);
        QFETCH(bool, folderLink);
        QFETCH(int, error);
        testing::Fixture f;
        f.writeFile("jinde/Eva.txt", "cizi\r\n");
        QDir().mkpath(QFileInfo(f.path(kA)).absolutePath());
        const QString link = folderLink ? QFileInfo(at).path() : at;
        QDir().mkpath(QFileInfo(f.path(link)).absolutePath());
        QVERIFY(QFile::link(f.path(folderLink ? "jinde" : "jinde/Eva.txt"), f.path(link)));
        const bool inTree = at.startsWith("soubory_uzivatel");
        try {
            common::writeTogether({{f.path(kA), "a\r\n"}, {f.path(at), "nove\r\n"}});
            QCOMPARE(0, error);
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), error);
        }
        QCOMPARE(QFileInfo(f.path(link)).isSymLink(), !inTree || folderLink);
        QCOMPARE(common::readBytes(f.path("jinde/Eva.txt")),
                 QByteArray(inTree ? "cizi\r\n" : "nove\r\n"));
        QCOMPARE(f.exists(kA), error == 0);
        if (error == 0) QCOMPARE(common::readBytes(f.path(at)), QByteArray("nove\r\n"));
        QCOMPARE(
            QDir(f.path("jinde")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Eva.txt"});
    }

    void missingFolder() {
        testing::Fixture f;
        f.writeFile(kA, "old\r\n");
        try {
            common::writeTogether({{f.path(kA), "a\r\n"}, {f.path(kB), "b\r\n"}});
            QFAIL("written");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), int(common::ErrPathNotFound));
        }
        QCOMPARE(common::readBytes(f.path(kA)), QByteArray("old\r\n"));
    }
};

QTEST_MAIN(FilesTogether)
#include "test_files_together.moc"
