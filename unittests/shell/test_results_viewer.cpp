/*
 * Checks the results viewer against small result files written into a temporary program folder:
 * the order of its lists, its counts, printing, refreshing and the display of long lines. A test
 * writes its files first and then gets or shows Form10, because the form reads them as it loads.
 * After that it works the controls by their names and compares lists and labels with what the
 * files hold. Dialogs and the printer are replaced by the fixture, which records messages and can
 * send a print to a PDF whose text is read back. The gradient test stands apart and paints
 * straight into an image.
 */
#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QToolTip>
#include <QtTest>

#include "common/text_file.h"
#include "core/results_store.h"
#include "core/state.h"
#include "shell/results/results_viewer.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/gradient.h"
#include "ui/tab_control.h"

namespace {
const QString kAll = QStringLiteral("soubory_uzivatel/vysledky/vysledky.txt");
// Gives a path relative to the program folder; callers pass it through the fixture's path to reach
// the temporary one.
QString userFile(const QString& n) {
    return "soubory_uzivatel/vysledky/uzivatele/" + n + ".txt";
}

// Writes count lines with scores rising by 11 from 10, so a count of 3 gives 10%, 21% and 32%. Up
// to nine lines the scores keep two digits, so order by text equals order by score; a tenth would
// be 109%. A count of 0 leaves a user with an empty file.
void writeUser(const testing::Fixture& f, const QString& name, int count) {
    QDir().mkpath(f.path("soubory_uzivatel/vysledky/uzivatele"));
    QStringList l;
    for (int i = 0; i < count; ++i) l << QStringLiteral("%1% - %2").arg(10 + i * 11).arg(name);
    common::writeLines(f.path(userFile(name)), l);
}

// Turns a printed PDF into lines of text through the pdftotext tool, which writes to standard
// output because of the last "-". If the tool is missing or gives nothing, the result is one empty
// string, and the text searches of the callers then fail.
QStringList pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", "-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n');
}
}  // namespace

class ResultsViewer : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs these slots as tests, except that a slot ending in _data only supplies the rows
    // for its namesake.
    void scoreOrder();
    void missingFileReportedOnceAndMade();
    void userViewSortedWithSeparator();
    void allUsersView();
    void printOneUser();
    void printEachView_data();
    void printEachView();
    void printCancelled();
    void timerRefreshCountsAll();
    void refreshAfterSaves_data();
    void refreshAfterSaves();
    void refreshCountsTheViewShown_data();
    void refreshCountsTheViewShown();
    void gradient_data();
    void gradient();
    void longLineReadWhole_data();
    void longLineReadWhole();
};

// List2 is sorted downwards by plain character codes: "s" comes above "S", and both above the
// digits, so a full score written as a word leads. The leading zero of "09%" is what puts it below
// "10%".
void ResultsViewer::scoreOrder() {
    testing::Fixture f;
    QDir().mkpath(f.path("soubory_uzivatel/vysledky"));
    common::writeLines(f.path(kAll), {"09% a", "STO% b", "10% c", "85% d", "sto% e"});
    auto& v = ui::forms().get("Form10");
    QCOMPARE(v.control<ui::ListBox>("List2").items(),
             (QStringList{"sto% e", "STO% b", "85% d", "10% c", "09% a"}));
    // List1 keeps the order of the file, so its first line is the one that List2 puts last.
    QCOMPARE(v.control<ui::ListBox>("List1").items().first(), QStringLiteral("09% a"));
    QCOMPARE(v.control<ui::Label>("Label2").Caption(), QStringLiteral("5"));
}

// The first show reports the missing file and creates it. The second show finds it, so the number
// of messages stays at 1.
void ResultsViewer::missingFileReportedOnceAndMade() {
    testing::Fixture f;
    ui::forms().show("Form10");
    QCOMPARE(f.dialogs->texts(), QStringList{"V databázi nejsou zatím žádné výsledky!"});
    QCOMPARE(f.dialogs->messages[0].title, QStringLiteral("Chyba výběru"));
    QVERIFY(f.exists(kAll));
    ui::forms().unload("Form10");
    testing::settle();
    ui::forms().show("Form10");
    QCOMPARE(f.dialogs->messages.size(), 1);
}

