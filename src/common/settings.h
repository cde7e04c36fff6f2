#pragma once
// Settings of the implementation: each a built-in default, overridden by an environment
// variable of the same name. Nothing here is a user setting or stored in a file.

#include <QString>
#include <optional>
#include <vector>

namespace settings {

QString value(const char* variable, const QString& fallback);

// The host of an address, for labels and messages ("www.flavinka.cz").
QString hostOf(const QString& address);

// Scheme and host of the maker's web site; every site path is appended to it.
QString site();        // FLAVINKA_SITE
QString siteHost();    // host part of site(), shown in labels and messages
QString qrService();   // FLAVINKA_QR_SERVICE
QString qrTitle();     // FLAVINKA_QR_TITLE, the agreed switch-on page title
QString authorSite();  // FLAVINKA_AUTHOR_SITE
QString search1();     // FLAVINKA_SEARCH_1
QString search2();     // FLAVINKA_SEARCH_2
// FLAVINKA_ENCYCLOPEDIA: scheme and host of the on-line encyclopedia's Czech edition; an
// article's path ("/wiki/...") is appended to it.
QString encyclopedia();
QString initialPassword();  // FLAVINKA_INITIAL_PASSWORD
// FLAVINKA_LEGACY_PASSWORD_OFFSET: the shift of an old password line's characters; nullopt
// while unset or no whole number, and an old line then matches nothing.
std::optional<int> legacyPasswordOffset();
QString keyboard();  // FLAVINKA_KEYBOARD, the on-screen keyboard command (empty: search)
QString
lockFolder();  // FLAVINKA_LOCK_DIR, where the single-instance lock lives (empty: runtime folder)
QString contactEmail();   // FLAVINKA_CONTACT_EMAIL, the maker's contact address
QString authorName();     // FLAVINKA_AUTHOR_NAME, as the credits and signatures give it
QString pdfReaderSite();  // FLAVINKA_PDF_READER_SITE, the PDF reader's download page
// FLAVINKA_INSTALL_DIR_1: the system-wide installation folder (default /opt/Flavinka_chlorovka),
// looked for before the usual one.
QString installDir1();
// FLAVINKA_INSTALL_DIR_2: the usual installation folder (default ~/Flavinka_chlorovka).
QString installDir2();

// The web search engines' addresses above end in their query path: the search word is
// appended. Their site names for the button captions; by default the host without "www.".
QString search1Name();  // FLAVINKA_SEARCH_1_NAME
QString search2Name();  // FLAVINKA_SEARCH_2_NAME
// The QR service's transfer time-out, in milliseconds.
int qrTimeoutMs();  // FLAVINKA_QR_TIMEOUT_MS

// The home pages of a nature conservation union and of the nature protection agency, which
// the nature protection chapter's web buttons open.
QString protectionPage1();  // FLAVINKA_PROTECTION_PAGE_1
QString protectionPage2();  // FLAVINKA_PROTECTION_PAGE_2
// The official web sites of the national parks and protected landscape areas that the nature
// protection chapter links to; each address is overridden by its own variable.
struct ProtectedArea {
    const char* key;       // "krkonose"
    const char* name;      // as a pupil reads it on the logo
    const char* variable;  // "FLAVINKA_AREA_KRKONOSE"
    const char* address;   // built-in default
};
const std::vector<ProtectedArea>& protectedAreas();
// The address of the area `key`; empty for a key not in the table.
QString protectedAreaSite(const QString& key);

}  // namespace settings
