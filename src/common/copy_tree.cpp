#include "common/copy_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "common/cp1250.h"
#include "common/plain_file.h"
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

// A path in bytes, as the file system has it: names are copied as they are, never decoded.
using Path = QByteArray;

Path join(const Path& folder, const Path& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

struct Entry {
    Path relative;
    bool folder;
};

enum class Step { Done, Unreadable, NameRefused, Failed };

// The errors of a name that the target's file system does not take, rather than of the disk.
bool nameRefused(int error) {
    return error == EILSEQ || error == EINVAL || error == ENAMETOOLONG;
}

struct Lstat {
    bool there = false;
    mode_t mode = 0;
    explicit Lstat(const Path& p) {
        struct stat st {};
        there = ::lstat(p.constData(), &st) == 0;
        mode = st.st_mode;
    }
    bool folder() const { return there && S_ISDIR(mode); }
    bool link() const { return there && S_ISLNK(mode); }
};

// Every entry below `folder`, parents before what they hold. Links are left out (never
// followed); false, with `unreadable` set, when a folder cannot be listed.
bool listTree(const Path& root, const Path& relative, QList<Entry>& out, int& files,
              Path& unreadable) {
    const Path folder = relative.isEmpty() ? root : join(root, relative);
    DIR* d = ::opendir(folder.constData());
    if (!d) {
        unreadable = folder;
        return false;
    }
    QList<Path> names;
    while (const dirent* e = ::readdir(d)) {
        const Path name(e->d_name);
        if (name != "." && name != "..") names << name;
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    for (const Path& name : names) {
        const Path rel = relative.isEmpty() ? name : join(relative, name);
        const Lstat st(join(root, rel));
        if (!st.there) {
            unreadable = join(root, rel);
            return false;
        }
        if (S_ISLNK(st.mode)) continue;
        if (S_ISDIR(st.mode)) {
            out.append({rel, true});
            if (!listTree(root, rel, out, files, unreadable)) return false;
            continue;
        }
        // A pipe or a device is listed as a file: copying it fails as a file that cannot be
        // read, so it is never left out without a word.
        out.append({rel, false});
        ++files;
    }
    return true;
}

// Copies the bytes of the plain file `from` into the new file `to` (made, never opened when
// there). `like` gives the permissions of a file being replaced.
Step writeCopy(const Path& from, const Path& to, const Lstat& like, bool keepRunnable) {
    // A link or anything but a plain file is not read.
    struct stat source {};
    const int in = openPlainFile(from, O_NOFOLLOW, &source);
    if (in < 0) return Step::Unreadable;
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return nameRefused(error) ? Step::NameRefused : Step::Failed;
    }
    Step result = Step::Done;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = Step::Unreadable;
            break;
        }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                result = Step::Failed;
                break;
            }
            done += w;
        }
        if (result != Step::Done) break;
    }
    ::close(in);
    if (result == Step::Done) {
        constexpr mode_t run = S_IXUSR | S_IXGRP | S_IXOTH;
        struct stat made {};
        ::fstat(out, &made);
        mode_t mode = (like.there && S_ISREG(like.mode) ? like.mode : made.st_mode) & 07777;
        mode = keepRunnable ? mode | (source.st_mode & run) : mode & ~run;
        ::fchmod(out, mode);
    }
    if (::close(out) != 0 && result == Step::Done) result = Step::Failed;
    if (result != Step::Done) ::unlink(to.constData());
    return result;
}

// A name of a new file in `folder` that is no other's.
Path freshName(const Path& folder, const char* stem) {
    for (;;) {
        const Path p = join(
            folder, Path(stem) + QByteArray::number(QRandomGenerator::global()->generate64(), 36));
        if (!Lstat(p).there) return p;
    }
}

