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
#include <iterator>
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

// One decoding ahead. It starts in a worker unless a load asks for the picture first: that load
// decodes it itself rather than wait for the workers to come to it.
struct Job {
    enum State { Waiting, Decoding, TakenOver };
    std::atomic<int> state{Waiting};
    std::promise<QImage> done;
    std::shared_future<QImage> image = done.get_future().share();
};

// What the file was when its decoding started: a file replaced meanwhile is read anew.
struct Prepared {
    std::shared_ptr<Job> job;
    QDateTime modified;
    qint64 size = 0;
    qint64 bytes = 0;    // decoded, as estimated for the windows' budget
    bool ahead = false;  // prepared for the windows a menu opens
    QString opening;     // prepared for this window's load, which is under way
};

std::mutex& guard() {
    static std::mutex m;
    return m;
}

std::map<Key, Prepared>& prepared() {
    static std::map<Key, Prepared> p;
    return p;
}

std::map<QString, PicturesAhead>& aheadOf() {
    static std::map<QString, PicturesAhead> a;
    return a;
}

// What each window's load showed the last time it ran, for a window that names nothing itself,
// and the loads under way (a load may open another window), each with what it has shown so far.
std::map<QString, std::vector<PictureAhead>>& shownLastTime() {
    static std::map<QString, std::vector<PictureAhead>> s;
    return s;
}
std::vector<std::pair<QString, std::vector<PictureAhead>>>& loadsUnderWay() {
    static std::vector<std::pair<QString, std::vector<PictureAhead>>> l;
    return l;
}

std::atomic<int> decodes{0};

Key keyOf(const QString& path, const QSize& cover) {
    return {QFileInfo(path).absoluteFilePath(), cover.isEmpty() ? 0 : cover.width(),
            cover.isEmpty() ? 0 : cover.height()};
}

QImage decodeKey(const Key& key) {
    if (key.width == 0) return QImageReader(key.path).read();
    return decodeCovering(key.path, QSize(key.width, key.height));
}

// Threads of their own for decoding ahead, below the UI thread's priority: a load's own decoding
// (decoders() below) never waits behind them. They end with the program, before the prepared
// pictures they give theirs to.
QThreadPool& aheadPool() {
    (void)guard();
    (void)prepared();
    static QThreadPool pool;
    static const bool set =
        (pool.setMaxThreadCount(2), pool.setThreadPriority(QThread::LowPriority), true);
    (void)set;
    return pool;
}

// Gives up a job no worker has begun; one being decoded ends unseen.
void letGo(Prepared& p) {
    int waiting = Job::Waiting;
    if (p.job->state.compare_exchange_strong(waiting, Job::TakenOver)) p.job->done.set_value({});
}

QThreadPool& decoders();

