// The fixed-order tests of the spore plants: every text is fixed, the questions come in one
// order, and the missed list shows a fixed line of its own for each question.

#include "core/window_ids.h"
#include "quizzes/choice/choice_rows.h"

namespace windows = core::windows;

namespace quizzes::rows {

namespace {

// One fixed question: picture, caption, the four options (the first right), the answer of
// the wrong message and the missed-list line.
ChoiceQuestion fixed(const char* picture, const char* caption, const char* a, const char* b,
                     const char* c, const char* d, const char* answer, const char* missed) {
    // Because picture, caption, answer and missed are all set, the lookup functions return them
    // unchanged and do not go to the answer slots for them. The numbers inside the texts are
    // therefore fixed too: the caption carries "6. otázka" and the missed line "6)", so moving a
    // question means editing both by hand. The picture needs its extension and any folder, since
    // nothing is appended. The answer may say more than the right option: the option "pelatky a
    // zárodečníky" has the answer "samčí pelatky a samičí zárodečníky". Pass string literals, as
    // the pointers are kept beyond this call.
    return {.options = {literal(a), literal(b), literal(c), literal(d)},
            .picture = picture,
            .caption = caption,
            .answer = answer,
            .missed = missed};
}

// Shared by the clubmoss, horsetail and fern tests; the moss test places two other pictures and
// gives its own array. The array type has four places, as the photos member takes, and the two
// that are not listed here keep the defaults of IntroPhoto. Unlike the photos of the moss test,
// these set a width as well as a height, so a change of one size should look at the other. Moving
// a photo here moves it in all three tests.
constexpr std::array<IntroPhoto, 4> kTwoPhotos = {{
    {.name = "Picture5", .left = 2880, .width = 1935, .height = 1395},
    {.name = "Picture3", .left = 5280, .width = 2415, .height = 1395},
}};

// The common part of the four rows.
ChoiceTest sporeTest(ChoiceTest t) {
    // The row arrives by value, is completed and handed back, so these six members win over
    // anything the row itself sets: a step or titleOf written in a row would have no effect. The
    // null order makes storeAnswerSlots stop before it deals out plants from a pool. A kind other
    // than FixedLetter makes optionText return the literals whole; under FixedLetter the first
    // three characters would be cut off, which would leave "rusy" of "výtrusy". The step of 10
    // fits the ten questions of each row, adding up to 100.
    t.order = nullptr;
    t.kind = ChoiceKind::FixedOrder;
    t.step = 10;
    t.titleOf = "z";
    t.picker = nullptr;
    t.cover = "Timer2";
    return t;
}

}  // namespace

// Each row lists exactly ten questions in the order of their numbers, because a question number k
// is looked up at index k - 1 and the captions carry the same number. The first option is the
// right one throughout, so a changed answer has to be edited in up to three places: the first
// option, the answer and the missed line. In fern question 6 these are "klíčí v prokel", "uvolněné
// výtrusy klíčí ve vlhku v prokel" and "6) výtrusy klíčí ve vlhku v prokel". No row gives a pool
// or theory answers, as all texts stand in the questions.
std::vector<ChoiceTest> sporeTests() {
    return {
        sporeTest({
            .form = windows::MossesChoice,
            .caption = "Procvičovací test s výběrem správné odpovědi - MECHOROSTY - 10 otázek",
            .heading = "Procvičovací test s výběrem správné odpovědi - Mechorosty",
            .testName = " Mechorosty-výběr odpovědi",
            .questions =
                // clang-format off
                {
                    fixed("ploník ztenčený.jpg", "1. otázka - jak se nazývá rostlina na obrázku?", "ploník ztenčený", "plavuň vidlačka", "porostnice mnohotvárná", "měřík čeřitý", "ploník ztenčený", "1) ploník ztenčený"),
                    fixed("image/výtrusné/39_mech4.jpg",
                          "2. otázka - popis mechové rostlinky - vyber správné pořadí pojmů (od "
                          "shora dolů)?",
                          " 2.", " 1.", " 3.", " 4.",
                          "2. čepička, tobolka, štět, lodyžka, příchytná vlákna",
                          "2) popis: čepička, tobolka, štět, lodyžka s lístky, příchytná vlákna"),
                    fixed("otaznik.jpg", "3. otázka - co se nachází uvnitř tobolky?", "výtrusy", "vajíčka", "semena", "spermatozoidy", "výtrusy", "3) výtrusy uvnitř tobolky"),
                    fixed("otaznik.jpg", "4. otázka - co se děje s uvolněnými výtrusy?", "klíčí v prvoklíček", "rozloží se", "klíčí v semeno", "pohlavně splynou", "klíčí v prvoklíček", "4) klíčící výtrus >> prvoklíček"),
                    fixed("39_mech.jpg",
                          "5. otázka - proč nejsou mechorosty opravdové suchozemské rostliny?",
                          "nemají vodivá pletiva", "jsou malé", "nemají květy", "nemají semena",
                          "nemají vodivá pletiva", "5) nemají vodivá pletiva"),
                    fixed("otaznik.jpg", "6. otázka - pohlavní orgány mladých rostlin jsou:",
                          "pelatky a zárodečníky", "vajíčka a spermie", "sporofyty",
                          "tobolky a pelatky", "samčí pelatky a samičí zárodečníky",
                          "6) samčí pelatky, samičí zárodečníky"),
                    fixed("otaznik.jpg",
                          "7. otázka - jak označujeme střídání pohlavní a nepohlavní generace?",
                          "rodozměna", "anomálie", "mutace", "specializace", "rodozměna",
                          "7) rodozměna = střídání pohlavní a nepohlavní generace"),
                    fixed("mechové jezírko.jpg", "8. otázka - co vzniká z odumřelých rostlinek rašeliníku?", "rašelina", "kompost", "uhlí", "anorganické látky", "rašelina", "8) vznik rašeliny"),
                    fixed("otaznik.jpg",
                          "9. otázka - z prvoklíčků vyrůstají:", "oddělené gametofyty",
                          "štěty s tobolkou", "společné gametofyty", "sporofyty",
                          "oddělené gametofyty", "9) z prvoklíčků vyrůstají gametofyty"),
                    fixed("otaznik.jpg", "10. otázka - hlavní užitečný význam mechorostů je:",
                          "brání erozi, vytváří humus", "vytváří uhlí", "zadržují vodu",
                          "vytváří humus a rašelinu", "brání erozi, vytváří humus",
                          "10) brání erozi, vytvářejí humus"),
                },
                // clang-format on
            .photos = {{{.name = "Picture8", .left = 3600, .height = 1155},
                        {.name = "Picture16", .left = 5400, .height = 1150}}},
        }),
        sporeTest({
            .form = windows::ClubmossesChoice,
            .caption = "Procvičovací test s výběrem správné odpovědi - PLAVUNĚ - 10 otázek",
            .heading = "Procvičovací test s výběrem správné odpovědi - PLAVUNĚ",
            .testName = " Plavuně-výběr odpovědi",
            .questions =
                // clang-format off
                {
                    fixed("image/výtrusné/42_plavun3.jpg", "1. otázka - jak se nazývá rostlina na obrázku?", "plavuň vidlačka", "plavuň pučivá", "ploník ztenčený", "měřík čeřitý", "plavuň vidlačka", "1) plavuň vidlačka"),
                    fixed("plavuň pučivá.jpg", "2. otázka - jak se jmenuje rostlina na obrázku?",
                          "plavuň pučivá", "plavuň vidlačka", "měřík čeřitý", "játrovka obecná",
                          "plavuň pučivá", "2) plavuně se rozmnožují výtrusy"),
                    fixed("image/výtrusné/42_plavun3.jpg",
                          "3. otázka - jak vypadají listy u plavuně vidlačky?", "úzké a husté",
                          "dlouhé a poléhavé", "úzké a křižmostojné", "pilovité a krátké",
                          "úzké a husté", "3) listy jsou úzké a husté"),
                    fixed("image/výtrusné/42_plavun4.jpg",
                          "4. otázka - pravěké plavuně byly narozdíl od těch dnešních:",
                          "stromovité", "kvetoucí", "méně rozšířené", "úplně stejné", "stromovité",
                          "4) dřívější plavuně byly stromovitého vzrůstu"),
                    fixed("image/výtrusné/42_plavun4.jpg",
                          "5. otázka - hlavním pozůstatkem pravěkých plavuní jsou:",
                          "fosilie a uhlí", "pouze fosilie", "uhlí a rašelina", "pouze rašelina",
                          "fosilie a uhlí", "5) důkazem jsou fosilie a uhlí"),
                    fixed("otaznik.jpg",
                          "6. otázka - co umožnilo rostlinám (včetně plavuní) přechod na souš?",
                          "vodivá pletiva", "mléčnice a latex", "zásobní pletiva", "podnebí",
                          "vodivá pletiva", "6) vodivá pletiva umožnila přechod na souš"),
                    fixed("otaznik.jpg", "7. otázka - většina plavuní roste v pásu:",
                          "tropickém a subtropickém", "subtropickém", "mírném a tropickém",
                          "polárním a mírném", "tropickém a subtropickém",
                          "7) většina roste v tropickém a subtropickém pásu"),
                    fixed("otaznik.jpg",
                          "8. otázka - plavuně nesou zelené a žlutohnědé listy. K čemu slouží "
                          "žlutohnědé listy?",
                          "nesou výtrusnice", "k ničemu, jsou suché", "k fotosyntéze",
                          "nesou semena", "nesou výtrusnice",
                          "8) žlutohnědé listy nesou výtrusnice"),
                    fixed("otaznik.jpg", "9. otázka - hlavní znak plavuní - plavuně jsou:",
                          "poléhavé a rozvětvené", "hluboko zakořeněné", "málo olistěné",
                          "vzpřímené a nevětvené", "poléhavá lodyha, větvený stonek",
                          "9) typická je poléhavá lodyha a rozvětvený stonek"),
                    fixed("otaznik.jpg", "10. otázka - příbuznými plavuní jsou:", "vrance a vranečky", "játrovky", "přesličky", "mechy a kapradiny", "vrance a vranečky", "10) příbuznými plavuní jsou vrance a vranečky"),
                },
                // clang-format on
            .focusFirst = true,
            .photos = kTwoPhotos,
        }),
        sporeTest({
            .form = windows::HorsetailsChoice,
            .caption = "Procvičovací test s výběrem správné odpovědi - PŘESLIČKY - 10 otázek",
            .heading = "Procvičovací test s výběrem správné odpovědi - PŘESLIČKY",
            .testName = " Přesličky-výběr odpovědi",
            .questions =
                // clang-format off
                {
                    fixed("přeslička rolní.jpg", "1. otázka - jak se nazývá rostlina na obrázku?", "přeslička rolní", "plavuň pučivá", "přeslička lesní", "měřík čeřitý", "přeslička rolní", "1) přeslička rolní"),
                    fixed("přeslička lesní.jpg", "2. otázka - jak se jmenuje rostlina na obrázku?", "přeslička lesní", "přeslička rolní", "přeslička bahenní", "játrovka obecná", "přeslička lesní", "2) přeslička lesní"),
                    fixed("otaznik.jpg", "3. otázka - stonek přesliček je:", "dutý a článkovaný", "plný a dřevnatějící", "plazivý", "neolistěný", "dutý a článkovaný", "3) stonek je dutý a článkovaný"),
                    fixed("otaznik.jpg",
                          "4. otázka - přeslička má dva typy lodyh. Jakou funkci plní zelená "
                          "(letní) lodyha?",
                          "tvorba zásobních látek", "rozmnožování", "stejná jako jarní",
                          "láká opylovače", "fotosyntézou vytváří a ukládá zásobní látky",
                          "4) letní (zelená) lodyha fotosyntézou vytváří zásobní látky"),
                    fixed("přeslička lesní_41.jpg",
                          "5. otázka - pravěké přesličky byly narozdíl od těch dnešních:",
                          "stromovité", "kvetoucí", "úplně stejné", "více barevné", "stromovité",
                          "5) pravěké přesličky byly stromovité"),
                    fixed("otaznik.jpg", "6. otázka - čím se rozmnožují přesličky?", "výtrusy", "semeny", "vajíčky", "pylem", "výtrusy", "6) přesličky se rozmnožují pomocí výtrusů"),
                    fixed("otaznik.jpg", "7. otázka - kde se nacházejí mrštníky?", "na výtrusech", "okolo výtrusnic", "okolo oddenku", "na listech", "mrštníky jsou na výtrusech", "7) mrštníky se nacházejí na výtrusech"),
                    fixed("přeslička rolní.jpg", "8. otázka - přesličky obsahují převážně:", "křemík", "síru", "hořčík", "fosfor", "přesličky obsahují křemík", "8) přesličky obsahují křemík"),
                    fixed(
                        "otaznik.jpg", "9. otázka - důkazem o existenci pravěkých přesliček jsou:",
                        "fosilie a ložiska uhlí", "fosilie", "ložiska minerálů", "rašelina a humus",
                        "fosilie a ložiska uhlí", "9) důkazem jsou fosilie a ložiska uhlí"),
                    fixed("otaznik.jpg",
                          "10. otázka - výtrusnicový štět přesličky rolní vyrůstá na:",
                          "jarní lodyze", "letní lodyze", "listech obou lodyh", "žádné z obou",
                          "štět vyrůstá na jarní - hnědé lodyze",
                          "10) výtrusnicový štět vyrůstá na jarní (nezelené) lodyze"),
                },
                // clang-format on
            .focusFirst = true,
            .photos = kTwoPhotos,
        }),
        sporeTest({
            .form = windows::FernsChoice,
            .caption = "Procvičovací test s výběrem správné odpovědi - KAPRADINY - 10 otázek",
            .heading = "Procvičovací test s výběrem správné odpovědi - KAPRADINY",
            .testName = " Kapradiny-výběr odpovědi",
            .questions =
                // clang-format off
                {
                    fixed("kapraď samec.jpg", "1. otázka - jak se nazývá rostlina na obrázku?", "kapraď samec", "papratka samičí", "přeslička lesní", "osladič obecný", "kapraď samec", "1) kapraď samec"),
                    fixed("ledviník ztepilý.jpg", "2. otázka - jak se jmenuje rostlina na obrázku?", "ledviník ztepilý", "kapraď samec", "osladič obecný", "papratka samičí", "ledviník ztepilý", "2) ledviník"),
                    fixed("otaznik.jpg",
                          "3. otázka - kapradiny patří k cévnatým rostlinám, protože mají:",
                          "vodivá pletiva", "zásobní pletiva", "chlorofyl", "asimilační pletiva",
                          "vodivá pletiva", "3) kapradiny mají vodivá pletiva"),
                    fixed("otaznik.jpg", "4. otázka - kapradiny se rozmnožují?", "výtrusy", "pylem", "semeny", "bobulemi", "kapradiny se rozmnožují výtrusy", "4) kapradiny se rozmnožují výtrusy"),
                    fixed("otaznik.jpg", "5. otázka - vodivá pletiva jsou tvořena:",
                          "lýkovou a dřevní částí", "lýkovou a výtrusnou částí", "zásobní částí",
                          "asimilační částí", "vodivá pletiva jsou tvořena lýkovou a dřevní částí",
                          "5) vodivá pletiva jsou tvořena lýkovou a dřevní částí"),
                    fixed("otaznik.jpg", "6. otázka - co se děje s uvolněnými výtrusy?",
                          "klíčí v prokel", "klíčí v prvoklíček", "oplodní květ", "opylují květ",
                          "uvolněné výtrusy klíčí ve vlhku v prokel",
                          "6) výtrusy klíčí ve vlhku v prokel"),
                    fixed("otaznik.jpg", "7. otázka - kde se nacházejí výtrusy?", "ve výtrusnicích",
                          "v šišticích", "v květech", "volně na listech",
                          "výtrusy se nacházejí ve výtrusnicích na spodní straně listů",
                          "7) výtrusy jsou ve výtrusnicích na spodní straně listů"),
                    fixed("otaznik.jpg", "8. otázka - jak se dále vyvíjí klíčící prokel?",
                          "ve spojené gametofyty", "v oddělené gametofyty", "vykvete",
                          "nese výtrusy", "klíčící prokel se vyvíjí ve spojené gametofyty",
                          "8) prokel nese pelatky a zárodečníky"),
                    fixed("otaznik.jpg", "9. otázka - vytváření dvou typů listů nazýváme:", "různolistost", "mutace", "rodozměna", "sporofyt", "různolistost", "9) vytváření dvou typů listů je různolistost"),
                    fixed("otaznik.jpg",
                          "10. otázka - tropickou kapradinou, která je u nás pěstovaná jako "
                          "pokojová rostlina je:",
                          "parožnatka", "žebrovice", "osladič obecný", "papratka samičí",
                          "parožnatka", "10) tropickou kapradinou je parožnatka"),
                },
                // clang-format on
            .focusFirst = true,
            .photos = kTwoPhotos,
        }),
    };
}

}  // namespace quizzes::rows
