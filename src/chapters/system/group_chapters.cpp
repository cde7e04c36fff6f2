/*
 * Supplies the configuration rows of six chapter windows and the screen class behind three of
 * them. groupChapter() asks groupChapters() for the table, which is built once from groupRows()
 * and completed by fromCatalogue(). Each row's make member names the screen class: conifers, trees
 * and monocots share GroupPanelChapter, while cycads, fruits and wood have classes of their own.
 * GroupPanelChapter picks its gallery by the row's key, so keys and control names have to agree
 * between the rows, the page functions and buildPanel().
 */
#include "chapters/system/group_chapters.h"

#include <stdexcept>

#include "chapters/catalogue.h"
#include "chapters/chapter_paths.h"
#include "chapters/system/cycad_chapter.h"
#include "chapters/system/fruit_chapter.h"
#include "chapters/system/spore_chapters.h"
#include "chapters/system/wood_chapter.h"
#include "chapters/template/family_list.h"
#include "core/window_ids.h"
#include "ui/colors.h"
#include "ui/leader_lines.h"
#include "ui/twips.h"

namespace windows = core::windows;

namespace chapters {

namespace {

using ui::fromOle;

// The order carries meaning: wild plants, cultivated plants, then plants of either kind. The tree
// chapter's own prompts follow the same order (tree, shrub, either), beside its captions "stromy",
// "keře", "stromy i keře". A changed order here would put the wrong prompt beside a selector in
// the conifer and monocot chapters, which share this array.
const char* const kPlantPrompts[] = {"klikni na název plané rostliny...",
                                     "klikni na název pěstované rostliny...",
                                     "klikni na název rostliny..."};

QStringList plantPrompts() {
    QStringList out;
    // The literals hold Czech letters as UTF-8 bytes, so they are converted explicitly. A Latin-1
    // conversion, as used for the plain ASCII control names, would garble "plané" or "pěstované".
    for (const char* p : kPlantPrompts) out << QString::fromUtf8(p);
    return out;
}

// The monocot families in the order "všechny rostliny" reads their lists.
QStringList monocotLists() {
    QStringList out;
    // The order is not alphabetical: "chřestovité" comes before "amarylkovité", and "ocúnovité"
    // after "žlutokapovité". Sorting the names would therefore change the order in which the lists
    // are read. The names also serve as keys to lists, so accents and the suffix in
    // "arekovité-palmy" belong to them.
    for (const char* f :
         {"chřestovité", "amarylkovité", "arekovité-palmy", "áronovité", "banánovité",
          "broméliovité", "kosatcovité", "liliovité", "lipnicovité", "orobincovité", "vstavačovité",
          "žlutokapovité", "ocúnovité", "sítinovité", "šáchorovité"})
        out << QString::fromUtf8(f);
    return out;
}

using namespace page;

// The designed galleries of the family panels, in panel twips; where items overlap, the later
// lies in front. A picture with a file is loaded from the chapter's row, the others are drawn.
std::vector<SporeItem> coniferPage() {
    // The second argument is the parent, and positions count from it: Label27 at 60, 60 sits in
    // the corner of Picture5, not of the panel. The panel has three columns, starting at 120, 3675
    // and 7200. The third is left empty between Label24, which ends at 4800, and Label47 at 8400,
    // because the row's links Picture7, Command23 and Picture20 take that space. Moving either
    // side means checking the other.
    return {
        pic("Picture5", "panel", 120, 120, 3420, 2175, "36_samici.jpg"),
        lbl("Label27", "Picture5", 60, 60, 3300, 240, "dozrávající samičí šištice modřínu"),
        pic("Picture11", "panel", 3675, 120, 3420, 2175, "36_samci.jpg"),
        lbl("Label15", "Picture11", 60, 60, 3300, 240, "samčí šištice borovice"),
        pic("Picture3", "panel", 120, 2400, 3420, 2280, "jedle numidská.jpg"),
        lbl("Label10", "Picture3", 60, 60, 3300, 240, "okrasné dřeviny"),
        lbl("Label22", "panel", 3675, 2400, 3420, 255, "semena v dužnatém míšku Tisu"),
        pic("Picture4", "panel", 3675, 2655, 3420, 2025, "36_tis.jpg"),
        lbl("Label23", "panel", 7200, 120, 2295, 480, "šupiny namísto jehlic - ZERAV"),
        pic("Picture6", "panel", 7200, 615, 2295, 3720, "36_cypris.jpg"),
        lbl("Label24", "panel", 7200, 4560, 2295, 240, "kvalitní dřevo"),
        lbl("Label47", "panel", 7200, 8400, 2295, 855,
            "Při návštěvě lesa si vždycky \"někde\" ulepím ruce a ty..?!"),
    };
}

std::vector<SporeItem> treePage() {
    // The fixed items come first and the numbered pictures are appended by the loops below. The
    // space under Label13 on the right is for the five link buttons of the chapter's row, which
    // start at 6840 and end at 9735.
    std::vector<SporeItem> out = {
        lbl("Label20", "panel", 120, 120, 6375, 255, "Listnaté stromy našich lesů"),
        pic("Picture3", "panel", 6720, 120, 2775, 2295, "20_podzim.jpg"),
        lbl("Label26", "panel", 6720, 2460, 2775, 495,
            "Jsou všechny listnaté stromy a keře na podzim opadavé?"),
        lbl("Label25", "panel", 120, 2100, 6375, 255, "Ovocné stromy a keře"),
        lbl("Label13", "panel", 6720, 6480, 1335, 255, "Související:"),
    };
    // 21 pictures of the design: five trees of the forest, two rows of seven fruit trees and
    // shrubs, two beside the related chapters.
    static const char* const kNames[] = {
        "Picture4",  "Picture5",  "Picture6",  "Picture7",  "Picture8",  "Picture9",  "Picture10",
        "Picture11", "Picture12", "Picture14", "Picture15", "Picture16", "Picture17", "Picture18",
        "Picture19", "Picture20", "Picture21", "Picture22", "Picture23", "Picture25", "Picture26"};
    // Captions and their labels pair up by index with the first four forest trees: "Buk lesní"
    // goes to Label21 under Picture4, "Habr obecný" to Label27 under Picture7. The fifth tree
    // picture, Picture8, has no caption.
    static const char* const kTrees[] = {"Buk lesní", "Dub letní", "Javor klen", "Habr obecný"};
    static const char* const kTreeLabels[] = {"Label21", "Label22", "Label23", "Label27"};
    // One index runs through all three loops, so the order of kNames decides which picture lands
    // where: 0 to 4 are forest trees, 5 to 18 the two fruit rows, 19 and 20 the pair beside the
    // links. The loops use 5 + 14 + 2 = 21 names, exactly the length of the array; raising a
    // loop's count without adding names would read past its end. Picture24 is absent from the
    // names because the row uses it as the QR box.
    int n = 0;
    // A step of 1290 with a width of 1230 leaves gaps of 60. The fifth tree starts at 120 + 4 *
    // 1290 = 5280 and ends at 6510, short of Picture3 at 6720.
    for (int i = 0; i < 5; ++i, ++n) {
        out.push_back(pic(kNames[n], "panel", 120 + 1290 * i, 375, 1230, 1335));
        // The bound of 4 is the length of kTrees and kTreeLabels; without it the fifth pass would
        // read beyond both arrays.
        if (i < 4)
            out.push_back(lbl(kTreeLabels[i], "panel", 120 + 1290 * i, 1740, 1230, 255, kTrees[i]));
    }
    // The rows start at 2355, right where Label25 ends (2100 + 255), and at 3315. For example, row
    // 1 with i = 0 has n = 12 and puts Picture17 at 120, 3315. The last column ends at 120 + 6 *
    // 930 + 870 = 6570, still left of the right-hand column.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 7; ++i, ++n)
            out.push_back(pic(kNames[n], "panel", 120 + 930 * i, 2355 + 960 * row, 870, 870));
    // These two stand at 6840 and 8280, just right of the link buttons, which end at 6720 + 1335 =
    // 8055.
    for (int i = 0; i < 2; ++i, ++n)
        out.push_back(pic(kNames[n], "panel", 8160, 6840 + 1440 * i, 1335, 1335));
    return out;
}

std::vector<SporeItem> monocotPage() {
    // Order matters where items touch: Label15 ends at 4455 and Picture6 starts at 4440, so the
    // later picture covers the last 15 twips of its title, and Label23 and Picture3 overlap in the
    // same way. The four small pictures start at 3720, exactly where the onion's section ends.
    // Label24 is a child of Picture6, which buildPanel() relies on when it styles the label and
    // draws its leader line.
    return {
        pic("Picture5", "panel", 120, 120, 6900, 3600, "38_cibule.jpg"),
        // The row of small pictures below the onion's section, above the characteristic.
        pic("Picture9", "panel", 240, 3720, 1455, 1035),
        pic("Picture10", "panel", 1920, 3720, 1455, 1035),
        pic("Picture20", "panel", 3600, 3720, 1455, 1035),
        pic("Picture8", "panel", 5280, 3720, 1455, 1035),
        lbl("Label22", "panel", 7200, 30, 2295, 570, "exotické ovoce - ananas"),
        pic("Picture4", "panel", 7200, 600, 2295, 2835, "38_ananas.jpg"),
        lbl("Label47", "panel", 7440, 3480, 1335, 615,
            "Proč se při krájení cibule \"musí\" brečet..?!"),
        lbl("Label15", "panel", 7080, 4200, 2535, 255, "cibulová zelenina - pór"),
        pic("Picture6", "panel", 7200, 4440, 2295, 2835, "38_porek.jpg"),
        lbl("Label24", "Picture6", 60, 2520, 2175, 255, "souběžná žilnatina listů"),
        lbl("Label23", "panel", 7200, 7320, 2295, 255, "klas kukuřice seté"),
        pic("Picture3", "panel", 7200, 7560, 2295, 2235, "38_kukurice.jpg"),
    };
}

// The labels on the onion's section, each on the part it names.
const PanelCaption kOnionParts[] = {
    {"Picture5", "Řez cibule kuchyňské", 60, 60},
    {"Picture5", "základ rostoucího stonku", 60, 1000, 3000, 1500},
    {"Picture5", "rozmnožovací základ", 6900, 1000, 3900, 1700},
    {"Picture5", "podpučí", 60, 2600, 3100, 2900},
    {"Picture5", "jednotlivé vrstvy - šupiny (slupky)", 6900, 2400, 4100, 2300},
};

// Where the leek's caption "souběžná žilnatina listů" points: the veins of a leaf.
constexpr QPoint kLeafVeins{1150, 1900};

// A group chapter whose family panel is a designed gallery; its titles take their colours.
class GroupPanelChapter : public FamilyListChapter {
  public:
    explicit GroupPanelChapter(const ChapterInfo& info) : FamilyListChapter(info) {}

