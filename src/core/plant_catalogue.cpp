#include "core/plant_catalogue.h"

#include <algorithm>

#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/dicot_families.h"

namespace core {

const std::vector<GroupFamily>& groupFamilies() {
    using G = FamilyGroup;
    // clang-format off
    static const std::vector<GroupFamily> rows = {
        {"chřestovité",   "Form38", G::Monocot, "chřestovité.txt"},
        {"amarylkovité",  "Form38", G::Monocot, "amarylkovité.txt"},
        {"arekovité",     "Form38", G::Monocot, "arekovité-palmy.txt"},
        {"áronovité",     "Form38", G::Monocot, "áronovité.txt"},
        {"banánovité",    "Form38", G::Monocot, "banánovité.txt"},
        {"broméliovité",  "Form38", G::Monocot, "broméliovité.txt"},
        {"blahočetovité", "Form36", G::Conifer, "blahočetovité.txt"},
        {"borovicovité",  "Form36", G::Conifer, "borovicovité.txt"},
        {"cypřišovité",   "Form36", G::Conifer, "cypřišovité.txt"},
        {"kosatcovité",   "Form38", G::Monocot, "kosatcovité.txt"},
        {"liliovité",     "Form38", G::Monocot, "liliovité.txt"},
        {"lipnicovité",   "Form38", G::Monocot, "lipnicovité.txt"},
        {"orobincovité",  "Form38", G::Monocot, "orobincovité.txt"},
        {"osladičovité",  "Form41", G::Spore},
        {"přesličkovité", "Form40", G::Spore},
        {"tisovcovité",   "Form36", G::Conifer, "tisovcovité.txt"},
        {"vstavačovité",  "Form38", G::Monocot, "vstavačovité.txt"},
        {"žlutokapovité", "Form38", G::Monocot, "žlutokapovité.txt"},
        {"ocúnovité",     "Form38", G::Monocot, "ocúnovité.txt"},
        {"sítinovité",    "Form38", G::Monocot, "sítinovité.txt"},
        {"šáchorovité",   "Form38", G::Monocot, "šáchorovité.txt"},
    };
    // clang-format on
    return rows;
}

namespace {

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

const std::vector<FamilyChapterLists>& familyChapterLists() {
    // clang-format off
    static const std::vector<FamilyChapterLists> rows = {
        {"Form5",  "bobovité vše.txt",        "pojmy_bobovité.txt",        1},
        {"Form11", "brukvovité vše.txt",      "pojmy_brukvovité.txt",      3},
        {"Form6",  "brutnákovité vše.txt",    "pojmy_brutnákovité.txt",    2},
        {"Form29", "hluchavkovité vše.txt",   "pojmy_hluchavkovité.txt",   4},
        {"Form30", "hvězdnicovité vše.txt",   "pojmy_hvězdnicovité.txt",   5},
        {"Form20", "dřeviny.txt",             "pojmy_stromy-keře.txt",     7, {"dřeviny čeledi.txt", "dřeviny čeledi latinsky.txt"}},
        {"Form31", "lilkovité vše.txt",       "pojmy_lilkovité.txt",       8},
        {"Form32", "makovité vše.txt",        "pojmy_makovité.txt",        9},
        {"Form33", "pryskyřníkovité vše.txt", "pojmy_pryskyřníkovité.txt", 10},
        {"Form34", "miříkovité vše.txt",      "pojmy_miříkovité.txt",      11},
        {"Form27", "růžovité vše.txt",        "pojmy_růžovité.txt",        6},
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
        std::vector<const FamilyChapterLists*> chapters;
        for (const FamilyChapterLists& c : familyChapterLists()) chapters.push_back(&c);
        std::sort(chapters.begin(), chapters.end(), [](const auto* a, const auto* b) {
            return a->catalogueOrder < b->catalogueOrder;
        });
        for (const FamilyChapterLists* c : chapters) out << QString::fromUtf8(c->plants);
        out << named(cataloguedMinorFiles());
        return out;
    }();
    return files;
}

void readPlantCatalogue(QStringList& list) {
    for (const QString& file : plantCatalogueFiles())
        list << common::readLines(common::appPath(QStringLiteral("soubory/seznamy/") + file));
}

std::vector<int> drawableEntries(const QStringList& list) {
    std::vector<int> out;
    for (int i = 0; i < list.size(); ++i)
        if (!list[i].isEmpty()) out.push_back(i);
    return out;
}

}  // namespace core
