/*
 * Turns the plant and family tables, with the fixed tables below, into the list files, texts and
 * pictures of the demo tree. writePlantContent ties it together: buildLists works out the lists in
 * memory, writeLists puts them under soubory/seznamy, and writeItemContent writes the RTF texts
 * and has runJobs draw the pictures. Building comes before writing, so a mismatch between the
 * tables and the key stops the run before a list is on disk. ListSet keeps the first list given
 * for a file name, which makes the order inside buildLists matter. Lookups between tables compare
 * whole strings, so spellings must agree exactly.
 */
#include "content/lists.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QSet>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "chapters/chapter_paths.h"
#include "chapters/families/dicot_families.h"
#include "common/cp1250.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "content/card.h"
#include "core/plant_catalogue.h"
#include "finder/key_tables.h"

namespace content {

namespace {

// A pair of names whose meaning depends on the table: catalogue stem and family for the monocots,
// use word and list file for kUseFiles, chapter key and term file for kGroupTermFiles.
struct KeyName {
    const char* key;
    const char* name;
};

// The families of the trees-and-shrubs chapter, in the order of its preselection flags.
constexpr const char* kTreeFamilies[] = {
    "aralkovité",   "bezovité",     "břízovité",       "bukovité",       "dřišťálovité",
    "javorovité",   "jesencovité",  "jilmovité",       "jírovcovité",    "ledvinovníkovité",
    "lípovité",     "lískovité",    "morušovníkovité", "ochmetovité",    "olivovníkovité",
    "ořešákovité",  "platanovité",  "révovité",        "srstkovité",     "šácholanovité",
    "toješťovité",  "trubačovité",  "vilínovité",      "vrabečnicovité", "vrbovité",
    "vřesovcovité", "zimolezovité", "hlošinovité",     "hortenziovité",  "krtičníkovité",
    "routovité",
};

// Like the other family names here, these are looked up in the family table while the lists are
// built; a spelling absent there throws.
constexpr const char* kConiferFamilies[] = {"blahočetovité", "borovicovité", "cypřišovité",
                                            "tisovcovité"};

// Monocot families: the catalogue file stem and the family name the family lists use.
constexpr KeyName kMonocotFamilies[] = {
    {"chřestovité", "chřestovité"},   {"amarylkovité", "amarylkovité"},
    {"arekovité-palmy", "arekovité"}, {"áronovité", "áronovité"},
    {"banánovité", "banánovité"},     {"broméliovité", "broméliovité"},
    {"kosatcovité", "kosatcovité"},   {"liliovité", "liliovité"},
    {"lipnicovité", "lipnicovité"},   {"orobincovité", "orobincovité"},
    {"vstavačovité", "vstavačovité"}, {"žlutokapovité", "žlutokapovité"},
    {"ocúnovité", "ocúnovité"},       {"sítinovité", "sítinovité"},
    {"šáchorovité", "šáchorovité"},
};

// Compared with the plant table's fruit column and also used as the end of the file name: "bobule"
// gives "plody_bobule". A new fruit kind in the table needs an entry here to get its own list.
constexpr const char* kFruitKinds[] = {"exotické",   "bobule",   "peckovice", "měchýřek", "malvice",
                                       "plodenství", "souplodí", "nažka",     "oříšek",   "obilka",
                                       "lusk",       "tobolka",  "šešule",    "šešulka",  "tvrdka"};

// January is at index 0, so month m is entry m - 1. These forms are also the stems under which the
// key's month lists are looked up, so they must match the key's table.
constexpr const char* kMonths[] = {"leden",    "únor",  "březen", "duben", "květen",   "červen",
                                   "červenec", "srpen", "září",   "říjen", "listopad", "prosinec"};
// The same months after "od" and "do", and after "v".
constexpr const char* kMonthsFrom[] = {"ledna",  "února",  "března",    "dubna",
                                       "května", "června", "července",  "srpna",
                                       "září",   "října",  "listopadu", "prosince"};
constexpr const char* kMonthsIn[] = {"lednu",  "únoru",  "březnu",    "dubnu",
                                     "květnu", "červnu", "červenci",  "srpnu",
                                     "září",   "říjnu",  "listopadu", "prosinci"};

// One list file of the key and one or two flower colours; the second is null when a single colour
// fills the list.
struct ColourFile {
    const char* file;
    const char* colours[2];
};
// Key colour files and the table colours each gathers.
constexpr ColourFile kColourFiles[] = {
    {"květy žluté", {"žlutá", "oranžová"}},  {"květy bílé", {"bílá", nullptr}},
    {"květy růžové", {"růžová", "červená"}}, {"květy fialové", {"fialová", nullptr}},
    {"květy modré", {"modrá", nullptr}},     {"květy nenápadné", {"nenápadná", nullptr}},
};

constexpr KeyName kUseFiles[] = {
    {"léčivá", "rostliny léčivé"},
    {"jedovatá", "rostliny jedovaté"},
    {"užitková", "rostliny užitkové"},
    {"pokojová", "rostliny pokojové"},
};

// Search words of the term files: a few biological terms of each chapter, each in one file only.
struct TermFile {
    // Both the stem of the file and the name that kGroupTermFiles refers to.
    const char* name;
    // Room for six terms; unused places are null and are skipped when the list is built.
    const char* terms[6];
};
constexpr TermFile kTermFiles[] = {
    {"pojmy_bobovité", {"motýlovitý květ", "pavéza", "člunek", "hlízkové bakterie", nullptr}},
    {"pojmy_brukvovité", {"šešule", "šešulka", "čtyřčetný květ", "košťálová zelenina", nullptr}},
    {"pojmy_brutnákovité", {"drsné chlupy", "vijan", nullptr}},
    {"pojmy_hluchavkovité", {"pyskatý květ", "čtyřhranná lodyha", "silice", nullptr}},
    {"pojmy_hvězdnicovité", {"úbor", "jazykovitý květ", "trubkovitý květ", "chmýr", nullptr}},
    {"pojmy_lilkovité", {"alkaloidy", "hlíza", nullptr}},
    {"pojmy_makovité", {"latex", "makovice", nullptr}},
    {"pojmy_pryskyřníkovité", {"souplodí nažek", "vlhkomilné rostliny", nullptr}},
    {"pojmy_miříkovité", {"složený okolík", "dvounažka", "okolíček", nullptr}},
    {"pojmy_růžovité", {"souplodí peckoviček", "šípek", "podčeleď", nullptr}},
    {"pojmy_stromy-keře", {"listnaté dřeviny", "opadavé listy", "koruna stromu", nullptr}},
    {"pojmy_jednoděložné", {"souběžná žilnatina", "cibule", "oddenek", "jeden děloh", nullptr}},
    {"pojmy_jehličnany", {"jehlice", "šištice", "pryskyřice", nullptr}},
    {"pojmy_jinany", {"jinan dvoulaločný", "živoucí fosílie", nullptr}},
    {"pojmy_cykasy", {"cykas", "cykasy", nullptr}},
    {"pojmy_mechorosty", {"prvoklíček", "štět", "rašelina", nullptr}},
    {"pojmy_přesličky", {"článkovaný stonek", "výtrusnicový klas", nullptr}},
    {"pojmy_kapradiny", {"prokel", "výtrusnice", "různolistost", nullptr}},
    {"pojmy_plavuně", {"plavuňový prášek", "vrance", nullptr}},
    {"pojmy_teorie-buňka", {"buněčná stěna", "chloroplast", "vakuola", "jádro buňky", nullptr}},
    {"pojmy_teorie-dřevo", {"letokruhy", "kambium", "bělové dřevo", "lýko", nullptr}},
    {"pojmy_teorie-kořeny", {"hlavní kořen", "svazčité kořeny", "kořenové vlásky", nullptr}},
    {"pojmy_teorie-květy", {"kalich", "koruna", "tyčinky", "pestík", nullptr}},
    {"pojmy_teorie-květenství", {"hrozen", "klas", "okolík", "lata", nullptr}},
    {"pojmy_teorie-listy", {"čepel", "řapík", "žilnatina", "složený list", nullptr}},
    {"pojmy_teorie-opylení", {"opylení", "oplození", "pyl", "blizna", nullptr}},
    {"pojmy_teorie-plody", {"plod", "semeno", "dužnaté plody", "suché plody", nullptr}},
    {"pojmy_teorie-stonky", {"lodyha", "stvol", "kmen", "oddenky", nullptr}},
    {"pojmy_teorie-ochrana", {"chráněné území", "ohrožený druh", "národní park", nullptr}},
    {"pojmy_teorie-flavinka", {"vyšší rostliny", "botanika", "rejstřík pojmů", nullptr}},
    {"pojmy_teorie-biotopy", {"biotop", "společenstvo", "stanoviště", nullptr}},
};

// Term files that also carry the plants of their group, which no catalogue routes.
constexpr KeyName kGroupTermFiles[] = {
    {"kapradiny", "pojmy_kapradiny"},
    {"plavune", "pojmy_plavuně"},
};

// The columns are name, conifer, hardness and bark. The hardness must be one of the three words
// buildLists loops over, or the wood falls into no hardness list. The bark flag decides both the
// entry in the bark list and the bark pictures and text, which keeps the two in agreement. Lists
// keep the order of this table.
const Wood kWoods[] = {
    {"borovice", true, "měkké", true},     {"smrk", true, "měkké", true},
    {"jedle", true, "měkké", false},       {"modřín", true, "polotvrdé", true},
    {"tis", true, "tvrdé", false},         {"douglaska", true, "polotvrdé", false},
    {"lípa", false, "měkké", true},        {"topol", false, "měkké", false},
    {"vrba", false, "měkké", false},       {"olše", false, "měkké", false},
    {"bříza", false, "polotvrdé", true},   {"třešeň", false, "polotvrdé", false},
    {"ořešák", false, "polotvrdé", false}, {"javor", false, "tvrdé", false},
    {"jilm", false, "tvrdé", false},       {"dub", false, "tvrdé", true},
    {"buk", false, "tvrdé", true},         {"jasan", false, "tvrdé", true},
    {"habr", false, "tvrdé", true},        {"akát", false, "tvrdé", false},
    {"mahagon", false, "tvrdé", false},    {"platan", false, "polotvrdé", true},
};

// Wood pictures beyond one per wood: the cross-sections.
constexpr const char* kWoodExtras[] = {"25_borovice_2", "25_briza_2", "25_dub_2", "25_smrk_2",
                                       "25_dub_pricny"};

// Collects list files by name, so a file two groups name (a family that is both a minor
// family and a tree family) is written once.
class ListSet {
  public:
    // The first list for a name wins and later ones are dropped without notice. That is right for
    // a family added twice, since both calls give the same members, but two different lists must
    // not share a name.
    void add(const QString& name, ItemKind kind, const QStringList& lines) {
        const QString file = name + ".txt";
        if (index_.contains(file)) return;
        index_.insert(file, int(lists_.size()));
        lists_.push_back(ListFile{file, kind, lines});
    }
    bool has(const QString& file) const { return index_.contains(file); }
    // Moves the lists out in the order they were added. The index still holds their names
    // afterwards, so this ends the use of the set.
    std::vector<ListFile> take() { return std::move(lists_); }

