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

    QString chapterText() const;  // soubory/texty/<name>.rtf
    bool keepsItemList() const { return variant == TheoryVariant::Biotopes; }
};

const std::vector<TheoryMember>& theoryMembers();
const TheoryMember* theoryMember(const QString& window);

// Every file of the members' panel content, relative to the application folder.
QStringList theoryContentFiles();

class TheoryChapter : public ChapterScreen {
  public:
    TheoryChapter(const ChapterInfo& info, const TheoryMember& member)
        : ChapterScreen(info), member_(member) {}
    const TheoryMember& member() const { return member_; }

  protected:
    void setup() override;
    void buildPanel() override;
    void loadPanel() override;
    void applyLayout() override;

  private:
    void loadRich(const QString& box, const QString& path);
    const TheoryMember& member_;
};

}  // namespace chapters