// The sort option is set before the user is chosen, so the lines come out best first as the view
// is filled. The separator stays last and is not counted.
void ResultsViewer::userViewSortedWithSeparator() {
    testing::Fixture f;
    writeUser(f, "Eva", 3);  // 10, 21, 32
    auto& v = ui::forms().get("Form10");
    v.control<ui::OptionButton>("Option2").setValue(true);
    v.control<ui::FileListBox>("File1").setListIndex(0);
    QCOMPARE(v.control<ui::ListBox>("List3").items(),
             (QStringList{"32% - Eva", "21% - Eva", "10% - Eva", QString(142, '-')}));
    QCOMPARE(v.control<ui::Label>("Label2").Caption(), QStringLiteral("3"));
}

// Users with 2, 0 and 5 results give 7 results. The list has 10 rows because each of the three
// users adds a separator, even B, whose file is empty.
void ResultsViewer::allUsersView() {
    testing::Fixture f;
    writeUser(f, "A", 2);
    writeUser(f, "B", 0);
    writeUser(f, "C", 5);
    auto& v = ui::forms().get("Form10");
    QCOMPARE(v.control<ui::Label>("Label5").Caption(), QStringLiteral("Počet uživatelů: 3"));
    v.control<ui::CommandButton>("Command4").click();
    QCOMPARE(v.control<ui::ListBox>("List3").ListCount(), 10);
    QCOMPARE(v.control<ui::Label>("Label2").Caption(), QStringLiteral("7"));
    // The sort options are off while all users are shown, and Command3 brings them back.
    QVERIFY(!v.control<ui::OptionButton>("Option1").isEnabled());
    v.control<ui::CommandButton>("Command3").click();
    QVERIFY(v.control<ui::OptionButton>("Option1").isEnabled());
}

// Prints the view of one user. Eva is row 0 of the file list, her five results reach 10 + 4 * 11 =
// 54%, and the name held in the program state appears as the person who printed.
void ResultsViewer::printOneUser() {
    testing::Fixture f;
    writeUser(f, "Eva", 5);
    writeUser(f, "Jan", 2);
    core::state().jmeno = QStringLiteral("Učitelka");
    // With this path set the print goes to a file that the test can read.
    f.dialogs->printToPdf = f.path("tisk.pdf");
    auto& v = ui::forms().get("Form10");
    v.control<ui::FileListBox>("File1").setListIndex(0);
    v.find<ui::MenuItem>("t_jednotl")->Click();
    QVERIFY(!ui::forms().isLoaded("Form46"));
    const QString text = pdfText(f.path("tisk.pdf")).join('\n');
    QVERIFY2(text.contains("řazené podle jmen uživatelů"), qPrintable(text));
    QVERIFY(text.contains("Počet záznamů: 5"));
    QVERIFY(text.contains("Vytiskl: Učitelka"));
    QVERIFY(text.contains("54% - Eva"));
}

void ResultsViewer::printEachView_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("heading");
    // Only the relative order of these lines is checked, so other printed text may stand between
    // them.
    QTest::addColumn<QStringList>("order");  // lines as they must follow each other
    QTest::addColumn<int>("count");
    const QString from = QStringLiteral("Výsledky testů z programu FLAVINKA - Chlorovka - ");
    QTest::newRow("by score") << "t_vysledky" << from + "řazené podle výsledků (sestupně)"
                              << QStringList{"STO% b", "85% c", "09% a"} << 3;
    QTest::newRow("file order") << "tisk" << from + "řazené chronologicky (sestupně)"
                                << QStringList{"09% a", "STO% b", "85% c"} << 3;
    // The test turns on the sort by score before choosing Eva, so her 21% is expected ahead of her
    // 10%.
    QTest::newRow("one user") << "t_jednotl" << from + "řazené podle jmen uživatelů"
                              << QStringList{"21% - Eva", "10% - Eva"} << 2;
}

