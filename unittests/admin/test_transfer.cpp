// The export and import wizards of the user data.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>

#include "support/answered_question.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"

using testing::Fixture;

namespace {

// The marker keeps a missing file apart from an empty one in a comparison.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Expected both for a store that is missing and for one that is only a link.
const QString kNotFound =
    QStringLiteral("Zdrojový instalační adresář s texty a obrázky nelze najít!");

// The name of a results file made on a Windows computer: Windows-1250, not UTF-8.
const QByteArray kWindowsName = QByteArray("Pavel_\xC8") + "ern\xFD.txt";

// Works on the bytes of the path, because a name that is not valid UTF-8 does not survive the way
// through a QString. One read of at most 256 bytes is enough for the short contents used here. A
// failed open gives the marker, a failed read an empty array.
QByteArray readRaw(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0) return "<none>";
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return QByteArray(buffer, n < 0 ? 0 : int(n));
}

// Creates or empties the file but not its folder, which the caller has to make first. A failed
// check in here marks the test as failed but returns only from this helper.
void writeRaw(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

// Every entry below `root` with each file's content.
QStringList snapshot(const QString& root) {
    QStringList out;
    // Hidden entries are listed too, so a leftover dot file would show up as a difference.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // A folder gives its path alone, a file its path and content, so a replaced file is
        // noticed as well as a new one. The isFile() check also keeps read() away from a named
        // pipe, where opening would block.
        out << it.filePath() + (it.fileInfo().isFile() ? " = " + read(it.filePath()) : "");
    }
    // The iterator promises no order, and two snapshots can be compared only when sorted.
    out.sort();
    return out;
}

}  // namespace

