// The maintenance buttons of the administration panel.

#include <QtTest>

#include "admin/maintenance.h"
#include "core/results_files.h"
#include "core/state.h"
#include "core/user_tree.h"
#include "support/fixture.h"

using testing::Fixture;

namespace {

// Throws for an unknown folder, so a misspelt name can't pass unnoticed. The reference points into
// the table behind storeRows(), which has to outlive the call.
const admin::StoreRow& row(const QString& folder) {
    for (const admin::StoreRow& r : admin::storeRows())
        if (folder == r.folder) return r;
    throw std::logic_error("no store");
}

// Hidden entries count, so a leftover dot file shows. A missing folder and a plain file also give
// an empty list; where an empty result matters, check isDir() as well.
QStringList entries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class Maintenance : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        // The store buttons do nothing without this folder, as withoutTheUserTreeNothingHappens
        // shows, so each test starts with it in place.
        QVERIFY(QDir(f_->root()).mkpath("soubory_uzivatel"));
        panel_ = &ui::forms().show("Form16");
    }
    void cleanup() { f_.reset(); }

    // Shared rows, not a test: Qt Test doesn't run slots ending in _data by themselves. The rows
    // come from the program's own table, so a store added there is covered by the three tests that
    // call this.
    void stores_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("chapters");
        QTest::addColumn<QString>("ready");
        QTest::addColumn<QString>("restored");
        for (const admin::StoreRow& r : admin::storeRows())
            QTest::newRow(r.folder) << r.button << r.folder << r.chapterFolders
                                    << QString::fromUtf8(r.ready) << QString::fromUtf8(r.restored);
    }

    void aMissingStoreIsMade_data() { stores_data(); }
    void aMissingStoreIsMade() {
        QFETCH(QString, button);
        QFETCH(QString, folder);
        QFETCH(bool, chapters);
        QFETCH(QString, ready);
        panel_->control<ui::CommandButton>(button).click();
        const QString store = f_->path("soubory_uzivatel/" + folder);
        QVERIFY(QFileInfo(store).isDir());
        // The literal 32 is tied to chapterFolderKeys() by the next line, so a changed chapter
        // list fails here until the number is looked at. Stores without chapter folders start
        // empty.
        QCOMPARE(entries(store).size(), chapters ? 32 : 0);
        QCOMPARE(core::chapterFolderKeys().size(), 32);
        // The list holds this one text, so a missing store is made without a question.
        QCOMPARE(f_->dialogs->texts(), QStringList{ready});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Hotovo!"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbInformation));
    }

    void anExistingStoreAnsweredNoIsLeft_data() { stores_data(); }
    void anExistingStoreAnsweredNoIsLeft() {
        QFETCH(QString, button);
        QFETCH(QString, folder);
        f_->writeFile("soubory_uzivatel/" + folder + "/a.txt", "a");
        f_->dialogs->answers = {ui::vbNo};
        panel_->control<ui::CommandButton>(button).click();
        // After No nothing follows the question, neither a result message nor a change in the
        // folder.
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Dotaz"));
        QCOMPARE(f_->dialogs->messages[0].style, int(ui::vbYesNo));
        QCOMPARE(QString::fromUtf8(row(folder).question), f_->dialogs->messages[0].text);
        QCOMPARE(entries(f_->path("soubory_uzivatel/" + folder)), QStringList{"a.txt"});
    }

    void anExistingStoreAnsweredYesIsMadeAnew_data() { stores_data(); }
    void anExistingStoreAnsweredYesIsMadeAnew() {
        QFETCH(QString, button);
        QFETCH(QString, folder);
        QFETCH(bool, chapters);
        QFETCH(QString, restored);
        // Some chapter folders missing, a file that cannot be written, a deeper folder.
        f_->writeFile("soubory_uzivatel/" + folder + "/bobovite/a.jpg", "a");
        f_->writeFile("soubory_uzivatel/" + folder + "/jen_pro_cteni.txt", "r");
        QFile::setPermissions(f_->path("soubory_uzivatel/" + folder + "/jen_pro_cteni.txt"),
                              QFile::ReadOwner);
        f_->dialogs->answers = {ui::vbYes};
        panel_->control<ui::CommandButton>(button).click();
        const QString store = f_->path("soubory_uzivatel/" + folder);
        // The keys come in their own order while entryList() sorts by name, so they are sorted
        // before comparing. For a store without chapters the list is empty, and the bobovite
        // folder has to be gone.
        QStringList expected = chapters ? core::chapterFolderKeys() : QStringList();
        expected.sort();
        QCOMPARE(entries(store), expected);
        // The bobovite folder may exist again, but without a.jpg: the store is emptied and
        // rebuilt, not just completed.
        for (const QString& e : entries(store)) QVERIFY(entries(store + "/" + e).isEmpty());
        // The last text, because the question comes first in the list.
        QCOMPARE(f_->dialogs->texts().last(), restored);
        QCOMPARE(f_->dialogs->messages.last().icon(), int(ui::vbInformation));
    }

    void withoutTheUserTreeNothingHappens() {
        QDir(f_->path("soubory_uzivatel")).removeRecursively();
        for (const admin::StoreRow& r : admin::storeRows())
            panel_->control<ui::CommandButton>(r.button).click();
        // No message and no new tree: the buttons make a store inside soubory_uzivatel but not
        // that folder itself.
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(!f_->exists("soubory_uzivatel"));
    }

    // A link in a store's place counts as no store: it goes alone, what it leads to is not the
    // program's to delete, and the store is made where it was.
    void aLinkInTheStoresPlaceIsNotFollowed() {
        QVERIFY(QDir(f_->root()).mkpath("jinde"));
        f_->writeFile("jinde/cizi.txt", "c");
        QVERIFY(QFile::link(f_->path("jinde"), f_->path("soubory_uzivatel/poznamky")));
        panel_->control<ui::CommandButton>("Command1").click();
        // Deleting through the link would have emptied this folder.
        QCOMPARE(entries(f_->path("jinde")), QStringList{"cizi.txt"});
        const QFileInfo store(f_->path("soubory_uzivatel/poznamky"));
        // isDir() follows links and would be true for the old link too, so isSymLink() is needed
        // to tell that a real folder took its place.
        QVERIFY(store.isDir() && !store.isSymLink());
        // The "ready" text and no question: the link is handled like a missing store.
        QCOMPARE(f_->dialogs->texts(), QStringList{QString::fromUtf8(row("poznamky").ready)});
    }

    void aFailureAfterYesIsReported() {
        // The store has to exist, or no question would come up during which the tree can be
        // swapped.
        QVERIFY(QDir(f_->root()).mkpath("soubory_uzivatel/testy"));
        f_->dialogs->answers = {ui::vbYes};
        // Taken away while the question is up, and a file put in the tree's place.
        f_->dialogs->whileShown = [this](const ui::Message&) {
            f_->dialogs->whileShown = nullptr;
            QDir(f_->path("soubory_uzivatel")).removeRecursively();
            f_->writeFile("soubory_uzivatel", "x");
        };
        panel_->control<ui::CommandButton>("Command15").click();
        QCOMPARE(f_->dialogs->texts().last(), QStringLiteral("Na disk nelze zapisovat!"));
        QCOMPARE(f_->dialogs->messages.last().title, QStringLiteral("Chyba"));
        QCOMPARE(f_->dialogs->messages.last().icon(), int(ui::vbCritical));
        // A failed rebuild is reported and the panel stays open, unlike a failed password save,
        // which ends the program.
        QVERIFY(!f_->app->ended());
        QVERIFY(ui::forms().isLoaded("Form16"));
    }

    void deletingAllResults_data() {
        QTest::addColumn<bool>("usersFolder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("folder there")
            << true << "Složka pro ukládání výsledků byla obnovena!" << int(ui::vbInformation);
        QTest::newRow("folder missing")
            << false << "Složka pro ukládání výsledků neexistovala a byla obnovena!"
            << int(ui::vbExclamation);
    }
    void deletingAllResults() {
        QFETCH(bool, usersFolder);
        QFETCH(QString, message);
        QFETCH(int, icon);
        f_->writeFile("soubory_uzivatel/vysledky/vysledky.txt", "50% a\r\n");
        // Without this file the uzivatele folder doesn't exist, since the line above makes just
        // its parent. That gives the second row its other message and icon.
        if (usersFolder) f_->writeFile("soubory_uzivatel/vysledky/uzivatele/Eva.txt", "50% a\r\n");
        // No answer is queued, yet the deletion goes ahead, so the test dialogs' default reply has
        // to count as Yes.
        panel_->control<ui::CommandButton>("Command4").click();
        QCOMPARE(f_->dialogs->messages[0].text,
                 QStringLiteral("Opravdu chcete vymazat všechny výsledky testů!"));
        QCOMPARE(f_->dialogs->messages[0].style, int(ui::vbYesNo));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Dotaz"));
        QCOMPARE(f_->dialogs->texts().last(), message);
        QCOMPARE(f_->dialogs->messages.last().icon(), icon);
        // Both rows end alike: the folder for the users' results is there and empty, whether it
        // was cleared or newly made.
        QVERIFY(QFileInfo(f_->path("soubory_uzivatel/vysledky/uzivatele")).isDir());
        QVERIFY(entries(f_->path("soubory_uzivatel/vysledky/uzivatele")).isEmpty());
        // Made again by the main menu at its next start, not here.
        QVERIFY(!f_->exists("soubory_uzivatel/vysledky/vysledky.txt"));
    }

    void deletingAllResultsAnsweredNo() {
        f_->writeFile("soubory_uzivatel/vysledky/vysledky.txt", "50% a\r\n");
        f_->dialogs->answers = {ui::vbNo};
        panel_->control<ui::CommandButton>("Command4").click();
        QVERIFY(f_->exists("soubory_uzivatel/vysledky/vysledky.txt"));
        QCOMPARE(f_->dialogs->messages.size(), 1);
    }

    void deletingAllResultsWaitsForASave() {
        f_->writeFile("soubory_uzivatel/vysledky/vysledky.txt", "50% a\r\n");
        f_->writeFile("soubory_uzivatel/vysledky/uzivatele/Eva.txt", "50% a\r\n");
        // Held until the end of the test, so the button can't get the lock at any point.
        const auto other = core::lockResults();  // another copy holds it
        QVERIFY(other);
        // Has to stay alive through the click, like the lock above.
        const core::ResultsLockWait shortWait(300);
        panel_->control<ui::CommandButton>("Command4").click();
        QCOMPARE(f_->dialogs->texts().last(), QStringLiteral("Na disk nelze zapisovat!"));
        QCOMPARE(f_->dialogs->messages.last().title, QStringLiteral("Chyba"));
        // Both files survive, so the lock is asked for before the first deletion and not between
        // the two.
        QVERIFY(f_->exists("soubory_uzivatel/vysledky/vysledky.txt"));
        QVERIFY(f_->exists("soubory_uzivatel/vysledky/uzivatele/Eva.txt"));
    }

    void aFailedDeletionOfResultsIsReported() {
        f_->writeFile("soubory_uzivatel/vysledky/vysledky.txt", "50% a\r\n");
        // A folder where the all-results file is cannot be deleted as a file.
        QFile::remove(f_->path("soubory_uzivatel/vysledky/vysledky.txt"));
        QVERIFY(QDir(f_->root()).mkpath("soubory_uzivatel/vysledky/vysledky.txt/x"));
        panel_->control<ui::CommandButton>("Command4").click();
        QCOMPARE(f_->dialogs->texts().last(), QStringLiteral("Na disk nelze zapisovat!"));
        QCOMPARE(f_->dialogs->messages.last().icon(), int(ui::vbCritical));
        // The steps before the failure stay done.
        QVERIFY(QFileInfo(f_->path("soubory_uzivatel/vysledky/uzivatele")).isDir());
    }

    void resetWindows_data() {
        QTest::addColumn<bool>("file");
        QTest::newRow("with nastaveni.dat") << true;
        QTest::newRow("without") << false;
    }
    void resetWindows() {
        QFETCH(bool, file);
        if (file) f_->writeFile("nastaveni.dat", " 15240 \r\n 11265 \r\n 0 \r\n 0 \r\n");
        // Width 15240 and height 11265 have to become 0 while top keeps its 30: the reset forgets
        // the size, not the position.
        core::state().geometry = {15240, 11265, 30, 40};
        panel_->control<ui::CommandButton>("Command19").click();
        QCOMPARE(core::state().geometry.width, 0);
        QCOMPARE(core::state().geometry.height, 0);
        QCOMPARE(core::state().geometry.top, 30);
        // The same message comes with and without nastaveni.dat; a missing file is no error.
        QCOMPARE(f_->dialogs->texts(), QStringList{"Nastavení rozměrů oken bylo smazáno."});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Reset oken"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbInformation));
        QVERIFY(!f_->exists("nastaveni.dat"));
    }

  private:
    std::unique_ptr<Fixture> f_;
    // Not owned: the window belongs to ui::forms(). The pointer is set again in each init() and
    // isn't used after cleanup().
    ui::Form* panel_ = nullptr;
};

QTEST_MAIN(Maintenance)
#include "test_maintenance.moc"
