#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace ui {

inline QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}
// A colour given as the decimal number of the original (red in the low byte).
inline QColor fromOle(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
// A colour of a table written 0xRRGGBB.
inline QColor fromRgb(unsigned rgb) {
    return QColor(QRgb(rgb));
}
inline QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace ui
