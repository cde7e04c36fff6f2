#pragma once
// The ten theory chapters on plant structure and ecology: chapter screens whose family panel is
// a drawing panel of pictures and texts. One row a chapter says what it changes.

#include <vector>

#include "chapters/structure/theory_layout.h"
#include "chapters/template/chapter_screen.h"

namespace chapters {

// One file of the panel content: the box it fills and its path below soubory/.
struct TheoryFile {
    const char* box;
    const char* file;
};

struct TheoryMember {
    ChapterInfo info;  // key and caption here; window, name and history code from the catalogue
    TheoryVariant variant = TheoryVariant::Drawing;
    QString textName{};  // the chapter text's name, when not the chapter name
    QString qrButton = QStringLiteral("Command28");
    QString qrKey;
    double command1Large = 11;          // Command1 in the large font set
    const char* textButton = "";        // Command3, to the chapter text
    const char* drawingButton = "";     // Command8, to the drawings; none in the introduction
    const char* title = "";             // the heading strip of both views
    std::vector<TheoryFile> content{};  // in load order
    // What the web search buttons look up (theory_menus.cpp).
    const char* search1 = "";
    const char* search2 = "";
    const char* homeCaption = "> Úvod - teorie <";  // Command1, to the theory menu

    QString chapterText() const;  // soubory/texty/<name>.rtf
    bool keepsItemList() const { return variant == TheoryVariant::Biotopes; }
};

// The shared machinery's fields that follow from a member row (theory_menus.cpp).
void completeTheoryRow(TheoryMember& m);

const std::vector<TheoryMember>& theoryMembers();
const TheoryMember* theoryMember(const QString& window);

// Every file of the members' panel content, relative to the application folder.
QStringList theoryContentFiles();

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

  private:
    void loadRich(const QString& box, const QString& path);
    void setupExtras();    // theory_menus.cpp
    void setupBiotopes();  // theory_biotopes.cpp
    void setupSaving();    // theory_saving.cpp
    void setupPictures();  // theory_added.cpp
    void displayed();      // after an item or picture display: what the boxes now hold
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
