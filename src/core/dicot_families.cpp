#include "core/dicot_families.h"

#include <QByteArray>
#include <algorithm>

namespace core {

const std::vector<DicotFamily>& dicotFamilies() {
    // clang-format off
    static const std::vector<DicotFamily> rows = {
        {.czech = "aralkovité", .latin = "Araliaceae", .window = "Form20"},
        {.czech = "bezovité", .latin = "Sambucaceae", .window = "Form20"},
        {.czech = "bobovité (motýlokvěté)", .latin = "Fabaceae", .window = "Form5", .raisesFlag = false},
        {.czech = "brukvovité (křížaté)", .latin = "Brassicaceae", .window = "Form11", .raisesFlag = false},
        {.czech = "brutnákovité (drsnolisté)", .latin = "Boraginaceae", .window = "Form6", .raisesFlag = false},
        {.czech = "břízovité", .latin = "Betulaceae", .window = "Form20"},
        {.czech = "bukovité", .latin = "Fagaceae", .window = "Form20"},
        {.czech = "dřišťálovité", .latin = "Berberidaceae", .window = "Form20"},
        {.czech = "hluchavkovité (pyskaté)", .latin = "Lamiaceae", .window = "Form29", .raisesFlag = false},
        {.czech = "hvězdnicovité (složnokvěté)", .latin = "Asteraceae", .window = "Form30", .raisesFlag = false},
        {.czech = "hvozdíkovité", .latin = "Caryophyllaceae", .window = "Form35", .minorOrder = 1, .indexOrder = 1},
        {.czech = "javorovité", .latin = "Aceraceae", .window = "Form20"},
        {.czech = "jesencovité", .latin = "Celastraceae", .window = "Form20"},
        {.czech = "jilmovité", .latin = "Ulmaceae", .window = "Form20"},
        {.czech = "jírovcovité", .latin = "Hippocastanaceae", .window = "Form20"},
        {.czech = "jitrocelovité", .latin = "Plantaginaceae", .window = "Form35", .minorOrder = 2, .indexOrder = 2},
        {.czech = "kakostovité", .latin = "Geraniaceae", .window = "Form35", .minorOrder = 3, .indexOrder = 3},
        {.czech = "konopovité", .latin = "Cannabaceae", .window = "Form35", .minorOrder = 4, .indexOrder = 4},
        {.czech = "kopřivovité", .latin = "Urticaceae", .window = "Form35", .minorOrder = 5, .indexOrder = 5},
        {.czech = "krtičníkovité", .latin = "Scrophulariaceae", .window = "Form35", .minorOrder = 6, .indexOrder = 6, .alsoWindow = "Form20", .alsoOrder = 30},
        {.czech = "kyprejovité", .latin = "Lythraceae", .window = "Form35", .minorOrder = 7, .indexOrder = 7},
        {.czech = "laskavcovité", .latin = "Amaranthaceae", .window = "Form35", .minorOrder = 8, .indexOrder = 8},
        {.czech = "ledvinovníkovité", .latin = "Anacardiaceae", .window = "Form20"},
        {.czech = "leknínovité", .latin = "Nymphaeaceae", .window = "Form35", .minorOrder = 9, .indexOrder = 9},
        {.czech = "lichořeřišnicovité", .latin = "Trapeolaceae", .window = "Form35", .minorOrder = 10, .indexOrder = 10},
        {.czech = "lilkovité", .latin = "Solanaceae", .window = "Form31", .raisesFlag = false},
        {.czech = "lípovité", .latin = "Tiliaceae", .window = "Form20"},
        {.czech = "lískovité", .latin = "Corylaceae", .window = "Form20"},
        {.czech = "lnovité", .latin = "Linaceae", .window = "Form35", .minorOrder = 11, .indexOrder = 11},
        {.czech = "makovité", .latin = "Papaveraceae", .window = "Form32", .raisesFlag = false},
        {.czech = "merlíkovité", .latin = "Chenopodiaceae", .window = "Form35", .minorOrder = 12, .indexOrder = 13},
        {.czech = "miříkovité (okoličnaté)", .latin = "Apiaceae", .window = "Form34", .raisesFlag = false},
        {.czech = "morušovníkovité", .latin = "Moraceae", .window = "Form20"},
        {.czech = "mořenovité", .latin = "Rubiacae", .window = "Form35", .minorOrder = 13, .indexOrder = 14},
        {.czech = "netýkavkovité", .latin = "Balsaminaceae", .window = "Form35", .minorOrder = 14, .indexOrder = 15},
        {.czech = "ochmetovité", .latin = "Loranthaceae", .window = "Form20"},
        {.czech = "olivovníkovité", .latin = "Oleaceae", .window = "Form20"},
        {.czech = "ořešákovité", .latin = "Juglandaceae", .window = "Form20"},
        {.czech = "pivoňkovité", .latin = "Paeoniaceae", .window = "Form35", .minorOrder = 15, .indexOrder = 16},
        {.czech = "platanovité", .latin = "Platanaceae", .window = "Form20"},
        {.czech = "podražcovité", .latin = "Aristolochiaceae", .window = "Form35", .minorOrder = 16, .indexOrder = 17},
        {.czech = "prvosenkovité", .latin = "Primulaceae", .window = "Form35", .minorOrder = 17, .indexOrder = 18},
        {.czech = "pryskyřníkovité", .latin = "Ranunculaceae", .window = "Form33", .raisesFlag = false},
        {.czech = "pryšcovité", .latin = "Euphorbiaceae", .window = "Form35", .minorOrder = 18, .indexOrder = 19},
        {.czech = "pupalkovité", .latin = "Onagraceae", .window = "Form35", .minorOrder = 19, .indexOrder = 20},
        {.czech = "rdesnovité", .latin = "Polygonaceae", .window = "Form35", .minorOrder = 20, .indexOrder = 21},
        {.czech = "révovité", .latin = "Vitaceae", .window = "Form20"},
        {.czech = "růžovité", .latin = "Rosaceae", .window = "Form27", .raisesFlag = false},
        {.czech = "slézovité", .latin = "Malvaceae", .window = "Form35", .minorOrder = 21, .indexOrder = 22},
        {.czech = "srstkovité", .latin = "Grossulariaceae", .window = "Form20"},
        {.czech = "svlačcovité", .latin = "Convolvulaceae", .window = "Form35", .minorOrder = 22, .indexOrder = 23},
        {.czech = "šácholanovité", .latin = "Magnoliaceae", .window = "Form20"},
        {.czech = "štětkovité", .latin = "Dipsacaceae", .window = "Form35", .minorOrder = 23, .indexOrder = 25},
        {.czech = "toješťovité", .latin = "Apocynaceae", .window = "Form20", .minorOrder = 24, .indexOrder = 27},
        {.czech = "trubačovité", .latin = "Bignoniaceae", .window = "Form20"},
        {.czech = "třezalkovité", .latin = "Hypericaceae", .window = "Form35", .minorOrder = 25, .indexOrder = 28},
        {.czech = "tykvovité", .latin = "Cucurbitaceae", .window = "Form35", .minorOrder = 26, .indexOrder = 29},
        {.czech = "vilínovité", .latin = "Hamamelidaceae", .window = "Form20"},
        {.czech = "violkovité", .latin = "Violaceae", .window = "Form35", .minorOrder = 27, .indexOrder = 30},
        {.czech = "vrabečnicovité", .latin = "Thymelaeaceae", .window = "Form20"},
        {.czech = "vrbovité", .latin = "Salicaceae", .window = "Form20"},
        {.czech = "vřesovcovité", .latin = "Ericaceae", .window = "Form20"},
        {.czech = "zemědýmovité", .latin = "Fumariaceae", .window = "Form35", .minorOrder = 28, .indexOrder = 31},
        {.czech = "zimolezovité", .latin = "Caprifoliaceae", .window = "Form20"},
        {.czech = "zvonkovité", .latin = "Campanulaceae", .window = "Form35", .minorOrder = 29, .indexOrder = 32},
        {.czech = "šťavelovité", .latin = "Oxalidaceae", .window = "Form35", .minorOrder = 30, .indexOrder = 24},
        {.czech = "lomikamenovité", .latin = "Saxifragaceae", .window = "Form35", .minorOrder = 31, .indexOrder = 12},
        {.czech = "tlusticovité", .latin = "Crassulaceae", .window = "Form35", .minorOrder = 33, .indexOrder = 26},
        {.czech = "stružkovcovité", .latin = "Hydrophyllaceae", .window = "Form35", .minorOrder = 32, .indexOrder = 33},
        {.czech = "hlošinovité", .latin = "Elaeagnaceae", .window = "Form20"},
        {.czech = "hortenziovité", .latin = "Hydrangeaceae", .window = "Form20"},
        {.czech = "routovité", .latin = "Rutaceae", .window = "Form20", .minorOrder = 34},
        {.czech = "vachtovité", .latin = "Menyanthaceae", .window = "Form35", .minorOrder = 35},
        {.czech = "prustkovité", .latin = "Hippuridaceae", .window = "Form35", .minorOrder = 36},
        {.czech = "rosnatkovité", .latin = "Droseraceae", .window = "Form35", .minorOrder = 37},
        {.czech = "hořcovité", .latin = "Gentianaceae", .window = "Form35", .minorOrder = 38, .catalogued = false},
    };
    // clang-format on
    return rows;
}

std::vector<DicotFamily> familyRequests(const QString& window) {
    std::vector<DicotFamily> out;
    for (const DicotFamily& f : dicotFamilies())
        if (f.window == window && f.raisesFlag) out.push_back(f);
    for (const DicotFamily& f : dicotFamilies())
        if (f.alsoWindow == window) {
            const auto at = std::min(out.size(), static_cast<size_t>(f.alsoOrder - 1));
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), f);
        }
    return out;
}

