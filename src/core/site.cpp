/*
 * Appends a path to the configured site address unchanged, adding no slash, and opens the result.
 */
#include "core/site.h"

#include "common/settings.h"
#include "platform/services.h"

namespace core {

QString siteUrl(const QString& path) {
    return settings::site() + path;
}

void openSitePage(const QString& path) {
    platform::shell().open(siteUrl(path));
}

}  // namespace core
