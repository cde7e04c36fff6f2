/*
 * Keeps one table of dicot families and derives two differently ordered lists from it.
 * familyRequests selects the rows that belong to a window, in table order, and then puts in the
 * families that name it as their second window. minorFamilies ignores the windows and sorts by
 * minorOrder instead. The place of a row and its numbers therefore matter separately: moving a row
 * changes the first list, renumbering it the second.
 */
#include "chapters/families/dicot_families.h"

#include <algorithm>

namespace chapters {

// Add or move rows with care: familyRequests passes their order on, and the last rows, from
// "šťavelovité" on, do not follow the alphabet. minorOrder need not follow the table either:
// "tlusticovité" with 33 stands before "stružkovcovité" with 32. Only "krtičníkovité" names a
// second window, so it is requested for Form35 by its place in the table and for Form20 by its
// alsoOrder.
const std::vector<DicotFamily>& dicotFamilies() {
    static const std::vector<DicotFamily> rows = {
        {.czech = "aralkovité", .latin = "Araliaceae", .window = "Form20"},
        {.czech = "bezovité", .latin = "Sambucaceae", .window = "Form20"},
        {.czech = "bobovité (motýlokvěté)",
         .latin = "Fabaceae",
         .window = "Form5",
         .raisesFlag = false},
        {.czech = "brukvovité (křížaté)",
         .latin = "Brassicaceae",
         .window = "Form11",
         .raisesFlag = false},
        {.czech = "brutnákovité (drsnolisté)",
         .latin = "Boraginaceae",
         .window = "Form6",
         .raisesFlag = false},
        {.czech = "břízovité", .latin = "Betulaceae", .window = "Form20"},
        {.czech = "bukovité", .latin = "Fagaceae", .window = "Form20"},
        {.czech = "dřišťálovité", .latin = "Berberidaceae", .window = "Form20"},
        {.czech = "hluchavkovité (pyskaté)",
         .latin = "Lamiaceae",
         .window = "Form29",
         .raisesFlag = false},
        {.czech = "hvězdnicovité (složnokvěté)",
         .latin = "Asteraceae",
         .window = "Form30",
         .raisesFlag = false},
        {.czech = "hvozdíkovité", .latin = "Caryophyllaceae", .window = "Form35", .minorOrder = 1},
        {.czech = "javorovité", .latin = "Aceraceae", .window = "Form20"},
        {.czech = "jesencovité", .latin = "Celastraceae", .window = "Form20"},
        {.czech = "jilmovité", .latin = "Ulmaceae", .window = "Form20"},
        {.czech = "jírovcovité", .latin = "Hippocastanaceae", .window = "Form20"},
        {.czech = "jitrocelovité", .latin = "Plantaginaceae", .window = "Form35", .minorOrder = 2},
        {.czech = "kakostovité", .latin = "Geraniaceae", .window = "Form35", .minorOrder = 3},
        {.czech = "konopovité", .latin = "Cannabaceae", .window = "Form35", .minorOrder = 4},
        {.czech = "kopřivovité", .latin = "Urticaceae", .window = "Form35", .minorOrder = 5},
        {.czech = "krtičníkovité",
         .latin = "Scrophulariaceae",
         .window = "Form35",
         .minorOrder = 6,
         .alsoWindow = "Form20",
         .alsoOrder = 30},
        {.czech = "kyprejovité", .latin = "Lythraceae", .window = "Form35", .minorOrder = 7},
        {.czech = "laskavcovité", .latin = "Amaranthaceae", .window = "Form35", .minorOrder = 8},
        {.czech = "ledvinovníkovité", .latin = "Anacardiaceae", .window = "Form20"},
        {.czech = "leknínovité", .latin = "Nymphaeaceae", .window = "Form35", .minorOrder = 9},
        {.czech = "lichořeřišnicovité",
         .latin = "Trapeolaceae",
         .window = "Form35",
         .minorOrder = 10},
        {.czech = "lilkovité", .latin = "Solanaceae", .window = "Form31", .raisesFlag = false},
        {.czech = "lípovité", .latin = "Tiliaceae", .window = "Form20"},
        {.czech = "lískovité", .latin = "Corylaceae", .window = "Form20"},
        {.czech = "lnovité", .latin = "Linaceae", .window = "Form35", .minorOrder = 11},
        {.czech = "makovité", .latin = "Papaveraceae", .window = "Form32", .raisesFlag = false},
        {.czech = "merlíkovité", .latin = "Chenopodiaceae", .window = "Form35", .minorOrder = 12},
        {.czech = "miříkovité (okoličnaté)",
         .latin = "Apiaceae",
         .window = "Form34",
         .raisesFlag = false},
        {.czech = "morušovníkovité", .latin = "Moraceae", .window = "Form20"},
        {.czech = "mořenovité", .latin = "Rubiacae", .window = "Form35", .minorOrder = 13},
        {.czech = "netýkavkovité", .latin = "Balsaminaceae", .window = "Form35", .minorOrder = 14},
        {.czech = "ochmetovité", .latin = "Loranthaceae", .window = "Form20"},
        {.czech = "olivovníkovité", .latin = "Oleaceae", .window = "Form20"},
        {.czech = "ořešákovité", .latin = "Juglandaceae", .window = "Form20"},
        {.czech = "pivoňkovité", .latin = "Paeoniaceae", .window = "Form35", .minorOrder = 15},
        {.czech = "platanovité", .latin = "Platanaceae", .window = "Form20"},
        {.czech = "podražcovité",
         .latin = "Aristolochiaceae",
         .window = "Form35",
         .minorOrder = 16},
        {.czech = "prvosenkovité", .latin = "Primulaceae", .window = "Form35", .minorOrder = 17},
        {.czech = "pryskyřníkovité",
         .latin = "Ranunculaceae",
         .window = "Form33",
         .raisesFlag = false},
        {.czech = "pryšcovité", .latin = "Euphorbiaceae", .window = "Form35", .minorOrder = 18},
        {.czech = "pupalkovité", .latin = "Onagraceae", .window = "Form35", .minorOrder = 19},
        {.czech = "rdesnovité", .latin = "Polygonaceae", .window = "Form35", .minorOrder = 20},
        {.czech = "révovité", .latin = "Vitaceae", .window = "Form20"},
        {.czech = "růžovité", .latin = "Rosaceae", .window = "Form27", .raisesFlag = false},
        {.czech = "slézovité", .latin = "Malvaceae", .window = "Form35", .minorOrder = 21},
        {.czech = "srstkovité", .latin = "Grossulariaceae", .window = "Form20"},
        {.czech = "svlačcovité", .latin = "Convolvulaceae", .window = "Form35", .minorOrder = 22},
        {.czech = "šácholanovité", .latin = "Magnoliaceae", .window = "Form20"},
        {.czech = "štětkovité", .latin = "Dipsacaceae", .window = "Form35", .minorOrder = 23},
        {.czech = "toješťovité", .latin = "Apocynaceae", .window = "Form20", .minorOrder = 24},
        {.czech = "trubačovité", .latin = "Bignoniaceae", .window = "Form20"},
        {.czech = "třezalkovité", .latin = "Hypericaceae", .window = "Form35", .minorOrder = 25},
        {.czech = "tykvovité", .latin = "Cucurbitaceae", .window = "Form35", .minorOrder = 26},
        {.czech = "vilínovité", .latin = "Hamamelidaceae", .window = "Form20"},
        {.czech = "violkovité", .latin = "Violaceae", .window = "Form35", .minorOrder = 27},
        {.czech = "vrabečnicovité", .latin = "Thymelaeaceae", .window = "Form20"},
        {.czech = "vrbovité", .latin = "Salicaceae", .window = "Form20"},
        {.czech = "vřesovcovité", .latin = "Ericaceae", .window = "Form20"},
        {.czech = "zemědýmovité", .latin = "Fumariaceae", .window = "Form35", .minorOrder = 28},
        {.czech = "zimolezovité", .latin = "Caprifoliaceae", .window = "Form20"},
        {.czech = "zvonkovité", .latin = "Campanulaceae", .window = "Form35", .minorOrder = 29},
        {.czech = "šťavelovité", .latin = "Oxalidaceae", .window = "Form35", .minorOrder = 30},
        {.czech = "lomikamenovité", .latin = "Saxifragaceae", .window = "Form35", .minorOrder = 31},
        {.czech = "tlusticovité", .latin = "Crassulaceae", .window = "Form35", .minorOrder = 33},
        {.czech = "stružkovcovité",
         .latin = "Hydrophyllaceae",
         .window = "Form35",
         .minorOrder = 32},
        {.czech = "hlošinovité", .latin = "Elaeagnaceae", .window = "Form20"},
        {.czech = "hortenziovité", .latin = "Hydrangeaceae", .window = "Form20"},
        {.czech = "routovité", .latin = "Rutaceae", .window = "Form20", .minorOrder = 34},
        {.czech = "vachtovité", .latin = "Menyanthaceae", .window = "Form35", .minorOrder = 35},
        {.czech = "prustkovité", .latin = "Hippuridaceae", .window = "Form35", .minorOrder = 36},
        {.czech = "rosnatkovité", .latin = "Droseraceae", .window = "Form35", .minorOrder = 37},
        {.czech = "hořcovité", .latin = "Gentianaceae", .window = "Form35", .minorOrder = 38},
    };
    return rows;
}

// Returns copies of the rows, which the caller may keep or reorder. A window that only has
// families with raisesFlag off gets an empty list: Form5 belongs to "bobovité" alone, and that row
// raises no flag. A window no row names gets an empty list too.
std::vector<DicotFamily> familyRequests(const QString& window) {
    std::vector<DicotFamily> out;
    for (const DicotFamily& f : dicotFamilies())
        if (f.window == window && f.raisesFlag) out.push_back(f);
    // Has to be a second pass, because alsoOrder is a place in the finished list of the window's
    // own families; inserted during the first pass, the row would be pushed to the wrong place or
    // to the end. raisesFlag is not asked here: naming the window in alsoWindow is enough.
    for (const DicotFamily& f : dicotFamilies())
        if (f.alsoWindow == window) {
            // alsoOrder counts from 1, the index from 0: "krtičníkovité" with 30 goes to index 29
            // and becomes the 30th entry. If the list were shorter, say 10 entries, min would give
            // 10 and the row would be appended instead of inserted past the end. An alsoOrder of 0
            // would wrap to a huge unsigned number and also end up last, so real places start at
            // 1.
            const auto at = std::min(out.size(), static_cast<size_t>(f.alsoOrder - 1));
            // Iterator arithmetic takes a signed offset, hence the cast. Inserting moves the later
            // entries back by one, so if several rows named the same window, each place would
            // count the rows inserted before it.
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), f);
        }
    return out;
}

