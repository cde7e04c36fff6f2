#pragma once
// The multiple-choice tests: one row each of what the shared window changes. A row holds the
// test's texts, its plant pool and theory answers, its order table and its questions, and the
// few ways a window departs from the common design.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "quizzes/choice/choice_orders.h"

namespace quizzes {

enum class ChoiceKind {
    Standard,     // options placed at random before every question, Option1 right
    Pool26,       // the same over the 26-name order table; questions 17-20 ask slots 30-27
    FixedLetter,  // options never move, captions carry their letter, the right place is fixed
    FixedOrder,   // no pool and no order picker: every text is fixed, so are the missed lines
    TypeAhead,    // no options: the name typed marks the answer in the whole catalogue
};

// One option of a question: the text of an answer slot, or a literal text (in fixed-letter
// tests a literal is the whole caption, letter included).
struct ChoiceOption {
    int slot = 0;
    const char* text = nullptr;
};
constexpr ChoiceOption fromSlot(int slot) {
    return {.slot = slot};
}
constexpr ChoiceOption literal(const char* text) {
    return {.text = text};
}

struct ChoiceQuestion {
    std::array<ChoiceOption, 4> options;  // Option1 .. Option4
    int right = 1;                        // the right option
    // The answer slot whose text the wrong message and the missed list show; 0: the slot of
    // the right option.
    int asks = 0;
    const char* picture = nullptr;  // under soubory/; none: the photo of the asked plant
    const char* caption = nullptr;  // of Frame1; none: the plant question's caption
    const char* answer = nullptr;   // fixed-order tests: the answer the wrong message shows
    const char* missed = nullptr;   // fixed-order tests: the fixed missed-list line
};

// A decorative photo of the introduction, a design picture drawn by the program.
struct IntroPhoto {
    const char* name = nullptr;  // none: no photo at this place
    int left = 0;
    int top = 1440;
    int width = 1455;
    int height = 1095;
};

inline constexpr std::array<IntroPhoto, 4> kFourPhotos = {{
    {.name = "Picture3", .left = 2280},
    {.name = "Picture5", .left = 3840},
    {.name = "Picture7", .left = 5400},
    {.name = "Picture8", .left = 6960},
}};

// A test on the teacher's own tests or a random catalogue set: its start screen lists the
// saved tests, and START draws the 20 answer slots from the chosen set.
struct CustomSet {
    const char* selectedCaption = nullptr;  // followed by the test's file name; none: no custom set
    const char* randomCaption = nullptr;
    const char* introTitle = "A,B,C,D ... a co je správně??";  // Label36
    // The refusal of a test of fewer than 20 items; none: the common one.
    const char* shortTest = nullptr;
    bool warnLonger = true;  // a test of more than 20 items says that only 20 are played
    // The touch form: maximised with its panels centred, no menu and no teacher buttons, the
    // start screen on a panel of its own, the options in one column with the chosen one
    // highlighted; it goes back to what lies beneath, never to the test menu. A START whose
    // first photo is missing ends there and can be pressed again.
    bool tablet = false;
};

struct ChoiceTest {
    const char* form;                   // window name
    const char* caption;                // window title
    const char* heading;                // Label1
    const char* testName;               // last field of the result line, leading blank included
    std::vector<const char*> pool{};    // plant names, positions 1..P
    std::vector<const char*> theory{};  // theory answers, stored from slot `theoryFrom`
    int theoryFrom = 0;                 // answer slot of the first theory answer
    std::vector<ChoiceQuestion> questions{};   // questions 1..N
    const OrderTable* order = &kOrder15Table;  // none in fixed-order tests
    ChoiceKind kind = ChoiceKind::Standard;
    int step = 5;      // score bar step of a right answer, and the progress per question
    int lastStep = 0;  // the step of the last question; 0: `step`
    const char* titleOf =
        "ze";  // message titles "1. otázka ze 20", "1. otázka z 10"; none: "1. otázka"
    const char* titleWord = "otázka";               // of every message title but the last
    const char* lastTitleWord = "poslední otázka";  // of the last question's
    const char* postName = nullptr;                 // druh of the on-line post; none: the test name
    const char* missed = "Seznam odpovědí, které jsi nevěděl:";  // Frame22
    const char* picker = "Timer2";                               // order picker
    const char* cover = "Timer3";                                // cover timer
    const char* coverPicture = "Picture2";
    const char* optionPanel = "Picture9";
    int optionWidth = 3100;
    int resultsHeight = 8535;  // Frame21
    bool focusFirst = false;  // START focuses Command2 before it loads the first picture
    std::array<IntroPhoto, 4> photos = kFourPhotos;
    // The same name offered twice counts as right under either copy; off, only the right
    // option does.
    bool sameNameRight = true;
    // A custom set: the result line's test name is the custom test name and `testName`.
    CustomSet custom{};
};

inline bool isCustomSet(const ChoiceTest& t) {
    return t.custom.selectedCaption != nullptr;
}

const std::vector<ChoiceTest>& choiceTests();
const ChoiceTest* choiceTest(const QString& form);

inline int questionCount(const ChoiceTest& t) {
    return int(t.questions.size());
}

// The answer slot that question k (1-based) asks.
int askedSlot(const ChoiceTest& t, int k);
// Stores what START stores under order variant v (1..7): the theory answers, then the pool
// names by the order table. Slots the test does not use keep their text.
void storeAnswerSlots(const ChoiceTest& t, int variant, std::array<QString, 31>& answers);

// Captions and message titles that depend on the question number.
QString frameCaption(const ChoiceTest& t, int k);
QString messageTitle(const ChoiceTest& t, int k);
// The file under soubory/ that question k shows, given the run's answer slots.
QString questionPicture(const ChoiceTest& t, int k, const std::array<QString, 31>& answers);
// The plain text of option `o` (1..4) of question k, and its caption (letter in front in
// fixed-letter tests).
QString optionText(const ChoiceTest& t, int k, int o, const std::array<QString, 31>& answers);
QString optionCaption(const ChoiceTest& t, int k, int o, const std::array<QString, 31>& answers);
// What the wrong message and the missed list name for question k.
QString answerText(const ChoiceTest& t, int k, const std::array<QString, 31>& answers);
QString missedLine(const ChoiceTest& t, int k, const std::array<QString, 31>& answers);

// Every plant name of the pools, each once, in table order (each has its photo).
QStringList choicePlantNames();
// Every other picture the questions show, under soubory/ ("otaznik.jpg", ...).
QStringList choiceQuestionPictures();

}  // namespace quizzes
