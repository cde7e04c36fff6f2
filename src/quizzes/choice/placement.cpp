/*
 * Shuffles options 1 to 4 by drawing from a shrinking list.
 */
#include "quizzes/choice/placement.h"

#include <vector>

#include "quizzes/common/run_state.h"

namespace quizzes {

std::array<int, 4> drawArrangement() {
    std::vector<int> free = {1, 2, 3, 4};
    std::array<int, 4> d{};
    for (size_t p = 0; p < d.size(); ++p) {
        const int n = int(free.size());
        // The clamp keeps i a valid index even if rnd() returns 1.
        const int i = qBound(0, int(rnd() * n), n - 1);
        d[p] = free[size_t(i)];
        free.erase(free.begin() + i);
    }
    return d;
}

}  // namespace quizzes
