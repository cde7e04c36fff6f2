#include "common/copy_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "common/cp1250.h"
#include "common/plain_file.h"
#include "common/runtime_error.h"
#include "common/share_lock.h"
#include "common/text_file.h"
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

// The name of an import's staging folder begins so; no copy takes one along.
constexpr const char* kStageStem = ".flavinka-import-";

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

// How long a rename waits for a file that is in use on a file server.
constexpr qint64 kBusyWaitMs = 10 * 1000;

// Renames `from` to `to`. On a file server a file can be in use for a moment: the server's
// client is still closing a file just written (the rename is refused as busy), or another
// computer has the file being replaced open (refused as if it existed, which a rename of a
// file over a file never is otherwise). Both are tried again, ever less often, for a while;
// what then still refuses counts as busy.
bool renameFile(const Path& from, const Path& to) {
    QElapsedTimer waited;
    waited.start();
    for (unsigned long pause = 10;; pause = std::min(pause * 2, 500UL)) {
        if (::rename(from.constData(), to.constData()) == 0) return true;
        const int error = errno;
        if (error != EBUSY && error != EEXIST) return false;
        if (waited.elapsed() > kBusyWaitMs) {
            errno = EBUSY;
            return false;
        }
        QThread::msleep(pause);
    }
}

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
        if (S_ISDIR(st.mode) && name.startsWith(kStageStem)) continue;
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
        errno = error;
        return nameRefused(error) ? Step::NameRefused : Step::Failed;
    }
    Step result = Step::Done;
    int error = 0;  // of the step that failed, left in errno for the report
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            result = Step::Unreadable;
            break;
        }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                error = w < 0 ? errno : ENOSPC;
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
    if (::close(out) != 0 && result == Step::Done) {
        error = errno;
        result = Step::Failed;
    }
    if (result != Step::Done) ::unlink(to.constData());
    errno = error;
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
    if (renameFile(temporary, to)) return Step::Done;
    const int error = errno;
    ::unlink(temporary.constData());
    errno = error;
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

// What an import leaves on the disk while it moves its files in, in a folder of its own beside
// them: the staged files under their own paths, the holder's record (made with the folder), the
// originals kept aside under numbers, and the journal of the moves, written whole before the first
// and removed first once every move is done, or undone.
constexpr const char* kHolderFile = ".drzitel";
constexpr const char* kAsideFolder = ".vymenene";
constexpr const char* kJournalFile = ".denik";
// Another computer's import is taken for left only when its record is this old.
constexpr qint64 kImportIdleMs = 60 * 60 * 1000;

struct Move {
    enum Kind : char { LinkAside = 'L', Folder = 'D', File = 'F' };
    Kind kind;
    int aside;      // the number of what was in its place, kept aside; -1: nothing
    Path relative;  // below the target; empty: the target itself
};

struct ImportPlan {
    Path target;  // below the folder that holds the staging folder; empty: that folder
    QList<Move> moves;
    Path place(const Path& home, const Path& relative) const {
        const Path base = target.isEmpty() ? home : join(home, target);
        return relative.isEmpty() ? base : join(base, relative);
    }
};

// One line a move, names percent-encoded (they may hold any byte but the slash), and a last line
// that says the journal is whole.
QByteArray journalText(const ImportPlan& plan) {
    QByteArray out = "T " + plan.target.toPercentEncoding("/") + '\n';
    for (const Move& m : plan.moves)
        out += char(m.kind) + QByteArray(" ") + QByteArray::number(m.aside) + ' ' +
               m.relative.toPercentEncoding("/") + '\n';
    return out + "END\n";
}

std::optional<ImportPlan> readJournal(const Path& file) {
    QByteArray text;
    try {
        text = readBytes(QFile::decodeName(file));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    if (!text.endsWith("\nEND\n")) return std::nullopt;
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();  // after the last newline
    lines.removeLast();  // END
    if (lines.isEmpty() || !lines[0].startsWith("T ")) return std::nullopt;
    ImportPlan plan;
    plan.target = QByteArray::fromPercentEncoding(lines[0].mid(2));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        if (f.size() != 3 || f[0].size() != 1 || !QByteArrayView("LDF").contains(f[0][0]))
            return std::nullopt;
        bool ok = false;
        const int aside = f[1].toInt(&ok);
        if (!ok) return std::nullopt;
        plan.moves.append({Move::Kind(f[0][0]), aside, QByteArray::fromPercentEncoding(f[2])});
    }
    return plan;
}

// The original in `place` kept under `keep` before its new file is renamed over it: a second
// name for the same file, or a copy where the disk has no such names (a file share).
bool keepOriginal(const Path& place, const Path& keep) {
    if (::link(place.constData(), keep.constData()) == 0) return true;
    const Lstat st(place);
    return writeCopy(place, keep, st, true) == Step::Done;
}

// Undoes the moves of `plan` that were made, last first: each new file goes, its original
// comes back to its place, a folder made goes when it is empty again and a link put aside
// returns. A move was made when its staged file has left the staging folder, or its aside
// number is taken.
void undoMoves(const Path& stage, const Path& home, const ImportPlan& plan) {
    const Path aside = join(stage, kAsideFolder);
    for (auto m = plan.moves.rbegin(); m != plan.moves.rend(); ++m) {
        const Path place = plan.place(home, m->relative);
        const Path keep = join(aside, QByteArray::number(m->aside));
        switch (m->kind) {
            case Move::File:
                if (Lstat(join(stage, m->relative)).there) break;  // not moved in
                if (m->aside < 0)
                    ::unlink(place.constData());
                else if (Lstat(keep).there)
                    renameFile(keep, place);
                break;
            case Move::Folder:
                ::rmdir(place.constData());
                break;
            case Move::LinkAside:
                if (!Lstat(keep).there) break;
                if (Lstat(place).folder()) ::rmdir(place.constData());
                renameFile(keep, place);
                break;
        }
    }
}

