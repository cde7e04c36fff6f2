#pragma once
// Windows-1250, the code page of every text and list file of the program.

#include <QByteArray>
#include <QString>

namespace common {

QString decode1250(const QByteArray& bytes);

// Encodes `text`; a character that Windows-1250 cannot hold becomes '?', and `ok` (when given)
// is set to false.
QByteArray encode1250(const QString& text, bool* ok = nullptr);

bool representableIn1250(const QString& text);

}  // namespace common
