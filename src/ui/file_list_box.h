#pragma once
// FileListBox: the files of one folder that match a pattern, sorted by name. The pattern is a
// list separated by ';' ("*.bmp;*.jpg"); letter case is ignored as on Windows; "*.*" is every
// file and a pattern ending in "." ("*.") matches names without an extension.

#include "ui/controls.h"

namespace ui {

bool matchesFilePattern(const QString& fileName, const QString& pattern);

// A list box whose lines are the folder's file names.
class FileListBox : public ListBox {
  public:
    FileListBox(QWidget* parent, const QString& name);

    QString Path() const { return path_; }
    // Reads the folder; raises 76 when it does not exist.
    void setPath(const QString& path);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // Reads the folder again; the selection is cleared.
    void Refresh();

    QString FileName() const { return Text(); }  // the selected file, or empty

  private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

}  // namespace ui
