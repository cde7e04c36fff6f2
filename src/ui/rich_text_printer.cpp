#include "ui/rich_text_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <memory>

#include "ui/printer.h"
#include "ui/rich_text_box.h"

namespace ui::Module1 {

namespace {

// The bullet or number of a list item, which the lines of its text do not carry: drawn in the
// item's font left of its first line, where the box shows it.
void drawListMarker(QPainter& p, const QTextBlock& b, const QTextLine& first) {
    const QTextList* list = b.textList();
    if (!list) return;
    QString marker;
    switch (list->format().style()) {
    case QTextListFormat::ListDisc: marker = QStringLiteral("\u2022"); break;
    case QTextListFormat::ListCircle: marker = QStringLiteral("\u25E6"); break;
    case QTextListFormat::ListSquare: marker = QStringLiteral("\u25AA"); break;
    default: marker = list->itemText(b); break;
    }
    if (marker.isEmpty()) return;
    const QFont font = b.charFormat().font();
    const QFontMetricsF fm(font, p.device());
    const QPointF at = b.layout()->position() + first.position();
    const double x = at.x() - fm.horizontalAdvance(QLatin1Char(' ')) - fm.horizontalAdvance(marker);
    p.save();
    p.setFont(font);
    p.drawText(QPointF(x, at.y() + first.ascent()), marker);
    p.restore();
}

}  // namespace

void PrintRichText(ui::Printer& printer, const ui::RichTextBox& box, int leftMargin,
                   double topMargin, double rightMargin, double bottomMargin) {
    printer.painter();  // opens the job and its first page when none is open
    QPrinter& device = printer.device();
    const double px = printer.pixelsPerTwipX();
    const double py = printer.pixelsPerTwipY();

    // The painter's origin is the printable area's corner; the margins count from the paper's.
    const QRectF paper = device.paperRect(QPrinter::DevicePixel);
    const QRectF printable = device.pageRect(QPrinter::DevicePixel);
    const double offsetX = printable.left() - paper.left();
    const double offsetY = printable.top() - paper.top();
    const QRectF target(QPointF(leftMargin * px - offsetX, topMargin * py - offsetY),
                        QPointF(paper.width() - rightMargin * px - offsetX,
                                paper.height() - bottomMargin * py - offsetY));
    if (target.width() < 1 || target.height() < 1) {
        printer.EndDoc();
        return;
    }

    // Laid out with a page the size of the target rectangle, no line is split between pages
    // and every character lands on exactly one page.
    std::unique_ptr<QTextDocument> doc(box.document()->clone());
    doc->documentLayout()->setPaintDevice(&device);
    doc->setDocumentMargin(0);
    doc->setPageSize(target.size());
    // Each line is drawn on the page its top lies on, so a line is printed exactly once (a
    // clip alone would still put the hidden text of neighbouring lines into the job).
    const int pages = qMax(1, doc->pageCount());
    const double h = target.height();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) printer.NewPage();
        QPainter& p = printer.painter();
        if (!p.isActive()) break;
        p.save();
        p.translate(target.left(), target.top() - page * h);
        p.setPen(Qt::black);
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QTextLayout* layout = b.layout();
            if (!layout) continue;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const double top = layout->position().y() + line.y();
                const int onPage = qBound(0, static_cast<int>((top + 0.5) / h), pages - 1);
                if (onPage != page) continue;
                if (i == 0) drawListMarker(p, b, line);
                line.draw(&p, layout->position());
            }
        }
        p.restore();
    }
    printer.EndDoc();
}

}  // namespace ui::Module1
