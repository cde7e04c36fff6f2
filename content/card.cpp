#include "content/card.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <stdexcept>

namespace content {

QColor colourFor(const QString& subject) {
    const QByteArray h = QCryptographicHash::hash(subject.toUtf8(), QCryptographicHash::Md5);
    const int hue =
        (static_cast<unsigned char>(h[0]) * 256 + static_cast<unsigned char>(h[1])) % 360;
    return QColor::fromHsv(hue, 120 + static_cast<unsigned char>(h[2]) % 80, 150);
}

QImage drawCard(const QSize& size, const QColor& base, const QString& title,
                const QString& subtitle) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, base.lighter(130));
    g.setColorAt(1, base.darker(160));
    p.fillRect(img.rect(), g);
    // A few leaf shapes, so the card reads as a picture of a plant rather than a blank.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    const int s = qMin(size.width(), size.height());
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(size.width() * (0.15 + 0.18 * i), size.height() * (0.75 - 0.08 * (i % 2)));
        p.rotate(-30 + 15 * i);
        p.drawEllipse(QRectF(-s * 0.05, -s * 0.16, s * 0.10, s * 0.32));
        p.restore();
    }
    p.setPen(Qt::white);
    QFont f("Arial");
    f.setBold(true);
    f.setPixelSize(
        qMax(8, qMin(size.height() / 8, size.width() / qMax(6, int(title.size()) + 2) * 2)));
    p.setFont(f);
    const QRect box = img.rect().adjusted(size.width() / 20, size.height() / 20, -size.width() / 20,
                                          -size.height() / 20);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, title);
    if (!subtitle.isEmpty()) {
        QFont sf("Arial");
        sf.setPixelSize(qMax(7, size.height() / 18));
        p.setFont(sf);
        const QRect below(box.left(), size.height() * 58 / 100, box.width(),
                          size.height() * 20 / 100);
        p.drawText(below, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, subtitle);
    }
    p.end();
    return img;
}

void writePicture(const QString& path, const QImage& image) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString ext = QFileInfo(path).suffix().toLower();
    const char* format = (ext == "jpg" || ext == "jpeg") ? "JPEG" : nullptr;
    if (!image.save(path, format, 85))
        throw std::runtime_error(("cannot write picture " + path).toStdString());
}

void writePdf(const QString& path, const QString& title, const QString& html) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // The screen's resolution, so the text has its size in points on the page.
    pdf.setResolution(96);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("FLAVINKA"));
    QTextDocument doc;
    doc.setDefaultFont(QFont("Arial", 11));
    doc.setHtml(html);
    doc.setPageSize(QSizeF(pdf.width(), pdf.height()));
    doc.print(&pdf);
}

}  // namespace content
