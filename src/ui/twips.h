#pragma once
// Layouts are given in twips: 15 twips are one pixel at 96 dpi. Qt scales pixels for
// high-density screens itself.

#include <cmath>

namespace ui {

constexpr int kTwipsPerPixel = 15;

inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline int toTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

}  // namespace ui
