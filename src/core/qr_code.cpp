/*
 * Fetches a QR code picture over HTTP and turns the asynchronous answer into a plain return value.
 * GetPictureQrCode() builds the address with requestUrl(), waits in a local event loop and passes
 * the body of a 200 answer to decode(); other outcomes end in a null pixmap. The wait's state is
 * shared with the reply callback through a weak pointer, so a late answer does no harm. Saving is
 * a separate step that replaces the target file only once the new picture is completely written.
 */
#include "core/qr_code.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cmath>
#include <memory>

#include "common/settings.h"
#include "common/user_data.h"
#include "platform/services.h"
#include "ui/dialogs.h"

namespace core {

namespace {

// Rounds to the nearest whole pixel, halves away from zero: 149.5 gives 150, where a bare cast
// would give 149.
int pixels(double v) {
    return static_cast<int>(std::lround(v));
}

// The system colours by their index, as far as the palette knows them.
QColor systemColor(uint32_t index) {
    // The palette is asked on each call, so a changed colour scheme shows in the next request.
    const QPalette p = QApplication::palette();
    switch (index) {
        case 5:  // window background
            return p.color(QPalette::Base);
        case 8:  // window text
            return p.color(QPalette::Text);
        case 13:  // highlight
            return p.color(QPalette::Highlight);
        case 14:  // highlighted text
            return p.color(QPalette::HighlightedText);
        case 17:  // grey text
            return p.color(QPalette::Disabled, QPalette::Text);
        case 18:  // button text
            return p.color(QPalette::ButtonText);
        case 20:  // 3D highlight
            return p.color(QPalette::Light);
        case 16:  // button shadow
            return p.color(QPalette::Dark);
        case 21:  // 3D dark shadow
            return p.color(QPalette::Shadow);
        case 23:  // tooltip text
            return p.color(QPalette::ToolTipText);
        case 24:  // tooltip background
            return p.color(QPalette::ToolTipBase);
        default:  // 15 button face and the rest
            return p.color(QPalette::Button);
    }
}

// The service's host (and port), without the scheme the setting may give.
QByteArray serviceHost() {
    const QString s = settings::qrService();
    const QUrl u(s);
    if (u.host().isEmpty()) return s.toUtf8();
    QByteArray host = u.host(QUrl::FullyEncoded).toUtf8();
    if (u.port() != -1) host += ":" + QByteArray::number(u.port());
    return host;
}

}  // namespace

QByteArray ClsQrCode::UrlEncodeBytes(const QByteArray& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and b >> 4 would index
        // before the hex table. In UTF-8 "é" is C3 A9 and becomes %C3%A9.
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) {
            out += ch;
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

QString ClsQrCode::ColorToHex(uint32_t color) {
    QColor c;
    // The top bit marks a system colour with its index in the low byte. Otherwise red is the
    // lowest byte: 0x00FF8000 has red 00, green 80 and blue FF, giving "0080FF".
    if (color & 0x80000000u)
        c = systemColor(color & 0xFFu);
    else
        c = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return QStringLiteral("%1%2%3")
        .arg(c.red(), 2, 16, QChar('0'))
        .arg(c.green(), 2, 16, QChar('0'))
        .arg(c.blue(), 2, 16, QChar('0'))
        .toUpper();
}

// Only the text is percent-encoded here; the error correction level and the encoding go in as
// given, so they must hold plain URL characters.
QByteArray ClsQrCode::requestUrl(const QString& sText, double Width, double Height,
                                 const QrOptions& o) {
    QByteArray url =
        "http://" + serviceHost() + "/v1/create-qr-code/?data=" + UrlEncodeBytes(sText.toUtf8());
    url += "&size=" + QByteArray::number(pixels(Width)) + "x" + QByteArray::number(pixels(Height));
    if (o.margin > 0) url += "&qzone=" + QByteArray::number(o.margin);
    if (o.errCorrectionLevel.toUpper() != QLatin1String("L"))
        url += "&ecc=" + o.errCorrectionLevel.toUtf8();
    // White means "not set" here, so it cannot be asked for explicitly, while black (0) is sent as
    // 000000. For the background it is the other way round.
    if (o.foreColor != 0xFFFFFF) url += "&color=" + ColorToHex(o.foreColor).toLatin1();
    if (o.backColor != 0) url += "&bgcolor=" + ColorToHex(o.backColor).toLatin1();
    if (o.encoding.toUpper() != QLatin1String("UTF-8"))
        url += "&charset-target=" + o.encoding.toUpper().toUtf8();
    return url;
}

QPixmap ClsQrCode::decode(const QByteArray& body) {
    if (body.isEmpty()) return QPixmap();
    const QImage image = QImage::fromData(body);
    if (image.isNull()) return QPixmap();
    // RGB32 has no alpha channel, so the picture is drawn over a black ground, which shows through
    // wherever it is transparent.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter p(&opaque);
    p.drawImage(0, 0, image);
    // Painting must be finished before the image is converted.
    p.end();
    return QPixmap::fromImage(opaque);
}

QPixmap ClsQrCode::GetPictureQrCode(const QString& sText, double Width, double Height,
                                    const QrOptions& options) {
    const QUrl url = QUrl::fromEncoded(requestUrl(sText, Width, Height, options));
    // The answer may come after this call has given up: it then finds nobody waiting.
    struct Wait {
        bool done = false;
        platform::HttpReply reply;
        QEventLoop loop;
    };
    // This call holds the only lasting reference. Once it returns, weak.lock() in the callback
    // gives null and the late reply is dropped.
    auto wait = std::make_shared<Wait>();
    std::weak_ptr<Wait> weak = wait;
    const int timeout = settings::qrTimeoutMs();
    // Redirects are not followed, so a redirect answer has a status other than 200 and gives no
    // picture.
    platform::http().fetch(url, timeout, {.followRedirects = false, .alwaysNetwork = true},
                           [weak](const platform::HttpReply& r) {
                               auto w = weak.lock();
                               if (!w) return;
                               w->reply = r;
                               w->done = true;
                               w->loop.quit();
                           });
    // fetch() may call back before it returns. The quit() would then come before exec() and be
    // lost, and the loop would run until the guard timer fires.
    if (!wait->done) {
        // The transfer time-out ends a stalled transfer; this one ends a client that never
        // answers at all.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &wait->loop, &QEventLoop::quit);
        // The extra second lets the transfer's own time-out report first: with 5000 ms the guard
        // fires at 6000 ms.
        guard.start(timeout + 1000);
        wait->loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!wait->done || wait->reply.status != 200) return QPixmap();
    return decode(wait->reply.body);
}

void qrErrorBox() {
    ui::MsgBox(QStringLiteral("Error!"), ui::vbOKOnly, QString());
}

bool saveQrPicture(const QPixmap& picture, const QString& path) {
    // No picture gives false without a message or a beep.
    if (picture.isNull()) return false;
    QSaveFile file(path);
    // In the user data tree a link to a file goes, and a folder link counts as no folder.
    if (!common::clearForWriting(path) || !file.open(QIODevice::WriteOnly) ||
        !picture.toImage().save(&file, "BMP") || common::isUserDataLink(path) || !file.commit()) {
        ui::MsgBox(
            QStringLiteral("Obrázek QR kódu nebyl uložen! Zřejmě nemáte oprávnění k zápisu."),
            ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Chyba zápisu"));
        return false;
    }
    ui::dialogs().beep();
    return true;
}

// contentsRect() leaves out the frame, so the picture is requested at the size that fits inside
// it.
QSize qrBoxSize(const QWidget& box) {
    return box.contentsRect().size();
}

}  // namespace core
