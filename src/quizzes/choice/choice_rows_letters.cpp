// The fixed-letter tests: the options never move, each caption carries the letter of its
// place, and the right place is fixed per question.

#include "core/window_ids.h"
#include "quizzes/choice/choice_rows.h"

namespace windows = core::windows;

namespace quizzes::rows {

namespace {

// A theory question of a fixed-letter test: literal captions, the right place, and the
// theory answer its wrong message names.
ChoiceQuestion letteredTheory(int asks, const char* caption, const char* a, const char* b,
                              const char* c, const char* d, int right) {
    // The overload taking plain strings turns each caption into a literal option, so slot numbers
    // and order variants have no effect on these four texts. No picture is passed, so the question
    // keeps the default otaznik.jpg. `asks` is a slot number, not a list index: with theoryFrom =
    // 16, asking 19 means the entry at index 19 - 16 = 3 of the test's theory list, "obsahují
    // silice -> koření".
    ChoiceQuestion q = theory(asks, caption, a, b, c, d);
    // theory() leaves `right` unset because its other callers put the right answer first. Here the
    // answer can stand at any of the four places, so the place has to be stored explicitly.
    // Question 16 of the first test passes C, which is 3, and its third caption, "C) pyskaté",
    // agrees with the theory entry "květy jsou pyskaté". Moving a caption means changing this
    // argument too.
    q.right = right;
    return q;
}

// Counting starts at 1 because `right` is a place from 1 to 4, so A to D become 1 to 4. The enum
// is unscoped so that its names convert to the int parameter of lettered() and letteredTheory()
// without a cast, and the unnamed namespace keeps such short names inside this file.
enum Place { A = 1, B, C, D };

}  // namespace

// In both tests the place marked right in plant question n holds slot n. Question 1 of the first
// test lists slots 2, 5, 1, 10 and marks C, the third place, which is slot 1. When options are
// reordered, the letter must follow the slot. Literal options already contain their letter, as in
// "D) hrách setý", so moving one also means rewriting its text; the pool names carry no letter.
std::vector<ChoiceTest> letterTests() {
    // Plant and theory slots must not overlap. The first test has 15 names and theory in slots 16
    // to 20. The second has 26 names, but kOrder26Table skips slots 17 to 20, which leaves them
    // for its four theory answers from theoryFrom = 17. Under variant 2 its slot 1 gets pool
    // position 8, "pcháč obecný", and slot 21, the table's 17th column, gets position 25,
    // "sedmikráska obecná". Designated initializers must follow the order in which the fields are
    // declared; a field left out, such as `order` in the first test, keeps its default.
    return {
        {.form = windows::LamiaceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - HLUCHAVKOVITÉ - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - čeleď Hluchavkovité!",
         .testName = " Hluchavkovité-výběr odpovědi",
         .pool = {"máta peprná", "šalvěj luční", "bazalka pravá", "hluchavka bílá",
                  "mateřídouška obecná", "dobromysl obecná", "čistec lesní", "hluchavka žlutá",
                  "levandule lékařská", "konopice pýřitá", "hluchavka nachová",
                  "zavinutka podvojná", "šalvěj hajní", "meduňka lékařská", "černohlávek obecný"},
         .theory = {"květy jsou pyskaté", "lodyha je čtyřhranná a ochlupená",
                    "největší význam v léčitelství", "obsahují silice -> koření",
                    "plodem jsou tvrdky"},
         .theoryFrom = 16,
         .questions =
             // clang-format off
             {
                 lettered(s(2), s(5), s(1), s(10), C),
                 lettered(s(2), s(3), s(6), s(8), A),
                 lettered(s(4), s(12), s(6), s(3), D),
                 lettered(s(3), s(12), s(4), s(8), C),
                 lettered(s(7), s(5), s(9), s(11), B),
                 lettered(s(9), s(5), s(6), s(15), C),
                 lettered(s(2), s(11), s(6), s(7), D),
                 lettered(s(2), s(10), s(8), s(1), C),
                 lettered(s(1), s(7), s(9), s(14), C),
                 lettered(s(11), s(10), s(7), s(5), B),
                 lettered(s(11), s(1), s(2), s(8), A),
                 lettered(s(9), s(3), s(5), s(12), D),
                 lettered(t("A) kopřiva dvoudomá"), s(13), s(7), t("D) komonice bílá"), B),
                 lettered(s(14), t("B) kakost smrdutý"), t("C) locika setá"), t("D) hrách setý"), A),
                 lettered(t("A) pryšec chvojka"), s(15), t("C) kakost luční"), t("D) podběl lékařský"), B),
                 letteredTheory(16, "16. otázka - jak se nazývají květy hluchavkovitých rostlin?", "A) zvonkovité", "B) hvězdnicovité", "C) pyskaté", "D) trubkovité", C),
                 letteredTheory(17, "17. otázka - lodyha hluchavkovitých je:", "A) kulatá, lysá", "B) dřevnatějící, ochlupená", "C) trojhranná, lysá", "D) čtyřhranná, ochlupená", D),
                 letteredTheory(18, "18. otázka - největší význam hluchavkovitých rostlin je:", "A) v potravinářství", "B) v léčitelství", "C) v kosmetice", "D) okrasný", B),
                 letteredTheory(19, "19. otázka - hluchavkovité rostliny obsahují:", "A) ostře pálivé látky", "B) aromatické silice", "C) latex podobný mléku", "D) pryskyřici", B),
                 letteredTheory(20, "20. poslední otázka - plodem hluchavkovitých rostlin jsou:", "A) tvrdky", "B) lusky", "C) nažky", "D) tobolky", A),
             },
             // clang-format on
         .kind = ChoiceKind::FixedLetter,
         .photos = {{{.name = "Picture5", .left = 2280},
                     {.name = "Picture3", .left = 3840},
                     {.name = "Picture7", .left = 5400},
                     {.name = "Picture11", .left = 6960}}}},
        {.form = windows::AsteraceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - HVĚZDNICOVITÉ - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - čeleď Hvězdnicovité!",
         .testName = " Hvězdnicovité-výběr odpovědi",
         .pool = {"chrpa luční",        "slunečnice roční",      "měsíček lékařský",
                  "pelyněk černobýl",   "locika setá",           "vratič obecný",
                  "pupava bezlodyžná",  "pcháč obecný",          "chrpa polní",
                  "mléč rolní",         "devětsil lékařský",     "čekanka obecná",
                  "heřmánek terčovitý", "aksamitník rozkladitý", "podběl obecný",
                  "pcháč zelinný",      "devětsil bílý",         "dvouzubec nící",
                  "lopuch plstnatý",    "slunečnice topinambur", "zlatobýl kanadský",
                  "sadec konopáč",      "ostropes trubil",       "kopretina bílá",
                  "sedmikráska obecná", "heřmánek pravý"},
         .theory = {"květenství je úbor", "květy trubkovité a jazykovité",
                    "plody jsou ochmýřené nažky", "jazykovité květy lákají opylovače"},
         .theoryFrom = 17,
         .questions =
             // clang-format off
             {
                 lettered(s(2), s(5), s(21), s(1), D),
                 lettered(s(6), s(2), s(3), s(8), B),
                 lettered(s(3), s(12), s(6), s(4), A),
                 lettered(s(3), s(12), s(6), s(4), D),
                 lettered(s(7), s(5), s(9), s(11), B),
                 lettered(s(9), s(5), s(6), s(15), C),
                 lettered(s(2), s(11), s(7), s(6), C),
                 lettered(s(2), s(10), s(8), s(1), C),
                 lettered(s(9), s(7), s(3), s(14), A),
                 lettered(s(11), s(10), s(7), s(1), B),
                 lettered(s(11), s(1), s(2), s(8), A),
                 lettered(s(9), s(3), s(5), s(12), D),
                 lettered(t("A) slunečnice roční"), s(7), s(13), t("D) drchnička rolní"), C),
                 lettered(s(14), t("B) kakost smrdutý"), t("C) locika setá"), t("D) hrách setý"), A),
                 lettered(t("A) kopřiva dvoudomá"), s(14), t("C) blatouch bahenní"), s(15), D),
                 lettered(s(13), s(16), s(11), s(1), B),
                 letteredTheory(17, "17. otázka - jak se nazývá květenství hvězdnicovitých rostlin?", "A) hlávka", "B) složený okolík", "C) lata", "D) úbor", D),
                 letteredTheory(18, "18. otázka - jaké jsou květy hvězdnicovitých rostlin?", "A) trubkovité a jazykovité", "B) pyskaté", "C) nálevkovité", "D) motýlovité a trubkovité", A),
                 letteredTheory(19, "19. otázka - jaké plody mají hvězdnicovité rostliny?", "A) tvrdky", "B) ochmýřené nažky", "C) nažky", "D) lusky", B),
                 letteredTheory(20, "20. poslední otázka - jakou funkci plní jazykovité květy?", "A) žádnou", "B) ochrannou", "C) rozmnožovací", "D) lákají opylovače", D),
             },
             // clang-format on
         .order = &kOrder26Table,
         .kind = ChoiceKind::FixedLetter,
         .photos = {{{.name = "Picture5", .left = 2280},
                     {.name = "Picture3", .left = 3840},
                     {.name = "Picture7", .left = 5400},
                     {.name = "Picture8", .left = 6960}}}},
    };
}

}  // namespace quizzes::rows
