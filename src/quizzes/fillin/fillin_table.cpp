/*
 * Holds the data of the fill-in tests and tells which plant stands behind a question. makeTable
 * builds the rows once, through twenty for the tests of twenty questions and shortTest for the
 * smaller ones, and then changes single fields where a test differs. A row pairs a pool of names
 * with a table of seven orders; expectedAnswer goes from variant and question through the order to
 * the pool. fillInTests keeps the rows for the whole run, and fillInTest and fillInPlantNames read
 * from it.
 */
#include "quizzes/fillin/fillin_table.h"

namespace quizzes {

namespace {

// Seven orders of the twenty pool entries, one row for each variant. Every row holds each number
// from 1 to 20 exactly once, so a test asks every entry once whatever the variant; a changed row
// has to keep that. The numbers count from 1, and expectedAnswer takes 1 off before it looks into
// the pool.
const int kOrder20[7][20] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
    {7, 5, 11, 3, 8, 14, 1, 16, 12, 20, 6, 10, 2, 18, 9, 19, 15, 4, 17, 13},
    {13, 17, 14, 18, 2, 7, 5, 8, 4, 10, 16, 3, 19, 12, 20, 1, 6, 9, 15, 11},
    {18, 7, 10, 1, 15, 9, 12, 2, 6, 20, 4, 17, 11, 8, 13, 19, 3, 16, 5, 14},
    {9, 2, 14, 7, 19, 4, 17, 5, 10, 1, 6, 13, 3, 18, 11, 20, 15, 8, 16, 12},
    {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
};

// Orders for seven questions. Here and in the tables below, the row length must equal the test's
// n, because the table is handed on as a bare pointer and expectedAnswer steps from row to row by
// n.
const int kOrder7[7][7] = {
    {1, 2, 3, 4, 5, 6, 7}, {6, 5, 1, 3, 7, 4, 2}, {2, 7, 4, 6, 3, 1, 5}, {5, 7, 2, 1, 3, 6, 4},
    {4, 5, 2, 3, 1, 7, 6}, {7, 6, 5, 4, 3, 2, 1}, {3, 2, 4, 1, 6, 5, 7},
};

const int kOrder4[7][4] = {
    {1, 2, 3, 4}, {2, 4, 1, 3}, {3, 1, 4, 2}, {4, 3, 2, 1},
    {3, 1, 2, 4}, {1, 2, 4, 3}, {3, 2, 4, 1},
};

// Orders for ten questions. Variant 4, for example, opens with entries 8, 7 and 10, so its third
// question asks the tenth plant of the pool.
const int kOrder10[7][10] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {7, 5, 9, 3, 8, 4, 1, 6, 2, 10},
    {3, 1, 6, 9, 2, 7, 5, 8, 4, 10}, {8, 7, 10, 1, 5, 9, 4, 2, 6, 3},
    {9, 2, 6, 7, 3, 4, 8, 5, 10, 1}, {2, 1, 10, 9, 8, 7, 6, 5, 4, 3},
    {10, 4, 1, 8, 9, 6, 2, 3, 5, 7},
};

const int kOrder12[7][12] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {7, 5, 11, 3, 8, 4, 1, 6, 12, 10, 9, 2},
    {11, 1, 12, 9, 2, 7, 5, 8, 4, 10, 6, 3}, {8, 7, 10, 1, 5, 9, 12, 2, 6, 3, 4, 11},
    {9, 2, 12, 7, 11, 4, 8, 5, 10, 1, 6, 3}, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
    {11, 12, 10, 8, 9, 6, 4, 3, 5, 7, 1, 2},
};

// The common design of the twenty-question tests; each row below changes only its data.
FillInTest twenty(const char* form, const char* button, const char* caption, const char* testName,
                  const char* welcome, const char* missed, std::array<const char*, 20> pool) {
    // A score step of 5 brings twenty right answers to exactly 100, the full score bar. The order
    // is passed as the address of its first number, which flattens the seven rows into 140
    // consecutive numbers.
    return FillInTest{form,
                      button,
                      20,
                      5,
                      "Timer2",
                      "http",
                      caption,
                      testName,
                      welcome,
                      missed,
                      pool,
                      &kOrder20[0][0],
                      "z",
                      "20. poslední otázka",
                      "vyhodnocení  >>",
                      0,
                      nullptr,
                      "Konec testu",
                      "Tvé jméno:",
                      "program",
                      true,
                      false,
                      false,
                      false};
}

