#pragma once
// The viewer's own pictures, drawn rather than delivered: the program icon, the icon of a PDF
// document, the PDF reader's logo and the teaser of the mobile overview. Sizes in pixels.

#include <QPixmap>

namespace worksheets {

QPixmap programIcon(int size);
QPixmap documentIcon(int size);
QPixmap readerLogo(int size);
QPixmap mobileTeaser(int width, int height);

}  // namespace worksheets
