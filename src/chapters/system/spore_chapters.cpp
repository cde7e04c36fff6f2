/*
 * Describes four spore-plant chapters as tables and turns them into chapter screens. Each page
 * lists its controls, picture captions and layout figures; sporeChapters() joins a page with its
 * text row and its catalogue entry into the ChapterInfo from which a screen is made. When a screen
 * is built, setup() places the left column, buildPanel() creates the page's controls and wires
 * their clicks to a pop-up picture window, and applyLayout() repositions things for the window
 * size and fonts. Tables are built once on first use and shared, so the keys in pages(), kRows and
 * the catalogue must agree.
 */
#include "chapters/system/spore_chapters.h"

#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "chapters/catalogue.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/messages.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "ui/colors.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace page {

// The text slot of a Picture holds a file name, not words to show. With a null file the box gets a
// drawing instead and is left out of the list of load-time photos, so its load number has no
// effect. The number matters only among pictures with a file, where a lower one loads earlier.
SporeItem pic(const char* name, const char* parent, int l, int t, int w, int h, const char* file,
              const SporeCall* call, int load, const char* tooltip) {
    return {SporeKind::Picture, name, parent, l, t, w, h, file, call, load, tooltip};
}
// A button without letters or digits in its caption, such as "+", gets a spoken name from
// buildDesignedPage(), taken from its call or from the picture it stands on. Place such a button
// on a captioned picture, or give its call a caption, so that the name says something useful.
SporeItem btn(const char* name, const char* parent, int l, int t, int w, int h, const char* caption,
              const SporeCall* call) {
    return {SporeKind::Button, name, parent, l, t, w, h, caption, call};
}
// Besides showing text, a label can act as the heading of a picture: one with the same parent and
// the same left edge, at most 480 above the picture, supplies the picture's spoken name. Moving a
// heading sideways without its picture breaks that link.
SporeItem lbl(const char* name, const char* parent, int l, int t, int w, int h, const char* text,
              const SporeCall* call) {
    return {SporeKind::Label, name, parent, l, t, w, h, text, call};
}
// Icons have one fixed size and carry no text, since they show the drawn face and not a file.
SporeItem icon(const char* name, const char* parent, int l, int t) {
    return {SporeKind::Icon, name, parent, l, t, 600, 825};
}

}  // namespace page

