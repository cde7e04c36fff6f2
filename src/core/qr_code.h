#pragma once
// The QR-code client: asks the QR-code service (settings::qrService()) for a PNG of a text over
// plain HTTP and hands it back as a picture. The program draws no QR code itself. Each caller
// makes a client for one call; a failure of any kind gives no picture and no message, and the
// caller says "Error!" (qrErrorBox).

#include <QPixmap>
#include <QString>
#include <cstdint>

namespace core {

// The optional parameters; each default also means "not asked for", so it adds nothing to the
// request and the service's own default applies. Colours as the original stores them,
// 0x00BBGGRR, or a system colour (0x80000000 | its index).
struct QrOptions {
    QString encoding = QStringLiteral("UTF-8");
    QString errCorrectionLevel = QStringLiteral("L");
    uint32_t foreColor = 0xFFFFFF;
    uint32_t backColor = 0;
    int margin = 0;
};

class ClsQrCode {
  public:
    // The picture of the QR code of sText, width × height pixels, or a null one. Waits for the
    // service with user input held back, at most the transfer time-out settings::qrTimeoutMs().
    QPixmap GetPictureQrCode(const QString& sText, double Width, double Height,
                             const QrOptions& options = {});

    // The request's address, exactly as sent.
    static QByteArray requestUrl(const QString& sText, double Width, double Height,
                                 const QrOptions& options = {});
    // Every byte but an ASCII letter or digit becomes %XX (upper case).
    static QByteArray UrlEncodeBytes(const QByteArray& bytes);
    // RRGGBB in upper case; a system colour as it stands now.
    static QString ColorToHex(uint32_t color);
    // A picture of any format Qt reads; transparent pixels become black.
    static QPixmap decode(const QByteArray& body);
};

// "Error!" with an OK button, no icon and the default title.
void qrErrorBox();

// Saves a QR picture as a BMP file in place of any old one and beeps. A file that cannot be
// written says so ("Obrázek QR kódu nebyl uložen! ..."); the old file then stays as it was.
bool saveQrPicture(const QPixmap& picture, const QString& path);

// The inner size of a QR picture box in pixels, as the client takes it.
QSize qrBoxSize(const QWidget& box);

}  // namespace core
