// The key's tables: both routing tables row by row as the program's documentation gives them,
// every candidate of every criterion on the generated lists reaching a chapter, every family of
// the overview reaching one, the criteria's files, and the layout.

#include <QtTest>

#include "content/flora.h"
#include "content/lists.h"
#include "core/window_names.h"
#include "finder/key_layout.h"
#include "finder/key_tables.h"

using finder::FamilyRoute;
using finder::Route;

namespace {

// One expected row of the key jump. keyRoutingTableIsTheDocumentedOne compares it with the row of
// finder::keyRoutes() at the same index, so a row added, dropped or moved in the program has to be
// added, dropped or moved here too.
struct RouteRow {
    // Name below soubory/seznamy/, the same form that generatedLists uses for its keys. The text
    // is UTF-8 and needs QString::fromUtf8, because read as Latin-1 an accented name would match
    // nothing.
    const char* file;
    // Plain ASCII, so comparing through QLatin1String is enough. Many rows may share a window: the
    // monocot files, for instance, lead to Form38.
    const char* window;
    // List1 and List2 name the list box of the chapter that receives the plant; Show opens the
    // chapter and hands nothing over.
    Route route;
};

// Copied from the documentation of the key jump.
const RouteRow kRoutes[] = {
    {"bobovité vše.txt", "Form5", Route::List1},
    {"brukvovité vše.txt", "Form11", Route::List1},
    {"brutnákovité vše.txt", "Form6", Route::List1},
    {"hluchavkovité vše.txt", "Form29", Route::List1},
    {"hvězdnicovité vše.txt", "Form30", Route::List1},
    {"dřeviny.txt", "Form20", Route::List1},
    {"lilkovité vše.txt", "Form31", Route::List1},
    {"makovité vše.txt", "Form32", Route::List1},
    {"pryskyřníkovité vše.txt", "Form33", Route::List1},
    {"miříkovité vše.txt", "Form34", Route::List1},
    {"růžovité vše.txt", "Form27", Route::List1},
    {"chřestovité.txt", "Form38", Route::List1},
    {"amarylkovité.txt", "Form38", Route::List1},
    {"arekovité-palmy.txt", "Form38", Route::List1},
    {"áronovité.txt", "Form38", Route::List1},
    {"banánovité.txt", "Form38", Route::List1},
    {"broméliovité.txt", "Form38", Route::List1},
    {"kosatcovité.txt", "Form38", Route::List1},
    {"liliovité.txt", "Form38", Route::List1},
    {"lipnicovité.txt", "Form38", Route::List1},
    {"orobincovité.txt", "Form38", Route::List1},
    {"vstavačovité.txt", "Form38", Route::List1},
    {"žlutokapovité.txt", "Form38", Route::List1},
    {"ocúnovité.txt", "Form38", Route::List1},
    {"sítinovité.txt", "Form38", Route::List1},
    {"šáchorovité.txt", "Form38", Route::List1},
    {"jednoděložné čeledi latinsky.txt", "Form38", Route::List2},
    {"jednoděložné čeledi.txt", "Form38", Route::List2},
    {"blahočetovité.txt", "Form36", Route::List1},
    {"borovicovité.txt", "Form36", Route::List1},
    {"cypřišovité.txt", "Form36", Route::List1},
    {"tisovcovité.txt", "Form36", Route::List1},
    {"jehličnany čeledi.txt", "Form36", Route::List2},
    {"jehličnany čeledi latinsky.txt", "Form36", Route::List2},
    {"pojmy_jinany.txt", "Form37", Route::Show},
    {"pojmy_cykasy.txt", "Form37", Route::Show},
    {"mechorosty.txt", "Form39", Route::List1},
    {"přesličky.txt", "Form40", Route::List1},
    {"pojmy_kapradiny.txt", "Form41", Route::Show},
    {"pojmy_plavuně.txt", "Form42", Route::Show},
    {"hvozdíkovité.txt", "Form35", Route::List1},
    {"jitrocelovité.txt", "Form35", Route::List1},
    {"kakostovité.txt", "Form35", Route::List1},
    {"konopovité.txt", "Form35", Route::List1},
    {"kopřivovité.txt", "Form35", Route::List1},
    {"krtičníkovité.txt", "Form35", Route::List1},
    {"kyprejovité.txt", "Form35", Route::List1},
    {"laskavcovité.txt", "Form35", Route::List1},
    {"leknínovité.txt", "Form35", Route::List1},
    {"lichořeřišnicovité.txt", "Form35", Route::List1},
    {"lnovité.txt", "Form35", Route::List1},
    {"lomikamenovité.txt", "Form35", Route::List1},
    {"merlíkovité.txt", "Form35", Route::List1},
    {"mořenovité.txt", "Form35", Route::List1},
    {"netýkavkovité.txt", "Form35", Route::List1},
    {"pivoňkovité.txt", "Form35", Route::List1},
    {"podražcovité.txt", "Form35", Route::List1},
    {"prvosenkovité.txt", "Form35", Route::List1},
    {"pryšcovité.txt", "Form35", Route::List1},
    {"pupalkovité.txt", "Form35", Route::List1},
    {"rdesnovité.txt", "Form35", Route::List1},
    {"slézovité.txt", "Form35", Route::List1},
    {"svlačcovité.txt", "Form35", Route::List1},
    {"šťavelovité.txt", "Form35", Route::List1},
    {"štětkovité.txt", "Form35", Route::List1},
    {"tlusticovité.txt", "Form35", Route::List1},
    {"toješťovité.txt", "Form35", Route::List1},
    {"třezalkovité.txt", "Form35", Route::List1},
    {"tykvovité.txt", "Form35", Route::List1},
    {"violkovité.txt", "Form35", Route::List1},
    {"zemědýmovité.txt", "Form35", Route::List1},
    {"zvonkovité.txt", "Form35", Route::List1},
    {"stružkovcovité.txt", "Form35", Route::List1},
    {"routovité.txt", "Form35", Route::List1},
    {"vachtovité.txt", "Form35", Route::List1},
    {"prustkovité.txt", "Form35", Route::List1},
    {"rosnatkovité.txt", "Form35", Route::List1},
    {"hořcovité.txt", "Form35", Route::List1},
};

// One expected row of the family jump, compared by index with finder::familyRows(). It is a
// separate type from RouteRow because a family is found by either of two names, not by the file
// that lists it.
struct FamilyRowCopy {
    // The whole text as the overview lists it, a bracketed second name included: "bobovité
    // (motýlokvěté)" is one name, and "bobovité" alone is not the text of that row.
    const char* czech;
    // Empty for the first 21 rows, which can be found by their Czech name only. The spelling is
    // compared letter by letter with the program's, so a change here needs the same change there.
    const char* latin;
    const char* window;
    // Tells what goes along with the opened window: the family itself, a request flag that the
    // chapter honours while it loads, or nothing.
    FamilyRoute route;
};

// One-letter names for the three routes keep each family on a single line of the table below,
// where the columns can be compared by eye.
constexpr FamilyRoute H = FamilyRoute::HandOff;
constexpr FamilyRoute F = FamilyRoute::Flag;
constexpr FamilyRoute S = FamilyRoute::Show;

// Copied from the documentation of the family jump.
const FamilyRowCopy kFamilies[] = {
    {"chřestovité", "", "Form38", H},
    {"amarylkovité", "", "Form38", H},
    {"arekovité", "", "Form38", H},
    {"áronovité", "", "Form38", H},
    {"banánovité", "", "Form38", H},
    {"broméliovité", "", "Form38", H},
    {"blahočetovité", "", "Form36", H},
    {"borovicovité", "", "Form36", H},
    {"cypřišovité", "", "Form36", H},
    {"kosatcovité", "", "Form38", H},
    {"liliovité", "", "Form38", H},
    {"lipnicovité", "", "Form38", H},
    {"orobincovité", "", "Form38", H},
    {"osladičovité", "", "Form41", S},
    {"přesličkovité", "", "Form40", S},
    {"tisovcovité", "", "Form36", H},
    {"vstavačovité", "", "Form38", H},
    {"žlutokapovité", "", "Form38", H},
    {"ocúnovité", "", "Form38", H},
    {"sítinovité", "", "Form38", H},
    {"šáchorovité", "", "Form38", H},
    {"aralkovité", "Araliaceae", "Form20", F},
    {"bezovité", "Sambucaceae", "Form20", F},
    {"bobovité (motýlokvěté)", "Fabaceae", "Form5", S},
    {"brukvovité (křížaté)", "Brassicaceae", "Form11", S},
    {"brutnákovité (drsnolisté)", "Boraginaceae", "Form6", S},
    {"břízovité", "Betulaceae", "Form20", F},
    {"bukovité", "Fagaceae", "Form20", F},
    {"dřišťálovité", "Berberidaceae", "Form20", F},
    {"hluchavkovité (pyskaté)", "Lamiaceae", "Form29", S},
    {"hvězdnicovité (složnokvěté)", "Asteraceae", "Form30", S},
    {"hvozdíkovité", "Caryophyllaceae", "Form35", F},
    {"javorovité", "Aceraceae", "Form20", F},
    {"jesencovité", "Celastraceae", "Form20", F},
    {"jilmovité", "Ulmaceae", "Form20", F},
    {"jírovcovité", "Hippocastanaceae", "Form20", F},
    {"jitrocelovité", "Plantaginaceae", "Form35", F},
    {"kakostovité", "Geraniaceae", "Form35", F},
    {"konopovité", "Cannabaceae", "Form35", F},
    {"kopřivovité", "Urticaceae", "Form35", F},
    {"krtičníkovité", "Scrophulariaceae", "Form35", F},
    {"kyprejovité", "Lythraceae", "Form35", F},
    {"laskavcovité", "Amaranthaceae", "Form35", F},
    {"ledvinovníkovité", "Anacardiaceae", "Form20", F},
    {"leknínovité", "Nymphaeaceae", "Form35", F},
    {"lichořeřišnicovité", "Trapeolaceae", "Form35", F},
    {"lilkovité", "Solanaceae", "Form31", S},
    {"lípovité", "Tiliaceae", "Form20", F},
    {"lískovité", "Corylaceae", "Form20", F},
    {"lnovité", "Linaceae", "Form35", F},
    {"makovité", "Papaveraceae", "Form32", S},
    {"merlíkovité", "Chenopodiaceae", "Form35", F},
    {"miříkovité (okoličnaté)", "Apiaceae", "Form34", S},
    {"morušovníkovité", "Moraceae", "Form20", F},
    {"mořenovité", "Rubiacae", "Form35", F},
    {"netýkavkovité", "Balsaminaceae", "Form35", F},
    {"ochmetovité", "Loranthaceae", "Form20", F},
    {"olivovníkovité", "Oleaceae", "Form20", F},
    {"ořešákovité", "Juglandaceae", "Form20", F},
    {"pivoňkovité", "Paeoniaceae", "Form35", F},
    {"platanovité", "Platanaceae", "Form20", F},
    {"podražcovité", "Aristolochiaceae", "Form35", F},
    {"prvosenkovité", "Primulaceae", "Form35", F},
    {"pryskyřníkovité", "Ranunculaceae", "Form33", S},
    {"pryšcovité", "Euphorbiaceae", "Form35", F},
    {"pupalkovité", "Onagraceae", "Form35", F},
    {"rdesnovité", "Polygonaceae", "Form35", F},
    {"révovité", "Vitaceae", "Form20", F},
    {"růžovité", "Rosaceae", "Form27", S},
    {"slézovité", "Malvaceae", "Form35", F},
    {"srstkovité", "Grossulariaceae", "Form20", F},
    {"svlačcovité", "Convolvulaceae", "Form35", F},
    {"šácholanovité", "Magnoliaceae", "Form20", F},
    {"štětkovité", "Dipsacaceae", "Form35", F},
    {"toješťovité", "Apocynaceae", "Form20", F},
    {"trubačovité", "Bignoniaceae", "Form20", F},
    {"třezalkovité", "Hypericaceae", "Form35", F},
    {"tykvovité", "Cucurbitaceae", "Form35", F},
    {"vilínovité", "Hamamelidaceae", "Form20", F},
    {"violkovité", "Violaceae", "Form35", F},
    {"vrabečnicovité", "Thymelaeaceae", "Form20", F},
    {"vrbovité", "Salicaceae", "Form20", F},
    {"vřesovcovité", "Ericaceae", "Form20", F},
    {"zemědýmovité", "Fumariaceae", "Form35", F},
    {"zimolezovité", "Caprifoliaceae", "Form20", F},
    {"zvonkovité", "Campanulaceae", "Form35", F},
    {"šťavelovité", "Oxalidaceae", "Form35", F},
    {"lomikamenovité", "Saxifragaceae", "Form35", F},
    {"tlusticovité", "Crassulaceae", "Form35", F},
    {"stružkovcovité", "Hydrophyllaceae", "Form35", F},
    {"hlošinovité", "Elaeagnaceae", "Form20", F},
    {"hortenziovité", "Hydrangeaceae", "Form20", F},
    {"routovité", "Rutaceae", "Form20", F},
    {"vachtovité", "Menyanthaceae", "Form35", F},
    {"prustkovité", "Hippuridaceae", "Form35", F},
    {"rosnatkovité", "Droseraceae", "Form35", F},
    {"hořcovité", "Gentianaceae", "Form35", F},
};

// The generated list files by their path below soubory/seznamy/.
QHash<QString, QStringList> generatedLists() {
    // Builds the lists in memory and reads nothing from an installed content tree, so the checks
    // follow the generator itself. The key is the path with its subfolder, such as
    // "klíč/květen.txt". Asking the hash for an unknown name yields an empty list, not an error,
    // so callers have to test for the name or for emptiness themselves.
    QHash<QString, QStringList> out;
    for (const content::ListFile& l :
         content::buildLists(content::readFlora(), content::readFamilies()))
        out.insert(l.name, l.lines);
    return out;
}

}  // namespace

