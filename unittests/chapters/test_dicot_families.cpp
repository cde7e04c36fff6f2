// The dicot family table gives the minor families chapter its 36 requests and its 38 family
// lists in their orders, and agrees with the family table of the content.

#include <QtTest>

#include "chapters/families/dicot_families.h"
#include "content/flora.h"

// Holds the compiled-in family table against two written-out lists and against the family table
// read from the content. The first two tests compare position by position, because the order is
// part of the result, while the third looks families up by name and ignores order. No state is
// shared between them, so they can run in any order.
class DicotFamilies : public QObject {
    Q_OBJECT
  private slots:
    void minorFamiliesHonourTheirRequestsInOrder() {
        // Pairs of Czech and Latin names in the order of the requests. A family moved, added or
        // renamed in the table has to be changed here as well.
        const std::pair<const char*, const char*> expected[] = {
            {"hvozdíkovité", "Caryophyllaceae"},
            {"jitrocelovité", "Plantaginaceae"},
            {"kakostovité", "Geraniaceae"},
            {"konopovité", "Cannabaceae"},
            {"kopřivovité", "Urticaceae"},
            {"krtičníkovité", "Scrophulariaceae"},
            {"kyprejovité", "Lythraceae"},
            {"laskavcovité", "Amaranthaceae"},
            {"leknínovité", "Nymphaeaceae"},
            {"lichořeřišnicovité", "Trapeolaceae"},
            {"lnovité", "Linaceae"},
            {"merlíkovité", "Chenopodiaceae"},
            {"mořenovité", "Rubiacae"},
            {"netýkavkovité", "Balsaminaceae"},
            {"pivoňkovité", "Paeoniaceae"},
            {"podražcovité", "Aristolochiaceae"},
            {"prvosenkovité", "Primulaceae"},
            {"pryšcovité", "Euphorbiaceae"},
            {"pupalkovité", "Onagraceae"},
            {"rdesnovité", "Polygonaceae"},
            {"slézovité", "Malvaceae"},
            {"svlačcovité", "Convolvulaceae"},
            {"štětkovité", "Dipsacaceae"},
            {"třezalkovité", "Hypericaceae"},
            {"tykvovité", "Cucurbitaceae"},
            {"violkovité", "Violaceae"},
            {"zemědýmovité", "Fumariaceae"},
            {"zvonkovité", "Campanulaceae"},
            {"šťavelovité", "Oxalidaceae"},
            {"lomikamenovité", "Saxifragaceae"},
            {"tlusticovité", "Crassulaceae"},
            {"stružkovcovité", "Hydrophyllaceae"},
            {"vachtovité", "Menyanthaceae"},
            {"prustkovité", "Hippuridaceae"},
            {"rosnatkovité", "Droseraceae"},
            {"hořcovité", "Gentianaceae"},
        };
        const std::vector<chapters::DicotFamily> requests = chapters::familyRequests("Form35");
        // The sizes are compared first; a mismatch leaves the test, so the loop cannot read past
        // the end of expected.
        QCOMPARE(int(requests.size()), int(std::size(expected)));
        for (size_t i = 0; i < requests.size(); ++i) {
            QCOMPARE(requests[i].czech, QString::fromUtf8(expected[i].first));
            QCOMPARE(requests[i].latin, QString::fromUtf8(expected[i].second));
        }
    }

    // Two tree families among them, and an order of its own.
    void minorFamiliesReadInTheirOrder() {
        // The 36 requested families and two more, "toješťovité" and "routovité". The order is not
        // simply that of the requests either: "stružkovcovité" comes before "tlusticovité" here
        // and after it there.
        QStringList expected;
        for (const char* f :
             {"hvozdíkovité",  "jitrocelovité",      "kakostovité",    "konopovité",
              "kopřivovité",   "krtičníkovité",      "kyprejovité",    "laskavcovité",
              "leknínovité",   "lichořeřišnicovité", "lnovité",        "merlíkovité",
              "mořenovité",    "netýkavkovité",      "pivoňkovité",    "podražcovité",
              "prvosenkovité", "pryšcovité",         "pupalkovité",    "rdesnovité",
              "slézovité",     "svlačcovité",        "štětkovité",     "toješťovité",
              "třezalkovité",  "tykvovité",          "violkovité",     "zemědýmovité",
              "zvonkovité",    "šťavelovité",        "lomikamenovité", "stružkovcovité",
              "tlusticovité",  "routovité",          "vachtovité",     "prustkovité",
              "rosnatkovité",  "hořcovité"})
            expected << QString::fromUtf8(f);
        // Comparing whole lists checks length, names and order in one step.
        QCOMPARE(chapters::minorFamilies(), expected);
    }

    // Each row is a family of the content's family table with the same Latin name, and the
    // families read as minor ones are the table's "ostatni".
    void agreesWithTheContentsFamilyTable() {
        const std::vector<content::Family> table = content::readFamilies();
        for (const chapters::DicotFamily& d : chapters::dicotFamilies()) {
            // Cuts the name at the first " (", since the content's table is searched by the bare
            // name: "x (y)" is looked up as "x", and a name without a bracket stays whole.
            const QString name = d.czech.section(" (", 0, 0);
            // Stays null when no row matches. Should a name occur twice in the content's table,
            // the last row is the one compared.
            const content::Family* f = nullptr;
            for (const content::Family& row : table)
                if (row.name == name) f = &row;
            // Stops the test with the family's name before f is used, so a missing family does not
            // lead to a null dereference.
            QVERIFY2(f, qPrintable(name));
            QCOMPARE(f->latin, d.latin);
            // Checks both directions: a family with a positive minorOrder must be in "ostatni",
            // and one without must not be.
            QCOMPARE(f->groups.contains("ostatni"), d.minorOrder > 0);
        }
    }
};

// No application object is created, which is enough here because the tests use tables and strings
// but no widgets.
QTEST_APPLESS_MAIN(DicotFamilies)
#include "test_dicot_families.moc"
