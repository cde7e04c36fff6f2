#pragma once
// Copying a folder with all its content, as the export and import of user data and the
// installer do it. The caller shows the progress and asks the questions through the hooks,
// so this holds no window.

#include <QString>
#include <functional>

namespace common {

enum class ReplaceAnswer { Yes, YesToAll, No, Cancel };

enum class CopyOutcome {
    Copied,     // every file is there
    Cancelled,  // the user stopped it; what was copied before stays
    Failed,     // a folder or file could not be made; `failed` names it
    Missing,    // the source folder does not exist
    Refused,    // the source is the root, or the two folders overlap: nothing was copied
};

struct CopyHooks {
    // Before the first file and after each one: files done and files in all. False cancels.
    std::function<bool(int done, int total)> progress;
    // Asked before a file that exists is replaced; without it every such file is replaced.
    std::function<ReplaceAnswer(const QString& target)> replace;
    // Programs stay programs: a source file's execute bits go with it (the installer). Users'
    // data is copied without them.
    bool keepRunnable = false;
};

struct CopyReport {
    CopyOutcome outcome = CopyOutcome::Copied;
    QString failed;
};

// True when either folder is the other or lies inside it, links resolved.
bool foldersOverlap(const QString& a, const QString& b);

// Copies the content of the folder `source` into the folder `target`, which is made when
// missing; what `target` holds already stays unless a file of the same name replaces it.
// Symbolic links in the source are never followed, so nothing outside it is copied; a link in
// the target is replaced by a plain file, never written through. Each file is written whole
// (a new file, then a rename).
CopyReport copyFolder(const QString& source, const QString& target, const CopyHooks& hooks = {});

// One file to `target`, replacing a file there; false when it could not be read or written.
bool copyFile(const QString& source, const QString& target, bool keepRunnable = false);

}  // namespace common
