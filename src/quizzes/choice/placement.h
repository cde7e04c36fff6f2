#pragma once
// Random answer placement: before each question the four options move to a random
// arrangement over the four places of the option grid; the letters stay where they are.

#include <array>

namespace quizzes {

// One place of the option grid, in twips inside the option panel.
struct OptionPlace {
    int left;
    int top;
};
inline constexpr std::array<OptionPlace, 4> kOptionPlaces = {{
    {480, 120},   // A)
    {480, 600},   // B)
    {4200, 120},  // C)
    {4200, 600},  // D)
}};

// d[p] is the option (1..4) that goes to place p + 1. Every arrangement is equally likely;
// each place takes one draw of the shared random source among the options still free, so a
// source that repeats itself still ends after four draws.
std::array<int, 4> drawArrangement();

}  // namespace quizzes
