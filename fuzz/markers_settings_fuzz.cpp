// Setting markers are files in the application folder whose presence is the setting; content
// trees are made on Windows, so a marker in another letter case counts. The settings of the
// implementation come from environment variables. Input: the marker name on the first line,
// the variable's value after it.

#include <QDir>
#include <QFile>

#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/markers.h"
#include "common/safe_name.h"
#include "common/settings.h"
#include "support.h"

namespace {

QString otherCase(const QString& name) {
    QString s = name;
    for (QChar& c : s)
        if (c.unicode() < 0x80) c = c.isUpper() ? c.toLower() : c.toUpper();
    return s;
}

void markers(const QString& name) {
    if (!common::isSafeName(name) || !common::fitsFileName(name, QString())) return;
    const QString root = fuzz::scratchFolder();
    fuzz::check(!common::markerExists(name), "no marker in an empty folder", name);
    common::createMarker(name);
    fuzz::check(common::markerExists(name), "a marker made is there", name);
    common::deleteMarker(name);
    fuzz::check(!common::markerExists(name), "a marker deleted is gone", name);

    // Made on Windows, in another letter case.
    const QString other = otherCase(name);
    QFile f(root + "/" + other);
    fuzz::check(f.open(QIODevice::WriteOnly), "a marker file can be made", other);
    f.close();
    fuzz::check(common::markerExists(name), "a marker in another letter case counts", other);
    common::deleteMarker(name);
    fuzz::check(!common::markerExists(name) && !QFile::exists(f.fileName()),
                "deleting finds it in any letter case", other);

    QDir().mkdir(root + "/" + name);
    fuzz::check(!common::markerExists(name), "a folder is no marker", name);
    fuzz::check(fuzz::filesBelow(root).isEmpty(), "nothing else is made");
    fuzz::emptyFolder(root);
}

void settingsFrom(const QByteArray& value) {
    qputenv("FLAVINKA_SITE", value);
    const QString site = settings::site();
    fuzz::check(!site.endsWith('/'), "the site has no slash at its end", site);
    const QString set = settings::value("FLAVINKA_SITE", QStringLiteral("-"));
    // The variable ends at a zero byte, as every environment variable does.
    if (!qgetenv("FLAVINKA_SITE").isEmpty())
        fuzz::check(set.startsWith(site), "the site is the variable's", site);
    const QString host = settings::siteHost();
    fuzz::check(!site.isEmpty() == !host.isEmpty(), "a site has a host", site);
    qputenv("FLAVINKA_AUTHOR_SITE", value);
    (void)settings::hostOf(settings::authorSite());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApp(argc, argv, fuzz::AppKind::Gui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray in = fuzz::bytesOf(data, size);
    const qsizetype end = in.indexOf('\n');
    markers(common::decode1250(end < 0 ? in : in.left(end)));
    if (end >= 0) settingsFrom(in.mid(end + 1));
    return 0;
}
