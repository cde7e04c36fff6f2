#pragma once
// Writing a QTextDocument as RTF: the same features the reader understands, so that a text
// written and read again has the same text and formatting. The output is plain ASCII:
// characters of Windows-1250 as \'xx, others as \uN with a '?' fallback.

#include <QByteArray>

class QTextDocument;

namespace common {

QByteArray writeRtf(const QTextDocument& doc);

}  // namespace common
