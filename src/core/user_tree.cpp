#include "core/user_tree.h"

#include <QDir>
#include <QFileInfo>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/user_data.h"
#include "common/version.h"

namespace core {

namespace {
QStringList& folderKeys() {
    static QStringList keys;
    return keys;
}

void makeFolder(const QString& relative) {
    const QString found = common::appPath(relative);
    if (common::folderExists(found)) return;
    // A link in a folder's place inside the tree counts as no folder: the link goes alone,
    // never what it leads to, and the folder is made there.
    const bool link = common::isUserDataLink(found) && QFileInfo(found).isSymLink();
    const QString path = link ? found : common::appFolder() + "/" + relative;
    if ((link && !common::removeUserFile(found)) || !QDir().mkdir(path))
        throw common::RuntimeError(common::ErrPathFileAccess, "Cannot create " + path);
    common::shareLikeFolder(path);
}
}  // namespace

void setChapterFolderKeys(const QStringList& keys) {
    folderKeys() = keys;
}

const QStringList& chapterFolderKeys() {
    return folderKeys();
}

void createUserFolders() {
    for (const char* f : {"soubory_uzivatel", "soubory_uzivatel/rostliny_vyber",
                          "soubory_uzivatel/testy", "soubory_uzivatel/poznamky",
                          "soubory_uzivatel/qr_poznamky", "soubory_uzivatel/qr_polozky",
                          "soubory_uzivatel/vysledky", "soubory_uzivatel/vysledky/uzivatele"})
        makeFolder(QString::fromLatin1(f));
}

bool createChapterFolders(const QString& parent) {
    // An existing folder is left alone, even with some chapter folders missing.
    if (common::folderExists(common::appPath(parent))) return false;
    makeFolder(parent);
    for (const QString& key : folderKeys()) makeFolder(parent + "/" + key);
    return true;
}

QString allResultsFile() {
    return common::appPath("soubory_uzivatel/vysledky/vysledky.txt");
}

void createAllResultsFile() {
    const QString path = allResultsFile();
    if (!common::createFile(path))
        throw common::RuntimeError(common::ErrPathFileAccess, "Cannot create " + path);
}

QString newsMarkerName() {
    return QString("%1%2%3.dat")
        .arg(common::kVersionMajor)
        .arg(common::kVersionMinor)
        .arg(common::kVersionRevision);
}

}  // namespace core
