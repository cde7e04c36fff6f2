#pragma once
// The start of a custom test: a saved test or a random set of catalogue plants read into the
// window's hidden test item list, 20 distinct positions drawn from it, and the answer slots
// of the run filled in the drawn order.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ui {
class Form;
}

namespace quizzes::custom {

// The fixed name of a random test in the multiple-choice and type-ahead tests.
inline constexpr const char* kRandomTestName = "Náhodný test";

// `count` distinct entries of `candidates` in random order. Each draw takes one of the
// entries still free from the shared random source, so the draw ends after `count` draws
// whatever the source gives. Fewer candidates than `count`: all of them, drawn.
std::vector<int> drawPositions(const std::vector<int>& candidates, int count);

// START with the test selected in File1: reads it into List1, names the custom test after it,
// refuses one of fewer than 20 lines (with `tooShort`, none: the common refusal) and warns of
// more when `warnLonger`, then fills answer slots 1 to 20 from the first 20 lines in random
// order. `named` runs once the custom test is named, before the count is checked. False, with
// its message, when the test does not start.
bool startSelected(ui::Form& w, const char* tooShort = nullptr, bool warnLonger = true,
                   const std::function<void()>& named = {});
// START with a random set: the whole catalogue into List1 and 20 of its non-empty entries
// into the answer slots; the custom test becomes `name`. A catalogue file that is missing, or
// fewer than 20 plants in all, refuses the start.
bool startRandom(ui::Form& w, const QString& name = QString::fromUtf8(kRandomTestName));

// The message of a test set or first picture that is not there.
void setNotFoundBox();

}  // namespace quizzes::custom