// Starts `key` under the guard, in the threads for decoding ahead, or with `opening` in the
// loads' own; false when it is there already.
bool startLocked(const Key& key, const QFileInfo& file, qint64 bytes, bool ahead,
                 const QString& opening = QString()) {
    if (prepared().count(key)) return false;
    auto job = std::make_shared<Job>();
    prepared()[key] = {job, file.lastModified(), file.size(), bytes, ahead, opening};
    // QImage and QImageReader may be used from any thread; the pixmap is made by the taker.
    (opening.isEmpty() ? aheadPool() : decoders()).start([job, key] {
        int waiting = Job::Waiting;
        if (!job->state.compare_exchange_strong(waiting, Job::Decoding)) return;
        QImage image;
        try {
            image = decodeKey(key);
        } catch (const std::exception&) {
            // No memory for it: the load decodes it itself.
        }
        job->done.set_value(std::move(image));
    });
    return true;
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

QPixmap keptDrawing(const QString& what, const QSize& size, const std::function<QPixmap()>& draw) {
    const QString key =
        QStringLiteral("flavinka-drawn:%1:%2x%3").arg(what).arg(size.width()).arg(size.height());
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    pm = draw();
    QPixmapCache::insert(key, pm);
    return pm;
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
    std::lock_guard lock(guard());
    startLocked(keyOf(path, cover), file, 0, false);
}

namespace {
// The decoding prepared for `path` and `cover`, taken out of the prepared ones: one a worker
// has begun (or finished) is given to wait for; one no worker has begun is taken over (none
// given back, the taker decodes it), as is one whose file has changed since.
std::optional<std::shared_future<QImage>> takeBegunDecoding(const QString& path,
                                                            const QSize& cover) {
    Prepared p;
    {
        std::lock_guard lock(guard());
        auto it = prepared().find(keyOf(path, cover));
        if (it == prepared().end()) return std::nullopt;
        p = std::move(it->second);
        prepared().erase(it);
    }
    const QFileInfo file(path);
    int waiting = Job::Waiting;
    if (file.lastModified() != p.modified || file.size() != p.size ||
        p.job->state.compare_exchange_strong(waiting, Job::TakenOver)) {
        letGo(p);
        return std::nullopt;
    }
    return p.job->image;
}
}  // namespace

std::optional<QImage> takePreparedPicture(const QString& path, const QSize& cover) {
    const Key key = keyOf(path, cover);
    Prepared p;
    {
        std::lock_guard lock(guard());
        auto it = prepared().find(key);
        if (it == prepared().end()) return std::nullopt;
        p = std::move(it->second);
        prepared().erase(it);
    }
    const QFileInfo file(path);
    if (file.lastModified() != p.modified || file.size() != p.size) {
        letGo(p);
        return std::nullopt;
    }
    int waiting = Job::Waiting;
    QImage image = p.job->state.compare_exchange_strong(waiting, Job::TakenOver)
                       ? decodeKey(key)
                       : p.job->image.get();
    if (image.isNull()) return std::nullopt;
    return image;
}

void setPicturesAhead(const QString& window, PicturesAhead pictures) {
    std::lock_guard lock(guard());
    aheadOf()[window] = std::move(pictures);
}

std::vector<PictureAhead> picturesAhead(const QString& window) {
    PicturesAhead names;
    {
        std::lock_guard lock(guard());
        auto it = aheadOf().find(window);
        if (it == aheadOf().end()) return {};
        names = it->second;
    }
    return names ? names() : std::vector<PictureAhead>{};
}

void preparePicturesAhead(const QStringList& windows, qint64 budget) {
    std::vector<PictureAhead> wanted;
    for (const QString& w : windows)
        for (PictureAhead& p : picturesAhead(w)) wanted.push_back(std::move(p));
    std::lock_guard lock(guard());
    // What the previous menu prepared and no load took is let go.
    for (auto it = prepared().begin(); it != prepared().end();) {
        if (!it->second.ahead) {
            ++it;
            continue;
        }
        letGo(it->second);
        it = prepared().erase(it);
    }
    qint64 spent = 0;
    for (const PictureAhead& p : wanted) {
        // Qt's cache holds what a window showed lately at its size: nothing to decode for it.
        QPixmap cached;
        if (!p.cover.isEmpty() && QPixmapCache::find(coveringCacheKey(p.path, p.cover), &cached))
            continue;
        const QFileInfo file(p.path);
        if (!file.isFile()) continue;
        QSize size = p.cover;
        if (size.isEmpty()) size = QImageReader(p.path).size();
        if (!size.isValid()) continue;
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        if (spent + bytes > budget) continue;
        if (startLocked(keyOf(p.path, p.cover), file, bytes, true)) spent += bytes;
    }
}

void preparePicturesAtOpen(const QString& window) {
    std::vector<PictureAhead> wanted = picturesAhead(window);
    std::lock_guard lock(guard());
    loadsUnderWay().push_back({window, {}});
    if (wanted.empty()) {
        auto last = shownLastTime().find(window);
        if (last != shownLastTime().end()) wanted = last->second;
    }
    for (const PictureAhead& p : wanted) {
        QPixmap cached;
        if (!p.cover.isEmpty() && QPixmapCache::find(coveringCacheKey(p.path, p.cover), &cached))
            continue;
        const QFileInfo file(p.path);
        if (file.isFile()) startLocked(keyOf(p.path, p.cover), file, 0, false, window);
    }
}

void letGoPicturesAtOpen(const QString& window) {
    std::lock_guard lock(guard());
    auto& loads = loadsUnderWay();
    for (auto it = loads.rbegin(); it != loads.rend(); ++it) {
        if (it->first != window) continue;
        shownLastTime()[window] = std::move(it->second);
        loads.erase(std::next(it).base());
        break;
    }
    for (auto it = prepared().begin(); it != prepared().end();) {
        if (it->second.opening != window) {
            ++it;
            continue;
        }
        letGo(it->second);
        it = prepared().erase(it);
    }
}

void noteShownAtLoad(const QString& path, const QSize& cover) {
    std::lock_guard lock(guard());
    if (loadsUnderWay().empty()) return;
    std::vector<PictureAhead>& shown = loadsUnderWay().back().second;
    const PictureAhead p{path, cover};
    if (std::find(shown.begin(), shown.end(), p) == shown.end()) shown.push_back(p);
}

int picturesWaitingAhead() {
    std::lock_guard lock(guard());
    return int(std::count_if(prepared().begin(), prepared().end(),
                             [](const auto& p) { return p.second.ahead; }));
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
        // Decoding since the window opened, or since its menu showed: waited for, not
        // decoded again (a worker left to find it later could come too late).
        if (std::optional<std::shared_future<QImage>> begun = takeBegunDecoding(s.path, s.area)) {
            s.decoding = std::move(*begun);
            return;
        }
        auto done = std::make_shared<std::promise<QImage>>();
        s.decoding = done->get_future().share();
        decoders().start([done, path = s.path, area = s.area] {
            QImage image;
            try {
                image = decodeCovering(path, area);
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

    // A box that shows at the end of the load: what its window's next open decodes early.
    void noteShowing() {
        for (const Entry& e : entries)
            if (shows(e.box)) noteShownAtLoad(files[e.file].path, files[e.file].area);
    }

    size_t fileFor(const QString& path, const QSize& area);

    QPixmap later(size_t entry) {
        startShowing();
        return take(files[entries[entry].file]);
    }
};

PictureLoads::PictureLoads() : batch_(std::make_shared<Batch>()) {}

PictureLoads::~PictureLoads() {
    finish();
}

size_t PictureLoads::Batch::fileFor(const QString& path, const QSize& area) {
    if (!common::fileExists(path)) common::raiseMissing(path);
    const QString key = coveringCacheKey(path, area);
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
    return file;
}

void PictureLoads::cover(PictureBox& box, const QString& path, bool whenPainted) {
    const size_t file = batch_->fileFor(path, box.size());
    const size_t entry = batch_->entries.size();
    batch_->entries.push_back({&box, file});
    // A box that shows decodes while the load goes on.
    if (Batch::shows(&box)) Batch::start(batch_->files[file]);
    // Pending until then: a picture the load sets on the box itself meanwhile takes its place.
    auto later = [batch = batch_, entry] { return batch->later(entry); };
    if (whenPainted)
        box.setPictureWhenPainted(later);
    else
        box.setPictureLater(later);
}

std::function<QPixmap()> PictureLoads::coverLater(const QString& path, const QSize& area) {
    const size_t file = batch_->fileFor(path, area);
    Batch::start(batch_->files[file]);
    noteShownAtLoad(path, area);
    return [batch = batch_, file] { return batch->take(batch->files[file]); };
}

void PictureLoads::finish() {
    Batch& b = *batch_;
    if (b.finished) return;
    b.finished = true;
    b.startShowing();
    b.noteShowing();
}

}  // namespace ui
