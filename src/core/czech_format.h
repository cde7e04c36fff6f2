#pragma once
// Dates and times in the Czech forms, whatever the machine's locale: 17.12.2026, 9:04:56.

#include <QDateTime>
#include <QString>

namespace core {

inline QString czechDate(const QDate& d) {
    return d.toString(QStringLiteral("d.M.yyyy"));
}
inline QString czechTime(const QTime& t) {
    return t.toString(QStringLiteral("H:mm:ss"));
}

}  // namespace core
