/*
 * One switch turns an errno value into a fixed phrase. Codes that a reader need not tell apart
 * share one: EACCES and EPERM both say that access was denied, and eight network codes all say
 * that the connection to the server was broken.
 */
#include "common/system_error.h"

#include <cerrno>

namespace common {

// The number comes as an argument and errno itself is not read here, so a caller has to keep errno
// before a later call overwrites it.
QString systemErrorText(int error) {
    switch (error) {
        case ENOSPC:
            return QStringLiteral("na disku není dost místa");
        case EDQUOT:
            return QStringLiteral("na disku je vyčerpán přidělený prostor");
        case EACCES:
        case EPERM:
            return QStringLiteral("přístup byl odepřen");
        case EROFS:
            return QStringLiteral("disk je jen pro čtení");
        case EIO:
            return QStringLiteral("chyba čtení nebo zápisu na disk");
        case ENOENT:
            return QStringLiteral("soubor nebo složka neexistuje");
        case EEXIST:
            return QStringLiteral("soubor tohoto názvu už existuje");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("soubor je právě používán");
        case ENOTDIR:
            return QStringLiteral("část cesty není složka");
        case EISDIR:
            return QStringLiteral("na místě souboru je složka");
        case ENOTEMPTY:
            return QStringLiteral("složka není prázdná");
        case ENAMETOOLONG:
            return QStringLiteral("název je příliš dlouhý");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("je otevřeno příliš mnoho souborů");
        case ETIMEDOUT:
            return QStringLiteral("server neodpověděl včas");
        case ECONNRESET:
        case ECONNABORTED:
        case ENOTCONN:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ENETDOWN:
        case ENETUNREACH:
        case ECONNREFUSED:
            return QStringLiteral("spojení se serverem bylo přerušeno");
        default:
            // Zero has no case either and would read as system error 0, so the text makes sense
            // only after a failure.
            return QStringLiteral("chyba systému č. %1").arg(error);
    }
}

}  // namespace common