// Checks on tables and calculations alone: no window is opened and no fixture is needed. A slot
// ending in _data supplies the rows for the slot of the same name without that ending, and the
// column names have to match those given to QFETCH.
class KeyTables : public QObject {
    Q_OBJECT
  private slots:
    // Compares position by position, so the order counts as much as the content. A failed QCOMPARE
    // leaves the slot, which is why the sizes come first: the loop can then index kRoutes without
    // running past its end.
    void keyRoutingTableIsTheDocumentedOne() {
        const auto& rows = finder::keyRoutes();
        QCOMPARE(rows.size(), std::size(kRoutes));
        for (size_t i = 0; i < rows.size(); ++i) {
            // Row number counted from 1, shown when a check fails: index 0 is reported as 1, the
            // first line of kRoutes.
            const QByteArray at = QByteArray::number(int(i) + 1);
            QVERIFY2(rows[i].file == QString::fromUtf8(kRoutes[i].file), at);
            QVERIFY2(rows[i].window == QLatin1String(kRoutes[i].window), at);
            QVERIFY2(rows[i].route == kRoutes[i].route, at);
            // The comparison above cannot notice a window name misspelt in both tables; this one
            // asks the program's own register of windows.
            QVERIFY2(core::isWindowName(rows[i].window), at);
        }
    }

