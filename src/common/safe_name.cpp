#include "common/safe_name.h"

#include <QStringList>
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

// Windows opens its devices under these names whatever follows the first dot, so a share on
// a Windows server cannot hold a file of that name. COM0 and LPT0 are no devices; the
// superscript digits it also takes are outside Windows-1250 and refused already.
bool isDeviceName(const QString& name) {
    QString stem = name.section(QLatin1Char('.'), 0, 0);
    while (stem.endsWith(QLatin1Char(' '))) stem.chop(1);
    static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                        QStringLiteral("AUX"), QStringLiteral("NUL")};
    if (devices.contains(stem, Qt::CaseInsensitive)) return true;
    return stem.size() == 4 &&
           (stem.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) ||
            stem.startsWith(QLatin1String("LPT"), Qt::CaseInsensitive)) &&
           stem[3] >= QLatin1Char('1') && stem[3] <= QLatin1Char('9');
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
    if (isDeviceName(name)) return false;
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
