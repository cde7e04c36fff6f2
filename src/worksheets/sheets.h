#pragma once
// The worksheet viewer's sheets: one table of the 35 PDF documents and where each sits on the
// three sheet tabs, the checks made at start, and the opening of a sheet as a read-only copy.

#include <QLockFile>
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

// The user's own folder for the viewer's copies under the temporary folder (its name carries
// the user's number, so users never share it).
QString copiesFolder();

// Hands sheets to the desktop's PDF program as read-only copies in a private temporary folder
// of this run, so that a PDF program never changes a delivered sheet. Each opening gets its own
// copy. The run's folder lies in `base`, beside a lock that the run holds while it lasts: the
// opener removes its folder when it goes (the viewer ends), and at its start the folders of runs
// that ended without doing so (a crash), whose locks no running viewer holds any more.
class SheetOpener {
  public:
    explicit SheetOpener(QString base = copiesFolder());
    ~SheetOpener();
    SheetOpener(const SheetOpener&) = delete;
    SheetOpener& operator=(const SheetOpener&) = delete;

    // The copy handed to the desktop; empty when the sheet could not be copied.
    QString open(const Sheet& s);
    // The folder of this run's copies; empty before the first opening.
    QString runFolder() const { return run_; }

    // Removes from `base` the folders of runs whose lock nobody holds; leaves alone a `base`
    // that is not a folder of this user's own (a link, another user's).
    static void removeLeftovers(const QString& base);

  private:
    bool prepare();

    QString base_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QTemporaryDir> fallback_;  // where `base` is not ours to use
    QString run_;
    int count_ = 0;
};

}  // namespace worksheets
