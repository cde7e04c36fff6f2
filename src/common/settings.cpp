/*
 * Looks up each setting in the process environment at the moment it is asked for and falls back to
 * a default written here. Nearly every function goes through value(), so the rule for an unset
 * variable is kept in one place. Some results are built from others: the site's host from its
 * address, and a search engine's caption from its search address, so overriding the address moves
 * the derived text too. Nothing read from the environment is cached; only the table of protected
 * areas is kept between calls.
 */
#include "common/settings.h"

#include <QDir>
#include <QUrl>

namespace settings {

// A variable set to nothing counts as unset, so an override can't blank out a default. The bytes
// are read as UTF-8, whatever the locale.
QString value(const char* variable, const QString& fallback) {
    const QByteArray v = qgetenv(variable);
    return v.isEmpty() ? fallback : QString::fromUtf8(v);
}

QString site() {
    QString s = value("FLAVINKA_SITE", "http://www.flavinka.cz");
    while (s.endsWith('/')) s.chop(1);
    return s;
}

QString hostOf(const QString& address) {
    const QUrl u(address);
    return u.host().isEmpty() ? address : u.host();
}

QString siteHost() {
    return hostOf(site());
}

QString qrService() {
    return value("FLAVINKA_QR_SERVICE", "http://api.qrserver.com");
}
QString qrTitle() {
    return value("FLAVINKA_QR_TITLE", "qr-zobrazit");
}
QString authorSite() {
    return value("FLAVINKA_AUTHOR_SITE", "http://www.zelena-skola.cz");
}
QString search1() {
    return value("FLAVINKA_SEARCH_1", "https://www.google.com/search?q=");
}
// The second engine is a Czech one, with its own query path.
QString search2() {
    return value("FLAVINKA_SEARCH_2", "https://www.seznam.cz/win/index.php?q=");
}
QString protectionPage1() {
    return value("FLAVINKA_PROTECTION_PAGE_1", "https://www.csop.cz/");
}
QString protectionPage2() {
    return value("FLAVINKA_PROTECTION_PAGE_2", "https://www.ochranaprirody.cz/");
}
QString encyclopedia() {
    return value("FLAVINKA_ENCYCLOPEDIA", "https://cs.wikipedia.org");
}
namespace {
QString siteName(const char* variable, const QString& address) {
    QString host = hostOf(address);
    if (host.startsWith(QLatin1String("www."))) host.remove(0, 4);
    return value(variable, host);
}
}  // namespace
QString search1Name() {
    return siteName("FLAVINKA_SEARCH_1_NAME", search1());
}
QString search2Name() {
    return siteName("FLAVINKA_SEARCH_2_NAME", search2());
}
int qrTimeoutMs() {
    bool ok = false;
    const int ms = value("FLAVINKA_QR_TIMEOUT_MS", QString()).toInt(&ok);
    // Unset, "abc", "0", "-5" and a number too big for an int all end as 10000.
    return ok && ms > 0 ? ms : 10000;
}
QString initialPassword() {
    return value("FLAVINKA_INITIAL_PASSWORD", "9047");
}
// Zero and negative numbers are valid offsets, so callers must test for nullopt and not for 0.
std::optional<int> legacyPasswordOffset() {
    bool ok = false;
    const int offset = value("FLAVINKA_LEGACY_PASSWORD_OFFSET", QString()).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return offset;
}
QString keyboard() {
    return value("FLAVINKA_KEYBOARD", QString());
}
QString lockFolder() {
    return value("FLAVINKA_LOCK_DIR", QString());
}
QString contactEmail() {
    return value("FLAVINKA_CONTACT_EMAIL", "info@flavinka.cz");
}
QString authorName() {
    return value("FLAVINKA_AUTHOR_NAME", "Mgr. Jana Zelená");
}
QString pdfReaderSite() {
    return value("FLAVINKA_PDF_READER_SITE", "https://get.adobe.com/cz/reader/");
}
QString installDir1() {
    return value("FLAVINKA_INSTALL_DIR_1", "/opt/Flavinka_chlorovka");
}
QString installDir2() {
    return value("FLAVINKA_INSTALL_DIR_2", QDir::homePath() + "/Flavinka_chlorovka");
}

// Built at the first call and kept until the program ends, so the reference stays valid. `address`
// is the default only; protectedAreaSite() applies the override.
const std::vector<ProtectedArea>& protectedAreas() {
    static const std::vector<ProtectedArea> areas = {
        {"krkonose", "Krkonošský národní park", "FLAVINKA_AREA_KRKONOSE", "https://www.krnap.cz"},
        {"sumava", "Národní park Šumava", "FLAVINKA_AREA_SUMAVA", "https://www.npsumava.cz"},
        {"bile_karpaty", "CHKO Bílé Karpaty", "FLAVINKA_AREA_BILE_KARPATY",
         "https://www.bilekarpaty.cz"},
        {"jeseniky", "CHKO Jeseníky", "FLAVINKA_AREA_JESENIKY",
         "https://jeseniky.ochranaprirody.cz"},
        {"beskydy", "CHKO Beskydy", "FLAVINKA_AREA_BESKYDY", "https://beskydy.ochranaprirody.cz"},
        {"orlicke_hory", "CHKO Orlické hory", "FLAVINKA_AREA_ORLICKE_HORY",
         "https://orlickehory.ochranaprirody.cz"},
        {"zdarske_vrchy", "CHKO Žďárské vrchy", "FLAVINKA_AREA_ZDARSKE_VRCHY",
         "https://zdarskevrchy.ochranaprirody.cz"},
        {"ceske_svycarsko", "Národní park České Švýcarsko", "FLAVINKA_AREA_CESKE_SVYCARSKO",
         "https://www.npcs.cz"},
        {"ceske_stredohori", "CHKO České středohoří", "FLAVINKA_AREA_CESKE_STREDOHORI",
         "https://ceskestredohori.ochranaprirody.cz"},
        {"luzicke_hory", "CHKO Lužické hory", "FLAVINKA_AREA_LUZICKE_HORY",
         "https://luzickehory.ochranaprirody.cz"},
        {"jizerske_hory", "CHKO Jizerské hory", "FLAVINKA_AREA_JIZERSKE_HORY",
         "https://jizerskehory.ochranaprirody.cz"},
    };
    return areas;
}

// Keys match exactly, case included, and are compared as Latin-1, so keep them plain ASCII.
QString protectedAreaSite(const QString& key) {
    for (const ProtectedArea& a : protectedAreas())
        if (key == QLatin1String(a.key)) return value(a.variable, QString::fromUtf8(a.address));
    return QString();
}

}  // namespace settings
