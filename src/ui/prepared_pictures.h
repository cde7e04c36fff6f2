#pragma once
// Pictures decoded ahead of time in a worker thread, while the user waits anyway (the splash):
// a later load of the same file, scaled the same way, takes the decoded picture instead of
// decoding it on the path the user waits on.

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace ui {

// Starts decoding `path` (scaled to cover `cover` as loadPictureCovering does, or whole when
// `cover` is empty). A missing file, or one already being prepared, is left alone.
void preparePicture(const QString& path, const QSize& cover = QSize());

// The picture prepared for `path` and `cover`, waiting for its decoding when it is still
// running; none when it was not prepared, could not be decoded, or the file has changed since.
// A prepared picture is taken once.
std::optional<QImage> takePreparedPicture(const QString& path, const QSize& cover = QSize());

// Decodes `path` scaled while reading to cover `area` with its proportions kept, the overflow
// cut off equally on both sides; a null image when it cannot be read.
QImage decodeCovering(const QString& path, const QSize& area);

}  // namespace ui
