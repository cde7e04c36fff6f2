#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utime.h>

#include <QtTest>
#include <atomic>
#include <cstring>
#include <thread>

#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "support/fixture.h"

class TextFiles : public QObject {
    Q_OBJECT
  private slots:
    void readsLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file has no lines") << QByteArray() << QStringList();
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty line inside")
            << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("blanks kept") << QByteArray(" a \r\nb  \r\n") << QStringList{" a ", "b  "};
        QTest::newRow("windows-1250") << QByteArray("\x9e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd\r\n")
                                      << QStringList{QStringLiteral("žluťoučký")};
    }
    void readsLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        testing::Fixture f;
        f.writeFile("x.txt", bytes);
        QCOMPARE(common::readLines(f.path("x.txt")), lines);
    }

    // Lines put in front of a file's lines are what rewriting the whole file would write,
    // whether its own lines are copied as they stand or must be read and written anew.
    void linesInFrontAsIfRewritten_data() {
        readsLines_data();
        QTest::newRow("lone cr at the end") << QByteArray("a\r\nb\r") << QStringList{"a", "b"};
        QTest::newRow("cr inside a line") << QByteArray("a\rb\r\n") << QStringList{"a\rb"};
        QTest::newRow("lf and crlf mixed")
            << QByteArray("a\r\nb\nc\r\n") << QStringList{"a", "b", "c"};
        QTest::newRow("undefined bytes and nul")
            << QByteArray("\x81\x98\r\n\0x\r\n", 8)
            << QStringList{QString(QChar(0x81)) + QChar(0x98), QString(QChar(0)) + "x"};
    }
    void linesInFrontAsIfRewritten() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        testing::Fixture f;
        f.writeFile("x.txt", bytes);
        const QStringList fresh = {QStringLiteral("STO%  - VÝBORNĚ!"), QStringLiteral("nový")};
        common::writeLines(f.path("whole.txt"), fresh + common::readLines(f.path("x.txt")));
        QCOMPARE(common::linesInFront(f.path("x.txt"), fresh, false),
                 common::readBytes(f.path("whole.txt")));
        QCOMPARE(common::readLines(f.path("x.txt")), lines);  // read, not written
    }

    void linesInFrontOfAMissingFile() {
        testing::Fixture f;
        QCOMPARE(common::linesInFront(f.path("nic.txt"), {"a"}, true), QByteArray("a\r\n"));
        try {
            common::linesInFront(f.path("nic.txt"), {"a"}, false);
            QFAIL("no error");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), 53);
        }
        try {
            common::linesInFront(f.path("soubory/nic.txt"), {"a"}, true);
            QFAIL("no error");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), 76);
        }
    }

    void writesCrlfInWindows1250() {
        testing::Fixture f;
        common::writeLines(f.path("y.txt"), {QStringLiteral("Příliš žluťoučký kůň"), "", "b"});
        QFile file(f.path("y.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes, common::encode1250(QStringLiteral("Příliš žluťoučký kůň\r\n\r\nb\r\n")));
        QCOMPARE(common::readLines(f.path("y.txt")),
                 (QStringList{QStringLiteral("Příliš žluťoučký kůň"), "", "b"}));
    }

    void missingFileErrors() {
        testing::Fixture f;
        try {
            common::readLines(f.path("nic.txt"));
            QFAIL("no error");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), 53);
        }
        try {
            common::readLines(f.path("soubory/nic.txt"));
            QFAIL("no error");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), 76);
        }
        try {
            common::writeLines(f.path("neni/x.txt"), {"a"});
            QFAIL("no error");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), 76);
        }
    }

    // What a failed look at a file is reported as: only a file or folder that is not there is
    // missing; a network share that fails a look for a moment has not said so.
    void failedLookErrors_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("failing");  // looks that fail with an I/O error
        QTest::addColumn<int>("number");
        QTest::newRow("file not there") << "soubory/nic.txt" << QStringList() << 53;
        QTest::newRow("folder not there") << "neni/nic.txt" << QStringList() << 76;
        QTest::newRow("a file on the way") << "soubory/x.txt/nic.txt" << QStringList() << 76;
        QTest::newRow("a folder in its place") << "soubory" << QStringList() << 53;
        QTest::newRow("share fails the file")
            << "soubory/x.txt" << QStringList{"soubory/x.txt"} << 75;
        QTest::newRow("share fails the file and its folder")
            << "soubory/x.txt" << QStringList{"soubory/x.txt", "soubory"} << 75;
        QTest::newRow("share fails the folder")
            << "soubory/nic.txt" << QStringList{"soubory"} << 75;
        QTest::newRow("the file is there after all") << "soubory/x.txt" << QStringList() << 75;
    }
    void failedLookErrors() {
        QFETCH(QString, file);
        QFETCH(QStringList, failing);
        QFETCH(int, number);
        testing::Fixture f;
        f.writeFile("soubory/x.txt", "a");
        std::vector<std::unique_ptr<common::LookFailure>> failures;
        for (const QString& path : failing)
            failures.push_back(std::make_unique<common::LookFailure>(f.path(path), 100));
        try {
            common::raiseMissing(f.path(file));
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), number);
        }
    }

    void unrepresentableCharacterIsReported() {
        bool ok = true;
        const QByteArray b = common::encode1250(QStringLiteral("a€ř中"), &ok);
        QVERIFY(!ok);
        QCOMPARE(b, QByteArray("a\x80\xf8?"));
        QVERIFY(common::representableIn1250(QStringLiteral("Šťovík kadeřavý")));
    }

    // Windows-1250 leaves five bytes undefined; each reads as the C1 control of its number and
    // is written back as it was.
    void undefinedBytesRoundTrip_data() {
        QTest::addColumn<int>("byte");
        for (int b : {0x81, 0x83, 0x88, 0x90, 0x98})
            QTest::newRow(QByteArray::number(b, 16).constData()) << b;
    }
    void undefinedBytesRoundTrip() {
        QFETCH(int, byte);
        const QByteArray bytes = QByteArray("a") + char(byte) + "b";
        const QString text = common::decode1250(bytes);
        QCOMPARE(text, QString("a") + QChar(byte) + "b");
        bool ok = false;
        QCOMPARE(common::encode1250(text, &ok), bytes);
        QVERIFY(ok);
    }

    // In the user data tree a link is no file: reading finds none, writing puts a plain file in
    // its place. Elsewhere (the content tree) links are followed as before.

    // A pipe or a socket that a pupil planted in the place of a file of the tree (the notes, a
    // custom test, a selection, a results file) reads as a file that cannot be read, at once, and
    // a write puts a plain file in its place. A reader that waited on the pipe is let go by a
    // writer after a few seconds, so that the test fails rather than hangs.
    void somethingElseInAFilesPlace_data() {
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("socket");
        for (const char* at :
             {"soubory_uzivatel/poznamky/bobovite.rtf", "soubory_uzivatel/testy/Jaro.txt",
              "soubory_uzivatel/rostliny_vyber/bobovite.txt",
              "soubory_uzivatel/vysledky/uzivatele/Petr.txt"})
            for (bool socket : {false, true})
                QTest::addRow("%s %s", socket ? "socket" : "pipe", at) << at << socket;
    }
    void somethingElseInAFilesPlace() {
        QFETCH(QString, at);
        QFETCH(bool, socket);
        testing::Fixture f;
        const QString path = f.path(at);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray name = QFile::encodeName(path);
        int listener = -1;
        if (socket) {
            listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        } else {
            QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        }
        std::atomic<bool> done{false};
        std::thread releaser([&] {
            for (int i = 0; i < 50 && !done; ++i) ::usleep(100'000);
            if (done || socket) return;
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
        QElapsedTimer clock;
        clock.start();
        int error = 0;
        try {
            common::readLines(path);
        } catch (const common::RuntimeError& e) {
            error = e.number();
        }
        const qint64 readMs = clock.elapsed();
        common::writeLines(path, {"nove"});
        done = true;
        releaser.join();
        if (listener >= 0) ::close(listener);
        QCOMPARE(error, int(common::ErrPathFileAccess));
        QVERIFY2(readMs < 4000, qPrintable(QString::number(readMs)));
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(common::readLines(path), QStringList{"nove"});
    }

    void userDataLinks_data() {
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("followed");
        QTest::newRow("results") << "soubory_uzivatel/vysledky/vysledky.txt" << false;
        QTest::newRow("notes, other case") << "Soubory_Uzivatel/poznamky/a.rtf" << false;
        QTest::newRow("content") << "soubory/texty/a.rtf" << true;
    }
    void userDataLinks() {
        QFETCH(QString, at);
        QFETCH(bool, followed);
        testing::Fixture f;
        f.writeFile("jinde/x.txt", "cizi\r\n");
        QDir().mkpath(QFileInfo(f.path(at)).absolutePath());
        QVERIFY(QFile::link(f.path("jinde/x.txt"), f.path(at)));
        if (followed) {
            QCOMPARE(common::readLines(f.path(at)), QStringList{"cizi"});
        } else {
            try {
                common::readLines(f.path(at));
                QFAIL("read through a link");
            } catch (const common::RuntimeError& e) {
                QCOMPARE(e.number(), 53);
            }
        }
        common::writeLines(f.path(at), {"nove"});
        QCOMPARE(common::readLines(f.path(at)), QStringList{"nove"});
        QCOMPARE(QFileInfo(f.path(at)).isSymLink(), followed);
        QCOMPARE(common::readLines(f.path("jinde/x.txt")), QStringList{followed ? "nove" : "cizi"});
    }

    void pathsFallBackToAnyCase() {
        testing::Fixture f;
        f.writeFile("Soubory/Seznamy/Klíč/květy bílé.txt", "x");
        QCOMPARE(common::appPath("soubory/seznamy/klíč/Květy bílé.txt"),
                 f.path("Soubory/Seznamy/Klíč/květy bílé.txt"));
        QCOMPARE(common::appPath("soubory\\seznamy\\klíč\\květy bílé.txt"),
                 f.path("Soubory/Seznamy/Klíč/květy bílé.txt"));
        // A missing file keeps the rest of the path as written, so the error names it.
        QCOMPARE(common::appPath("soubory/nic/a.txt"), f.path("Soubory/nic/a.txt"));
    }

    // Lookups in another case remember a folder's entries; what changes in the folder later,
    // even within the same instant, is still found, and a kept listing answers as a fresh one.
    void pathsInAnyCaseFollowChanges() {
        testing::Fixture f;
        f.writeFile("Soubory/Kresby/b.txt", "x");
        f.writeFile("Soubory/Kresby/B.txt", "x");
        const QString folder = f.path("Soubory/Kresby");
        int age = 3600;
        const auto settle = [&] {  // as if the folder last changed a while ago
            const time_t then = time(nullptr) - age--;
            const utimbuf old{then, then};
            QVERIFY(utime(QFile::encodeName(folder).constData(), &old) == 0);
        };
        const QString twin = common::appPath("soubory/kresby/b.TXT");  // listed afresh
        QVERIFY(twin == f.path("Soubory/Kresby/B.txt") || twin == f.path("Soubory/Kresby/b.txt"));
        settle();
        for (int round = 0; round < 2; ++round)  // the second answered from the kept listing
            QCOMPARE(common::appPath("soubory/kresby/b.TXT"), twin);
        QCOMPARE(common::appPath("soubory/kresby/nový.PNG"), f.path("Soubory/Kresby/nový.PNG"));
        f.writeFile("Soubory/Kresby/Nový.png", "x");
        QCOMPARE(common::appPath("soubory/kresby/nový.PNG"), f.path("Soubory/Kresby/Nový.png"));
        settle();
        QCOMPARE(common::appPath("soubory/kresby/NOVÝ.png"), f.path("Soubory/Kresby/Nový.png"));
        QVERIFY(QFile::remove(f.path("Soubory/Kresby/Nový.png")));
        QCOMPARE(common::appPath("soubory/kresby/NOVÝ.png"), f.path("Soubory/Kresby/NOVÝ.png"));
        QVERIFY(QFile::remove(twin));
        const QString other =
            twin.endsWith("/b.txt") ? "Soubory/Kresby/B.txt" : "Soubory/Kresby/b.txt";
        QCOMPARE(common::appPath("soubory/kresby/B.TXT"), f.path(other));
    }

    void safeNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "Jana Nováková" << true;
        QTest::newRow("diacritics") << QStringLiteral("Šárka Čížková") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("dotdot") << ".." << false;
        QTest::newRow("dotdot inside") << "a..b" << false;
        QTest::newRow("control") << QString("a\tb") << false;
        // A list line the fuzzer made: a NUL is a null QChar and slipped through.
        QTest::newRow("zero characters") << QString::fromLatin1("nezazezass\0\0\0", 13) << false;
        QTest::newRow("C1 control") << QString("a") + QChar(0x81) << false;
        QTest::newRow("delete") << QString("a") + QChar(0x7F) << false;
        QTest::newRow("colon") << "c:x" << false;
        QTest::newRow("not in 1250") << QStringLiteral("Ελένη") << false;
        QTest::newRow("too long") << QString(101, 'a') << false;
        QTest::newRow("longest") << QString(100, 'a') << true;
    }
    void safeNames() {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(common::isSafeName(name), safe);
    }

    // A Windows file server opens a device for these names, whatever extension follows: it
    // cannot make such a file. A dot or blank at the end of a stem is no harm, as the extension
    // follows it. Nothing in them is a wrong character by itself.
    void namesAShareRefuses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("dot at the end") << "Petr." << true;
        QTest::newRow("blank at the end") << "Petr " << true;
        QTest::newRow("device") << "CON" << false;
        QTest::newRow("device in small letters") << "con" << false;
        QTest::newRow("device with an extension") << "Con.txt" << false;
        QTest::newRow("device and a dot") << "NUL." << false;
        QTest::newRow("port") << "COM1" << false;
        QTest::newRow("port with an extension") << "com9.log" << false;
        QTest::newRow("printer port") << "LPT5" << false;
        QTest::newRow("device and a blank") << "AUX " << false;
        QTest::newRow("device, blank, extension") << "prn .txt" << false;
        QTest::newRow("device and more letters") << "Conan" << true;
        QTest::newRow("port 10") << "COM10" << true;
        QTest::newRow("port 0") << "LPT0" << true;
        QTest::newRow("device and one letter") << "Nula" << true;
        QTest::newRow("device after a dot") << "Petr.con" << true;
        QTest::newRow("dot inside") << QStringLiteral("Petr.Novák") << true;
        QTest::newRow("dot and blank inside") << QStringLiteral("P. Novák") << true;
        QTest::newRow("blank at the start") << " Petr" << true;
    }
    void namesAShareRefuses() {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(common::isSafeName(name), safe);
        // A name refused as a whole has no wrong character to show.
        QVERIFY(common::firstUnsafeChar(name).isNull());
    }
};

QTEST_MAIN(TextFiles)
#include "test_text_files.moc"