namespace {

using K = SporeKind;
using P = LayoutProperty;
using namespace page;

// The picture window calls of the four pages.
constexpr SporeCall kMossDetail{"mech_detail.jpg"};
constexpr SporeCall kMossPhoto1{"mech_ukazka.jpg"};
constexpr SporeCall kMossPhoto2{"mech_kmen.jpg"};
constexpr SporeCall kHorsetailDetail{"40_preslicka_detail.jpg"};
// The picture is given relative to the soubory folder, so a bare name lies directly in it while
// this one resolves to soubory/image/výtrusné/40_otisk2.jpg. The two numbers resize the picture
// window.
constexpr SporeCall kHorsetailFossil{"image/výtrusné/40_otisk2.jpg",
                                     "FOSILIE - otisk pravěké PŘESLIČKY",
                                     "FOSILIE - otisk pravěké PŘESLIČKY", 9000, 10000};
constexpr SporeCall kFernFossil{"otisk_kapradina.jpg", "FOSILIE - otisk pravěké KAPRADINY",
                                "FOSILIE - otisk pravěké KAPRADINY", 8700, 9100};
constexpr SporeCall kFernRhizome{"papratka samičí_3.jpg", "oddenek s kořeny kapradiny",
                                 "oddenek s kořeny kapradiny"};
constexpr SporeCall kFernSori{"kapraď samec_4.jpg",
                              "výtrusnicové kupky na spodní straně lístků kapradiny",
                              "výtrusnicové kupky na spodní straně lístků kapradiny"};
// A null text is skipped when the window opens: without a heading the strip is hidden, and without
// a caption the window keeps the one it has.
constexpr SporeCall kClubmossCones{"plavuň vidlačka_2.jpg", nullptr,
                                   "výtrusné klásky - plavuň vidlačka"};
constexpr SporeCall kClubmossPlant{"plavuň vidlačka_4.jpg", nullptr, "plavuň vidlačka"};
constexpr SporeCall kClubmossFossil{"otisk_plavun.jpg", "FOSILIE - otisk pravěké PLAVUNĚ",
                                    "FOSILIE - otisk pravěké PLAVUNĚ", 9850, 8300};
// The zero leaves that dimension of the picture window as it is, so only the 10900 is applied.
// Several pages share this one call, which is why sporeCallPictures() has to drop duplicates.
constexpr SporeCall kLifeCycle{"image/výtrusné/cyklus_kapradorosty.jpg", nullptr,
                               "ŽIVOTNÍ CYKLUS KAPRAĎOROSTŮ - PLAVUNĚ, PŘESLIČKY A KAPRADINY", 0,
                               10900};

// The check boxes of the left column need more room in the large fonts; the second one moves
// left to stay clear of the caption frame.
std::vector<SporeFontPlace> withCheckBoxes(std::vector<SporeFontPlace> own) {
    // Each entry pairs the ordinary value with the one for large fonts. The second box goes from
    // 1800 + 975 = 2775 to 1680 + 1065 = 2745, so it gains width on the left and its right edge
    // does not move outwards. The ordinary 975 of "Check3" repeats the width given in setup();
    // change both together.
    own.insert(own.begin(), {{"Check3", P::Width, 975, 1035},
                             {"Check4", P::Left, 1800, 1680},
                             {"Check4", P::Width, 975, 1065}});
    return own;
}

// The item view's pictures of the left column begin below the chapter's heading `Label2`
// (120, 360, 2640 x 375) and keep their designed foot.
constexpr int kBelowHeading = 735;

const char kQuestionMoss[] = "Znáš postavičky pohádek  \"Z mechu  a kapradí\"? ";

// The order of the items matters. A parent other than "panel" or "window" is looked up by name
// while the page is built, so a picture must come before the buttons and labels that stand on it.
// Captions have an order too: the first one for a picture can become part of its spoken name.
std::vector<SporePage> pages() {
    // Positions count from the parent's corner. On the moss page "Command12" starts at 3000 and is
    // 855 wide, so it ends at 3855, the width of "Picture7"; for large fonts 2880 + 975 gives the
    // same edge. On the horsetail page the fossil picture is 5895 - 735 = 5160 high and its button
    // starts at 4785, so the button's foot at 5160 meets the picture's. When a picture is resized,
    // its button and the matching font places must follow.
    return {
        {.key = "mechorosty",
         .items = {pic("Picture6", "panel", 120, 360, 4215, 5175, "39_mech.jpg", &kMossDetail, 1,
                       "klikni..."),
                   lbl("Label23", "panel", 120, 120, 4215, 240, "Popis rostlinky mechu - SPOROFYT"),
                   pic("Picture7", "panel", 4560, 360, 3855, 3735, nullptr, &kMossDetail, 0,
                       "klikni..."),
                   btn("Command12", "Picture7", 3000, 0, 855, 375, "+ detail", &kMossDetail),
                   lbl("Label13", "panel", 4560, 120, 3855, 240, "Rozmnožování mechorostů"),
                   pic("Picture4", "panel", 8520, 360, 3615, 2295),
                   lbl("Label41", "panel", 8520, 120, 3615, 240, "Samčí rostlinka - GAMETOFYT"),
                   pic("Picture5", "panel", 8520, 3000, 3615, 2295),
                   lbl("Label22", "panel", 8520, 2760, 3615, 240, "Samičí rostlinka - GAMETOFYT"),
                   pic("Picture8", "panel", 5280, 4560, 1455, 1150),
                   pic("Picture16", "panel", 6840, 4560, 1455, 1150),
                   pic("Picture3", "panel", 10800, 6120, 1455, 3735, "39_mech2.jpg", nullptr, 2),
                   lbl("Label24", "panel", 10800, 5880, 1455, 240, "SPOROFYT"),
                   lbl("Label1", "panel", 10800, 5400, 1455, 480, "rostlinka se štětem"),
                   pic("Picture9", "window", 120, kBelowHeading, 2415, 3120 - kBelowHeading,
                       "39_jatrovka.jpg", nullptr, 3),
                   pic("Picture10", "window", 120, 3120, 2415, 2295, "39_rohozub.jpg", nullptr, 4),
                   // On the foot of the moss's picture, whole within it.
                   btn("Command23", "panel", 3600, 5040, 735, 495, "foto 1", &kMossPhoto1),
                   btn("Command24", "panel", 4440, 5040, 735, 495, "foto 2", &kMossPhoto2),
                   icon("Image8", "panel", 4560, 4080),
                   lbl("Label36", "panel", 5160, 4080, 3375, 495,
                       "z prvoklíčku vyrůstají samčí nebo samičí rostlinky - gametofyty >>"),
                   icon("Image7", "panel", 120, 7800),
                   lbl("Label32", "panel", 840, 7800, 855, 1215, kQuestionMoss)},
         .captions = {{"Picture6", "čepička", 4215, 900, 2500, 1050},
                      {"Picture6", "tobolka", 60, 1500, 1700, 1650},
                      {"Picture6", "štět", 4215, 2300, 2300, 2450},
                      {"Picture6", "lodyžka s lístky", 60, 3300, 1900, 3450},
                      {"Picture6", "příchytná vlákna", 4215, 4400, 2300, 4550},
                      {"Picture7", "čepička", 60, 500, 1900, 650},
                      {"Picture7", "tobolka", 3855, 1000, 1900, 1150},
                      {"Picture7", "výtrusy", 60, 1700, 1800, 1850},
                      {"Picture7", "klíčící výtrus", 3855, 2400, 1900, 2550},
                      {"Picture7", "prvoklíček nové rostlinky", 60, 3100, 2600, 3250},
                      {"Picture4", "samčí pohlavní orgány PELATKY", 60, 120, 1800, 1200},
                      {"Picture5", "samičí pohlavní orgány zárodečníky", 60, 120, 1800, 1200},
                      {"Picture9", "JÁTROVKY", 60, 480},
                      {"Picture10", "Nejstarší suchozemské r.", 60, 360},
                      {"Picture10", "MECHY", 60, 1950}},
         .layout = {.characteristicTop = 5760,
                    .listHeight = 1920,
                    .shrinkTop = 7560,
                    .iconTop = 8740,
                    .moves = {{"Image7", P::Top, 7800}, {"Label32", P::Top, 7800}},
                    .panelButtons = {"Command12", "Command23", "Command24"},
                    .fontPlaces = withCheckBoxes(
                        {{"Command12", P::Left, 3000, 2880}, {"Command12", P::Width, 855, 975}})},
         .listTop = 6240,
         .buttonTop = 5520,
         .buttonWidth = 2415,
         .buttonHeight = 615,
         .homeWidth = 1815},
        {.key = "preslicky",
         .items = {pic("Picture6", "panel", 120, 360, 7215, 5175, "40_preslicka.jpg",
                       &kHorsetailDetail, 1, "klikni..."),
                   btn("Command12", "Picture6", 0, 0, 495, 375, "+", &kHorsetailDetail),
                   lbl("Label23", "panel", 120, 120, 6500, 240, "JARNÍ LODYHA  - přeslička rolní"),
                   // The summer stem begins where the spring stem's drawing ends, with its
                   // right edge where designed.
                   pic("Picture7", "panel", 7335, 360, 2400, 5175, "40_preslicka2.jpg", nullptr, 2),
                   lbl("Label13", "panel", 7335, 120, 2505, 240, "LETNÍ LODYHA - přeslička rolní"),
                   pic("Picture4", "panel", 9840, 360, 2400, 5175, "40_preslicka4.jpg", nullptr, 3),
                   lbl("Label20", "panel", 9840, 120, 2400, 240, "JEDEN typ LODYHY"),
                   pic("Picture9", "panel", 4200, 400, 2415, 2820, "spora.jpg", nullptr, 5),
                   pic("Picture10", "panel", 3960, 3840, 2775, 1600, "spora3.jpg", nullptr, 6),
                   pic("Picture8", "panel", 2280, 4320, 1455, 1150),
                   btn("Command24", "panel", 2160, 2760, 1695, 375, "životní cyklus", &kLifeCycle),
                   pic("Picture3", "window", 120, kBelowHeading, 2580, 5895 - kBelowHeading,
                       "40_otisk.jpg", &kHorsetailFossil, 4),
                   btn("Command23", "Picture3", 0, 5895 - kBelowHeading - 375, 495, 375, "+",
                       &kHorsetailFossil),
                   icon("Image7", "panel", 0, 7440),
                   // The questions stand in the left column, beside the characteristic, in
                   // lines down to "> Úvod <".
                   lbl("Label32", "panel", 600, 7320, 1320, 960,
                       "Proč se uhlí říká fosilní palivo?"),
                   lbl("Label31", "panel", 120, 8280, 1800, 720,
                       "Které uhlí je starší - černé nebo hnědé?"),
                   icon("Image6", "window", 1920, 9360)},
         // On the drawing of the spring stem: the stem, its cone, and a node with its sheath.
         .captions = {{"Picture6", "nezelená lodyha", 60, 1830, 3560, 1940},
                      {"Picture6", "výtrusnicový štět", 60, 420, 3560, 500},
                      {"Picture6", "výtrus", 60, 900, 3480, 850},
                      {"Picture6", "lodyžní článěk s pochvou", 60, 2950, 3480, 3021},
                      {"Picture7", "zelená lodyha", 60, 2400, 1200, 2900},
                      {"Picture4", "přeslička bahenní", 60, 4700},
                      {"Picture10", "mrštníky", 60, 120, 1000, 600},
                      {"Picture10", "výtrus", 2775, 450, 1500, 800},
                      {"Picture10", "výtrus je omotaný mrštníky", 60, 1250},
                      {"Picture3", "otisk pravěké přesličky", 60, 300}},
         .layout = {.characteristicTop = 5640,
                    .listHeight = 1380,
                    .characteristicButtonTop = 7560,
                    .moves = {{"Image7", P::Top, 7440},
                              {"Image6", P::Top, 9360},
                              {"Label32", P::Top, 7320},
                              {"Label31", P::Top, 8280}},
                    .panelButtons = {"Command24"},
                    .fontPlaces = withCheckBoxes({})},
         .buttonTop = 7560,
         .buttonHeight = 615},
        {.key = "kapradiny",
         .items = {pic("Picture6", "panel", 120, 360, 3855, 4695, "41_kapradina.jpg", nullptr, 1),
                   lbl("Label23", "panel", 120, 120, 3855, 240, "Kapradiny mají vějířovité listy"),
                   pic("Picture7", "panel", 4080, 360, 4215, 4695, "41_kapradina2.jpg", nullptr, 2),
                   lbl("Label1", "panel", 4080, 120, 4215, 240,
                       "Výtrusnice s výtrusy na spodní straně listů"),
                   pic("Picture4", "panel", 8400, 360, 3735, 4695, "41_kapradina3.jpg", nullptr, 3),
                   lbl("Label41", "panel", 8400, 120, 3735, 240, "Kapraď samec - OSLADIČOVITÉ"),
                   pic("Picture3", "panel", 10040, 5160, 2200, 4700, "kapradina_oddenek.jpg",
                       &kFernRhizome, 6),
                   btn("Command25", "Picture3", 1680, 4320, 495, 375, "+", &kFernRhizome),
                   pic("Picture9", "window", 120, kBelowHeading, 2415, 3975 - kBelowHeading,
                       "41_otisk.jpg", &kFernFossil, 4),
                   btn("Command23", "Picture9", 0, 3975 - kBelowHeading - 375, 495, 375, "+",
                       &kFernFossil),
                   lbl("Label31", "window", 120, 4080, 2415, 240, "Výtrusnice s výtrusy"),
                   pic("Picture10", "window", 120, 4320, 2415, 1815, "41_kapradina2.jpg",
                       &kFernSori, 5),
                   btn("Command12", "Picture10", 0, 1440, 495, 375, "+", &kFernSori),
                   btn("Command24", "panel", 10680, 4680, 1455, 375, "životní cyklus", &kLifeCycle),
                   icon("Image8", "panel", 120, 5040),
                   lbl("Label10", "panel", 720, 5280, 975, 615, "Kde rostou kapradiny?",
                       &kLifeCycle),
                   // The icon stands left of its question, as in the horsetails' panel.
                   icon("Image7", "panel", 0, 7440),
                   lbl("Label32", "panel", 600, 7440, 1200, 1215,
                       "Kdo je autorem známých pohádek Z MECHU A KAPRADÍ??"),
                   icon("Image6", "window", 1920, 9360)},
         .captions = {{"Picture6", "rozvíjející se list kapradin", 60, 4300, 1930, 3600},
                      {"Picture7", "kupky výtrusnic kryté ostěrou", 60, 4300, 2100, 3500},
                      {"Picture3", "dolní část listu vyrůstá z oddenku", 60, 3500, 900, 4450},
                      {"Picture9", "otisk pravěké kapradiny", 60, 300}},
         .layout = {.characteristicTop = 5160,
                    .listHeight = 1380,
                    .characteristicButtonTop = 7680,
                    .qrNote = "Command27",
                    .moves = {{"Image7", P::Top, 7440},
                              {"Image6", P::Top, 9360},
                              {"Label32", P::Top, 7320}},
                    .panelButtons = {"Command12", "Command23", "Command24"},
                    // In the large fonts the button grows leftwards, still on the picture.
                    .fontPlaces = withCheckBoxes({{"Command24", P::Left, 10680, 10485},
                                                  {"Command24", P::Width, 1455, 1650},
                                                  {"Command3", P::Height, 495, 600}})},
         .characteristicLeft = 1800,
         .listTop = 6240,
         .listWidth = 1755},
        {.key = "plavune",
         .items =
             {pic("Picture6", "panel", 120, 120, 12015, 5415, "42_plavun.jpg", &kClubmossCones, 1,
                  "klikni..."),
              lbl("Label23", "Picture6", 2880, 15, 3000, 255, "PLAVUŇ VIDLAČKA"),
              pic("Picture3", "Picture6", 6120, 0, 4200, 5415, "plavunka.jpg", &kClubmossPlant, 2,
                  "Zvětšit obrázek..."),
              btn("Command12", "Picture6", 2400, 480, 855, 375, "+ detail", &kClubmossCones),
              btn("Command24", "Picture6", 10440, 4560, 1455, 735, "životní cyklus kapraďorostů",
                  &kLifeCycle),
              lbl("Label40", "Picture6", 10440, 3480, 1455, 1000,
                  "Znáš i jinou říši organismů, která se rozmnožuje výtrusy??"),
              pic("Picture4", "panel", 10320, 240, 1800, 3345, "plavun_listek.jpg", nullptr, 3),
              lbl("Label15", "Picture4", 0, 3000, 1800, 345, "výtrusnice s výtrusy", &kLifeCycle),
              pic("Picture5", "window", 120, kBelowHeading, 2520, 4785 - kBelowHeading,
                  "42_otisk2.jpg", &kClubmossFossil, 4),
              btn("Command23", "Picture5", 0, 4785 - kBelowHeading - 375, 375, 375, "+",
                  &kClubmossFossil),
              icon("Image7", "panel", 960, 6840),
              lbl("Label13", "panel", 120, 7680, 1695, 1215,
                  "Výtrusy plavuní se používají v kriminalistice a léčitelství. Pokus se o "
                  "tom zjistit více..."),
              lbl("Label35", "window", 120, 4800, 2535, 1095,
                  "Předchůdci dnešních plavuní rostli již v prvohorách a dosahovali výšky téměř "
                  "30 metrů!"),
              icon("Image6", "window", 1920, 9360)},
         .captions = {{"Picture6", "vztyčené větvičky", 60, 360, 1600, 1200},
                      {"Picture6", "stopky s výtrusnými klásky", 3400, 960, 3000, 1500},
                      {"Picture6", "lodyžka s lístky", 60, 2200, 1800, 2600},
                      {"Picture6",
                       "    na dospělých a oplodněných samičích rostlinkách vyrůstají "
                       "výtrusné klásky",
                       3000, 2000, -1, -1, 3000},
                      {"Picture6", "poléhavá lodyha", 60, 3900, 2000, 4300},
                      {"Picture6", "příchytná vlákna", 3400, 4700, 2600, 5100},
                      {"Picture3", "Naše plavuně jsou zákonem chráněné!", 60, 5100},
                      {"Picture4", "zvětšený lístek ", 60, 120, 900, 1400},
                      {"Picture5", "otisk pravěké plavuně", 60, 180}},
         .layout = {.characteristicTop = 5640,
                    .listHeight = 1380,
                    .characteristicButtonTop = 7680,
                    .moves = {{"Image7", P::Top, 6840},
                              {"Image6", P::Top, 9360},
                              {"Label13", P::Top, 7680}},
                    .panelButtons = {"Command12", "Command24"},
                    .fontPlaces = withCheckBoxes({{"Command12", P::Width, 855, 975},
                                                  {"Command24", P::Left, 10440, 10365},
                                                  {"Command24", P::Width, 1455, 1650},
                                                  {"Command3", P::Height, 495, 600}})}},
    };
}

// What each chapter's row holds beyond the page.
struct SporeRow {
    // Used to find both the catalogue entry and the page. It is read as Latin-1, so keep it to
    // plain ASCII.
    const char* key;
    const char* caption;
    // This and the other Czech texts of the row are decoded as UTF-8, so the source file must stay
    // in that encoding.
    const char* heading;
    const char* button;
    const char* panelHeading;
    const char* background;
    const char* web1;
    const char* web2;
    // The name of a control, handed to the layout at run time in place of the name in the page's
    // own layout input. The fern row differs from the others because "Command25" is already the
    // rhizome button on that page.
    const char* qrNote;
    // Has to fit between the page's left edge for the characteristic and whatever stands to its
    // right. For the ferns 1800 + 8175 = 9975, just short of the rhizome picture at 10040.
    int characteristicWidth;
};

// The order here is the order in which sporeChapters() returns the chapters. A new row also needs
// a page and a catalogue entry with the same key, otherwise building the list throws.
const SporeRow kRows[] = {
    {"mechorosty", "FLAVINKA - nadoddělení: MECHOROSTY", "- MECHOROSTY",
     "charakteristika MECHOROSTŮ", "Charakteristika výtrusných rostlin - nadoddělení: MECHOROSTY",
     "pozadi_mechorosty.jpg", "Bryophyta", "mechorosty", "Command25", 8775},
    {"preslicky",
     "FLAVINKA - nadoddělení: KAPRAĎOROSTY -- > oddělení:  PŘESLIČKY - CÉVNATÉ ROSTLINY",
     "- PŘESLIČKY", "charakteristika PŘESLIČEK",
     "Charakteristika výtrusných rostlin - oddělení: PŘESLIČKY", "pozadi_preslicky.jpg",
     "Equisetum", "preslicky", "Command25", 10215},
    {"kapradiny",
     "FLAVINKA - nadoddělení: KAPRAĎOROSTY -- > oddělení: KAPRADINY - CÉVNATÉ ROSTLINY",
     "- KAPRADINY", "charakteristika KAPRADIN",
     "Charakteristika výtrusných rostlin - oddělení: KAPRADINY", "pozadi_kapradiny.jpg",
     "Polypodiopsida", "kapradiny", "Command27", 8175},
    {"plavune", "FLAVINKA - nadoddělení: KAPRAĎOROSTY -- > oddělení:  PLAVUNĚ - CÉVNATÉ ROSTLINY",
     "- PLAVUNĚ", "charakteristika PLAVUNÍ",
     "Charakteristika výtrusných rostlin - oddělení: PLAVUNĚ", "pozadi_plavune.jpg",
     "Lycopodiophyta", "plavune", "Command25", 10215},
};

// Stored as a plain function pointer in each ChapterInfo, so the code that opens chapters can
// create this screen without knowing its class. The object comes from a bare new and belongs to
// the caller.
ChapterScreen* newSporeChapter(const ChapterInfo& info) {
    return new SporeChapter(info);
}

// A drawing of the window's own design for a picture without a file: a green cushion of moss
// or fern fronds, or the laughing face of the questions.
QPixmap drawDesigned(const QSize& size, bool face) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (face) {
        pm.fill(QColor(255, 255, 240));
        p.setBrush(QColor(250, 220, 170));
        p.setPen(QPen(QColor(120, 80, 40), 2));
        // Height is taken from the width as well, so the face stays a circle on the tall 600 x 825
        // icon and the space below it keeps the background colour.
        p.drawEllipse(QRectF(4, 4, size.width() - 8, size.width() - 8));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 200 and sweeping 140 degrees ends at 340, passing the lowest point at 270,
        // which makes the smile.
        p.drawArc(QRectF(size.width() * 0.25, size.width() * 0.35, size.width() * 0.5,
                         size.width() * 0.4),
                  200 * 16, 140 * 16);
        return pm;
    }
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(225, 240, 215));
    g.setColorAt(1, QColor(60, 120, 50));
    // A pixmap created from a size starts with undefined contents, so the gradient has to cover
    // the whole rectangle before the strokes go on.
    p.fillRect(pm.rect(), g);
    p.setPen(QPen(QColor(30, 90, 30), 3));
    // One leaning stroke for each 12 pixels, filling the lowest third. With a size of 100 x 90 the
    // strokes start at x = 6, 18 and so on up to 90, and run from y = 90 up to y = 60.
    for (int x = 6; x < size.width(); x += 12)
        p.drawLine(x, size.height(), x + 6, size.height() * 2 / 3);
    return pm;
}

