/*
 * Gives the fuzz targets a headless Qt application, one scratch folder per process and a failure
 * that ends the run. startApp comes first. The scratch folder is made at the first request and
 * shared afterwards, so whoever writes into it empties it before the next name or input. The byte
 * helpers copy the input, so their results do not depend on the fuzzer's buffer.
 */
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/app_folder.h"

namespace fuzz {

void startApp(int* argc, char*** argv, AppKind kind) {
    // Set before the application is made, because Qt chooses its platform plugin in the
    // constructor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Kept for the whole run: libFuzzer never returns from its loop.
    if (kind == AppKind::Widgets)
        new QApplication(*argc, *argv);
    else
        new QGuiApplication(*argc, *argv);
}

QString scratchFolder() {
    static const auto dir = [] {
        // In memory where there is such a folder: the program's safe writes wait for the disk.
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm")
                                 : QDir::tempPath();
        auto d = std::make_unique<QTemporaryDir>(base + "/flavinka-fuzz-XXXXXX");
        if (!d->isValid()) fail("no temporary folder");
        common::setAppFolder(d->path());
        return d;
    }();
    return dir->path();
}

void emptyFolder(const QString& folder) {
    QDir dir(folder);
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        // A link to a folder is removed as a file: going into it would delete what it points at,
        // outside `folder`.
        if (e.isDir() && !e.isSymLink())
            QDir(e.filePath()).removeRecursively();
        else
            QFile::remove(e.filePath());
    }
}

QStringList filesBelow(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) out << base.relativeFilePath(it.next());
    // The iterator promises no order; sorted, the list can be compared with an expected one.
    out.sort();
    return out;
}

QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString utf16Of(const uint8_t* data, size_t size) {
    // An odd last byte is dropped: 5 bytes give 2 characters, and 4 bytes are copied.
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    memcpy(text.data(), data, size / 2 * 2);
    return text;
}

void fail(const char* what, const QString& detail) {
    fprintf(stderr, "\n*** does not hold: %s\n", what);
    if (!detail.isEmpty()) fprintf(stderr, "    %s\n", qPrintable(detail));
    abort();
}

QString asStored(const QString& line) {
    QString s = line;
    s.replace(QChar(0xFFFD), QChar('?'));
    return s;
}

QStringList asStored(const QStringList& lines) {
    QStringList out;
    out.reserve(lines.size());
    for (const QString& l : lines) out << asStored(l);
    return out;
}

}  // namespace fuzz
