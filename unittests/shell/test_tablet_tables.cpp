// The tablet viewer's groups as the pupil sees them: the colour of each group's list and of its
// characteristic panel, written as they show on screen.

#include <QtTest>

#include "shell/tablet/tablet_tables.h"
#include "ui/colors.h"

// Looks up groups of the tablet viewer by name and checks the two colours a group carries, then
// compares the whole table with a list written out by hand. A row's tag is itself the group name,
// so the data needs no name column and a misspelt tag fails the lookup. Colours are written as
// #rrggbb, whatever form the table holds them in. The names are Czech and have to be read as UTF-8
// on both sides to match.
class TabletTables : public QObject {
    Q_OBJECT
  private slots:
    // The second column does two jobs: it gives the panel's colour, and left empty it says that
    // the group has no characteristic button. Where it is filled it equals the list colour, except
    // for the ferns.
    void colours_data() {
        QTest::addColumn<QString>("list");            // "button face": the system's button colour
        QTest::addColumn<QString>("characteristic");  // empty: the group has no characteristic
        // clang-format off
        QTest::newRow("výtrusné - mechorosty")                << QStringLiteral("#e1fccf")     << QStringLiteral("#e1fccf");
        QTest::newRow("výtrusné - kapraďorosty: plavuně")     << QStringLiteral("#e1fccf")     << QStringLiteral("#e1fccf");
        QTest::newRow("výtrusné - kapraďorosty: přesličky")   << QStringLiteral("#e1fccf")     << QStringLiteral("#e1fccf");
        // The one row whose two colours differ: the list is #e1fccf like those of the other spore
        // plants, the panel #ebffbd. Code that mixed up the two colours would still pass in the
        // other rows with a characteristic.
        QTest::newRow("výtrusné - kapraďorosty: kapradiny")   << QStringLiteral("#e1fccf")     << QStringLiteral("#ebffbd");
        QTest::newRow("dvouděložné - bobovité")               << QStringLiteral("#ffe0c0")     << QStringLiteral("#ffe0c0");
        QTest::newRow("dvouděložné - brukvovité")             << QStringLiteral("#faf0a0")     << QStringLiteral("#faf0a0");
        QTest::newRow("dvouděložné - brutnákovité")           << QStringLiteral("#ddf8fb")     << QStringLiteral("#ddf8fb");
        QTest::newRow("dvouděložné - hluchavkovité")          << QStringLiteral("#e9cdfa")     << QStringLiteral("#e9cdfa");
        QTest::newRow("dvouděložné - hvězdnicovité")          << QStringLiteral("#e1fb95")     << QStringLiteral("#e1fb95");
        QTest::newRow("dvouděložné - lilkovité")              << QStringLiteral("#fddc97")     << QStringLiteral("#fddc97");
        QTest::newRow("dvouděložné - makovité")               << QStringLiteral("#ccd8ff")     << QStringLiteral("#ccd8ff");
        QTest::newRow("dvouděložné - miříkovité")             << QStringLiteral("#e9f768")     << QStringLiteral("#e9f768");
        QTest::newRow("dvouděložné - pryskyřníkovité")        << QStringLiteral("#fcd774")     << QStringLiteral("#fcd774");
        QTest::newRow("dvouděložné - růžovité")               << QStringLiteral("#fad2fa")     << QStringLiteral("#fad2fa");
        // "button face" is not a colour name but a mark that colours() turns into
        // ui::buttonFace(). The real colour belongs to the system, so no fixed value can be
        // written here.
        QTest::newRow("dvouděložné - ostatní")                << QStringLiteral("button face") << QStringLiteral("");
        QTest::newRow("dvouděložné - listnaté stromy a keře") << QStringLiteral("#c0ffc0")     << QStringLiteral("#c0ffc0");
        QTest::newRow("nahosemenné - jehličnany")             << QStringLiteral("#d2ef5f")     << QStringLiteral("#d2ef5f");
        QTest::newRow("nahosemenné - cykasy")                 << QStringLiteral("#e1fccf")     << QStringLiteral("#e1fccf");
        QTest::newRow("nahosemenné - jinany")                 << QStringLiteral("#ffffc0")     << QStringLiteral("#ffffc0");
        QTest::newRow("jednoděložné")                         << QStringLiteral("#e7dcb6")     << QStringLiteral("#e7dcb6");
        // The starred groups have a list colour of their own but an empty panel column, so
        // colours() expects a null button for them.
        QTest::newRow("*květy bílé")                          << QStringLiteral("#ffffff")     << QStringLiteral("");
        QTest::newRow("*květy růžové až červené")             << QStringLiteral("#ffc0ff")     << QStringLiteral("");
        QTest::newRow("*květy fialové")                       << QStringLiteral("#ff00ff")     << QStringLiteral("");
        QTest::newRow("*květy modré")                         << QStringLiteral("#80ffff")     << QStringLiteral("");
        QTest::newRow("*květy žluté až oranžové")             << QStringLiteral("#ffff00")     << QStringLiteral("");
        QTest::newRow("*květy nenápadné")                     << QStringLiteral("#c0c0c0")     << QStringLiteral("");
        QTest::newRow("*rostliny pokojové")                   << QStringLiteral("#ccd8ff")     << QStringLiteral("");
        QTest::newRow("*rostliny léčivé")                     << QStringLiteral("#f5b010")     << QStringLiteral("");
        QTest::newRow("*rostliny užitkové")                   << QStringLiteral("#ffff80")     << QStringLiteral("");
        QTest::newRow("*rostliny jedovaté")                   << QStringLiteral("#ff8080")     << QStringLiteral("");
        // clang-format on
    }

