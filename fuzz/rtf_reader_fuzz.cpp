// Feeds arbitrary bytes to the RTF reader: it may not crash, hang, leak or overstep, whatever
// it is given. One document takes every input in turn, as a text box's document does, and
// nothing else is done with it, so the time goes to the reader.

#include <QTextDocument>

#include "common/rtf/rtf_reader.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApp(argc, argv, fuzz::AppKind::Gui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTextDocument* doc = new QTextDocument;  // kept to the end, as the application is
    const QByteArray in =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    common::readRtf(in, *doc);
    return 0;
}
