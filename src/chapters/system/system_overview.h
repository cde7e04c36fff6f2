#pragma once
// The plant system overview: a chapter screen without an item list whose centre is the system
// diagram, a chart of the plant kingdom whose ">>>" buttons open the group chapters, beside a
// left column with the founder of plant taxonomy, who leads to his encyclopedia article.

#include <QString>
#include <QStringList>
#include <vector>

#include "chapters/template/chapter_screen.h"
#include "core/window_ids.h"

namespace chapters {

// A ">>>" button of the diagram and the window it opens.
struct SystemButton {
    const char* name;
    int left, top;
    const char* target;
    const char* group;  // what a screen reader says it opens
};
const std::vector<SystemButton>& systemButtons();

// A picture of the diagram's picture row: its box, its file below soubory/ and what it shows.
struct SystemPicture {
    const char* box;
    int left;
    const char* file;
    const char* label;
    const char* caption;
    const char* subject;  // what the demo content draws on it
};
const std::vector<SystemPicture>& systemPictures();

// The founder's encyclopedia article, below the encyclopedia's scheme and host: "/wiki/" and
// his first name and surname joined by "_", percent-encoded in UTF-8.
QString founderArticle();

// The overview's row, alone in its table.
const std::vector<ChapterInfo>& systemChapters();

// The pictures the overview shows as it loads: its window's background, then the picture row.
std::vector<ui::PictureAhead> overviewPicturesAtLoad();

class SystemOverview : public ChapterScreen {
  public:
    static constexpr const char* kName = core::windows::SystemOverview;
    explicit SystemOverview(const ChapterInfo& info) : ChapterScreen(info) {}

    // The diagram lies over the photo and its captions.
    bool showsDiagram() const;

  protected:
    void setup() override;
    void buildPanel() override;
    void loadPanel() override;
    void applyLayout() override;
    void photoChosen() override;
    void Form_KeyDown(int& key, int shift) override;

  private:
    void buildDiagram();
    void buildLeftColumn();
    void Command27_Click();
};

}  // namespace chapters
