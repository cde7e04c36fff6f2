/*
 * Holds the fixed data behind the key and turns it into file paths and jump targets. A criterion
 * row says where its candidates come from, and criterionFiles resolves it to the files the window
 * reads. Two routing tables, put together from core's family data on first use, lead from a plant
 * name or a family name to chapter windows. The tables are function statics that are never changed
 * afterwards, so references and pointers into them stay valid for the whole run.
 */
#include "finder/key_tables.h"

#include "core/dicot_families.h"
#include "core/plant_catalogue.h"
#include "core/window_ids.h"

namespace windows = core::windows;

namespace finder {

namespace {

const QString kLists = QStringLiteral("soubory/seznamy/");
const QString kKeyLists = QStringLiteral("soubory/seznamy/klíč/");

// The names hold Czech letters in UTF-8, so the conversion has to be named; read as Latin-1 they
// would lead to files that do not exist.
QStringList named(const std::vector<const char*>& files) {
    QStringList out;
    for (const char* f : files) out << QString::fromUtf8(f);
    return out;
}

// The minor families whose lists the plant catalogue does not hold (the gentians).
QStringList uncataloguedMinorFiles() {
    // Option 13 reads the whole catalogue and then these files, so a list found in both would be
    // read twice. The order of the later files is kept.
    const QStringList catalogued = named(core::cataloguedMinorFiles());
    QStringList out;
    for (const QString& f : named(core::laterMinorFiles()))
        if (!catalogued.contains(f)) out << f;
    return out;
}

}  // namespace

// A row without a source is a KeyFile row by the struct's default. The option number names the
// row, not its place on the screen: Option2, with top 360, stands above Option1, with top 960.
const std::vector<Criterion>& criteria() {
    // clang-format off
    static const std::vector<Criterion> rows = {
        {.option = 1, .caption = "Květy žluté až oranžové", .backColour = 0xFFFF00, .left = 240, .top = 960, .width = 1725, .height = 495, .files = {"květy žluté"}},
        {.option = 2, .caption = "Květy bílé ", .backColour = 0xFFFFFF, .left = 240, .top = 360, .width = 1725, .height = 495, .files = {"květy bílé"}},
        {.option = 3, .caption = "Květy růžové až červené", .backColour = 0xFFC0FF, .left = 2040, .top = 360, .width = 1725, .height = 495, .files = {"květy růžové"}},
        {.option = 4, .caption = "Květy fialové", .backColour = 0xFF00FF, .left = 2040, .top = 960, .width = 1725, .height = 495, .files = {"květy fialové"}},
        {.option = 5, .caption = "Květy modré", .backColour = 0x80FFFF, .left = 3840, .top = 360, .width = 1600, .height = 495, .files = {"květy modré"}},
        {.option = 6, .caption = "Stromy a keře", .backColour = 0xCBFA5C, .left = 7200, .top = 360, .width = 1455, .height = 495, .source = Source::Files, .files = QStringList{"stromy.txt", "keře.txt", "nahosemenné.txt"} + named(core::coniferFamilyFiles())},
        {.option = 7, .caption = "právě květoucí", .backColour = 0x00FF00, .left = 10320, .top = 360, .width = 2055, .height = 495, .source = Source::Month},
        {.option = 8, .caption = "Pokojové rostliny", .backColour = 0xCCD8FF, .left = 5640, .top = 360, .width = 1455, .height = 495, .files = {"rostliny pokojové"}},
        {.option = 9, .caption = "Květy nenápadné", .backColour = 0xC0C0C0, .left = 3840, .top = 960, .width = 1600, .height = 495, .files = {"květy nenápadné"}},
        {.option = 10, .caption = "Léčivé rostliny", .backColour = 0xF5B010, .left = 5640, .top = 960, .width = 1455, .height = 495, .files = {"rostliny léčivé"}},
        {.option = 11, .caption = "Užitkové rostliny", .backColour = 0xFFFF80, .left = 7200, .top = 960, .width = 1455, .height = 495, .files = {"rostliny užitkové"}},
        {.option = 12, .caption = "Jedovaté rostliny", .backColour = 0xFF8080, .left = 8760, .top = 960, .width = 1455, .height = 495, .files = {"rostliny jedovaté"}},
        {.option = 13, .caption = "Všechny rostliny ", .backColour = 0xE1FB95, .left = 8760, .top = 360, .width = 1455, .height = 495, .source = Source::All, .files = uncataloguedMinorFiles()},
        {.option = 14, .caption = "vlastní výběr", .backColour = 0xE2FFC4, .left = 120, .top = 2100, .width = 2055, .height = 375, .source = Source::Selection},
    };
    // clang-format on
    return rows;
}

// Gives nullptr for a number without a row, such as 0 or 15; Option_Click relies on that to ignore
// it.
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

// Months count from 1 and the list from 0, so 5 takes index 4 and gives "květen.txt". Outside 1 to
// 12 value() returns an empty string, which leaves a path without a stem.
QString monthFile(int month) {
    return kKeyLists + monthNames().value(month - 1) + ".txt";
}

const std::vector<ThreatClass>& threatClasses() {
    // Combo2 is filled in this order and Combo2_Click uses the chosen line's index here, so the
    // order of the rows is that of the box.
    static const std::vector<ThreatClass> rows = {
        {"C1 - Kriticky ohrožené", "c1"},
        {"C2 - Silně ohrožené", "c2"},
        {"C3 - Ohrožené", "c3"},
        {"C4 - Vzácnější vyžadující...", "c4"},
    };
    return rows;
}

// The month matters to a Month row only; the other sources ignore it.
QStringList criterionFiles(const Criterion& c, int month) {
    QStringList out;
    switch (c.source) {
        case Source::KeyFile:
            // KeyFile rows hold stems, so "květy bílé" becomes "soubory/seznamy/klíč/květy
            // bílé.txt". Files rows hold full names and get the folder alone.
            for (const QString& stem : c.files) out << kKeyLists + stem + ".txt";
            break;
        case Source::Month:
            out << monthFile(month);
            break;
        case Source::All:
            for (const QString& f : core::plantCatalogueFiles()) out << kLists + f;
            // Goes on into the Files case on purpose, so option 13 adds its own files after the
            // catalogue.
            [[fallthrough]];
        case Source::Files:
            for (const QString& f : c.files) out << kLists + f;
            break;
        case Source::Selection:
            // Exactly one path, whatever the row holds; Option_Click takes the first entry to see
            // whether the pupil has made a selection yet.
            out << QStringLiteral("soubory_uzivatel/rostliny_vyber/vsechny.txt");
            break;
    }
    return out;
}

// Ten criteria are KeyFile rows with one stem each, so with twelve months and four threat classes
// the result has 26 stems. A new KeyFile row joins by itself.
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
    // Borrows its text, while the finished rows hold QString copies, so a group need not outlive
    // the building of the table.
    const char* window;
    Route route;
    QStringList files;
};

}  // namespace

