#include <QtTest>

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

    void unrepresentableCharacterIsReported() {
        bool ok = true;
        const QByteArray b = common::encode1250(QStringLiteral("a€ř中"), &ok);
        QVERIFY(!ok);
        QCOMPARE(b, QByteArray("a\x80\xf8?"));
        QVERIFY(common::representableIn1250(QStringLiteral("Šťovík kadeřavý")));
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
};

QTEST_MAIN(TextFiles)
#include "test_text_files.moc"