// Removes a staging folder, its journal first: what is left then has nothing to undo.
void dropStage(const Path& stage) {
    ::unlink(join(stage, kJournalFile).constData());
    removeTree(stage);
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
    // Called right after the step that failed, whose error is still in errno.
    static CopyReport failed(const Path& at) {
        const int error = errno;
        return {CopyOutcome::Failed, shownName(at), {}, error};
    }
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
    // complete copy is moved in, each file renamed over its original in one step, each original
    // kept aside until all are in. The moves are written down before the first one, so that a
    // copy killed half way is undone by the next start or import (finishKilledImports).
    CopyReport staged() {
        // A link in the target's own place inside the tree counts as no folder and is replaced
        // by one; the tree's own folder may be a link, and is gone through.
        linkInTree_ = isUserDataLink(target_);
        const bool there = !linkInTree_ && QFileInfo(target_).isDir();
        // In the user data tree the folder of its own lies in the tree's own folder, where the
        // program's start looks for one left behind; elsewhere inside the target, or beside it
        // when that is missing.
        const QString tree = userDataFolder();
        Path home = there ? to_ : to_.left(to_.lastIndexOf('/'));
        if (inUserData(target_) && QFileInfo(tree).isDir()) home = QFile::encodeName(tree);
        const QFileInfo homeFolder(QFile::decodeName(home));
        if (!homeFolder.isDir() || isUserDataLink(homeFolder.filePath())) {
            errno = !homeFolder.exists() ? ENOENT : homeFolder.isDir() ? 0 : ENOTDIR;
            return failed(to_);
        }
        finishKilledImports(QFile::decodeName(home));
        stage_ = freshName(home, kStageStem);
        if (::mkdir(stage_.constData(), 0700) != 0) return failed(to_);
        writeSmallFile(QFile::decodeName(join(stage_, kHolderFile)), holderRecord());
        home_ = home;
        const CopyReport r = stageAndMoveIn();
        dropStage(stage_);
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
        ImportPlan plan;
        plan.target = to_ == home_ ? Path() : to_.mid(home_.size() + 1);
        int asideCount = 0;
        auto aside = [&] { return asideCount++; };
        // The target itself: a link in its place goes aside, a missing one is made.
        if (linkInTree_) plan.moves.append({Move::LinkAside, aside(), {}});
        if (linkInTree_ || !QFileInfo(target_).isDir()) plan.moves.append({Move::Folder, -1, {}});
        // Below a folder that the moves make (in a link's place too) nothing is there yet, and
        // nothing is looked at through the link.
        bool allFresh = !plan.moves.isEmpty();
        QList<Path> fresh;
        for (const Entry* e : staged) {
            const bool below =
                allFresh || std::any_of(fresh.begin(), fresh.end(),
                                        [e](const Path& f) { return under(e->relative, f); });
            const Lstat old(below ? Path() : join(to_, e->relative));
            if (e->folder && !below && !old.folder()) fresh << e->relative;
            if (e->folder) {
                // A link in a folder's place goes, and a real folder is made there.
                if (old.link()) plan.moves.append({Move::LinkAside, aside(), e->relative});
                if (!old.folder()) plan.moves.append({Move::Folder, -1, e->relative});
                continue;
            }
            if (old.folder()) {
                errno = EISDIR;
                return failed(join(to_, e->relative));
            }
            plan.moves.append({Move::File, old.there ? aside() : -1, e->relative});
        }
        const Path asideFolder = join(stage_, kAsideFolder);
        if (::mkdir(asideFolder.constData(), 0700) != 0 ||
            !writeSmallFile(QFile::decodeName(join(stage_, kJournalFile)), journalText(plan)))
            return failed(to_);
        for (const Move& m : plan.moves) {
            const Path place = plan.place(home_, m.relative);
            const Path keep = join(asideFolder, QByteArray::number(m.aside));
            bool ok = true;
            switch (m.kind) {
                case Move::LinkAside:
                    ok = renameFile(place, keep);
                    break;
                case Move::Folder:
                    ok = Lstat(place).folder() || ::mkdir(place.constData(), 0777) == 0;
                    if (ok) shareLikeFolder(QFile::decodeName(place));
                    break;
                case Move::File: {
                    const bool made = m.aside < 0;
                    ok = (made || keepOriginal(place, keep)) &&
                         renameFile(join(stage_, m.relative), place);
                    if (ok && made) shareLikeFolder(QFile::decodeName(place));
                    break;
                }
            }
            if (!ok) {
                CopyReport r = failed(place);
                undoMoves(stage_, home_, plan);
                return r;
            }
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
    Path home_;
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

void finishKilledImports(const QString& folder) {
    const Path home = QFile::encodeName(folder);
    QList<Path> stages;
    if (DIR* d = ::opendir(home.constData())) {
        while (const dirent* e = ::readdir(d))
            if (Path(e->d_name).startsWith(kStageStem)) stages << join(home, e->d_name);
        ::closedir(d);
    }
    for (const Path& stage : stages) {
        if (!Lstat(stage).folder()) continue;
        const Path holder = join(stage, kHolderFile);
        if (Lstat(holder).there && !holderLeft(QFile::decodeName(holder), kImportIdleMs)) continue;
        if (const auto plan = readJournal(join(stage, kJournalFile))) undoMoves(stage, home, *plan);
        dropStage(stage);
    }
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
