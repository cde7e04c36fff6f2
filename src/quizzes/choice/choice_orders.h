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

// The 26-name table of the pool tests: columns for answer slots 1-16, then 21-30.
inline constexpr int kOrder26[7][26] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
    {8, 22, 10, 7, 1, 23, 6, 9, 3, 24, 2, 5, 21, 11, 17, 16, 25, 4, 14, 18, 26, 13, 19, 12, 15, 20},
    {24, 1, 17, 25, 2, 18, 26, 19, 7, 6, 20, 10, 9, 8, 21, 5, 14, 13, 22, 15, 4, 3, 23, 12, 16, 11},
    {16, 24, 18, 1, 17, 23, 11, 19, 2, 20, 12, 10, 9, 26, 4, 8, 3, 7, 22, 13, 6, 14, 25, 15, 5, 21},
    {5, 14, 26, 25, 4, 23, 24, 6, 7, 20, 3, 19, 2, 8, 12, 9, 21, 1, 13, 18, 10, 16, 22, 17, 11, 15},
    {9, 4, 3, 2, 1, 15, 14, 13, 12, 11, 10, 5, 8, 7, 6, 24, 16, 25, 19, 23, 21, 26, 20, 22, 17, 18},
    {26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
};
inline constexpr int kSlots26[26] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                     14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
inline constexpr OrderTable kOrder26Table{
    .width = 26, .cells = &kOrder26[0][0], .slotOf = kSlots26};

// The own tables of the shorter tests, over their plant questions only.
inline constexpr int kOrderBorage[7][6] = {
    {1, 2, 3, 4, 5, 6}, {6, 5, 1, 3, 2, 4}, {2, 5, 4, 6, 3, 1}, {5, 4, 2, 1, 3, 6},
    {4, 5, 2, 3, 1, 6}, {1, 6, 5, 4, 3, 2}, {3, 2, 4, 1, 6, 5}};
inline constexpr OrderTable kOrderBorageTable{.width = 6, .cells = &kOrderBorage[0][0]};

inline constexpr int kOrderNightshade[7][7] = {
    {1, 2, 3, 4, 5, 6, 7}, {6, 5, 1, 3, 7, 4, 2}, {2, 7, 4, 6, 3, 1, 5}, {5, 7, 2, 1, 3, 6, 4},
    {4, 5, 2, 3, 1, 7, 6}, {7, 6, 5, 4, 3, 2, 1}, {3, 2, 4, 1, 6, 5, 7}};
inline constexpr OrderTable kOrderNightshadeTable{.width = 7, .cells = &kOrderNightshade[0][0]};

inline constexpr int kOrderPoppy[7][4] = {{1, 2, 3, 4}, {2, 4, 1, 3}, {3, 1, 4, 2}, {4, 3, 2, 1},
                                          {3, 1, 2, 4}, {1, 2, 4, 3}, {3, 2, 4, 1}};
inline constexpr OrderTable kOrderPoppyTable{.width = 4, .cells = &kOrderPoppy[0][0]};

inline constexpr int kOrderButtercup[7][10] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {7, 5, 9, 3, 8, 4, 1, 6, 2, 10},
    {3, 1, 6, 9, 2, 7, 5, 8, 4, 10}, {8, 7, 10, 1, 5, 9, 4, 2, 6, 3},
    {9, 2, 6, 7, 3, 4, 8, 5, 10, 1}, {2, 1, 10, 9, 8, 7, 6, 5, 4, 3},
    {10, 4, 1, 8, 9, 6, 2, 3, 5, 7}};
inline constexpr OrderTable kOrderButtercupTable{.width = 10, .cells = &kOrderButtercup[0][0]};

inline constexpr int kOrderCarrot[7][12] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {7, 5, 11, 3, 8, 4, 1, 9, 12, 2, 6, 10},
    {12, 11, 9, 6, 2, 7, 5, 8, 4, 10, 1, 3}, {3, 7, 10, 1, 8, 9, 12, 2, 6, 5, 4, 11},
    {9, 2, 11, 7, 8, 4, 12, 5, 10, 1, 6, 3}, {5, 4, 3, 2, 1, 6, 8, 7, 12, 11, 10, 9},
    {11, 12, 3, 4, 5, 6, 8, 7, 10, 9, 1, 2}};
inline constexpr OrderTable kOrderCarrotTable{.width = 12, .cells = &kOrderCarrot[0][0]};

}  // namespace quizzes
