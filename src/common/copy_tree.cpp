#include "common/copy_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/user_data.h"

namespace common {

namespace {

QString canonicalOrClean(const QString& path) {
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : c;
}

// The nearest folder of `path` that exists, resolved, plus the parts below it that do not.
QString resolvedPath(const QString& path) {
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    while (!QFileInfo::exists(p) && p != QDir::rootPath()) {
        rest.prepend(QFileInfo(p).fileName());
        p = QFileInfo(p).absolutePath();
    }
    QString out = canonicalOrClean(p);
    for (const QString& r : rest) out += (out.endsWith('/') ? "" : "/") + r;
    return out;
}

bool inside(const QString& path, const QString& folder) {
    if (path == folder) return true;
    const QString prefix = folder.endsWith('/') ? folder : folder + '/';
    return path.startsWith(prefix);
}

struct Entry {
    QString relative;
    bool folder;
};

}  // namespace

bool foldersOverlap(const QString& a, const QString& b) {
    const QString x = resolvedPath(a);
    const QString y = resolvedPath(b);
    return inside(x, y) || inside(y, x);
}

bool copyFile(const QString& source, const QString& target, bool keepRunnable) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    if (QFileInfo(target).isSymLink() && !QFile::remove(target)) return false;
    const bool made = !QFileInfo::exists(target);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0) break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) return false;
    if (made && inUserData(target)) shareLikeFolder(target);
    constexpr auto run = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    if (keepRunnable && (in.permissions() & run))
        QFile::setPermissions(target, QFile::permissions(target) | (in.permissions() & run));
    return true;
}

CopyReport copyFolder(const QString& source, const QString& target, const CopyHooks& hooks) {
    const QFileInfo src(source);
    if (!src.isDir()) return {CopyOutcome::Missing, source};
    const QString from = canonicalOrClean(source);
    if (from == QDir::rootPath() || foldersOverlap(from, target))
        return {CopyOutcome::Refused, source};

    QList<Entry> entries;
    int files = 0;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(from);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink()) continue;  // and the iterator does not descend into one
        const bool folder = info.isDir();
        if (!folder && !info.isFile()) continue;  // sockets, devices
        entries.append({base.relativeFilePath(info.filePath()), folder});
        if (!folder) ++files;
    }
    // Folders before the files in them.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.relative.count('/') < b.relative.count('/') ||
               (a.relative.count('/') == b.relative.count('/') && a.folder && !b.folder);
    });

    if (!makeFolders(target)) return {CopyOutcome::Failed, target};
    int done = 0;
    if (hooks.progress && !hooks.progress(done, files)) return {CopyOutcome::Cancelled, {}};
    bool replaceAll = !hooks.replace;
    for (const Entry& e : entries) {
        const QString to = target + '/' + e.relative;
        if (e.folder) {
            if (QFileInfo(to).isSymLink()) QFile::remove(to);
            if (!makeFolders(to)) return {CopyOutcome::Failed, to};
            continue;
        }
        const QFileInfo existing(to);
        bool write = true;
        if (existing.exists() && !existing.isSymLink() && !replaceAll) {
            switch (hooks.replace(to)) {
                case ReplaceAnswer::Yes:
                    break;
                case ReplaceAnswer::YesToAll:
                    replaceAll = true;
                    break;
                case ReplaceAnswer::No:
                    write = false;
                    break;
                case ReplaceAnswer::Cancel:
                    return {CopyOutcome::Cancelled, {}};
            }
        }
        if (write && !copyFile(from + '/' + e.relative, to, hooks.keepRunnable))
            return {CopyOutcome::Failed, to};
        ++done;
        if (hooks.progress && !hooks.progress(done, files)) return {CopyOutcome::Cancelled, {}};
    }
    return {};
}

}  // namespace common