  private:
    std::vector<ListFile> lists_;
    QHash<QString, int> index_;
};

// Names come out in the order of the plant table, and a name that stands in two matching rows
// comes out twice.
template <typename Pred>
QStringList namesWhere(const std::vector<Plant>& plants, Pred pred) {
    QStringList out;
    for (const Plant& p : plants)
        if (pred(p)) out << p.name;
    return out;
}

// Throws rather than returning an empty name, because the result serves as a file name and as a
// line of the Latin family lists.
QString latinOf(const std::vector<Family>& families, const QString& czech) {
    for (const Family& f : families)
        if (f.name == czech) return f.latin;
    throw std::runtime_error(("family missing from the family table: " + czech).toStdString());
}

// Writes one member list under several names: the Czech family, any extra stems, and the Latin
// family. The palms, for instance, get "arekovité", "arekovité-palmy" and the Latin name. A family
// without plants in the table still gets its files, with no lines, so a reader finds them.
void addFamilyFiles(ListSet& set, const std::vector<Plant>& plants,
                    const std::vector<Family>& families, const QString& czech,
                    const QStringList& extraStems = {}) {
    const QStringList members =
        namesWhere(plants, [&](const Plant& p) { return p.family == czech; });
    set.add(czech, ItemKind::Plant, members);
    for (const QString& stem : extraStems) set.add(stem, ItemKind::Plant, members);
    set.add(latinOf(families, czech), ItemKind::Plant, members);
}

}  // namespace

// Copied from the table on the first call; the reference stays valid for the rest of the run.
const std::vector<Wood>& woods() {
    static const std::vector<Wood> all(std::begin(kWoods), std::end(kWoods));
    return all;
}

// The names serve three purposes: lines of the biotope list, stems of picture and text files, and
// words shown on the cards. Changing one therefore changes file names too.
const QStringList& biotopes() {
    static const QStringList all = {
        QString::fromUtf8("bučina"),      QString::fromUtf8("dubohabřina"),
        QString::fromUtf8("lužní les"),   QString::fromUtf8("smrčina"),
        QString::fromUtf8("borový les"),  QString::fromUtf8("vlhká louka"),
        QString::fromUtf8("suchá louka"), QString::fromUtf8("pastvina"),
        QString::fromUtf8("rašeliniště"), QString::fromUtf8("rybník"),
        QString::fromUtf8("potok"),       QString::fromUtf8("skalní step"),
        QString::fromUtf8("pole"),        QString::fromUtf8("park"),
        QString::fromUtf8("zahrada"),     QString::fromUtf8("okraje cest"),
    };
    return all;
}

QStringList catalogueFiles() {
    return core::plantCatalogueFiles();
}

// Builds the lists without touching the disk. Chapter lists go in first, then families, groups,
// fruits, woods, terms and the key's criteria, all into one ListSet. Where two steps give the same
// file name the earlier one stays, so moving a block can change a file's content or kind. The last
// step checks that the files the key reads are in the set, and therefore has to stay last.
std::vector<ListFile> buildLists(const std::vector<Plant>& plants,
                                 const std::vector<Family>& families) {
    ListSet set;
    auto inChapter = [&](const QString& key) {
        return namesWhere(plants, [&](const Plant& p) { return p.chapters.contains(key); });
    };

    // The plant lists of the chapters; the wood chapter's list holds woods, below.
    using chapters::PlantList;
    // Dereferenced without a test, so the catalogue must hold a chapter with the key "drevo".
    const chapters::Chapter& woodChapter = *chapters::findChapter(QStringLiteral("drevo"));
    // The wild and cultivated lists split a chapter's plants between them; any other list takes
    // them all.
    auto listed = [](const Plant& p, PlantList l) {
        if (l == PlantList::Wild) return p.wild;
        if (l == PlantList::Cultivated) return !p.wild;
        return true;
    };
    for (const chapters::Chapter& c : chapters::catalogue()) {
        // Compared by address, which relies on findChapter pointing into the same catalogue this
        // loop walks. Without the skip, a list of plants would take the file name first and the
        // list of woods added later would be dropped.
        if (&c == &woodChapter) continue;
        for (PlantList l : chapters::kPlantLists)
            if (chapters::hasPlantList(c, l))
                set.add(chapters::plantListStem(c.name, l), ItemKind::Plant,
                        namesWhere(plants, [&](const Plant& p) {
                            return p.chapters.contains(c.key) && listed(p, l);
                        }));
    }

    // Family lists and the family files they lead to.
    QStringList minor, minorLatin, trees, treesLatin, conifers, conifersLatin, monocots,
        monocotsLatin;
    // The minor families in the order their chapter reads them.
    for (const QString& f : chapters::minorFamilies()) {
        // Czech and Latin names are added in step here and in the loops below, so line n of one
        // list and line n of the other name the same family.
        minor << f;
        minorLatin << latinOf(families, f);
        addFamilyFiles(set, plants, families, f);
    }
    for (const char* f : kTreeFamilies) {
        trees << QString::fromUtf8(f);
        treesLatin << latinOf(families, QString::fromUtf8(f));
        addFamilyFiles(set, plants, families, QString::fromUtf8(f));
    }
    for (const char* f : kConiferFamilies) {
        conifers << QString::fromUtf8(f);
        conifersLatin << latinOf(families, QString::fromUtf8(f));
        addFamilyFiles(set, plants, families, QString::fromUtf8(f));
    }
    for (const KeyName& f : kMonocotFamilies) {
        monocots << QString::fromUtf8(f.name);
        monocotsLatin << latinOf(families, QString::fromUtf8(f.name));
        // The catalogue stem is passed on when it differs from the family name, as with
        // "arekovité-palmy"; otherwise the Czech file already carries it.
        const QStringList stems = QString::fromUtf8(f.key) == QString::fromUtf8(f.name)
                                      ? QStringList()
                                      : QStringList{QString::fromUtf8(f.key)};
        addFamilyFiles(set, plants, families, QString::fromUtf8(f.name), stems);
    }
    // The dicot names, Latin ones included, come from the chapter's own table, so latinOf is not
    // asked and no member lists are added in this loop.
    QStringList dicots, dicotsLatin;
    for (const chapters::DicotFamily& f : chapters::dicotFamilies()) {
        dicots << f.czech;
        dicotsLatin << f.latin;
    }
    set.add(QString::fromUtf8("dvouděložné"), ItemKind::Term, dicots);
    set.add(QString::fromUtf8("dvouděložné latinsky"), ItemKind::Term, dicotsLatin);
    set.add(QString::fromUtf8("ostatní čeledi"), ItemKind::Family, minor);
    set.add(QString::fromUtf8("ostatní čeledi latinsky"), ItemKind::Family, minorLatin);
    set.add(QString::fromUtf8("dřeviny čeledi"), ItemKind::Family, trees);
    set.add(QString::fromUtf8("dřeviny čeledi latinsky"), ItemKind::Family, treesLatin);
    set.add(QString::fromUtf8("jehličnany čeledi"), ItemKind::Family, conifers);
    set.add(QString::fromUtf8("jehličnany čeledi latinsky"), ItemKind::Family, conifersLatin);
    set.add(QString::fromUtf8("jednoděložné čeledi"), ItemKind::Family, monocots);
    set.add(QString::fromUtf8("jednoděložné čeledi latinsky"), ItemKind::Family, monocotsLatin);

    // Groups.
    const QString treesKey = QString::fromUtf8("stromy_kere");
    set.add(QString::fromUtf8("dřeviny"), ItemKind::Plant, inChapter(treesKey));
    set.add(QString::fromUtf8("stromy"), ItemKind::Plant, namesWhere(plants, [&](const Plant& p) {
                return p.chapters.contains(treesKey) && p.habit == QString::fromUtf8("strom");
            }));
    // Whatever is not a tree counts here, even a plant with another habit or none. The trees and
    // this list together thus cover the whole of "dřeviny", and no plant of the chapter is lost
    // between them.
    set.add(QString::fromUtf8("keře"), ItemKind::Plant, namesWhere(plants, [&](const Plant& p) {
                return p.chapters.contains(treesKey) && p.habit != QString::fromUtf8("strom");
            }));
    set.add(QString::fromUtf8("nahosemenné"), ItemKind::Plant,
            inChapter(QString::fromUtf8("cykasy_jinany")));

    // Fruits.
    for (const char* kind : kFruitKinds)
        set.add(
            QString::fromUtf8("plody_") + QString::fromUtf8(kind), ItemKind::Fruit,
            namesWhere(plants, [&](const Plant& p) { return p.fruit == QString::fromUtf8(kind); }));
    // Cuts across the fruit kinds: a poisonous plant with berries is both here and in
    // "plody_bobule". Plants without a fruit are left out, since they get no fruit picture or
    // text.
    set.add(QString::fromUtf8("plody_jedovaté"), ItemKind::Fruit,
            namesWhere(plants, [](const Plant& p) {
                return !p.fruit.isEmpty() && p.uses.contains(QString::fromUtf8("jedovatá"));
            }));

    // Wood and bark.
    auto woodsWhere = [](auto pred) {
        QStringList out;
        for (const Wood& w : kWoods)
            if (pred(w)) out << QString::fromUtf8(w.name);
        return out;
    };
    set.add(QString::fromUtf8("dřevo jehličnaté"), ItemKind::Wood,
            woodsWhere([](const Wood& w) { return w.conifer; }));
    // The broad-leaved wood list keeps the spelling the wood chapter reads.
    set.add(QString::fromUtf8("dřevol listnaté"), ItemKind::Wood,
            woodsWhere([](const Wood& w) { return !w.conifer; }));
    // This is the list the chapter loop skipped. Its stem is still taken from the chapter's name,
    // so it follows the naming of the other chapters.
    set.add(chapters::plantListStem(woodChapter.name, PlantList::All), ItemKind::Wood,
            woodsWhere([](const Wood&) { return true; }));
    // The loop words serve both as the filter and as the end of the file name, giving "dřevo
    // měkké" and so on.
    for (const char* hardness : {"měkké", "polotvrdé", "tvrdé"})
        set.add(QString::fromUtf8("dřevo ") + QString::fromUtf8(hardness), ItemKind::Wood,
                woodsWhere([&](const Wood& w) {
                    return QString::fromUtf8(w.hardness) == QString::fromUtf8(hardness);
                }));
    set.add(QString::fromUtf8("dřevo kůra"), ItemKind::Bark,
            woodsWhere([](const Wood& w) { return w.bark; }));

    set.add(QString::fromUtf8("teorie_biotopy"), ItemKind::Biotope, biotopes());

    // Search words.
    for (const TermFile& t : kTermFiles) {
        QStringList lines;
        for (const char* term : t.terms)
            if (term) lines << QString::fromUtf8(term);
        // Group plants follow the terms: "pojmy_kapradiny" holds its three terms first, then the
        // plants whose chapters include "kapradiny".
        for (const KeyName& g : kGroupTermFiles)
            if (QString::fromUtf8(g.name) == QString::fromUtf8(t.name))
                lines += inChapter(QString::fromUtf8(g.key));
        set.add(QString::fromUtf8(t.name), ItemKind::Term, lines);
    }

    // Criteria of the identification key: the files its table names, each from its rule here.
    QHash<QString, QStringList> criteria;
    for (const ColourFile& c : kColourFiles)
        criteria.insert(QString::fromUtf8(c.file), namesWhere(plants, [&](const Plant& p) {
                            // The null test comes first for a reason: fromUtf8 turns a null
                            // pointer into an empty string, which would equal the empty colour of
                            // plants without flowers and put them, for example, among the white
                            // ones.
                            return p.colour == QString::fromUtf8(c.colours[0]) ||
                                   (c.colours[1] && p.colour == QString::fromUtf8(c.colours[1]));
                        }));
    // A plant with several uses goes into several lists, so these lists overlap.
    for (const KeyName& u : kUseFiles)
        criteria.insert(QString::fromUtf8(u.name), namesWhere(plants, [&](const Plant& p) {
                            return p.uses.contains(QString::fromUtf8(u.key));
                        }));
    // A plant is listed under each month it flowers in: months 4, 5 and 6 put it into "duben",
    // "květen" and "červen".
    for (int m = 1; m <= 12; ++m)
        criteria.insert(QString::fromUtf8(kMonths[m - 1]),
                        namesWhere(plants, [&](const Plant& p) { return p.months.contains(m); }));
    for (int c = 1; c <= 4; ++c)
        criteria.insert(QStringLiteral("c%1").arg(c), namesWhere(plants, [&](const Plant& p) {
                            // The table writes the category with a capital, "C1", while the list
                            // stem is lower case, "c1".
                            return p.protection == QStringLiteral("C%1").arg(c);
                        }));
    const QString key = QString::fromUtf8("klíč/");
    // The key's table decides what is written: a stem without a rule above stops the run, and a
    // rule whose stem the key does not name produces no file.
    for (const QString& stem : finder::criterionListStems()) {
        if (!criteria.contains(stem))
            throw std::runtime_error(("no rule for the key's list: " + stem).toStdString());
        set.add(key + stem, ItemKind::Plant, criteria.value(stem));
    }

    // Every file the key's routing and family overview read is written above.
    QStringList keyFiles = finder::familyListFiles();
    // Collects the files the key reads so that the loop below can look each up in the set. A
    // renamed list then shows up here, while generating, and not when the program opens the key.
    // These names carry ".txt", since has() compares whole file names.
    for (const finder::KeyRoute& r : finder::keyRoutes()) keyFiles << r.file;
    for (const QString& f : keyFiles)
        if (!set.has(f))
            throw std::runtime_error(("the key reads a file never written: " + f).toStdString());
    return set.take();
}

// The names of the key's lists begin with "klíč/", so that folder has to exist before the loop;
// making it also makes the folders above it.
void writeLists(const QString& appFolder, const std::vector<ListFile>& lists) {
    const QString root = appFolder + "/soubory/seznamy/";
    QDir().mkpath(root + QString::fromUtf8("klíč"));
    for (const ListFile& l : lists) common::writeLines(root + l.name, l.lines);
}

namespace {

// RTF of our own short texts: a bold title line and plain paragraphs, Czech letters as \uN, at
// `halfPoints` / 2 points.
QByteArray rtf(const QString& title, const QStringList& paragraphs, int halfPoints = 24) {
    // Escapes text for RTF. Backslash and braces are RTF syntax and get a backslash in front;
    // other ASCII passes unchanged.
    auto esc = [](const QString& s) {
        QByteArray out;
        for (QChar ch : s) {
            const ushort u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u < 128) {
                out += char(u);
            } else {
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
        return out;
    };
    QByteArray out =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\\uc1"
        "\\f0\\fs" +
        QByteArray::number(halfPoints) + ' ';
    // The braces limit the bold type to the title. The title goes through esc inside them, so its
    // own braces cannot end the group early.
    if (!title.isEmpty()) out += "{\\b " + esc(title) + "}\\par\n";
    for (const QString& p : paragraphs) out += esc(p) + "\\par\n";
    out += "}";
    return out;
}

// Needs month numbers from 1 to 12 in the order of the season, since the first and last entries
// give the range: 4, 5, 6 reads "Kvete od dubna do června." and 11, 12, 1 runs "od listopadu do
// ledna". Sorting the list by number would break that second case. No months give an empty text.
QString monthsText(const QList<int>& months) {
    if (months.isEmpty()) return {};
    if (months.size() == 1)
        return QString::fromUtf8("Kvete v ") + QString::fromUtf8(kMonthsIn[months.first() - 1]) +
               ".";
    return QString::fromUtf8("Kvete od ") + QString::fromUtf8(kMonthsFrom[months.first() - 1]) +
           QString::fromUtf8(" do ") + QString::fromUtf8(kMonthsFrom[months.last() - 1]) + ".";
}

// Puts the table's colour into the form that stands before "květy": "bílá" becomes "bílé". A
// colour without an entry gives an empty word, so a new colour in the plant table needs an entry
// here as well.
QString colourWord(const QString& colour) {
    static const QMap<QString, QString> words = {
        {QString::fromUtf8("bílá"), QString::fromUtf8("bílé")},
        {QString::fromUtf8("růžová"), QString::fromUtf8("růžové")},
        {QString::fromUtf8("červená"), QString::fromUtf8("červené")},
        {QString::fromUtf8("fialová"), QString::fromUtf8("fialové")},
        {QString::fromUtf8("modrá"), QString::fromUtf8("modré")},
        {QString::fromUtf8("žlutá"), QString::fromUtf8("žluté")},
        {QString::fromUtf8("oranžová"), QString::fromUtf8("oranžové")},
        {QString::fromUtf8("nenápadná"), QString::fromUtf8("nenápadné")},
    };
    return words.value(colour);
}

// The feature text of a plant: a few short words on how it grows and flowers, which the
// chapter screen's small feature box holds whole.
QStringList featureLines(const Plant& p) {
    QStringList out;
    // The habit comes first; a plant without one says whether it is wild or cultivated instead, so
    // the box has a first word either way.
    out << (p.habit.isEmpty()
                ? (p.wild ? QString::fromUtf8("planá") : QString::fromUtf8("pěstovaná"))
                : p.habit);
    out << (p.colour.isEmpty() ? QString::fromUtf8("bez květů")
                               : colourWord(p.colour) + QString::fromUtf8(" květy"));
    return out;
}

// Feature texts are one paragraph at 7 points: the box that shows them is 975 x 735 twips.
QByteArray featureRtf(const QStringList& words) {
    // The words become one paragraph without a title, such as "strom, bílé květy"; 14 half points
    // are the 7 points.
    return rtf(QString(), {words.join(QStringLiteral(", "))}, 14);
}

// Builds the paragraphs of a plant's text from its table row: a sentence on what it is, then
// flowers, uses and protection where the row has them. A habit other than "strom" or "keř" is
// described as "bylina".
QStringList description(const Plant& p) {
    QStringList out;
    const QString kind = p.habit == QString::fromUtf8("strom") ? QString::fromUtf8("strom")
                         : p.habit == QString::fromUtf8("keř") ? QString::fromUtf8("keř")
                                                               : QString::fromUtf8("bylina");
    // The adjective agrees with the noun after it: "pěstovaná" for the feminine "bylina",
    // "pěstovaný" for "strom" and "keř".
    const QString origin =
        p.wild ? QString::fromUtf8("planě rostoucí")
               : (kind == QString::fromUtf8("bylina") ? QString::fromUtf8("pěstovaná")
                                                      : QString::fromUtf8("pěstovaný"));
    const QString subject = p.name.left(1).toUpper() + p.name.mid(1);
    // The strings are passed in one arg() call, which fills the places in a single pass, so a
    // percent sign and digit inside a name would not be replaced in turn.
    out << QString::fromUtf8("%1 (%2) je %3 %4 z čeledi %5.")
               .arg(subject, p.latin, origin, kind, p.family);
    // Flowering months appear only together with a colour. When there are none, trimmed() removes
    // the blank left after the first sentence.
    if (!p.colour.isEmpty())
        out << QString::fromUtf8("Má %1 květy. %2")
                   .arg(colourWord(p.colour), monthsText(p.months))
                   .trimmed();
    // The sentences on uses share one paragraph in a fixed order, whatever order the table has,
    // with the warning about poison last.
    QStringList uses;
    if (p.uses.contains(QString::fromUtf8("léčivá")))
        uses << QString::fromUtf8("Patří mezi léčivé rostliny.");
    if (p.uses.contains(QString::fromUtf8("užitková")))
        uses << QString::fromUtf8("Člověk ji využívá jako užitkovou rostlinu.");
    if (p.uses.contains(QString::fromUtf8("pokojová")))
        uses << QString::fromUtf8("Daří se jí i v bytě jako pokojové rostlině.");
    if (p.uses.contains(QString::fromUtf8("jedovatá")))
        uses << QString::fromUtf8("Pozor, je jedovatá!");
    if (!uses.isEmpty()) out << uses.join(' ');
    if (!p.protection.isEmpty())
        out << QString::fromUtf8("V naší přírodě je vzácná a chráněná (kategorie %1).")
                   .arg(p.protection);
    return out;
}

// Plant names become parts of file paths, so writeItemContent passes each through here before it
// writes that plant's files or queues its pictures.
void checkStem(const QString& stem) {
    if (!common::isSafeName(stem))
        throw std::runtime_error(("item name cannot be a file name: " + stem).toStdString());
}

// One unit of picture work, done on any thread.
struct PictureJob {
    // Also appended to small/ and mini/ for the copies, so the three sizes share one name.
    QString path;  // relative to soubory/
    QString title{};
    QString subtitle{};
    QString colourKey{};  // pictures of one item share its colour
    int width = 400;
    int height = 300;
    bool small = false;            // also the small/ and mini/ copies
    // Points into the caller's plant vector, which must outlive the jobs. When set, title,
    // subtitle and colourKey are not used.
    const Plant* plant = nullptr;  // a picture of this plant rather than a card
    // Read only when plant is set.
    PlantView view = PlantView::Whole;
};

// Draws and saves the jobs on several threads. The shared counter hands each index to one thread,
// so no lock is needed and the job vector is only read; two jobs must not name the same file. A
// failed save makes the threads stop taking work. The exception is thrown after the threads are
// joined, on the calling thread, because one leaving a worker, or a running thread being
// destroyed, would end the process.
void runJobs(const QString& root, const std::vector<PictureJob>& jobs) {
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size() && !failed; i = next++) {
            const PictureJob& j = jobs[i];
            const QSize size(j.width, j.height);
            const QImage img = j.plant
                                   ? drawPlant(size, *j.plant, j.view)
                                   : drawCard(size, colourFor(j.colourKey), j.title, j.subtitle);
            if (!img.save(root + j.path, "JPEG", 80)) failed = true;
            if (j.small) {
                // 200 x 150 and 100 x 75 keep the 4:3 shape of the default 400 x 300. Since the
                // aspect ratio is ignored, a job of another shape would come out stretched in its
                // copies.
                if (!img.scaled(200, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .save(root + "small/" + j.path, "JPEG", 80))
                    failed = true;
                if (!img.scaled(100, 75, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .save(root + "mini/" + j.path, "JPEG", 80))
                    failed = true;
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; the bounds turn that into 1
    // and stop at 8.
    const unsigned n = qBound(1u, std::thread::hardware_concurrency(), 8u);
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too: with n = 8, seven threads are started.
    for (unsigned t = 1; t < n; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    if (failed) throw std::runtime_error("cannot write the item pictures");
}

}  // namespace

// Writes the texts at once and queues the pictures, which runJobs draws at the end. An unusable
// plant name therefore throws before a picture is drawn, though texts of earlier plants may
// already be on disk.
void writeItemContent(const QString& appFolder, const std::vector<Plant>& plants) {
    const QString root = appFolder + "/soubory/";
    // Made before the loops, since the texts and the picture copies are saved into these folders;
    // soubory/ itself comes into being with them.
    for (const char* dir : {"small", "mini", "texty", "texty/hádej", "znak"})
        QDir().mkpath(root + QString::fromUtf8(dir));
    std::vector<PictureJob> jobs;
    // The table spells some plants twice in different case ("Aloe vera", "aloe vera"), as the
    // program's own tables do. A Windows share cannot hold two names that differ by case
    // alone, so the first spelling's files serve both: the program finds a file in any case.
    QSet<QString> written;
    for (const Plant& p : plants) {
        checkStem(p.name);
        // Skips the whole plant, texts and pictures alike. It also keeps two jobs from saving the
        // same file at once. The lists still carry both spellings.
        if (written.contains(p.name.toCaseFolded())) continue;
        written.insert(p.name.toCaseFolded());
        // Pictures of a plant show the plant, not its Czech name: the tests ask for it.
        jobs.push_back({.path = p.name + ".jpg", .small = true, .plant = &p});
        // The plain name is picture 1, so numbering starts at 2: extraPictures = 3 gives _2, _3
        // and _4. Even numbers are close-ups, odd ones show the whole plant.
        for (int i = 2; i <= p.extraPictures + 1; ++i)
            jobs.push_back({.path = p.name + QStringLiteral("_%1.jpg").arg(i),
                            .plant = &p,
                            .view = i % 2 ? PlantView::Whole : PlantView::CloseUp});
        common::writeBytes(root + "texty/" + p.name + ".rtf", rtf(p.name, description(p)));
        common::writeBytes(root + "znak/" + p.name + ".rtf", featureRtf(featureLines(p)));
        // The hint names the family and the flower colour but not the plant, because that is what
        // the pupil has to guess.
        QStringList hint = {QString::fromUtf8("Hledej rostlinu z čeledi %1.").arg(p.family)};
        if (!p.colour.isEmpty())
            hint << QString::fromUtf8("Má %1 květy.").arg(colourWord(p.colour));
        common::writeBytes(root + QString::fromUtf8("texty/hádej/") + p.name + ".rtf",
                           rtf(QString::fromUtf8("Nápověda:"), hint));
        // The "plod_" prefix keeps the fruit's picture and text apart from the plant's own, which
        // have the same stem.
        if (!p.fruit.isEmpty()) {
            jobs.push_back(
                {.path = "plod_" + p.name + ".jpg", .plant = &p, .view = PlantView::Fruit});
            common::writeBytes(root + "texty/plod_" + p.name + ".rtf",
                               rtf(QString::fromUtf8("PLOD - ") + p.name,
                                   {QString::fromUtf8("Plodem je %1.").arg(p.fruit)}));
        }
    }
    for (const Wood& w : kWoods) {
        const QString n = QString::fromUtf8(w.name);
        // Filled by position, so the order of PictureJob's fields matters: path, title, subtitle,
        // colour key, width, height, small. The wood's name is the colour key here and for its
        // bark pictures, which gives them one colour.
        jobs.push_back({"25_" + n + ".jpg", QString::fromUtf8("dřevo: ") + n,
                        QString::fromUtf8(w.hardness), n, 400, 300, false});
        common::writeBytes(
            root + "texty/25_" + n + ".rtf",
            rtf(QString::fromUtf8("DŘEVO - ") + n,
                {QString::fromUtf8("%1 má %2 dřevo.")
                     .arg(n.left(1).toUpper() + n.mid(1), QString::fromUtf8(w.hardness))}));
        // Same flag as the bark list, so a wood listed there has its pictures and text. The
        // pictures are "kura_" plus the name and the name plus "_2"; the text has the bare name.
        if (w.bark) {
            jobs.push_back({"kura_" + n + ".jpg", QString::fromUtf8("kůra: ") + n, QString(), n,
                            400, 300, false});
            jobs.push_back(
                {n + "_2.jpg", n, QString::fromUtf8("kůra zblízka"), n, 400, 300, false});
            common::writeBytes(root + "texty/" + n + ".rtf",
                               rtf(QString::fromUtf8("KŮRA - ") + n,
                                   {QString::fromUtf8("Kůra chrání kmen před zraněním.")}));
        }
    }
    // These get a picture without a text file, and their own stem as colour key, not the name of
    // the wood.
    for (const char* e : kWoodExtras)
        jobs.push_back({QString::fromUtf8(e) + ".jpg", QString::fromUtf8("dřevo - řez"), QString(),
                        QString::fromUtf8(e), 400, 300, false});
    for (const QString& b : biotopes()) {
        // The first picture also gets small/ and mini/ copies; the second is saved in full size
        // alone.
        jobs.push_back({b + ".jpg", b, QString::fromUtf8("biotop"), b, 400, 300, true});
        jobs.push_back({b + "_2.jpg", b, QString::fromUtf8("2. obrázek"), b, 400, 300, false});
        common::writeBytes(
            root + "texty/" + b + ".rtf",
            rtf(b, {QString::fromUtf8("Biotop %1 je domovem mnoha rostlin a živočichů.").arg(b)}));
        common::writeBytes(root + "znak/" + b + ".rtf", featureRtf({QString::fromUtf8("biotop")}));
    }
    // Runs after all loops because the jobs are complete only now, and returns once the pictures
    // are saved, while the plants they point to still exist.
    runJobs(root, jobs);
}

// The lists are built as the argument of writeLists, so an error in the tables throws before
// anything is written. The same plant records feed lists and items, which keeps the listed names
// and the file stems in agreement.
void writePlantContent(const QString& appFolder) {
    const std::vector<Plant> plants = readFlora();
    writeLists(appFolder, buildLists(plants, readFamilies()));
    writeItemContent(appFolder, plants);
}

}  // namespace content