// For a test of fewer than twenty questions. The caller passes n, an order table with n columns
// and a pool whose first n names are set; nothing here compares the three, so they have to be
// changed together. The remaining pool places are null pointers, and the readers stop at n to stay
// clear of them.
FillInTest shortTest(const char* form, const char* button, int n, const int* order,
                     const char* caption, const char* testName, const char* welcome,
                     const char* missed, std::array<const char*, 20> pool, const char* titleOf,
                     const char* lastTitle, const char* lastButton) {
    // About 100 divided by n, rounded down: 7 gives 14 and a top score of 98, 4 gives 25, 10 gives
    // 10, and 12 gives 8 and a top of 96. A length other than 7, 4 or 10 also falls to 8, so a new
    // one needs its own case.
    const int step = n == 7 ? 14 : n == 4 ? 25 : n == 10 ? 10 : 8;
    return FillInTest{form,         button,    n,          step,   "Timer2", "http",
                      caption,      testName,  welcome,    missed, pool,     order,
                      titleOf,      lastTitle, lastButton, 0,      nullptr,  "Konec testu",
                      "Tvé jméno:", "program", true,       false,  false,    false};
}

// The order of the push_back calls is the order of the table, which fillInPlantNames keeps. The
// strings are literals, so the stored pointers stay valid for the whole run.
std::vector<FillInTest> makeTable() {
    std::vector<FillInTest> t;

    FillInTest form9 = twenty(
        "Form9", "Command2", "Doplňovací test správných názvů rostlin - čeleď BOBOVITÉ - 20 otázek",
        " Bobovité-doplňování", "Vítej v doplňovacím testu čeledi bobovitých rostlin!",
        "Seznam bobovitých rostlin, které jsi nepoznal:",
        {"tolice dětelová",   "jetel luční",   "čičorka pestrá",      "hrách setý",
         "komonice lékařská", "vikev ptačí",   "hrachor hlíznatý",    "hrachor luční",
         "fazol obecný",      "trnovník akát", "tolice setá",         "kručinka barvířská",
         "úročník bolhoj",    "jetel rolní",   "hrachor lesní",       "štírovník růžkatý",
         "hrachor jarní",     "komonice bílá", "vlčí bob mnoholistý", "jetel plazivý"});
    // The window creates its order timer under this name and looks it up by the same name at
    // START, so only this field has to change.
    form9.timer = "Timer1";
    t.push_back(form9);

    // Entries 17 to 20 repeat entries 8, 1, 2 and 6, so this test asks four plants twice and
    // fillInPlantNames adds only sixteen names from it.
    FillInTest form47 =
        twenty("Form47", "Command6", "Doplňovací test názvů rostlin - čeleď BRUKVOVITÉ - 20 otázek",
               " Brukvovité-doplňování", "Vítej v doplňovacím testu čeledi brukvovitých rostlin!",
               "Seznam brukvovitých rostlin, které jsi nepoznal:",
               {"křen selský",
                "česnáček lékařský",
                "kedluben",
                "zelí hlávkové",
                "kapusta hlávková",
                "řepka setá",
                "hořčice rolní",
                "penízek rolní",
                "kyčelnice cibulkonosná",
                "brukev zelná",
                "květák",
                "brokolice",
                "kokoška pastuší tobolka",
                "ředkvička",
                "řeřišnice luční",
                "barborka obecná",
                "penízek rolní",
                "křen selský",
                "česnáček lékařský",
                "řepka setá"});
    // Goes into the saved result, where Command22_Click copies it from the row.
    form47.scheme = "https";
    // Question 16 gets a caption with two blanks before the arrows, where the other questions up
    // to 19 have one.
    form47.oddButton = 16;
    form47.oddCaption = "další otázka  >>";
    t.push_back(form47);

    // A seven-question row: the order table, the count in the caption and the last title all speak
    // of 7 and belong together. With titleOf "ze" the message for question 3 is headed "3. otázka
    // ze 7".
    t.push_back(shortTest(
        "Form48", "Command7", 7, &kOrder7[0][0],
        "Doplňovací test názvů rostlin - čeleď BRUTNÁKOVITÉ - 7 otázek", " Brutnákovité-doplňování",
        "Vítej v doplňovacím testu čeledi brutnákovitých rostlin!",
        "Seznam brutnákovitých rostlin, které jsi nepoznal:",
        {"plicník lékařský", "pomněnka hajní", "pomněnka lesní", "kostival lékařský",
         "hadinec obecný", "brutnák lékařský", "pomněnka bahenní"},
        "ze", "7. poslední otázka", "vyhodnocení  >>"));
    // The row is already in the table, so back() changes the stored one; this has to come before
    // the next push_back.
    t.back().oddButton = 6;
    t.back().oddCaption = "další otázka  >>";

    t.push_back(twenty(
        "Form49", "Command8", "Doplňovací test názvů rostlin - čeleď HLUCHAVKOVITÉ - 20 otázek",
        " Hluchavkovité-doplňování", "Vítej v doplňovacím testu čeledi hluchavkovitých rostlin!",
        "Seznam hluchavkovitých rostlin, které jsi nepoznal:",
        {"hluchavka bílá",     "šalvěj hajní",         "zběhovec plazivý",   "hluchavka žlutá",
         "máta dlouholistá",   "mateřídouška obecná",  "konopice polní",     "zavinutka podvojná",
         "levandule lékařská", "čistec bahenní",       "bazalka pravá",      "konopice pýřitá",
         "šalvěj luční",       "popenec břečťanovitý", "černohlávek obecný", "čistec lesní",
         "meduňka lékařská",   "hluchavka nachová",    "máta peprná",        "dobromysl obecná"}));

    FillInTest form50 = twenty(
        "Form50", "Command9", "Doplňovací test názvů rostlin - čeleď HVĚZDNICOVITÉ - A - 20 otázek",
        " Hvězdnicovité-A-doplňování",
        "Vítej v doplňovacím testu čeledi hvězdnicovitých rostlin - část A!",
        "Seznam hvězdnicovitých (A) rostlin, které jsi nepoznal:",
        {"chrpa čekánek",         "heřmánek pravý",   "jestřábník oranžový", "chrpa polní",
         "devětsil lékařský",     "slunečnice roční", "pupava bezlodyžná",   "turan větevnatý",
         "vratič obecný",         "sadec konopáč",    "pcháč zelinný",       "lopuch plstnatý",
         "locika setá",           "mléč drsný",       "pcháč oset",          "zlatobýl kanadský",
         "aksamitník rozkladitý", "kopretina bílá",   "máchelka srstnatá",   "ostropes trubil"});
    // Form_Load takes the minimise button off the window frame when this is false.
    form50.minButton = false;
    t.push_back(form50);

    t.push_back(twenty("Form51", "Command10",
                       "Doplňovací test názvů rostlin - čeleď HVĚZDNICOVITÉ - B - 20 otázek",
                       " Hvězdnicovité-B-doplňování",
                       "Vítej v doplňovacím testu čeledi hvězdnicovitých rostlin - část B!",
                       "Seznam hvězdnicovitých (B) rostlin, které jsi nepoznal:",
                       {"chrpa luční",           "dvouzubec nící",     "podběl obecný",
                        "chrpa horská",          "starček Fuchsův",    "pcháč potoční",
                        "pampeliška lékařská",   "pcháč obecný",       "pelyněk černobýl",
                        "slunečnice topinambur", "čekanka obecná",     "devětsil bílý",
                        "heřmánek terčovitý",    "bodlák kadeřavý",    "heřmánkovec nevonný",
                        "měsíček lékařský",      "pcháč šedý",         "starček příměstník",
                        "sedmikráska obecná",    "bělotrn kulatohlavý"}));

    FillInTest form53 = twenty(
        "Form53", "Command12", "Doplňovací test názvů rostlin - KEŘE - 20 otázek",
        " Keře-doplňování", "Vítej v doplňovacím testu - keře dvouděložných rostlin!",
        "Seznam keřů, které jsi nepoznal:",
        {"růže šípková",       "vřes obecný",          "rybíz černý",          "pámelník bílý",
         "ostružiník křovitý", "lýkovec obecný",       "jmelí bílé",           "dřišťál obecný",
         "šeřík obecný",       "borůvka černá",        "brslen evropský",      "srstka angrešt",
         "réva vinná",         "rakytník řešetlákový", "hortenzie velkolistá", "trnka obecná",
         "zlatice prostřední", "bez červený",          "břečťan popínavý",     "oleandr obecný"});
    // setupWelcome then builds two photos instead of four and puts the smiling face to their
    // right.
    form53.twoPhotos = true;
    t.push_back(form53);

    FillInTest form54 = twenty(
        "Form54", "Command13", "Doplňovací test názvů rostlin - STROMY - listnaté - 20 otázek",
        " Listnaté stromy-doplňování", "Vítej v doplňovacím testu - stromy dvouděložných rostlin!",
        "Seznam listnatých stromů, které jsi nepoznal:",
        {"lípa srdčitá",     "jírovec maďal",     "vrba",
         "meruňka obecná",   "dub letní",         "bříza bělokorá",
         "jasan ztepilý",    "šácholan",          "jeřáb ptačí",
         "buk lesní",        "hloh jednosemenný", "slivoň domácí",
         "broskvoň obecná",  "jabloň domácí",     "třešeň obecná",
         "ořešák královský", "javor mléčný",      "olše lepkavá",
         "topol osika",      "platan javorolistý"});
    form54.nameLabel = "Zapiš své jméno:";
    t.push_back(form54);

    t.push_back(shortTest("Form55", "Command14", 7, &kOrder7[0][0],
                          "Doplňovací test názvů rostlin - čeleď LILKOVITÉ - 7 otázek",
                          " Lilkovité-doplňování",
                          "Vítej v doplňovacím testu čeledi lilkovitých rostlin!",
                          "Seznam lilkovitých rostlin, které jsi nepoznal:",
                          {"lilek brambor", "petúnie", "rajče jedlé", "rulík zlomocný", "durman",
                           "mochyně židovská třešeň", "paprika roční"},
                          "ze", "7. poslední otázka", "vyhodnocení  >>"));
    // Question 6 is the last but one here; question 7 takes lastButton whatever stands in
    // oddButton.
    t.back().oddButton = 6;
    t.back().oddCaption = "další  >>";

    t.push_back(shortTest("Form56", "Command15", 4, &kOrder4[0][0],
                          "Doplňovací test názvů rostlin - čeleď MAKOVITÉ - 4 otázky",
                          " Makovité-doplňování",
                          "Vítej v doplňovacím testu čeledi makovitých rostlin!",
                          "Seznam makovitých rostlin, které jsi nepoznal:",
                          {"vlaštovičník větší", "mák vlčí", "mák setý", "sluncovka kalifornská"},
                          "ze", "4. poslední otázka", "vyhodnocení >>"));
    t.back().konec = "Konec";

    // The names are compared as typed and also name the photo files, so a changed spelling here
    // needs the photo under soubory renamed as well.
    t.push_back(shortTest("Form57", "Command16", 10, &kOrder10[0][0],
                          "Doplňovací test názvů rostlin - čeleď PRYSKYŘNÍKOVITÉ - 10 otázek",
                          " Pryskyřníkovité-doplňování",
                          "Vítej v doplňovacím testu čeledi pryskyřníkovitých rostlin!",
                          "Seznam pryskyřníkovitých rostlin, které jsi nepoznal:",
                          {"orsej jarní", "blatouch bahenní", "jaterník trojlaločný",
                           "hlaváček jarní", "orlíček obecný", "sasanka hajní", "pryskyřník prudký",
                           "sasanka pryskyřníkovitá", "pryskyřník plazivý", "talovín zimní"},
                          "z", "10. Poslední otázka", "vyhodnocení >>"));

    t.push_back(twenty("Form58", "Command17",
                       "Doplňovací test názvů rostlin - výběr ostatních čeledí - 20 otázek",
                       " Ostatní čeledi-doplňování",
                       "Vítej v doplňovacím testu - ostatní (méně známé) čeledi rostlin!",
                       "Seznam rostlin, které jsi nepoznal:",
                       {"kohoutek luční",
                        "štětka lesní",
                        "divizna velkokvětá",
                        "zvonek rozkladitý",
                        "zemědým lékařský",
                        "kakost luční",
                        "chrastavec rolní",
                        "jitrocel větší",
                        "prvosenka jarní",
                        "řepa",
                        "pryšec kolovratec",
                        "hvozdík kropenatý",
                        "konopí",
                        "lichořeřišnice větší",
                        "ibišek čínský",
                        "okurka setá",
                        "sléz přehlížený",
                        "drchnička rolní",
                        "netýkavka žláznatá",
                        "třezalka tečkovaná"}));

    t.push_back(twenty(
        "Form59", "Command18", "Doplňovací test názvů rostlin - Nahosemenné rostliny - 20 otázek",
        " Nahosemenné-doplňování", "Vítej v doplňovacím testu - nahosemenných rostlin!",
        "Seznam nahosemenných rostlin, které jsi nepoznal:",
        {"borovice lesní",       "blahočet-araukárie",   "cykas",
         "modřín opadavý",       "tis červený",          "jalovec chvojka",
         "jedle korejská",       "borovice montezumova", "cypřišek lawsonův",
         "jedle numidská",       "smrk pichlavý",        "zeravinec japonský",
         "zerav západní",        "smrk ztepilý",         "borovice černá",
         "jinan dvoulaločný",    "smrk převislý",        "zerav obrovský",
         "kryptomerie japonská", "jedlovec kanadský"}));

    // The whole entry is the expected answer, so one word such as "agáve" is enough here, and
    // "Aloe vera" is right only with its capital letter.
    t.push_back(twenty(
        "Form61", "Command19", "Doplňovací test názvů rostlin- Jednoděložné rostliny - 20 otázek",
        " Jednoděložné-doplňování", "Vítej v doplňovacím testu - jednoděložných rostlin!",
        "Seznam jednoděložných rostlin, které jsi nepoznal:",
        {"kosatec",
         "áron plamatý",
         "orobinec širolistý",
         "kukuřice setá",
         "česnek medvědí",
         "ječmen setý",
         "dračinec",
         "Aloe vera",
         "konvalinka vonná",
         "lilie zlatohlávek",
         "oves setý",
         "modřenec",
         "žito seté",
         "vraní oko čtyřlisté",
         "bledule jarní",
         "psárka luční",
         "pšenice setá",
         "rákos obecný",
         "agáve",
         "narcis bílý"}));

    t.push_back(shortTest("Form86", "Command21", 12, &kOrder12[0][0],
                          "Doplňovací test názvů rostlin - čeleď MIŘÍKOVITÉ - 12 otázek",
                          " Miříkovité-doplňování",
                          "Vítej v doplňovacím testu čeledi miříkovitých rostlin!",
                          "Seznam miříkovitých rostlin, které jsi nepoznal:",
                          {"celer vonný", "pastinák setý", "libeček lékařský", "mrkev karotka",
                           "kopr vonný", "fenykl obecný", "bršlice kozí noha", "děhel lesní",
                           "mrkev obecná", "kmín kořenný", "bolševník obecný", "kerblík lesní"},
                          "z", "12. poslední otázka", "vyhodnocení  >>"));

    // Several plants here, such as "jabloň domácí" and "růže šípková", also stand in the pools of
    // Form54 and Form53; a pool may share names with another, since fillInPlantNames drops the
    // repeats.
    FillInTest form107 =
        twenty("Form107", "Command49", "Doplňovací test názvů rostlin - čeleď RŮŽOVITÉ - 20 otázek",
               " Růžovité-doplňování", "Vítej v doplňovacím testu čeledi růžovitých rostlin!",
               "Seznam růžovitých rostlin, které jsi nepoznal:",
               {"broskvoň obecná",  "meruňka obecná",   "jeřáb ptačí",    "růže okrasná",
                "kontryhel obecný", "jahodník obecný",  "krvavec toten",  "ostružiník křovitý",
                "růže šípková",     "tužebník jilmový", "růže svraskalá", "ostružiník maliník",
                "mochna keřová",    "trnka obecná",     "třešeň obecná",  "slivoň domácí",
                "střemcha obecná",  "jeřáb černý",      "jabloň domácí",  "hloh jednosemenný"});
    form107.boldSave = true;
    // Name of the top menu control, not its visible caption, which stays "Program".
    form107.menuName = "menu";
    form107.line5 = true;
    t.push_back(form107);
    return t;
}

}  // namespace