// Writes a copy beside `to` and renames it over: a link there is replaced, never written
// through, and a failed copy keeps the old file.
Step copyOver(const Path& from, const Path& to, bool keepRunnable) {
    const Path folder = to.left(to.lastIndexOf('/'));
    const Path temporary = freshName(folder.isEmpty() ? Path("/") : folder, ".flavinka-");
    const Step written = writeCopy(from, temporary, Lstat(to), keepRunnable);
    if (written != Step::Done) return written == Step::NameRefused ? Step::Failed : written;
    if (::rename(temporary.constData(), to.constData()) == 0) return Step::Done;
    const int error = errno;
    ::unlink(temporary.constData());
    return nameRefused(error) ? Step::NameRefused : Step::Failed;
}

// Makes the folder `to` of the copy; a link in its place goes first.
Step makeFolder(const Path& to) {
    const Lstat st(to);
    if (st.folder()) return Step::Done;
    if (st.link() && ::unlink(to.constData()) != 0) return Step::Failed;
    if (::mkdir(to.constData(), 0777) == 0) {
        shareLikeFolder(QFile::decodeName(to));
        return Step::Done;
    }
    return nameRefused(errno) ? Step::NameRefused : Step::Failed;
}

// Deletes a folder by the bytes of its names, links inside it going alone.
void removeTree(const Path& folder) {
    if (DIR* d = ::opendir(folder.constData())) {
        QList<Path> names;
        while (const dirent* e = ::readdir(d)) {
            const Path name(e->d_name);
            if (name != "." && name != "..") names << name;
        }
        ::closedir(d);
        for (const Path& name : names) {
            const Path p = join(folder, name);
            if (Lstat(p).folder())
                removeTree(p);
            else
                ::unlink(p.constData());
        }
    }
    ::rmdir(folder.constData());
}

bool under(const Path& path, const Path& folder) {
    return path.startsWith(folder) && path.size() > folder.size() && path[folder.size()] == '/';
}

class Copy {
  public:
    Copy(const Path& from, const QString& target, const CopyHooks& hooks)
        : from_(from),
          target_(target),
          to_(QFile::encodeName(target)),
          hooks_(hooks),
          replaceAll_(!hooks.replace) {}

    CopyReport run() {
        int files = 0;
        Path unreadable;
        if (!listTree(from_, {}, entries_, files, unreadable))
            return {CopyOutcome::Unreadable, shownName(unreadable), {}};
        files_ = files;
        if (userDataFolderIsLink(target_)) return {CopyOutcome::Failed, target_, {}};
        return hooks_.wholeOrNothing ? staged() : direct();
    }

  private:
    CopyReport failed(const Path& at) { return {CopyOutcome::Failed, shownName(at), {}}; }
    CopyReport unreadable(const Path& rel) {
        return {CopyOutcome::Unreadable, shownName(join(from_, rel)), {}};
    }

    bool progress(int done) { return !hooks_.progress || hooks_.progress(done, files_); }

    // Asks before `to` is replaced; false leaves the file out, `cancel` stops the copy.
    bool replace(const Path& to, bool& cancel) {
        const Lstat st(to);
        if (!st.there || st.link() || replaceAll_) return true;
        switch (hooks_.replace(QFile::decodeName(to))) {
            case ReplaceAnswer::Yes:
                return true;
            case ReplaceAnswer::YesToAll:
                replaceAll_ = true;
                return true;
            case ReplaceAnswer::No:
                return false;
            case ReplaceAnswer::Cancel:
                cancel = true;
                return false;
        }
        return false;
    }

    void leaveOut(const Path& rel) {
        notMade_ << shownName(rel);
        refusedFolders_ << rel;
    }
    bool leftOut(const Path& rel) const {
        for (const Path& f : refusedFolders_)
            if (under(rel, f)) return true;
        return false;
    }

    CopyReport done() { return {CopyOutcome::Copied, {}, notMade_}; }

    static CopyReport cancelled() { return {CopyOutcome::Cancelled, {}, {}}; }

