#include "finder/key_tables.h"

#include "core/dicot_families.h"
#include "core/plant_catalogue.h"

namespace finder {

namespace {

const QString kLists = QStringLiteral("soubory/seznamy/");
const QString kKeyLists = QStringLiteral("soubory/seznamy/klíč/");

}  // namespace

const std::vector<Criterion>& criteria() {
    static const std::vector<Criterion> rows = {
        {.option = 1,
         .caption = "Květy žluté až oranžové",
         .backColour = 65535,
         .left = 240,
         .top = 960,
         .width = 1725,
         .height = 495,
         .files = {"květy žluté"}},
        {.option = 2,
         .caption = "Květy bílé ",
         .backColour = 16777215,
         .left = 240,
         .top = 360,
         .width = 1725,
         .height = 495,
         .files = {"květy bílé"}},
        {.option = 3,
         .caption = "Květy růžové až červené",
         .backColour = 16761087,
         .left = 2040,
         .top = 360,
         .width = 1725,
         .height = 495,
         .files = {"květy růžové"}},
        {.option = 4,
         .caption = "Květy fialové",
         .backColour = 16711935,
         .left = 2040,
         .top = 960,
         .width = 1725,
         .height = 495,
         .files = {"květy fialové"}},
        {.option = 5,
         .caption = "Květy modré",
         .backColour = 16777088,
         .left = 3840,
         .top = 360,
         .width = 1600,
         .height = 495,
         .files = {"květy modré"}},
        {.option = 6,
         .caption = "Stromy a keře",
         .backColour = 6093515,
         .left = 7200,
         .top = 360,
         .width = 1455,
         .height = 495,
         .source = Source::Files,
         .files = {"stromy.txt", "keře.txt", "nahosemenné.txt", "blahočetovité.txt",
                   "borovicovité.txt", "cypřišovité.txt", "tisovcovité.txt"}},
        {.option = 7,
         .caption = "právě květoucí",
         .backColour = 65280,
         .left = 10320,
         .top = 360,
         .width = 2055,
         .height = 495,
         .source = Source::Month},
        {.option = 8,
         .caption = "Pokojové rostliny",
         .backColour = 16767180,
         .left = 5640,
         .top = 360,
         .width = 1455,
         .height = 495,
         .files = {"rostliny pokojové"}},
        {.option = 9,
         .caption = "Květy nenápadné",
         .backColour = 12632256,
         .left = 3840,
         .top = 960,
         .width = 1600,
         .height = 495,
         .files = {"květy nenápadné"}},
        {.option = 10,
         .caption = "Léčivé rostliny",
         .backColour = 1093877,
         .left = 5640,
         .top = 960,
         .width = 1455,
         .height = 495,
         .files = {"rostliny léčivé"}},
        {.option = 11,
         .caption = "Užitkové rostliny",
         .backColour = 8454143,
         .left = 7200,
         .top = 960,
         .width = 1455,
         .height = 495,
         .files = {"rostliny užitkové"}},
        {.option = 12,
         .caption = "Jedovaté rostliny",
         .backColour = 8421631,
         .left = 8760,
         .top = 960,
         .width = 1455,
         .height = 495,
         .files = {"rostliny jedovaté"}},
        {.option = 13,
         .caption = "Všechny rostliny ",
         .backColour = 9829345,
         .left = 8760,
         .top = 360,
         .width = 1455,
         .height = 495,
         .source = Source::All,
         .files = {"hořcovité.txt"}},
        {.option = 14,
         .caption = "vlastní výběr",
         .backColour = 12910562,
         .left = 120,
         .top = 2100,
         .width = 2055,
         .height = 375,
         .source = Source::Selection},
    };
    return rows;
}

const Criterion* criterion(int option) {
    for (const Criterion& c : criteria())
        if (c.option == option) return &c;
    return nullptr;
}

const QStringList& monthNames() {
    static const QStringList names = {"leden",  "únor",   "březen",   "duben",
                                      "květen", "červen", "červenec", "srpen",
                                      "září",   "říjen",  "listopad", "prosinec"};
    return names;
}

QString monthFile(int month) {
    return kKeyLists + monthNames().value(month - 1) + ".txt";
}

const std::vector<ThreatClass>& threatClasses() {
    static const std::vector<ThreatClass> rows = {
        {"C1 - Kriticky ohrožené", "c1"},
        {"C2 - Silně ohrožené", "c2"},
        {"C3 - Ohrožené", "c3"},
        {"C4 - Vzácnější vyžadující...", "c4"},
    };
    return rows;
}

QStringList criterionFiles(const Criterion& c, int month) {
    QStringList out;
    switch (c.source) {
        case Source::KeyFile:
            for (const QString& stem : c.files) out << kKeyLists + stem + ".txt";
            break;
        case Source::Month:
            out << monthFile(month);
            break;
        case Source::All:
            for (const QString& f : core::plantCatalogueFiles()) out << kLists + f;
            [[fallthrough]];
        case Source::Files:
            for (const QString& f : c.files) out << kLists + f;
            break;
        case Source::Selection:
            out << QStringLiteral("soubory_uzivatel/rostliny_vyber/vsechny.txt");
            break;
    }
    return out;
}

QStringList criterionListStems() {
    QStringList out;
    for (const Criterion& c : criteria())
        if (c.source == Source::KeyFile) out << c.files;
    out << monthNames();
    for (const ThreatClass& t : threatClasses()) out << QString::fromUtf8(t.stem);
    return out;
}

namespace {

// Rows that open the same window the same way, in table order.
struct RouteGroup {
    const char* window;
    Route route;
    QStringList files;
};

}  // namespace

const std::vector<KeyRoute>& keyRoutes() {
    static const std::vector<KeyRoute> rows = [] {
        const RouteGroup groups[] = {
            {"Form5", Route::List1, {"bobovité vše.txt"}},
            {"Form11", Route::List1, {"brukvovité vše.txt"}},
            {"Form6", Route::List1, {"brutnákovité vše.txt"}},
            {"Form29", Route::List1, {"hluchavkovité vše.txt"}},
            {"Form30", Route::List1, {"hvězdnicovité vše.txt"}},
            {"Form20", Route::List1, {"dřeviny.txt"}},
            {"Form31", Route::List1, {"lilkovité vše.txt"}},
            {"Form32", Route::List1, {"makovité vše.txt"}},
            {"Form33", Route::List1, {"pryskyřníkovité vše.txt"}},
            {"Form34", Route::List1, {"miříkovité vše.txt"}},
            {"Form27", Route::List1, {"růžovité vše.txt"}},
            {"Form38",
             Route::List1,
             {"chřestovité.txt", "amarylkovité.txt", "arekovité-palmy.txt", "áronovité.txt",
              "banánovité.txt", "broméliovité.txt", "kosatcovité.txt", "liliovité.txt",
              "lipnicovité.txt", "orobincovité.txt", "vstavačovité.txt", "žlutokapovité.txt",
              "ocúnovité.txt", "sítinovité.txt", "šáchorovité.txt"}},
            {"Form38",
             Route::List2,
             {"jednoděložné čeledi latinsky.txt", "jednoděložné čeledi.txt"}},
            {"Form36",
             Route::List1,
             {"blahočetovité.txt", "borovicovité.txt", "cypřišovité.txt", "tisovcovité.txt"}},
            {"Form36", Route::List2, {"jehličnany čeledi.txt", "jehličnany čeledi latinsky.txt"}},
            {"Form37", Route::Show, {"pojmy_jinany.txt", "pojmy_cykasy.txt"}},
            {"Form39", Route::List1, {"mechorosty.txt"}},
            {"Form40", Route::List1, {"přesličky.txt"}},
            {"Form41", Route::Show, {"pojmy_kapradiny.txt"}},
            {"Form42", Route::Show, {"pojmy_plavuně.txt"}},
            {"Form35",
             Route::List1,
             {"hvozdíkovité.txt",       "jitrocelovité.txt", "kakostovité.txt",
              "konopovité.txt",         "kopřivovité.txt",   "krtičníkovité.txt",
              "kyprejovité.txt",        "laskavcovité.txt",  "leknínovité.txt",
              "lichořeřišnicovité.txt", "lnovité.txt",       "lomikamenovité.txt",
              "merlíkovité.txt",        "mořenovité.txt",    "netýkavkovité.txt",
              "pivoňkovité.txt",        "podražcovité.txt",  "prvosenkovité.txt",
              "pryšcovité.txt",         "pupalkovité.txt",   "rdesnovité.txt",
              "slézovité.txt",          "svlačcovité.txt",   "šťavelovité.txt",
              "štětkovité.txt",         "tlusticovité.txt",  "toješťovité.txt",
              "třezalkovité.txt",       "tykvovité.txt",     "violkovité.txt",
              "zemědýmovité.txt",       "zvonkovité.txt",    "stružkovcovité.txt",
              "routovité.txt",          "vachtovité.txt",    "prustkovité.txt",
              "rosnatkovité.txt",       "hořcovité.txt"}},
        };
        std::vector<KeyRoute> out;
        for (const RouteGroup& g : groups)
            for (const QString& f : g.files)
                out.push_back(
                    {.file = f, .window = QString::fromLatin1(g.window), .route = g.route});
        return out;
    }();
    return rows;
}

const std::vector<FamilyRow>& familyRows() {
    static const std::vector<FamilyRow> rows = [] {
        using R = FamilyRoute;
        std::vector<FamilyRow> out = {
            {"chřestovité", {}, "Form38", R::HandOff},
            {"amarylkovité", {}, "Form38", R::HandOff},
            {"arekovité", {}, "Form38", R::HandOff},
            {"áronovité", {}, "Form38", R::HandOff},
            {"banánovité", {}, "Form38", R::HandOff},
            {"broméliovité", {}, "Form38", R::HandOff},
            {"blahočetovité", {}, "Form36", R::HandOff},
            {"borovicovité", {}, "Form36", R::HandOff},
            {"cypřišovité", {}, "Form36", R::HandOff},
            {"kosatcovité", {}, "Form38", R::HandOff},
            {"liliovité", {}, "Form38", R::HandOff},
            {"lipnicovité", {}, "Form38", R::HandOff},
            {"orobincovité", {}, "Form38", R::HandOff},
            {"osladičovité", {}, "Form41", R::Show},
            {"přesličkovité", {}, "Form40", R::Show},
            {"tisovcovité", {}, "Form36", R::HandOff},
            {"vstavačovité", {}, "Form38", R::HandOff},
            {"žlutokapovité", {}, "Form38", R::HandOff},
            {"ocúnovité", {}, "Form38", R::HandOff},
            {"sítinovité", {}, "Form38", R::HandOff},
            {"šáchorovité", {}, "Form38", R::HandOff},
        };
        // The dicot families lead where the dicot menu leads them.
        for (const core::DicotFamily& d : core::dicotFamilies())
            out.push_back({d.czech, d.latin, d.window, d.raisesFlag ? R::Flag : R::Show});
        return out;
    }();
    return rows;
}

const FamilyRow* familyRow(const QString& line) {
    for (const FamilyRow& r : familyRows())
        if (line == r.czech || (!r.latin.isEmpty() && line == r.latin)) return &r;
    return nullptr;
}

const QStringList& familyListFiles() {
    static const QStringList files = {"dvouděložné.txt", "jednoděložné čeledi.txt",
                                      "jehličnany čeledi.txt"};
    return files;
}

}  // namespace finder
