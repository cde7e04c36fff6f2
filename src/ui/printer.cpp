/*
 * Opens a print job on the first drawing and keeps one vertical position in device pixels, which
 * Print moves down line by line and a new page resets to the top. PaintPicture neither reads nor
 * moves it, so a picture does not push later lines down. EndDoc drops the painter, and the next
 * drawing then opens a fresh job.
 */
#include "ui/printer.h"

#include <QFontMetricsF>

namespace ui {

Printer::Printer() : printer_(QPrinter::HighResolution) {}

Printer::~Printer() {
    EndDoc();
}

QPainter& Printer::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        // A job that fails to begin keeps its inactive painter, so drawing is skipped until EndDoc
        // clears it.
        painter_->begin(&printer_);
        currentY_ = 0;
        pages_ = 1;
    }
    return *painter_;
}

double Printer::pixelsPerTwipX() const {
    return printer_.logicalDpiX() / 1440.0;
}
double Printer::pixelsPerTwipY() const {
    return printer_.logicalDpiY() / 1440.0;
}

void Printer::Print(const QString& line) {
    QPainter& p = painter();
    if (!p.isActive()) return;
    const QFontMetricsF fm(p.font(), &printer_);
    const double height = printer_.height();
    // At the top of a page even a line taller than the page is printed, which avoids a blank
    // sheet.
    if (currentY_ > 0 && currentY_ + fm.height() > height) NewPage();
    p.drawText(QPointF(0, currentY_ + fm.ascent()), line);
    currentY_ += fm.height();
}

void Printer::PaintPicture(const QPixmap& picture, int leftTwips, int topTwips) {
    QPainter& p = painter();
    if (!p.isActive() || picture.isNull()) return;
    // A picture keeps its own size: its pixels are taken at 96 dpi.
    const double scale = printer_.logicalDpiX() / 96.0;
    const QRectF target(leftTwips * pixelsPerTwipX(), topTwips * pixelsPerTwipY(),
                        picture.width() * scale, picture.height() * scale);
    p.drawPixmap(target, picture, QRectF(picture.rect()));
}

void Printer::NewPage() {
    painter();
    if (!painter_->isActive()) return;
    printer_.newPage();
    currentY_ = 0;
    ++pages_;
}

void Printer::EndDoc() {
    if (!painter_) return;
    if (painter_->isActive()) painter_->end();
    painter_.reset();
}

}  // namespace ui
