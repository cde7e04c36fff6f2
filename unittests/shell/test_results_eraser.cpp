/*
 * Checks that deleting stored results takes out exactly the chosen lines and leaves alone whatever
 * else has changed in the files since they were shown. Some tests call shell::eraseResultLines
 * directly; the others drive the window Form18, which loads the shared file into List1 and a
 * chosen user's file into List3. A typical test writes the files, opens the window, chooses rows,
 * perhaps alters a file behind the window's back, presses a button, and then compares files,
 * lists, labels and recorded dialogs. The shared file must exist before the window opens, or a
 * message comes up.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "common/text_file.h"
#include "core/results_files.h"
#include "core/results_store.h"
#include "core/services.h"
#include "core/state.h"
#include "shell/results/results_eraser.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/tab_control.h"

namespace {

const QString kAll = QStringLiteral("soubory_uzivatel/vysledky/vysledky.txt");
const QString kUsers = QStringLiteral("soubory_uzivatel/vysledky/uzivatele");
QString userFile(const QString& n) {
    return kUsers + "/" + n + ".txt";
}

QStringList lines(const testing::Fixture& f, const QString& rel) {
    return f.exists(rel) ? common::readLines(f.path(rel)) : QStringList{QStringLiteral("<none>")};
}

// Making the users' folder also creates the results folder above it, where the shared file goes.
// An empty list gives an existing file without lines, which keeps the window from reporting a
// missing one.
void writeAll(const testing::Fixture& f, const QStringList& l) {
    QDir().mkpath(f.path(kUsers));
    common::writeLines(f.path(kAll), l);
}

void writeUser(const testing::Fixture& f, const QString& name, const QStringList& l) {
    QDir().mkpath(f.path(kUsers));
    common::writeLines(f.path(userFile(name)), l);
}

// Chooses rows as Ctrl+click does: the first becomes the current line.
void choose(ui::ListBox& list, const QList<int>& rows) {
    // The rows must not be empty, as first() needs an element. Setting the current line matters as
    // much as the selection: nothingClickedChangesNothing selects a row without it, and the delete
    // button then does nothing.
    list.setListIndex(rows.first());
    for (int r : rows) list.setSelected(r, true);
}

// Looks the row up by name, so tests do not depend on the order in which the box lists files. An
// absent file gives -1, which is no row.
int fileRow(ui::Form& e, const QString& fileName) {
    auto& f1 = e.control<ui::FileListBox>("File1");
    for (int i = 0; i < f1.ListCount(); ++i)
        if (f1.List(i) == fileName) return i;
    return -1;
}

QString caption(ui::Form& e, const char* label) {
    return e.control<ui::Label>(label).Caption();
}

}  // namespace

class ResultsEraser : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs the private slots in the order declared here, and takes the rows for a test
    // from the slot with the same name plus _data, so a pair must be renamed together.
    void eraseLines_data();
    void eraseLines();
    void deleteChosenSharedLines_data();
    void deleteChosenSharedLines();
    void nothingClickedChangesNothing();
    void lineSavedMeanwhileStays();
    void lockedWritesNothing();
    void missingFileGetsRecoveryLine();
    void missingFileOnOpen();
    void sortedUserView_data();
    void sortedUserView();
    void userLinesWithoutSeparator();
    void deleteUser_data();
    void deleteUser();
    void deleteUserNoneChosen();
    void deleteButtonFollowsChoice();
    void refusedFilesUntouched_data();
    void refusedFilesUntouched();
    void timerRefresh();
    void menuAndButtons();
    void linkIsNoFile_data();
    void linkIsNoFile();
    void undefinedBytesSurvive();
    void hiddenUserShown();
};

// The rows fix the rule for the rewritten file: start from the lines in the file, take away one
// copy for each chosen line, and keep the rest in the order shown, with lines saved meanwhile in
// front.
void ResultsEraser::eraseLines_data() {
    QTest::addColumn<QStringList>("file");   // the file when the delete runs
    QTest::addColumn<QStringList>("shown");  // the list as shown
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QStringList>("want");
    const QStringList seven{"70% a", "60% b", "50% c", "40% d", "30% e", "20% f", "10% g"};
    QTest::newRow("lines 2 and 5") << seven << seven << QList<int>{1, 4}
                                   << QStringList{"70% a", "50% c", "40% d", "20% f", "10% g"};
    QTest::newRow("saved meanwhile stays in front")
        << QStringList{"99% new", "50% x", "40% y"} << QStringList{"50% x", "40% y"}
        << QList<int>{1} << QStringList{"99% new", "50% x"};
    // The list still holds 40% y, which has gone from the file. Writing back the list less the
    // chosen row would revive it; the wanted file holds just 30% z.
    QTest::newRow("removed elsewhere not brought back")
        << QStringList{"50% x", "30% z"} << QStringList{"50% x", "40% y", "30% z"} << QList<int>{0}
        << QStringList{"30% z"};
    // The file is rewritten in the order shown: STO% x comes before 10% z afterwards, although it
    // stood behind it in the file.
    QTest::newRow("score order as shown")
        << QStringList{"10% z", "STO% x", "85% y"} << QStringList{"STO% x", "85% y", "10% z"}
        << QList<int>{1} << QStringList{"STO% x", "10% z"};
    QTest::newRow("equal lines") << QStringList{"50% a", "50% a", "50% a"}
                                 << QStringList{"50% a", "50% a", "50% a"} << QList<int>{0, 2}
                                 << QStringList{"50% a"};
    // The file has two copies, the list showed one and that one is chosen: 2 - 1 = 1 stays, the
    // copy saved meanwhile. Copies are counted, so a delete by text must not take both.
    QTest::newRow("equal line saved meanwhile")
        << QStringList{"50% a", "50% a"} << QStringList{"50% a"} << QList<int>{0}
        << QStringList{"50% a"};
    // The row of 142 dashes stands in the list but not in the file. It counts as a row, so 40% b
    // has index 2, yet it must not reach the file.
    QTest::newRow("a line not in the file is never written")
        << QStringList{"50% a", "40% b"} << QStringList{"50% a", QString(142, '-'), "40% b"}
        << QList<int>{0} << QStringList{"40% b"};
    QTest::newRow("every line") << seven << seven << QList<int>{0, 1, 2, 3, 4, 5, 6}
                                << QStringList{};
}

void ResultsEraser::eraseLines() {
    QFETCH(QStringList, file);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, chosen);
    QFETCH(QStringList, want);
    testing::Fixture f;
    writeAll(f, file);
    QCOMPARE(shell::eraseResultLines(f.path(kAll), shown, chosen), shell::EraseOutcome::Written);
    QCOMPARE(lines(f, kAll), want);
}

void ResultsEraser::deleteChosenSharedLines_data() {
    QTest::addColumn<QStringList>("meanwhile");  // the file when "Smazat označené" is pressed
    QTest::addColumn<QStringList>("want");
    const QStringList seven{"70% a", "60% b", "50% c", "40% d", "30% e", "20% f", "10% g"};
    QTest::newRow("nothing meanwhile")
        << seven << QStringList{"70% a", "50% c", "40% d", "20% f", "10% g"};
    QTest::newRow("a save meanwhile")
        << QStringList{"99% new"} + seven
        << QStringList{"99% new", "70% a", "50% c", "40% d", "20% f", "10% g"};
    QTest::newRow("a line deleted elsewhere")
        << seven.mid(0, 6) << QStringList{"70% a", "50% c", "40% d", "20% f"};
}

void ResultsEraser::deleteChosenSharedLines() {
    QFETCH(QStringList, meanwhile);
    QFETCH(QStringList, want);
    testing::Fixture f;
    writeAll(f, {"70% a", "60% b", "50% c", "40% d", "30% e", "20% f", "10% g"});
    auto& e = ui::forms().get("Form18");
    QCOMPARE(e.Caption(), QStringLiteral("MAZÁNÍ výsledků testů:"));
    QCOMPARE(e.control<ui::TabControl>("SSTab1").Tab(), 0);
    QCOMPARE(caption(e, "Label2"), QStringLiteral("7"));
    auto& l1 = e.control<ui::ListBox>("List1");
    QCOMPARE(l1.ListCount(), 7);
    choose(l1, {1, 4});
    // The file changes after List1 was filled and chosen from, so the click works from a list that
    // may be out of date.
    common::writeLines(f.path(kAll), meanwhile);
    e.control<ui::CommandButton>("Command5").click();
    QCOMPARE(lines(f, kAll), want);
    // The list is reloaded from the file after the delete, which is why a line saved meanwhile
    // appears in it, and no row stays current or selected for a second press to act on.
    QCOMPARE(l1.items(), want);
    QCOMPARE(l1.ListIndex(), -1);
    QCOMPARE(l1.SelCount(), 0);
    QCOMPARE(caption(e, "Label2"), QString::number(want.size()));
    QVERIFY(f.dialogs->messages.isEmpty());
}

void ResultsEraser::nothingClickedChangesNothing() {
    testing::Fixture f;
    writeAll(f, {"50% a", "40% b"});
    const QByteArray before = common::readBytes(f.path(kAll));
    auto& e = ui::forms().get("Form18");
    e.control<ui::ListBox>("List1").setSelected(0, true);  // selected without a click
    e.control<ui::CommandButton>("Command5").click();
    QCOMPARE(common::readBytes(f.path(kAll)), before);
    QCOMPARE(e.control<ui::ListBox>("List1").ListCount(), 2);
}

void ResultsEraser::lineSavedMeanwhileStays() {
    testing::Fixture f;
    writeAll(f, {"50% a", "40% b"});
    writeUser(f, "Eva", {"40% b"});
    auto& e = ui::forms().get("Form18");
    e.control<ui::FileListBox>("File1").setListIndex(fileRow(e, "Eva.txt"));
    // storeResult adds the line to the shared file and to the file of the user named in jmeno, in
    // front in both. The window's lists are not told, so row 1 of List1 is still 40% b.
    core::state().jmeno = QStringLiteral("Eva");
    QVERIFY(core::storeResult(QStringLiteral("90% new")));  // another pupil's test, meanwhile
    choose(e.control<ui::ListBox>("List1"), {1});
    e.control<ui::CommandButton>("Command5").click();
    QCOMPARE(lines(f, kAll), (QStringList{"90% new", "50% a"}));
    QCOMPARE(e.control<ui::ListBox>("List1").items(), (QStringList{"90% new", "50% a"}));
    choose(e.control<ui::ListBox>("List3"), {0});
    e.control<ui::CommandButton>("Command8").click();
    QCOMPARE(lines(f, userFile("Eva")), QStringList{"90% new"});
}

void ResultsEraser::lockedWritesNothing() {
    testing::Fixture f;
    writeAll(f, {"50% a", "40% b"});
    auto& e = ui::forms().get("Form18");
    // The lock is taken after the window has opened and is kept in a variable so that it lasts
    // through the click; the delete then has to give up.
    const auto other = core::lockResults();  // another copy holds it
    QVERIFY(other);
    const core::ResultsLockWait shortWait(300);  // rather than the whole stale time
    choose(e.control<ui::ListBox>("List1"), {0});
    e.control<ui::CommandButton>("Command5").click();
    QCOMPARE(f.dialogs->texts(), QStringList{QStringLiteral("Na disk nelze zapisovat!")});
    QCOMPARE(f.dialogs->messages[0].title, QStringLiteral("Chyba zápisu"));
    QCOMPARE(f.dialogs->messages[0].icon(), int(ui::vbCritical));
    QCOMPARE(lines(f, kAll), (QStringList{"50% a", "40% b"}));
}

void ResultsEraser::missingFileGetsRecoveryLine() {
    testing::Fixture f;
    writeAll(f, {"50% a", "40% b"});
    auto& e = ui::forms().get("Form18");
    choose(e.control<ui::ListBox>("List1"), {0});
    f.removeFile(kAll);
    e.control<ui::CommandButton>("Command5").click();
    QCOMPARE(f.dialogs->texts(), QStringList{"V databázi nejsou zatím žádné výsledky!"});
    QCOMPARE(f.dialogs->messages[0].title, QStringLiteral("Chyba výběru"));
    // The date and the time follow each other without a space: 17.12.2026 and 9:04:56 make
    // 17.12.20269:04:56. The new file holds this line alone; the results still in the list are not
    // written back.
    const QString recovery =
        QStringLiteral("Obnovení souboru s výsledky: 17.12.20269:04:56") + QString(57, '*');
    QCOMPARE(shell::recoveryLine(f.fakes.clock->now()), recovery);
    QCOMPARE(lines(f, kAll), QStringList{recovery});
}

void ResultsEraser::missingFileOnOpen() {
    testing::Fixture f;
    writeUser(f, "Eva", {"10% x"});
    auto& e = ui::forms().get("Form18");
    QCOMPARE(f.dialogs->texts(), QStringList{"V databázi nejsou zatím žádné výsledky!"});
    QCOMPARE(lines(f, kAll), QStringList{});
    QCOMPARE(caption(e, "Label5"), QStringLiteral("--------"));
    e.control<ui::CommandButton>("Command7").click();
    QCOMPARE(caption(e, "Label5"), QStringLiteral("Počet uživatelů: 1"));
    e.control<ui::CommandButton>("Command3").click();
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(caption(e, "Label2"), QStringLiteral("0"));
}

void ResultsEraser::sortedUserView_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("want");
    // Shown by score these lines become STO% a, 85% b, 55% d, 10% c, with STO above 85, and the
    // test deletes row 1, 85% b. Yes writes the remaining three in that sorted order, so the order
    // of saving is lost; No leaves the file as it was.
    const QStringList chrono{"10% c", "STO% a", "55% d", "85% b"};
    QTest::newRow("no") << int(ui::vbNo) << chrono;
    QTest::newRow("yes") << int(ui::vbYes) << QStringList{"STO% a", "55% d", "10% c"};
}

void ResultsEraser::sortedUserView() {
    QFETCH(int, answer);
    QFETCH(QStringList, want);
    testing::Fixture f;
    writeAll(f, {});
    writeUser(f, "Eva", {"10% c", "STO% a", "55% d", "85% b"});
    f.dialogs->answers = {answer};
    auto& e = ui::forms().get("Form18");
    e.control<ui::TabControl>("SSTab1").setTab(1);
    QCOMPARE(caption(e, "Label2"), QString());
    // The sort order is set before the user is chosen, because changing it clears the choice in
    // File1.
    e.control<ui::OptionButton>("Option2").setValue(true);
    e.control<ui::FileListBox>("File1").setListIndex(0);
    auto& l3 = e.control<ui::ListBox>("List3");
    QCOMPARE(l3.items(), (QStringList{"STO% a", "85% b", "55% d", "10% c"}));
    QCOMPARE(caption(e, "Label2"), QStringLiteral("4"));
    choose(l3, {1});
    e.control<ui::CommandButton>("Command8").click();
    QCOMPARE(f.dialogs->messages.size(), 1);
    const ui::Message& m = f.dialogs->messages[0];
    QCOMPARE(m.text, QStringLiteral("Mazání v tomto režimu zobrazení výsledků sestupně způsobí "
                                    "přepsání výsledků v chronologickém zápisu. Chtete "
                                    "pokračovat?"));
    QCOMPARE(m.title, QStringLiteral("Dotaz"));
    QCOMPARE(m.buttons(), int(ui::vbYesNo));
    QCOMPARE(m.icon(), 0);
    QCOMPARE(lines(f, userFile("Eva")), want);
}

void ResultsEraser::userLinesWithoutSeparator() {
    testing::Fixture f;
    writeAll(f, {"30% x"});
    writeUser(f, "Adam", {"20% a1", "10% a2"});
    writeUser(f, "Eva", {"50% e1", "40% e2", "30% e3"});
    auto& e = ui::forms().get("Form18");
    e.control<ui::TabControl>("SSTab1").setTab(1);
    e.control<ui::CommandButton>("Command4").click();  // every user, for reading only
    // Two lines of Adam and three of Eva make 5 results, which Label2 counts; the list has 7 rows
    // because two more rows are not results.
    QCOMPARE(e.control<ui::ListBox>("List3").ListCount(), 7);
    QCOMPARE(caption(e, "Label2"), QStringLiteral("5"));
    QVERIFY(!e.control<ui::CommandButton>("Command8").isEnabled());
    QVERIFY(!e.control<ui::OptionButton>("Option1").isEnabled());
    e.control<ui::FileListBox>("File1").setListIndex(fileRow(e, "Eva.txt"));
    QVERIFY(e.control<ui::OptionButton>("Option1").isEnabled());
    e.control<ui::CommandButton>("Command1").click();
    auto& l3 = e.control<ui::ListBox>("List3");
    QCOMPARE(l3.items(), (QStringList{"50% e1", "40% e2", "30% e3"}));
    QCOMPARE(caption(e, "Label2"), QStringLiteral("3"));
    choose(l3, {0});
    e.control<ui::CommandButton>("Command8").click();
    QCOMPARE(lines(f, userFile("Eva")), (QStringList{"40% e2", "30% e3"}));
    QCOMPARE(lines(f, userFile("Adam")), (QStringList{"20% a1", "10% a2"}));
    QCOMPARE(l3.items(), (QStringList{"40% e2", "30% e3"}));
    QCOMPARE(caption(e, "Label2"), QStringLiteral("2"));
    QVERIFY(f.dialogs->messages.isEmpty());
}

void ResultsEraser::deleteUser_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(ui::vbYes);
    QTest::newRow("no") << int(ui::vbNo);
}

void ResultsEraser::deleteUser() {
    QFETCH(int, answer);
    testing::Fixture f;
    writeAll(f, {"50% Eva", "40% Jan"});
    writeUser(f, "Eva", {"50% Eva"});
    writeUser(f, "Jan", {"40% Jan"});
    f.dialogs->answers = {answer};
    auto& e = ui::forms().get("Form18");
    QCOMPARE(caption(e, "Label5"), QStringLiteral("Počet uživatelů: 2"));
    e.control<ui::TabControl>("SSTab1").setTab(1);
    e.control<ui::FileListBox>("File1").setListIndex(fileRow(e, "Eva.txt"));
    e.control<ui::CommandButton>("Command9").click();
    QCOMPARE(f.dialogs->messages.size(), 1);
    const ui::Message& m = f.dialogs->messages[0];
    QCOMPARE(m.text, QStringLiteral("Opravdu chcete smazat vybraného uživatele včetně jeho "
                                    "uložených výsledků? ") +
                         QDir::toNativeSeparators(f.path(userFile("Eva"))));
    QCOMPARE(m.title, QStringLiteral("Dotaz"));
    QCOMPARE(m.buttons(), int(ui::vbYesNo));
    QCOMPARE(m.icon(), 0);
    const bool yes = answer == ui::vbYes;
    QCOMPARE(f.exists(userFile("Eva")), !yes);
    QVERIFY(f.exists(userFile("Jan")));
    QCOMPARE(caption(e, "Label5"), QStringLiteral("Počet uživatelů: %1").arg(yes ? 1 : 2));
    QCOMPARE(e.control<ui::FileListBox>("File1").ListCount(), yes ? 1 : 2);
    QCOMPARE(e.control<ui::ListBox>("List3").ListCount(), yes ? 0 : 1);
    QCOMPARE(e.control<ui::CommandButton>("Command8").isEnabled(), !yes);
    QCOMPARE(e.control<ui::ListBox>("List1").ListCount(), 2);  // the shared lines stay
    QCOMPARE(lines(f, kAll), (QStringList{"50% Eva", "40% Jan"}));
}

void ResultsEraser::deleteUserNoneChosen() {
    testing::Fixture f;
    writeAll(f, {});
    writeUser(f, "Eva", {"50% Eva"});
    auto& e = ui::forms().get("Form18");
    e.control<ui::CommandButton>("Command9").click();
    QCOMPARE(f.dialogs->texts(),
             QStringList{QStringLiteral("Musíte vybrat uživatele, kterého chcete smazat!")});
    QCOMPARE(f.dialogs->messages[0].title, QStringLiteral("Smazat uživatele"));
    QCOMPARE(f.dialogs->messages[0].icon(), int(ui::vbCritical));
    QVERIFY(f.exists(userFile("Eva")));
}

void ResultsEraser::deleteButtonFollowsChoice() {
    testing::Fixture f;
    writeAll(f, {});
    writeUser(f, "Eva", {"50% Eva"});
    auto& e = ui::forms().get("Form18");
    auto& c8 = e.control<ui::CommandButton>("Command8");
    // The button starts enabled although no user is chosen. Afterwards it follows the choice:
    // Command7 and Command4 switch it off, choosing a user switches it on.
    QVERIFY(c8.isEnabled());
    e.control<ui::CommandButton>("Command7").click();
    QVERIFY(!c8.isEnabled());
    e.control<ui::FileListBox>("File1").setListIndex(0);
    QVERIFY(c8.isEnabled());
    e.control<ui::CommandButton>("Command4").click();
    QVERIFY(!c8.isEnabled());
}

void ResultsEraser::refusedFilesUntouched_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("link");
    QTest::newRow("forbidden character") << "a:b.txt" << false;
    QTest::newRow("link leading outside") << "odkaz.txt" << true;
}

void ResultsEraser::refusedFilesUntouched() {
    QFETCH(QString, fileName);
    QFETCH(bool, link);
    testing::Fixture f;
    writeAll(f, {});
    const QString target = kUsers + "/" + fileName;
    if (link) {
        f.writeFile("venku.txt", "50% a\r\n40% b\r\n");
        QVERIFY(QFile::link(f.path("venku.txt"), f.path(target)));
    } else {
        f.writeFile(target, "50% a\r\n40% b\r\n");
    }
    // Yes is among the answers, so a question about deleting the user would be agreed to; the file
    // then survives because the program refuses it, not because of a No.
    f.dialogs->answers = {ui::vbOK, ui::vbYes};
    auto& e = ui::forms().get("Form18");
    e.control<ui::FileListBox>("File1").setListIndex(fileRow(e, fileName));
    QCOMPARE(e.control<ui::FileListBox>("File1").FileName(), fileName);
    auto& l3 = e.control<ui::ListBox>("List3");
    // The row is added by hand and equals a line of the file, so there is something selected to
    // delete. Even so Command8 reports that nothing is chosen.
    l3.AddItem(QStringLiteral("50% a"));
    choose(l3, {0});
    e.control<ui::CommandButton>("Command8").click();
    QCOMPARE(f.dialogs->texts().last(), QStringLiteral("Nejsou vybrány žádné položky k vymazání!"));
    e.control<ui::CommandButton>("Command9").click();
    QVERIFY(f.exists(target));
    // The file a link leads to, read as the program never reads it: through the link.
    QCOMPARE(lines(f, link ? QStringLiteral("venku.txt") : target),
             (QStringList{"50% a", "40% b"}));
}

void ResultsEraser::timerRefresh() {
    testing::Fixture f;
    writeAll(f, {"10% a"});
    writeUser(f, "Eva", {"20% e"});
    auto& e = ui::forms().get("Form18");
    auto& timer = e.timer("Timer1");
    QCOMPARE(timer.Interval(), 30000);
    QVERIFY(!timer.Enabled());
    e.control<ui::CheckBox>("Check1").setValue(ui::vbChecked);
    QVERIFY(timer.Enabled());
    e.control<ui::FileListBox>("File1").setListIndex(0);
    core::state().jmeno = QStringLiteral("Eva");
    QVERIFY(core::storeResult(QStringLiteral("STO% new")));
    QVERIFY(timer.tick());
    QCOMPARE(e.control<ui::ListBox>("List1").items(), (QStringList{"STO% new", "10% a"}));
    QCOMPARE(e.control<ui::ListBox>("List3").items(), (QStringList{"STO% new", "20% e"}));
    QCOMPARE(caption(e, "Label2"), QStringLiteral("2"));
    e.control<ui::TabControl>("SSTab1").setTab(1);
    e.control<ui::OptionButton>("Option2").setValue(true);  // clears the choice
    QVERIFY(timer.tick());
    QCOMPARE(e.control<ui::ListBox>("List3").ListCount(), 0);
    e.control<ui::FileListBox>("File1").setListIndex(0);
    // Neither the file order 10, 30, 20 nor its reverse is 30, 20, 10, so the reload must really
    // sort by score.
    writeUser(f, "Eva", {"10% x", "30% y", "20% z"});
    QVERIFY(timer.tick());
    QCOMPARE(e.control<ui::ListBox>("List3").items(), (QStringList{"30% y", "20% z", "10% x"}));
    QCOMPARE(caption(e, "Label2"), QStringLiteral("3"));
    e.control<ui::CheckBox>("Check1").setValue(ui::vbUnchecked);
    QVERIFY(!timer.Enabled());
}

void ResultsEraser::menuAndButtons() {
    testing::Fixture f;
    writeAll(f, {});
    auto& e = ui::forms().show("Form18");
    QVERIFY(e.find<ui::MenuItem>("hledat")->Enabled());  // the search window is built
    e.find<ui::MenuItem>("napoveda")->click();
    QCOMPARE(f.fakes.shell->opened, QStringList{core::manualPath()});
    QCOMPARE(e.cancelButton(), &e.control<ui::CommandButton>("Command2"));
    QCOMPARE(caption(e, "Label3"), QStringLiteral("FLAVINKA - Chlorovka v. 4.0.1"));
    e.find<ui::MenuItem>("konec")->click();
    QVERIFY(f.app->ended());
    e.find<ui::MenuItem>("zavrit")->click();
    QVERIFY(!ui::forms().isLoaded("Form18"));
}

// A link in place of a results file is no file: nothing is read or written through it.
void ResultsEraser::linkIsNoFile_data() {
    QTest::addColumn<QString>("at");
    QTest::newRow("all-results file") << kAll;
    QTest::newRow("user file") << userFile("Eva");
}

void ResultsEraser::linkIsNoFile() {
    QFETCH(QString, at);
    testing::Fixture f;
    writeAll(f, {});
    const QByteArray theirs("50% a\r\n40% b\r\n");
    f.writeFile("jinde/soubor.txt", theirs);
    // QFile::link does not replace an existing name, so whatever stands at that path has to go
    // first.
    f.removeFile(at);
    QVERIFY(QFile::link(f.path("jinde/soubor.txt"), f.path(at)));
    // The texts match the target's lines, so following the link would succeed and cut 50% a from
    // it. The outcome is Missing instead, and the link itself stays.
    QCOMPARE(shell::eraseResultLines(f.path(at), {"50% a", "40% b"}, {0}),
             shell::EraseOutcome::Missing);
    QCOMPARE(common::readBytes(f.path("jinde/soubor.txt")), theirs);
    QVERIFY(QFileInfo(f.path(at)).isSymLink());
}

// Bytes the code page leaves undefined, in a line the program did not write, survive a delete.
void ResultsEraser::undefinedBytesSurvive() {
    testing::Fixture f;
    writeAll(f, {});
    // The space after \x98 is needed: a hex escape takes in every hex digit that follows, so \x98b
    // would be read as one value.
    f.writeFile(kAll, "50% a\r\n40% \x81\x83\x88\x90\x98 b\r\n");
    const QStringList shown = common::readLines(f.path(kAll));
    QCOMPARE(shell::eraseResultLines(f.path(kAll), shown, {0}), shell::EraseOutcome::Written);
    QCOMPARE(common::readBytes(f.path(kAll)), QByteArray("40% \x81\x83\x88\x90\x98 b\r\n"));
}

// A pupil named ".Jan" has the hidden file ".Jan.txt": listed and shown like any other.
void ResultsEraser::hiddenUserShown() {
    testing::Fixture f;
    core::state().jmeno = QStringLiteral(".Jan");
    // The file is made by storeResult, so its name is the one that saving gives: the value of
    // jmeno plus .txt.
    QVERIFY(core::storeResult(QStringLiteral("70% .Jan")));
    auto& e = ui::forms().get("Form18");
    QCOMPARE(caption(e, "Label5"), QStringLiteral("Počet uživatelů: 1"));
    e.control<ui::TabControl>("SSTab1").setTab(1);
    e.control<ui::FileListBox>("File1").setListIndex(fileRow(e, ".Jan.txt"));
    QCOMPARE(e.control<ui::FileListBox>("File1").FileName(), QStringLiteral(".Jan.txt"));
    QCOMPARE(e.control<ui::ListBox>("List3").items(), QStringList{"70% .Jan"});
}

QTEST_MAIN(ResultsEraser)
#include "test_results_eraser.moc"
