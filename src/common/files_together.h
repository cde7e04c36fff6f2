#pragma once
// Files that must change together, such as the all-results file and the pupil's own results
// file, which both take the same new line. Each new content is first written in full beside its
// file and flushed to the disk; only then are they put in place, one rename after another. An
// error leaves every file as it was; a crash can fall only between two renames, which leaves
// each file either old or new, never cut short.

#include <QByteArray>
#include <QString>
#include <vector>

namespace common {

struct NewContent {
    QString path;
    QByteArray bytes;
};

// Writes every file anew, all or none; raises RuntimeError as writeBytes does (76 when a folder
// is missing, 75 when a file cannot be written), and then every file holds what it held before.
// In the user data tree a link in a file's place is replaced by a plain file, and a new file
// shares like its folder. What an interrupted call left beside these files (hidden files named
// ".<file name>.<random>.part", never read as the files themselves) is removed first. Calls for
// the same files must not run at once: the results files are written under their lock.
void writeTogether(const std::vector<NewContent>& files);

// For tests: while this lives, writing the new content of `path` fails as on a full disk.
class WriteFailure {
  public:
    explicit WriteFailure(const QString& path);
    ~WriteFailure();
    WriteFailure(const WriteFailure&) = delete;
    WriteFailure& operator=(const WriteFailure&) = delete;

  private:
    QString before_;
};

}  // namespace common
