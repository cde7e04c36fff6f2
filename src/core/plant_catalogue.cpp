#include "core/plant_catalogue.h"

#include "common/app_folder.h"
#include "common/text_file.h"

namespace core {

namespace {

constexpr const char* kFiles[] = {
    "mechorosty",
    "plavuně",
    "přesličky",
    "kapradiny",
    "nahosemenné",
    "blahočetovité",
    "borovicovité",
    "cypřišovité",
    "tisovcovité",
    "chřestovité",
    "amarylkovité",
    "arekovité-palmy",
    "áronovité",
    "banánovité",
    "broméliovité",
    "kosatcovité",
    "liliovité",
    "lipnicovité",
    "orobincovité",
    "vstavačovité",
    "žlutokapovité",
    "ocúnovité",
    "sítinovité",
    "šáchorovité",
    "bobovité vše",
    "brutnákovité vše",
    "brukvovité vše",
    "hluchavkovité vše",
    "hvězdnicovité vše",
    "růžovité vše",
    "dřeviny",
    "lilkovité vše",
    "makovité vše",
    "pryskyřníkovité vše",
    "miříkovité vše",
    "hvozdíkovité",
    "jitrocelovité",
    "kakostovité",
    "konopovité",
    "kopřivovité",
    "krtičníkovité",
    "kyprejovité",
    "laskavcovité",
    "leknínovité",
    "lichořeřišnicovité",
    "lnovité",
    "merlíkovité",
    "mořenovité",
    "netýkavkovité",
    "pivoňkovité",
    "podražcovité",
    "prvosenkovité",
    "pryšcovité",
    "pupalkovité",
    "rdesnovité",
    "slézovité",
    "svlačcovité",
    "štětkovité",
    "toješťovité",
    "třezalkovité",
    "tykvovité",
    "violkovité",
    "zemědýmovité",
    "zvonkovité",
    "šťavelovité",
    "lomikamenovité",
    "stružkovcovité",
    "tlusticovité",
    "routovité",
    "vachtovité",
    "prustkovité",
    "rosnatkovité",
};

}  // namespace

const QStringList& plantCatalogueFiles() {
    static const QStringList files = [] {
        QStringList out;
        for (const char* f : kFiles) out << QString::fromUtf8(f) + QStringLiteral(".txt");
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