// Both the common file and one user's view are filled for each row, so a menu item that printed
// the wrong list would show a wrong heading, count or order.
void ResultsViewer::printEachView() {
    QFETCH(QString, item);
    QFETCH(QString, heading);
    QFETCH(QStringList, order);
    QFETCH(int, count);
    testing::Fixture f;
    writeUser(f, "Eva", 2);
    common::writeLines(f.path(kAll), {"09% a", "STO% b", "85% c"});
    f.dialogs->printToPdf = f.path("tisk.pdf");
    auto& v = ui::forms().get("Form10");
    v.control<ui::OptionButton>("Option2").setValue(true);
    v.control<ui::FileListBox>("File1").setListIndex(0);
    v.find<ui::MenuItem>(item)->Click();
    const QString text = pdfText(f.path("tisk.pdf")).join('\n');
    QVERIFY2(text.contains(heading), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Počet záznamů: %1").arg(count)));
    // The search starts at the heading and moves on to each line found. A line that is missing
    // gives -1 and one that stands too early is not found again, so both fail the same comparison.
    qsizetype at = text.indexOf(heading);
    for (const QString& line : order) {
        const qsizetype next = text.indexOf(line, at);
        QVERIFY2(next > at, qPrintable(line));
        at = next;
    }
}

// With no user's results shown, t_jednotl stops at its message before the printer dialog. The
// single refusal queued above is therefore still there for the tisk item, which does open that
// dialog.
void ResultsViewer::printCancelled() {
    testing::Fixture f;
    f.dialogs->printerAnswers = {false};
    auto& v = ui::forms().get("Form10");
    v.find<ui::MenuItem>("t_jednotl")->Click();  // nothing shown yet
    // Only the last message is read, since the absent results file may have brought one of its
    // own.
    QCOMPARE(f.dialogs->texts().last(),
             QStringLiteral("Není co tisknout! Nejprve zobrazte výsledky."));
    QCOMPARE(f.dialogs->printerDialogs, 0);
    v.find<ui::MenuItem>("tisk")->Click();
    QCOMPARE(f.dialogs->texts().last(), QStringLiteral("Tisk byl stornován!"));
    QCOMPARE(f.dialogs->messages.last().title, QStringLiteral("Storno"));
}

// The timer is ticked by hand, so the test does not wait the 30 seconds. Tab 2 is in front with no
// user chosen, yet the tick counts all results: one from the start and one saved meanwhile make 2.
void ResultsViewer::timerRefreshCountsAll() {
    testing::Fixture f;
    QDir().mkpath(f.path("soubory_uzivatel/vysledky"));
    common::writeLines(f.path(kAll), {"10% a"});
    auto& v = ui::forms().get("Form10");
    v.control<ui::CheckBox>("Check1").setValue(ui::vbChecked);
    QCOMPARE(v.timer("Timer1").Interval(), 30000);
    v.control<ui::TabControl>("SSTab1").setTab(2);
    core::state().jmeno = "Nový";
    QVERIFY(core::storeResult("STO% x"));
    QVERIFY(v.timer("Timer1").tick());
    QCOMPARE(v.control<ui::Label>("Label2").Caption(), QStringLiteral("2"));
    // The new line begins with a letter and so sorts above "10% a".
    QCOMPARE(v.control<ui::ListBox>("List2").List(0), QStringLiteral("STO% x"));
}

// Covers the changes a refresh can meet: nothing added, lines added on top, lines equal to ones
// already shown, an empty start and a file whose content was replaced.
void ResultsViewer::refreshAfterSaves_data() {
    QTest::addColumn<QStringList>("saved");   // in the order of saving
    QTest::addColumn<QStringList>("before");  // the file when the viewer opened
    const QStringList some{"50% b", "STO% a", "50% b", "09% c", "85% d"};
    QTest::newRow("nothing new") << QStringList{} << some;
    QTest::newRow("one on top") << QStringList{"STO% z"} << some;
    // The saved lines cannot be told from the old ones by their text, so the lists must end up
    // with four equal "50% b" lines.
    QTest::newRow("equal to shown lines") << QStringList{"50% b", "50% b"} << some;
    QTest::newRow("several") << QStringList{"00% y", "60% x", "STO% a", "99% w"} << some;
    QTest::newRow("into an empty file") << QStringList{"10% e"} << QStringList{};
    QStringList many;
    // Scores run from 00 to 99 twelve times over, padded to two digits so that text order and
    // score order agree.
    for (int i = 0; i < 1200; ++i) many << QStringLiteral("%1% m").arg(i % 100, 2, 10, QChar('0'));
    QTest::newRow("very many") << many << some;
    // The marker is not a result line; the test replaces it with a file of its own before and
    // after.
    QTest::newRow("file rewritten") << QStringList{} << QStringList{"<rewrite>"};
}

// Whatever was saved, a refresh has to leave both lists as if the file had been read afresh.
void ResultsViewer::refreshAfterSaves() {
    QFETCH(QStringList, saved);
    QFETCH(QStringList, before);
    testing::Fixture f;
    QDir().mkpath(f.path("soubory_uzivatel/vysledky"));
    const bool rewrite = before == QStringList{"<rewrite>"};
    common::writeLines(f.path(kAll), rewrite ? QStringList{"40% q", "30% r"} : before);
    auto& v = ui::forms().get("Form10");
    // A row is selected beforehand so that the later check for no selection can fail if the
    // refresh keeps it.
    for (const char* name : {"List1", "List2"}) v.control<ui::ListBox>(name).setListIndex(0);
    if (rewrite) {
        // The old first line moves to second place and "30% r" disappears, so the new file is not
        // the old one with lines put on top.
        common::writeLines(f.path(kAll), {"20% s", "40% q", "60% t"});
    } else {  // as the saves leave it: the newest line first
        QStringList now = before;
        for (const QString& line : saved) now.prepend(line);
        common::writeLines(f.path(kAll), now);
    }
    v.control<ui::CommandButton>("Command1").click();
    // The expected lists come from the file as it now stands, not from the test's own list.
    const QStringList file = common::readLines(f.path(kAll));
    QStringList sorted = file;
    // The comparison must be strictly greater: with equal lines in the data, "greater or equal"
    // would break what std::stable_sort requires of its predicate.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) > 0;
    });
    QCOMPARE(v.control<ui::ListBox>("List1").items(), file);
    QCOMPARE(v.control<ui::ListBox>("List2").items(), sorted);
    for (const char* name : {"List1", "List2"}) {
        QCOMPARE(v.control<ui::ListBox>(name).ListIndex(), -1);
        QCOMPARE(v.control<ui::ListBox>(name).SelCount(), 0);
    }
    QCOMPARE(v.control<ui::Label>("Label2").Caption(), QString());  // no user chosen
    // The file has not changed since the last refresh, so this tick must leave List2 as it was and
    // not add lines twice. Unlike the button, it puts the number of all results in the label.
    v.control<ui::CheckBox>("Check1").setValue(ui::vbChecked);
    QVERIFY(v.timer("Timer1").tick());
    QCOMPARE(v.control<ui::ListBox>("List2").items(), sorted);
    QCOMPARE(v.control<ui::Label>("Label2").Caption(), QString::number(file.size()));
}