namespace {

// The rows `take` keeps, by the place `order` gives them.
std::vector<const DicotFamily*> rowsBy(bool (*take)(const DicotFamily&),
                                       int (*order)(const DicotFamily&)) {
    std::vector<const DicotFamily*> rows;
    for (const DicotFamily& f : dicotFamilies())
        if (take(f)) rows.push_back(&f);
    std::sort(rows.begin(), rows.end(), [order](const DicotFamily* a, const DicotFamily* b) {
        return order(*a) < order(*b);
    });
    return rows;
}

int reading(const DicotFamily& f) {
    return f.minorOrder;
}

// The list file names of some rows; the tables of their readers point at them.
struct Files {
    explicit Files(const std::vector<const DicotFamily*>& rows) {
        for (const DicotFamily* f : rows)
            names.push_back((f->czech + QStringLiteral(".txt")).toUtf8());
        for (const QByteArray& n : names) pointers.push_back(n.constData());
    }
    std::vector<QByteArray> names;
    std::vector<const char*> pointers;
};

}  // namespace

const QStringList& minorFamilies() {
    static const QStringList families = [] {
        QStringList out;
        for (const DicotFamily* f :
             rowsBy([](const DicotFamily& f) { return f.minorOrder > 0; }, reading))
            out << f->czech;
        return out;
    }();
    return families;
}

const std::vector<const char*>& cataloguedMinorFiles() {
    static const Files out(
        rowsBy([](const DicotFamily& f) { return f.minorOrder > 0 && f.catalogued; }, reading));
    return out.pointers;
}

const std::vector<const char*>& indexedMinorFiles() {
    static const Files out(rowsBy([](const DicotFamily& f) { return f.indexOrder > 0; },
                                  [](const DicotFamily& f) { return f.indexOrder; }));
    return out.pointers;
}

const std::vector<const char*>& laterMinorFiles() {
    static const Files out(rowsBy(
        [](const DicotFamily& f) { return f.minorOrder > 0 && f.indexOrder == 0; }, reading));
    return out.pointers;
}

}  // namespace core