// Drawn once for a size: every open of the chapters shows the same. Kept in Qt's picture
// cache, which lets go of it as it does of the photos.
QPixmap designed(const QSize& size, bool face) {
    // The two names keep a face and a frond drawing of equal size apart in the cache.
    return ui::keptDrawing(face ? QStringLiteral("spore-face") : QStringLiteral("spore-fronds"),
                           size, [&] { return drawDesigned(size, face); });
}

}  // namespace

// Gathers the large pictures the pages can open, as paths relative to the program folder, in the
// order of their first use.
QStringList sporeCallPictures() {
    QStringList out;
    for (const SporePage& p : sporePages())
        for (const SporeItem& i : p.items)
            if (i.call) {
                // The prefix must match the one in SporeChapter::call(), or the paths listed here
                // would not be the files that are opened.
                const QString f = QStringLiteral("soubory/") + QString::fromUtf8(i.call->picture);
                // One call often hangs on several items: on the moss page the detail picture
                // belongs to two pictures and a button, yet it is listed once.
                if (!out.contains(f)) out << f;
            }
    return out;
}

// The pages are built on the first call and never changed afterwards, so pointers and references
// into them stay valid for as long as the program runs. sporePage() and the sorting in
// sporeChapters() rely on this.
const std::vector<SporePage>& sporePages() {
    static const std::vector<SporePage> all = pages();
    return all;
}