void ResultsViewer::refreshCountsTheViewShown_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("count");
    QTest::newRow("by score") << 0 << "4";
    QTest::newRow("file order") << 1 << "4";
    QTest::newRow("one user") << 2 << "2";  // the separator line is no result
}

// The common file has four lines and Eva's has two. The refresh button counts the view on the
// current tab, while Eva's own list stays filled whichever tab is in front.
void ResultsViewer::refreshCountsTheViewShown() {
    QFETCH(int, tab);
    QFETCH(QString, count);
    testing::Fixture f;
    writeUser(f, "Eva", 2);
    common::writeLines(f.path(kAll), {"10% - Eva", "21% - Eva", "50% x", "60% y"});
    auto& v = ui::forms().get("Form10");
    v.control<ui::FileListBox>("File1").setListIndex(0);
    v.control<ui::TabControl>("SSTab1").setTab(tab);
    v.control<ui::CommandButton>("Command1").click();
    QCOMPARE(v.control<ui::Label>("Label2").Caption(), count);
    QCOMPARE(v.control<ui::ListBox>("List3").items(),
             (QStringList{"10% - Eva", "21% - Eva", QString(142, '-')}));
}

void ResultsViewer::gradient_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("normal") << 200;
    QTest::newRow("one row") << 1;
    QTest::newRow("none") << 0;
}

