// The plant catalogue: 72 list files read in one order into one list.

#include <QtTest>

#include "common/cp1250.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/plant_catalogue.h"
#include "support/fixture.h"

using testing::Fixture;

class PlantCatalogue : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        for (const QString& file : core::plantCatalogueFiles()) write(file, QByteArray());
    }
    void cleanup() { f_.reset(); }

    void filesInReadingOrder() {
        const QStringList& files = core::plantCatalogueFiles();
        QCOMPARE(files.size(), 72);
        QCOMPARE(files.first(), QStringLiteral("mechorosty.txt"));
        QCOMPARE(files[30], QStringLiteral("dřeviny.txt"));
        QCOMPARE(files[24], QStringLiteral("bobovité vše.txt"));
        QCOMPARE(files.last(), QStringLiteral("rosnatkovité.txt"));
    }

    // Lines are kept as they are; the line ends decide the items.
    void lines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("empty line inside")
            << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("last line unended") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("final break adds nothing") << QByteArray("a\r\n") << QStringList{"a"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("blanks kept") << QByteArray(" a \r\n") << QStringList{" a "};
        QTest::newRow("accents") << common::encode1250(QStringLiteral("řepa\r\n"))
                                 << QStringList{QStringLiteral("řepa")};
    }
    void lines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        write(QStringLiteral("plavuně.txt"), bytes);
        QStringList list;
        core::readPlantCatalogue(list);
        QCOMPARE(list, items);
    }

    // File order first, line order within; a name in two files is two entries.
    void orderAndDuplicates() {
        write(QStringLiteral("mechorosty.txt"), "mech\r\nbuk\r\n");
        write(QStringLiteral("dřeviny.txt"), "buk\r\n");
        write(QStringLiteral("rosnatkovité.txt"), "rosnatka");
        QStringList list;
        core::readPlantCatalogue(list);
        QCOMPARE(list, (QStringList{"mech", "buk", "buk", "rosnatka"}));
    }

    void missingFileStopsAfterTheOthers() {
        write(QStringLiteral("mechorosty.txt"), "mech\r\n");
        f_->removeFile(QStringLiteral("soubory/seznamy/rosnatkovité.txt"));
        QStringList list;
        try {
            core::readPlantCatalogue(list);
            QFAIL("a missing file must raise");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), 53);
        }
        QCOMPARE(list, QStringList{"mech"});
    }

    // A reading is kept for the next only while every file stays as it was: one written anew
    // (longer, of the same length, emptied), or gone, is read again, and a reader with lines
    // of its own gets the catalogue after them.
    void changedFilesAreReadAgain_data() {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("longer") << QByteArray("mech\r\nbuk\r\n") << QStringList{"mech", "buk"};
        QTest::newRow("same length") << QByteArray("buk\r\n") << QStringList{"buk"};
        QTest::newRow("emptied") << QByteArray() << QStringList{};
    }
    void changedFilesAreReadAgain() {
        QFETCH(QByteArray, after);
        QFETCH(QStringList, items);
        write(QStringLiteral("mechorosty.txt"), "jel\r\n");
        QStringList first;
        core::readPlantCatalogue(first);
        QCOMPARE(first, QStringList{"jel"});
        QStringList again{"own"};
        core::readPlantCatalogue(again);
        QCOMPARE(again, (QStringList{"own", "jel"}));

        // Written as the program's own editors write a list: anew, through a rename.
        common::writeBytes(f_->path(QStringLiteral("soubory/seznamy/mechorosty.txt")), after);
        QStringList changed;
        core::readPlantCatalogue(changed);
        QCOMPARE(changed, items);

        f_->removeFile(QStringLiteral("soubory/seznamy/plavuně.txt"));
        QStringList gone;
        QVERIFY_THROWS_EXCEPTION(common::RuntimeError, core::readPlantCatalogue(gone));
        QCOMPARE(gone, items);  // what was read before the missing file
    }

    void emptyLinesAreNotDrawn() {
        const std::vector<int> at = core::drawableEntries({"a", "", "b", ""});
        QCOMPARE(at, (std::vector<int>{0, 2}));
    }

  private:
    void write(const QString& file, const QByteArray& bytes) {
        f_->writeFile(QStringLiteral("soubory/seznamy/") + file, bytes);
    }
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(PlantCatalogue)
#include "test_plant_catalogue.moc"
