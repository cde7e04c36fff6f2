/*
 * Prints rich text boxes to PDF files in a fixture's folder and reads them back with pdftotext, a
 * program that has to be installed beside the tests. The path is the same throughout: set the
 * printer to PDF and a file name, let PrintRichText draw and end the job, and read the file after
 * that. Text is compared as one flat list of words, so line and page breaks may fall anywhere, and
 * positions are compared in points. If pdftotext gives nothing, the helpers return an empty list
 * or a null point, which the tests' comparisons reject.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "support/fixture.h"
#include "ui/printer.h"
#include "ui/rich_text_box.h"
#include "ui/rich_text_printer.h"

namespace {

// The text of each page of a PDF, as pdftotext reads it.
QStringList pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    // pdftotext ends a page with a form feed, so the split leaves an empty piece after the last
    // page. Just that one piece goes: a blank page prints as "\f", splits into two empty pieces
    // and still counts as one page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The top left corner (points from the paper's corner) of the first word on the first page.
QPointF firstWord(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Matching starts at the top of the output, so the first word element found is the first word
    // printed. A PDF without words gives the null point, far outside the margins the caller
    // checks.
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    const auto m = re.match(html);
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF();
}

QStringList words(const QStringList& pages) {
    // The pages are joined with a space, or the last word of one page would run into the first
    // word of the next.
    return pages.join(' ').split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

}  // namespace

class RichTextPrinter : public QObject {
    Q_OBJECT
  private slots:
    void pages_data();
    void pages();
    void callerDrewFirst();
    void marginsFromThePaperEdge_data();
    void marginsFromThePaperEdge();
    void listMarkers();
};

void RichTextPrinter::pages_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("several");
    QTest::newRow("empty box") << 0 << false;
    QTest::newRow("one line") << 1 << false;
    // The row has to overflow one page, since it is the one that shows text going on across a page
    // break.
    QTest::newRow("many lines") << 180 << true;
}

void RichTextPrinter::pages() {
    QFETCH(int, lines);
    QFETCH(bool, several);
    testing::Fixture f;
    QWidget w;
    ui::RichTextBox box(&w, "RichTextBox1");
    QStringList expected;
    // The line number is padded to three digits, as in Řádek007, and makes each line different, so
    // a lost, repeated or swapped line shows in the comparison.
    for (int i = 0; i < lines; ++i)
        expected << QStringLiteral("Řádek%1 žluťoučký").arg(i, 3, 10, QChar('0'));
    box.setText(expected.join("\r\n"));
    if (lines > 1) {  // some formatting, so pages hold lines of different heights
        box.setSelStart(0);
        // A line has 18 characters, so 40 characters cover the first two lines with their breaks.
        box.setSelLength(40);
        box.setSelFontSize(24);
    }
    ui::Printer printer;
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    // Format and file name are set before anything is drawn, because QPrinter does not take them
    // once a job is active.
    printer.device().setOutputFileName(f.path("out.pdf"));
    ui::Module1::PrintRichText(printer, box, 1100, 1100, 1100, 1100);
    QVERIFY(!printer.isOpen());  // the routine ended the job
    const QStringList pages = pdfPages(f.path("out.pdf"));
    // An empty box still prints one page. It is blank, so the test stops before the check that
    // pages hold text.
    if (lines == 0) {
        QCOMPARE(pages.size(), 1);
        return;
    }
    // The number of pages depends on the fonts at hand, so the test asks only whether there is
    // more than one.
    QCOMPARE(pages.size() > 1, several);
    for (const QString& page : pages) QVERIFY(!page.trimmed().isEmpty());
    // Nothing lost, nothing repeated, in order.
    QStringList want;
    // Each line holds two words, so it is split the same way as the text read back.
    for (const QString& l : expected) want << l.split(' ');
    const QStringList got = words(pages);
    QCOMPARE(got, want);
}

void RichTextPrinter::callerDrewFirst() {
    testing::Fixture f;
    QWidget w;
    ui::RichTextBox box(&w, "RichTextBox1");
    box.setText(QStringLiteral("Popisek rostliny"));
    ui::Printer printer;
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    printer.device().setOutputFileName(f.path("out.pdf"));
    // This opens the job before the routine is called, which then has to go on with the page
    // already begun.
    printer.Print(QStringLiteral("OBRÁZEK"));
    // 8500 twips are 425 points, in place of the 55 points the other tests give this margin.
    ui::Module1::PrintRichText(printer, box, 1100, 8500, 1100, 1100);
    const QStringList pages = pdfPages(f.path("out.pdf"));
    // A routine that began a page or a job of its own would give a second page here or lose the
    // first word below.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(words(pages), (QStringList{QStringLiteral("OBRÁZEK"), QStringLiteral("Popisek"),
                                        QStringLiteral("rostliny")}));
}

void RichTextPrinter::marginsFromThePaperEdge_data() {
    QTest::addColumn<double>("printerMarginMm");
    QTest::newRow("no margin") << 0.0;
    QTest::newRow("printable area 5 mm in") << 5.0;
    QTest::newRow("printable area 12 mm in") << 12.0;
}

void RichTextPrinter::marginsFromThePaperEdge() {
    QFETCH(double, printerMarginMm);
    testing::Fixture f;
    QWidget w;
    ui::RichTextBox box(&w, "RichTextBox1");
    box.setText(QStringLiteral("Text"));
    ui::Printer printer;
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    printer.device().setOutputFileName(f.path("out.pdf"));
    // The printer's own margin moves the origin of its printable area, yet the text has to land on
    // the same spot in each row. Even 12 mm, about 34 points, lies inside the 55 points asked for.
    printer.device().setPageMargins(
        QMarginsF(printerMarginMm, printerMarginMm, printerMarginMm, printerMarginMm),
        QPageLayout::Millimeter);
    ui::Module1::PrintRichText(printer, box, 1100, 1100, 1100, 1100);
    const QPointF at = firstWord(f.path("out.pdf"));
    // 1100 twips are 55 points from the paper's left edge; the line box starts at the top
    // margin, the glyphs a little below it.
    QVERIFY2(qAbs(at.x() - 55) < 1.5, qPrintable(QString::number(at.x())));
    // Measured from the printable area instead, the row with 5 mm would be about 14 points lower,
    // near 69, and fail.
    QVERIFY2(at.y() >= 54.5 && at.y() < 62, qPrintable(QString::number(at.y())));
}

// A bulleted and a numbered list keep their bullets and numbers on paper, each before its
// item's text, on every page.
void RichTextPrinter::listMarkers() {
    testing::Fixture f;
    QWidget w;
    ui::RichTextBox box(&w, "RichTextBox1");
    box.setText(QStringLiteral("Úvod"));
    QTextCursor c(box.document());
    c.movePosition(QTextCursor::End);
    // Each list opens a block of its own.
    c.insertList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("kořen"));
    c.insertBlock();
    c.insertText(QStringLiteral("stonek"));
    c.insertList(QTextListFormat::ListDecimal);
    for (int i = 1; i <= 90; ++i) {
        // The list has already opened the block of its first item. Another block here would leave
        // an empty item 1 and shift the numbers by one.
        if (i > 1) c.insertBlock();
        c.insertText(QStringLiteral("list%1").arg(i));
    }
    ui::Printer printer;
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    printer.device().setOutputFileName(f.path("out.pdf"));
    ui::Module1::PrintRichText(printer, box, 1100, 1100, 1100, 1100);
    const QStringList pages = pdfPages(f.path("out.pdf"));
    // Without a second page the test would say nothing about markers after a page break.
    QVERIFY(pages.size() > 1);
    QStringList want = {QStringLiteral("Úvod"), QStringLiteral("\u2022"), QStringLiteral("kořen"),
                        QStringLiteral("\u2022"), QStringLiteral("stonek")};
    for (int i = 1; i <= 90; ++i) want << QStringLiteral("%1.").arg(i) << QStringLiteral("list%1").arg(i);
    QCOMPARE(words(pages), want);
    // The marker stands left of its text, where the box shows it, not over it.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), f.path("out.pdf"), QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    // -1 stands for a word not found yet.
    double bulletRight = -1, textLeft = -1;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The first bullet is kept, the one that belongs to "kořen"; the second would be compared
        // with the wrong item.
        if (m.captured(3) == QStringLiteral("\u2022") && bulletRight < 0) bulletRight = m.captured(2).toDouble();
        if (m.captured(3) == QStringLiteral("kořen")) textLeft = m.captured(1).toDouble();
    }
    QVERIFY(bulletRight > 0 && textLeft > 0);
    QVERIFY2(bulletRight < textLeft, qPrintable(QStringLiteral("%1 %2").arg(bulletRight).arg(textLeft)));
    QVERIFY(bulletRight > 55);  // inside the left margin of 1100 twips
}

QTEST_MAIN(RichTextPrinter)
#include "test_rich_text_printer.moc"
