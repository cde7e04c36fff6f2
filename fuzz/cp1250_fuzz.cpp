// Windows-1250 both ways. Bytes read from a file decode to one character each and encode back
// to the same bytes; any text encodes to one byte a character, and text that encodes without
// loss decodes back to itself.

#include "common/cp1250.h"
#include "support.h"

namespace {

void bytesRoundTrip(const QByteArray& bytes) {
    const QString text = common::decode1250(bytes);
    fuzz::check(text.size() == bytes.size(), "one character a byte");
    bool ok = false;
    const QByteArray back = common::encode1250(text, &ok);
    fuzz::check(back.size() == bytes.size(), "one byte a character");
    for (qsizetype i = 0; i < bytes.size(); ++i)
        fuzz::check(back[i] == bytes[i], "every byte survives decoding and encoding",
                    QString::number(static_cast<unsigned char>(bytes[i]), 16));
    fuzz::check(ok, "bytes read from a file encode back without loss");
    fuzz::check(common::representableIn1250(text), "bytes read from a file are representable");
}

void textRoundTrip(const QString& text) {
    bool ok = false;
    const QByteArray bytes = common::encode1250(text, &ok);
    fuzz::check(bytes.size() == text.size(), "one byte a character");
    fuzz::check(common::representableIn1250(text) == ok, "representable as the encoder says");
    const QString back = common::decode1250(bytes);
    bool lost = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (back[i] == text[i]) continue;
        fuzz::check(bytes[i] == '?', "a character the code page lacks becomes '?'");
        lost = true;
    }
    fuzz::check(ok != lost, "the encoder says whether it lost a character");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bytesRoundTrip(fuzz::bytesOf(data, size));
    // The same bytes as text, as the program's own lines and typed names reach the encoder.
    textRoundTrip(fuzz::utf16Of(data, size));
    return 0;
}
