/*
 * Generates a content tree once per process in a temporary folder and copies it into the root of
 * each test that asks, so only the first call pays for the generation. The other functions add
 * single pictures, texts or user folders below a test's own root and leave the shared tree alone.
 */
#include "support/chapter_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include "common/rtf/rtf_writer.h"
#include "common/text_file.h"
#include "content/card.h"
#include "content/chapter_content.h"
#include "content/flora.h"
#include "content/lists.h"
#include "content/tree.h"

namespace testing {

namespace {
const QString& cachedTree() {
    static QTemporaryDir dir;
    // The initialiser runs on the first call only; the static folder then lasts until the process
    // ends.
    static const bool made = [] {
        content::writeShellContent(dir.path(), true);
        content::writeLists(dir.path(),
                            content::buildLists(content::readFlora(), content::readFamilies()));
        content::writeChapterContent(dir.path());
        QDir(dir.path()).mkpath("soubory_uzivatel/poznamky");
        return true;
    }();
    (void)made;
    static const QString path = dir.path();
    return path;
}
}  // namespace

void copyChapterTree(const QString& root) {
    const QString from = cachedTree();
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // Keeps the part below the source folder: with from "/tmp/a", the file
        // "/tmp/a/soubory/x.jpg" gives "/soubory/x.jpg", which is added to root.
        const QString dst = root + src.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}

void addUserFolders(const QString& root, const QString& key) {
    QDir(root).mkpath("soubory_uzivatel/pridane_foto/" + key);
    QDir(root).mkpath("soubory_uzivatel/pridane_soubory/" + key);
}

void writeItemPicture(const QString& root, const QString& relative) {
    content::writePicture(root + "/soubory/" + relative,
                          content::drawCard(QSize(40, 30), QColor(80, 120, 60), relative));
}

void writeItemText(const QString& root, const QString& relative, const QString& text) {
    QTextDocument doc;
    doc.setPlainText(text);
    const QString path = root + "/soubory/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    common::writeBytes(path, common::writeRtf(doc));
}

}  // namespace testing
