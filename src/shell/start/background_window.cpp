#include "shell/start/background_window.h"

#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <future>
#include <utility>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/settings.h"
#include "core/czech_format.h"
#include "core/seasons.h"
#include "core/site.h"
#include "platform/services.h"
#include "shell/start/banded_photo.h"
#include "ui/prepared_pictures.h"

namespace shell {

using namespace core;

using namespace ui;

namespace {
constexpr int kPhotoTop = 360;  // twips: the photo lies below the strip of labels
}  // namespace

ui::ListBox& BackgroundWindow::historyList() {
    return control<ui::ListBox>("List1");
}

void BackgroundWindow::setup() {
    setBorderStyle(BorderStyle::None);
    setMaximized(true);
    setBackColor(Qt::black);
    const QSize screen = platform::systemInfo().screenSize();
    setClientSize(toTwips(screen.width()), toTwips(screen.height()));

    auto& l2 = add<Label>("Label2", 0, 60, 9000, 255);
    l2.setCaption(QStringLiteral("- kliknutím toto pozadí zavřít..."));
    l2.setAlignment(vbRightJustify);
    l2.setForeColor(rgb(128, 128, 128));
    l2.setFont("Arial", 8);
    l2.Click = [this] { hideWindow(); };

    auto& l3 = add<Label>("Label3", 120, 60, 3300, 255);
    l3.setCaption(QStringLiteral("datum a čas"));
    l3.setForeColor(rgb(128, 128, 128));
    l3.setFont("Arial", 8, true);
    l3.MouseMove = [&l3](int, int, int, int) { l3.setForeColor(rgb(192, 192, 192)); };

    auto& l1 = add<Label>("Label1", 3600, 60, 3000, 255);
    l1.setCaption(settings::siteHost());
    l1.setForeColor(rgb(192, 192, 192));
    l1.setBackColor(Qt::black);
    l1.setFont("Arial", 8, true);
    l1.setAlignment(vbCenter);
    l1.MouseMove = [&l1](int, int, int, int) {
        l1.setBackColor(Qt::white);
        l1.setForeColor(Qt::black);
    };
    l1.Click = [] { openSitePage(QString()); };

    auto& l4 = add<Label>("Label4", 6840, 60, 1700, 255);
    l4.setCaption(QStringLiteral("vypni foto   X"));
    l4.setForeColor(rgb(128, 128, 128));
    l4.setFont("Arial", 8, true);
    auto& l5 = add<Label>("Label5", 8700, 60, 1700, 255);
    l5.setCaption(QStringLiteral("zapni foto   X"));
    l5.setForeColor(rgb(128, 128, 128));
    l5.setFont("Arial", 8, true);
    l5.setVisible(false);

    auto& l6 = add<Label>("Label6", 10560, 60, 1500, 255);
    l6.setCaption(QStringLiteral("Přihlášen!"));
    l6.setForeColor(rgb(250, 60, 60));
    l6.setFont("Arial", 8, true);
    l6.setVisible(false);

    auto& img = add<Image>("Image1", 0, kPhotoTop, 24000, 15000);
    img.setStretch(false);
    img.setAccessibleName(QStringLiteral("zavřít pozadí"));
    img.Click = [this] { hideWindow(); };

    l4.MouseMove = [&img, &l4, &l5](int, int, int, int) {
        img.setVisible(false);
        l4.setVisible(false);
        l5.setVisible(true);
    };
    l5.MouseMove = [&img, &l4, &l5](int, int, int, int) {
        img.setVisible(true);
        l5.setVisible(false);
        l4.setVisible(true);
    };

    auto& list = add<ListBox>("List1", 0, 0, 1200, 1200);
    list.setVisible(false);

    auto& t = addTimer("Timer1", 100, true);
    t.onTimer = [this] { Timer1_Timer(); };

    Click = [this] { hideWindow(); };
}

namespace {
// Today's photo and the area it covers: the screen below the top strip.
struct Photo {
    QString path;
    QSize area;
};

// The photo stays for the whole run and is the largest picture the program shows. One that
// covers the screen at its own size is painted from its file's bytes, a band at a time, so
// the window's pixels are its only decoded copy; any other is kept decoded at three bytes a
// pixel and painted as it is. Neither is in the picture cache, which is there for the pictures
// of the windows that come and go.
QImage compact(QImage image) {
    if (image.depth() == 32 && !image.hasAlphaChannel()) image.convertTo(QImage::Format_RGB888);
    return image;
}

struct ShownPhoto {
    std::optional<BandedPhoto> bands;
    QImage image;  // when the photo is not painted in bands
};

ShownPhoto readPhoto(const QString& path, const QSize& area) {
    ShownPhoto out;
    out.bands = BandedPhoto::open(path, area);
    if (!out.bands) out.image = compact(decodeCovering(path, area));
    return out;
}

// The photo read (and where need be decoded and made compact) in a worker thread while the
// splash waits; taken once, on the UI thread, and only for the same file, unchanged, and the
// same area.
struct PreparedPhoto {
    QString path;
    QSize area;
    QDateTime modified;
    qint64 size = 0;
    std::shared_future<ShownPhoto> photo;
};

PreparedPhoto& preparedPhoto() {
    static PreparedPhoto p;
    return p;
}

ShownPhoto photoToShow(const QString& path, const QSize& area) {
    if (!common::fileExists(path)) common::raiseMissing(path);
    const PreparedPhoto ready = std::exchange(preparedPhoto(), PreparedPhoto{});
    const QFileInfo file(path);
    ShownPhoto photo;
    if (ready.photo.valid() && ready.path == path && ready.area == area &&
        ready.modified == file.lastModified() && ready.size == file.size())
        photo = ready.photo.get();
    if (!photo.bands && photo.image.isNull()) photo = readPhoto(path, area);
    if (!photo.bands && photo.image.isNull())
        throw common::RuntimeError(common::ErrInvalidPicture, "Invalid picture: " + path);
    return photo;
}

Photo todaysPhoto() {
    const QSize screen = platform::systemInfo().screenSize();
    const QString file = seasonalPhotoFile(platform::clock().now().date(), toTwips(screen.width()));
    return {common::appPath("soubory/" + file),
            QSize(screen.width(), qMax(1, screen.height() - toPixels(kPhotoTop)))};
}
}  // namespace

void BackgroundWindow::preparePhoto() {
    const Photo photo = todaysPhoto();
    const QFileInfo file(photo.path);
    if (!file.isFile()) return;
    auto read = [photo] { return readPhoto(photo.path, photo.area); };
    preparedPhoto() = {photo.path, photo.area, file.lastModified(), file.size(),
                       std::async(std::launch::async, std::move(read)).share()};
}

void BackgroundWindow::Form_Load() {
    auto& img = control<Image>("Image1");
    img.setVisible(true);
    const Photo photo = todaysPhoto();
    photoArea_ = photo.area;
    fitToWindow();
    photoPath_.clear();
    bands_.reset();
    img.setPicture(QPixmap());
    if (common::fileExists(photo.path)) {
        photoPath_ = photo.path;
        if (window()->isVisible())
            showPhoto();
        else
            window()->installEventFilter(this);
    } else {
        img.setVisible(false);
        control<Label>("Label4").setVisible(false);
    }
    Timer1_Timer();
}

// The window covers its screen, so the photo is read for the screen; the hint and the photo
// follow the window itself, which a desktop's panels may keep smaller, and a photo larger than
// the window is cut at its right and bottom edges.
void BackgroundWindow::fitToWindow() {
    // The hint's text stands at the window's right edge; the hint begins where the strip's
    // other labels end, so that none of them lies over it, unless a narrow screen leaves its
    // text no room there: the whole text then comes first.
    int hintLeft = 0;
    for (const char* name : {"Label3", "Label1", "Label4", "Label5", "Label6"}) {
        const auto& l = control<Label>(QString::fromUtf8(name));
        hintLeft = qMax(hintLeft, l.Left() + l.Width());
    }
    auto& hint = control<Label>("Label2");
    const int text = toTwips(hint.widget()->sizeHint().width());
    hintLeft = qMax(0, qMin(hintLeft, ScaleWidth() - text));
    hint.Move(hintLeft, hint.Top(), qMax(0, ScaleWidth() - hintLeft), hint.Height());
    control<Image>("Image1").Move(0, kPhotoTop, ScaleWidth(), qMax(0, ScaleHeight() - kPhotoTop));
}

void BackgroundWindow::Form_Resize() {
    fitToWindow();
}

bool BackgroundWindow::showsPhoto() const {
    return bands_ || control<Image>("Image1").hasPicture();
}

bool BackgroundWindow::eventFilter(QObject* watched, QEvent* event) {
    if (bands_ && event->type() == QEvent::Paint && watched == find<Image>("Image1")) {
        QPainter painter(static_cast<QWidget*>(watched));
        bands_->paint(painter, static_cast<QPaintEvent*>(event)->rect());
        return true;
    }
    if (watched == window() && event->type() == QEvent::Show) {
        window()->removeEventFilter(this);
        showPhoto();
    }
    return Form::eventFilter(watched, event);
}

void BackgroundWindow::showPhoto() {
    if (photoPath_.isEmpty()) return;
    auto& img = control<Image>("Image1");
    const QString path = std::exchange(photoPath_, QString());
    try {
        // Covers the area keeping the photo's proportions; the decoder scales while reading.
        ShownPhoto photo = photoToShow(path, photoArea_);
        if (photo.bands) {
            bands_ = std::move(photo.bands);
            img.installEventFilter(this);
            img.update();
        } else {
            img.setPicture(QPixmap::fromImage(std::move(photo.image), Qt::NoFormatConversion));
        }
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound) {
            img.setVisible(false);
            control<Label>("Label4").setVisible(false);
        }
    }
}

void BackgroundWindow::Timer1_Timer() {
    const QDateTime now = platform::clock().now();
    control<Label>("Label3").setCaption(czechDate(now.date()) + "  |  " + czechTime(now.time()));
}

void BackgroundWindow::hideWindow() {
    Hide();
}

}  // namespace shell
