/*
 * Draws random numbers and indexes for the games. The index functions go through gameRandom, which
 * asks the source set by setGameRandomSource or, when that is empty, the seeded generator.
 */
#include "games/menu/game_random.h"

#include <algorithm>
#include <random>

namespace games {

namespace {

std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}

double seeded() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace

double gameRandom() {
    return source() ? source()() : seeded();
}

void setGameRandomSource(std::function<double()> s) {
    source() = std::move(s);
}

// Needs n of at least 1. With n = 15, a draw of 0.5 gives int(7.5) = 7, and 1.0 is held at 14.
int drawIndex(int n) {
    // A source that returns 1.0 would step out of the range.
    return std::min(n - 1, int(n * gameRandom()));
}

std::vector<int> drawDistinct(int n, int count) {
    std::vector<int> drawn;
    while (int(drawn.size()) < count) {
        const int i = drawIndex(n);
        if (std::find(drawn.begin(), drawn.end(), i) == drawn.end()) drawn.push_back(i);
    }
    return drawn;
}

}  // namespace games
