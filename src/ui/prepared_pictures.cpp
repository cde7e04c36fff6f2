#include "ui/prepared_pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <future>
#include <map>
#include <mutex>
#include <utility>

namespace ui {

namespace {

struct Key {
    QString path;
    int width = 0;
    int height = 0;
    bool operator<(const Key& o) const {
        return std::tie(path, width, height) < std::tie(o.path, o.width, o.height);
    }
};

// What the file was when its decoding started: a file replaced meanwhile is read anew.
struct Prepared {
    std::shared_future<QImage> image;
    QDateTime modified;
    qint64 size = 0;
};

std::mutex& guard() {
    static std::mutex m;
    return m;
}

std::map<Key, Prepared>& prepared() {
    static std::map<Key, Prepared> p;
    return p;
}

Key keyOf(const QString& path, const QSize& cover) {
    return {QFileInfo(path).absoluteFilePath(), cover.isEmpty() ? 0 : cover.width(),
            cover.isEmpty() ? 0 : cover.height()};
}

}  // namespace

QImage decodeCovering(const QString& path, const QSize& area) {
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || area.isEmpty()) return QImage();
    const QSize scaled = size.scaled(area, Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(scaled);
    reader.setScaledClipRect(QRect((scaled.width() - area.width()) / 2,
                                   (scaled.height() - area.height()) / 2, area.width(),
                                   area.height()));
    return reader.read();
}

void preparePicture(const QString& path, const QSize& cover) {
    const QFileInfo file(path);
    if (!file.isFile()) return;
    const Key key = keyOf(path, cover);
    std::lock_guard lock(guard());
    if (prepared().count(key)) return;
    // QImage and QImageReader may be used from any thread; the pixmap is made by the taker.
    auto decode = [path = key.path, cover]() {
        return cover.isEmpty() ? QImageReader(path).read() : decodeCovering(path, cover);
    };
    prepared()[key] = {std::async(std::launch::async, std::move(decode)).share(),
                       file.lastModified(), file.size()};
}

std::optional<QImage> takePreparedPicture(const QString& path, const QSize& cover) {
    Prepared p;
    {
        std::lock_guard lock(guard());
        auto it = prepared().find(keyOf(path, cover));
        if (it == prepared().end()) return std::nullopt;
        p = std::move(it->second);
        prepared().erase(it);
    }
    const QFileInfo file(path);
    QImage image = p.image.get();
    if (image.isNull() || file.lastModified() != p.modified || file.size() != p.size)
        return std::nullopt;
    return image;
}

}  // namespace ui
