#include <QAccessible>
#include <QCollator>
#include <QImage>
#include <QtTest>

#include "support/fixture.h"
#include "ui/controls.h"
#include "ui/prepared_pictures.h"

// The list boxes hold their lines in one list of strings, and the pictures decoded ahead.
class ListLines : public QObject {
    Q_OBJECT
  private slots:
    // However the lines come, a sorted list keeps the Czech order ("ch" after "h", case
    // ignored) and equal lines in the order of adding; an unsorted one keeps the order given.
    void linesInOrder_data() {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("want");
        const QStringList given = {"chrpa", "Hrách", "cibule", "hrách", "chrpa", "bob"};
        const QStringList czech = {"bob", "cibule", "Hrách", "hrách", "chrpa", "chrpa"};
        for (const char* how : {"one by one", "all at once", "inserted before the last"}) {
            QTest::addRow("sorted, %s", how) << true << QString(how) << czech;
            QTest::addRow("unsorted, %s", how) << false << QString(how) << given;
        }
    }
    void linesInOrder() {
        QFETCH(bool, sorted);
        QFETCH(QString, how);
        QFETCH(QStringList, want);
        const QStringList given = {"chrpa", "Hrách", "cibule", "hrách", "chrpa", "bob"};
        QWidget w;
        ui::ListBox list(&w, "List1", sorted);
        int clicks = 0;
        list.Click = [&] { ++clicks; };
        if (how == "one by one") {
            for (const QString& l : given) list.AddItem(l);
        } else if (how == "all at once") {
            list.addItems(given);
        } else {
            list.AddItem(given.last());
            list.insertItems(0, given.mid(0, 5));
        }
        QCOMPARE(list.items(), want);
        QCOMPARE(list.ListCount(), int(want.size()));
        for (int i = 0; i < want.size(); ++i) QCOMPARE(list.List(i), want[i]);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(clicks, 0);
    }

