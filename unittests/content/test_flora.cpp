// The plant table and the content tree generated from it: every list the program reads is
// there, every line of it has its pictures and texts, the key criteria agree with the table,
// and the names the program's own tables give stand where those tables expect them.

#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <memory>

#include "common/app_folder.h"
#include "common/text_file.h"
#include "content/flora.h"
#include "content/lists.h"
#include "quizzes/fillin/fillin_table.h"
#include "support/fixture.h"

namespace {

// The catalogue as the custom tests and the games read it.
const char* const kCatalogue[] = {
    "mechorosty.txt",
    "plavuně.txt",
    "přesličky.txt",
    "kapradiny.txt",
    "nahosemenné.txt",
    "blahočetovité.txt",
    "borovicovité.txt",
    "cypřišovité.txt",
    "tisovcovité.txt",
    "chřestovité.txt",
    "amarylkovité.txt",
    "arekovité-palmy.txt",
    "áronovité.txt",
    "banánovité.txt",
    "broméliovité.txt",
    "kosatcovité.txt",
    "liliovité.txt",
    "lipnicovité.txt",
    "orobincovité.txt",
    "vstavačovité.txt",
    "žlutokapovité.txt",
    "ocúnovité.txt",
    "sítinovité.txt",
    "šáchorovité.txt",
    "bobovité vše.txt",
    "brutnákovité vše.txt",
    "brukvovité vše.txt",
    "hluchavkovité vše.txt",
    "hvězdnicovité vše.txt",
    "růžovité vše.txt",
    "dřeviny.txt",
    "lilkovité vše.txt",
    "makovité vše.txt",
    "pryskyřníkovité vše.txt",
    "miříkovité vše.txt",
    "hvozdíkovité.txt",
    "jitrocelovité.txt",
    "kakostovité.txt",
    "konopovité.txt",
    "kopřivovité.txt",
    "krtičníkovité.txt",
    "kyprejovité.txt",
    "laskavcovité.txt",
    "leknínovité.txt",
    "lichořeřišnicovité.txt",
    "lnovité.txt",
    "merlíkovité.txt",
    "mořenovité.txt",
    "netýkavkovité.txt",
    "pivoňkovité.txt",
    "podražcovité.txt",
    "prvosenkovité.txt",
    "pryšcovité.txt",
    "pupalkovité.txt",
    "rdesnovité.txt",
    "slézovité.txt",
    "svlačcovité.txt",
    "štětkovité.txt",
    "toješťovité.txt",
    "třezalkovité.txt",
    "tykvovité.txt",
    "violkovité.txt",
    "zemědýmovité.txt",
    "zvonkovité.txt",
    "šťavelovité.txt",
    "lomikamenovité.txt",
    "stružkovcovité.txt",
    "tlusticovité.txt",
    "routovité.txt",
    "vachtovité.txt",
    "prustkovité.txt",
    "rosnatkovité.txt",
};

// Files the key's jump reads to find the chapter of a candidate.
QStringList keyRoutingFiles() {
    // Built from the whole catalogue, so a list added there counts as a routing file too, unless
    // it is taken out by name below.
    QStringList out;
    for (const char* f : kCatalogue) out << QString::fromUtf8(f);
    // nahosemenné.txt is itself one of the criteria in keyFindsEveryCandidate. If it stayed here,
    // each of its plants would be found in the very list under test and that check could not fail.
    out.removeAll(QString::fromUtf8("nahosemenné.txt"));
    out.removeAll(QString::fromUtf8("plavuně.txt"));
    out.removeAll(QString::fromUtf8("kapradiny.txt"));
    // hořcovité.txt is not in the catalogue, so it has to be added by hand. The pojmy_ files stand
    // in for the three lists removed above: a plant that was only in one of those must now be
    // found in one of these or in another catalogue file.
    out << QString::fromUtf8("hořcovité.txt") << QString::fromUtf8("pojmy_jinany.txt")
        << QString::fromUtf8("pojmy_cykasy.txt") << QString::fromUtf8("pojmy_kapradiny.txt")
        << QString::fromUtf8("pojmy_plavuně.txt");
    return out;
}

// List files other windows read beyond the catalogue.
const char* const kOtherLists[] = {
    "hořcovité.txt",
    "bobovité plané.txt",
    "bobovité pěstované.txt",
    "brukvovité plané.txt",
    "brukvovité pěstované.txt",
    "brutnákovité plané.txt",
    "brutnákovité pěstované.txt",
    "hluchavkovité plané.txt",
    "hluchavkovité pěstované.txt",
    "hvězdnicovité plané.txt",
    "hvězdnicovité pěstované.txt",
    "lilkovité plané.txt",
    "lilkovité pěstované.txt",
    "makovité plané.txt",
    "makovité pěstované.txt",
    "miříkovité plané.txt",
    "miříkovité pěstované.txt",
    "pryskyřníkovité plané.txt",
    "pryskyřníkovité pěstované.txt",
    "růžovité plané.txt",
    "růžovité pěstované.txt",
    "ostatní plané.txt",
    "ostatní pěstované.txt",
    "ostatní čeledi.txt",
    "ostatní čeledi latinsky.txt",
    "dvouděložné.txt",
    "dvouděložné latinsky.txt",
    "jehličnany plané.txt",
    "jehličnany pěstované.txt",
    "jehličnany čeledi.txt",
    "jehličnany čeledi latinsky.txt",
    "jednoděložné plané.txt",
    "jednoděložné pěstované.txt",
    "jednoděložné čeledi.txt",
    "jednoděložné čeledi latinsky.txt",
    "stromy.txt",
    "keře.txt",
    "dřeviny čeledi.txt",
    "dřeviny čeledi latinsky.txt",
    "arekovité.txt",
    "plody_jedovaté.txt",
    "plody_exotické.txt",
    "plody_bobule.txt",
    "plody_peckovice.txt",
    "plody_měchýřek.txt",
    "plody_malvice.txt",
    "plody_plodenství.txt",
    "plody_souplodí.txt",
    "plody_nažka.txt",
    "plody_oříšek.txt",
    "plody_obilka.txt",
    "plody_lusk.txt",
    "plody_tobolka.txt",
    "plody_šešule.txt",
    "plody_šešulka.txt",
    "plody_tvrdka.txt",
    "dřevo jehličnaté.txt",
    "dřevol listnaté.txt",
    "dřevo vše.txt",
    "dřevo měkké.txt",
    "dřevo polotvrdé.txt",
    "dřevo tvrdé.txt",
    "dřevo kůra.txt",
    "teorie_biotopy.txt",
    "pojmy_bobovité.txt",
    "pojmy_brukvovité.txt",
    "pojmy_brutnákovité.txt",
    "pojmy_hluchavkovité.txt",
    "pojmy_hvězdnicovité.txt",
    "pojmy_stromy-keře.txt",
    "pojmy_lilkovité.txt",
    "pojmy_makovité.txt",
    "pojmy_pryskyřníkovité.txt",
    "pojmy_miříkovité.txt",
    "pojmy_růžovité.txt",
    "pojmy_jednoděložné.txt",
    "pojmy_jehličnany.txt",
    "pojmy_jinany.txt",
    "pojmy_cykasy.txt",
    "pojmy_mechorosty.txt",
    "pojmy_přesličky.txt",
    "pojmy_kapradiny.txt",
    "pojmy_plavuně.txt",
    "pojmy_teorie-buňka.txt",
    "pojmy_teorie-dřevo.txt",
    "pojmy_teorie-kořeny.txt",
    "pojmy_teorie-květy.txt",
    "pojmy_teorie-květenství.txt",
    "pojmy_teorie-listy.txt",
    "pojmy_teorie-opylení.txt",
    "pojmy_teorie-plody.txt",
    "pojmy_teorie-stonky.txt",
    "pojmy_teorie-ochrana.txt",
    "pojmy_teorie-flavinka.txt",
    "pojmy_teorie-biotopy.txt",
    "klíč/květy žluté.txt",
    "klíč/květy bílé.txt",
    "klíč/květy růžové.txt",
    "klíč/květy fialové.txt",
    "klíč/květy modré.txt",
    "klíč/květy nenápadné.txt",
    "klíč/rostliny pokojové.txt",
    "klíč/rostliny léčivé.txt",
    "klíč/rostliny užitkové.txt",
    "klíč/rostliny jedovaté.txt",
    "klíč/leden.txt",
    "klíč/únor.txt",
    "klíč/březen.txt",
    "klíč/duben.txt",
    "klíč/květen.txt",
    "klíč/červen.txt",
    "klíč/červenec.txt",
    "klíč/srpen.txt",
    "klíč/září.txt",
    "klíč/říjen.txt",
    "klíč/listopad.txt",
    "klíč/prosinec.txt",
    "klíč/c1.txt",
    "klíč/c2.txt",
    "klíč/c3.txt",
    "klíč/c4.txt",
};

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row. The members are set once in initTestCase and
// only read after that, so no test depends on what another one did.
class Flora : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::Fixture> f_;
    // Rows in table order. plant() hands out pointers into this vector, so it must not grow or be
    // reassigned once the tests run.
    std::vector<content::Plant> plants_;
    // What the generator meant to write. The tests hold it against what lines() reads back from
    // disk.
    std::vector<content::ListFile> lists_;
    // Folder of the list files. Names are appended to it directly, so it has to end in a slash.
    QString seznamy_;

