#pragma once
// Builders of the table's rows and the groups of rows, one file each; choiceTests() joins them.

#include <initializer_list>
#include <vector>

#include "quizzes/choice/choice_table.h"

namespace quizzes::rows {

// Short names for the long tables: an answer slot, a literal text.
inline ChoiceOption s(int slot) {
    return fromSlot(slot);
}
inline ChoiceOption t(const char* text) {
    return literal(text);
}

// A plant question: Option1 the asked slot, then the three other options.
inline ChoiceQuestion plant(int slot, ChoiceOption b, ChoiceOption c, ChoiceOption d,
                            const char* caption = nullptr) {
    return {.options = {fromSlot(slot), b, c, d}, .caption = caption};
}

// A theory question over the question-mark picture; Option1 is right and the wrong message
// names the theory answer of slot `asks`.
inline ChoiceQuestion theory(int asks, const char* caption, ChoiceOption a, ChoiceOption b,
                             ChoiceOption c, ChoiceOption d, const char* picture = "otaznik.jpg") {
    return {.options = {a, b, c, d}, .asks = asks, .picture = picture, .caption = caption};
}
inline ChoiceQuestion theory(int asks, const char* caption, const char* a, const char* b,
                             const char* c, const char* d, const char* picture = "otaznik.jpg") {
    return theory(asks, caption, literal(a), literal(b), literal(c), literal(d), picture);
}

// A question of a fixed-letter test: the four places A-D and the right one (1..4).
inline ChoiceQuestion lettered(ChoiceOption a, ChoiceOption b, ChoiceOption c, ChoiceOption d,
                               int right) {
    return {.options = {a, b, c, d}, .right = right};
}

template <typename T = ChoiceQuestion>
std::vector<T> join(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Questions 2 to 12 of the twenty-question plant tests, the same in all of them.
const std::vector<ChoiceQuestion>& plantQuestions2to12();

inline constexpr const char* kLastPlantCaption =
    "20. poslední otázka - jak se nazývá rostlina na obrázku?";

std::vector<ChoiceTest> poolTests();    // the pool-of-26 tests
std::vector<ChoiceTest> letterTests();  // the fixed-letter tests
std::vector<ChoiceTest> shortTests();   // the ten-, twelve- and fifteen-question tests
std::vector<ChoiceTest> sporeTests();   // the fixed-order tests

}  // namespace quizzes::rows
