#pragma once
// The wood and bark chapter: seven sample lists (woods and barks) with their own picture and
// text files, a wood panel with a trunk's cross-section, samples and two encyclopedia links,
// the cross-sections of four woods and the jump to the chapter of a wood's tree.

#include "chapters/template/chapter_screen.h"

namespace chapters {

// A sample list: its selector's caption and its file below soubory/seznamy/.
struct WoodList {
    const char* caption;
    const char* file;
    int top;
    bool bark = false;
};
const std::vector<WoodList>& woodLists();

// Where the jump leads for a wood: the family whose request flag it raises and the chapter.
struct WoodJump {
    std::vector<const char*> woods;
    const char* family;
    const char* window;
};
const std::vector<WoodJump>& woodJumps();
// The row of `wood`, compared exactly, or nullptr.
const WoodJump* woodJump(const QString& wood);

// The encyclopedia articles of the panel's two buttons: button, caption, path.
struct Article {
    const char* button;
    const char* caption;
    const char* path;
};
const std::vector<Article>& woodArticles();

// The chapter's layout: the template's with its own list and panel.
LayoutResult woodLayout(const LayoutInput& in);

// The pictures the chapter shows as it loads: the panel's ground and its photos at their boxes'
// sizes.
std::vector<ui::PictureAhead> woodPicturesAtLoad(const ChapterInfo& info);

class WoodChapter : public ChapterScreen {
  public:
    explicit WoodChapter(const ChapterInfo& info);

  protected:
    void setup() override;
    void buildPanel() override;
    void applyLayout() override;
    void photoChosen() override;
    void openPicture(const QString& suffix) override;
    QString searchWord(int engine) override;

  private:
    void listClick(int n);
    void itemClick();
    void jump();
    void crossSection();
    bool barkChosen();
};

}  // namespace chapters