// The key must match exactly, including case. An unknown key gives null, which callers have to
// check unless they know that the key came from sporeChapters().
const SporePage* sporePage(const QString& key) {
    for (const SporePage& p : sporePages())
        if (key == QLatin1String(p.key)) return &p;
    return nullptr;
}

// Joins the text row, the catalogue entry and the page of each chapter once and keeps the result.
// If building throws, the static stays uninitialised and the next call tries again.
const std::vector<ChapterInfo>& sporeChapters() {
    static const std::vector<ChapterInfo> infos = [] {
        std::vector<ChapterInfo> out;
        for (const SporeRow& r : kRows) {
            const Chapter* c = findChapter(QString::fromLatin1(r.key));
            const SporePage* page = sporePage(QString::fromLatin1(r.key));
            // A mismatch between the tables is a programming error, so it stops the build of the
            // list here. The SporeChapter constructor depends on this check, as it dereferences
            // the page without one.
            if (!c || !page) throw std::logic_error("spore chapter missing from the catalogue");
            // The load-time pictures in their load order.
            std::vector<const SporeItem*> files;
            // Drawn pictures have a null text and are left out, as there is no file to load for
            // them. The pointers lead into the shared page, which outlives this vector.
            for (const SporeItem& i : page->items)
                if (i.kind == K::Picture && i.text) files.push_back(&i);
            // Page order and load order differ. The horsetail pictures stand in the table with the
            // numbers 1, 2, 3, 5, 6, 4, so sorting moves "Picture3" ahead of "Picture9" and
            // "Picture10". Equal numbers would keep their page order, because the sort is stable.
            std::stable_sort(
                files.begin(), files.end(),
                [](const SporeItem* a, const SporeItem* b) { return a->load < b->load; });
            std::vector<PanelPhoto> photos;
            // The item's name becomes the photo's box name, which designedPicturesAtLoad() later
            // matches against the items to find the size.
            for (const SporeItem* i : files)
                photos.push_back({QString::fromLatin1(i->name), QString::fromUtf8(i->text)});
            // The characteristic's top comes from the page's layout input, so the first placement
            // and the later layout start from the same figure. The edit button's left is derived
            // as well: for the ferns 1800 + 5640 = 7440.
            out.push_back({.key = c->key,
                           .window = c->window,
                           .name = c->name,
                           .historyCode = c->historyCode,
                           .make = &newSporeChapter,
                           .texts = {.caption = QString::fromUtf8(r.caption),
                                     .heading = QString::fromUtf8(r.heading),
                                     .characteristicButton = QString::fromUtf8(r.button)},
                           .navigation = {.home = QString(windows::MainMenu),
                                          .homeCaption = QStringLiteral("> Úvod <"),
                                          .ownMenuItem = c->key},
                           .lists = {.colour = rgb(192, 255, 192), .selectors = false},
                           .item = {.widePicture = c->key == QLatin1String("kapradiny")
                                                       ? QStringLiteral("ledviník ztepilý")
                                                       : QString(),
                                    .widePictureWidth = 6800},
                           .panel = {.heading = QString::fromUtf8(r.panelHeading),
                                     .background = QString::fromUtf8(r.background),
                                     .folder = QStringLiteral("výtrusné"),
                                     .photos = photos},
                           .characteristic = {.left = page->characteristicLeft,
                                              .top = int(page->layout.characteristicTop),
                                              .width = r.characteristicWidth,
                                              .toolsTop = int(page->layout.editTop),
                                              .editLeft = page->characteristicLeft + 5640,
                                              .adminShowsEdit = true},
                           .qr = {.box = QString(), .note = QString::fromLatin1(r.qrNote)},
                           .web = {.searchLatin = QString::fromUtf8(r.web1),
                                   .searchCzech = QString::fromUtf8(r.web2)},
                           .keys = {.presenter = false, .tabStops = false}});
        }
        return out;
    }();
    return infos;
}

