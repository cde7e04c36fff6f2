/*
 * Builds one fixed order of list files from tables of plant families and reads those files into
 * one long list of lines. The monocot and conifer file lists are filtered out of groupFamilies(),
 * and plantCatalogueFiles() joins them with the large chapters and the minor families. Each table
 * is built on its first call and then handed out by reference. readPlantCatalogue() keeps its last
 * complete reading behind a mutex and uses it again while the file stamps match; drawableEntries()
 * then picks usable indexes from such a list. Moving a row can shift the index of every line read
 * after it.
 */
#include "core/plant_catalogue.h"

#include <algorithm>
#include <mutex>

#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/dicot_families.h"
#include "core/window_ids.h"

namespace windows = core::windows;

namespace core {

// A row without a fourth value gets a null file, as the fern and horsetail rows do. The file name
// cannot be derived from the family name: arekovité is read from arekovité-palmy.txt.
const std::vector<GroupFamily>& groupFamilies() {
    using G = FamilyGroup;
    // clang-format off
    static const std::vector<GroupFamily> rows = {
        {"chřestovité",   windows::MonocotsChapter, G::Monocot, "chřestovité.txt"},
        {"amarylkovité",  windows::MonocotsChapter, G::Monocot, "amarylkovité.txt"},
        {"arekovité",     windows::MonocotsChapter, G::Monocot, "arekovité-palmy.txt"},
        {"áronovité",     windows::MonocotsChapter, G::Monocot, "áronovité.txt"},
        {"banánovité",    windows::MonocotsChapter, G::Monocot, "banánovité.txt"},
        {"broméliovité",  windows::MonocotsChapter, G::Monocot, "broméliovité.txt"},
        {"blahočetovité", windows::ConifersChapter, G::Conifer, "blahočetovité.txt"},
        {"borovicovité",  windows::ConifersChapter, G::Conifer, "borovicovité.txt"},
        {"cypřišovité",   windows::ConifersChapter, G::Conifer, "cypřišovité.txt"},
        {"kosatcovité",   windows::MonocotsChapter, G::Monocot, "kosatcovité.txt"},
        {"liliovité",     windows::MonocotsChapter, G::Monocot, "liliovité.txt"},
        {"lipnicovité",   windows::MonocotsChapter, G::Monocot, "lipnicovité.txt"},
        {"orobincovité",  windows::MonocotsChapter, G::Monocot, "orobincovité.txt"},
        {"osladičovité",  windows::FernsChapter, G::Spore},
        {"přesličkovité", windows::HorsetailsChapter, G::Spore},
        {"tisovcovité",   windows::ConifersChapter, G::Conifer, "tisovcovité.txt"},
        {"vstavačovité",  windows::MonocotsChapter, G::Monocot, "vstavačovité.txt"},
        {"žlutokapovité", windows::MonocotsChapter, G::Monocot, "žlutokapovité.txt"},
        {"ocúnovité",     windows::MonocotsChapter, G::Monocot, "ocúnovité.txt"},
        {"sítinovité",    windows::MonocotsChapter, G::Monocot, "sítinovité.txt"},
        {"šáchorovité",   windows::MonocotsChapter, G::Monocot, "šáchorovité.txt"},
    };
    // clang-format on
    return rows;
}

namespace {

// Keeps the order of the rows, so Conifer gives blahočetovité, borovicovité, cypřišovité and
// tisovcovité although monocots stand between them. The null test matters because named() would
// turn a null into an empty file name.
std::vector<const char*> filesOf(FamilyGroup group) {
    std::vector<const char*> out;
    for (const GroupFamily& f : groupFamilies())
        if (f.group == group && f.file) out.push_back(f.file);
    return out;
}

QStringList named(const std::vector<const char*>& files) {
    QStringList out;
    for (const char* f : files) out << QString::fromUtf8(f);
    return out;
}

}  // namespace

const std::vector<const char*>& monocotFamilyFiles() {
    static const std::vector<const char*> files = filesOf(FamilyGroup::Monocot);
    return files;
}

const std::vector<const char*>& coniferFamilyFiles() {
    static const std::vector<const char*> files = filesOf(FamilyGroup::Conifer);
    return files;
}

// The rows' own order and catalogueOrder are independent: Rosaceae is the last row but has 6, so
// the catalogue reads it before the trees with 7. Only the trees' row fills familyNames.
const std::vector<FamilyChapterLists>& familyChapterLists() {
    // clang-format off
    static const std::vector<FamilyChapterLists> rows = {
        {windows::FabaceaeChapter,  "bobovité vše.txt",        "pojmy_bobovité.txt",        1},
        {windows::BrassicaceaeChapter, "brukvovité vše.txt",      "pojmy_brukvovité.txt",      3},
        {windows::BoraginaceaeChapter,  "brutnákovité vše.txt",    "pojmy_brutnákovité.txt",    2},
        {windows::LamiaceaeChapter, "hluchavkovité vše.txt",   "pojmy_hluchavkovité.txt",   4},
        {windows::AsteraceaeChapter, "hvězdnicovité vše.txt",   "pojmy_hvězdnicovité.txt",   5},
        {windows::TreesChapter, "dřeviny.txt",             "pojmy_stromy-keře.txt",     7, {"dřeviny čeledi.txt", "dřeviny čeledi latinsky.txt"}},
        {windows::SolanaceaeChapter, "lilkovité vše.txt",       "pojmy_lilkovité.txt",       8},
        {windows::PapaveraceaeChapter, "makovité vše.txt",        "pojmy_makovité.txt",        9},
        {windows::RanunculaceaeChapter, "pryskyřníkovité vše.txt", "pojmy_pryskyřníkovité.txt", 10},
        {windows::ApiaceaeChapter, "miříkovité vše.txt",      "pojmy_miříkovité.txt",      11},
        {windows::RosaceaeChapter, "růžovité vše.txt",        "pojmy_růžovité.txt",        6},
    };
    // clang-format on
    return rows;
}

const QStringList& plantCatalogueFiles() {
    // The spore plants, the gymnosperms with the conifer families, the monocot families, the
    // large families' and the trees' chapters, and the minor families.
    static const QStringList files = [] {
        QStringList out = {"mechorosty.txt", "plavuně.txt", "přesličky.txt", "kapradiny.txt",
                           "nahosemenné.txt"};
        out << named(coniferFamilyFiles()) << named(monocotFamilyFiles());
        // Pointers are sorted instead of rows, because the table is constant and its own order
        // serves other readers. They stay valid, as the table is static.
        std::vector<const FamilyChapterLists*> chapters;
        for (const FamilyChapterLists& c : familyChapterLists()) chapters.push_back(&c);
        // std::sort promises no order for equal keys, so each catalogueOrder must be unique to
        // keep the line indexes fixed.
        std::sort(chapters.begin(), chapters.end(), [](const auto* a, const auto* b) {
            return a->catalogueOrder < b->catalogueOrder;
        });
        for (const FamilyChapterLists* c : chapters) out << QString::fromUtf8(c->plants);
        out << named(cataloguedMinorFiles());
        return out;
    }();
    return files;
}

namespace {
// The last complete reading with the files' times and sizes from before it.
struct ReadCatalogue {
    common::FileStamps stamps;
    QStringList lines;
};
}  // namespace

void readPlantCatalogue(QStringList& list) {
    // The games and the test editor open again and again in a lesson, and each reads all 72
    // files: they are read anew only once one of them has changed (or gone).
    QStringList paths;
    paths.reserve(plantCatalogueFiles().size());
    for (const QString& file : plantCatalogueFiles())
        paths << common::appPath(QStringLiteral("soubory/seznamy/") + file);
    // Taken before the reading: if a file changes while it is being read, the stored stamps are
    // already out of date and the next call reads again. Stamps taken afterwards could pass old
    // lines off as current.
    common::FileStamps stamps = common::fileStamps(paths);
    static std::mutex lock;
    static ReadCatalogue last;
    {
        const std::lock_guard guard(lock);
        // Empty stamps mean that no reading has been completed yet.
        if (!last.stamps.empty() && last.stamps == stamps) {
            // Assigning to an empty list shares the kept data instead of appending every string;
            // Qt copies it only when one side is changed.
            if (list.isEmpty())
                list = last.lines;
            else
                list << last.lines;
            return;
        }
    }
    // The mutex is not held while the files are read, so two threads may both read them; each gets
    // its own full list and the later one to finish sets what is kept.
    QStringList read;
    try {
        for (const QString& path : paths) read << common::readLines(path);
    } catch (...) {
        // The caller gets the lines of the files before the failing one, and the former kept
        // reading stays untouched.
        list << read;
        throw;
    }
    if (list.isEmpty())
        list = read;
    else
        list << read;
    const std::lock_guard guard(lock);
    // Reached only after every file was read, so a partial reading is never kept. The move comes
    // last because the caller's list is filled from the same lines.
    last = {std::move(stamps), std::move(read)};
}

// For the lines "a", "", "b" the result is 0 and 2: positions in the full list, not a renumbering.
// A line of blanks alone still counts, and a list without text gives an empty result.
std::vector<int> drawableEntries(const QStringList& list) {
    std::vector<int> out;
    for (int i = 0; i < list.size(); ++i)
        if (!list[i].isEmpty()) out.push_back(i);
    return out;
}

}  // namespace core