    void colours() {
        QFETCH(QString, list);
        QFETCH(QString, characteristic);
        // currentDataTag() gives the row's name as bytes; read as UTF-8 it is the key for the
        // lookup.
        const shell::TabletGroup* g =
            shell::findTabletGroup(QString::fromUtf8(QTest::currentDataTag()));
        // QVERIFY leaves the function when it fails, so the null result for an unknown name is not
        // dereferenced below.
        QVERIFY(g);
        QCOMPARE(g->listColour(),
                 list == QLatin1String("button face") ? ui::buttonFace() : QColor(list));
        // Button and row must agree both ways: a missing button fails for "dvouděložné -
        // bobovité", an unexpected one for "*květy modré".
        QCOMPARE(g->button != nullptr, !characteristic.isEmpty());
        // The panel colour is asked for only when there is a button; without one the row has no
        // colour to compare.
        if (g->button) QCOMPARE(g->characteristicBack(), QColor(characteristic));
    }

    // Every group of the table stands in the rows above.
    void everyGroupIsShown() {
        // Collected in table order and not sorted, so the comparison below also fixes the order of
        // the groups.
        QStringList names;
        for (const shell::TabletGroup& g : shell::tabletGroups())
            names << QString::fromUtf8(g.name);
        // Thirty names: 20 plant groups, then the ten with a star. They repeat the row tags by
        // hand, so a new group needs a line here as well as a row in colours_data().
        QStringList tags = {QString::fromUtf8("výtrusné - mechorosty"),
                            QString::fromUtf8("výtrusné - kapraďorosty: plavuně"),
                            QString::fromUtf8("výtrusné - kapraďorosty: přesličky"),
                            QString::fromUtf8("výtrusné - kapraďorosty: kapradiny"),
                            QString::fromUtf8("dvouděložné - bobovité"),
                            QString::fromUtf8("dvouděložné - brukvovité"),
                            QString::fromUtf8("dvouděložné - brutnákovité"),
                            QString::fromUtf8("dvouděložné - hluchavkovité"),
                            QString::fromUtf8("dvouděložné - hvězdnicovité"),
                            QString::fromUtf8("dvouděložné - lilkovité"),
                            QString::fromUtf8("dvouděložné - makovité"),
                            QString::fromUtf8("dvouděložné - miříkovité"),
                            QString::fromUtf8("dvouděložné - pryskyřníkovité"),
                            QString::fromUtf8("dvouděložné - růžovité"),
                            QString::fromUtf8("dvouděložné - ostatní"),
                            QString::fromUtf8("dvouděložné - listnaté stromy a keře"),
                            QString::fromUtf8("nahosemenné - jehličnany"),
                            QString::fromUtf8("nahosemenné - cykasy"),
                            QString::fromUtf8("nahosemenné - jinany"),
                            QString::fromUtf8("jednoděložné"),
                            QString::fromUtf8("*květy bílé"),
                            QString::fromUtf8("*květy růžové až červené"),
                            QString::fromUtf8("*květy fialové"),
                            QString::fromUtf8("*květy modré"),
                            QString::fromUtf8("*květy žluté až oranžové"),
                            QString::fromUtf8("*květy nenápadné"),
                            QString::fromUtf8("*rostliny pokojové"),
                            QString::fromUtf8("*rostliny léčivé"),
                            QString::fromUtf8("*rostliny užitkové"),
                            QString::fromUtf8("*rostliny jedovaté")};
        // Two string lists are equal only if length, order and spelling agree, so an added,
        // dropped, renamed or moved group fails here.
        QCOMPARE(names, tags);
    }
};

QTEST_MAIN(TabletTables)
#include "test_tablet_tables.moc"