    // Works like the routing check, with both names compared. Window names are not looked up
    // again: every window used in kFamilies also occurs in kRoutes, where each is checked against
    // the register.
    void familyRoutingTableIsTheDocumentedOne() {
        const auto& rows = finder::familyRows();
        QCOMPARE(rows.size(), std::size(kFamilies));
        for (size_t i = 0; i < rows.size(); ++i) {
            // The Czech name joins the row number in the message, for example "22 aralkovité",
            // because a number alone is hard to find in a table of this length.
            const QByteArray at = QByteArray::number(int(i) + 1) + " " + kFamilies[i].czech;
            QVERIFY2(rows[i].czech == QString::fromUtf8(kFamilies[i].czech), at);
            QVERIFY2(rows[i].latin == QString::fromUtf8(kFamilies[i].latin), at);
            QVERIFY2(rows[i].window == QLatin1String(kFamilies[i].window), at);
            QVERIFY2(rows[i].route == kFamilies[i].route, at);
        }
    }

    // The czech column holds the name of the row that should be found. Empty means that no row may
    // be found, which is unambiguous because each row of the table has a Czech name.
    void familyLinesMatchByEitherName_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("czech");
        QTest::newRow("Czech") << QString::fromUtf8("bukovité") << QString::fromUtf8("bukovité");
        QTest::newRow("Latin") << QString("Fagaceae") << QString::fromUtf8("bukovité");
        // The lookup compares with the table's own text, so the line has to carry the spelling of
        // the table to reach mořenovité.
        QTest::newRow("spelt as listed") << QString("Rubiacae") << QString::fromUtf8("mořenovité");
        QTest::newRow("monocots by Czech only")
            << QString::fromUtf8("liliovité") << QString::fromUtf8("liliovité");
        QTest::newRow("no such family") << QString("Rosales") << QString();
        // Guards the rows without a Latin name. If an empty line were simply compared with both
        // names, it would equal the empty Latin field of the first row and lead to chřestovité.
        QTest::newRow("empty line") << QString() << QString();
        // Differs from the "Fagaceae" row in its first letter only, and must find nothing.
        QTest::newRow("case counts") << QString("fagaceae") << QString();
    }
    void familyLinesMatchByEitherName() {
        QFETCH(QString, line);
        QFETCH(QString, czech);
        // The result is a pointer, null when neither name matches. Null is turned into an empty
        // string here, so that one comparison covers both outcomes.
        const finder::FamilyRow* row = finder::familyRow(line);
        QCOMPARE(row ? row->czech : QString(), czech);
    }

    // Every candidate that a criterion can list on the generated content is a line of some
    // routing file, so the jump always opens a chapter.
    void everyCandidateReachesAChapter() {
        // The lists are generated once and serve both sides of the check: the names that the
        // routing files contain, and the names that the criteria can offer.
        const QHash<QString, QStringList> lists = generatedLists();
        QSet<QString> routed;
        for (const finder::KeyRoute& r : finder::keyRoutes()) {
            // Without this check a misnamed routing file would add no lines, and the fault would
            // show only later as a row of lost plants.
            QVERIFY2(lists.contains(r.file), qPrintable("not generated: " + r.file));
            for (const QString& line : lists.value(r.file)) routed.insert(line);
        }
        QStringList files;
        // The user's own selection is left out because its file is made by the user and not
        // generated. The other criteria are asked for all twelve months, so that each month's list
        // is covered; one that ignores the month returns the same files twelve times.
        for (const finder::Criterion& c : finder::criteria())
            if (c.source != finder::Source::Selection)
                for (int m = 1; m <= 12; ++m) files << finder::criterionFiles(c, m);
        // The threat classes are picked from a box of their own and are not among the criteria, so
        // their files are put together here: stem "c1" gives soubory/seznamy/klíč/c1.txt.
        for (const finder::ThreatClass& t : finder::threatClasses())
            files << QStringLiteral("soubory/seznamy/klíč/") + QString::fromUtf8(t.stem) + ".txt";
        // Removes the repeats from the twelve months, so each file is read once and its lines are
        // counted once.
        files.removeDuplicates();
        QStringList lost;
        int candidates = 0;
        for (const QString& path : files) {
            // The criteria give paths from the program folder, while the hash is keyed below
            // soubory/seznamy/. Cutting the 16 characters of that prefix turns
            // "soubory/seznamy/klíč/květen.txt" into "klíč/květen.txt".
            const QString name = path.mid(QStringLiteral("soubory/seznamy/").size());
            QVERIFY2(lists.contains(name), qPrintable("not generated: " + name));
            for (const QString& line : lists.value(name)) {
                ++candidates;
                // Gathers the failures instead of stopping at the first, so that one run names
                // each plant without a chapter together with the file that offers it.
                if (!routed.contains(line)) lost << name + ": " + line;
            }
        }
        // With empty lists nothing could be lost and the test would pass without having checked a
        // single name.
        QVERIFY(candidates > 0);
        lost.removeDuplicates();
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(", ")));
    }

    // The same idea for the family jump: each line of the overview's files has to be found by
    // familyRow, under its Czech or its Latin name.
    void everyListedFamilyReachesAChapter() {
        const QHash<QString, QStringList> lists = generatedLists();
        QStringList lost;
        for (const QString& f : finder::familyListFiles()) {
            // An unknown name and an empty file both give an empty list here, so this one check
            // catches either.
            QVERIFY2(!lists.value(f).isEmpty(), qPrintable(f));
            for (const QString& line : lists.value(f))
                if (!finder::familyRow(line)) lost << line;
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(", ")));
    }

    // The option number is the one in the window's OptionN controls. The first and last file
    // together with the count pin down the order of reading without listing the files between
    // them.
    void criteriaReadTheirFilesInOrder_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("white") << 2 << 1 << 1 << QString::fromUtf8("klíč/květy bílé.txt")
                               << QString::fromUtf8("klíč/květy bílé.txt");
        // Seven files for one criterion: the trees come first and the conifer family tisovcovité
        // closes the row.
        QTest::newRow("trees and shrubs") << 6 << 1 << 7 << QString::fromUtf8("stromy.txt")
                                          << QString::fromUtf8("tisovcovité.txt");
        QTest::newRow("in flower in May") << 7 << 5 << 1 << QString::fromUtf8("klíč/květen.txt")
                                          << QString::fromUtf8("klíč/květen.txt");
        // The upper end of the month range, which a month index shifted by one would miss.
        QTest::newRow("in flower in December")
            << 7 << 12 << 1 << QString::fromUtf8("klíč/prosinec.txt")
            << QString::fromUtf8("klíč/prosinec.txt");
        QTest::newRow("all plants") << 13 << 1 << 73 << QString::fromUtf8("mechorosty.txt")
                                    << QString::fromUtf8("hořcovité.txt");
    }
    void criteriaReadTheirFilesInOrder() {
        QFETCH(int, option);
        QFETCH(int, month);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The pointer is used unchecked, so a row may only name an option that exists. The size is
        // compared before first() and last() are called, since neither may be called on an empty
        // list.
        const QStringList files = finder::criterionFiles(*finder::criterion(option), month);
        QCOMPARE(files.size(), count);
        QCOMPARE(files.first(), "soubory/seznamy/" + first);
        QCOMPARE(files.last(), "soubory/seznamy/" + last);
        QCOMPARE(finder::criterionListStems().size(), 26);
    }

    // Sizes are in twips, 15 to a pixel. An expected -1 means that the run set no such value,
    // either because the design value stands or because the run stopped before that step.
    void layout_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<double>("notesWidth");
        QTest::addColumn<double>("listHeight");
        QTest::addColumn<double>("jumpHeight");  // -1: left as designed
        QTest::addColumn<double>("buttonPoints");
        QTest::addColumn<double>("headingPoints");
        QTest::newRow("base size")
            << 15240.0 << 11265.0 << "Debian" << true << 2300.0 << 6240.0 << -1.0 << 10.0 << 14.0;
        // Not all of the extra width goes to the notes: 1500 more outside gives them 1000 more,
        // from 2300 to 3300. Both fonts grow too, the button by one point and the heading by two.
        QTest::newRow("1500 wider")
            << 16740.0 << 11265.0 << "Debian" << true << 3300.0 << 6240.0 << -1.0 << 11.0 << 16.0;
        // The outer width includes the frame, and the frame depends on the system: 15120 here has
        // to give the same controls as 15240 on Debian.
        QTest::newRow("XP base is narrower") << 15120.0 << 11265.0 << "Windows XP" << true << 2300.0
                                             << 6240.0 << -1.0 << 10.0 << 14.0;
        // The 1000 of extra height goes in full to the list, 6240 to 7240, and to the button
        // beside it, which the design makes 615 high: 615 + 1000 = 1615.
        QTest::newRow("taller grows the jump button")
            << 15240.0 << 12265.0 << "Debian" << true << 2300.0 << 7240.0 << 1615.0 << 10.0 << 14.0;
        QTest::newRow("shorter keeps the jump button")
            << 15240.0 << 10265.0 << "Debian" << true << 2300.0 << 5240.0 << -1.0 << 10.0 << 14.0;
        // Too narrow for the notes box: the very first step is refused, nothing moves.
        QTest::newRow("far too narrow")
            << 11000.0 << 11265.0 << "Debian" << false << -1.0 << -1.0 << -1.0 << -1.0 << -1.0;
        // Wide enough, far too low: the widths stand, the list's height ends the run.
        QTest::newRow("far too low")
            << 15240.0 << 4000.0 << "Debian" << false << 2300.0 << -1.0 << -1.0 << -1.0 << -1.0;
    }
    void layout() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, os);
        QFETCH(bool, complete);
        QFETCH(double, notesWidth);
        QFETCH(double, listHeight);
        QFETCH(double, jumpHeight);
        QFETCH(double, buttonPoints);
        QFETCH(double, headingPoints);
        using P = ui::LayoutProperty;
        // A pure calculation: it returns the steps and fonts to apply and touches no control, so
        // it can be tested without a window.
        const ui::LayoutResult r =
            finder::keyLayout({.outerWidth = width, .outerHeight = height, .osName = os});
        QCOMPARE(r.complete, complete);
        QCOMPARE(ui::layoutValue(r, "RichTextBox4", P::Width), notesWidth);
        QCOMPARE(ui::layoutValue(r, "List1", P::Height), listHeight);
        QCOMPARE(ui::layoutValue(r, "Command2", P::Height), jumpHeight);
        // Starting at -1 makes a font that was never set read like a size that was never set. If a
        // control occurs twice in the list, the later entry counts.
        double button = -1, heading = -1;
        for (const ui::LayoutFont& f : r.fonts) {
            if (f.control == "Command2") button = f.points;
            if (f.control == "Label2") heading = f.points;
        }
        QCOMPARE(button, buttonPoints);
        QCOMPARE(heading, headingPoints);
        // A run that stopped set no size below zero.
        for (const ui::LayoutStep& s : r.steps)
            if (s.property == P::Width || s.property == P::Height) QVERIFY(s.value >= 0);
    }

    // The title box grows with the window only until it would reach the threat class box,
    // whose left edge stays; narrower, it shrinks as designed.
    void titleBoxStopsBeforeTheClasses_data() {
        // The outer widths of the pixel rows include a frame of 240: 1270 x 15 + 240 = 19290, and
        // 1920 x 15 + 240 = 29040. At 900 below the base the title gives up 300, from 9375 to
        // 9075.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("titleWidth");
        QTest::newRow("base") << 15240.0 << 9375.0;
        QTest::newRow("narrower") << 14340.0 << 9075.0;
        QTest::newRow("1270 pixels") << 19290.0 << 9375.0;
        QTest::newRow("1920 pixels") << 29040.0 << 9375.0;
    }
    void titleBoxStopsBeforeTheClasses() {
        QFETCH(double, width);
        QFETCH(double, titleWidth);
        using P = ui::LayoutProperty;
        const ui::LayoutResult r =
            finder::keyLayout({.outerWidth = width, .outerHeight = 11265, .osName = "Debian"});
        // A stopped run would leave values at -1, and the sums below would then compare
        // meaningless numbers.
        QVERIFY(r.complete);
        QCOMPARE(ui::layoutValue(r, "RichTextBox2", P::Width), titleWidth);
        // The title starts at 120 and the class box at 9600. At the base size the title ends at
        // 120 + 9375 = 9495, which leaves a gap of 105.
        QVERIFY(120 + titleWidth < 9600);
        // The class box itself still grows to the photo's right edge.
        QCOMPARE(9600 + ui::layoutValue(r, "Combo2", P::Width),
                 ui::layoutValue(r, "Picture1", P::Left) + 9615);
    }
};

// Starts the tests with a core application only, so they run without a display. A test that
// creates a widget belongs in a program started with QTEST_MAIN.
QTEST_GUILESS_MAIN(KeyTables)
#include "test_key_tables.moc"
