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
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The top left corner (points from the paper's corner) of the first word on the first page.
QPointF firstWord(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    const auto m = re.match(html);
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF();
}

QStringList words(const QStringList& pages) {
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
};

void RichTextPrinter::pages_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("several");
    QTest::newRow("empty box") << 0 << false;
    QTest::newRow("one line") << 1 << false;
    QTest::newRow("many lines") << 180 << true;
}

void RichTextPrinter::pages() {
    QFETCH(int, lines);
    QFETCH(bool, several);
    testing::Fixture f;
    QWidget w;
    ui::RichTextBox box(&w, "RichTextBox1");
    QStringList expected;
    for (int i = 0; i < lines; ++i)
        expected << QStringLiteral("Řádek%1 žluťoučký").arg(i, 3, 10, QChar('0'));
    box.setText(expected.join("\r\n"));
    if (lines > 1) {  // some formatting, so pages hold lines of different heights
        box.setSelStart(0);
        box.setSelLength(40);
        box.setSelFontSize(24);
    }
    ui::Printer printer;
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    printer.device().setOutputFileName(f.path("out.pdf"));
    ui::Module1::PrintRichText(printer, box, 1100, 1100, 1100, 1100);
    QVERIFY(!printer.isOpen());  // the routine ended the job
    const QStringList pages = pdfPages(f.path("out.pdf"));
    if (lines == 0) {
        QCOMPARE(pages.size(), 1);
        return;
    }
    QCOMPARE(pages.size() > 1, several);
    for (const QString& page : pages) QVERIFY(!page.trimmed().isEmpty());
    // Nothing lost, nothing repeated, in order.
    QStringList want;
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
    printer.Print(QStringLiteral("OBRÁZEK"));
    ui::Module1::PrintRichText(printer, box, 1100, 8500, 1100, 1100);
    const QStringList pages = pdfPages(f.path("out.pdf"));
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
    printer.device().setPageMargins(
        QMarginsF(printerMarginMm, printerMarginMm, printerMarginMm, printerMarginMm),
        QPageLayout::Millimeter);
    ui::Module1::PrintRichText(printer, box, 1100, 1100, 1100, 1100);
    const QPointF at = firstWord(f.path("out.pdf"));
    // 1100 twips are 55 points from the paper's left edge; the line box starts at the top
    // margin, the glyphs a little below it.
    QVERIFY2(qAbs(at.x() - 55) < 1.5, qPrintable(QString::number(at.x())));
    QVERIFY2(at.y() >= 54.5 && at.y() < 62, qPrintable(QString::number(at.y())));
}

QTEST_MAIN(RichTextPrinter)
#include "test_rich_text_printer.moc"
