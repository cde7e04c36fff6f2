#include "finder/search_routing.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"

namespace finder {

namespace {

// The minor families as the search window reads them and the jump scans them.
constexpr const char* kMinorFamilies[] = {
    "hvozdíkovité.txt",  "jitrocelovité.txt",      "kakostovité.txt",   "konopovité.txt",
    "kopřivovité.txt",   "krtičníkovité.txt",      "kyprejovité.txt",   "laskavcovité.txt",
    "leknínovité.txt",   "lichořeřišnicovité.txt", "lnovité.txt",       "lomikamenovité.txt",
    "merlíkovité.txt",   "mořenovité.txt",         "netýkavkovité.txt", "pivoňkovité.txt",
    "podražcovité.txt",  "prvosenkovité.txt",      "pryšcovité.txt",    "pupalkovité.txt",
    "rdesnovité.txt",    "slézovité.txt",          "svlačcovité.txt",   "šťavelovité.txt",
    "štětkovité.txt",    "tlusticovité.txt",       "toješťovité.txt",   "třezalkovité.txt",
    "tykvovité.txt",     "violkovité.txt",         "zemědýmovité.txt",  "zvonkovité.txt",
    "stružkovcovité.txt"};

constexpr const char* kMonocots[] = {"chřestovité.txt",  "amarylkovité.txt", "arekovité-palmy.txt",
                                     "áronovité.txt",    "banánovité.txt",   "broméliovité.txt",
                                     "kosatcovité.txt",  "liliovité.txt",    "lipnicovité.txt",
                                     "orobincovité.txt", "vstavačovité.txt", "žlutokapovité.txt",
                                     "ocúnovité.txt",    "sítinovité.txt",   "šáchorovité.txt"};

QStringList buildSearchFiles() {
    QStringList f = {"bobovité vše.txt",
                     "pojmy_bobovité.txt",
                     "brukvovité vše.txt",
                     "pojmy_brukvovité.txt",
                     "brutnákovité vše.txt",
                     "pojmy_brutnákovité.txt",
                     "hluchavkovité vše.txt",
                     "pojmy_hluchavkovité.txt",
                     "hvězdnicovité vše.txt",
                     "pojmy_hvězdnicovité.txt",
                     "dřeviny čeledi.txt",
                     "dřeviny čeledi latinsky.txt",
                     "dřeviny.txt",
                     "pojmy_stromy-keře.txt",
                     "lilkovité vše.txt",
                     "pojmy_lilkovité.txt",
                     "makovité vše.txt",
                     "pojmy_makovité.txt",
                     "pryskyřníkovité vše.txt",
                     "pojmy_pryskyřníkovité.txt",
                     "miříkovité vše.txt",
                     "pojmy_miříkovité.txt",
                     "růžovité vše.txt",
                     "pojmy_růžovité.txt",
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
                     "pojmy_jednoděložné.txt",
                     "jednoděložné čeledi latinsky.txt",
                     "jednoděložné čeledi.txt",
                     "blahočetovité.txt",
                     "borovicovité.txt",
                     "cypřišovité.txt",
                     "tisovcovité.txt",
                     "pojmy_jehličnany.txt",
                     "jehličnany čeledi.txt",
                     "jehličnany čeledi latinsky.txt",
                     "pojmy_jinany.txt",
                     "pojmy_cykasy.txt",
                     "pojmy_mechorosty.txt",
                     "mechorosty.txt",
                     "pojmy_přesličky.txt",
                     "pojmy_kapradiny.txt",
                     "pojmy_plavuně.txt"};
    for (const char* m : kMinorFamilies) f << QString::fromUtf8(m);
    // tlusticovité.txt is read a second time here.
    f += QStringList{"tlusticovité.txt",
                     "routovité.txt",
                     "vachtovité.txt",
                     "prustkovité.txt",
                     "rosnatkovité.txt",
                     "hořcovité.txt",
                     "ostatní čeledi.txt",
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

QStringList buildTabletFiles() {
    // Family names go to no list of the tablet viewer; these others reach no routing row.
    const QStringList left = {"dřeviny čeledi.txt",
                              "dřeviny čeledi latinsky.txt",
                              "jednoděložné čeledi latinsky.txt",
                              "jednoděložné čeledi.txt",
                              "jehličnany čeledi.txt",
                              "jehličnany čeledi latinsky.txt",
                              "hořcovité.txt",
                              "ostatní čeledi.txt",
                              "ostatní čeledi latinsky.txt",
                              "toješťovité.txt",
                              "pojmy_teorie-dřevo.txt",
                              "pojmy_teorie-opylení.txt",
                              "pojmy_teorie-plody.txt",
                              "pojmy_teorie-ochrana.txt",
                              "pojmy_teorie-biotopy.txt"};
    QStringList f;
    for (const QString& file : searchKeywordFiles())
        if (!left.contains(file)) f << file;
    return f;
}

std::vector<SearchRoute> buildSearchRoutes() {
    std::vector<SearchRoute> r = {
        {.file = "bobovité vše.txt", .window = "Form5", .route = Route::List1},
        {.file = "pojmy_bobovité.txt", .window = "Form5"},
        {.file = "brukvovité vše.txt", .window = "Form11", .route = Route::List1},
        {.file = "pojmy_brukvovité.txt", .window = "Form11"},
        {.file = "brutnákovité vše.txt", .window = "Form6", .route = Route::List1},
        {.file = "pojmy_brutnákovité.txt", .window = "Form6"},
        {.file = "hluchavkovité vše.txt", .window = "Form29", .route = Route::List1},
        {.file = "pojmy_hluchavkovité.txt", .window = "Form29"},
        {.file = "hvězdnicovité vše.txt", .window = "Form30", .route = Route::List1},
        {.file = "pojmy_hvězdnicovité.txt", .window = "Form30"},
        {.file = "dřeviny.txt", .window = "Form20", .route = Route::List1},
        {.file = "pojmy_stromy-keře.txt", .window = "Form20"},
        {.file = "lilkovité vše.txt", .window = "Form31", .route = Route::List1},
        {.file = "pojmy_lilkovité.txt", .window = "Form31"},
        {.file = "makovité vše.txt", .window = "Form32", .route = Route::List1},
        {.file = "pojmy_makovité.txt", .window = "Form32"},
        {.file = "pryskyřníkovité vše.txt", .window = "Form33", .route = Route::List1},
        {.file = "pojmy_pryskyřníkovité.txt", .window = "Form33"},
        {.file = "miříkovité vše.txt", .window = "Form34", .route = Route::List1},
        {.file = "pojmy_miříkovité.txt", .window = "Form34"},
        {.file = "růžovité vše.txt", .window = "Form27", .route = Route::List1},
        {.file = "pojmy_růžovité.txt", .window = "Form27"},
    };
    for (const char* f : kMonocots)
        r.push_back({.file = f, .window = "Form38", .route = Route::List1});
    const std::vector<SearchRoute> middle = {
        {.file = "pojmy_jednoděložné.txt", .window = "Form38"},
        {.file = "jednoděložné čeledi latinsky.txt", .window = "Form38", .route = Route::List2},
        {.file = "jednoděložné čeledi.txt", .window = "Form38", .route = Route::List2},
        {.file = "blahočetovité.txt", .window = "Form36", .route = Route::List1},
        {.file = "borovicovité.txt", .window = "Form36", .route = Route::List1},
        {.file = "cypřišovité.txt", .window = "Form36", .route = Route::List1},
        {.file = "tisovcovité.txt", .window = "Form36", .route = Route::List1},
        {.file = "pojmy_jehličnany.txt", .window = "Form36"},
        {.file = "jehličnany čeledi.txt", .window = "Form36", .route = Route::List2},
        {.file = "jehličnany čeledi latinsky.txt", .window = "Form36", .route = Route::List2},
        {.file = "pojmy_jinany.txt", .window = "Form37"},
        {.file = "pojmy_cykasy.txt", .window = "Form37"},
        {.file = "pojmy_mechorosty.txt", .window = "Form39"},
        // The mosses and horsetails chapters keep their own item lists.
        {.file = "mechorosty.txt", .window = "Form39"},
        {.file = "pojmy_přesličky.txt", .window = "Form40"},
        {.file = "přesličky.txt", .window = "Form40"},
        {.file = "pojmy_kapradiny.txt", .window = "Form41"},
        {.file = "pojmy_plavuně.txt", .window = "Form42"},
    };
    r.insert(r.end(), middle.begin(), middle.end());
    for (const char* f : kMinorFamilies)
        r.push_back({.file = f, .window = "Form35", .route = Route::List1});
    for (const char* f : {"routovité.txt", "vachtovité.txt", "prustkovité.txt", "rosnatkovité.txt",
                          "hořcovité.txt"})
        r.push_back({.file = f, .window = "Form35", .route = Route::List1});
    const std::vector<SearchRoute> tail = {
        {.file = "ostatní čeledi.txt", .window = "Form35", .route = Route::List2},
        {.file = "ostatní čeledi latinsky.txt", .window = "Form35", .route = Route::List2},
        {.file = "dřeviny čeledi latinsky.txt", .window = "Form20", .route = Route::List2},
        {.file = "dřeviny čeledi.txt", .window = "Form20", .route = Route::List2},
        {.file = "pojmy_teorie-buňka.txt", .window = "Form44"},
        {.file = "pojmy_teorie-dřevo.txt", .window = "Form26"},
        {.file = "pojmy_teorie-kořeny.txt", .window = "Form70"},
        {.file = "pojmy_teorie-květy.txt", .window = "Form82"},
        {.file = "pojmy_teorie-květenství.txt", .window = "Form84"},
        {.file = "pojmy_teorie-listy.txt", .window = "Form78"},
        {.file = "pojmy_teorie-opylení.txt", .window = "Form90"},
        {.file = "pojmy_teorie-plody.txt", .window = "Form8"},
        {.file = "pojmy_teorie-stonky.txt", .window = "Form88"},
        {.file = "pojmy_teorie-ochrana.txt", .window = "Form109"},
        {.file = "pojmy_teorie-flavinka.txt", .window = "Form104"},
        {.file = "pojmy_teorie-biotopy.txt", .window = "Form122"},
    };
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
}

std::vector<TabletRoute> buildTabletRoutes() {
    std::vector<TabletRoute> r = {
        {.file = "bobovité vše.txt", .group = "dvouděložné - bobovité"},
        {.file = "pojmy_bobovité.txt", .key = "bobovité"},
        {.file = "brukvovité vše.txt", .group = "dvouděložné - brukvovité"},
        {.file = "pojmy_brukvovité.txt", .key = "brukvovité"},
        {.file = "brutnákovité vše.txt", .group = "dvouděložné - brutnákovité"},
        {.file = "pojmy_brutnákovité.txt", .key = "brutnákovité"},
        {.file = "hluchavkovité vše.txt", .group = "dvouděložné - hluchavkovité"},
        {.file = "pojmy_hluchavkovité.txt", .key = "hluchavkovité"},
        {.file = "hvězdnicovité vše.txt", .group = "dvouděložné - hvězdnicovité"},
        {.file = "pojmy_hvězdnicovité.txt", .key = "hvězdnicovité"},
        {.file = "lilkovité vše.txt", .group = "dvouděložné - lilkovité"},
        {.file = "pojmy_lilkovité.txt", .key = "lilkovité"},
        {.file = "stromy.txt", .group = "dvouděložné - listnaté stromy a keře"},
        {.file = "keře.txt", .group = "dvouděložné - listnaté stromy a keře"},
        {.file = "pojmy_stromy-keře.txt", .key = "listnaté stromy a keře"},
        {.file = "makovité vše.txt", .group = "dvouděložné - makovité"},
        {.file = "pojmy_makovité.txt", .key = "makovité"},
        {.file = "miříkovité vše.txt", .group = "dvouděložné - miříkovité"},
        {.file = "pojmy_miříkovité.txt", .key = "miříkovité"},
        {.file = "pryskyřníkovité vše.txt", .group = "dvouděložné - pryskyřníkovité"},
        {.file = "pojmy_pryskyřníkovité.txt", .key = "pryskyřníkovité"},
        {.file = "růžovité vše.txt", .group = "dvouděložné - růžovité"},
        {.file = "pojmy_růžovité.txt", .key = "růžovité"},
    };
    for (const char* f :
         {"hvozdíkovité.txt", "jitrocelovité.txt",      "kakostovité.txt",   "konopovité.txt",
          "kopřivovité.txt",  "krtičníkovité.txt",      "kyprejovité.txt",   "laskavcovité.txt",
          "leknínovité.txt",  "lichořeřišnicovité.txt", "lnovité.txt",       "lomikamenovité.txt",
          "merlíkovité.txt",  "mořenovité.txt",         "netýkavkovité.txt", "pivoňkovité.txt",
          "podražcovité.txt", "prustkovité.txt",        "prvosenkovité.txt", "pryšcovité.txt",
          "pupalkovité.txt",  "rdesnovité.txt",         "rosnatkovité.txt",  "routovité.txt",
          "slézovité.txt",    "stružkovcovité.txt",     "svlačcovité.txt",   "šťavelovité.txt",
          "štětkovité.txt",   "tlusticovité.txt",       "třezalkovité.txt",  "tykvovité.txt",
          "vachtovité.txt",   "violkovité.txt",         "zemědýmovité.txt",  "zvonkovité.txt"})
        r.push_back({.file = f, .group = "dvouděložné - ostatní"});
    for (const char* f :
         {"amarylkovité.txt", "arekovité-palmy.txt", "áronovité.txt", "banánovité.txt",
          "broméliovité.txt", "chřestovité.txt", "kosatcovité.txt", "liliovité.txt",
          "lipnicovité.txt", "ocúnovité.txt", "orobincovité.txt", "sítinovité.txt",
          "šáchorovité.txt", "vstavačovité.txt", "žlutokapovité.txt"})
        r.push_back({.file = f, .group = "jednoděložné"});
    r.push_back({.file = "pojmy_jednoděložné.txt", .key = "jednoděložné"});
    for (const char* f :
         {"blahočetovité.txt", "borovicovité.txt", "cypřišovité.txt", "tisovcovité.txt"})
        r.push_back({.file = f, .group = "nahosemenné - jehličnany"});
    const std::vector<TabletRoute> tail = {
        {.file = "pojmy_jehličnany.txt", .key = "jehličnany"},
        {.file = "pojmy_jinany.txt", .key = "jinany"},
        {.file = "pojmy_cykasy.txt", .key = "cykasy"},
        {.file = "mechorosty.txt", .group = "výtrusné - mechorosty"},
        {.file = "pojmy_mechorosty.txt", .key = "mechorosty"},
        {.file = "plavuně.txt", .group = "výtrusné - kapraďorosty: plavuně"},
        {.file = "pojmy_plavuně.txt", .key = "plavuně"},
        {.file = "přesličky.txt", .group = "výtrusné - kapraďorosty: přesličky"},
        {.file = "pojmy_přesličky.txt", .key = "přesličky"},
        {.file = "kapradiny.txt", .group = "výtrusné - kapraďorosty: kapradiny"},
        {.file = "pojmy_kapradiny.txt", .key = "kapradiny"},
        {.file = "pojmy_teorie-flavinka.txt", .key = "úvod do flavinky"},
        {.file = "pojmy_teorie-buňka.txt", .key = "rostlinná buňka"},
        {.file = "pojmy_teorie-kořeny.txt", .key = "kořeny rostlin"},
        {.file = "pojmy_teorie-stonky.txt", .key = "stonky rostlin"},
        {.file = "pojmy_teorie-listy.txt", .key = "listy rostlin"},
        {.file = "pojmy_teorie-květy.txt", .key = "květy rostlin"},
        {.file = "pojmy_teorie-květenství.txt", .key = "květenství rostlin"},
    };
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
}

}  // namespace

const QStringList& searchKeywordFiles() {
    static const QStringList files = buildSearchFiles();
    return files;
}

const QStringList& tabletKeywordFiles() {
    static const QStringList files = buildTabletFiles();
    return files;
}

const std::vector<SearchRoute>& searchRoutes() {
    static const std::vector<SearchRoute> rows = buildSearchRoutes();
    return rows;
}

const std::vector<TabletRoute>& tabletRoutes() {
    static const std::vector<TabletRoute> rows = buildTabletRoutes();
    return rows;
}

KeywordLoad loadKeywords(const QStringList& files) {
    KeywordLoad load;
    try {
        for (const QString& f : files)
            load.lines += common::readLines(common::appPath("soubory/seznamy/" + f));
        load.complete = true;
    } catch (const common::RuntimeError& e) {
        load.error = e.number();
    }
    return load;
}

int scanFile(const QString& file, const QString& keyword) {
    return common::readLines(common::appPath("soubory/seznamy/" + file)).contains(keyword) ? 1 : 0;
}

}  // namespace finder
