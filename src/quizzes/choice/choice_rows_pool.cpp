// The pool-of-26 tests: twenty photo questions over a pool of 26 plants; questions 17-20
// ask answer slots 30 down to 27.

#include "core/window_ids.h"
#include "quizzes/choice/choice_rows.h"

namespace windows = core::windows;

namespace quizzes::rows {

namespace {

// Questions 13 to 20 of the shrub, tree, gymnosperm and monocot tests.
const std::vector<ChoiceQuestion>& poolQuestions13to20() {
    // The list is built on the first call and then shared, so an edit here changes four tests at
    // once. Questions 13 to 16 ask the slot of their own number and pass no caption. From 17 on,
    // the slot is 47 minus the question number (17 asks 30, 20 asks 27), so each of these brings a
    // caption with its number. For the shrubs, slot 30 is the table's 26th column: position 26,
    // "rybíz červený", under variant 1 and position 20, "bez černý", under variant 2. Options must
    // stay off slots 17 to 20, which the table never fills.
    static const std::vector<ChoiceQuestion> q = {
        plant(13, fromSlot(7), fromSlot(6), fromSlot(27)),
        plant(14, literal("pryšec chvojka"), fromSlot(1), fromSlot(30)),
        plant(15, fromSlot(7), fromSlot(4), literal("komonice lékařská")),
        plant(16, fromSlot(15), fromSlot(8), fromSlot(12)),
        plant(30, fromSlot(8), fromSlot(5), literal("libeček lékařský"),
              "17. otázka - jak se nazývá rostlina na obrázku?"),
        plant(29, fromSlot(14), literal("děhel lesní"), fromSlot(9),
              "18. otázka - jak se nazývá rostlina na obrázku?"),
        plant(28, fromSlot(1), fromSlot(3), fromSlot(5),
              "19. otázka - jak se nazývá rostlina na obrázku?"),
        plant(27, fromSlot(21), literal("cypřišek"), fromSlot(14), kLastPlantCaption),
    };
    // Returning a reference is sound because the static list lives until the program ends. It is
    // const, so no test can alter what the others get; a test that needs a different question has
    // to build its own list, as the minor families test does.
    return q;
}

// The questions of those four tests; the first offers slots b, c and d.
std::vector<ChoiceQuestion> poolQuestions(int b, int c, int d) {
    // A question's number is its place in the joined list, so the parts must stay in this order
    // and add up to twenty: 1 + 11 + 8. The inner braces make a one-element vector of the first
    // question, and join() copies the shared lists rather than changing them. Slot 1 is the right
    // answer here, so b, c and d must differ from 1 and from each other, and must be slots the
    // order table fills: 1 to 16 or 21 to 30. For the trees, c = 24 is the 20th column, which
    // under variant 1 gives position 20, "lípa srdčitá".
    return join({{plant(1, fromSlot(b), fromSlot(c), fromSlot(d))},
                 plantQuestions2to12(),
                 poolQuestions13to20()});
}

}  // namespace

// Each pool needs exactly 26 names, because the cells of kOrder26 are positions 1 to 26 in it; a
// shorter pool would leave some cells pointing past its end. Position and slot agree only for the
// first 16 names under variant 1. After that the slot runs four ahead: position 17 of the first
// pool, "náprstník červený", lands in slot 21. The first test shares questions 2 to 12 with the
// others but spells out 13 to 20 itself, mostly with literal wrong options, so changes to
// poolQuestions13to20() do not reach it.
std::vector<ChoiceTest> poolTests() {
    // The tests differ mainly in their names, pools and pictures. Where a test lists its own
    // photos, their names must stay clear of its cover and option panel: the monocots use Picture3
    // and Picture2 for those, so their photos are Picture9, 10, 20 and 8, while the gymnosperms
    // set no option panel and can give Picture2 to a photo. Photos stand 1560 apart from left =
    // 2280, and only the last two tests set their height. The shrubs alone set a postName, shorter
    // than their testName. Fields left out keep their defaults, and those given must follow
    // declaration order.
    return {
        {.form = windows::MinorFamiliesChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - OSTATNÍ čeledi - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - ostatní čeledi rostlin!",
         .testName = " Ostatní čeledi-výběr odpovědi",
         .pool = {"kohoutek luční",       "divizna velkokvětá", "zvonek rozkladitý",
                  "violka lesní",         "třezalka tečkovaná", "ibišek čínský",
                  "štětka lesní",         "chrastavec rolní",   "hadí kořen",
                  "netýkavka žláznatá",   "merlík bílý",        "kopytník evropský",
                  "lichořeřišnice větší", "leknín bílý",        "kakost luční",
                  "jitrocel kopinatý",    "náprstník červený",  "drchnička rolní",
                  "sléz přehlížený",      "šťavel kyselý",      "podražec křovištní",
                  "smolnička obecná",     "rozchodník bílý",    "prvosenka jarní",
                  "kakost smrdutý",       "barvínek menší"},
         .questions = join({
             {plant(1, fromSlot(5), fromSlot(2), fromSlot(30))},
             plantQuestions2to12(),
             {plant(13, fromSlot(7), literal("slunečnice roční"), literal("drchnička rolní")),
              plant(14, literal("pryšec chvojka"), literal("měsíček lékařský"),
                    literal("dobromysl obecná")),
              plant(15, literal("hluchavka nachová"), literal("hrách setý"),
                    literal("komonice lékařská")),
              plant(16, literal("brutnák lékařský"), literal("kopretina obecná "),
                    literal("lopuch plstnatý")),
              plant(30, literal("křen selský"), literal("plicník lékařský"),
                    literal("libeček lékařský"), "17. otázka - jak se nazývá rostlina na obrázku?"),
              plant(29, literal("kontryhel obecný"), literal("děhel lesní"),
                    literal("pomněnka bahenní"), "18. otázka - jak se nazývá rostlina na obrázku?"),
              plant(28, literal("pomněnka lesní"), literal("pryskyřník prudký"),
                    literal("blatouch bahenní"), "19. otázka - jak se nazývá rostlina na obrázku?"),
              plant(27, literal("hloh obecný"), literal("tulipán zahradní"),
                    literal("pcháč obecný"), kLastPlantCaption)},
         }),
         .order = &kOrder26Table,
         .kind = ChoiceKind::Pool26,
         .missed = "Přehled odpovědí, které jsi nevěděl:",
         .coverPicture = "Picture6",
         .optionPanel = "Picture2",
         .focusFirst = true},
        {.form = windows::ShrubsChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - Listnaté KEŘE - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - keře dvouděložných rostlin!",
         .testName = " Listnaté keře-výběr odpovědi",
         .pool = {"oleandr obecný",   "azalka-Rhododendron", "vřes obecný",
                  "pámelník bílý",    "borůvka černá",       "dřišťál obecný",
                  "bez červený",      "lýkovec obecný",      "loubinec pětilistý",
                  "tušalaj chlupatý", "břečťan popínavý",    "srstka angrešt",
                  "růže šípková",     "ostružiník křovitý",  "líska obecná",
                  "brslen evropský",  "zlatice prostřední",  "rakytník řešetlákový",
                  "šeřík obecný",     "bez černý",           "kalina obecná",
                  "réva vinná",       "hlohyně obecná",      "jmelí bílé",
                  "trnka obecná",     "rybíz červený"},
         .questions = poolQuestions(5, 28, 30),
         .order = &kOrder26Table,
         .kind = ChoiceKind::Pool26,
         .postName = " Keře-výběr odpovědi",
         .focusFirst = true},
        {.form = windows::TreesChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - Listnaté STROMY - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - stromy dvouděložných rostlin!",
         .testName = " Listnaté stromy-výběr odpovědi",
         .pool = {"dub zimní",          "buk lesní",          "jeřáb černý",
                  "hloh jednosemenný",  "platan javorolistý", "šácholan",
                  "střemcha pozdní",    "olše lepkavá",       "vrba",
                  "jeřáb ptačí",        "jasan ztepilý",      "dub letní",
                  "topol osika",        "jírovec maďal",      "škumpa ocetná",
                  "bříza bělokorá",     "ořešák královský",   "morušovník bílý",
                  "trnovník akát",      "lípa srdčitá",       "slivoň domácí",
                  "broskvoň obecná",    "jabloň domácí",      "katalpa nádherná",
                  "maklura jablkovitá", "meruňka obecná"},
         .questions = poolQuestions(5, 24, 30),
         .order = &kOrder26Table,
         .kind = ChoiceKind::Pool26,
         .coverPicture = "Picture3",
         .optionPanel = "Picture2",
         .focusFirst = true,
         // The cover takes the name Picture3, so the photos are named apart from it.
         .photos = {{{.name = "Picture4", .left = 2280},
                     {.name = "Picture5", .left = 3840},
                     {.name = "Picture7", .left = 5400},
                     {.name = "Picture8", .left = 6960}}}},
        {.form = windows::GymnospermsChoice,
         .caption =
             "Procvičovací test s výběrem správné odpovědi - Nahosemenné rostliny - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - nahosemenné rostliny!",
         .testName = " Nahosemenné-výběr odpovědi",
         .pool = {"jinan dvoulaločný",    "modřín opadavý",       "zeravinec japonský",
                  "cypřišek lawsonův",    "jalovec chvojka",      "jedle bělokorá",
                  "smrk ztepilý",         "smrk převislý",        "jedle korejská",
                  "borovice černá",       "tis červený",          "cykas",
                  "jedle numidská",       "smrk pichlavý",        "blahočet-araukárie",
                  "zerav západní",        "borovice lesní",       "jedle ojíněná",
                  "borovice montezumova", "jedle balzámová",      "zerav obrovský",
                  "jedlovec kanadský",    "kryptomerie japonská", "borovice vejmutovka",
                  "smrk východní",        "borovice limba"},
         .questions = poolQuestions(5, 12, 28),
         .order = &kOrder26Table,
         .kind = ChoiceKind::Pool26,
         .coverPicture = "Picture6",
         .focusFirst = true,
         .photos = {{{.name = "Picture5", .left = 2280, .height = 1150},
                     {.name = "Picture2", .left = 3840, .height = 1150},
                     {.name = "Picture3", .left = 5400, .height = 1150},
                     {.name = "Picture4", .left = 6960, .height = 1150}}}},
        {.form = windows::MonocotsChoice,
         .caption =
             "Procvičovací test s výběrem správné odpovědi - Jednoděložné rostliny - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - jednoděložné rostliny!",
         .testName = " Jednoděložné-výběr odpovědi",
         .pool = {"lilie zlatohlávek",   "modřenec",          "hyacint",
                  "Aloe vera",           "konvalinka vonná",  "pšenice setá",
                  "rákos obecný",        "žito seté",         "bojínek luční",
                  "orobinec širolistý",  "monstera",          "dieffenbachie-mramornatka",
                  "narcis bílý",         "bledule jarní",     "kosatec",
                  "vraní oko čtyřlisté", "pažitka kuchyňská", "tulipán zahradní",
                  "ječmen setý",         "kukuřice setá",     "oves setý",
                  "česnek medvědí",      "áron plamatý",      "pstroček dvoulistý",
                  "šafrán jarní",        "srha říznačka"},
         .questions = poolQuestions(14, 12, 25),
         .order = &kOrder26Table,
         .kind = ChoiceKind::Pool26,
         .coverPicture = "Picture3",
         .optionPanel = "Picture2",
         .optionWidth = 3250,
         .focusFirst = true,
         .photos = {{{.name = "Picture9", .left = 2280, .height = 1150},
                     {.name = "Picture10", .left = 3840, .height = 1150},
                     {.name = "Picture20", .left = 5400, .height = 1150},
                     {.name = "Picture8", .left = 6960, .height = 1150}}}},
    };
}

}  // namespace quizzes::rows
