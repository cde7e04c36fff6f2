#include "shell/start/banded_photo.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <csetjmp>
#include <cstdio>
#include <cstring>

extern "C" {
#include <jpeglib.h>
}

namespace shell {

namespace {

// Rows decoded and painted at a time: a band of a full-screen photo is a few hundred kB.
constexpr int kBandRows = 32;

struct ErrorJump : jpeg_error_mgr {
    std::jmp_buf jump;
};

extern "C" void leaveOnError(j_common_ptr info) {
    std::longjmp(static_cast<ErrorJump*>(info->err)->jump, 1);
}

extern "C" void stayQuiet(j_common_ptr) {}

// One decoding of the bytes. Every libjpeg call that can fail runs inside `run`, which
// returns false when one did; no C++ object lives in the frames a failure jumps over.
class Decoding {
  public:
    explicit Decoding(const QByteArray& bytes) {
        info_.err = jpeg_std_error(&error_);
        error_.error_exit = leaveOnError;
        error_.output_message = stayQuiet;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
    }
    ~Decoding() { jpeg_destroy_decompress(&info_); }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    template <class Step>
    bool run(Step&& step) {
        if (setjmp(error_.jump)) return false;
        step(info_);
        return true;
    }

  private:
    jpeg_decompress_struct info_{};
    ErrorJump error_{};
};

// An orientation written by the camera: the reader may turn the photo by it, so such a file
// is decoded the reader's way.
bool hasExif(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= 4 &&
            std::memcmp(m->data, "Exif", 4) == 0)
            return true;
    return false;
}

}  // namespace

std::optional<BandedPhoto> BandedPhoto::open(const QString& path, const QSize& area) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return fromBytes(file.readAll(), area);
}

std::optional<BandedPhoto> BandedPhoto::fromBytes(QByteArray bytes, const QSize& area) {
    if (area.isEmpty() || bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    QSize size;
    bool plain = false;
    {
        Decoding d(bytes);
        const bool read = d.run([&](jpeg_decompress_struct& info) {
            jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
            (void)jpeg_read_header(&info, TRUE);
            size = QSize(int(info.image_width), int(info.image_height));
            plain = info.num_components == 3 &&
                    (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB) &&
                    !hasExif(info);
        });
        if (!read || !plain || size.isEmpty()) return std::nullopt;
    }
    // What the reader decodes to cover the area: the photo at this size, unscaled.
    if (size.scaled(area, Qt::KeepAspectRatioByExpanding) != size) return std::nullopt;
    const QPoint offset((size.width() - area.width()) / 2, (size.height() - area.height()) / 2);
    return BandedPhoto(std::move(bytes), area, offset, size.width());
}

bool BandedPhoto::paint(QPainter& painter, const QRect& rect) const {
    const QRect wanted = rect.intersected(QRect(QPoint(0, 0), area_));
    if (wanted.isEmpty()) return true;
    const int first = offset_.y() + wanted.top();  // rows of the photo
    const int last = offset_.y() + wanted.bottom();
    const QRect columns(offset_.x() + wanted.left(), 0, wanted.width(), kBandRows);
    // Made before the decoding begins: nothing is made or freed in the frames a failure of the
    // decoder jumps over.
    QImage band(width_, kBandRows, QImage::Format_RGB32);
    if (band.isNull()) return false;
    JSAMPROW rows[kBandRows];
    for (int i = 0; i < kBandRows; ++i) rows[i] = band.scanLine(i);
    Decoding d(bytes_);
    return d.run([&](jpeg_decompress_struct& info) {
        (void)jpeg_read_header(&info, TRUE);
        // Four bytes a pixel, alpha 0xFF: QImage::Format_RGB32 as it lies in memory.
        info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        (void)jpeg_start_decompress(&info);
        if (first > 0) (void)jpeg_skip_scanlines(&info, JDIMENSION(first));
        while (int(info.output_scanline) <= last) {
            const int top = int(info.output_scanline);
            const int wantedRows = qMin(kBandRows, last + 1 - top);
            int got = 0;
            while (got < wantedRows) {
                const int read =
                    int(jpeg_read_scanlines(&info, rows + got, JDIMENSION(wantedRows - got)));
                if (read == 0) break;  // the decoder gives no more
                got += read;
            }
            if (got == 0) break;
            painter.drawImage(QPoint(wanted.left(), top - offset_.y()), band,
                              columns.adjusted(0, 0, 0, got - kBandRows));
        }
        jpeg_abort_decompress(&info);
    });
}

}  // namespace shell