// Built on the first call and never changed afterwards, so references and pointers to the rows
// stay valid until the program ends.
const std::vector<FillInTest>& fillInTests() {
    static const std::vector<FillInTest> t = makeTable();
    return t;
}

// Finds the row by exact window name, capitals included, and gives null when no test has it, so a
// caller must check. The linear walk is enough for a table this short.
const FillInTest* fillInTest(const QString& form) {
    for (const FillInTest& t : fillInTests())
        if (form == QLatin1String(t.form)) return &t;
    return nullptr;
}

// Gives an empty string for a variant outside 1 to 7 or a question outside 1 to n, so a bad pair
// never reads beyond the order table.
QString expectedAnswer(const FillInTest& t, int variant, int k) {
    if (variant < 1 || variant > 7 || k < 1 || k > t.n) return QString();
    // Row v starts at (v - 1) * n. With variant 2 and question 3 of Form48 the index is 1 * 7 + 2
    // = 9, which holds 1, and entry 1 is "plicník lékařský".
    const int entry = t.order[(variant - 1) * t.n + (k - 1)];
    return QString::fromUtf8(t.pool[entry - 1]);
}

QStringList fillInPlantNames() {
    QStringList out;
    for (const FillInTest& t : fillInTests())
        for (int i = 0; i < t.n; ++i) {
            // Bounded by n, because the pool places behind it are null in the short tests.
            const QString name = QString::fromUtf8(t.pool[i]);
            // The first appearance decides the place: "meruňka obecná" comes from Form54 and is
            // passed over in Form107.
            if (!out.contains(name)) out << name;
        }
    return out;
}

}  // namespace quizzes
