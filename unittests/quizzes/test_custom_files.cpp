// The teacher's test files: which names may become one, how they are read, and which item
// names may name a picture; the editor's categories over the catalogue.

#include <QtTest>

#include "common/cp1250.h"
#include "common/runtime_error.h"
#include "core/plant_catalogue.h"
#include "quizzes/custom/editor_categories.h"
#include "quizzes/custom/quiz_files.h"
#include "support/fixture.h"

using namespace quizzes::custom;

// Checks the rules for the teacher's test files against a temporary content folder: test names,
// typed characters, item pictures, reading and the editor's categories. Qt Test pairs each slot
// with the slot of the same name ending in _data and runs it once per row. Each run gets its own
// fixture, so files written by one run do not reach the next.
class CustomFiles : public QObject {
    Q_OBJECT
  private slots:
    void init() { f_ = std::make_unique<testing::Fixture>(); }
    // Drops the old fixture before init() builds the next, so two never exist at once.
    void cleanup() { f_.reset(); }

    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << QStringLiteral("Jaro") << true;
        QTest::newRow("blanks and diacritics") << QStringLiteral("Luční květy 7.A") << true;
        const char* refused[] = {"\\", "/", ":", ";", "*", "!", "\"", "<", ">", "?", "|"};
        // One row per character, tagged with it and placed between two letters, so a failure names
        // the character: for "*" the name tried is "a*b".
        for (const char* c : refused)
            QTest::newRow(c) << QStringLiteral("a") + QString::fromLatin1(c) + "b" << false;
        QTest::newRow("empty") << QString() << false;
        // Dots are allowed inside a name, as in the row above, so this refusal depends on the name
        // as a whole.
        QTest::newRow("parent folder") << QStringLiteral("..") << false;
        QTest::newRow("control character") << QStringLiteral("a\tb") << false;
        // The euro sign exists in Windows-1250, so it serves only as a placeholder for U+4E2D,
        // which does not.
        QTest::newRow("not in Windows-1250")
            << QStringLiteral("a€b").replace("€", "\u4e2d") << false;
        QTest::newRow("too long") << QString(101, 'a') << false;
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(acceptedTestName(name), accepted);
    }

    // Typed keys: the eleven, the semicolon among them although the hint leaves it out.
    void typedCharacters() {
        for (const QChar c : QStringLiteral("\\/:;*!\"<>?|")) QVERIFY(refusedNameChar(c));
        // A single dot passes here although ".." is refused as a name: this check sees one
        // character at a time and cannot replace acceptedTestName().
        for (const QChar c : QStringLiteral("aá .-_,")) QVERIFY(!refusedNameChar(c));
    }

    void itemPictures_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("named");
        QTest::newRow("plant") << QStringLiteral("jetel luční") << true;
        QTest::newRow("empty line") << QString() << false;
        QTest::newRow("leaves the folder") << QStringLiteral("../../data") << false;
        QTest::newRow("subfolder") << QStringLiteral("small/jetel") << false;
    }
    void itemPictures() {
        QFETCH(QString, item);
        QFETCH(bool, named);
        // An empty path is the refusal, so callers must test for it before loading.
        const QString path = itemPicture(item);
        QCOMPARE(!path.isEmpty(), named);
        if (named) QCOMPARE(path, f_->path("soubory/" + item + ".jpg"));
        // The folder goes between "soubory/" and the item, giving "soubory/small/jetel luční.jpg";
        // the same prefix inside the item itself is refused.
        if (named)
            QCOMPARE(itemPicture(item, QStringLiteral("small/")),
                     f_->path("soubory/small/" + item + ".jpg"));
    }

    void reading() {
        f_->writeFile("soubory_uzivatel/testy/Jaro.txt",
                      common::encode1250(QStringLiteral("řepa\r\n\r\nřepa\r\n")));
        f_->writeFile("soubory_uzivatel/testy/Nový.txt", QByteArray());
        // Blank lines and duplicates stay in place, and the final line break adds no fourth item.
        QCOMPARE(readTestFile(QStringLiteral("Jaro.txt")),
                 (QStringList{QStringLiteral("řepa"), QString(), QStringLiteral("řepa")}));
        // A file of zero bytes gives an empty list, not one empty item; a missing file throws
        // instead.
        QCOMPARE(readTestFile(QStringLiteral("Nový.txt")), QStringList());
        try {
            readTestFile(QStringLiteral("Chybí.txt"));
            QFAIL("a missing test was read");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), common::ErrFileNotFound);
        }
    }

    void categories_data() {
        // Both bounds count from 1 and are inclusive.
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("all") << QStringLiteral("- všechny položky") << 1 << 72;
        QTest::newRow("spore plants") << QStringLiteral("rostliny výtrusné") << 1 << 4;
        QTest::newRow("conifers") << QStringLiteral("jehličnany - nahosemenné") << 6 << 9;
        QTest::newRow("monocots") << QStringLiteral("jednoděložné") << 10 << 24;
        QTest::newRow("others") << QStringLiteral("ostatní") << 36 << 72;
    }
    // The ranges read the catalogue's own files in its order.
    void categories() {
        QFETCH(QString, category);
        QFETCH(int, from);
        QFETCH(int, to);
        const auto& rows = editorCategories();
        auto row = std::find_if(rows.begin(), rows.end(), [&](const EditorCategory& c) {
            return QString::fromUtf8(c.name) == category;
        });
        // Stops on an unknown category name, since the end iterator must not be dereferenced
        // below.
        QVERIFY(row != rows.end());
        // Conifers, 6 to 9, become mid(5, 4): four files starting at index 5.
        QCOMPARE(categoryFiles(*row), core::plantCatalogueFiles().mid(from - 1, to - from + 1));
    }

    // The gymnosperms as a whole and the woods come only with the whole catalogue.
    void filesOnlyInTheWholeCatalogue() {
        // The fixed count also keeps the loop from passing on an empty list.
        QCOMPARE(int(editorCategories().size()), 30);
        for (const EditorCategory& c : editorCategories()) {
            if (QString::fromUtf8(c.name) == QStringLiteral("- všechny položky")) continue;
            QVERIFY(!categoryFiles(c).contains(QStringLiteral("nahosemenné.txt")));
            QVERIFY(!categoryFiles(c).contains(QStringLiteral("dřeviny.txt")));
        }
    }

  private:
    std::unique_ptr<testing::Fixture> f_;
};

QTEST_MAIN(CustomFiles)
#include "test_custom_files.moc"