    // Linear search by exact name, case included. The pointer belongs to plants_ and must not be
    // deleted.
    const content::Plant* plant(const QString& name) const {
        for (const content::Plant& p : plants_)
            if (p.name == name) return &p;
        // Null means that no row has this name; callers test for it before they use the result.
        return nullptr;
    }
    // Reads the file anew on each call, so a test sees the written file and not the lists in
    // memory. The name may hold a subfolder, as in "klíč/leden.txt".
    QStringList lines(const QString& list) const { return common::readLines(seznamy_ + list); }
    // Found as the program finds it, in any case: plants spelled twice share their files.
    bool has(const QString& relative) const {
        // The path starts at the fixture's root, so callers spell out "soubory/..." in full,
        // unlike lines(), which starts in the list folder.
        return QFileInfo::exists(common::resolvePath(f_->root(), relative));
    }

  private slots:
    // Qt Test calls this once, before any test and before any _data slot. The order matters: the
    // lists are built from the plant table, and both must exist before the tree is written from
    // them.
    void initTestCase() {
        f_ = std::make_unique<testing::Fixture>();
        plants_ = content::readFlora();
        lists_ = content::buildLists(plants_, content::readFamilies());
        // The lists and the items' files go under the same root, which is what lets the tests go
        // from a line in a list to the pictures and texts it needs.
        content::writeLists(f_->root(), lists_);
        content::writeItemContent(f_->root(), plants_);
        seznamy_ = f_->path("soubory/seznamy/");
    }
    // Lets the fixture go as soon as the last test is done, not when the test object is destroyed.
    void cleanupTestCase() { f_.reset(); }

