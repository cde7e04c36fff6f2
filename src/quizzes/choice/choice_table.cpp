/*
 * Joins the rows of all choice tests into one table and works out from a row the texts and
 * pictures a test window shows. A window's row is found by its form name; storeAnswerSlots then
 * fills the answers array for one variant, and the functions that take that array read names back
 * by slot number. That call has to come first, or texts taken from slots come out empty or left
 * over from an earlier filling. Questions, options, slots and variants are counted from 1, while
 * the vectors behind them start at 0. A text set in the question itself wins over one derived from
 * a slot.
 */
#include "quizzes/choice/choice_table.h"

#include "core/window_ids.h"
#include "quizzes/choice/choice_rows.h"

namespace windows = core::windows;

namespace quizzes {

// These eleven questions name no plant directly, so tests with different pools can share them.
// They refer to slots up to 15, which a test using them must fill from its pool; the three family
// tests below have pools of 15. None of the options repeats the number of its own question, as
// question 2 with slots 3, 6 and 8 shows; keep that when changing one. The function is declared in
// the rows header, so a change can reach tests outside this file.
const std::vector<ChoiceQuestion>& rows::plantQuestions2to12() {
    static const std::vector<ChoiceQuestion> q = {
        plant(2, fromSlot(3), fromSlot(6), fromSlot(8)),
        plant(3, fromSlot(12), fromSlot(6), fromSlot(4)),
        plant(4, fromSlot(12), fromSlot(6), fromSlot(3)),
        plant(5, fromSlot(7), fromSlot(9), fromSlot(11)),
        plant(6, fromSlot(5), fromSlot(9), fromSlot(15)),
        plant(7, fromSlot(11), fromSlot(6), fromSlot(2)),
        plant(8, fromSlot(10), fromSlot(3), fromSlot(1)),
        plant(9, fromSlot(7), fromSlot(3), fromSlot(14)),
        plant(10, fromSlot(11), fromSlot(7), fromSlot(5)),
        plant(11, fromSlot(1), fromSlot(2), fromSlot(8)),
        plant(12, fromSlot(3), fromSlot(5), fromSlot(9)),
    };
    // Question n is at index n - 2 here, and a test has to put its own question 1 in front.
    return q;
}

using namespace rows;

namespace {

// Questions 2 to 14 of the legume, crucifer and rose tests.
const std::vector<ChoiceQuestion>& plantQuestions2to14() {
    // Adds two questions to the shared eleven, giving thirteen. With question 1 in front and
    // questions 15 to 20 behind, each family test reaches twenty.
    static const std::vector<ChoiceQuestion> q = join({
        plantQuestions2to12(),
        {plant(13, fromSlot(7), literal("slunečnice roční"), literal("drchnička rolní")),
         plant(14, literal("kakost smrdutý"), literal("locika setá"), literal("hrách setý"))},
    });
    // A function-local static is built on first use, so the table can be put together without
    // depending on the order in which source files are initialised.
    return q;
}

// The legume, crucifer and rose tests.
std::vector<ChoiceTest> familyTests() {
    // The fifteen pool plants take slots 1 to 15 and the five theory answers slots 16 to 20, hence
    // theoryFrom 16. The theory list and the first option of a theory question are separate texts
    // and may differ: question 17 of the crucifers offers "brukev", while the list holds "brukev
    // je předchůdce košťálové zeleniny". A correction usually has to be made in both. Designated
    // initialisers must follow the order in which ChoiceTest declares its members, so a new one
    // cannot be added at just any place.
    return {
        {.form = windows::FabaceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - BOBOVITÉ - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - čeleď Bobovité!",
         .testName = " Bobovité-výběr odpovědi",
         .pool = {"tolice dětelová", "jetel luční", "čičorka pestrá", "hrách setý",
                  "komonice lékařská", "vikev ptačí", "hrachor hlíznatý", "hrachor luční",
                  "fazol obecný", "trnovník akát", "tolice setá", "kručinka barvířská",
                  "vlčí bob mnoholistý", "jetel rolní", "hrachor lesní"},
         .theory = {"pavéza, křídla a člunek", "lusk", "pícniny a luštěniny",
                    "k přidržování se opory", "bakterie - symbióza"},
         .theoryFrom = 16,
         .questions = join({
             {plant(1, fromSlot(5), fromSlot(2), fromSlot(10))},
             plantQuestions2to14(),
             // clang-format off
             {plant(15, literal("pryšec kolovratec"), literal("hluchavka nachová"), literal("drchnička rolní")),
              theory(16, "16. otázka - jak se nazývají korunní lístky květu bobovitých?",
                     "pavéza, křídla, člunek", "křídlo, plachta, člunek", "pavézy, křídlo, člunek",
                     "člunek, křídla, nitka", "05_kvet_bobovite.jpg"),
              theory(17, "17. otázka - typickým plodem bobovitých rostlin je:", "lusk", "měchýřek", "tobolka a nažka", "tvrdka"),
              theory(18, "18. otázka - bobovité někdy souborně označujeme jako:", "pícniny a luštěniny", "traviny a olejniny", "pouze pícniny", "pouze luštěniny"),
              theory(19, "19. otázka - k čemu slouží rostlině úponky?", "k přidržování se opory", "k přidžování potravy", "k parazitování", "k rozmnožování"),
              theory(20, "20. poslední otázka - co žije na kořenech bobovitých a jak se toto soužití nazývá?", "bakterie - symbióza", "bakterie - parazitismus", "viry - predace", "houby - symbióza")},
             // clang-format on
         }),
         .missed = "Přehled odpovědí, které jsi nevěděl:",
         .picker = "Timer1",
         .cover = "Timer2"},
        {.form = windows::BrassicaceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - BRUKVOVITÉ - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - čeleď Brukvovité!",
         .testName = " Brukvovité-výběr odpovědi",
         .pool = {"česnáček lékařský", "zelí hlávkové", "řepka setá", "penízek rolní", "brokolice",
                  "kyčelnice cibulkonosná", "květák", "hořčice rolní", "brukev zelná",
                  "kokoška pastuší tobolka", "křen selský", "kapusta hlávková", "ředkvička",
                  "kedluben", "řeřišnice luční"},
         .theory = {"řepka setá se pěstuje pro plody", "brukev je předchůdce košťálové zeleniny",
                    "květenství je hroznovité", "křen selský se pěstuje pro kořen",
                    "květy nejčastěji bílé nebo žluté"},
         .theoryFrom = 16,
         .questions = join({
             {plant(1, fromSlot(13), fromSlot(5), fromSlot(10))},
             plantQuestions2to14(),
             // clang-format off
             {plant(15, literal("pryšec kolovratec"), literal("lilie zlatohlávek"), literal("komonice lékařská")),
              theory(16, "16. otázka - pro kterou rostlinnou část pěstujeme řepku setou?", "plody", "listy", "kořen ", "květy a listy"),
              theory(17, "17. otázka - ze které rostliny byly vyšlechtěny odrůdy brukvovitých?", "brukev", "česnáček", "křen", "řepka"),
              theory(18, "18. otázka - jak se nazývá květenství brukvovitých rostlin?", "hroznovité", "vrcholičnaté", "lata", "okolík a vijan"),
              theory(19, "19. otázka - pro kterou část rostliny je významný křen selský?", "kořen", "květ", "listy a stonek", "plody"),
              theory(20, "20. poslední otázka - která je nejčastější barva květů brukvovitých?", "žlutá a bílá", "žlutá", "bílá", "růžová")},
             // clang-format on
         }),
         .missed = "Přehled odpovědí, které jsi nevěděl:"},
        {.form = windows::RosaceaeChoice,
         .caption = "Procvičovací test s výběrem správné odpovědi - RŮŽOVITÉ - 20 otázek",
         .heading = "Procvičovací test s výběrem správné odpovědi - čeleď Růžovité!",
         .testName = " Růžovité-výběr odpovědi",
         .pool = {"kontryhel obecný", "meruňka obecná", "jahodník obecný", "ostružiník křovitý",
                  "trnka obecná", "slivoň domácí", "tužebník jilmový", "krvavec toten",
                  "růže šípková", "růže okrasná", "broskvoň obecná", "ostružiník maliník",
                  "mochna keřová", "jeřáb ptačí", "třešeň obecná"},
         .theory = {"podčeledi: jabloňovité a mandloňovité",
                    "růžovité jsou keře, polokeře a byliny", "stonky a větve porostlé trny",
                    "ostružiník je souplodí peckoviček", "šípek je souplodí nažek"},
         .theoryFrom = 16,
         .questions = join({
             {plant(1, fromSlot(5), fromSlot(2), fromSlot(10))},
             plantQuestions2to14(),
             // clang-format off
             {plant(15, literal("pryšec kolovratec"), literal("lilie zlatohlávek"), literal("komonice lékařská")),
              theory(16, "16. otázka - které známé podčeledi zahrnuje čeleď růžovitých?", "jabloňovité a mandloňovité", "hruškovité a jabloňovité", "slivoňovité a jahodovité", "slivoňovité a malinovité"),
              theory(17, "17. otázka - růžovité rostliny jsou:", "keře, polokeře i byliny", "jen keře", "byliny a keře", "byliny a polokeře"),
              theory(18, "18. otázka - vyber, co je znakem růžovitých dřevin?", "stonky a větve s trny", "obsah silic a alkoholu", "silně jedovaté látky", "žahavé chlupy"),
              theory(19, "19. otázka - co je plodem ostružiníku a maliníku?", "souplodí peckoviček", "plodenství peckoviček", "souplodí nažek", "souplodí bobulí"),
              theory(20, "20. poslední otázka - co je plodem růže šípkové?", "souplodí nažek", "souplodí malviček", "tobolky", "peckovice")},
             // clang-format on
         }),
         .focusFirst = true},
    };
}

}  // namespace

// The order of the groups is the order in which choiceTest searches and in which the two list
// functions at the end collect their names.
const std::vector<ChoiceTest>& choiceTests() {
    // Each row gives what its test changes; the defaults are the twenty-question design.
    static const std::vector<ChoiceTest> t =
        join<ChoiceTest>({familyTests(), poolTests(), letterTests(), shortTests(), sporeTests()});
    // The table is const and never grows after it is built, so pointers into it, such as those
    // choiceTest returns, stay valid until the program ends.
    return t;
}

// A linear search with an exact, case-sensitive comparison. If two rows had the same form, the
// later one could never be reached.
const ChoiceTest* choiceTest(const QString& form) {
    for (const ChoiceTest& t : choiceTests())
        if (form == QLatin1String(t.form)) return &t;
    // A form without a row is an ordinary result here, so callers have to test for null before
    // using the row.
    return nullptr;
}

// The slot whose text is the right answer to question k. The number must lie between 1 and the
// number of questions; it is not checked, and 0 would turn into a huge index.
int askedSlot(const ChoiceTest& t, int k) {
    const ChoiceQuestion& q = t.questions[size_t(k - 1)];
    // A nonzero asks names the slot directly, which a question needs when its right option is a
    // literal without a slot of its own. Otherwise the slot comes from the right option: right 3
    // reads options[2].
    return q.asks ? q.asks : q.options[size_t(q.right - 1)].slot;
}

// Writes only the slots the test uses and clears none, so an array used again for another test
// keeps old texts in the remaining places. The array has 31 places, so the highest usable slot is
// 30.
void storeAnswerSlots(const ChoiceTest& t, int variant, std::array<QString, 31>& answers) {
    // Theory answers do not depend on the variant. In the borage test theoryFrom is 7, so the
    // second answer, "nápadné chlupy", goes to slot 8.
    for (size_t i = 0; i < t.theory.size(); ++i)
        answers[size_t(t.theoryFrom) + i] = QString::fromUtf8(t.theory[i]);
    // Tests without an order table, or a variant outside 1 to 7, end here with the theory answers
    // already stored and the plant slots untouched.
    if (!t.order || variant < 1 || variant > 7) return;
    const OrderTable& o = *t.order;
    for (int c = 0; c < o.width; ++c) {
        // Without a slotOf list the columns fill slots 1, 2, 3 and so on; with one, a column can
        // fill any slot. This loop runs after the theory loop, so a slot named in both would end
        // up with the plant.
        const int slot = o.slotOf ? o.slotOf[c] : c + 1;
        // The cells lie row after row, one row for each variant. With width 6, variant 3 and
        // column 2 the index is 2 * 6 + 2 = 14.
        const int position = o.cells[(variant - 1) * o.width + c];
        // Positions count from 1 and must not exceed the pool size, so an order table has to be
        // changed together with its pool. Position 4 of the borage pool is "brutnák lékařský".
        answers[size_t(slot)] = QString::fromUtf8(t.pool[size_t(position - 1)]);
    }
}

QString frameCaption(const ChoiceTest& t, int k) {
    const ChoiceQuestion& q = t.questions[size_t(k - 1)];
    // Theory questions and the fixed tests bring a caption that already includes the number, so
    // none is put in front.
    if (q.caption) return QString::fromUtf8(q.caption);
    return QString::number(k) + ". otázka - jak se nazývá rostlina na obrázku?";
}

// The last question has a closing word of its own and no count. The others may add the total:
// question 3 of 12 with titleOf "z" gives "3. ", the title word and " z 12".
QString messageTitle(const ChoiceTest& t, int k) {
    const QString number = QString::number(k) + ". ";
    if (k == questionCount(t)) return number + QString::fromUtf8(t.lastTitleWord);
    const QString title = number + QString::fromUtf8(t.titleWord);
    // A null titleOf leaves the total out, so the title ends after the title word.
    if (!t.titleOf) return title;
    return title + " " + QString::fromUtf8(t.titleOf) + " " + QString::number(questionCount(t));
}

// The picture of a plant question follows from the right answer, so it changes with the variant
// without any table of its own.
QString questionPicture(const ChoiceTest& t, int k, const std::array<QString, 31>& answers) {
    const ChoiceQuestion& q = t.questions[size_t(k - 1)];
    if (q.picture) return QString::fromUtf8(q.picture);
    // The pool text doubles as the file name: "mák vlčí" loads "mák vlčí.jpg". Renaming a plant in
    // a pool therefore means renaming its picture as well.
    return answers[size_t(askedSlot(t, k))] + ".jpg";
}

// The bare text of option o, without a letter, whatever the kind of test.
QString optionText(const ChoiceTest& t, int k, int o, const std::array<QString, 31>& answers) {
    const ChoiceOption& opt = t.questions[size_t(k - 1)].options[size_t(o - 1)];
    // An option without literal text takes the plant or theory answer that storeAnswerSlots put
    // into its slot.
    if (!opt.text) return answers[size_t(opt.slot)];
    const QString text = QString::fromUtf8(opt.text);
    // A literal caption of a fixed-letter test carries its letter; the text is what follows.
    return t.kind == ChoiceKind::FixedLetter ? text.mid(3) : text;
}

// What the option shows on screen. It differs from optionText only in fixed-letter tests, where a
// letter stands in front.
QString optionCaption(const ChoiceTest& t, int k, int o, const std::array<QString, 31>& answers) {
    const ChoiceOption& opt = t.questions[size_t(k - 1)].options[size_t(o - 1)];
    if (t.kind != ChoiceKind::FixedLetter) return optionText(t, k, o, answers);
    // The literal already contains its letter, so adding one here would show it twice.
    if (opt.text) return QString::fromUtf8(opt.text);
    // The letter follows from the option number: option 2 gives "B) " and the name. This prefix is
    // three characters long, the same length optionText cuts from a literal.
    return QChar(u'A' + (o - 1)) + QStringLiteral(") ") + answers[size_t(opt.slot)];
}

// The text for the right answer, also used by missedLine when a question has no line of its own.
QString answerText(const ChoiceTest& t, int k, const std::array<QString, 31>& answers) {
    const ChoiceQuestion& q = t.questions[size_t(k - 1)];
    if (q.answer) return QString::fromUtf8(q.answer);
    // Read from the slot and not from the option, so the wording of a theory answer can be fuller
    // than that of the option.
    return answers[size_t(askedSlot(t, k))];
}

// A line set in the question is used as it stands and has to contain its own number. Otherwise the
// line is built: question 9 with the answer "pětičetné" gives "9) pětičetné".
QString missedLine(const ChoiceTest& t, int k, const std::array<QString, 31>& answers) {
    const ChoiceQuestion& q = t.questions[size_t(k - 1)];
    if (q.missed) return QString::fromUtf8(q.missed);
    return QString::number(k) + ") " + answerText(t, k, answers);
}

// Gathers the pool names of all tests, each once and in order of first appearance. Plants that
// occur only as literal options are left out, since they are never the name behind a slot.
QStringList choicePlantNames() {
    QStringList out;
    for (const ChoiceTest& t : choiceTests())
        for (const char* name : t.pool)
            if (!out.contains(QString::fromUtf8(name))) out << QString::fromUtf8(name);
    return out;
}

// Lists only pictures set in the questions, as written and with any folder. Those derived from a
// plant name are not included; they follow from choicePlantNames with ".jpg" added. A picture
// shared by many questions, such as "otaznik.jpg", appears once.
QStringList choiceQuestionPictures() {
    QStringList out;
    for (const ChoiceTest& t : choiceTests())
        for (const ChoiceQuestion& q : t.questions)
            if (q.picture && !out.contains(QString::fromUtf8(q.picture)))
                out << QString::fromUtf8(q.picture);
    return out;
}

}  // namespace quizzes
