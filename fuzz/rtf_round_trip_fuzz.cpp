// Reads arbitrary bytes as RTF, lays the document out as a text box would, writes it and reads
// that again: none of it may crash, hang or leak, and the second reading must give the same
// text. Two documents take every input in turn.

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include "common/rtf/rtf_reader.h"
#include "common/rtf/rtf_writer.h"
#include "support.h"

namespace {

// The same text, block by block, line breaks and no-break spaces kept.
bool sameText(const QTextDocument& a, const QTextDocument& b) {
    QTextBlock x = a.begin(), y = b.begin();
    for (; x.isValid() && y.isValid(); x = x.next(), y = y.next())
        if (x.text() != y.text()) return false;
    return x.isValid() == y.isValid();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // QTextDocument lays text out with real fonts, so it needs a GUI application.
    fuzz::startApp(argc, argv, fuzz::AppKind::Gui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTextDocument* doc = new QTextDocument;
    static QTextDocument* back = new QTextDocument;
    const QByteArray in =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    common::readRtf(in, *doc);
    doc->documentLayout();
    (void)doc->size();
    common::readRtf(common::writeRtf(*doc), *back);
    fuzz::check(sameText(*doc, *back), "a written text reads back the same");
    return 0;
}