    // What a step of the copy means for entry `e`: a name the target refuses leaves it out, the
    // rest stop the copy; `made` runs for a step done.
    template <class Made>
    std::optional<CopyReport> after(Step s, const Entry& e, Made made) {
        switch (s) {
            case Step::Done:
                made();
                return std::nullopt;
            case Step::NameRefused:
                leaveOut(e.relative);
                return std::nullopt;
            case Step::Unreadable:
                return unreadable(e.relative);
            case Step::Failed:
                break;
        }
        return failed(join(to_, e.relative));
    }

    // Walks the entries in order, the progress shown after each file: a folder goes to
    // `folder`, a file the user lets be replaced to `file`, each giving the report that stops
    // the walk, or none. No report: every entry went through.
    template <class Folder, class File>
    std::optional<CopyReport> walk(Folder folder, File file) {
        int done = 0;
        if (!progress(done)) return cancelled();
        for (const Entry& e : entries_) {
            if (leftOut(e.relative)) {
                if (!e.folder && !progress(++done)) return cancelled();
                continue;
            }
            if (e.folder) {
                if (auto r = folder(e)) return r;
                continue;
            }
            bool cancel = false;
            const bool write = replace(join(to_, e.relative), cancel);
            if (cancel) return cancelled();
            if (write)
                if (auto r = file(e)) return r;
            if (!progress(++done)) return cancelled();
        }
        return std::nullopt;
    }

    CopyReport direct() {
        if (!makeFolders(target_)) return {CopyOutcome::Failed, target_, {}};
        const auto stopped = walk(
            [this](const Entry& e) { return after(makeFolder(join(to_, e.relative)), e, [] {}); },
            [this](const Entry& e) {
                const Path to = join(to_, e.relative);
                const bool made = !Lstat(to).there;
                return after(copyOver(join(from_, e.relative), to, hooks_.keepRunnable), e, [&] {
                    if (made) shareLikeFolder(QFile::decodeName(to));
                });
            });
        return stopped ? *stopped : done();
    }

    // Everything is copied into a folder of its own on the target's disk first; only a
    // complete copy is moved in, file by file, each replaced file kept aside until all are in.
    CopyReport staged() {
        // A link in the target's own place inside the tree counts as no folder and is replaced
        // by one; the tree's own folder may be a link, and is gone through.
        linkInTree_ = isUserDataLink(target_);
        const bool there = !linkInTree_ && QFileInfo(target_).isDir();
        // The folder of its own lies inside the target, or beside it when that is missing.
        const Path home = there ? to_ : to_.left(to_.lastIndexOf('/'));
        if (!QFileInfo(QFile::decodeName(home)).isDir() || isUserDataLink(QFile::decodeName(home)))
            return failed(to_);
        stage_ = freshName(home, ".flavinka-import-");
        if (::mkdir(stage_.constData(), 0700) != 0) return failed(to_);
        const CopyReport r = stageAndMoveIn();
        removeTree(stage_);
        return r;
    }

    CopyReport stageAndMoveIn() {
        QList<const Entry*> staged;
        const auto stopped = walk(
            [&](const Entry& e) {
                const Path at = join(stage_, e.relative);
                const Step s = ::mkdir(at.constData(), 0700) == 0 ? Step::Done
                               : nameRefused(errno)               ? Step::NameRefused
                                                                  : Step::Failed;
                return after(s, e, [&] { staged << &e; });
            },
            [&](const Entry& e) {
                const Lstat old(join(to_, e.relative));
                return after(writeCopy(join(from_, e.relative), join(stage_, e.relative), old,
                                       hooks_.keepRunnable),
                             e, [&] { staged << &e; });
            });
        return stopped ? *stopped : moveIn(staged);
    }