namespace {
// Compiled once: a button with no letter or digit in its caption is a "+" that enlarges.
const QRegularExpression kWordCharacter(QStringLiteral("\\w"));
}  // namespace

// Creates the page's controls in table order, then sets the captions on them. Item positions are
// relative to their parent. The Click handlers keep a copy of the callback but only a pointer to
// each SporeCall, so the calls must outlive the window; those of the pages above are constants and
// do.
void buildDesignedPage(Form& w, PictureBox& p, const std::vector<SporeItem>& items,
                       const std::vector<PanelCaption>& captions,
                       const std::function<void(const SporeCall&)>& call) {
    // The first label on each picture: what a screen reader names the picture's calls by.
    QHash<QString, QString> shows;
    // Only the first caption for a box is kept, so the order of the caption table decides which
    // text stands for the picture.
    for (const PanelCaption& c : captions)
        if (!shows.contains(c.box)) shows.insert(c.box, c.text);
    for (const SporeItem& i : items) {
        // A null parent stands for the window itself. The later checks on it pick out the controls
        // of the left column, which must go behind the panel.
        QWidget* parent = &p;
        const QString from = QString::fromLatin1(i.parent);
        if (from == QLatin1String("window"))
            parent = nullptr;
        else if (from != QLatin1String("panel"))
            parent = w.control<ControlBase>(from).widget();
        const QString name = QString::fromLatin1(i.name);
        // The pointer argument only tells the compiler which control type to create. It is passed
        // as null and never read.
        auto make = [&]<class T>(T*) -> T& {
            return parent ? w.addIn<T>(parent, name, i.left, i.top, i.width, i.height)
                          : w.add<T>(name, i.left, i.top, i.width, i.height);
        };
        ControlBase* c = nullptr;
        switch (i.kind) {
            case K::Picture: {
                auto& pic = make(static_cast<PictureBox*>(nullptr));
                // Drawn when the box first shows: a photo the load puts on it, or a picture
                // hidden behind the panel, needs none.
                if (!i.text)
                    pic.setPictureLater([size = pic.size()] { return designed(size, false); });
                // Pictures of the left column are seen only in the item view, behind the panel.
                if (!parent) pic.widget()->lower();
                c = &pic;
                break;
            }
            case K::Icon: {
                auto& img = make(static_cast<Image*>(nullptr));
                // The size is copied into the function because the drawing is made later, when
                // this local reference is gone.
                img.setPictureLater([size = img.size()] { return designed(size, true); });
                if (!parent) img.widget()->lower();
                c = &img;
                break;
            }
            case K::Button: {
                // Buttons need no lowering: on the four pages they stand on the panel or on a
                // picture, and so are hidden or shown along with their parent.
                auto& b = make(static_cast<CommandButton*>(nullptr));
                b.setCaption(QString::fromUtf8(i.text));
                b.setFont("Arial", 10, true);
                b.setWordWrap(true);
                c = &b;
                break;
            }
            case K::Label: {
                auto& l = make(static_cast<Label*>(nullptr));
                l.setCaption(QString::fromUtf8(i.text));
                l.setWordWrap(true);
                l.setFont("Arial", 8, true);
                l.setForeColor(rgb(0, 0, 128));
                // Labels placed directly on the window belong to the item view. Without this they
                // would lie over the panel, since Qt puts a newly created widget above its
                // siblings.
                if (!parent) l.widget()->lower();
                c = &l;
                break;
            }
        }
        if (i.tooltip) c->setToolTipText(QString::fromUtf8(i.tooltip));
        // Items without a call get neither a click handler nor a spoken name of their own.
        if (i.call) {
            const SporeCall* sc = i.call;
            // Both values are captured by copy. The callback is a reference parameter that may end
            // with this function, while the click comes long afterwards.
            c->Click = [call, sc] { call(*sc); };
            // Each says what it shows large: a picture by its caption or by what is marked on
            // it, a "+" button by the same with "zvětšit" before it.
            const QString caption = sc->caption ? QString::fromUtf8(sc->caption) : QString();
            // Stays empty for buttons at first, since the search below is for pictures only. If
            // several labels fit a picture, the last one in the table wins.
            QString shown;
            // A picture is known by the heading right above it, else by its first label.
            for (const SporeItem& h : items)
                if (i.kind == K::Picture && h.kind == K::Label && h.text &&
                    QLatin1String(h.parent) == QLatin1String(i.parent) && h.left == i.left &&
                    h.top < i.top && i.top - h.top <= 480)
                    shown = QString::fromUtf8(h.text);
            // A picture is looked up by its own name, a button by the picture it stands on. The
            // "+" on the horsetails' "Picture6" finds "nezelená lodyha" this way and is announced
            // as "zvětšit: nezelená lodyha".
            if (shown.isEmpty())
                shown = shows.value(QString::fromLatin1(i.kind == K::Picture ? i.name : i.parent));
            // The call's window caption has priority over the text found on the page, and a
            // general phrase is the last resort. The horsetails' "Picture6" has no call caption,
            // so its heading gives "zvětšit obrázek: JARNÍ LODYHA  - přeslička rolní". Buttons
            // with words in their caption, and labels, are left to speak for themselves.
            if (i.kind == K::Picture)
                c->widget()->setAccessibleName(!caption.isEmpty() ? caption
                                               : shown.isEmpty()
                                                   ? QStringLiteral("zvětšit obrázek")
                                                   : QStringLiteral("zvětšit obrázek: ") + shown);
            else if (i.kind == K::Button && !QString::fromUtf8(i.text).contains(kWordCharacter))
                c->widget()->setAccessibleName(QStringLiteral("zvětšit: ") +
                                               (!caption.isEmpty() ? caption
                                                : shown.isEmpty() ? QStringLiteral("detail obrázku")
                                                                  : shown));
        }
    }
    // The labels on the pictures, each at the part it names.
    int n = 100;
    // Captions come last because each needs its picture to exist. They are named from Label100
    // upwards, clear of the designed labels, whose highest number is 41; the fifteen captions of
    // the moss page become Label100 to Label114. Keep new designed labels below 100.
    for (const PanelCaption& c : captions)
        addPhotoCaption(w, w.control<ControlBase>(c.box).widget(), QStringLiteral("Label%1").arg(n++),
                        c);
}