    // Checks the rows alone, without the generated files, so a failure here points at the table
    // itself.
    void tableRowsAreSound() {
        QSet<QString> seen;
        for (const content::Plant& p : plants_) {
            // The comparison is exact: two names that differ only in case both pass.
            // extraPicturesFollowTheTable deals with such pairs.
            QVERIFY2(!seen.contains(p.name), qPrintable("twice in the table: " + p.name));
            seen.insert(p.name);
            // These three are required. Colour, uses, months, protection and fruit may be empty,
            // and nothing here asks for them.
            QVERIFY2(!p.latin.isEmpty() && !p.family.isEmpty() && !p.chapters.isEmpty(),
                     qPrintable(p.name));
            // Months count from 1, January, to 12, December; criterionFactsHold relies on the same
            // numbering. A plant with no months passes, since the loop then has nothing to check.
            for (int m : p.months) QVERIFY2(m >= 1 && m <= 12, qPrintable(p.name));
        }
    }

    // One row for each name, so a missing file fails alone and the others are still checked. The
    // raw UTF-8 name serves as the tag and the decoded one as the value.
    void namedListExists_data() {
        QTest::addColumn<QString>("list");
        for (const char* l : kCatalogue) QTest::newRow(l) << QString::fromUtf8(l);
        for (const char* l : kOtherLists) QTest::newRow(l) << QString::fromUtf8(l);
    }
    void namedListExists() {
        QFETCH(QString, list);
        // Asks for the exact name and does not go through has(), so on a file system that tells
        // case apart the spelling must match too. Only existence counts here; an empty file
        // passes.
        QVERIFY2(QFileInfo::exists(seznamy_ + list), qPrintable(list));
    }

    // Each list file is Windows-1250 with CR LF and holds what the generator meant it to.
    void listFileRoundTrips_data() {
        // Rows carry an index and not the ListFile, because an int needs no registration with Qt's
        // type system. lists_ is already filled when this runs, so the index stays valid for the
        // test.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(lists_.size()); ++i)
            QTest::newRow(qPrintable(lists_[size_t(i)].name)) << i;
    }
    void listFileRoundTrips() {
        QFETCH(int, index);
        const content::ListFile& l = lists_[size_t(index)];
        // Compares the whole list, so order and repeated lines count as well as the names.
        QCOMPARE(lines(l.name), l.lines);
        const QByteArray raw = common::readBytes(seznamy_ + l.name);
        // Every line, the last included, must end in CR LF: three lines give three pairs, and an
        // empty list gives none.
        QCOMPARE(raw.count("\r\n"), qsizetype(l.lines.size()));
        // In UTF-8 the letters á, é, í, ó, ú and ý all start with byte C3, as á does with C3 A1.
        // In Windows-1250 á is the single byte E1, and C3 is a letter Czech does not use, so no
        // Czech name can set this off by chance.
        QVERIFY(!raw.contains("\xc3"));  // no UTF-8 lead byte of a Czech letter
    }