void ResultsViewer::gradient() {
    QFETCH(int, height);
    // The image gets at least one row because a QImage of height 0 is null and cannot be painted
    // on. The painter still receives the real height, so with 0 the white fill must remain.
    QImage img(50, qMax(height, 1), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    ui::paintGradient(p, 50, height);
    // Painting is ended before the pixels are read.
    p.end();
    if (height == 0) {
        QCOMPARE(QColor(img.pixel(10, 0)), QColor(Qt::white));
        return;
    }
    QVERIFY(QColor(img.pixel(10, 0)) != QColor(Qt::white));
    QCOMPARE(QColor(img.pixel(10, 0)).red(), 0);
    if (height > 1) {  // each row's box overlaps the next, so the top row is the second's colour
        // The colour runs from nearly full blue at the top to nearly black at the bottom.
        QVERIFY(QColor(img.pixel(10, 0)).blue() >= 250);
        QVERIFY(QColor(img.pixel(10, height - 1)).blue() < 5);
    }
}

void ResultsViewer::longLineReadWhole_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::newRow("viewer by score") << "Form10"
                                     << "List2";
    QTest::newRow("viewer in order") << "Form10"
                                     << "List1";
    QTest::newRow("eraser") << "Form18"
                            << "List1";
}

// A result line longer than the list is wide (a long name, a custom test with a long name):
// the pointer over it shows it whole, and it is read out whole; a line that fits shows no tip.
void ResultsViewer::longLineReadWhole() {
    QFETCH(QString, window);
    QFETCH(QString, list);
    testing::Fixture f;
    const QString longLine = QString::fromUtf8(
        "STO% - VÝBORNĚ! - Maxmiliána Alžběta Nováková-Procházková - čas: 00:12:41 - dne: "
        "28.12.2026 v 10:15:07 - vlastní test: Rostliny našich luk, pastvin a mezí - jaro 7.B");
    QVERIFY(longLine.size() >= 165);
    QDir().mkpath(f.path("soubory_uzivatel/vysledky"));
    common::writeLines(f.path(kAll), {"85% - Chvalitebně - Eva - krátký test", longLine});
    ui::Form& w = ui::forms().show(window);
    auto& l = w.control<ui::ListBox>(list);
    auto& tabs = w.control<ui::TabControl>("SSTab1");
    // Brings the page that holds the list to the front, wherever it lies, since a list on a hidden
    // page shows no tip.
    for (int t = 0; t < tabs.Tabs(); ++t)
        if (tabs.page(t)->isAncestorOf(l.widget())) tabs.setTab(t);
    QCoreApplication::processEvents();
    // The file has two lines and the lists order them differently, so the row is looked up; the
    // other line is then 1 - row.
    const int row = int(l.items().indexOf(longLine));
    QVERIFY(row >= 0);
    // Makes sure the line really is too wide for the list, as the tip check would otherwise prove
    // nothing.
    QVERIFY(l.fontMetrics().horizontalAdvance(longLine) > l.viewport()->width());
    // Gives the tip shown over a line, or an empty string. A tip from an earlier call is hidden
    // and waited out first, because Qt hides it with a delay and its text could be taken for the
    // new one.
    auto tipAt = [&](int line) {
        QToolTip::hideText();
        QTest::qWaitFor([] { return !QToolTip::isVisible(); });
        const QPoint at = l.visualItemRect(l.item(line)).topLeft() + QPoint(20, 4);
        // The help event is sent straight to the viewport, so the result does not hang on the real
        // pointer or on the hover delay.
        QHelpEvent help(QEvent::ToolTip, at, l.viewport()->mapToGlobal(at));
        QApplication::sendEvent(l.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipAt(row), longLine);
    QCOMPARE(tipAt(1 - row), QString());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l.widget());
    QVERIFY(a);
    QStringList read;
    for (int i = 0; i < a->childCount(); ++i) read << a->child(i)->text(QAccessible::Name);
    QVERIFY2(read.contains(longLine), qPrintable(read.join(" | ")));
}

QTEST_MAIN(ResultsViewer)
#include "test_results_viewer.moc"
