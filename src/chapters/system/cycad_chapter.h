#pragma once
// The cycads and ginkgos chapter: no item list, two fixed subjects behind their own buttons,
// and a panel with two characteristics side by side, each with its own "E" and toolbar.

#include "chapters/system/spore_layout.h"
#include "chapters/template/chapter_screen.h"

namespace chapters {

// A fixed subject: its button, the stem of its files and its two web search terms.
struct CycadSubject {
    const char* button;
    const char* stem;
    const char* search1;
    const char* search2;
};

// The cycad and the ginkgo, in this order.
const std::vector<CycadSubject>& cycadSubjects();

// The chapter's layout values.
SporeLayoutInput cycadLayoutInput();

// The pictures the chapter shows as it loads.
std::vector<ui::PictureAhead> cycadPicturesAtLoad(const ChapterInfo& info);

// The ginkgo characteristic's stem below soubory/texty/skupiny/, also its dirty value.
inline constexpr const char* kGinkgoCharacteristic = "jinany";

class CycadChapter : public ChapterScreen {
  public:
    explicit CycadChapter(const ChapterInfo& info);
    // The shown subject's index in cycadSubjects(), or -1.
    int shownSubject() const { return subject_; }

  protected:
    void setup() override;
    void Form_Load() override;
    void buildPanel() override;
    void loadPanel() override;
    void applyLayout() override;
    void photoChosen() override;
    void openPicture(const QString& suffix) override;
    QString searchWord(int engine) override;
    bool saveOwnTexts() override;

  private:
    void showSubject(int n);
    void Command24_Click();

    int subject_ = -1;
    bool ginkgoLoaded_ = false;  // the ginkgo box holds its file's text
};

}  // namespace chapters
