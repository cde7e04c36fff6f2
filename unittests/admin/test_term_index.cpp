// The term-index export: the joined sorted list, the file it writes, a missing source, a
// failed write, and the demo tree that holds every source.

#include <QtTest>

#include "admin/term_index.h"
#include "common/cp1250.h"
#include "common/text_file.h"
#include "support/fixture.h"
#include "ui/controls.h"

using namespace ui;

namespace {

// Relative to the fixture root, and in the same folder the sources are read from.
const QString kIndex = QStringLiteral("soubory/seznamy/rejstrik.txt");

// Every source with one line of its own; a few with duplicates and empty lines.
void writeSources(const testing::Fixture& f) {
    // Each source holds its own stem as its one line, so an entry in the list tells which file it
    // came from.
    for (const QString& stem : admin::termIndexSources())
        f.writeFile("soubory/seznamy/" + stem + ".txt", common::encode1250(stem + "\r\n"));
    // These two replace files the loop has just written: this one gives two entries, a term and an
    // empty line, and the next gives three.
    f.writeFile(QString::fromUtf8("soubory/seznamy/dřeviny.txt"),
                common::encode1250(QString::fromUtf8("lípa srdčitá\r\n\r\n")));
    f.writeFile(QString::fromUtf8("soubory/seznamy/lipnicovité.txt"),
                common::encode1250(QString::fromUtf8("lípa srdčitá\r\n\r\nlipnice\r\n")));
}

// Showing the form loads the list, so the sources must be written before the first call.
Form& exporter() {
    return forms().show("Form106");
}

}  // namespace

// Each test prepares the source files in a fresh fixture, shows the form and then reads List1, the
// recorded dialogs and the exported file. The order matters, because the sources are read on
// showing and Command1 writes what the list holds.
class TermIndexTest : public QObject {
    Q_OBJECT
  private slots:
    void theIndexIsTheSortedListWithEverything() {
        testing::Fixture f;
        writeSources(f);
        auto& list = exporter().control<ListBox>("List1");
        QVERIFY(f.dialogs->messages.isEmpty());
        QCOMPARE(admin::termIndexSources().size(), 102);
        // 100 sources give one entry each, the two special ones 3 and 2, so 105: neither
        // duplicates nor empty lines are dropped.
        QCOMPARE(list.ListCount(), 100 + 3 + 2);
        // Both empty lines sort to the front, which is why the file must begin with two bare line
        // ends.
        QCOMPARE(list.List(0), QString());
        QCOMPARE(list.List(1), QString());
        QCOMPARE(list.items().count(QString::fromUtf8("lípa srdčitá")), 2);
        QCOMPARE(exporter().control<Label>("Label1").Caption(),
                 QStringLiteral("Počet položek: 105"));
        exporter().control<CommandButton>("Command1").click();
        const QByteArray first = common::readBytes(f.path(kIndex));
        QCOMPARE(common::readLines(f.path(kIndex)), list.items());
        QVERIFY(first.startsWith("\r\n\r\n") && first.endsWith("\r\n"));
        // A second export replaces the file; appending would double its bytes.
        exporter().control<CommandButton>("Command1").click();
        QCOMPARE(common::readBytes(f.path(kIndex)), first);
        QCOMPARE(f.dialogs->messages.size(), 2);
        QCOMPARE(f.dialogs->messages[0].text,
                 QString::fromUtf8(
                     "Rejstřík pojmů vytvořen a uložen do rejstrik.txt v uložišti seznamů..."));
        QCOMPARE(f.dialogs->messages[0].title,
                 QString::fromUtf8("Export rejstříku pojmů do souboru..."));
        QCOMPARE(f.dialogs->messages[0].icon(), int(vbInformation));
        QVERIFY(exporter().isVisible());
    }

    void aMissingSourceStopsTheLoad() {
        testing::Fixture f;
        writeSources(f);
        // The loop leaves a file for every source, so one has to be taken away again.
        f.removeFile("soubory/seznamy/pojmy_jinany.txt");
        auto& list = exporter().control<ListBox>("List1");
        QCOMPARE(f.dialogs->texts(),
                 QStringList{"Seznam rejstříku nebyl nalezen! Zkontrolujte instalaci seznamů v "
                             "adresáři programu."});
        QCOMPARE(f.dialogs->messages[0].title, QStringLiteral("Chyba"));
        // Sources read before the gap stay in the list and later ones are not read. The order is
        // that of termIndexSources(), not the alphabet: cykasy comes after jinany.
        QVERIFY(list.items().contains("pojmy_jehličnany"));
        QVERIFY(!list.items().contains("pojmy_cykasy"));
    }

    void anEmptyListWritesAnEmptyFile() {
        testing::Fixture f;
        // An empty source adds no entry at all; a single empty entry would already write a line
        // end and make the size 2.
        for (const QString& stem : admin::termIndexSources())
            f.writeFile("soubory/seznamy/" + stem + ".txt", "");
        exporter().control<CommandButton>("Command1").click();
        QVERIFY(f.exists(kIndex));
        QCOMPARE(QFileInfo(f.path(kIndex)).size(), 0);
        QCOMPARE(f.dialogs->messages.size(), 1);
    }

    void aFailedWriteSaysSoAndNothingElse() {
        testing::Fixture f;
        writeSources(f);
        // A folder with something in it stands at the path of the index, so no file can be opened
        // or moved there.
        QVERIFY(QDir(f.root()).mkpath(kIndex + "/x"));
        exporter().control<CommandButton>("Command1").click();
        QCOMPARE(f.dialogs->texts(), QStringList{"Na disk nelze zapisovat!"});
        QCOMPARE(f.dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(f.dialogs->messages[0].icon(), int(vbCritical));
        QVERIFY(exporter().isVisible());
    }

    void theDemoTreeHoldsEverySource() {
        // Without this variable the test is skipped and does not fail.
        const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
        if (build.isEmpty()) QSKIP("no demo tree");
        testing::Fixture f;
        QDir().mkpath(f.path("soubory/seznamy"));
        // QFile::copy returns false for a missing source, and the stem then names it in the test
        // output.
        for (const QString& stem : admin::termIndexSources())
            QVERIFY2(QFile::copy(build + "/soubory/seznamy/" + stem + ".txt",
                                 f.path("soubory/seznamy/" + stem + ".txt")),
                     qPrintable(stem));
        QVERIFY(QFileInfo::exists(build + "/soubory/pozadi_1.jpg"));
        QVERIFY(exporter().control<ListBox>("List1").ListCount() > 0);
        QVERIFY(f.dialogs->messages.isEmpty());
    }
};

QTEST_MAIN(TermIndexTest)
#include "test_term_index.moc"
