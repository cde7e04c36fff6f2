#pragma once
// The games' one random source: a generator seeded once at the first draw, not reseeded from
// the clock before every draw (a reseed within one clock tick would repeat the last value).
// Tests put a source of their own in its place.

#include <functional>
#include <vector>

namespace games {

// A number in [0, 1).
double gameRandom();
void setGameRandomSource(std::function<double()> source);  // empty: the seeded generator

// The integer part of n × r.
int drawIndex(int n);
// `count` different indexes of 0 .. n − 1 in draw order: a value drawn before is drawn again.
// Needs count <= n.
std::vector<int> drawDistinct(int n, int count);

}  // namespace games
