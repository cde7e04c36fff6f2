#pragma once
// The fruits and seeds chapter: four fruit-group selectors, a kind list that leads to the fruit
// list, three example panels in the photo's place, the fruit display of the "plod_" pictures
// and the fruit theory text, which a teacher may edit and save.

#include "chapters/template/chapter_screen.h"

namespace chapters {

// A fruit-group selector: its caption, colour, prompt, kinds (none: the poisonous fruits'
// list) and example panel.
struct FruitGroup {
    const char* caption;
    QRgb colour;
    const char* prompt;
    std::vector<const char*> kinds;
    const char* panel;
};
const std::vector<FruitGroup>& fruitGroups();

// The list file below soubory/seznamy/ of a fruit kind ("ŠEŠULKA"), or empty.
QString fruitKindList(const QString& kind);

// The fruit theory text, below the application folder.
QString fruitTheoryFile();

// The chapter's layout: the template's with its own left column and panels.
LayoutResult fruitLayout(const LayoutInput& in);

// The pictures the chapter shows as it loads: the first example panel's ground and photos at
// their boxes' sizes (the other panels' wait until they show).
std::vector<ui::PictureAhead> fruitPicturesAtLoad(const ChapterInfo& info);

class FruitChapter : public ChapterScreen {
  public:
    explicit FruitChapter(const ChapterInfo& info);

  protected:
    void setup() override;
    void buildPanel() override;
    void loadPanel() override;
    void afterGeometry() override;
    void applyLayout() override;
    void photoChosen() override;
    bool pictureButtonAllowed() override;
    QString searchWord(int engine) override;

  private:
    void groupClick(int n);
    void kindClick();
    void fruitClick();
    void theoryView();
    // Loads the theory text into the description; false (with its message) when it fails.
    bool loadTheory(bool report);
    void showPanel(const QString& frame);
    // The description box over the whole caption frame, or beside its column (picture buttons,
    // feature text, "<< editovat text").
    void widenDescription();
    void narrowDescription();
    ui::ListBox& kinds() { return control<ui::ListBox>("List2"); }

    bool featureHeld_ = false;  // the theory text was opened for editing since the load
};

}  // namespace chapters
