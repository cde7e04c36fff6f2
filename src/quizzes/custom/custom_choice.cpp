/*
 * Describes three choice windows as rows of one table and registers each of them as a
 * ChoiceWindow. All three rows take the same twenty questions, and differ in captions, layout and
 * the kind of answering. The table and the question list are built on first use and then kept,
 * because the registered windows refer back to their rows.
 */
#include "quizzes/custom/custom_choice.h"

#include "core/window_ids.h"
#include "quizzes/choice/choice_rows.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/common/quiz_window.h"

namespace windows = core::windows;

namespace quizzes::custom {

using namespace quizzes::rows;

namespace {

// Option1 is always the asked slot; the other three by question. The type-ahead test asks
// the same slots and offers no options.
const std::vector<ChoiceQuestion>& twentyQuestions() {
    // Questions 2 to 12 come from the shared list; only 1 and 13 to 20 are spelled out here. For
    // example, plant(13, s(7), s(18), s(20)) asks slot 13 and offers slots 7, 18 and 20 beside it.
    // A change here reaches all three windows.
    static const std::vector<ChoiceQuestion> q = join({
        {plant(1, s(5), s(20), s(10))},
        plantQuestions2to12(),
        {
            plant(13, s(7), s(18), s(20)),
            plant(14, s(18), s(15), s(19)),
            plant(15, s(12), s(10), s(1)),
            plant(16, s(3), s(8), s(17)),
            plant(17, s(9), s(1), s(12)),
            plant(18, s(19), s(12), s(6)),
            plant(19, s(14), s(11), s(13)),
            plant(20, s(8), s(10), s(13), kLastPlantCaption),
        },
    });
    return q;
}

}  // namespace

const std::vector<ChoiceTest>& customChoiceTests() {
    // Must stay static and unchanged once registered: registerTestWindows() keeps a pointer to
    // each row and reads it whenever a window is created. Fields a row leaves out keep the
    // defaults of ChoiceTest, and those given must follow its declaration order.
    static const std::vector<ChoiceTest> rows = {
        {.form = windows::CustomChoiceTest,
         .caption = "Procvičovací test s výběrem správné odpovědi - 20 otázek",
         .heading = "Procvičovací testy s výběrem správné odpovědi:",
         .testName = "-výběr odpovědi",
         .questions = twentyQuestions(),
         .order = nullptr,
         .optionWidth = 3200,
         .sameNameRight = false,
         .custom = {.selectedCaption = "Procvičovací test s výběrem správné odpovědi - ",
                    .randomCaption = "Náhodný test s výběrem správné odpovědi"}},
        {.form = windows::CustomTypeAheadTest,
         .caption = "Procvičovací test s výběrem správné odpovědi",
         .heading = "Procvičovací testy s výběrem - \"našeptáváním\" správné odpovědi:",
         .testName = "-našeptávání",
         .questions = twentyQuestions(),
         .order = nullptr,
         .kind = ChoiceKind::TypeAhead,
         .titleOf = nullptr,
         .titleWord = "Otázka",
         .lastTitleWord = "Poslední otázka",
         .sameNameRight = false,
         .custom = {.selectedCaption = "Procvičovací test s našeptávačem - ",
                    .randomCaption = "Procvičovací náhodný test s našeptávačem",
                    .introTitle = "Vítej v procvičovacích testech...",
                    .shortTest = "Vybraný test neobsahuje minimálně 20 položek!",
                    .warnLonger = false}},
        // The same test on a touch screen: its results are those of the desktop form.
        {.form = windows::TabletChoiceTest,
         .caption = "Procvičovací test s výběrem správné odpovědi - 20 otázek",
         .heading = "Procvičovací testy s výběrem správné odpovědi:",
         .testName = "-výběr odpovědi",
         .questions = twentyQuestions(),
         .order = nullptr,
         .cover = "Timer2",
         .coverPicture = "Picture3",
         // Down to the bars, in front of the question panel, which it hides wholly.
         .resultsHeight = 10455,
         .sameNameRight = false,
         .custom = {.selectedCaption = "Procvičovací test s výběrem správné odpovědi - ",
                    .randomCaption = "Náhodný test s výběrem správné odpovědi",
                    .tablet = true}},
    };
    return rows;
}

// Builds the table if nobody has asked for it yet. A further row is registered without any change
// here, but needs a window name of its own.
void registerCustomChoiceTests(ui::FormRegistry& r) {
    registerTestWindows<ChoiceWindow>(r, customChoiceTests());
}

}  // namespace quizzes::custom
