#include "common/safe_name.h"

#include "common/cp1250.h"

namespace common {

QChar firstUnsafeChar(const QString& name) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || forbidden.contains(c)) return c;
        if (!representableIn1250(QString(c))) return c;
    }
    return QChar();
}

bool isSafeName(const QString& name) {
    if (name.isEmpty() || name.size() > kMaxNameLength) return false;
    if (name == "." || name == ".." || name.contains("..")) return false;
    return firstUnsafeChar(name).isNull();
}

bool fitsFileName(const QString& stem, const QString& suffix) {
    return (stem + suffix).toUtf8().size() <= kMaxFileNameBytes;
}

bool nameTooLong(const QString& name, const QString& suffix) {
    return name.size() > kMaxNameLength || !fitsFileName(name, suffix);
}

QString cutToLongestName(const QString& name, const QString& suffix) {
    QString out = name.left(kMaxNameLength);
    while (!out.isEmpty() && nameTooLong(out, suffix)) out.chop(1);
    if (!out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);  // never half a character
    return out;
}

}  // namespace common
