/*
 * Decides which texts may serve as a pupil's name, by their characters first and then by file-name
 * rules and length. nameAcceptable refuses a name that is too long, while logOnNameAsUserName cuts
 * it.
 */
#include "core/user_name.h"

#include "common/safe_name.h"

namespace core {

QString resultsFileSuffix() {
    return QStringLiteral(".txt");
}

bool nameCharRefused(QChar c) {
    static const QString refused = QStringLiteral("\\/:;*!\"<>?|");
    return refused.contains(c) || !common::firstUnsafeChar(QString(c)).isNull();
}

bool nameTextRefused(const QString& text) {
    // The whole text is tested first, since the loop below sees a surrogate pair only as two
    // separate halves.
    if (!common::firstUnsafeChar(text).isNull()) return true;
    for (QChar c : text)
        if (nameCharRefused(c)) return true;
    return false;
}

bool nameAcceptable(const QString& name) {
    return !nameTextRefused(name) && common::isSafeName(name) &&
           !common::nameTooLong(name, resultsFileSuffix());
}

QString logOnNameAsUserName(const QString& logOn) {
    if (nameTextRefused(logOn)) return QString();
    return common::cutToLongestName(logOn, resultsFileSuffix());
}

}  // namespace core
