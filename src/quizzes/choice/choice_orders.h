#pragma once
// The question orders of the multiple-choice tests: row v of a table holds, for each answer
// slot it fills, the pool position whose name START stores there under order variant v + 1.

namespace quizzes {

struct OrderTable {
    int width;                    // pool positions per row
    const int* cells;             // 7 rows of `width`
    const int* slotOf = nullptr;  // the answer slot of each column; none: 1..width
};

// The 15-name table of the legume, crucifer, rose and Lamiaceae tests.
inline constexpr int kOrder15[7][15] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {7, 5, 11, 3, 8, 14, 1, 15, 12, 13, 6, 10, 2, 4, 9},
    {13, 11, 14, 15, 2, 7, 5, 8, 4, 10, 1, 3, 6, 12, 9},
    {3, 7, 10, 1, 15, 9, 12, 2, 6, 5, 4, 14, 11, 8, 13},
    {9, 2, 14, 7, 8, 4, 12, 5, 10, 1, 6, 13, 3, 15, 11},
    {5, 4, 3, 2, 1, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6},
    {11, 12, 13, 14, 15, 6, 8, 7, 10, 9, 1, 2, 3, 4, 5},
};
inline constexpr OrderTable kOrder15Table{.width = 15, .cells = &kOrder15[0][0]};

}  // namespace quizzes
