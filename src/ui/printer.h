#pragma once
// The printer as the windows use it: one job that opens on the first drawing, lines printed
// one under another in the printer's default font (a new sheet when a line does not fit),
// pictures at positions in twips from the printable area's top left corner, new pages, and
// the end of the job. Ending twice ends it once.

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <memory>

namespace ui {

class Printer {
  public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QPrinter& device() { return printer_; }
    // The painter of the open job; opens the job and its first page when none is open.
    QPainter& painter();
    bool isOpen() const { return painter_ != nullptr; }

    // Device pixels per twip, across and down.
    double pixelsPerTwipX() const;
    double pixelsPerTwipY() const;

    void Print(const QString& line);
    void PaintPicture(const QPixmap& picture, int leftTwips, int topTwips);
    void NewPage();
    void EndDoc();
    int pages() const { return pages_; }

  private:
    QPrinter printer_;
    std::unique_ptr<QPainter> painter_;
    double currentY_ = 0;  // device pixels from the top of the printable area
    int pages_ = 0;
};

}  // namespace ui
