#pragma once
// The pages of the maker's web site, opened in the default browser.

#include <QString>

namespace core {

// Site address + path ("" for the root).
QString siteUrl(const QString& path);
// Opens the page; a failure of the shell is not reported.
void openSitePage(const QString& path);

}  // namespace core
