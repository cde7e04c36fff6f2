#pragma once
// How plainly the focus shows on a control: the pixels of its picture that change by a clear
// contrast (red, green and blue differences adding up to 150 or more) when the focus leaves it,
// per pixel of its outline. A 1-px frame of full contrast all round is about 1.0, a 2-px one
// about 2.0.

#include <QImage>
#include <cstdlib>

namespace testing {

inline double focusMeasure(const QImage& with, const QImage& without) {
    if (with.isNull() || with.size() != without.size()) return 0;
    const QImage a = with.convertToFormat(QImage::Format_RGB32);
    const QImage b = without.convertToFormat(QImage::Format_RGB32);
    qint64 changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                    std::abs(qBlue(p[x]) - qBlue(q[x])) >=
                150)
                ++changed;
    }
    const int outline = 2 * (a.width() + a.height()) - 4;
    return outline > 0 ? double(changed) / outline : 0;
}

}  // namespace testing
