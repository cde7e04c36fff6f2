#pragma once
// A row of the multiple-choice table by its window name, and the answer slots START fills.

#include <QString>
#include <array>

#include "quizzes/choice/choice_table.h"

namespace testing {

inline const quizzes::ChoiceTest& row(const QString& form) {
    const quizzes::ChoiceTest* t = quizzes::choiceTest(form);
    if (!t) qFatal("no row %s", qPrintable(form));
    return *t;
}

inline std::array<QString, 31> answersOf(const quizzes::ChoiceTest& t, int variant) {
    std::array<QString, 31> answers;
    quizzes::storeAnswerSlots(t, variant, answers);
    return answers;
}

}  // namespace testing