// The key must belong to a spore page, as the pointer is not checked. Infos from sporeChapters()
// meet this.
SporeChapter::SporeChapter(const ChapterInfo& info)
    : ChapterScreen(info), page_(*sporePage(info.key)) {}

// Adjusts the common chapter screen to the figures of this page. The base setup has to run first,
// because the controls moved here are looked up by name and not created in this method.
void SporeChapter::setup() {
    ChapterScreen::setup();
    // The list and the two ways out lie in front of the panel; the rest of the column behind.
    for (const char* c : {"List1", "Command1", "Command14"})
        control<ControlBase>(c).widget()->raise();
    // The list must end before the characteristic begins. For the ferns it ends at 120 + 1755 =
    // 1875 in the window, while the characteristic starts at 1800 inside a panel that itself
    // starts at 120, which makes 1920.
    list1().Move(120, page_.listTop, page_.listWidth, static_cast<int>(page_.layout.listHeight));
    auto& characteristic = control<CommandButton>("Command3");
    // Button and list share the column, so their figures belong together. On the moss page the
    // button ends at 5520 + 615 = 6135 and the list starts at 6240.
    characteristic.Move(120, page_.buttonTop, page_.buttonWidth, page_.buttonHeight);
    // The low buttons hold one line only; the taller ones wrap their long captions.
    characteristic.setWordWrap(page_.buttonHeight >= 615);
    for (const char* c : {"Command1", "Command14"})
        control<CommandButton>(c).setWidth(page_.homeWidth);
    // The group label lies wholly behind the panel, which starts at 120.
    control<Label>("Label2").Move(120, 360, 2640, 375);
    // These chapters have no own selection: its separator would cross the column's pictures of
    // the item view.
    control<Frame>("Line12").setVisible(false);
    auto& photo = control<CheckBox>("Check3");
    photo.setCaption(QStringLiteral("obrázek"));
    // The same value stands as the ordinary width in withCheckBoxes().
    photo.setWidth(975);
}

