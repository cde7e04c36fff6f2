#pragma once
// Copying a folder with all its content, as the export and import of user data and the
// installer do it. The caller shows the progress and asks the questions through the hooks,
// so this holds no window.

#include <QString>
#include <QStringList>
#include <functional>

namespace common {

enum class ReplaceAnswer { Yes, YesToAll, No, Cancel };

enum class CopyOutcome {
    Copied,      // every file is there but those in `notMade`
    Cancelled,   // the user stopped it; what was copied before stays (whole or nothing: none)
    Failed,      // a folder or file could not be made; `failed` names it
    Unreadable,  // a file of the source could not be read; `failed` names it
    Missing,     // the source folder does not exist
    Refused,     // the source is the root, or the two folders overlap: nothing was copied
};

struct CopyHooks {
    // Before the first file and after each one: files done and files in all. False cancels.
    std::function<bool(int done, int total)> progress;
    // Asked before a file that exists is replaced; without it every such file is replaced.
    std::function<ReplaceAnswer(const QString& target)> replace;
    // Programs stay programs: a source file's execute bits go with it (the installer). Users'
    // data is copied without them.
    bool keepRunnable = false;
    // Nothing of the copy lands unless all of it does (the import): every file is first copied
    // into a folder of its own beside the files it replaces and only then moved in; on any
    // failure or a cancel the target is as it was.
    bool wholeOrNothing = false;
};

struct CopyReport {
    CopyOutcome outcome = CopyOutcome::Copied;
    QString failed;
    // Files and folders whose names the target's file system does not take (a name from
    // another system, too long a path), as paths below the source; they were left out.
    QStringList notMade;
    // The system's error number of the step that failed; 0 when none is known.
    int error = 0;
};

// A file name's bytes as a person reads them: UTF-8, or else Windows-1250, the code page of
// the Windows computers the data comes from.
QString shownName(const QByteArray& name);

// True when either folder is the other or lies inside it, links resolved.
bool foldersOverlap(const QString& a, const QString& b);

// Copies the content of the folder `source` into the folder `target`, which is made when
// missing; what `target` holds already stays unless a file of the same name replaces it.
// Every file is copied by the bytes of its name, whatever they are. Symbolic links in the
// source are never followed, so nothing outside it is copied; any other entry that is no
// plain file or folder (a pipe, a device) counts as a file that cannot be read. A link in the
// target is replaced by a plain file or folder, never written through; in the user data tree a
// link on the way to the target fails the copy. Each file is written whole (a new file, then a
// rename).
CopyReport copyFolder(const QString& source, const QString& target, const CopyHooks& hooks = {});

// Finishes what imports killed half way left in `folder` (the user data tree's own folder, where
// an import into the tree keeps its staging folder; or the folder an import went into): each one
// whose program is gone is undone from its journal, every original back in its place, and its
// staging folder removed. The program's start and every import look.
void finishKilledImports(const QString& folder);

// One file to `target`, replacing a file there; false when it could not be read or written.
bool copyFile(const QString& source, const QString& target, bool keepRunnable = false);

}  // namespace common
