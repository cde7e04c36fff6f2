#pragma once
// The application folder and the paths built from it. Content trees are made on Windows, so a
// relative path whose exact spelling is missing is looked up again without regard to case.

#include <QString>

namespace common {

QString appFolder();
void setAppFolder(const QString& folder);

// Application folder + "/" + relative path ("soubory/texty/x.rtf"; backslashes are accepted).
// When the exact path does not exist, each component is matched case-insensitively; the first
// component that cannot be matched is kept as written.
QString appPath(const QString& relative);

// The same lookup from any base folder.
QString resolvePath(const QString& base, const QString& relative);

// In the user data tree a path through a link counts as missing (user_data.h).
bool fileExists(const QString& path);
bool folderExists(const QString& path);

// For tests: while this lives, the next `times` looks at `path` (fileExists, folderExists,
// raiseMissing) fail as a network share fails them for a moment, with an I/O error.
class LookFailure {
  public:
    LookFailure(const QString& path, int times);
    ~LookFailure();
    LookFailure(const LookFailure&) = delete;
    LookFailure& operator=(const LookFailure&) = delete;
};

}  // namespace common
