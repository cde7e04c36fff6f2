#pragma once
// The ten theory chapters on plant structure and ecology: chapter screens whose family panel is
// a drawing panel of pictures and texts. One row a chapter says what it changes.

#include <vector>

#include "chapters/structure/theory_layout.h"
#include "chapters/template/chapter_screen.h"
#include "core/navigation.h"

namespace chapters {

// One file of the panel content: the box it fills and its path below soubory/.
struct TheoryFile {
    const char* box;
    const char* file;
    const char* in = "";  // the box that holds it; empty: the drawing panel
};

// A box of the design with its own place (the others lie in a grid on the box that holds them).
struct TheoryBox {
    const char* name;
    const char* in = "";  // empty: the window
    int left = 0, top = 0, width = 0, height = 0;
    bool sketch = false;  // loads no file: shows a drawing of our own
};

// An organelle label of the cell drawing; its leader line runs level from the label to the
// organelle, `reach` twips from the drawing's left edge.
struct TheoryOrganelle {
    const char* label;
    const char* caption;
    const char* line;
    int top;
    int reach;
};

// A picture or term label of a drawing panel that opens a window of its own.
struct TheoryOpener {
    const char* control;
    const char* target;
    const char* picture = "";  // what the target shows, below soubory/
    const char* caption = "";  // set: a term label (`in` at left, top, width, height)
    const char* in = "";
    int left = 0, top = 0, width = 0, height = 0;
    core::Leave leave = core::Leave::Stay;
};

// A logo of the nature protection chapter that opens a protected area's official site.
struct TheoryLogo {
    const char* box;
    const char* area;     // the area's key in the settings
    const char* in = "";  // empty: the drawing panel
    int left = 0, top = 0;
};

struct TheoryMember {
    ChapterInfo info;  // key and caption here; window, name and history code from the catalogue
    TheoryVariant variant = TheoryVariant::Drawing;
    QString textName{};  // the chapter text's name, when not the chapter name
    QString qrButton = QStringLiteral("Command28");
    QString qrKey;
    double command1Large = 11;           // Command1 in the large font set
    const char* textButton = "";         // Command3, to the chapter text
    const char* drawingButton = "";      // Command8, to the drawings; none in the introduction
    const char* title = "";              // the heading strip of both views
    std::vector<TheoryFile> content{};   // in load order
    const char* panelBox = "Picture13";  // the drawing panel; empty: none
    const char* bigPicture = "";         // "[o]", below soubory/
    int bigWidth = 0;                    // the pop-up's size; a 0 height keeps its own
    int bigHeight = 0;
    const char* bigHeading = "";  // set: "[o]" opens the picture window with this heading
    const char* bigBox = "";      // a panel picture that does what "[o]" does
    const char* missingText =
        "Text o flavince nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu.";
    std::vector<TheoryBox> boxes{};
    std::vector<TheoryOrganelle> organelles{};
    std::vector<TheoryOpener> openers{};
    std::vector<TheoryLogo> logos{};
    const char* logoHint = "";  // the invitation to click the logos, on the drawing panel
    const char* itemList = "";  // the biotope chapter's list file, below soubory/
    // What the web search buttons look up (theory_menus.cpp).
    const char* search1 = "";
    const char* search2 = "";

    QString chapterText() const;  // soubory/texty/<name>.rtf
    bool keepsItemList() const { return variant == TheoryVariant::Biotopes; }
    bool hasDrawings() const {
        return variant == TheoryVariant::Drawing || variant == TheoryVariant::Leaves;
    }
    // The introduction and nature protection: their caption frame follows the window height.
    bool stretchesFrame() const {
        return variant == TheoryVariant::Introduction || variant == TheoryVariant::Protection;
    }
};

// The shared machinery's fields that follow from a member row (theory_menus.cpp).
void completeTheoryRow(TheoryMember& m);

const std::vector<TheoryMember>& theoryMembers();
const TheoryMember* theoryMember(const QString& window);

// Every file of the members' panel content, relative to the application folder.
QStringList theoryContentFiles();

// The organelles of the cell drawing, highlighted or not.
QColor organelleColour(bool highlighted);

class TheoryChapter : public ChapterScreen {
  public:
    TheoryChapter(const ChapterInfo& info, const TheoryMember& member)
        : ChapterScreen(info), member_(member) {}
    const TheoryMember& member() const { return member_; }

    // Saving the caption frame (theory_saving.cpp).
    void ulozit() override;
    void kone() override;
    // "1" while the caption frame holds the chapter text, "0" once an added picture is chosen.
    QString chapterTextMode() const { return holdsChapterText_ ? "1" : "0"; }
    // The chapter text is in RichTextBox1 now, read from `source` (or the box emptied for a
    // file that is absent); an empty source: the file was there but could not be read.
    void chapterTextShown(const QString& source);
    // Reads the added pictures' folder again (the text view); a missing folder hides the list.
    void rereadPictures();

  protected:
    void setup() override;
    void buildPanel() override;
    void loadPanel() override;
    void applyLayout() override;
    void Command18_Click() override;
    void photoChosen() override;
    void afterGeometry() override;
    void Form_Unload() override;

  private:
    void loadRich(const QString& box, const QString& path);
    void setupExtras();    // theory_menus.cpp
    void setupBiotopes();  // theory_biotopes.cpp
    void setupSaving();    // theory_saving.cpp
    void setupPictures();  // theory_added.cpp
    void displayed();      // after an item or picture display: what the boxes now hold
    // The views (theory_views.cpp).
    void setupViews();
    void setupOrganelles();
    void setupOpeners();
    void setupLogos();
    void placeLabels();
    ui::ControlBase* drawingPanel();
    void textView();
    void drawingView();
    void thirdView();
    void introductionTextView();
    void introductionView();
    void enlarge();
    void shrink();
    void enlargedPicture();
    void showChapterText();
    void placeFrame(int top, int height, int boxHeight);
    const TheoryMember& member_;

    // What each caption box was read from at the last display, and whether the user has typed
    // into it since; a box goes only to its own file or to a file that is absent.
    struct BoxSource {
        QString path;
        bool edited = false;
    };
    BoxSource description_, feature_;
    bool holdsChapterText_ = false;
};

}  // namespace chapters
