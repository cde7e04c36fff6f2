// Reads arbitrary bytes as RTF, lays the document out as a text box would, writes it and reads
// that again: none of it may crash, hang or leak, the text holds nothing the reader keeps out,
// and the second reading must give the same text. Two documents take every input in turn.

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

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

// No text holds a control character but the tab, a lone surrogate, a paragraph separator, the
// object placeholder or a noncharacter: they would change the text behind the reader's back.
bool cleanText(const QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isImageFormat()) continue;
            const QString t = f.text();
            for (qsizetype i = 0; i < t.size(); ++i) {
                const char16_t u = t[i].unicode();
                if ((u < 0x20 && u != '\t') || u == 0x7F || u == 0x2029 || u == 0xFFFC ||
                    u >= 0xFFFE)
                    return false;
                if (QChar::isLowSurrogate(u)) return false;
                if (QChar::isHighSurrogate(u) && !(i + 1 < t.size() && t[i + 1].isLowSurrogate()))
                    return false;
                if (QChar::isHighSurrogate(u)) ++i;
            }
        }
    }
    return true;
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
    fuzz::check(cleanText(*doc), "the text holds no character the reader keeps out");
    doc->documentLayout();
    (void)doc->size();
    common::readRtf(common::writeRtf(*doc), *back);
    fuzz::check(sameText(*doc, *back), "a written text reads back the same");
    return 0;
}