// Tells in advance which pictures a chapter will load and at what size, so they can be prepared
// before the screen is built. It takes the items and not a page, so it works for other designed
// panels as well.
std::vector<ui::PictureAhead> designedPicturesAtLoad(const ChapterInfo& info,
                                                     const std::vector<SporeItem>& items) {
    auto photo = [&items](const PanelPhoto& ph) {
        for (const SporeItem& i : items)
            if (i.kind == K::Picture && ph.box == QLatin1String(i.name))
                return QSize(i.width, i.height);
        // A box that is not among the items yields an invalid size.
        return QSize();
    };
    // The panel size uses the same constants as buildPanel(). If the two differed, the background
    // would be prepared at a size the panel does not have.
    return picturesAtLoad(info, {.panel = {kDesignedPanelWidth, kPanelHeight}, .photo = photo});
}

// A chapter without a spore page simply has nothing to prepare, so this can be asked with an
// unfamiliar key, unlike the constructor.
std::vector<ui::PictureAhead> sporePicturesAtLoad(const ChapterInfo& info) {
    const SporePage* page = sporePage(info.key);
    return page ? designedPicturesAtLoad(info, page->items) : std::vector<ui::PictureAhead>{};
}

void SporeChapter::buildPanel() {
    auto& p = panel();
    // The panel covers the area where the left column's pictures lie, for instance those starting
    // at 120, 735 in the window. That is how they stay hidden until the panel makes way for the
    // item view.
    p.Move(120, 360, kDesignedPanelWidth, kPanelHeight);
    addCharacteristic();
    // The callback holds a plain pointer to this screen. It is kept by the Click handlers of the
    // screen's own controls.
    buildDesignedPage(*this, p, page_.items, page_.captions,
                      [this](const SporeCall& c) { call(c); });
    // Each of the four pages defines "Command12", and a new page must do so too, since it is
    // looked up here without a condition.
    control<CommandButton>("Command12").setHover(rgb(250, 200, 10));
}