// Sorted once, on the first call, by a lambda whose result initialises the static list; later
// calls return the same list.
const QStringList& minorFamilies() {
    static const QStringList families = [] {
        // Pointers are sorted instead of rows, so the table keeps the order familyRequests depends
        // on and no row is copied. They stay valid because the table is static and constant.
        std::vector<const DicotFamily*> read;
        // minorOrder alone decides, not the window: "toješťovité" with 24 and "routovité" with 34
        // have Form20 as their window and are listed all the same. A row with zero is left out.
        for (const DicotFamily& f : dicotFamilies())
            if (f.minorOrder > 0) read.push_back(&f);
        // std::sort does not keep the order of equal elements, so two rows must not share a
        // number, or their order would not be defined. The numbers now run from 1 to 38, each used
        // once.
        std::sort(read.begin(), read.end(), [](const DicotFamily* a, const DicotFamily* b) {
            return a->minorOrder < b->minorOrder;
        });
        QStringList out;
        // Since the numbers have no gaps, a family stands at index minorOrder - 1: "hvozdíkovité"
        // with 1 is at index 0 and "hořcovité" with 38 at index 37. A gap or a removed row would
        // shift all that follow.
        for (const DicotFamily* f : read) out << f->czech;
        return out;
    }();
    return families;
}

}  // namespace chapters
