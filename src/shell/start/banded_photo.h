#pragma once
// A JPEG photo painted straight from the bytes of its file, a band of rows at a time: the
// window's own pixels are then the only decoded copy of it. For a photo that covers its area
// at its own size, the overflow cut off equally on both sides, the pixels are those the
// picture reader decodes for that area (ui::decodeCovering); any other photo is decoded whole.

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

namespace shell {

class BandedPhoto {
  public:
    // The photo of `path` shown over `area`; none when the file cannot be read, is no colour
    // JPEG, or would have to be scaled to cover the area.
    static std::optional<BandedPhoto> open(const QString& path, const QSize& area);
    // The same from the file's bytes.
    static std::optional<BandedPhoto> fromBytes(QByteArray bytes, const QSize& area);

    QSize area() const { return area_; }
    // Paints the part of the photo inside `rect` (in the area's coordinates) where it stands
    // in the area; false when the bytes cannot be decoded (nothing more is painted then).
    bool paint(QPainter& painter, const QRect& rect) const;

  private:
    BandedPhoto(QByteArray bytes, QSize area, QPoint offset, int width)
        : bytes_(std::move(bytes)), area_(area), offset_(offset), width_(width) {}
    QByteArray bytes_;
    QSize area_;
    QPoint offset_;  // where the area begins in the photo
    int width_ = 0;  // of the photo
};

}  // namespace shell
