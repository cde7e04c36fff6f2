#include "common/safe_name.h"

#include <algorithm>

#include "common/cp1250.h"

namespace common {

namespace {

bool isUnsafe(QChar c) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // C0 and C1 controls and DEL: a control is refused even where Windows-1250 holds it.
    if (c.category() == QChar::Other_Control || forbidden.contains(c)) return true;
    return !representableIn1250(QString(c));
}

}  // namespace

QChar firstUnsafeChar(const QString& name) {
    for (QChar c : name)
        if (isUnsafe(c)) return c;
    return QChar();
}

bool isSafeName(const QString& name) {
    if (name.isEmpty() || name.size() > kMaxNameLength) return false;
    if (name == "." || name == ".." || name.contains("..")) return false;
    // Asked of each character, not through firstUnsafeChar: a NUL is a null QChar itself.
    return std::none_of(name.cbegin(), name.cend(), isUnsafe);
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
