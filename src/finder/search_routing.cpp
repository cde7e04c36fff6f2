#include "finder/search_routing.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/dicot_families.h"
#include "core/plant_catalogue.h"

namespace finder {

namespace {

QStringList named(const std::vector<const char*>& files) {
    QStringList out;
    for (const char* f : files) out << QString::fromUtf8(f);
    return out;
}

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
    std::vector<SearchRoute> r;
    for (const core::FamilyChapterLists& c : core::familyChapterLists()) {
        r.push_back({.file = c.plants, .window = c.window, .route = Route::List1});
        r.push_back({.file = c.terms, .window = c.window});
    }
    for (const char* f : core::monocotFamilyFiles())
        r.push_back({.file = f, .window = "Form38", .route = Route::List1});
    const std::vector<SearchRoute> middle = {
        {.file = "pojmy_jednoděložné.txt", .window = "Form38"},
        {.file = "jednoděložné čeledi latinsky.txt", .window = "Form38", .route = Route::List2},
        {.file = "jednoděložné čeledi.txt", .window = "Form38", .route = Route::List2},
    };
    r.insert(r.end(), middle.begin(), middle.end());
    for (const char* f : core::coniferFamilyFiles())
        r.push_back({.file = f, .window = "Form36", .route = Route::List1});
    const std::vector<SearchRoute> chapters = {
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
    r.insert(r.end(), chapters.begin(), chapters.end());
    for (const auto* minor : {&core::indexedMinorFiles(), &core::laterMinorFiles()})
        for (const char* f : *minor)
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

// A term row of a plant group, in the group's colour.
TabletRoute familyTerm(const char* file, unsigned colour, const char* key, const char* title,
                       const char* picture, const char* text) {
    return {.file = file,
            .colour = colour,
            .key = key,
            .title = title,
            .picture = picture,
            .text = text};
}

std::vector<TabletRoute> buildTabletRoutes() {
    constexpr unsigned kTrees = 12648384, kMinor = 3865324, kMonocot = 11984103,
                       kGymnosperm = 6287314, kSpore = 13630689, kFern = 12451819;
    std::vector<TabletRoute> r = {
        {.file = "bobovité vše.txt", .colour = 12640511},
        familyTerm("pojmy_bobovité.txt", 12640511, "bobovité",
                   "Charakteristika BOBOVITÝCH rostlin:", "image/bobovité/05_bobovite.jpg",
                   "skupiny/bobovite.rtf"),
        {.file = "brukvovité vše.txt", .colour = 10547450},
        familyTerm("pojmy_brukvovité.txt", 10547450, "brukvovité",
                   "Charakteristika BRUKVOVITÝCH rostlin:", "image/brukvovité/11_brukvovite.jpg",
                   "skupiny/brukvovite.rtf"),
        {.file = "brutnákovité vše.txt", .colour = 16513245},
        familyTerm("pojmy_brutnákovité.txt", 16513245, "brutnákovité",
                   "Charakteristika BRUTNÁKOVITÝCH rostlin:",
                   "image/brutnákovité/06_brutnakovite.jpg", "skupiny/brutnakovite.rtf"),
        {.file = "hluchavkovité vše.txt", .colour = 16436713},
        familyTerm("pojmy_hluchavkovité.txt", 16436713, "hluchavkovité",
                   "Charakteristika HLUCHAVKOVITÝCH rostlin:",
                   "image/hluchavkovité/29_hluchavkovite.jpg", "skupiny/hluchavkovite.rtf"),
        {.file = "hvězdnicovité vše.txt", .colour = 9829345},
        familyTerm("pojmy_hvězdnicovité.txt", 9829345, "hvězdnicovité",
                   "Charakteristika HVĚZDNICOVITÝCH rostlin:",
                   "image/hvězdnicovité/30_hvezdnicovite.jpg", "skupiny/hvezdnicovite.rtf"),
        {.file = "lilkovité vše.txt", .colour = 9952509},
        familyTerm("pojmy_lilkovité.txt", 9952509, "lilkovité",
                   "Charakteristika LILKOVITÝCH rostlin:", "image/lilkovité/31_lilkovite.jpg",
                   "skupiny/lilkovite.rtf"),
        {.file = "stromy.txt", .colour = kTrees},
        {.file = "keře.txt", .colour = kTrees},
        familyTerm("pojmy_stromy-keře.txt", kTrees, "listnaté stromy a keře",
                   "Charakteristika LISTNATÝCH DŘEVIN:", "image/stromy/20_stromy a kere.jpg",
                   "skupiny/stromy_kere.rtf"),
        {.file = "makovité vše.txt", .colour = 16767180},
        familyTerm("pojmy_makovité.txt", 16767180, "makovité",
                   "Charakteristika MAKOVITÝCH rostlin:", "image/makovité/32_makovite.jpg",
                   "skupiny/makovite.rtf"),
        {.file = "miříkovité vše.txt", .colour = 6879209},
        familyTerm("pojmy_miříkovité.txt", 6879209, "miříkovité",
                   "Charakteristika MIŘÍKOVITÝCH rostlin:", "image/miříkovité/34_mirikovite.jpg",
                   "skupiny/mirikovite.rtf"),
        {.file = "pryskyřníkovité vše.txt", .colour = 7657468},
        familyTerm("pojmy_pryskyřníkovité.txt", 7657468, "pryskyřníkovité",
                   "Charakteristika PRYSKYŘNÍKOVITÝCH rostlin:",
                   "image/pryskyřníkovité/33_pryskyrnikovite.jpg", "skupiny/pryskyrnikovite.rtf"),
        {.file = "růžovité vše.txt", .colour = 16438010},
        familyTerm("pojmy_růžovité.txt", 16438010, "růžovité",
                   "Charakteristika RŮŽOVITÝCH rostlin:", "image/růžovité/27_ruzovite.jpg",
                   "skupiny/ruzovite.rtf"),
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
        r.push_back({.file = f, .colour = kMinor});
    for (const char* f :
         {"amarylkovité.txt", "arekovité-palmy.txt", "áronovité.txt", "banánovité.txt",
          "broméliovité.txt", "chřestovité.txt", "kosatcovité.txt", "liliovité.txt",
          "lipnicovité.txt", "ocúnovité.txt", "orobincovité.txt", "sítinovité.txt",
          "šáchorovité.txt", "vstavačovité.txt", "žlutokapovité.txt"})
        r.push_back({.file = f, .colour = kMonocot});
    r.push_back(familyTerm("pojmy_jednoděložné.txt", kMonocot, "jednoděložné",
                           "Charakteristika JEDNODĚLOŽNÝCH ROSTLIN:",
                           "image/jednoděložné/38_jednodelozne.jpg", "skupiny/jednodelozne.rtf"));
    for (const char* f :
         {"blahočetovité.txt", "borovicovité.txt", "cypřišovité.txt", "tisovcovité.txt"})
        r.push_back({.file = f, .colour = kGymnosperm});
    auto topic = [](const char* file, const char* key, const char* title, const char* picture,
                    const char* text) {
        return TabletRoute{
            .file = file, .key = key, .title = title, .picture = picture, .text = text};
    };
    const std::vector<TabletRoute> tail = {
        familyTerm("pojmy_jehličnany.txt", kGymnosperm, "jehličnany",
                   "Charakteristika nahosemenných rostlin - JEHLIČNANY:",
                   "image/nahosemenné/jehlicnany.jpg", "skupiny/jehlicnany.rtf"),
        familyTerm("pojmy_jinany.txt", kGymnosperm, "jinany",
                   "Charakteristika nahosemenných rostlin - JINANY:",
                   "image/nahosemenné/jinanyvse.jpg", "skupiny/jinany.rtf"),
        familyTerm("pojmy_cykasy.txt", kGymnosperm, "cykasy",
                   "Charakteristika nahosemenných rostlin - CYKASY:",
                   "image/nahosemenné/cykasy.jpg", "skupiny/cykasy.rtf"),
        {.file = "mechorosty.txt", .colour = kSpore},
        familyTerm("pojmy_mechorosty.txt", kSpore, "mechorosty",
                   "Charakteristika výtrusných rostlin - MECHOROSTY:",
                   "image/výtrusné/mechorosty.jpg", "skupiny/mechorosty.rtf"),
        {.file = "plavuně.txt", .colour = kSpore},
        familyTerm("pojmy_plavuně.txt", kSpore, "plavuně",
                   "Charakteristika KAPRAĎOROSTŮ - PLAVUNĚ:", "image/výtrusné/plavune.jpg",
                   "skupiny/plavune.rtf"),
        {.file = "přesličky.txt", .colour = kSpore},
        familyTerm("pojmy_přesličky.txt", kSpore, "přesličky",
                   "Charakteristika KAPRAĎOROSTŮ - PŘESLIČKY:", "image/výtrusné/preslicky.jpg",
                   "skupiny/preslicky.rtf"),
        {.file = "kapradiny.txt", .colour = kFern},
        familyTerm("pojmy_kapradiny.txt", kFern, "kapradiny",
                   "Charakteristika KAPRAĎOROSTŮ - KAPRADINY:", "image/výtrusné/kapradiny.jpg",
                   "skupiny/kapradiny.rtf"),
        topic("pojmy_teorie-flavinka.txt", "úvod do flavinky", "ÚVOD DO FLAVINKY",
              "měsíček lékařský_2.jpg", "teorie flavinka.rtf"),
        topic("pojmy_teorie-buňka.txt", "rostlinná buňka", "Rostlinná buňka",
              "44_bunka_popis_small.jpg", "teorie buňka.rtf"),
        topic("pojmy_teorie-kořeny.txt", "kořeny rostlin", "Kořeny rostlin",
              "70_koreny_2_small.jpg", "teorie kořeny.rtf"),
        topic("pojmy_teorie-stonky.txt", "stonky rostlin", "Stonky rostlin", "88_stonky_small.jpg",
              "teorie stonky.rtf"),
        topic("pojmy_teorie-listy.txt", "listy rostlin", "Listy rostlin", "78_listy_small.jpg",
              "teorie listy.rtf"),
        topic("pojmy_teorie-květy.txt", "květy rostlin", "Květy rostlin", "82_kvety.jpg",
              "teorie květy.rtf"),
        topic("pojmy_teorie-květenství.txt", "květenství rostlin", "Květenství rostlin",
              "84_kvetenstvi_small.jpg", "teorie květenství.rtf"),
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
