/*
 * Keeps one table of plant families and derives from it what the chapter windows and the readers
 * of list files need. A request for a window filters the table and returns copies of its rows. The
 * lists of minor families go through rowsBy, which picks and sorts rows, and the file lists then
 * through Files, which turns names into C strings. The table and these lists are built on first
 * use and kept until the program ends, so references and pointers to them stay valid meanwhile.
 */
#include "core/dicot_families.h"

#include <QByteArray>
#include <algorithm>

#include "core/window_ids.h"

namespace windows = core::windows;

namespace core {

// The order of the rows counts: familyRequests hands them out as they stand here. The minor lists
// follow the numbers instead, so tlusticovité (33) may stand before stružkovcovité (32). The
// numbers in minorOrder run from 1 to 38 and those in indexOrder from 1 to 33, without gaps or
// repeats, and the two are independent: šťavelovité is 30th in one and 24th in the other. The
// window does not decide who is a minor family: toješťovité and routovité belong to TreesChapter
// and still have a minorOrder.
const std::vector<DicotFamily>& dicotFamilies() {
    // clang-format off
    static const std::vector<DicotFamily> rows = {
        {.czech = "aralkovité", .latin = "Araliaceae", .window = windows::TreesChapter},
        {.czech = "bezovité", .latin = "Sambucaceae", .window = windows::TreesChapter},
        {.czech = "bobovité (motýlokvěté)", .latin = "Fabaceae", .window = windows::FabaceaeChapter, .raisesFlag = false},
        {.czech = "brukvovité (křížaté)", .latin = "Brassicaceae", .window = windows::BrassicaceaeChapter, .raisesFlag = false},
        {.czech = "brutnákovité (drsnolisté)", .latin = "Boraginaceae", .window = windows::BoraginaceaeChapter, .raisesFlag = false},
        {.czech = "břízovité", .latin = "Betulaceae", .window = windows::TreesChapter},
        {.czech = "bukovité", .latin = "Fagaceae", .window = windows::TreesChapter},
        {.czech = "dřišťálovité", .latin = "Berberidaceae", .window = windows::TreesChapter},
        {.czech = "hluchavkovité (pyskaté)", .latin = "Lamiaceae", .window = windows::LamiaceaeChapter, .raisesFlag = false},
        {.czech = "hvězdnicovité (složnokvěté)", .latin = "Asteraceae", .window = windows::AsteraceaeChapter, .raisesFlag = false},
        {.czech = "hvozdíkovité", .latin = "Caryophyllaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 1, .indexOrder = 1},
        {.czech = "javorovité", .latin = "Aceraceae", .window = windows::TreesChapter},
        {.czech = "jesencovité", .latin = "Celastraceae", .window = windows::TreesChapter},
        {.czech = "jilmovité", .latin = "Ulmaceae", .window = windows::TreesChapter},
        {.czech = "jírovcovité", .latin = "Hippocastanaceae", .window = windows::TreesChapter},
        {.czech = "jitrocelovité", .latin = "Plantaginaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 2, .indexOrder = 2},
        {.czech = "kakostovité", .latin = "Geraniaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 3, .indexOrder = 3},
        {.czech = "konopovité", .latin = "Cannabaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 4, .indexOrder = 4},
        {.czech = "kopřivovité", .latin = "Urticaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 5, .indexOrder = 5},
        {.czech = "krtičníkovité", .latin = "Scrophulariaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 6, .indexOrder = 6, .alsoWindow = windows::TreesChapter, .alsoOrder = 30},
        {.czech = "kyprejovité", .latin = "Lythraceae", .window = windows::MinorFamiliesChapter, .minorOrder = 7, .indexOrder = 7},
        {.czech = "laskavcovité", .latin = "Amaranthaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 8, .indexOrder = 8},
        {.czech = "ledvinovníkovité", .latin = "Anacardiaceae", .window = windows::TreesChapter},
        {.czech = "leknínovité", .latin = "Nymphaeaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 9, .indexOrder = 9},
        {.czech = "lichořeřišnicovité", .latin = "Trapeolaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 10, .indexOrder = 10},
        {.czech = "lilkovité", .latin = "Solanaceae", .window = windows::SolanaceaeChapter, .raisesFlag = false},
        {.czech = "lípovité", .latin = "Tiliaceae", .window = windows::TreesChapter},
        {.czech = "lískovité", .latin = "Corylaceae", .window = windows::TreesChapter},
        {.czech = "lnovité", .latin = "Linaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 11, .indexOrder = 11},
        {.czech = "makovité", .latin = "Papaveraceae", .window = windows::PapaveraceaeChapter, .raisesFlag = false},
        {.czech = "merlíkovité", .latin = "Chenopodiaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 12, .indexOrder = 13},
        {.czech = "miříkovité (okoličnaté)", .latin = "Apiaceae", .window = windows::ApiaceaeChapter, .raisesFlag = false},
        {.czech = "morušovníkovité", .latin = "Moraceae", .window = windows::TreesChapter},
        {.czech = "mořenovité", .latin = "Rubiacae", .window = windows::MinorFamiliesChapter, .minorOrder = 13, .indexOrder = 14},
        {.czech = "netýkavkovité", .latin = "Balsaminaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 14, .indexOrder = 15},
        {.czech = "ochmetovité", .latin = "Loranthaceae", .window = windows::TreesChapter},
        {.czech = "olivovníkovité", .latin = "Oleaceae", .window = windows::TreesChapter},
        {.czech = "ořešákovité", .latin = "Juglandaceae", .window = windows::TreesChapter},
        {.czech = "pivoňkovité", .latin = "Paeoniaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 15, .indexOrder = 16},
        {.czech = "platanovité", .latin = "Platanaceae", .window = windows::TreesChapter},
        {.czech = "podražcovité", .latin = "Aristolochiaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 16, .indexOrder = 17},
        {.czech = "prvosenkovité", .latin = "Primulaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 17, .indexOrder = 18},
        {.czech = "pryskyřníkovité", .latin = "Ranunculaceae", .window = windows::RanunculaceaeChapter, .raisesFlag = false},
        {.czech = "pryšcovité", .latin = "Euphorbiaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 18, .indexOrder = 19},
        {.czech = "pupalkovité", .latin = "Onagraceae", .window = windows::MinorFamiliesChapter, .minorOrder = 19, .indexOrder = 20},
        {.czech = "rdesnovité", .latin = "Polygonaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 20, .indexOrder = 21},
        {.czech = "révovité", .latin = "Vitaceae", .window = windows::TreesChapter},
        {.czech = "růžovité", .latin = "Rosaceae", .window = windows::RosaceaeChapter, .raisesFlag = false},
        {.czech = "slézovité", .latin = "Malvaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 21, .indexOrder = 22},
        {.czech = "srstkovité", .latin = "Grossulariaceae", .window = windows::TreesChapter},
        {.czech = "svlačcovité", .latin = "Convolvulaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 22, .indexOrder = 23},
        {.czech = "šácholanovité", .latin = "Magnoliaceae", .window = windows::TreesChapter},
        {.czech = "štětkovité", .latin = "Dipsacaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 23, .indexOrder = 25},
        {.czech = "toješťovité", .latin = "Apocynaceae", .window = windows::TreesChapter, .minorOrder = 24, .indexOrder = 27},
        {.czech = "trubačovité", .latin = "Bignoniaceae", .window = windows::TreesChapter},
        {.czech = "třezalkovité", .latin = "Hypericaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 25, .indexOrder = 28},
        {.czech = "tykvovité", .latin = "Cucurbitaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 26, .indexOrder = 29},
        {.czech = "vilínovité", .latin = "Hamamelidaceae", .window = windows::TreesChapter},
        {.czech = "violkovité", .latin = "Violaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 27, .indexOrder = 30},
        {.czech = "vrabečnicovité", .latin = "Thymelaeaceae", .window = windows::TreesChapter},
        {.czech = "vrbovité", .latin = "Salicaceae", .window = windows::TreesChapter},
        {.czech = "vřesovcovité", .latin = "Ericaceae", .window = windows::TreesChapter},
        {.czech = "zemědýmovité", .latin = "Fumariaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 28, .indexOrder = 31},
        {.czech = "zimolezovité", .latin = "Caprifoliaceae", .window = windows::TreesChapter},
        {.czech = "zvonkovité", .latin = "Campanulaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 29, .indexOrder = 32},
        {.czech = "šťavelovité", .latin = "Oxalidaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 30, .indexOrder = 24},
        {.czech = "lomikamenovité", .latin = "Saxifragaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 31, .indexOrder = 12},
        {.czech = "tlusticovité", .latin = "Crassulaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 33, .indexOrder = 26},
        {.czech = "stružkovcovité", .latin = "Hydrophyllaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 32, .indexOrder = 33},
        {.czech = "hlošinovité", .latin = "Elaeagnaceae", .window = windows::TreesChapter},
        {.czech = "hortenziovité", .latin = "Hydrangeaceae", .window = windows::TreesChapter},
        {.czech = "routovité", .latin = "Rutaceae", .window = windows::TreesChapter, .minorOrder = 34},
        {.czech = "vachtovité", .latin = "Menyanthaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 35},
        {.czech = "prustkovité", .latin = "Hippuridaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 36},
        {.czech = "rosnatkovité", .latin = "Droseraceae", .window = windows::MinorFamiliesChapter, .minorOrder = 37},
        {.czech = "hořcovité", .latin = "Gentianaceae", .window = windows::MinorFamiliesChapter, .minorOrder = 38, .catalogued = false},
    };
    // clang-format on
    return rows;
}

// Gives the families of one window as copies, so a caller may change the result without touching
// the table. A window that no row names gets an empty list.
std::vector<DicotFamily> familyRequests(const QString& window) {
    std::vector<DicotFamily> out;
    for (const DicotFamily& f : dicotFamilies())
        if (f.window == window && f.raisesFlag) out.push_back(f);
    // A second pass, because alsoOrder is a place in the list of the window's own rows, which has
    // to be complete first. raisesFlag is not asked here. Were several rows to share an
    // alsoWindow, each would be placed in a list that already holds the ones before it.
    for (const DicotFamily& f : dicotFamilies())
        if (f.alsoWindow == window) {
            // alsoOrder counts from 1 and the index from 0. For TreesChapter, krtičníkovité has
            // 30, so it goes in at index 29, after 29 of the 30 tree families and before
            // routovité, which becomes the 31st. A place past the end is cut to the size and the
            // row is appended, since inserting beyond end() is undefined.
            const auto at = std::min(out.size(), static_cast<size_t>(f.alsoOrder - 1));
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), f);
        }
    return out;
}

namespace {

// The rows `take` keeps, by the place `order` gives them.
std::vector<const DicotFamily*> rowsBy(bool (*take)(const DicotFamily&),
                                       int (*order)(const DicotFamily&)) {
    // Pointers are enough: they lead into the static table, which never changes, so its rows never
    // move. The two parameters are plain function pointers, so a lambda passed for them must
    // capture nothing.
    std::vector<const DicotFamily*> rows;
    for (const DicotFamily& f : dicotFamilies())
        if (take(f)) rows.push_back(&f);
    // std::sort does not keep the order of equal elements, so two kept rows with the same number
    // would come out in no defined order. A new row needs a number of its own.
    std::sort(rows.begin(), rows.end(), [order](const DicotFamily* a, const DicotFamily* b) {
        return order(*a) < order(*b);
    });
    return rows;
}

// The shared sort key of the names, the catalogued files and the later files, which keeps these
// three in the same relative order.
int reading(const DicotFamily& f) {
    return f.minorOrder;
}

// The list file names of some rows; the tables of their readers point at them.
struct Files {
    // The file name is the Czech name with ".txt" added, so "lnovité" gives "lnovité.txt".
    // Correcting the spelling of a family in the table therefore also changes which file is looked
    // for.
    explicit Files(const std::vector<const DicotFamily*>& rows) {
        for (const DicotFamily* f : rows)
            names.push_back((f->czech + QStringLiteral(".txt")).toUtf8());
        // Taken in a second pass, once all the names are in place. Each pointer leads to the
        // zero-terminated UTF-8 bytes held by its QByteArray.
        for (const QByteArray& n : names) pointers.push_back(n.constData());
    }
    // Owns the bytes that the pointers lead to: it must live as long as they are used, and its
    // elements must not be changed after the constructor.
    std::vector<QByteArray> names;
    std::vector<const char*> pointers;
};

}  // namespace

const QStringList& minorFamilies() {
    // The lambda runs once, on the first call. As minorOrder has no gaps, a family stands at index
    // minorOrder - 1: hvozdíkovité at 0, hořcovité at 37.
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
    // The static object keeps the names alive behind the returned pointers; a local one would
    // leave them dangling. hořcovité is left out by its catalogued = false. It has the highest
    // minorOrder, so its absence shifts no other file, and an index here means the same family as
    // in minorFamilies. A family left out from the middle would break that match.
    static const Files out(
        rowsBy([](const DicotFamily& f) { return f.minorOrder > 0 && f.catalogued; }, reading));
    return out.pointers;
}

const std::vector<const char*>& indexedMinorFiles() {
    // Sorted by indexOrder, so an index here must not be used in the lists in reading order:
    // lomikamenovité is 12th here but 31st there. minorOrder is not tested, yet each row with an
    // indexOrder also has one.
    static const Files out(rowsBy([](const DicotFamily& f) { return f.indexOrder > 0; },
                                  [](const DicotFamily& f) { return f.indexOrder; }));
    return out.pointers;
}

const std::vector<const char*>& laterMinorFiles() {
    // The minor families without a place in the index: routovité, vachtovité, prustkovité,
    // rosnatkovité and hořcovité, numbers 34 to 38. catalogued is not tested, so hořcovité is
    // among them. Together with indexedMinorFiles this covers each minor family exactly once, and
    // giving a row an indexOrder moves it from this list to that one.
    static const Files out(rowsBy(
        [](const DicotFamily& f) { return f.minorOrder > 0 && f.indexOrder == 0; }, reading));
    return out.pointers;
}

}  // namespace core
