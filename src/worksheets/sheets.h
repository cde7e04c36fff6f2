#pragma once
// The worksheet viewer's sheets: one table of the 35 PDF documents and where each sits on the
// three sheet tabs, the checks made at start, and the opening of a sheet as a read-only copy.

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <span>

namespace worksheets {

// The viewer's own version, not the main program's.
QString viewerVersion();  // "3.1.0"

struct Sheet {
    int tab = 1;  // 1 to 3
    int row = 1;  // from 1, in the grid of its tab
    int column = 1;
    const char* box = "";    // OLE1 ... OLE35
    const char* label = "";  // the caption label over the box
    const char* caption = "";
    const char* file = "";  // in the sheet folder
};

std::span<const Sheet> sheets();

// The folder of the delivered sheets, under the application folder.
constexpr const char* kSheetFolder = "pracovni_listy";
QString sheetPath(const Sheet& s);

// Top left corner of a sheet's box on its tab, in twips from the tab control's top left.
struct Place {
    int left = 0;
    int top = 0;
};
Place placeOf(const Sheet& s);

// The main program lies in `folder` as a regular file.
bool mainProgramPresent(const QString& folder);
// The splash tip shows unless the viewer runs in the usual installation folder (exact match).
bool tipShown(const QString& folder);

// Hands sheets to the desktop's PDF program as read-only copies in a private temporary folder
// of this run, so that a PDF program never changes a delivered sheet. Each opening gets its own
// copy; the copies stay after the viewer ends, since the PDF program may still be reading them.
class SheetOpener {
  public:
    // The copy handed to the desktop; empty when the sheet could not be copied.
    QString open(const Sheet& s);

  private:
    std::unique_ptr<QTemporaryDir> folder_;
    int count_ = 0;
};

}  // namespace worksheets