  protected:
    // Adds the gallery for the row's key to the panel made by the base class, then colours the
    // titles by where each label sits. The steps depend on each other: the labels and pictures
    // looked up further down exist only after buildDesignedPage() has placed them.
    void buildPanel() override {
        FamilyListChapter::buildPanel();
        const QString key = info_.key;
        const bool monocots = key == QLatin1String("jednodelozne");
        std::vector<PanelCaption> captions;
        // The onion captions name Picture5, which is also a control in the conifer and tree
        // galleries. For those chapters the list has to stay empty, or the onion's parts would be
        // labelled on a larch cone or an oak.
        if (monocots) captions.assign(std::begin(kOnionParts), std::end(kOnionParts));
        // The tree gallery is the fallback for every key other than "jehlicnany" and
        // "jednodelozne". A new row that uses this class therefore needs its own branch here, or
        // it shows the trees.
        buildDesignedPage(*this, panel(),
                          key == QLatin1String("jehlicnany") ? coniferPage()
                          : monocots                         ? monocotPage()
                                                             : treePage(),
                          captions, {});
        // Titles above their pictures in the chapter's colour (the monocots' in their own),
        // captions on the pictures on a pale ground.
        const bool trees = key == QLatin1String("stromy_kere");
        const QColor title = monocots ? fromOle(3865324u) : info_.lists.colour;
        // The same six names are tried in all three chapters although no gallery has them all.
        // Label10, for instance, belongs to the conifers alone, so a failed lookup is normal and
        // is skipped.
        for (const char* name :
             {"Label10", "Label15", "Label22", "Label23", "Label24", "Label27"}) {
            auto* l = find<ui::Label>(QString::fromLatin1(name));
            if (!l) continue;
            // A caption placed on a picture has that picture's widget as its parent, while a title
            // above a picture is a direct child of the panel. In the conifer gallery this sets
            // Label27 on Picture5 apart from Label22 on the panel.
            const bool onPicture = l->widget()->parentWidget() != panel().widget();
            // Labels directly on the panel stay uncoloured throughout the tree chapter, where
            // Label22, Label23 and Label27 are plain tree names. For the conifers this also leaves
            // out Label24, "kvalitní dřevo". The test for being on a picture comes first, so the
            // monocots' Label24, which lies on Picture6, is not skipped.
            if (!onPicture && (trees || QLatin1String(name) == QLatin1String("Label24") ||
                               QLatin1String(name) == QLatin1String("Label27")))
                continue;
            if (onPicture && monocots) {
                // The leek's caption: transparent over the part it names, as the captions of
                // the onion's section are.
                l->setBackStyle(false);
                // With no background behind it, the small text needs a white outline to stay
                // readable over the leaves.
                l->setHalo(Qt::white);
                l->setFont("Arial", 7, true);
                continue;
            }
            // Reached by the conifers' captions on pictures, which turn pale yellow, and by panel
            // titles such as Label22 and Label23, which take the title colour.
            l->setBackColor(onPicture ? QColor(255, 255, 200) : title);
            // Qt does not fill a child widget's background from its palette by default, so the
            // fill is switched on along with the colour.
            l->setAutoFillBackground(true);
        }
        // The target is given in twips relative to Picture6 and converted to pixels for the
        // widget. Label24 starts at 2520 and the target lies at 1900, so the line runs upwards
        // from the caption into the leaf. If the picture's designed size changes, kLeafVeins has
        // to move with it.
        if (monocots)
            ui::LeaderLines::of(control<ui::PictureBox>("Picture6").widget())
                .add(control<ui::Label>("Label24").widget(),
                     QPoint(ui::toPixels(kLeafVeins.x()), ui::toPixels(kLeafVeins.y())));
        // The key test is needed because the name is used twice: for the conifers Picture7 is the
        // row's link to the wood chapter, but in the tree gallery it is the picture of "Habr
        // obecný", which should not invite a click.
        if (auto* wood = find<ui::PictureBox>("Picture7");
            wood && key == QLatin1String("jehlicnany"))
            wood->setToolTipText(QStringLiteral("klikni..."));
    }
};

// Describes the wood sample for one or more plant names; the four maples, for example, share the
// one row with stem "javor". The names are compared as data elsewhere in the chapter's lists, so
// they must be spelled as the plants are there.
WoodRow wood(std::initializer_list<const char*> items, const char* stem, const char* caption,
             const char* text = nullptr) {
    WoodRow w;
    for (const char* i : items) w.items << QString::fromUtf8(i);
    w.picture = QString::fromUtf8("25_") + QString::fromUtf8(stem) + ".jpg";
    w.caption = QString::fromUtf8(caption);
    // Without a text stem the picture's stem serves for both files. "dub zimní" passes both: its
    // picture is 25_dub_pricny.jpg but its text is 25_dub.rtf, the same text that "dub letní" gets
    // from its single stem "dub".
    w.text = QString::fromUtf8("25_") + QString::fromUtf8(text ? text : stem) + ".rtf";
    return w;
}

// Window, name and history code of each row come from its chapter's row in the catalogue.
std::vector<ChapterInfo> groupRows() {
    // Members left out keep the defaults of ChapterInfo and its parts, and C++ requires the named
    // ones in the order of their declaration. The controls listed under photos for the three
    // gallery chapters must exist in their page function, as Picture5 does in coniferPage(). In
    // those rows the key also selects the gallery, so renaming a key means changing buildPanel()
    // too.
    return {
        {.key = "jehlicnany",
         .make = screenOf<GroupPanelChapter>,
         .texts = {.caption = "FLAVINKA - NAHOSEMENNÉ - JEHLIČNANY",
                   .groupLabel = "- nahosemenné rostliny:",
                   .heading = "- JEHLIČNANY",
                   .characteristicButton = "charakteristika JEHLIČNANŮ"},
         .navigation = {.home = windows::MainMenu,
                        .homeCaption = "> Úvod <",
                        .ownMenuItem = "jehlicnany"},
         .lists = {.colour = fromOle(6287314u),
                   .colourItemList = false,
                   .colourCounter = true,
                   .prompts = plantPrompts(),
                   .all = {"blahočetovité", "borovicovité", "cypřišovité", "tisovcovité"},
                   .familyList = true,
                   .preselect = "borovicovité"},
         .item = {.fruitButton = false,
                  .woodButton = "Command9",
                  .woodCaption = "dřevo >",
                  .woodPrompt = "Vyber položku!",
                  .woods = {wood({"smrk ztepilý"}, "smrk", "DŘEVO - smrk"),
                            wood({"jedle bělokorá"}, "jedle", "DŘEVO - jedle"),
                            wood({"borovice lesní"}, "borovice", "DŘEVO - borovice"),
                            wood({"modřín opadavý"}, "modřín", "DŘEVO - modřín")}},
         .panel = {.heading = "Charakteristika nahosemenných - třída: JEHLIČNANY",
                   .folder = "nahosemenné",
                   .designed = true,
                   .photos = {{"Picture5", "36_samici.jpg"},
                              {"Picture11", "36_samci.jpg"},
                              {"Picture4", "36_tis.jpg"},
                              {"Picture3", "/small/jedle numidská.jpg"},
                              {"Picture6", "36_cypris.jpg"}},
                   .links = {{"Picture7", "", 7200, 4800, 2295, 1815, windows::WoodChapter,
                              "dřevo a kůra stromů"},
                             {"Command23", "dřevo", 7200, 6720, 975, 375, windows::WoodChapter},
                             {"Picture20", "", 7200, 7200, 1095, 1095, windows::WoodChapter,
                              "dřevo a kůra stromů - ikona"}}},
         .qr = {.note = "Command24"},
         .web = {.searchLatin = "Pinopsida", .searchCzech = "jehličnany"}},
        {.key = "stromy_kere",
         .make = screenOf<GroupPanelChapter>,
         .texts = {.caption = "FLAVINKA - Stromy a keře - dvouděložných krytosemenných rostlin",
                   .groupLabel = "- dvouděložné dřeviny:",
                   .heading = "- Stromy a keře",
                   .characteristicButton = "charakteristika stromů a keřů"},
         .lists = {.colour = QColor(192, 255, 192),
                   .colourItemList = false,
                   .colourCounter = true,
                   .captions = {"stromy", "keře", "stromy i keře"},
                   .prompts = {"klikni na název stromu...", "klikni na název keře...",
                               "klikni na název dřeviny..."},
                   .wild = "stromy",
                   .cultivated = "keře",
                   .all = {"stromy", "keře"},
                   .allAreFamilies = false,
                   .familyList = true,
                   .familyStem = "dřeviny",
                   .counter = "Label51",
                   .requestWindow = windows::TreesChapter},
         .item = {.woodButton = "Command24",
                  .woodCaption = "dřevo >>",
                  .woodTop = 6360,
                  .woods =
                      {wood({"bříza bělokorá"}, "bříza",
                            "DŘEVO - bříza bělokorá - Betula pendula - Břízovité"),
                       wood({"buk lesní"}, "buk", "DŘEVO - buk lesní - Fagus sylvatica - bukovité"),
                       wood({"dub letní"}, "dub", "DŘEVO - dub letní - Quercus robur - bukovité"),
                       wood({"dub zimní"}, "dub_pricny",
                            "DŘEVO - příčný řez - dub zimní - Quercus petraea - bukovité", "dub"),
                       wood({"jasan ztepilý"}, "jasan",
                            "DŘEVO - jasan ztepilý - Fraxinus excelsior - Olivovníkovité"),
                       wood({"javor mléčný", "javor klen", "javor japonský", "javor dlanitolistý"},
                            "javor", "DŘEVO - javor - Acer - javorovité"),
                       wood({"lípa evropská", "lípa srdčitá", "lípa velkolistá"}, "lípa",
                            "DŘEVO - lípa - Tilia - Lípovité"),
                       wood({"olše lepkavá"}, "olše",
                            "DŘEVO - olše lepkavé - Alnus glutinosa - Břízovité"),
                       wood({"jilm habrolistý"}, "jilm",
                            "DŘEVO - jilm habrolistý - Ulmus minor - Jilmovité")}},
         .panel =
             {.heading = "Charakteristika listnatých dřevin - STROMY a KEŘE:",
              .folder = "stromy",
              .designed = true,
              .photos = {{"Picture3", "20_podzim.jpg"}},
              .links = {{"Command25", "> LISTY <", 6720, 6840, 1335, 495, windows::LeavesChapter},
                        {"Command26", "> STONKY <", 6720, 7440, 1335, 495, windows::StemsChapter},
                        {"Command23", "> DŘEVO <", 6720, 8040, 1335, 495, windows::WoodChapter},
                        {"Command27", "> PLODY <", 6720, 8640, 1335, 495, windows::FruitsChapter},
                        {"Command28", "> BIOTOPY<", 6720, 9240, 1335, 495,
                         windows::BiotopesChapter}}},
         .characteristic = {.width = 6495, .editButton = "Command29"},
         .layout = {.tabDoubleClick = true},
         .qr = {.box = "Picture24", .tooltip = true, .note = "Command30", .stem = "stromy_keře"},
         .web = {.searchLatin = "Magnoliopsida", .searchCzech = "dvouděložné"},
         .saving = {.userStem = "stromy_keře"}},
        {.key = "jednodelozne",
         .make = screenOf<GroupPanelChapter>,
         .texts = {.caption = "FLAVINKA - Krytosemenné - třída: JEDNODĚLOŽNÉ ROSTLINY",
                   .groupLabel = "- krytosemenné rostliny:",
                   .heading = "JEDNODĚLOŽNÉ",
                   .characteristicButton = "charakteristika jednoděložných"},
         .navigation = {.home = windows::MainMenu,
                        .homeCaption = "> Úvod <",
                        .ownMenuItem = "jednodelozne"},
         .lists = {.colour = fromOle(11984103u),
                   .colourItemList = false,
                   .colourCounter = true,
                   .prompts = plantPrompts(),
                   .all = monocotLists(),
                   .familyList = true},
         .panel = {.heading = "Charakteristika JEDNODĚLOŽNÝCH rostlin:",
                   .designed = true,
                   .photos = {{"Picture5", "38_cibule.jpg"},
                              {"Picture4", "38_ananas.jpg"},
                              {"Picture6", "38_porek.jpg"},
                              {"Picture3", "38_kukurice.jpg"}}},
         .characteristic = {.width = 6975},
         .layout = {.tabDoubleClick = true},
         .web = {.searchLatin = "Liliopsida", .searchCzech = "jednoděložné"}},
        {.key = "cykasy_jinany",
         .make = screenOf<CycadChapter>,
         .texts = {.caption = "FLAVINKA - Nahosemenné - CYKASY a JINANY",
                   .groupLabel = "",
                   .heading = "- další čeledi",
                   .characteristicButton = "charakteristika cykasy a jinany"},
         .navigation = {.home = windows::MainMenu,
                        .homeCaption = "> Úvod <",
                        .ownMenuItem = "jinany"},
         .lists = {.colour = QColor(), .selectors = false},
         .panel = {.heading = "Charakteristika nahosemenných:  CYKASY a JINANY - živoucí fosílie",
                   .folder = "nahosemenné",
                   .photos = {{"Picture6", "37_cykas.jpg"},
                              {"Picture3", "37_jinan.jpg"},
                              {"Picture7", "37_jinan2.jpg"},
                              {"Picture8", "37_cykas2.jpg"}},
                   .requiredTexts = {characteristicFile(
                       QString::fromLatin1(kGinkgoCharacteristic))}},
         .characteristic = {.tools = 3600, .adminShowsEdit = true, .key = "cykasy"},
         .qr = {.box = "", .note = "Command25"},
         .web = {.searchLatin = "Cycadopsida", .searchCzech = "Cykasy"},
         .keys = {.presenter = false, .tabStops = false},
         .saving = {.dirtyName = "jinany", .strict = true}},
        {.key = "plody",
         .make = screenOf<FruitChapter>,
         .texts = {.caption = "FLAVINKA - PLODY a SEMENA rostlin",
                   .groupLabel = "",
                   .heading = "PLODY a SEMENA",
                   .characteristicButton = "popis PLODY a SEMENA..."},
         .navigation = {.home = windows::MainMenu,
                        .homeCaption = "> Úvod <",
                        .ownMenuItem = "plody"},
         .lists = {.colour = QColor(), .selectors = false, .sorted = true},
         .item = {.fruitButton = false},
         .panel = {.heading = "PLODY a SEMENA rostlin - rozdělení...",
                   .background = "pozadi_3.jpg",
                   .folder = "plody",
                   .photos = {{"Picture14", "13_liska.jpg"},
                              {"Picture18", "13_oves.jpg"},
                              {"Picture15", "13_proso.jpg"},
                              {"Picture16", "13_slunecnice.jpg"},
                              {"Picture17", "/image/brutnákovité/06_brutnak.jpg"},
                              {"Picture10", "08_mak2.jpg"},
                              {"Picture11", "08_fazol.jpg"},
                              {"Picture8", "08_vikev.jpg"},
                              {"Picture9", "13_repka.jpg"},
                              {"Picture20", "13_ostruzinik.jpg"},
                              {"Picture5", "13_jablko.jpg"},
                              {"Picture4", "13_nektarinka.jpg"},
                              {"Picture6", "13_rajce.jpg"},
                              {"Picture7", "13_vino.jpg"}},
                   .requiredTexts = {fruitTheoryFile()}},
         .characteristic = {.shown = false},
         .qr = {.box = "", .note = "Command28"},
         .web = {.searchLatin = "Plod (fructus)", .searchCzech = "plody rostlin"},
         .keys = {.moreSelectors = {"Option1", "Option2", "Option3", "Option4"}},
         .saving = {.strict = true}},
        {.key = "drevo",
         .make = screenOf<WoodChapter>,
         .texts = {.caption = "FLAVINKA - Dřevo a kůra stromů",
                   .groupLabel = "",
                   .heading = "- výběr vzorků:",
                   .characteristicButton = "o dřevě..."},
         .navigation = {.home = windows::TheoryMenu,
                        .homeCaption = "> Úvod - teorie <",
                        .closeTo = windows::TheoryMenu,
                        .ownMenuItem = "drevo"},
         .lists = {.colour = fromOle(9366269u), .selectors = false, .sorted = true},
         .item = {.filePrefix = "25_", .fruitButton = false},
         .panel = {.heading = "Charakteristika a stavba DŘEVA",
                   .photos = {{"Picture4", "/25_borovice.jpg"},
                              {"Picture5", "/25_buk.jpg"},
                              {"Picture6", "/25_smrk.jpg"},
                              {"Picture7", "/25_jasan.jpg"},
                              {"Picture8", "/25_mahagon.jpg"},
                              {"Picture16", "/26_klada.jpg"},
                              {"Picture9", "/image/teorie/26_klady.jpg"}}},
         .characteristic = {.top = 6600,
                            .width = 6975,
                            .tools = 3960,
                            .editLeft = 6240,
                            .editButton = "Command29"},
         .layout = {.tabDoubleClick = true},
         .qr = {.box = ""},
         .web = {.searchLatin = "drevo rostlin", .searchCzech = "dřevo rostlin"},
         .keys = {.moreSelectors = {"Option1", "Option2", "Option3", "Option4", "Option5",
                                    "Option6", "Option7"}},
         .saving = {.strict = true}},
    };
}

}  // namespace

const std::vector<ChapterInfo>& groupChapters() {
    // The table is built on the first call, not at program start, and then kept until the program
    // ends. Paths worked out in the rows, such as fruitTheoryFile(), are therefore fixed from that
    // first call on. C++ guarantees that the initialisation runs once even if several threads
    // arrive together.
    static const std::vector<ChapterInfo> infos = fromCatalogue(groupRows());
    return infos;
}

const ChapterInfo* groupChapter(const QString& window) {
    // The lookup runs on the long-lived static table rather than on a temporary copy, so a pointer
    // into it stays valid after the return. The first lookup also pays for building the table.
    return rowOf(groupChapters(), window);
}

}  // namespace chapters
