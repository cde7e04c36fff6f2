// The family tests of ten, twelve and fifteen questions: each has its own pool and order
// table, the theory questions follow the photo questions.

#include "core/window_ids.h"
#include "quizzes/choice/choice_rows.h"

namespace windows = core::windows;

namespace quizzes::rows {

namespace {

// The photos of the twelve- and fifteen-question tests.
constexpr std::array<IntroPhoto, 4> kRanunculusPhotos = {{
    {.name = "Picture5", .left = 2280, .height = 1150},
    {.name = "Picture11", .left = 3840, .height = 1150},
    {.name = "Picture7", .left = 5400, .height = 1150},
    {.name = "Picture3", .left = 6960, .height = 1150},
}};

// Plant questions 2 to 6 of the borage and nightshade tests.
const std::vector<ChoiceQuestion>& familyQuestions2to6() {
    // The five questions are built once, on the first call, and both tests join the same list
    // between their own question 1 and question 7. No plant of either family is written out here,
    // so the list can serve both: the numbers stand for whatever the test's own pool supplies.
    // They go up to 6, and the smaller of the two pools, borage, has exactly six plants while
    // nightshade has seven. The poppy pool of four would be too small, so that test spells out its
    // own questions. A change here alters both tests.
    static const std::vector<ChoiceQuestion> q = {
        plant(2, s(3), t("hluchavka nachová"), t("drchnička rolní")),
        plant(3, t("měsíček lékařský"), s(6), s(4)),
        plant(4, t("šafrán obecný"), s(6), s(3)),
        plant(5, t("dobromysl obecná"), t("lilek potměchuť"), t("komonice lékařská")),
        plant(6, s(5), t("tolice setá"), t("kručinka barvířská")),
    };
    // The list starts at question 2, so question n sits at index n - 2 here: question 6 is at
    // index 4. Only after a test has joined one question in front does it reach index n - 1, which
    // is where the functions that take a question number k look it up. Joining none or two
    // questions in front would shift every later question against its number. The reference stays
    // valid because the static list lives until the program ends.
    return q;
}

}  // namespace

// Three counts in a row must agree. The theory answers start right after the pool, so theoryFrom
// is the pool size plus one, and theoryFrom plus the number of theory answers minus one is the
// number of the last question: borage has 6 plants, theoryFrom 7 and 4 answers, ending at 10;
// carrot has 12, 13 and 3, ending at 15. A plant added to a pool therefore moves theoryFrom, the
// theory questions and the order table together. With lastStep counted once for the final
// question, the steps add up to 100: 10 x 10, 11 x 8 + 12, 14 x 6 + 16.
std::vector<ChoiceTest> shortTests() {
    return {
        {.form = windows::BoraginaceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - BRUTNÁKOVITÉ - 10 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - čeleď Brutnákovité!",
         .testName = " Brutnákovité-výběr odpovědi",
         .pool = {"hadinec obecný", "pomněnka bahenní", "plicník lékařský", "brutnák lékařský",
                  "pomněnka lesní", "kostival lékařský"},
         .theory = {"čistec lesní", "nápadné chlupy", "pětičetné", "tvrdka"},
         .theoryFrom = 7,
         .questions = join({
             {plant(1, s(3), s(5), s(2))},
             familyQuestions2to6(),
             {theory(7, "7. otázka - která rostlina nepatří mezi BRUTNÁKOVITÉ?", s(7), s(1), s(6),
                     s(2)),
              theory(8, "8. otázka - co je typickým znakem brutnákovitých rostlin?", s(8),
                     t("vůně"), t("velikost květů"), t("léčivé účinky")),
              theory(9, "9. otázka - květy BRUTNÁKOVITÝCH rostlin jsou:", s(9), t("trojčetné"),
                     t("čtyřčetné a trojčetné"), t("čtyřčetné")),
              theory(10, "10. otázka - plodem BRUTNÁKOVITÝCH rostlin je:", s(10), t("tobolka"),
                     t("nažka"), t("oříšek"))},
         }),
         .order = &kOrderBorageTable,
         .step = 10,
         .titleOf = "z"},
        {.form = windows::SolanaceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - LILKOVITÉ - 10 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - čeleď Lilkovité!",
         .testName = " Lilkovité-výběr odpovědi",
         .pool = {"rajče jedlé", "durman", "paprika roční", "lilek brambor", "rulík zlomocný",
                  "mochyně židovská třešeň", "petúnie"},
         .theory = {"nikotin a atropin", "bobule a tobolky", "hlízy brambor"},
         .theoryFrom = 8,
         .questions = join({
             {plant(1, s(3), s(2), s(5))},
             familyQuestions2to6(),
             {plant(7, s(1), s(6), s(2)),
              theory(8, "8. otázka - které jedy jsou obsaženy v lilkovitých rostlinách?", s(8),
                     t("LSD"), t("karoten a paralen"), t("atropin a xantofyl")),
              theory(9, "9. otázka - plodem lilkovitých rostlin jsou:", s(9), t("tobolky a tvrdky"),
                     t("nažky"), t("peckovice")),
              theory(10, "10. otázka - užitnou částí lilku brambor jsou:", s(10), t("kořeny"),
                     t("listy a stonky"), t("bobule"))},
         }),
         .order = &kOrderNightshadeTable,
         .step = 10,
         .titleOf = "z",
         .focusFirst = true},
        {.form = windows::PapaveraceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - MAKOVITÉ - 10 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - čeleď Makovité!",
         .testName = " Makovité-výběr odpovědi",
         .pool = {"vlaštovičník větší", "mák vlčí", "mák setý", "sluncovka kalifornská"},
         .theory = {"tobolky", "mléčnice a latex", "opium", "odstraňování bradavic", "oleje",
                    "kalich a korunu"},
         .theoryFrom = 5,
         .questions =
             {
                 plant(1, s(2), s(4), s(3)),
                 plant(2, s(3), s(1), t("pupava bezlodyžná")),
                 plant(3, t("hluchavka bílá"), s(1), s(4)),
                 plant(4, s(1), t("pryšec kolovratec"), s(3)),
                 theory(5, "5. otázka - plodem makovitých jsou:", s(5), t("nažky"), t("lusky"),
                        t("tvrdky")),
                 theory(6, "6. otázka - pletivo makovitých rostlin obsahuje:", s(6),
                        t("pryskyřici"), t("aromatické látky"), t("ostře pálivé silice")),
                 theory(7, "7. otázka - látka, která se získává z nezralých makovic je:", s(7),
                        t("alkohol"), t("kofein"), t("marihuana")),
                 theory(8,
                        "8. otázka - vlaštovičník obsahuje žlutooranžový latex - k čemu se "
                        "používá?",
                        s(8), t("výroba likéru"), t("výroba zakázané drogy"),
                        t("potravinářské barvivo")),
                 theory(9, "9. otázka - semena makovitých rostlin obsahují dostatek:", s(9),
                        t("vápníku"), t("vody"), t("cukru")),
                 theory(10, "10. otázka - květy makovitých rostlin mají:", s(10), t("úbor"),
                        t("pouze korunu"), t("okvětí")),
             },
         .order = &kOrderPoppyTable,
         .step = 10,
         .titleOf = "z",
         .focusFirst = true},
        {.form = windows::RanunculaceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - PRYSKYŘNÍKOVITÉ - 12 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - čeleď Pryskyřníkovité!",
         .testName = " Pryskyřníkovité-výběr odpovědi",
         .pool = {"pryskyřník prudký", "hlaváček jarní", "orsej jarní", "pryskyřník plazivý",
                  "orlíček obecný", "sasanka pryskyřníkovitá", "jaterník trojlaločný",
                  "blatouch bahenní", "sasanka hajní", "talovín zimní"},
         .theory = {"oddenky a hlízami", "vlhké"},
         .theoryFrom = 11,
         .questions =
             {
                 plant(1, s(3), s(9), s(8)),
                 plant(2, s(3), s(6), s(8)),
                 plant(3, s(10), s(6), s(4)),
                 plant(4, s(2), s(6), s(3)),
                 plant(5, s(7), s(9), s(1)),
                 plant(6, s(5), s(9), s(2)),
                 plant(7, s(4), s(6), s(2)),
                 plant(8, s(10), s(3), s(1)),
                 plant(9, s(7), s(3), s(4)),
                 plant(10, s(3), s(7), s(5)),
                 theory(11, "11. otázka - pryskyřníkovité rostliny přetrvávají:", s(11),
                        t("kořeny"), t("semeny"), t("stonky a listy")),
                 theory(12, "12. otázka - v jakém prostředí rostou pryskyřníkovité rostliny?",
                        s(12), t("polární"), t("subtropické"), t("suché")),
             },
         .order = &kOrderButtercupTable,
         .step = 8,
         .lastStep = 12,
         .titleOf = "z",
         .focusFirst = true,
         .photos = kRanunculusPhotos},
        {.form = windows::ApiaceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - MIŘÍKOVITÉ - 15 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - miříkovité rostliny!",
         .testName = " Miříkovité-výběr odpovědi",
         .pool = {"mrkev obecná", "bolševník obecný", "kmín kořenný", "pastinák setý",
                  "mrkev karotka", "kopr vonný", "fenykl obecný", "bršlice kozí noha",
                  "libeček lékařský", "děhel lesní", "celer vonný", "kerblík lesní"},
         .theory = {"složený okolík", "dvounažky", "kořenová zelenina"},
         .theoryFrom = 13,
         .questions =
             {
                 plant(1, s(12), s(5), s(2)),
                 plant(2, s(3), s(6), s(8)),
                 plant(3, s(12), s(6), s(4)),
                 plant(4, s(12), s(6), s(3)),
                 plant(5, s(7), s(9), s(11)),
                 plant(6, s(5), s(9), s(11)),
                 plant(7, s(11), s(6), s(2)),
                 plant(8, s(10), s(3), s(1)),
                 plant(9, s(7), s(3), s(4)),
                 plant(10, s(11), s(7), s(5)),
                 plant(11, s(1), s(2), s(8)),
                 plant(12, s(3), s(5), s(9)),
                 theory(13, "13. otázka - jak se nazývá květenství miříkovitých?", s(13),
                        t("okolík"), t("vidlan"), t("lata")),
                 theory(14, "14. otázka - jak se nazývají plody miříkovitých?", s(14), t("tvrdky"),
                        t("tobolky"), t("nažky")),
                 theory(15, "15. otázka - jak nazýváme pěstované miříkovité rostliny?", s(15),
                        t("cibulová zelenina"), t("salátová zelenina"), t("luštěniny")),
             },
         .order = &kOrderCarrotTable,
         .step = 6,
         .lastStep = 16,
         .titleOf = "z",
         .focusFirst = true,
         .photos = kRanunculusPhotos},
    };
}

}  // namespace quizzes::rows
