/*
 * Decides which list files under soubory/seznamy are searched and, for a hit in one of them, which
 * chapter window or which panel of the tablet viewer belongs to it. Two file lists and two route
 * tables are built from core's family lists plus names written out here, each on the first call of
 * its getter. The tablet file list is a filtered copy of the full one, and the tablet routes look
 * up each large chapter's files in core by window name. loadKeywords and scanFile do the reading:
 * the first gathers the lines of many files, the second tests one file for one keyword.
 */
#include "finder/search_routing.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <stdexcept>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/dicot_families.h"
#include "core/plant_catalogue.h"
#include "core/window_ids.h"

namespace windows = core::windows;

namespace finder {

namespace {

// The minor families' lists the tablet search neither offers nor scans.
const QStringList kUnscannedMinorFiles = {"hořcovité.txt", "toješťovité.txt"};

// Core hands out file names as char pointers; decoding them explicitly as UTF-8 keeps the Czech
// letters intact. An empty vector gives an empty list.
QStringList named(const std::vector<const char*>& files) {
    QStringList out;
    for (const char* f : files) out << QString::fromUtf8(f);
    return out;
}

// The order is fixed: for each large chapter its family names, plants and terms, then monocots,
// conifers and spore plants, minor families and theory. Repeats are kept, not merged:
// mechorosty.txt stands in the middle block and again near the end, so loadKeywords run on this
// list adds its lines twice.
QStringList buildSearchFiles() {
    QStringList f;
    for (const core::FamilyChapterLists& c : core::familyChapterLists())
        f << named(c.familyNames) << QString::fromUtf8(c.plants) << QString::fromUtf8(c.terms);
    f << named(core::monocotFamilyFiles())
      << QStringList{"pojmy_jednoděložné.txt", "jednoděložné čeledi latinsky.txt",
                     "jednoděložné čeledi.txt"}
      << named(core::coniferFamilyFiles()) << QStringList{"pojmy_jehličnany.txt",
                                                          "jehličnany čeledi.txt",
                                                          "jehličnany čeledi latinsky.txt",
                                                          "pojmy_jinany.txt",
                                                          "pojmy_cykasy.txt",
                                                          "pojmy_mechorosty.txt",
                                                          "mechorosty.txt",
                                                          "pojmy_přesličky.txt",
                                                          "pojmy_kapradiny.txt",
                                                          "pojmy_plavuně.txt"}
      << named(core::indexedMinorFiles());
    // tlusticovité.txt is read a second time here.
    f << QStringLiteral("tlusticovité.txt") << named(core::laterMinorFiles())
      << QStringList{"ostatní čeledi.txt",
                     "ostatní čeledi latinsky.txt",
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
                     "mechorosty.txt",
                     "přesličky.txt"};
    return f;
}

// Works by exclusion: a file newly added to buildSearchFiles reaches the tablet as well, unless it
// is named here or in kUnscannedMinorFiles. Such a file then needs a row in buildTabletRoutes too,
// or its keywords have no panel or colour to lead to.
QStringList buildTabletFiles() {
    // Family names go to no list of the tablet viewer; these others reach no routing row.
    const QStringList left = {"dřeviny čeledi.txt",
                              "dřeviny čeledi latinsky.txt",
                              "jednoděložné čeledi latinsky.txt",
                              "jednoděložné čeledi.txt",
                              "jehličnany čeledi.txt",
                              "jehličnany čeledi latinsky.txt",
                              "ostatní čeledi.txt",
                              "ostatní čeledi latinsky.txt",
                              "pojmy_teorie-dřevo.txt",
                              "pojmy_teorie-opylení.txt",
                              "pojmy_teorie-plody.txt",
                              "pojmy_teorie-ochrana.txt",
                              "pojmy_teorie-biotopy.txt"};
    QStringList f;
    // Order and repeats carry over from the full list: both entries of mechorosty.txt pass, while
    // pojmy_teorie-dřevo.txt fails the first test. Names are compared whole, so a renamed file
    // must be renamed in the exclusion lists too.
    for (const QString& file : searchKeywordFiles())
        if (!left.contains(file) && !kUnscannedMinorFiles.contains(file)) f << file;
    return f;
}

// Plant lists of the families take Route::List1 and lists of family names Route::List2. Rows
// without .route, such as the term lists, keep the default that SearchRoute declares.
std::vector<SearchRoute> buildSearchRoutes() {
    std::vector<SearchRoute> r;
    // The familyNames of a chapter get no row in this loop; the trees' two lists of family names
    // are routed by file name in the tail block. A family-name file added to core would need such
    // a row of its own.
    for (const core::FamilyChapterLists& c : core::familyChapterLists()) {
        r.push_back({.file = c.plants, .window = c.window, .route = Route::List1});
        r.push_back({.file = c.terms, .window = c.window});
    }
    for (const char* f : core::monocotFamilyFiles())
        r.push_back({.file = f, .window = windows::MonocotsChapter, .route = Route::List1});
    const std::vector<SearchRoute> middle = {
        {.file = "pojmy_jednoděložné.txt", .window = windows::MonocotsChapter},
        {.file = "jednoděložné čeledi latinsky.txt",
         .window = windows::MonocotsChapter,
         .route = Route::List2},
        {.file = "jednoděložné čeledi.txt",
         .window = windows::MonocotsChapter,
         .route = Route::List2},
    };
    r.insert(r.end(), middle.begin(), middle.end());
    for (const char* f : core::coniferFamilyFiles())
        r.push_back({.file = f, .window = windows::ConifersChapter, .route = Route::List1});
    const std::vector<SearchRoute> chapters = {
        {.file = "pojmy_jehličnany.txt", .window = windows::ConifersChapter},
        {.file = "jehličnany čeledi.txt",
         .window = windows::ConifersChapter,
         .route = Route::List2},
        {.file = "jehličnany čeledi latinsky.txt",
         .window = windows::ConifersChapter,
         .route = Route::List2},
        {.file = "pojmy_jinany.txt", .window = windows::CycadsChapter},
        {.file = "pojmy_cykasy.txt", .window = windows::CycadsChapter},
        {.file = "pojmy_mechorosty.txt", .window = windows::MossesChapter},
        // The mosses and horsetails chapters keep their own item lists.
        {.file = "mechorosty.txt", .window = windows::MossesChapter},
        {.file = "pojmy_přesličky.txt", .window = windows::HorsetailsChapter},
        {.file = "přesličky.txt", .window = windows::HorsetailsChapter},
        {.file = "pojmy_kapradiny.txt", .window = windows::FernsChapter},
        {.file = "pojmy_plavuně.txt", .window = windows::ClubmossesChapter},
    };
    r.insert(r.end(), chapters.begin(), chapters.end());
    // Looping over the addresses avoids copying the two vectors; it relies on both getters
    // returning references to vectors that outlast the loop.
    for (const auto* minor : {&core::indexedMinorFiles(), &core::laterMinorFiles()})
        for (const char* f : *minor)
            r.push_back(
                {.file = f, .window = windows::MinorFamiliesChapter, .route = Route::List1});
    // Theory files that buildTabletFiles leaves out, such as pojmy_teorie-dřevo.txt, still need
    // their rows here, because the full search list contains them.
    const std::vector<SearchRoute> tail = {
        {.file = "ostatní čeledi.txt",
         .window = windows::MinorFamiliesChapter,
         .route = Route::List2},
        {.file = "ostatní čeledi latinsky.txt",
         .window = windows::MinorFamiliesChapter,
         .route = Route::List2},
        {.file = "dřeviny čeledi latinsky.txt",
         .window = windows::TreesChapter,
         .route = Route::List2},
        {.file = "dřeviny čeledi.txt", .window = windows::TreesChapter, .route = Route::List2},
        {.file = "pojmy_teorie-buňka.txt", .window = windows::CellChapter},
        {.file = "pojmy_teorie-dřevo.txt", .window = windows::WoodChapter},
        {.file = "pojmy_teorie-kořeny.txt", .window = windows::RootsChapter},
        {.file = "pojmy_teorie-květy.txt", .window = windows::FlowersChapter},
        {.file = "pojmy_teorie-květenství.txt", .window = windows::InflorescencesChapter},
        {.file = "pojmy_teorie-listy.txt", .window = windows::LeavesChapter},
        {.file = "pojmy_teorie-opylení.txt", .window = windows::PollinationChapter},
        {.file = "pojmy_teorie-plody.txt", .window = windows::FruitsChapter},
        {.file = "pojmy_teorie-stonky.txt", .window = windows::StemsChapter},
        {.file = "pojmy_teorie-ochrana.txt", .window = windows::NatureProtectionChapter},
        {.file = "pojmy_teorie-flavinka.txt", .window = windows::PlantScienceChapter},
        {.file = "pojmy_teorie-biotopy.txt", .window = windows::BiotopesChapter},
    };
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
}

// A large family's chapter (or the trees') as the tablet viewer shows it: the chapter's plant
// list, then its term list with the viewer's panel, in the group's colour.
struct TabletChapter {
    // Serves only to find the chapter's files through chapterLists; it is not copied into a
    // TabletRoute. It must match a window in core's family lists, otherwise building the routes
    // throws.
    const char* window;
    unsigned colour;
    const char* key;  // the tablet group key
    const char* title;
    const char* picture;  // under soubory/
    const char* text;     // under soubory/texty/
    // The plant lists the viewer reads in place of the chapter's own; none: the chapter's.
    std::vector<const char*> plants = {};
};

// The panel of the conifer and spore-plant groups and of the theory topics: a term list and
// what it shows; the spore plants' own plant list is scanned first.
struct TabletPanel {
    // When set, this file gets a row of its own just ahead of the term list, in the same colour
    // but without key, title, picture or text.
    const char* plants;  // none: a term list only
    const char* terms;
    unsigned colour;  // 0: the window background
    const char* key;
    const char* title;
    const char* picture;
    const char* text;
};

// A group's plant rows and its term row share one colour. kGymnosperm covers the conifer family
// files as well as the conifer, ginkgo and cycad panels; kSpore covers mosses, clubmosses and
// horsetails, while ferns have their own.
constexpr unsigned kMinor = 0xECFA3A, kMonocot = 0xE7DCB6, kGymnosperm = 0xD2EF5F,
                   kSpore = 0xE1FCCF, kFern = 0xEBFFBD;

// In the viewer's order of the groups, which is the alphabetical order of their keys.
// clang-format off
const std::vector<TabletChapter> kTabletChapters = {
    {windows::FabaceaeChapter,  0xFFE0C0, "bobovité",               "Charakteristika BOBOVITÝCH rostlin:",        "image/bobovité/05_bobovite.jpg",               "skupiny/bobovite.rtf"},
    {windows::BrassicaceaeChapter, 0xFAF0A0, "brukvovité",             "Charakteristika BRUKVOVITÝCH rostlin:",      "image/brukvovité/11_brukvovite.jpg",           "skupiny/brukvovite.rtf"},
    {windows::BoraginaceaeChapter,  0xDDF8FB, "brutnákovité",           "Charakteristika BRUTNÁKOVITÝCH rostlin:",    "image/brutnákovité/06_brutnakovite.jpg",       "skupiny/brutnakovite.rtf"},
    {windows::LamiaceaeChapter, 0xE9CDFA, "hluchavkovité",          "Charakteristika HLUCHAVKOVITÝCH rostlin:",   "image/hluchavkovité/29_hluchavkovite.jpg",     "skupiny/hluchavkovite.rtf"},
    {windows::AsteraceaeChapter, 0xE1FB95, "hvězdnicovité",          "Charakteristika HVĚZDNICOVITÝCH rostlin:",   "image/hvězdnicovité/30_hvezdnicovite.jpg",     "skupiny/hvezdnicovite.rtf"},
    {windows::SolanaceaeChapter, 0xFDDC97, "lilkovité",              "Charakteristika LILKOVITÝCH rostlin:",       "image/lilkovité/31_lilkovite.jpg",             "skupiny/lilkovite.rtf"},
    // The viewer's trees and shrubs are two lists of their own, not the chapter's one.
    {windows::TreesChapter, 0xC0FFC0, "listnaté stromy a keře", "Charakteristika LISTNATÝCH DŘEVIN:",         "image/stromy/20_stromy a kere.jpg",            "skupiny/stromy_kere.rtf", {"stromy.txt", "keře.txt"}},
    {windows::PapaveraceaeChapter, 0xCCD8FF, "makovité",               "Charakteristika MAKOVITÝCH rostlin:",        "image/makovité/32_makovite.jpg",               "skupiny/makovite.rtf"},
    {windows::ApiaceaeChapter, 0xE9F768, "miříkovité",             "Charakteristika MIŘÍKOVITÝCH rostlin:",      "image/miříkovité/34_mirikovite.jpg",           "skupiny/mirikovite.rtf"},
    {windows::RanunculaceaeChapter, 0xFCD774, "pryskyřníkovité",        "Charakteristika PRYSKYŘNÍKOVITÝCH rostlin:", "image/pryskyřníkovité/33_pryskyrnikovite.jpg", "skupiny/pryskyrnikovite.rtf"},
    {windows::RosaceaeChapter, 0xFAD2FA, "růžovité",               "Charakteristika RŮŽOVITÝCH rostlin:",        "image/růžovité/27_ruzovite.jpg",               "skupiny/ruzovite.rtf"},
};

// Kept out of kTabletPanels because its row must follow the monocot family files, which come from
// core and are placed ahead of the conifers. The plants field is null since those files are added
// separately.
const TabletPanel kMonocotPanel = {nullptr, "pojmy_jednoděložné.txt", kMonocot, "jednoděložné", "Charakteristika JEDNODĚLOŽNÝCH ROSTLIN:", "image/jednoděložné/38_jednodelozne.jpg", "skupiny/jednodelozne.rtf"};

// The order of the entries is the order of the rows. The conifer entry has to stay first:
// buildTabletRoutes adds the conifer family files right before this table, so their panel follows
// them directly.
const std::vector<TabletPanel> kTabletPanels = {
    {nullptr,          "pojmy_jehličnany.txt",        kGymnosperm, "jehličnany",         "Charakteristika nahosemenných rostlin - JEHLIČNANY:", "image/nahosemenné/jehlicnany.jpg", "skupiny/jehlicnany.rtf"},
    {nullptr,          "pojmy_jinany.txt",            kGymnosperm, "jinany",             "Charakteristika nahosemenných rostlin - JINANY:",     "image/nahosemenné/jinanyvse.jpg",  "skupiny/jinany.rtf"},
    {nullptr,          "pojmy_cykasy.txt",            kGymnosperm, "cykasy",             "Charakteristika nahosemenných rostlin - CYKASY:",     "image/nahosemenné/cykasy.jpg",     "skupiny/cykasy.rtf"},
    {"mechorosty.txt", "pojmy_mechorosty.txt",        kSpore,      "mechorosty",         "Charakteristika výtrusných rostlin - MECHOROSTY:",    "image/výtrusné/mechorosty.jpg",    "skupiny/mechorosty.rtf"},
    {"plavuně.txt",    "pojmy_plavuně.txt",           kSpore,      "plavuně",            "Charakteristika KAPRAĎOROSTŮ - PLAVUNĚ:",             "image/výtrusné/plavune.jpg",       "skupiny/plavune.rtf"},
    {"přesličky.txt",  "pojmy_přesličky.txt",         kSpore,      "přesličky",          "Charakteristika KAPRAĎOROSTŮ - PŘESLIČKY:",           "image/výtrusné/preslicky.jpg",     "skupiny/preslicky.rtf"},
    {"kapradiny.txt",  "pojmy_kapradiny.txt",         kFern,       "kapradiny",          "Charakteristika KAPRAĎOROSTŮ - KAPRADINY:",           "image/výtrusné/kapradiny.jpg",     "skupiny/kapradiny.rtf"},
    {nullptr,          "pojmy_teorie-flavinka.txt",   0,           "úvod do flavinky",   "ÚVOD DO FLAVINKY",                                    "měsíček lékařský_2.jpg",           "teorie flavinka.rtf"},
    {nullptr,          "pojmy_teorie-buňka.txt",      0,           "rostlinná buňka",    "Rostlinná buňka",                                     "44_bunka_popis_small.jpg",         "teorie buňka.rtf"},
    {nullptr,          "pojmy_teorie-kořeny.txt",     0,           "kořeny rostlin",     "Kořeny rostlin",                                      "70_koreny_2_small.jpg",            "teorie kořeny.rtf"},
    {nullptr,          "pojmy_teorie-stonky.txt",     0,           "stonky rostlin",     "Stonky rostlin",                                      "88_stonky_small.jpg",              "teorie stonky.rtf"},
    {nullptr,          "pojmy_teorie-listy.txt",      0,           "listy rostlin",      "Listy rostlin",                                       "78_listy_small.jpg",               "teorie listy.rtf"},
    {nullptr,          "pojmy_teorie-květy.txt",      0,           "květy rostlin",      "Květy rostlin",                                       "82_kvety.jpg",                     "teorie květy.rtf"},
    {nullptr,          "pojmy_teorie-květenství.txt", 0,           "květenství rostlin", "Květenství rostlin",                                  "84_kvetenstvi_small.jpg",          "teorie květenství.rtf"},
};
// clang-format on

// The viewer's lists stand in the alphabetical order of a Czech reader ("ch" after "h").
std::vector<const char*> alphabetical(std::vector<const char*> files) {
    // Plain byte order would put each name that starts with an accented letter after z, since
    // those letters begin with a byte above 0x7F in UTF-8. The vector is taken by value, so core's
    // own order, which the search list and search routes use, stays as it is.
    QCollator col(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    std::stable_sort(files.begin(), files.end(), [&col](const char* a, const char* b) {
        return col.compare(QString::fromUtf8(a), QString::fromUtf8(b)) < 0;
    });
    return files;
}

// Both names are turned into QString because comparing the char pointers would compare addresses,
// not text. The result refers into core's container, which must outlive its use. A window without
// an entry is a mistake in the tables, hence the exception instead of an empty result.
const core::FamilyChapterLists& chapterLists(const char* window) {
    for (const core::FamilyChapterLists& c : core::familyChapterLists())
        if (QString::fromUtf8(c.window) == QString::fromUtf8(window)) return c;
    throw std::logic_error("no lists for the chapter");
}

// Each group yields its plant rows first and then one term row that carries the panel. For
// example, the trees give stromy.txt and keře.txt, both in 0xC0FFC0, then the chapter's term list
// in that colour with the key "listnaté stromy a keře". Plant rows set only file and colour and
// leave the rest at TabletRoute's defaults.
std::vector<TabletRoute> buildTabletRoutes() {
    std::vector<TabletRoute> r;
    auto plants = [&r](const char* file, unsigned colour) {
        r.push_back({.file = file, .colour = colour});
    };
    // Reads everything but p.plants, so a caller that has a plant list must add it beforehand.
    auto terms = [&r](const TabletPanel& p) {
        r.push_back({.file = p.terms,
                     .colour = p.colour,
                     .key = p.key,
                     .title = p.title,
                     .picture = p.picture,
                     .text = p.text});
    };
    for (const TabletChapter& c : kTabletChapters) {
        const core::FamilyChapterLists& lists = chapterLists(c.window);
        // The two lines exclude each other: with no override the chapter's own list is added and
        // the loop below runs zero times; with an override only the override's files are added.
        if (c.plants.empty()) plants(lists.plants, c.colour);
        for (const char* f : c.plants) plants(f, c.colour);
        terms({nullptr, lists.terms, c.colour, c.key, c.title, c.picture, c.text});
    }
    // Both minor lists are merged before sorting so that they form one alphabetical run; sorting
    // them one by one would give two. The filter uses the same kUnscannedMinorFiles as
    // buildTabletFiles, which keeps the offered keywords and the scanned files in step.
    std::vector<const char*> minor;
    for (const auto* files : {&core::indexedMinorFiles(), &core::laterMinorFiles()})
        for (const char* f : *files)
            if (!kUnscannedMinorFiles.contains(QString::fromUtf8(f))) minor.push_back(f);
    for (const char* f : alphabetical(minor)) plants(f, kMinor);
    for (const char* f : alphabetical(core::monocotFamilyFiles())) plants(f, kMonocot);
    terms(kMonocotPanel);
    for (const char* f : alphabetical(core::coniferFamilyFiles())) plants(f, kGymnosperm);
    for (const TabletPanel& p : kTabletPanels) {
        // Null means the entry has no plant file. The moss entry, for instance, gives
        // mechorosty.txt and then pojmy_mechorosty.txt, while a theory topic gives its term list
        // alone.
        if (p.plants) plants(p.plants, p.colour);
        terms(p);
    }
    return r;
}

}  // namespace

// The local static is built once, on the first call, and the reference stays valid until the
// program exits. The getters rely on this file's namespace-level tables being constructed already,
// so they must not be called from another file's static initialiser.
const QStringList& searchKeywordFiles() {
    static const QStringList files = buildSearchFiles();
    return files;
}

// The first call also builds the full list if nobody has asked for it yet, since the filter starts
// from searchKeywordFiles.
const QStringList& tabletKeywordFiles() {
    static const QStringList files = buildTabletFiles();
    return files;
}

const std::vector<SearchRoute>& searchRoutes() {
    static const std::vector<SearchRoute> rows = buildSearchRoutes();
    return rows;
}

// If chapterLists throws during the build, the exception reaches the caller and the static stays
// uninitialised, so the next call tries the build again.
const std::vector<TabletRoute>& tabletRoutes() {
    static const std::vector<TabletRoute> rows = buildTabletRoutes();
    return rows;
}

// Stops at the first file that raises a RuntimeError and reports its number, keeping what was read
// before. With three files of which the second fails, the result holds the lines of the first, and
// the third is never opened. Exceptions of other types pass through to the caller.
KeywordLoad loadKeywords(const QStringList& files) {
    KeywordLoad load;
    try {
        for (const QString& f : files)
            load.lines += common::readLines(common::appPath("soubory/seznamy/" + f));
        // Reached only after the last file was read, so it tells a full load from a partial one.
        // An empty file list also counts as complete, with no lines.
        load.complete = true;
    } catch (const common::RuntimeError& e) {
        load.error = e.number();
    }
    return load;
}

// Reads the file anew on each call, so edits on disk are seen but every scan costs a full read.
// The result tells presence, not a count: a keyword standing twice in the file still gives 1.
// Unlike loadKeywords, it lets a read error go to the caller.
int scanFile(const QString& file, const QString& keyword) {
    return common::readLines(common::appPath("soubory/seznamy/" + file)).contains(keyword) ? 1 : 0;
}

}  // namespace finder