    // Takes the same rows, one index for each list file, so the two tests always cover the same
    // lists.
    void everyLineHasItsFiles_data() { listFileRoundTrips_data(); }
    void everyLineHasItsFiles() {
        QFETCH(int, index);
        const content::ListFile& l = lists_[size_t(index)];
        using K = content::ItemKind;
        // Takes the names from disk, not from l.lines, so the paths are built from what a reader
        // of the file would get.
        for (const QString& n : lines(l.name)) {
            QStringList need;
            // The kind of the list, not the name on the line, decides which files a line needs.
            // The same name can therefore need different files in different lists.
            switch (l.kind) {
                // A plant in a fruit list needs its fruit picture and fruit text, and through the
                // fall-through all that a plant needs: seven files in all.
                case K::Fruit:
                    need << "soubory/plod_" + n + ".jpg"
                         << "soubory/texty/plod_" + n + ".rtf";
                    [[fallthrough]];
                case K::Plant:
                    // Three sizes of the picture and two texts, the second in a folder of its own.
                    // The name is the same in all five paths; only folder and extension differ.
                    need << "soubory/" + n + ".jpg"
                         << "soubory/small/" + n + ".jpg"
                         << "soubory/mini/" + n + ".jpg"
                         << "soubory/texty/" + n + ".rtf"
                         << QString::fromUtf8("soubory/texty/hádej/") + n + ".rtf";
                    break;
                // A line here names another list: "arekovité" needs soubory/seznamy/arekovité.txt.
                // This keeps a family from being offered without a list behind it.
                case K::Family:
                    need << "soubory/seznamy/" + n + ".txt";
                    break;
                // Picture and text both carry the prefix 25_, which keeps them apart from the
                // files of a plant of the same name.
                case K::Wood:
                    need << "soubory/25_" + n + ".jpg"
                         << "soubory/texty/25_" + n + ".rtf";
                    break;
                // Only the first picture carries the kura_ prefix. The second picture and the text
                // have the plain name, with _2 added for the picture.
                case K::Bark:
                    need << "soubory/kura_" + n + ".jpg"
                         << "soubory/" + n + "_2.jpg"
                         << "soubory/texty/" + n + ".rtf";
                    break;
                // Two full-size pictures and a text. Unlike a plant, a biotope needs no small or
                // mini picture.
                case K::Biotope:
                    need << "soubory/" + n + ".jpg"
                         << "soubory/" + n + "_2.jpg"
                         << "soubory/texty/" + n + ".rtf";
                    break;
                // Terms ask for no files, so the list of needed paths stays empty and the loop
                // below passes.
                case K::Term:
                    break;
            }
            // The message gives both the list and the file, since one name can stand in many
            // lists. The first missing file ends the row.
            for (const QString& file : need) QVERIFY2(has(file), qPrintable(l.name + ": " + file));
        }
    }

    // Tests both ways: a picture the table promises must be there, and one it does not promise
    // must not.
    void extraPicturesFollowTheTable() {
        QSet<QString> seen;
        for (const content::Plant& p : plants_) {
            // A later spelling in other case has the files of the first.
            if (seen.contains(p.name.toCaseFolded())) continue;
            // Folded to one case because has() ignores case too. Without the skip, a second
            // spelling with its own picture count would be held against the files of the first.
            seen.insert(p.name.toCaseFolded());
            // The first picture has no number, so extra ones start at _2. With extraPictures = 2
            // the limit is 3: _2 and _3 must exist, _4 and _5 must not. With 0 the limit is 1 and
            // none of the four may exist.
            for (int i = 2; i <= 5; ++i)
                QCOMPARE(has(QString("soubory/%1_%2.jpg").arg(p.name).arg(i)),
                         i <= p.extraPictures + 1);
            // A fruit picture exists exactly when the table gives the plant a fruit.
            QCOMPARE(has("soubory/plod_" + p.name + ".jpg"), !p.fruit.isEmpty());
        }
    }

    // One plant stands for all the texts; its name has letters outside ASCII, which makes the
    // escaping visible.
    void descriptionIsRtf() {
        const QByteArray rtf =
            common::readBytes(f_->path(QString::fromUtf8("soubory/texty/jetel luční.rtf")));
        // The header has to name code page 1250, and the closing brace checked next ends the group
        // opened here; a text cut short would lack it.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
        QVERIFY(rtf.endsWith("}"));
        QVERIFY(rtf.contains("Trifolium pratense"));
        QVERIFY(rtf.contains("lu\\u269?n\\u237?"));  // "luční"
    }

