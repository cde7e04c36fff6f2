#pragma once
// Pictures decoded ahead of time in a worker thread, while the user waits anyway (the splash):
// a later load of the same file, scaled the same way, takes the decoded picture instead of
// decoding it on the path the user waits on. And the pictures of one window's load, decoded
// side by side, each file once, those out of sight when they first show.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// Starts decoding `path` (scaled to cover `cover` as loadPictureCovering does, or whole when
// `cover` is empty). A missing file, or one already being prepared, is left alone.
void preparePicture(const QString& path, const QSize& cover = QSize());

// The picture prepared for `path` and `cover`, waiting for its decoding when it is still
// running (decoding it here when no worker has begun it); none when it was not prepared, could
// not be decoded, or the file has changed since. A prepared picture is taken once.
std::optional<QImage> takePreparedPicture(const QString& path, const QSize& cover = QSize());

// A picture a window shows as it loads: its file and the area it covers (empty: the whole
// picture), as the load asks loadPictureCovering, loadPicture or PictureLoads for it.
struct PictureAhead {
    QString path;
    QSize cover;
    bool operator==(const PictureAhead&) const = default;
};
using PicturesAhead = std::function<std::vector<PictureAhead>()>;

// Names the pictures `window` shows as it loads; set by the part of the program that makes it.
void setPicturesAhead(const QString& window, PicturesAhead pictures);
// The pictures `window` shows as it loads, the first to show first; none when unnamed.
std::vector<PictureAhead> picturesAhead(const QString& window);

// What the pictures prepared for a menu's windows may take decoded while they wait: about one
// chapter's panel with its photos. The menus show where memory is scarcest (the program's
// lowest point is the main menu); a chapter's pictures stay in Qt's cache once it has shown.
constexpr qint64 kAheadBudget = 2 * 1024 * 1024;

// A menu shows: the pictures of the windows it opens (the first named first) start decoding
// off the UI thread, so that opening one finds them decoded. Left out are those Qt's picture
// cache holds at their size, and what goes beyond `budget` bytes decoded; what an earlier call
// prepared and no load has taken is let go, so that only one menu's pictures wait.
void preparePicturesAhead(const QStringList& windows, qint64 budget = kAheadBudget);
// A window opens: the pictures it names for its load (or, naming none, those its load showed
// the last time) start decoding in the loads' own threads while its controls are made, so
// that the load finds them decoded or under way. Those its load has not taken are let go once
// it has loaded, and what it showed is kept for its next open.
void preparePicturesAtOpen(const QString& window);
void letGoPicturesAtOpen(const QString& window);
// A picture the load under way shows (`cover` empty: the whole picture).
void noteShownAtLoad(const QString& path, const QSize& cover = QSize());

// The pictures prepared for windows that no load has taken yet.
int picturesWaitingAhead();

// Decodes `path` scaled while reading to cover `area` with its proportions kept, the overflow
// cut off equally on both sides; a null image when it cannot be read.
QImage decodeCovering(const QString& path, const QSize& area);
// How many pictures decodeCovering has decoded in this process.
int coveringDecodes();

// Where loadPictureCovering keeps `path` covering `area` in Qt's picture cache: by file, its
// time and size, and the area.
QString coveringCacheKey(const QString& path, const QSize& area);

// A picture the program draws itself, drawn once for what it shows and its size and then kept
// in Qt's picture cache beside the photos: windows that open again show the same drawings.
QPixmap keptDrawing(const QString& what, const QSize& size, const std::function<QPixmap()>& draw);

class PictureBox;

// The pictures one load of a window puts on its boxes, each covering the box's size as it is
// when added. A file is decoded once for every box of the same size that shows it. The boxes
// that show when the load ends are decoded side by side in worker threads and get their
// pictures as the window shows; a box in a hidden panel or on a later tab gets its picture when
// it first shows (or its picture is asked for), together with the other boxes of the load that
// show with it.
class PictureLoads {
  public:
    PictureLoads();
    // Ends the load (finish) when it has not been ended.
    ~PictureLoads();
    PictureLoads(const PictureLoads&) = delete;
    PictureLoads& operator=(const PictureLoads&) = delete;

    // Raises 53/76 when the file is missing and 481 when it is no picture (its header cannot
    // be read), as loadPictureCovering does, and the box is then left alone.
    // With `whenPainted`, the box takes its picture at its first paint, not as it shows: a
    // picture that decodes longer than the window takes to be made waits only then.
    void cover(PictureBox& box, const QString& path, bool whenPainted = false);
    // The same for a picture shown elsewhere (a window's own): decoding starts now, the
    // function given back waits for it.
    std::function<QPixmap()> coverLater(const QString& path, const QSize& area);
    // Starts decoding for every box that shows; each gets its picture as it first shows (the
    // window's show then goes on while the pictures decode), the others theirs when they show.
    void finish();

    struct Batch;

  private:
    std::shared_ptr<Batch> batch_;
};

}  // namespace ui
