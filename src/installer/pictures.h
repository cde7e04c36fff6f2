#pragma once
// The installer's own pictures, drawn rather than delivered: the welcome window's background
// and the band along the bottom of the installation windows. Sizes in pixels.

#include <QPixmap>

namespace installer {

QPixmap welcomeBackground(int width, int height);
QPixmap pictureBand(int width, int height);

}  // namespace installer
