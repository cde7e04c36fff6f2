#pragma once
// Layouts are given in twips: 15 twips are one pixel at 96 dpi. Qt scales pixels for
// high-density screens itself.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ui {

constexpr int kTwipsPerPixel = 15;

// Twips are reckoned in 64 bits: a position far off the screen times 15 does not fit 32.
// A result that becomes a property stops at the limits of int.
constexpr int saturatedTwips(std::int64_t twips) {
    return static_cast<int>(std::clamp<std::int64_t>(twips, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
constexpr int toTwips(int pixels) {
    return saturatedTwips(std::int64_t{pixels} * kTwipsPerPixel);
}

}  // namespace ui
