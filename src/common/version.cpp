/*
 * Derives each form of the version from the same three constants.
 */
#include "common/version.h"

namespace common {

QString versionNumber() {
    return QString("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

QString versionText() {
    return "FLAVINKA - Chlorovka v. " + versionNumber();
}

int versionAsNumber() {
    // The parts stay readable only while the revision is below 10 and the minor below 100.
    return kVersionMajor * 1000 + kVersionMinor * 10 + kVersionRevision;
}

}  // namespace common