    // A plant under a colour, use, month or protection file has that fact in the table.
    void criterionFactsHold_data() {
        QTest::addColumn<QString>("list");
        // Names the member of the plant to look at; the strings used here must match those tested
        // in criterionFactsHold.
        QTest::addColumn<QString>("field");
        // Alternatives: a plant holds if any one of them fits.
        QTest::addColumn<QStringList>("values");
        // Calendar order matters, since the loop below turns the position into the month number
        // and the name into the file name.
        const QStringList months = {QString::fromUtf8("leden"),    QString::fromUtf8("únor"),
                                    QString::fromUtf8("březen"),   QString::fromUtf8("duben"),
                                    QString::fromUtf8("květen"),   QString::fromUtf8("červen"),
                                    QString::fromUtf8("červenec"), QString::fromUtf8("srpen"),
                                    QString::fromUtf8("září"),     QString::fromUtf8("říjen"),
                                    QString::fromUtf8("listopad"), QString::fromUtf8("prosinec")};
        // One file serves two colours of the table, so an orange flower is right in the yellow
        // list. The pink list takes in red in the same way.
        QTest::newRow("yellow") << QString::fromUtf8("klíč/květy žluté.txt") << "colour"
                                << QStringList{QString::fromUtf8("žlutá"),
                                               QString::fromUtf8("oranžová")};
        QTest::newRow("white") << QString::fromUtf8("klíč/květy bílé.txt") << "colour"
                               << QStringList{QString::fromUtf8("bílá")};
        QTest::newRow("pink") << QString::fromUtf8("klíč/květy růžové.txt") << "colour"
                              << QStringList{QString::fromUtf8("růžová"),
                                             QString::fromUtf8("červená")};
        QTest::newRow("violet") << QString::fromUtf8("klíč/květy fialové.txt") << "colour"
                                << QStringList{QString::fromUtf8("fialová")};
        QTest::newRow("blue") << QString::fromUtf8("klíč/květy modré.txt") << "colour"
                              << QStringList{QString::fromUtf8("modrá")};
        QTest::newRow("plain") << QString::fromUtf8("klíč/květy nenápadné.txt") << "colour"
                               << QStringList{QString::fromUtf8("nenápadná")};
        // From here on the field is "use", which is tested by membership, as a plant can have
        // several uses: one that is both medicinal and poisonous may stand in both lists.
        QTest::newRow("medicinal") << QString::fromUtf8("klíč/rostliny léčivé.txt") << "use"
                                   << QStringList{QString::fromUtf8("léčivá")};
        QTest::newRow("poisonous") << QString::fromUtf8("klíč/rostliny jedovaté.txt") << "use"
                                   << QStringList{QString::fromUtf8("jedovatá")};
        QTest::newRow("useful") << QString::fromUtf8("klíč/rostliny užitkové.txt") << "use"
                                << QStringList{QString::fromUtf8("užitková")};
        QTest::newRow("house") << QString::fromUtf8("klíč/rostliny pokojové.txt") << "use"
                               << QStringList{QString::fromUtf8("pokojová")};
        // A fruit list outside the key's folder, held to the same fact as the key's list of
        // poisonous plants.
        QTest::newRow("poisonous fruit") << QString::fromUtf8("plody_jedovaté.txt") << "use"
                                         << QStringList{QString::fromUtf8("jedovatá")};
        // Position 0 gives klíč/leden.txt with the value "1", position 11 gives klíč/prosinec.txt
        // with "12". The added one turns the index into the table's numbering.
        for (int m = 0; m < 12; ++m)
            QTest::newRow(qPrintable(months[m])) << QString::fromUtf8("klíč/") + months[m] + ".txt"
                                                 << "month" << QStringList{QString::number(m + 1)};
        // The file name has a small c and the table a capital one: klíč/c1.txt goes with the value
        // "C1".
        for (int c = 1; c <= 4; ++c)
            QTest::newRow(qPrintable(QString("c%1").arg(c)))
                << QString("klíč/c%1.txt").arg(c) << "protection"
                << QStringList{QString("C%1").arg(c)};
    }
    // Works from the list to the table only: each plant listed must have the fact. A plant that
    // has the fact but is not listed goes unnoticed here.
    void criterionFactsHold() {
        QFETCH(QString, list);
        QFETCH(QString, field);
        QFETCH(QStringList, values);
        const QStringList names = lines(list);
        // Without this an empty list would pass, as the loop below would have nothing to test.
        QVERIFY2(!names.isEmpty(), qPrintable(list));
        for (const QString& n : names) {
            const content::Plant* p = plant(n);
            // QVERIFY2 leaves the function when it fails, so the pointer is never null in the
            // lines below.
            QVERIFY2(p, qPrintable(list + ": not in the table: " + n));
            // Becomes true once any value fits and then stays so. A field name that matches none
            // of the four tests leaves it false, and the row fails.
            bool holds = false;
            for (const QString& v : values) {
                if (field == "colour") holds |= p->colour == v;
                if (field == "use") holds |= p->uses.contains(v);
                // Values are strings for all fields, so the month is turned back into a number:
                // "9" becomes 9.
                if (field == "month") holds |= p->months.contains(v.toInt());
                if (field == "protection") holds |= p->protection == v;
            }
            QVERIFY2(holds, qPrintable(list + ": " + n));
        }
    }

