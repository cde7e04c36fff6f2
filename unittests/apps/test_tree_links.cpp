// Links planted in the user data tree: whatever a folder of the tree leads to through a link is
// never written or deleted by a save, a new custom test, the notes, "delete all results" or an
// import; the tree's own folder may be a link and everything works through it.

#include <QtTest>

#include "common/app_folder.h"
#include "core/notes.h"
#include "core/results_store.h"
#include "core/state.h"
#include "core/user_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/controls.h"
#include "ui/rich_text_box.h"

using testing::Fixture;

namespace {

// The folders of the tree, each holding what the program keeps there.
const QStringList kFolders = {"rostliny_vyber",     "testy",        "poznamky",
                              "qr_poznamky",        "qr_polozky",   "vysledky",
                              "vysledky/uzivatele", "pridane_foto", "pridane_foto/bobovite"};

enum class Action { Save, CustomTest, Notes, DeleteResults, Import, ImportStore };

struct ActionRow {
    Action action;
    const char* name;
    QStringList touches;  // the folders the action works in
    QString written;      // what it makes in the tree when it goes through
};

const QList<ActionRow>& actions() {
    static const QList<ActionRow> rows = {
        {Action::Save,
         "save result",
         {"vysledky", "vysledky/uzivatele"},
         "vysledky/uzivatele/Jan.txt"},
        {Action::CustomTest, "new custom test", {"testy"}, "testy/Novy.txt"},
        {Action::Notes, "notes", {"poznamky"}, "poznamky/bobovite.rtf"},
        {Action::DeleteResults,
         "delete all results",
         {"vysledky", "vysledky/uzivatele"},
         "vysledky/uzivatele"},
        {Action::Import, "import", kFolders, "testy/importovany.txt"},
        {Action::ImportStore, "import of the tests", {"testy"}, "testy/importovany.txt"},
    };
    return rows;
}

// Every entry below `root` with the content of each file: what a link's target holds.
QStringList snapshot(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QString line = QDir(root).relativeFilePath(it.filePath());
        if (it.fileInfo().isFile()) {
            QFile f(it.filePath());
            line += " = " + QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
        }
        out << line;
    }
    out.sort();
    return out;
}

struct Env {
    Fixture f;
    QString tree = f.path("soubory_uzivatel");
    Env() {
        f.makeShellContent();
        for (const QString& d : kFolders) {
            QVERIFY(QDir(f.root()).mkpath("soubory_uzivatel/" + d));
            f.writeFile("soubory_uzivatel/" + d + "/stary.txt", d.toUtf8());
        }
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", "50% stary\r\n");
        f.writeFile("soubory_uzivatel/vysledky/uzivatele/Jan.txt", "50% stary\r\n");
        f.writeFile("soubory_uzivatel/poznamky/bobovite.rtf", "{\\rtf1 stare}");
        // What the import brings: a file of its own in every folder.
        for (const QString& d : kFolders)
            f.writeFile("zdroj/soubory_uzivatel/" + d + "/importovany.txt", "novy");
        core::state().jmeno = QStringLiteral("Jan");
    }

    // The folder's content moved outside the tree, a link left in its place.
    bool linkOut(const QString& folder, const QString& outside) const {
        const QString place = tree + "/" + folder;
        return QDir().rename(place, outside) && QFile::link(outside, place);
    }

    void run(Action action) {
        switch (action) {
            case Action::Save:
                saved = core::storeResult(QStringLiteral("90% Jan"));
                break;
            case Action::CustomTest: {
                auto& editor = ui::forms().show("Form118");
                editor.control<ui::TextBox>("Text1").setText(QStringLiteral("Novy"));
                editor.control<ui::CommandButton>("Command7").click();
                break;
            }
            case Action::Notes: {
                ui::RichTextBox notes(nullptr, QStringLiteral("RichTextBox4"));
                notes.setText(QStringLiteral("nová poznámka"));
                saved = core::writeNotes(notes,
                                         common::appPath("soubory_uzivatel/poznamky/bobovite.rtf"));
                break;
            }
            case Action::DeleteResults:
                ui::forms().show("Form16").control<ui::CommandButton>("Command4").click();
                break;
            case Action::Import: {
                auto& wizard = ui::forms().show("Form121");
                f.dialogs->folderAnswers = {f.path("zdroj/soubory_uzivatel")};
                wizard.control<ui::CommandButton>("Command2").click();
                break;
            }
            case Action::ImportStore: {
                auto& wizard = ui::forms().show("Form121");
                wizard.control<ui::OptionButton>("Option1").setValue(true);
                f.dialogs->folderAnswers = {f.path("zdroj/soubory_uzivatel/testy")};
                wizard.control<ui::CommandButton>("Command2").click();
                break;
            }
        }
        testing::settle();
    }