// Opens the shared picture window on one large picture. The setup function refers to the call
// without copying it, which holds because the calls are constants that last as long as the
// program.
void SporeChapter::call(const SporeCall& c) {
    popUp(QString(windows::PictureWindow),
          common::appPath(QStringLiteral("soubory/") + QString::fromUtf8(c.picture)),
          [&c](Form& window, core::PictureView& view) {
              // The strip's visibility is set in both cases, so the result does not depend on the
              // state it had before.
              if (c.heading) {
                  view.strip().setVisible(true);
                  view.strip().setText(QString::fromUtf8(c.heading));
              } else {
                  view.strip().setVisible(false);
              }
              if (c.caption) window.setCaption(QString::fromUtf8(c.caption));
              if (c.width) window.setWidth(c.width);
              if (c.height) window.setHeight(c.height);
          });
}

// The first filling of the list. Passing true lets a missing list file be reported to the user.
void SporeChapter::afterGeometry() {
    fillList(true);
}

// Puts the chapter's group list into the list box, one line of the file per entry. Only the
// program's own RuntimeError is caught here. A message appears only for a missing file at load;
// other such errors, and those after a photo is chosen, pass silently.
void SporeChapter::fillList(bool atLoad) {
    try {
        for (const QString& line :
             common::readLines(common::appPath(plantListFile(info_.name, PlantList::Group))))
            list1().AddItem(line);
    } catch (const common::RuntimeError& e) {
        // The lines read so far stay; the chapter opens (or the photo shows) all the same.
        if (atLoad && core::isMissing(e)) core::listNotFoundBox();
    }
}

// Reads the list again after a photo is chosen, without the message, so a missing file is not
// reported at each choice.
void SporeChapter::photoChosen() {
    fillList(false);
}

// Completes the page's fixed figures with what is known only at run time. The input is taken by
// value, so the page's own layout keeps its designed figures and each pass starts from them.
SporeLayoutInput sizedLayout(SporeLayoutInput in, const Form& w, const QString& qrNote) {
    in.outerWidth = w.Width();
    in.outerHeight = w.Height();
    in.osName = core::osName();
    in.enlargedFlag = core::state().enlargedCaption;
    // Replaces whatever the page's layout names, so the chapter's row decides.
    in.qrNote = qrNote;
    return in;
}

// Works in two stages: sporeLayout() computes the steps from the figures alone, then applySteps()
// carries them out on the controls.
void SporeChapter::applyLayout() {
    const LayoutResult r = sporeLayout(sizedLayout(page_.layout, *this, info_.qr.note));
    // For the ferns and the clubmosses the font places raise "Command3" from 495 to 600 in the
    // large fonts, which makes room for the second line allowed below. If the result is not
    // complete, the wrapping stays as it was; the buttons of 615 already wrap from setup().
    applySteps(r);
    // The large fonts give the low characteristic button a second line.
    if (r.complete && page_.buttonHeight < 615)
        control<CommandButton>("Command3").setWordWrap(r.largeFonts);
}

}  // namespace chapters
