// Feeds arbitrary bytes to the RTF reader, then writes what it read and reads that again:
// neither may crash, hang or leak, and the second reading must give the same text.

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "common/rtf/rtf_reader.h"
#include "common/rtf/rtf_writer.h"

namespace {

QString rawText(const QTextDocument& doc) {
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks << b.text();
    return blocks.join('\n');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // QTextDocument lays text out with real fonts, so it needs a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Broken pictures make the image decoders warn on every run; that is expected here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray in(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    common::readRtf(in, doc);
    doc.documentLayout();  // lay it out, as a text box would
    (void)doc.size();
    const QByteArray out = common::writeRtf(doc);
    QTextDocument back;
    common::readRtf(out, back);
    if (rawText(back) != rawText(doc)) abort();
    return 0;
}