    // The Czech message the action ends with when it goes through, or none.
    QString success(Action action) const {
        switch (action) {
            case Action::DeleteResults:
                return QStringLiteral("Složka pro ukládání výsledků byla obnovena!");
            case Action::Import:
                return "Import proběhl z: \r\n" + f.path("zdroj/soubory_uzivatel");
            case Action::ImportStore:
                return "Import proběhl z: \r\n" + f.path("zdroj/soubory_uzivatel/testy");
            default:
                return {};
        }
    }

    QString lastText() const {
        return f.dialogs->texts().isEmpty() ? QString() : f.dialogs->texts().last();
    }

    bool saved = true;
};

}  // namespace

class TreeLinks : public QObject {
    Q_OBJECT
  private slots:
    // A link at each folder of the tree, to a folder outside it that holds what the folder
    // held, under each action that writes or deletes in the tree.
    void nothingGoesThroughAFolderLink_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("linkStays");
        QTest::addColumn<QString>("written");
        for (const ActionRow& a : actions())
            for (const QString& folder : kFolders) {
                // On the way: the folder, or a folder above the one the action works in.
                bool onTheWay = false;
                for (const QString& t : a.touches)
                    onTheWay = onTheWay || t == folder || t.startsWith(folder + '/');
                QString message;
                bool linkStays = true;
                QString written = a.written;
                switch (a.action) {
                    case Action::Save:
                    case Action::CustomTest:
                        // A folder link counts as a missing folder: the save fails.
                        if (onTheWay) message = QStringLiteral("Na disk nelze zapisovat!");
                        break;
                    case Action::Notes:
                        if (onTheWay)
                            message = QStringLiteral(
                                "Na disk nelze zapisovat! Ověřte povolení k zápisu.");
                        break;
                    case Action::DeleteResults:
                        // The link goes alone, and the folders are made anew in its place.
                        if (onTheWay) {
                            message = QStringLiteral(
                                "Složka pro ukládání výsledků neexistovala a byla obnovena!");
                            linkStays = false;
                        }
                        break;
                    case Action::Import:
                        // The link is replaced by a folder holding what was imported.
                        linkStays = false;
                        written = folder + "/importovany.txt";
                        break;
                    case Action::ImportStore:
                        // A link in the store's place counts as no store: a folder is made.
                        linkStays = !onTheWay;
                        break;
                }
                if (onTheWay && (a.action == Action::Save || a.action == Action::CustomTest ||
                                 a.action == Action::Notes))
                    written.clear();
                QTest::addRow("%s, %s", a.name, qPrintable(folder))
                    << int(a.action) << folder << message << linkStays << written;
            }
    }
    void nothingGoesThroughAFolderLink() {
        QFETCH(int, action);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        QFETCH(bool, linkStays);
        QFETCH(QString, written);
        Env e;
        const QString place = e.tree + "/" + folder;
        const QString outside = e.f.path("jinde");
        QVERIFY(e.linkOut(folder, outside));
        const QStringList before = snapshot(outside);

        e.run(Action(action));

        QCOMPARE(snapshot(outside), before);
        const QString expected = message.isEmpty() ? e.success(Action(action)) : message;
        QCOMPARE(e.lastText(), expected);
        if (Action(action) != Action::DeleteResults)
            QCOMPARE(e.f.dialogs->texts().size(), expected.isEmpty() ? 0 : 1);
        if (Action(action) == Action::Save || Action(action) == Action::Notes)
            QCOMPARE(e.saved, message.isEmpty());
        QCOMPARE(QFileInfo(place).isSymLink(), linkStays);
        if (!linkStays) QVERIFY(QFileInfo(place).isDir());
        if (!written.isEmpty()) {
            const QFileInfo made(e.tree + "/" + written);
            QVERIFY2(made.exists() && !made.isSymLink(), qPrintable(written));
            QVERIFY(!QFileInfo(made.absolutePath()).isSymLink());
        }
        // Whole or nothing: no folder of the import's own is left behind.
        QVERIFY(!snapshot(e.tree).join('\n').contains(".flavinka"));
    }

    // A link in a file's place is no file: a save puts a plain file there, and what the link
    // leads to keeps its content.
    void aFileLinkIsReplaced_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("file");
        QTest::newRow("all results") << int(Action::Save) << "vysledky/vysledky.txt";
        QTest::newRow("own results") << int(Action::Save) << "vysledky/uzivatele/Jan.txt";
        QTest::newRow("notes") << int(Action::Notes) << "poznamky/bobovite.rtf";
        QTest::newRow("imported") << int(Action::Import) << "testy/importovany.txt";
    }
    void aFileLinkIsReplaced() {
        QFETCH(int, action);
        QFETCH(QString, file);
        Env e;
        e.f.writeFile("jinde.txt", "cizi");
        QFile::remove(e.tree + "/" + file);
        QVERIFY(QFile::link(e.f.path("jinde.txt"), e.tree + "/" + file));
        e.run(Action(action));
        QCOMPARE(e.lastText(), e.success(Action(action)));
        QVERIFY(!QFileInfo(e.tree + "/" + file).isSymLink());
        QVERIFY(QFileInfo(e.tree + "/" + file).isFile());
        QFile outside(e.f.path("jinde.txt"));
        QVERIFY(outside.open(QIODevice::ReadOnly));
        QCOMPARE(outside.readAll(), QByteArray("cizi"));
    }

    // At start a link in a folder's place is taken for a missing folder: the link goes, and
    // the folder is made where it was.
    void theStartMakesAFolderWhereALinkWas_data() {
        QTest::addColumn<QString>("folder");
        for (const QString& folder : kFolders) QTest::newRow(qPrintable(folder)) << folder;
    }
    void theStartMakesAFolderWhereALinkWas() {
        QFETCH(QString, folder);
        Env e;
        const QString place = e.tree + "/" + folder;
        const QString outside = e.f.path("jinde");
        QVERIFY(e.linkOut(folder, outside));
        const QStringList before = snapshot(outside);
        core::createUserFolders();
        QVERIFY(core::createChapterFolders(QStringLiteral("soubory_uzivatel/pridane_foto")) ==
                (folder == "pridane_foto"));
        QCOMPARE(snapshot(outside), before);
        QVERIFY(QFileInfo(place).isDir());
        QCOMPARE(QFileInfo(place).isSymLink(), folder == "pridane_foto/bobovite");
    }

    // The tree's own folder may be a link to a share: everything works through it.
    void theTreeItselfMayBeALink_data() {
        QTest::addColumn<int>("action");
        for (const ActionRow& a : actions()) QTest::newRow(a.name) << int(a.action);
    }
    void theTreeItselfMayBeALink() {
        QFETCH(int, action);
        Env e;
        const QString share = e.f.path("sdilena");
        QVERIFY(QDir().rename(e.tree, share));
        QVERIFY(QFile::link(share, e.tree));
        e.run(Action(action));
        QCOMPARE(e.lastText(), e.success(Action(action)));
        QVERIFY(e.saved);
        for (const ActionRow& a : actions())
            if (int(a.action) == action)
                QVERIFY2(QFileInfo::exists(share + "/" + a.written), qPrintable(a.written));
        QVERIFY(QFileInfo(e.tree).isSymLink());
    }
};

QTEST_MAIN(TreeLinks)
#include "test_tree_links.moc"