const std::vector<KeyRoute>& keyRoutes() {
    // Groups keep the table short; the end of the lambda spreads them into one row per file. The
    // conifer List2 group with its two files becomes two rows with the same window and route.
    static const std::vector<KeyRoute> rows = [] {
        std::vector<RouteGroup> groups;
        // The family chapters come first. Command2_Click works through the rows in this order, so
        // it is also the order in which the chapters show when a plant stands in several lists.
        for (const core::FamilyChapterLists& c : core::familyChapterLists())
            groups.push_back({c.window, Route::List1, {QString::fromUtf8(c.plants)}});
        // clang-format off
        const RouteGroup others[] = {
            {windows::MonocotsChapter, Route::List1, named(core::monocotFamilyFiles())},
            {windows::MonocotsChapter, Route::List2, {"jednoděložné čeledi latinsky.txt", "jednoděložné čeledi.txt"}},
            {windows::ConifersChapter, Route::List1, named(core::coniferFamilyFiles())},
            {windows::ConifersChapter, Route::List2, {"jehličnany čeledi.txt", "jehličnany čeledi latinsky.txt"}},
            {windows::CycadsChapter, Route::Show,  {"pojmy_jinany.txt", "pojmy_cykasy.txt"}},
            {windows::MossesChapter, Route::List1, {"mechorosty.txt"}},
            {windows::HorsetailsChapter, Route::List1, {"přesličky.txt"}},
            {windows::FernsChapter, Route::Show,  {"pojmy_kapradiny.txt"}},
            {windows::ClubmossesChapter, Route::Show,  {"pojmy_plavuně.txt"}},
            {windows::MinorFamiliesChapter, Route::List1, named(core::indexedMinorFiles()) + named(core::laterMinorFiles())},
        };
        // clang-format on
        groups.insert(groups.end(), std::begin(others), std::end(others));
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
        // These rows leave the Latin name empty; the dicot rows below carry both names.
        std::vector<FamilyRow> out;
        // A monocot or conifer family joins its chapter's family list; a fern family only
        // opens its chapter.
        for (const core::GroupFamily& f : core::groupFamilies())
            out.push_back({QString::fromUtf8(f.czech),
                           {},
                           QString::fromLatin1(f.window),
                           f.group == core::FamilyGroup::Spore ? R::Show : R::HandOff});
        // The dicot families lead where the dicot menu leads them.
        for (const core::DicotFamily& d : core::dicotFamilies())
            out.push_back({d.czech, d.latin, d.window, d.raisesFlag ? R::Flag : R::Show});
        return out;
    }();
    return rows;
}

// The first matching row wins. Without the test for an empty Latin name, an empty line, as when no
// family is chosen, would match the first row that has none.
const FamilyRow* familyRow(const QString& line) {
    for (const FamilyRow& r : familyRows())
        if (line == r.czech || (!r.latin.isEmpty() && line == r.latin)) return &r;
    return nullptr;
}

const QStringList& familyListFiles() {
    // The files are read in this order, and a failure ends the reading. A line that no family row
    // names can still be chosen, but familyJump then returns without leaving the key.
    static const QStringList files = {"dvouděložné.txt", "jednoděložné čeledi.txt",
                                      "jehličnany čeledi.txt"};
    return files;
}

}  // namespace finder