// Both wizards are driven through their controls: an option picks the store, Command2 asks for a
// folder and copies, and the tests then look at the disk, the recorded dialogs and whether the
// form is still loaded. Form120 copies out of soubory_uzivatel and Form121 copies into it. Folder
// answers and button answers have to be queued before the click, since the whole copy runs inside
// it. A finished copy unloads the wizard, while a refused or failed one leaves it open.
class Transfer : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test function and again before every data row, so no row sees the files
    // another has copied.
    void init() {
        f_ = std::make_unique<Fixture>();
        // Stores that get no file below still exist as empty folders; a store that is absent would
        // be reported as not found.
        for (const char* d :
             {"testy", "vysledky/uzivatele", "rostliny_vyber", "poznamky", "pridane_foto/bobovite",
              "pridane_popisky/bobovite", "pridane_soubory/bobovite"})
            QVERIFY(QDir(f_->root()).mkpath(QString("soubory_uzivatel/") + d));
        // The one-letter contents tell later where a file came from: "t" is the store's own
        // test.txt, while the tests write "old" or other text on the far side.
        f_->writeFile("soubory_uzivatel/testy/test.txt", "t");
        f_->writeFile("soubory_uzivatel/vysledky/vysledky.txt", "v");
        f_->writeFile("soubory_uzivatel/vysledky/uzivatele/Eva.txt", "e");
        f_->writeFile("soubory_uzivatel/pridane_foto/bobovite/hrach.jpg", "f");
        f_->writeFile("soubory_uzivatel/pridane_popisky/bobovite/hrach.txt", "p");
        // Lies beside soubory_uzivatel and not in it, so the wizards accept it as a target and as
        // a source.
        QVERIFY(QDir(f_->root()).mkpath("venku"));
        QVERIFY(QDir(f_->root()).mkpath("Plocha"));
        // The export's folder dialog is expected to start here.
        f_->fakes.system->desktop = f_->path("Plocha");
    }
    // Destroys the fixture before the next init() builds one. Without this the assignment in
    // init() would construct the new fixture while the old one was still alive.
    void cleanup() { f_.reset(); }

    // The two wizards share their control names, so one test body serves both and only the texts
    // differ.
    void wizardsOpenAtStepOne_data() {
        QTest::addColumn<QString>("wizard");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("step2");
        QTest::newRow("export") << "Form120"
                                << "průvodce EXPORTEM ---->"
                                << "2) - Vyberte cíl pro export souborů:";
        QTest::newRow("import") << "Form121"
                                << "průvodce IMPORTEM <----"
                                << "2) - Vyberte zdroj importu souborů:";
    }
    void wizardsOpenAtStepOne() {
        QFETCH(QString, wizard);
        QFETCH(QString, caption);
        QFETCH(QString, step2);
        auto& w = ui::forms().show(wizard);
        QCOMPARE(w.Caption(), caption);
        // Option5, the whole tree, is chosen from the start; tests that set no option rely on
        // that.
        QVERIFY(w.control<ui::OptionButton>("Option5").Value());
        QVERIFY(!w.control<ui::PictureBox>("Picture2").Visible());
        QCOMPARE(w.control<ui::Label>("Label2").Caption(), step2);
        // Moves the choice off its default, so that the check after going back can tell a kept
        // choice from a reset one.
        w.control<ui::OptionButton>("Option6").setValue(true);
        w.control<ui::CommandButton>("Command1").click();
        QVERIFY(w.control<ui::PictureBox>("Picture2").Visible());
        // Command1 goes forward by showing Picture2, and Command3 goes back by hiding it.
        w.control<ui::CommandButton>("Command3").click();
        QVERIFY(!w.control<ui::PictureBox>("Picture2").Visible());
        QVERIFY(w.control<ui::OptionButton>("Option6").Value());
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    void exportCopiesTheChosenStores_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("arrive");
        QTest::newRow("tests") << "Option1" << QStringList{"testy/test.txt"};
        QTest::newRow("results") << "Option2"
                                 << QStringList{"vysledky/vysledky.txt",
                                                "vysledky/uzivatele/Eva.txt"};
        // One option covers two stores: the photos and the texts that belong to them.
        QTest::newRow("pictures") << "Option3"
                                  << QStringList{"pridane_foto/bobovite/hrach.jpg",
                                                 "pridane_popisky/bobovite/hrach.txt"};
        // A single store lands directly in the target, as venku/testy, but the whole tree keeps
        // its top folder and lands in venku/soubory_uzivatel.
        QTest::newRow("everything")
            << "Option5"
            << QStringList{"soubory_uzivatel/testy/test.txt",
                           "soubory_uzivatel/pridane_foto/bobovite/hrach.jpg"};
    }
    void exportCopiesTheChosenStores() {
        QFETCH(QString, option);
        QFETCH(QStringList, arrive);
        auto& w = ui::forms().show("Form120");
        w.control<ui::OptionButton>(option).setValue(true);
        w.control<ui::CommandButton>("Command1").click();
        // Set before the click, because the folder is asked for while the click is being handled.
        f_->dialogs->folderAnswers = {f_->path("venku")};
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->folderRequests.size(), 1);
        QCOMPARE(f_->dialogs->folderRequests[0].title,
                 QStringLiteral("Vyberte cílovou složku pro export..."));
        QCOMPARE(f_->dialogs->folderRequests[0].start, f_->path("Plocha"));
        // Each path is checked by name, so a failure prints the file that did not arrive.
        for (const QString& a : arrive) QVERIFY2(f_->exists("venku/" + a), qPrintable(a));
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{"Exportované soubory byly uloženy do: \r\n" + f_->path("venku")});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Export souborů"));
        // The wizard closes itself after a success, so it is looked up by name.
        QVERIFY(!ui::forms().isLoaded("Form120"));
    }

    // No folder answer is queued, which the wizard sees as a cancelled choice. The export then
    // says so and closes, unlike the import, which stays open without a message.
    void cancellingTheExportFolderClosesTheWizard() {
        auto& w = ui::forms().show("Form120");
        w.control<ui::CommandButton>("Command1").click();
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->texts(), QStringList{"Stornovali jste výběr."});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Storno"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbExclamation));
        QVERIFY(!ui::forms().isLoaded("Form120"));
    }

    // Files that are there already are asked for one by one; "Storno" stops the export
    // without the success message.
    void exportAsksBeforeReplacing() {
        f_->writeFile("venku/testy/test.txt", "old");
        auto& w = ui::forms().show("Form120");
        w.control<ui::OptionButton>("Option1").setValue(true);
        f_->dialogs->folderAnswers = {f_->path("venku")};
        // Answers are positions in the list of buttons checked below: 0 is "Ano", 1 "Ano všem", 2
        // "Ne" and 3 "Storno".
        f_->dialogs->answers = {3};  // Storno
        // Command2 works without Command1 before it, so most tests skip the step to the second
        // page.
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->choices, (QList<QStringList>{{"Ano", "Ano všem", "Ne", "Storno"}}));
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(read(f_->path("venku/testy/test.txt")), QByteArray("old"));
        QVERIFY(!ui::forms().isLoaded("Form120"));
    }

    // The export into a folder that holds the files already, the question a real box answered
    // by the mouse after 700 ms: it is in front and alone, takes the click, and the copy goes on
    // with the answer. The import replaces without a question and ends with its message.
    void aCopyOverFilesIsAnsweredAndFinished_data() {
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QByteArray>("landed");
        // The content tells who won. On export "t" means the store's file replaced "old" in the
        // target, and "Ne" leaves "old" there. On import "old" is the incoming file and replaces
        // the "t" from init().
        QTest::newRow("export, Ano všem") << false << QString::fromUtf8("Ano všem") << QByteArray("t");
        QTest::newRow("export, Ne") << false << QStringLiteral("Ne") << QByteArray("old");
        QTest::newRow("import") << true << QString() << QByteArray("old");
    }
    void aCopyOverFilesIsAnsweredAndFinished() {
        QFETCH(bool, import);
        QFETCH(QString, press);
        QFETCH(QByteArray, landed);
        // From setDialogs() on, this object receives the dialogs in place of the fixture's own, so
        // the checks below read questions and not f_->dialogs.
        auto questions = std::make_shared<testing::AnsweredQuestions>();
        // Stays empty for the import, where no question is expected.
        if (!press.isEmpty()) questions->presses = {press};
        ui::setDialogs(questions);
        f_->writeFile("venku/testy/test.txt", "old");
        f_->writeFile("venku/testy/novy.txt", "n");
        auto& w = ui::forms().show(import ? "Form121" : "Form120");
        w.control<ui::OptionButton>("Option1").setValue(true);
        // The export takes the parent folder and adds testy itself, while the import takes the
        // store folder directly.
        questions->folderAnswers = {f_->path(import ? "venku/testy" : "venku")};
        auto& b = w.control<ui::CommandButton>("Command2");
        // A real mouse event at the middle of the button, where the other tests call click().
        QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
        // One question means one entry, and it must be true; the import must leave the list empty.
        QCOMPARE(questions->inFront, import ? QList<bool>{} : QList<bool>{true});
        QCOMPARE(questions->choices.size(), import ? 0 : 1);
        QCOMPARE(read(f_->path(import ? "soubory_uzivatel/testy/test.txt" : "venku/testy/test.txt")),
                 landed);
        // novy.txt exists only on the far side, so its arrival shows that the import copied new
        // files as well as replacing old ones.
        if (import) QCOMPARE(read(f_->path("soubory_uzivatel/testy/novy.txt")), QByteArray("n"));
        QCOMPARE(questions->messages.last().title,
                 import ? QStringLiteral("Import souborů") : QStringLiteral("Export souborů"));
        QVERIFY(!ui::forms().isLoaded(import ? "Form121" : "Form120"));
        // No progress window may remain on screen after the copy. The cast gives null for every
        // other kind of window, which passes.
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<QProgressDialog*>(top) && top->isVisible()));
    }

    // Success is told only when every copy went through: a failed one is reported instead, and
    // the wizard stays for another target.
    void aFailedExportIsNoSuccess() {
        // A folder with content stands where hrach.txt should go, so that one copy cannot succeed
        // while the photo still can.
        QVERIFY(QDir(f_->root()).mkpath("venku/pridane_popisky/bobovite/hrach.txt/x"));
        auto& w = ui::forms().show("Form120");
        w.control<ui::OptionButton>("Option3").setValue(true);
        f_->dialogs->folderAnswers = {f_->path("venku")};
        // Agrees to any replacing, so that the failure comes from the disk and not from a refused
        // question.
        f_->dialogs->answers = {1};  // Ano všem
        w.control<ui::CommandButton>("Command2").click();
        QVERIFY(!f_->dialogs->texts().join(' ').contains("Exportované"));
        // Looks at the last message only, which leaves room for others before it.
        QCOMPARE(f_->dialogs->texts().last(), QStringLiteral("Na disk nelze zapisovat!"));
        // A failed export is not undone: the photo that went through stays in the target.
        QVERIFY(f_->exists("venku/pridane_foto/bobovite/hrach.jpg"));
        QVERIFY(ui::forms().isLoaded("Form120"));
        QVERIFY(w.isVisible());
    }

    // A folder in or over the user data tree is refused with a message that says so, before
    // anything is copied.
    void noCopyOntoItselfIntoItselfOrOfTheRoot_data() {
        // The rows cover the three ways a folder can clash with the tree: being the tree, lying in
        // it, and containing it. The last is refused for the import only, as the two texts show.
        QTest::addColumn<QString>("wizard");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString intoTree = QStringLiteral(
            "Do zvolené složky nelze exportovat: leží ve složce s daty programu "
            "(soubory_uzivatel). Vyberte jinou složku.");
        const QString fromTree = QStringLiteral(
            "Ze zvolené složky nelze importovat: je to složka s daty programu (soubory_uzivatel), "
            "leží v ní, nebo ji sama obsahuje. Vyberte jinou složku.");
        const QString exportTitle = QStringLiteral("Export souborů");
        const QString importTitle = QStringLiteral("Import souborů");
        QTest::newRow("export all into the tree") << "Form120"
                                                  << "Option5"
                                                  << "soubory_uzivatel" << intoTree << exportTitle;
        QTest::newRow("export all below the tree")
            << "Form120"
            << "Option5"
            << "soubory_uzivatel/testy" << intoTree << exportTitle;
        // Here testy would be copied onto itself, since the export adds the store's name to the
        // chosen folder.
        QTest::newRow("export tests onto the store")
            << "Form120"
            << "Option1"
            << "soubory_uzivatel" << intoTree << exportTitle;
        QTest::newRow("import all from the tree") << "Form121"
                                                  << "Option5"
                                                  << "soubory_uzivatel" << fromTree << importTitle;
        QTest::newRow("import tests onto the store")
            << "Form121"
            << "Option1"
            << "soubory_uzivatel/testy" << fromTree << importTitle;
        // This folder is not the store being imported, but lying in the tree is enough for a
        // refusal.
        QTest::newRow("import tests from inside the tree")
            << "Form121"
            << "Option1"
            << "soubory_uzivatel/poznamky" << fromTree << importTitle;
        // The dot stands for the fixture root, the parent of soubory_uzivatel, so the source would
        // contain its own target.
        QTest::newRow("import the application folder") << "Form121"
                                                       << "Option1"
                                                       << "." << fromTree << importTitle;
        QTest::newRow("import a chapter folder of the tree as tests")
            << "Form121"
            << "Option1"
            << "soubory_uzivatel/pridane_foto/bobovite" << fromTree << importTitle;
        QTest::newRow("import the root") << "Form121"
                                         << "Option1"
                                         << "/" << fromTree << importTitle;
        QTest::newRow("import all from the root") << "Form121"
                                                  << "Option5"
                                                  << "/" << fromTree << importTitle;
    }
    void noCopyOntoItselfIntoItselfOrOfTheRoot() {
        QFETCH(QString, wizard);
        QFETCH(QString, option);
        QFETCH(QString, folder);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Lists paths without contents, which is enough to show a file or folder that was added or
        // lost.
        auto tree = [&] {
            QStringList out;
            QDirIterator it(f_->root(), QDir::AllEntries | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) out << it.next();
            out.sort();
            return out;
        };
        const QStringList before = tree();
        auto& w = ui::forms().show(wizard);
        w.control<ui::OptionButton>(option).setValue(true);
        // The root of the file system is passed as it is; f_->path() would turn it into a folder
        // of the fixture.
        f_->dialogs->folderAnswers = {folder == "/" ? folder : f_->path(folder)};
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->texts(), QStringList{text});
        QCOMPARE(f_->dialogs->messages[0].title, title);
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbCritical));
        QCOMPARE(tree(), before);
        // The refusal leaves the wizard open, so another folder can be chosen.
        QVERIFY(ui::forms().get(wizard).isVisible());
    }

    void exportOfAMissingStoreIsReported() {
        // init() creates this store empty, so it has to be removed to be missing; Option4 is the
        // option that exports it.
        QDir(f_->path("soubory_uzivatel/poznamky")).removeRecursively();
        auto& w = ui::forms().show("Form120");
        w.control<ui::OptionButton>("Option4").setValue(true);
        f_->dialogs->folderAnswers = {f_->path("venku")};
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->texts(), QStringList{kNotFound});
        QVERIFY(ui::forms().isLoaded("Form120"));
    }

    void importOfAStoreGoesUnderItsOwnName_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("arrives");
        // The name of the chosen folder decides where it lands: testy merges into the store of
        // that name, while "moje testy" becomes a new folder beside it.
        QTest::newRow("named testy") << "testy"
                                     << "testy/novy.txt";
        QTest::newRow("named otherwise") << "moje testy"
                                         << "moje testy/novy.txt";
    }
    void importOfAStoreGoesUnderItsOwnName() {
        QFETCH(QString, chosen);
        QFETCH(QString, arrives);
        f_->writeFile("venku/" + chosen + "/novy.txt", "n");
        f_->writeFile("venku/" + chosen + "/test.txt", "nový");
        auto& w = ui::forms().show("Form121");
        w.control<ui::OptionButton>("Option1").setValue(true);
        f_->dialogs->folderAnswers = {f_->path("venku/" + chosen)};
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->folderRequests[0].title,
                 QStringLiteral("Vyberte zdrojovou složku 'testy'"));
        QVERIFY(f_->exists("soubory_uzivatel/" + arrives));
        // Files of the same name are replaced without a question.
        QVERIFY(f_->dialogs->choices.isEmpty());
        // With testy the incoming "nový" replaces "t". With "moje testy" the incoming test.txt
        // goes into the new folder, so the store's own file still reads "t".
        QCOMPARE(read(f_->path("soubory_uzivatel/testy/test.txt")),
                 chosen == "testy" ? QByteArray("nový") : QByteArray("t"));
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{"Import proběhl z: \r\n" + f_->path("venku/" + chosen)});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Import souborů"));
        QVERIFY(!ui::forms().isLoaded("Form121"));
    }

    // Export and import round-trip a user data tree: what was exported comes back, and files
    // that were made meanwhile stay.
    void exportAndImportRoundTrip() {
        // No option is set in either wizard, so both work on the whole tree.
        auto& e = ui::forms().show("Form120");
        f_->dialogs->folderAnswers = {f_->path("venku")};
        e.control<ui::CommandButton>("Command2").click();
        QVERIFY(f_->exists("venku/soubory_uzivatel/vysledky/uzivatele/Eva.txt"));
        // Three changes between export and import: one file altered, one added and one deleted.
        // The import must restore the first and the third and leave the second alone.
        f_->writeFile("soubory_uzivatel/testy/test.txt", "změněný");
        f_->writeFile("soubory_uzivatel/testy/pozdejsi.txt", "p");
        QFile::remove(f_->path("soubory_uzivatel/pridane_foto/bobovite/hrach.jpg"));

        auto& i = ui::forms().show("Form121");
        // The exported copy itself is chosen, not venku above it.
        f_->dialogs->folderAnswers = {f_->path("venku/soubory_uzivatel")};
        i.control<ui::CommandButton>("Command2").click();
        // The list of requests still holds the one from the export, so the import's request is the
        // last.
        QCOMPARE(f_->dialogs->folderRequests.last().title,
                 QStringLiteral("Vyberte zdrojovou složku 'soubory_uzivatel'"));
        QCOMPARE(read(f_->path("soubory_uzivatel/testy/test.txt")), QByteArray("t"));
        QCOMPARE(read(f_->path("soubory_uzivatel/testy/pozdejsi.txt")), QByteArray("p"));
        QCOMPARE(read(f_->path("soubory_uzivatel/pridane_foto/bobovite/hrach.jpg")),
                 QByteArray("f"));
        // The tree must be merged into itself by name and not nested one level deeper.
        QVERIFY(!f_->exists("soubory_uzivatel/soubory_uzivatel"));
    }

    void importOfPicturesAsksForBothFolders() {
        f_->writeFile("venku/pridane_foto/bobovite/novy.jpg", "n");
        f_->writeFile("venku/pridane_popisky/bobovite/novy.txt", "n");
        auto& w = ui::forms().show("Form121");
        w.control<ui::OptionButton>("Option3").setValue(true);
        // The answers are used in order: first the folder with the photos, then the one with their
        // texts.
        f_->dialogs->folderAnswers = {f_->path("venku/pridane_foto"),
                                      f_->path("venku/pridane_popisky")};
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->folderRequests.size(), 2);
        QCOMPARE(f_->dialogs->folderRequests[1].title,
                 QStringLiteral("Vyberte zdrojovou složku 'pridane_popisky'"));
        QVERIFY(f_->exists("soubory_uzivatel/pridane_foto/bobovite/novy.jpg"));
        QVERIFY(f_->exists("soubory_uzivatel/pridane_popisky/bobovite/novy.txt"));
        // Although two folders were read, the closing message names only the second.
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{"Import proběhl z: \r\n" + f_->path("venku/pridane_popisky")});
    }

    // A cancelled folder choice stops before any copy: the wizard stays at its step text,
    // and with the pictures the second folder is not asked for.
    void cancellingAnImportFolderStops_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("tests") << "Option1";
        QTest::newRow("pictures") << "Option3";
        QTest::newRow("everything") << "Option5";
    }
    // No folder answer is queued, so the first request counts as cancelled.
    void cancellingAnImportFolderStops() {
        QFETCH(QString, option);
        auto& w = ui::forms().show("Form121");
        w.control<ui::OptionButton>(option).setValue(true);
        w.control<ui::CommandButton>("Command1").click();
        w.control<ui::CommandButton>("Command2").click();
        // This matters for the pictures row, which would ask for a second folder if the first had
        // been given.
        QCOMPARE(f_->dialogs->folderRequests.size(), 1);
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(w.isVisible());
        QCOMPARE(w.control<ui::Label>("Label2").Caption(),
                 QStringLiteral("2) - Vyberte zdroj importu souborů:"));
        // Aimed at the row for everything, where a copy gone wrong would nest the tree in itself.
        QVERIFY(!f_->exists("soubory_uzivatel/soubory_uzivatel"));
    }

    void importStopsAtItsFirstFailure() {
        f_->writeFile("venku/pridane_foto/bobovite/novy.jpg", "n");
        // A folder with content takes the place of the photo in the store, so the copy of the
        // first folder must fail.
        QVERIFY(QDir(f_->root()).mkpath("soubory_uzivatel/pridane_foto/bobovite/novy.jpg/x"));
        auto& w = ui::forms().show("Form121");
        w.control<ui::OptionButton>("Option3").setValue(true);
        // The second folder is never created on disk; its answer is queued only to show that it is
        // not used.
        f_->dialogs->folderAnswers = {f_->path("venku/pridane_foto"),
                                      f_->path("venku/pridane_popisky")};
        w.control<ui::CommandButton>("Command2").click();
        // A single request shows the order of work: the photos are copied before the second folder
        // is asked for, so their failure ends the import there.
        QCOMPARE(f_->dialogs->folderRequests.size(), 1);
        QCOMPARE(f_->dialogs->texts(), QStringList{"Na disk nelze zapisovat!"});
        QVERIFY(w.isVisible());
    }

    // The import copies nothing a link in its source leads to.
    void importDoesNotFollowLinksOutOfItsSource() {
        f_->writeFile("tajne/heslo.txt", "h");
        f_->writeFile("venku/testy/novy.txt", "n");
        // Two kinds of link are tried, one to a folder and one to a file, both leading outside the
        // chosen source.
        QVERIFY(QFile::link(f_->path("tajne"), f_->path("venku/testy/odkaz")));
        QVERIFY(QFile::link(f_->path("tajne/heslo.txt"), f_->path("venku/testy/heslo.txt")));
        auto& w = ui::forms().show("Form121");
        w.control<ui::OptionButton>("Option1").setValue(true);
        f_->dialogs->folderAnswers = {f_->path("venku/testy")};
        w.control<ui::CommandButton>("Command2").click();
        // The plain file beside the links still arrives, so links are skipped and do not stop the
        // import.
        QVERIFY(f_->exists("soubory_uzivatel/testy/novy.txt"));
        QVERIFY(!f_->exists("soubory_uzivatel/testy/odkaz"));
        QVERIFY(!f_->exists("soubory_uzivatel/testy/heslo.txt"));
    }

    // A file whose name is no UTF-8 is copied by its bytes, both ways.
    void aNameFromWindowsIsCopied_data() {
        QTest::addColumn<QString>("wizard");
        QTest::newRow("export") << "Form120";
        QTest::newRow("import") << "Form121";
    }
    void aNameFromWindowsIsCopied() {
        QFETCH(QString, wizard);
        const bool import = wizard == "Form121";
        const QString from = import ? "venku/vysledky" : "soubory_uzivatel/vysledky";
        const QString to = import ? "soubory_uzivatel/vysledky" : "venku/vysledky";
        // Needed for the import row, as venku starts out empty; for the export row init() has made
        // the folder already.
        QVERIFY(QDir(f_->root()).mkpath(from + "/uzivatele"));
        // The raw name is joined to the encoded path as bytes. It is not valid UTF-8: 0xC8 opens a
        // two-byte sequence, but the next byte is the letter e, 0x65, and not a continuation byte.
        writeRaw(QFile::encodeName(f_->path(from + "/uzivatele/")) + kWindowsName, "90% Pavel");
        auto& w = ui::forms().show(wizard);
        w.control<ui::OptionButton>("Option2").setValue(true);
        f_->dialogs->folderAnswers = {f_->path(import ? from : "venku")};
        w.control<ui::CommandButton>("Command2").click();
        // Looked up under exactly the same bytes, so a name converted on the way would give the
        // marker instead of the content.
        QCOMPARE(readRaw(QFile::encodeName(f_->path(to + "/uzivatele/")) + kWindowsName),
                 QByteArray("90% Pavel"));
        QCOMPARE(f_->dialogs->texts().size(), 1);
        QVERIFY(f_->dialogs->texts()[0].startsWith(import ? "Import proběhl z: "
                                                          : "Exportované soubory byly"));
    }

    // A file that cannot be read is named, not taken for a full disk; the import of that
    // folder lands whole or not at all.
    void anUnreadableFileIsNamed_data() {
        QTest::addColumn<QString>("wizard");
        QTest::newRow("export") << "Form120";
        QTest::newRow("import") << "Form121";
    }
    void anUnreadableFileIsNamed() {
        QFETCH(QString, wizard);
        const bool import = wizard == "Form121";
        const QString from = import ? "venku/testy" : "soubory_uzivatel/testy";
        // One file is new to the store and the next would replace one, so landing either of them
        // would change the snapshot compared below.
        f_->writeFile(from + "/a_novy.txt", "n");
        f_->writeFile(from + "/test.txt", "nový");
        const QString bad = f_->path(from + "/zaseknuty.txt");
        // A named pipe exists and has a name like a file, but it has no content to copy, and a
        // plain open for reading would wait for a writer.
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0644), 0);
        // Taken after the files are prepared and before the wizard runs, so only the wizard can
        // cause a difference.
        const QStringList before = snapshot(f_->path("soubory_uzivatel"));
        auto& w = ui::forms().show(wizard);
        w.control<ui::OptionButton>("Option1").setValue(true);
        f_->dialogs->folderAnswers = {f_->path(import ? from : "venku")};
        w.control<ui::CommandButton>("Command2").click();
        // Both wizards name the full path of the file. Only the import adds that nothing was taken
        // from the folder, because only the import promises all or nothing.
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{"Soubor nelze přečíst: \r\n" + bad +
                             (import ? "\r\nZe složky nebylo nic importováno." : "")});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbCritical));
        if (import) QCOMPARE(snapshot(f_->path("soubory_uzivatel")), before);
        QVERIFY(ui::forms().isLoaded(wizard));
        QVERIFY(w.isVisible());
    }

    // Where the target's disk does not take a name (here: the path grows too long), the file
    // is left out and named in the closing message; the rest is copied.
    void aNameTheTargetRefusesIsNamed() {
        QString deep = f_->path("venku");
        while (deep.size() < 3700) deep += "/" + QString(200, 'd');
        // Brings the path to exactly 3950 characters. From a start of 40, the loop adds 19 parts
        // of 201 and reaches 3859; a slash and 90 letters make 3950. The loop ends between 3700
        // and 3900, so this last part has 49 to 249 letters and stays below the usual limit of 255
        // for one name.
        deep += "/" + QString(3950 - deep.size() - 1, 'e');
        QVERIFY(QDir().mkpath(deep));
        // At 244 characters the name is fine in the store, but in the target it makes 3950 + 7 +
        // 244 = 4201, over the Linux path limit of 4096. The path of testy/test.txt needs only
        // 3965 and fits.
        const QString longName = QString(240, 'n') + ".txt";
        f_->writeFile("soubory_uzivatel/testy/" + longName, "dlouhy");
        auto& w = ui::forms().show("Form120");
        w.control<ui::OptionButton>("Option1").setValue(true);
        f_->dialogs->folderAnswers = {deep};
        w.control<ui::CommandButton>("Command2").click();
        // Still the success message, with the skipped file added by its path below the target.
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{"Exportované soubory byly uloženy do: \r\n" + deep +
                             "\r\n\r\nTyto soubory nebyly zkopírovány, cílový disk nepřijal "
                             "jejich název:\r\ntesty/" +
                             longName});
        QCOMPARE(read(deep + "/testy/test.txt"), QByteArray("t"));
    }

    // A store of the tree that is a link is no store: the export reads nothing through it.
    void theExportReadsNoStoreThroughALink() {
        f_->writeFile("jinde/cizi.txt", "c");
        // The real store has to go first, since a link cannot be created where a folder exists.
        QDir(f_->path("soubory_uzivatel/testy")).removeRecursively();
        QVERIFY(QFile::link(f_->path("jinde"), f_->path("soubory_uzivatel/testy")));
        auto& w = ui::forms().show("Form120");
        w.control<ui::OptionButton>("Option1").setValue(true);
        f_->dialogs->folderAnswers = {f_->path("venku")};
        w.control<ui::CommandButton>("Command2").click();
        // The link leads to an existing folder with a file in it, yet the answer is the same as
        // for a store that is absent.
        QCOMPARE(f_->dialogs->texts(), QStringList{kNotFound});
        QVERIFY(!f_->exists("venku/testy/cizi.txt"));
    }

  private:
    // Owned for the length of one test or data row: set in init() and emptied in cleanup().
    std::unique_ptr<Fixture> f_;
};

// One Transfer object serves the whole run, so anything a test must not inherit has to be rebuilt
// in init().
QTEST_MAIN(Transfer)
#include "test_transfer.moc"