    // Many lines added at once, or put in the list's order beforehand, stand exactly where
    // adding them one at a time puts them: ties after their equals in the order of adding,
    // whether the list was empty or held lines.
    void manyLinesAsOneByOne_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("added");
        const QStringList ties = {"Hrách", "hrách", "HRÁCH", "hrach", "Hrach"};
        const QStringList accents = {"čekanka", "cekanka", "Čekanka", "cibule", "čapí",
                                     "ctitel",  "chrpa",   "hrách",   "ďáblík", "dub",
                                     "řepa",    "rybíz",   "šťovík"};
        const QStringList blanks = {"", "bob", "", " ", "  bob", "bob ", "", " "};
        const QString c1(QChar(1)), c2(QChar(2));
        const QStringList odd = {c2, "", "a", c1, "", "-", "1", "10", "2", "a-b", "ab", "Ab", c1};
        const QStringList dup = {"bob", "bob", "Bob", "bob", "BOB", "bob"};
        QTest::addRow("case ties, empty list") << QStringList() << ties;
        QTest::addRow("case ties among equals") << QStringList{"HRÁCH", "hrách"} << ties;
        QTest::addRow("diacritics, empty list") << QStringList() << accents;
        QTest::addRow("diacritics into a list")
            << QStringList{"cibule", "čekanka", "žito"} << accents;
        QTest::addRow("empty lines and blanks") << QStringList() << blanks;
        QTest::addRow("blanks into a list") << QStringList{"", "bob", " "} << blanks;
        QTest::addRow("control characters, digits, signs") << QStringList{"a"} << odd;
        QTest::addRow("duplicates") << QStringList{"Bob", "bob"} << dup;
        QTest::addRow("all before the present") << QStringList{"x", "y"} << QStringList{"b", "a"};
        QTest::addRow("all after the present") << QStringList{"a", "b"} << QStringList{"y", "x"};
        QTest::addRow("one line") << QStringList{"a", "c"} << QStringList{"b"};
        QTest::addRow("nothing") << QStringList{"a"} << QStringList();
        // Many lines of few letters: long runs of equals in both the list and the lines added.
        QStringList many, more;
        const QStringList letters = {"c", "č", "C", "Č", "ch", "h", "H", "", " ", "á", "a"};
        quint32 seed = 12345;
        const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
        const auto word = [&] {
            QString w;
            for (quint32 k = next() % 4; k > 0; --k) w += letters[int(next() % letters.size())];
            return w;
        };
        for (int i = 0; i < 1500; ++i) many << word();
        for (int i = 0; i < 3000; ++i) more << word();
        QTest::addRow("3,000 lines into 1,500") << many << more;
        QTest::addRow("3,000 lines into an empty list") << QStringList() << more;
        // Enough lines to be sorted in shares at once, and merged.
        QStringList most;
        for (int i = 0; i < 70000; ++i) most << word() + word();
        QTest::addRow("70,000 lines into 1,500") << many << most;
    }
    void manyLinesAsOneByOne() {
        QFETCH(QStringList, present);
        QFETCH(QStringList, added);
        QWidget w;
        ui::ListBox oneByOne(&w, "List1", true);
        ui::ListBox atOnce(&w, "List2", true);
        for (const QString& l : present) {
            oneByOne.AddItem(l);
            atOnce.AddItem(l);
        }
        QStringList want;
        if (added.size() <= 10000) {
            for (const QString& l : added) oneByOne.AddItem(l);
            want = oneByOne.items();
        } else {
            // Added one by one, the lines stand as a stable sort by the same collator puts
            // them (the rows above show it), and the sort takes a fraction of the time.
            QCollator col(QLocale(QLocale::Czech, QLocale::CzechRepublic));
            col.setCaseSensitivity(Qt::CaseInsensitive);
            want = oneByOne.items() + added;
            std::stable_sort(want.begin(), want.end(), [&col](const QString& a, const QString& b) {
                return col.compare(a, b) < 0;
            });
        }
        atOnce.addItems(added);
        QCOMPARE(atOnce.items(), want);
        QCOMPARE(atOnce.ListCount(), int(present.size() + added.size()));
        // Put in order once and kept (the search windows' keywords), they stand the same.
        ui::ListBox ordered(&w, "List3", true);
        for (const QString& l : present) ordered.AddItem(l);
        ordered.addOrderedItems(ui::ListBox::inListOrder(added));
        QCOMPARE(ordered.items(), want);
    }

    // The line chosen before many lines are merged in stays the chosen one, where it now stands.
    void chosenLineStaysChosenInSortedList() {
        QWidget w;
        ui::ListBox list(&w, "List1", true);
        list.addItems({"dub", "lípa", "smrk"});
        list.setListIndex(1);
        int clicks = 0;
        list.Click = [&] { ++clicks; };
        list.addItems({"buk", "javor", "modřín", "tis", "akát"});
        QCOMPARE(list.items(),
                 (QStringList{"akát", "buk", "dub", "javor", "lípa", "modřín", "smrk", "tis"}));
        QCOMPARE(list.Text(), QStringLiteral("lípa"));
        QCOMPARE(list.ListIndex(), 4);
        QVERIFY(list.Selected(4));
        QCOMPARE(list.SelCount(), 1);
        QCOMPARE(clicks, 0);
    }

    // Lines put in front of the chosen one, or taken out before it, leave the same line chosen.
    void chosenLineStaysChosen() {
        QWidget w;
        ui::ListBox list(&w, "List1");
        list.addItems({"a", "b", "c"});
        list.setListIndex(1);
        list.insertItems(0, {"x", "y"});
        QCOMPARE(list.ListIndex(), 3);
        QCOMPARE(list.Text(), QStringLiteral("b"));
        list.RemoveItem(0);
        QCOMPARE(list.Text(), QStringLiteral("b"));
        list.setList(2, QStringLiteral("B"));
        QCOMPARE(list.Text(), QStringLiteral("B"));
        list.RemoveItem(-1);
        list.RemoveItem(99);
        QCOMPARE(list.items(), (QStringList{"y", "a", "B", "c"}));
        list.Clear();
        QCOMPARE(list.ListCount(), 0);
        QCOMPARE(list.Text(), QString());
    }

    // A screen reader reads each line of a long list as it stands.
    void longListReadsLineByLine() {
        QWidget w;
        ui::ListBox list(&w, "List2");
        list.Move(0, 0, 6000, 3000);
        QStringList lines;
        for (int i = 0; i < 32767; ++i) lines << QStringLiteral("výsledek %1").arg(i);
        list.addItems(lines);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(a && a->tableInterface());
        QCOMPARE(a->tableInterface()->rowCount(), 32767);
        QAccessibleInterface* last = a->tableInterface()->cellAt(32766, 0);
        QVERIFY(last);
        QCOMPARE(last->text(QAccessible::Name), QStringLiteral("výsledek 32766"));
        list.setListIndex(32766);
        QCOMPARE(list.Text(), QStringLiteral("výsledek 32766"));
    }

    // A picture prepared ahead is the picture a load would decode, taken once; a file replaced
    // meanwhile, or a size not prepared, is decoded as ever.
    void preparedPictures() {
        testing::Fixture f;
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(f.path("foto.png")));
        const QSize area(200, 100);
        ui::preparePicture(f.path("foto.png"), area);
        ui::preparePicture(f.path("chybi.png"), area);  // missing: nothing to prepare
        const QPixmap loaded = ui::loadPictureCovering(f.path("foto.png"), area);
        QCOMPARE(loaded.size(), area);
        QCOMPARE(loaded.toImage(), ui::decodeCovering(f.path("foto.png"), area));
        QVERIFY(!ui::takePreparedPicture(f.path("foto.png"), area));  // taken by the load
        QVERIFY(!ui::takePreparedPicture(f.path("chybi.png"), area));

        ui::preparePicture(f.path("foto.png"), area);
        QVERIFY(!ui::takePreparedPicture(f.path("foto.png"), QSize(100, 100)));
        QImage other(400, 200, QImage::Format_RGB32);
        other.fill(Qt::red);
        QVERIFY(other.save(f.path("foto.png")));
        QVERIFY(!ui::takePreparedPicture(f.path("foto.png"), area));
        QCOMPARE(ui::loadPictureCovering(f.path("foto.png"), area).toImage().pixelColor(5, 5),
                 QColor(Qt::red));

        ui::preparePicture(f.path("foto.png"));
        const std::optional<QImage> whole = ui::takePreparedPicture(f.path("foto.png"));
        QVERIFY(whole);
        QCOMPARE(whole->size(), QSize(400, 200));
    }
};

QTEST_MAIN(ListLines)
#include "test_list_lines.moc"
