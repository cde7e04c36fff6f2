#pragma once
// The cross-section windows of the leaves chapter: one drawing of its first panel enlarged, with
// the tissues named on it. Each opens from its half of the panel, beside the chapter, and
// closes on a click on its background, on its tiny cancel button or on Esc. One row a window
// says what it shows.

#include <QStringList>
#include <vector>

#include "ui/form.h"

namespace chapters {

// A term label with its leader line, at one side of the picture.
struct CrossSectionTerm {
    enum Side { Left, Right };
    const char* caption;
    int top;
    Side side = Left;
    unsigned backColor = 9829345;  // light green, as the chapters' own term labels
};

struct CrossSection {
    const char* window;
    const char* caption;
    int clientWidth;
    int clientHeight;
    const char* picture;  // below soubory/
    const char* title;
    int cancelLeft;  // Command1, near the top right corner
    std::vector<CrossSectionTerm> terms;
    const char* opener;     // the chapter whose drawing opens the window
    const char* openerBox;  // and the half of its panel that does
};

const std::vector<CrossSection>& crossSections();
const CrossSection* crossSection(const QString& window);

// Every picture the windows load, relative to the application folder.
QStringList crossSectionFiles();

// Makes the chapter's drawings open their cross-sections (by click, Enter or Space); a chapter
// without one is left alone.
void wireCrossSections(ui::Form& chapter);

class CrossSectionWindow : public ui::Form {
  public:
    explicit CrossSectionWindow(const CrossSection& row) : ui::Form(row.window), row_(row) {}
    const CrossSection& row() const { return row_; }

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    const CrossSection& row_;
};

}  // namespace chapters
