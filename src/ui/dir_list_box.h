#pragma once
// DirListBox: a folder list. Its lines are the folders from the root down to the current one,
// each indented one step deeper, then the subfolders of the current folder, sorted by name.
// A single click only highlights a line (Click); a double click or Enter opens it, which makes
// it the current folder (Change).

#include "ui/controls.h"

namespace ui {

class DirListBox : public ListBox {
  public:
    DirListBox(QWidget* parent, const QString& name);

    QString Path() const { return path_; }
    // Opens the folder; raises 76 when it does not exist. Change runs when it differs.
    void setPath(const QString& path);
    // The folder of a line, or empty.
    QString folderAt(int index) const;
    // The highlighted folder, or empty when no line is highlighted.
    QString highlighted() const { return folderAt(ListIndex()); }
    // Opens the highlighted folder.
    void openHighlighted();
    // Opens the parent of the current folder; at the root nothing changes.
    void up();
    // Reads the folder again.
    void Refresh();

    std::function<void()> Change;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool pressedByKey(int key) const override;

  private:
    QString path_;
    QStringList folders_;  // the folder of each line
};

}  // namespace ui