    CopyReport moveIn(const QList<const Entry*>& staged) {
        struct Undo {
            Path made;      // a folder or file made by the move
            Path original;  // a file put aside: its place, and where it waits
            Path aside;
        };
        QList<Undo> undo;
        const Path aside = join(stage_, ".vymenene");
        int asideCount = 0;
        auto rollBack = [&undo](const Path& at) {
            for (auto u = undo.rbegin(); u != undo.rend(); ++u) {
                if (!u->made.isEmpty()) {
                    if (Lstat(u->made).folder())
                        ::rmdir(u->made.constData());
                    else
                        ::unlink(u->made.constData());
                }
                if (!u->aside.isEmpty()) ::rename(u->aside.constData(), u->original.constData());
            }
            return CopyReport{CopyOutcome::Failed, shownName(at), {}};
        };
        auto folder = [&undo](const Path& to) {
            const Lstat st(to);
            if (st.folder()) return true;
            if (st.link()) return false;  // replaced below, never gone through
            if (st.there || ::mkdir(to.constData(), 0777) != 0) return false;
            undo.append({to, {}, {}});
            shareLikeFolder(QFile::decodeName(to));
            return true;
        };
        if (linkInTree_ && ::unlink(to_.constData()) != 0) return failed(to_);
        if (!QFileInfo(target_).isDir() && !folder(to_)) return rollBack(to_);
        if (::mkdir(aside.constData(), 0700) != 0) return rollBack(to_);
        for (const Entry* e : staged) {
            const Path to = join(to_, e->relative);
            const Path from = join(stage_, e->relative);
            if (e->folder) {
                // A link in a folder's place goes, and a real folder is made there.
                if (Lstat(to).link()) {
                    const Path keep = join(aside, QByteArray::number(asideCount++));
                    if (::rename(to.constData(), keep.constData()) != 0) return rollBack(to);
                    undo.append({{}, to, keep});
                }
                if (!folder(to)) return rollBack(to);
                continue;
            }
            const Lstat old(to);
            if (old.folder()) return rollBack(to);
            if (old.there) {
                const Path keep = join(aside, QByteArray::number(asideCount++));
                if (::rename(to.constData(), keep.constData()) != 0) return rollBack(to);
                undo.append({{}, to, keep});
            }
            if (::rename(from.constData(), to.constData()) != 0) return rollBack(to);
            undo.append({to, {}, {}});
            if (!old.there) shareLikeFolder(QFile::decodeName(to));
        }
        return done();
    }

    Path from_;
    QString target_;
    Path to_;
    const CopyHooks& hooks_;
    bool replaceAll_;
    QList<Entry> entries_;
    int files_ = 0;
    QStringList notMade_;
    QList<Path> refusedFolders_;
    Path stage_;
    bool linkInTree_ = false;
};

}  // namespace

QString shownName(const QByteArray& name) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(name);
    return utf8.hasError() ? decode1250(name) : text;
}

bool foldersOverlap(const QString& a, const QString& b) {
    const QString x = resolvedPath(a);
    const QString y = resolvedPath(b);
    return inside(x, y) || inside(y, x);
}

bool copyFile(const QString& source, const QString& target, bool keepRunnable) {
    if (!clearForWriting(target)) return false;
    const Path to = QFile::encodeName(target);
    const bool made = !Lstat(to).there;
    if (copyOver(QFile::encodeName(source), to, keepRunnable) != Step::Done) return false;
    if (made && inUserData(target)) shareLikeFolder(target);
    return true;
}

CopyReport copyFolder(const QString& source, const QString& target, const CopyHooks& hooks) {
    const QFileInfo src(source);
    if (!src.isDir()) return {CopyOutcome::Missing, source, {}};
    const QString from = canonicalOrClean(source);
    if (from == QDir::rootPath() || foldersOverlap(from, target))
        return {CopyOutcome::Refused, source, {}};
    return Copy(QFile::encodeName(from), QDir::cleanPath(QFileInfo(target).absoluteFilePath()),
                hooks)
        .run();
}

}  // namespace common
