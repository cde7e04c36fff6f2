#pragma once
// Reading RTF into a QTextDocument: fonts, sizes, bold, italic, underline, text colours,
// paragraphs and their alignment, tabs, line breaks, 8-bit characters in the document's or the
// font's code page, Unicode characters, and PNG or JPEG pictures. Anything else is skipped.
// Bad or truncated input never fails: what could be read stays in the document.

#include <QByteArray>

class QTextDocument;

namespace common {

// Replaces the content of `doc` with the RTF in `rtf`. Input that is not RTF at all (no
// "{\rtf" at its start) is taken as plain Windows-1250 text.
void readRtf(const QByteArray& rtf, QTextDocument& doc);

// True when `bytes` starts like an RTF file.
bool looksLikeRtf(const QByteArray& bytes);

}  // namespace common
