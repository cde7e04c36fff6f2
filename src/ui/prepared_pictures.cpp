#include "ui/prepared_pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "ui/controls.h"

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

std::atomic<int> decodes{0};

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
    ++decodes;
    return reader.read();
}

int coveringDecodes() {
    return decodes;
}

QString coveringCacheKey(const QString& path, const QSize& area) {
    const QFileInfo file(path);
    return QStringLiteral("flavinka-cover:%1:%2:%3:%4x%5")
        .arg(file.absoluteFilePath())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.size())
        .arg(area.width())
        .arg(area.height());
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

namespace {
// Threads kept for the loads' decoding: a thread of its own for each picture would cost more
// than some pictures take to decode. They end with the program, not after it, and before
// the prepared pictures their work may take from.
QThreadPool& decoders() {
    (void)guard();
    (void)prepared();
    static QThreadPool pool;
    static const bool sized =
        (pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount())), true);
    (void)sized;
    return pool;
}

// One file at one area, decoded once for every box of the load that shows it.
struct LoadedFile {
    QString path;
    QSize area;
    QString cacheKey;
    std::shared_future<QImage> decoding;  // valid while a worker decodes it
    QPixmap picture;
    bool done = false;
};
}  // namespace

struct PictureLoads::Batch {
    std::vector<LoadedFile> files;
    struct Entry {
        QPointer<PictureBox> box;
        size_t file;
    };
    std::vector<Entry> entries;
    bool finished = false;

    static bool shows(const PictureBox* box) { return box && box->isVisibleTo(box->window()); }

    // Starts decoding `s` in a worker unless it is in the cache or decoding already.
    static void start(LoadedFile& s) {
        if (s.done || s.decoding.valid()) return;
        if (QPixmapCache::find(s.cacheKey, &s.picture)) {
            s.done = true;
            return;
        }
        auto done = std::make_shared<std::promise<QImage>>();
        s.decoding = done->get_future().share();
        decoders().start([done, path = s.path, area = s.area] {
            QImage image;
            try {
                std::optional<QImage> ready = takePreparedPicture(path, area);
                image = ready ? std::move(*ready) : decodeCovering(path, area);
            } catch (const std::exception&) {
                // No memory for it: the box stays empty, as for a picture that cannot be read.
            }
            done->set_value(std::move(image));
        });
    }

    const QPixmap& take(LoadedFile& s) {
        start(s);
        if (!s.done) {
            QImage image = s.decoding.get();
            s.decoding = {};
            if (!image.isNull()) {
                s.picture = QPixmap::fromImage(std::move(image));
                QPixmapCache::insert(s.cacheKey, s.picture);
            }
            s.done = true;
        }
        return s.picture;
    }

    // The boxes that show now decode side by side, not one after the other as each shows.
    void startShowing() {
        for (const Entry& e : entries)
            if (shows(e.box)) start(files[e.file]);
    }

    QPixmap later(size_t entry) {
        startShowing();
        return take(files[entries[entry].file]);
    }
};

PictureLoads::PictureLoads() : batch_(std::make_shared<Batch>()) {}

PictureLoads::~PictureLoads() {
    finish();
}

void PictureLoads::cover(PictureBox& box, const QString& path) {
    if (!common::fileExists(path)) common::raiseMissing(path);
    const QSize area = box.size();
    const QString key = coveringCacheKey(path, area);
    std::vector<LoadedFile>& files = batch_->files;
    size_t file = 0;
    while (file < files.size() && files[file].cacheKey != key) ++file;
    if (file == files.size()) {
        // What loadPictureCovering would refuse is refused here, before any decoding.
        // A file whose header was read before, unchanged since (its key holds its time and
        // size), is not opened again: the panels out of sight are not in the picture cache.
        static QSet<QString> readable;
        QPixmap cached;
        if (area.isEmpty() || (!readable.contains(key) && !QPixmapCache::find(key, &cached) &&
                               !QImageReader(path).size().isValid()))
            throw common::RuntimeError(common::ErrInvalidPicture, "Invalid picture: " + path);
        readable.insert(key);
        files.push_back(LoadedFile{path, area, key, {}, {}, false});
    }
    const size_t entry = batch_->entries.size();
    batch_->entries.push_back({&box, file});
    // A box that shows decodes while the load goes on.
    if (Batch::shows(&box)) Batch::start(files[file]);
    // Pending until then: a picture the load sets on the box itself meanwhile takes its place.
    box.setPictureLater([batch = batch_, entry] { return batch->later(entry); });
}

void PictureLoads::finish() {
    Batch& b = *batch_;
    if (b.finished) return;
    b.finished = true;
    b.startShowing();
    for (const Batch::Entry& e : b.entries)
        if (Batch::shows(e.box)) (void)e.box->Picture();
}

}  // namespace ui