    // The key opens a chapter for a candidate only through its routing files, so every
    // candidate of every criterion must stand in one of them.
    void keyFindsEveryCandidate() {
        // The union of all routing files. Which file a plant is in does not matter, only that it
        // is in at least one; the set also makes the many lookups below cheap.
        QSet<QString> routed;
        for (const QString& f : keyRoutingFiles())
            for (const QString& n : lines(f)) routed.insert(n);
        // These three criteria lie outside the klíč folder, so the prefix test below would miss
        // them.
        QStringList criteria = {QString::fromUtf8("stromy.txt"), QString::fromUtf8("keře.txt"),
                                QString::fromUtf8("nahosemenné.txt")};
        // Compares the UTF-8 bytes of the path's start, which picks out the files in the klíč
        // folder. A new criterion file added to kOtherLists is therefore covered without a change
        // here.
        for (const char* l : kOtherLists)
            if (QByteArray(l).startsWith("klí")) criteria << QString::fromUtf8(l);
        // Goes criterion by criterion, without merging them first, so that the message can tell
        // which list holds the plant.
        for (const QString& c : criteria)
            for (const QString& n : lines(c))
                QVERIFY2(routed.contains(n), qPrintable(c + ": the key cannot open " + n));
    }

    // Draws need enough plants: 20 for the custom tests, 15 pairs for the memory game.
    void listsAreLargeEnough_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("minimum");
        // Every list in this block must reach the 20 that a custom test draws.
        for (const char* l : {"klíč/květy žluté.txt",
                              "klíč/květy bílé.txt",
                              "klíč/květy růžové.txt",
                              "klíč/květy fialové.txt",
                              "klíč/květy modré.txt",
                              "klíč/květy nenápadné.txt",
                              "klíč/rostliny pokojové.txt",
                              "klíč/rostliny léčivé.txt",
                              "klíč/rostliny užitkové.txt",
                              "klíč/rostliny jedovaté.txt",
                              "klíč/duben.txt",
                              "klíč/červenec.txt",
                              "bobovité vše.txt",
                              "brukvovité vše.txt",
                              "hluchavkovité vše.txt",
                              "hvězdnicovité vše.txt",
                              "růžovité vše.txt",
                              "miříkovité vše.txt",
                              "pryskyřníkovité vše.txt",
                              "dřeviny.txt",
                              "stromy.txt",
                              "keře.txt"})
            QTest::newRow(l) << QString::fromUtf8(l) << 20;
        // Smaller groups, with a lower floor of 10.
        for (const char* l :
             {"brutnákovité vše.txt", "ostatní plané.txt", "jednoděložné plané.txt"})
            QTest::newRow(l) << QString::fromUtf8(l) << 10;
        QTest::newRow("wild conifers") << QString::fromUtf8("jehličnany plané.txt") << 5;
    }
    void listsAreLargeEnough() {
        QFETCH(QString, list);
        QFETCH(int, minimum);
        // Counts lines, not distinct names. Exactly the minimum is enough.
        QVERIFY2(lines(list).size() >= minimum, qPrintable(list));
    }
    // A plant may stand in several catalogue files, for example in dřeviny.txt and in its family's
    // list. The set counts it once, so overlap cannot make up for missing plants.
    void catalogueHasEnoughDistinctPlants() {
        QSet<QString> names;
        for (const char* f : kCatalogue)
            for (const QString& n : lines(QString::fromUtf8(f))) names.insert(n);
        QVERIFY(names.size() >= 300);
    }

    // Names copied from the program's own tables, and a list where that table expects each.
    // "a|b" means any of the lists.
    void samplesStandWhereExpected_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lists");
        // The pieces are joined by the compiler with nothing between them, so each one but the
        // last must end in "|". Otherwise two file names would run together into one that does not
        // exist.
        const QString minor = QString::fromUtf8(
            "hvozdíkovité.txt|jitrocelovité.txt|kakostovité.txt|konopovité.txt|kopřivovité.txt|"
            "krtičníkovité.txt|kyprejovité.txt|laskavcovité.txt|leknínovité.txt|"
            "lichořeřišnicovité.txt|lnovité.txt|merlíkovité.txt|mořenovité.txt|"
            "netýkavkovité.txt|pivoňkovité.txt|podražcovité.txt|prvosenkovité.txt|pryšcovité.txt|"
            "pupalkovité.txt|rdesnovité.txt|slézovité.txt|svlačcovité.txt|štětkovité.txt|"
            "toješťovité.txt|třezalkovité.txt|tykvovité.txt|violkovité.txt|zemědýmovité.txt|"
            "zvonkovité.txt|šťavelovité.txt|lomikamenovité.txt|stružkovcovité.txt|"
            "tlusticovité.txt|routovité.txt|vachtovité.txt|prustkovité.txt|rosnatkovité.txt|"
            "hořcovité.txt");
        // For names whose exact family does not matter: standing in any of these lists is enough.
        const QString monocots = QString::fromUtf8(
            "chřestovité.txt|amarylkovité.txt|arekovité-palmy.txt|áronovité.txt|banánovité.txt|"
            "broméliovité.txt|kosatcovité.txt|liliovité.txt|lipnicovité.txt|orobincovité.txt|"
            "vstavačovité.txt|žlutokapovité.txt|ocúnovité.txt|sítinovité.txt|šáchorovité.txt");
        const QString conifers =
            QString::fromUtf8("blahočetovité.txt|borovicovité.txt|cypřišovité.txt|tisovcovité.txt");
        // The name stays a plain C string because it serves as the row's tag as well; the lists
        // are a QString so that rows can share the long strings above.
        struct Row {
            const char* name;
            QString lists;
        };
        // Names are compared letter for letter, capitals included, as in "Aloe vera" or "starček
        // Fuchsův", so a new row must be copied exactly.
        const Row rows[] = {
            // the rose subfamilies of the dicot menu
            {"jeřáb břek", QString::fromUtf8("růžovité vše.txt")},
            {"hlohyně obecná", QString::fromUtf8("růžovité vše.txt")},
            {"slivoň třešňová", QString::fromUtf8("růžovité vše.txt")},
            {"střemcha pozdní", QString::fromUtf8("růžovité vše.txt")},
            // fill-in tests
            {"úročník bolhoj", QString::fromUtf8("bobovité vše.txt")},
            {"štírovník růžkatý", QString::fromUtf8("bobovité vše.txt")},
            {"kyčelnice cibulkonosná", QString::fromUtf8("brukvovité vše.txt")},
            {"zavinutka podvojná", QString::fromUtf8("hluchavkovité vše.txt")},
            {"turan větevnatý", QString::fromUtf8("hvězdnicovité vše.txt")},
            {"starček Fuchsův", QString::fromUtf8("hvězdnicovité vše.txt")},
            {"zlatice prostřední", QString::fromUtf8("keře.txt")},
            {"pámelník bílý", QString::fromUtf8("keře.txt")},
            {"platan javorolistý", QString::fromUtf8("stromy.txt")},
            {"šácholan", QString::fromUtf8("stromy.txt")},
            {"kohoutek luční", minor},
            {"drchnička rolní", minor},
            {"hadí kořen", minor},
            {"jedlovec kanadský", conifers},
            {"blahočet-araukárie", conifers},
            {"cykas", QString::fromUtf8("nahosemenné.txt")},
            {"jinan dvoulaločný", QString::fromUtf8("nahosemenné.txt")},
            {"Aloe vera", monocots},
            {"psárka luční", monocots},
            {"dračinec", monocots},
            {"růže okrasná", QString::fromUtf8("růžovité vše.txt")},
            {"pomněnka hajní", QString::fromUtf8("brutnákovité vše.txt")},
            {"mochyně židovská třešeň", QString::fromUtf8("lilkovité vše.txt")},
            {"sluncovka kalifornská", QString::fromUtf8("makovité vše.txt")},
            {"talovín zimní", QString::fromUtf8("pryskyřníkovité vše.txt")},
            {"bršlice kozí noha", QString::fromUtf8("miříkovité vše.txt")},
            // choice tests
            {"tušalaj chlupatý", QString::fromUtf8("keře.txt")},
            {"azalka-Rhododendron", QString::fromUtf8("keře.txt")},
            {"maklura jablkovitá", QString::fromUtf8("stromy.txt")},
            {"mléč rolní", QString::fromUtf8("hvězdnicovité vše.txt")},
            {"pstroček dvoulistý", monocots},
            {"dieffenbachie-mramornatka", monocots},
            {"ploník ztenčený", QString::fromUtf8("mechorosty.txt")},
            {"porostnice mnohotvárná", QString::fromUtf8("mechorosty.txt")},
            {"plavuň pučivá", QString::fromUtf8("plavuně.txt")},
            {"přeslička bahenní", QString::fromUtf8("přesličky.txt")},
            {"osladič obecný", QString::fromUtf8("kapradiny.txt")},
            {"parožnatka", QString::fromUtf8("kapradiny.txt")},
            // photo tests
            {"sněženka podsněžník", QString::fromUtf8("klíč/rostliny jedovaté.txt")},
            {"lýkovec obecný", QString::fromUtf8("klíč/rostliny jedovaté.txt")},
            {"pupava bezlodyžná", QString::fromUtf8("klíč/rostliny léčivé.txt")},
            {"zemědým lékařský", QString::fromUtf8("klíč/rostliny léčivé.txt")},
            {"chmel otáčivý", QString::fromUtf8("klíč/rostliny užitkové.txt")},
            {"len setý", QString::fromUtf8("klíč/rostliny užitkové.txt")},
            // habitat game
            {"pěnišník-Rhododendron", QString::fromUtf8("dřeviny.txt")},
            {"ibišek syrský", minor},
            {"pažitka kuchyňská", monocots},
            {"bojínek luční", monocots},
            // wood viewer of the trees-and-shrubs chapter
            {"javor dlanitolistý", QString::fromUtf8("dřeviny.txt")},
            {"jilm habrolistý", QString::fromUtf8("stromy.txt")},
            {"lípa velkolistá", QString::fromUtf8("stromy.txt")},
            // family lists
            {"hvozdíkovité", QString::fromUtf8("ostatní čeledi.txt")},
            {"Caryophyllaceae", QString::fromUtf8("ostatní čeledi latinsky.txt")},
            {"bobovité (motýlokvěté)", QString::fromUtf8("dvouděložné.txt")},
            {"Rubiacae", QString::fromUtf8("dvouděložné latinsky.txt")},
            {"arekovité", QString::fromUtf8("jednoděložné čeledi.txt")},
            {"krtičníkovité", QString::fromUtf8("dřeviny čeledi.txt")},
            {"borovicovité", QString::fromUtf8("jehličnany čeledi.txt")},
            // wood and bark
            {"mahagon", QString::fromUtf8("dřevo vše.txt")},
            {"modřín", QString::fromUtf8("dřevo jehličnaté.txt")},
            {"bříza", QString::fromUtf8("dřevol listnaté.txt")},
        };
        for (const Row& r : rows) QTest::newRow(r.name) << QString::fromUtf8(r.name) << r.lists;
    }
    void samplesStandWhereExpected() {
        QFETCH(QString, name);
        QFETCH(QString, lists);
        bool found = false;
        // A string without "|" splits into one part, so single lists need no case of their own.
        // contains() on a string list matches whole lines: "modřín" is not found by a longer name
        // that begins with it.
        for (const QString& l : lists.split('|')) found |= lines(l).contains(name);
        // Cut to 60 characters, since the joined lists would swamp the message.
        QVERIFY2(found, qPrintable(name + " not in " + lists.left(60)));
    }

    // Plants that windows name directly, whose pictures must be there.
    void namedPlantsHavePictures_data() {
        // Full paths from the root, not plant names, since each row needs only one given size,
        // numbered picture or text.
        QTest::addColumn<QString>("file");
        for (const char* f :
             {"soubory/small/kedluben.jpg", "soubory/měsíček lékařský_2.jpg",
              "soubory/mini/vraní oko čtyřlisté.jpg", "soubory/mini/hortenzie velkolistá.jpg",
              "soubory/plavuň pučivá.jpg", "soubory/přeslička rolní.jpg",
              "soubory/kapraď samec.jpg", "soubory/ledviník ztepilý.jpg", "soubory/25_bříza.jpg",
              "soubory/25_dub_pricny.jpg", "soubory/25_briza_2.jpg", "soubory/texty/25_lípa.rtf",
              "soubory/rajče jedlé_2.jpg"})
            QTest::newRow(f) << QString::fromUtf8(f);
    }
    void namedPlantsHavePictures() {
        QFETCH(QString, file);
        // Goes through has(), so a difference in case between the path and the file does no harm.
        QVERIFY2(has(file), qPrintable(file));
    }

    // The fill-in tests' pools name plants the chapters must know too.
    void fillInPoolsAreTableRows() {
        // Gathers all the missing names before it judges, so one run reports the whole list and
        // does not stop at the first. The match is exact in case, as plant() does not fold it.
        QStringList missing;
        for (const QString& name : quizzes::fillInPlantNames())
            if (!plant(name)) missing << name;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }
};

QTEST_MAIN(Flora)
#include "test_flora.moc"
