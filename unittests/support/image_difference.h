#pragma once
// How far two pictures of one size lie apart: the largest difference of one channel (red,
// green, blue or alpha) over all their pixels; 255 when their sizes differ.

#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace testing {

inline int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 255;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

}  // namespace testing
