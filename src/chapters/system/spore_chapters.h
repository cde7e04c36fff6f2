#pragma once
// The spore-plant chapters (mosses, horsetails, ferns, clubmosses): one fixed, unsorted item
// list read at every load and at every added-photo click, no selectors, presenter keys, tab
// order or QR box, and a family panel over the whole content area with a designed teaching
// page whose pictures open in the picture window.

#include <functional>
#include <vector>

#include "chapters/system/spore_layout.h"
#include "chapters/template/chapter_screen.h"

namespace chapters {

// One picture window call: the picture below soubory/, the heading (none: the heading box
// hidden), the caption (none: unchanged) and the size in twips (0: unchanged).
struct SporeCall {
    const char* picture;
    const char* heading = nullptr;
    const char* caption = nullptr;
    int width = 0;
    int height = 0;
};

enum class SporeKind { Picture, Button, Label, Icon };

// A control of a chapter's designed page.
struct SporeItem {
    SporeKind kind;
    const char* name;
    const char* parent;  // "panel", "window" or the picture it lies on
    int left, top, width, height;
    const char* text = nullptr;  // a label's or button's caption; a picture's file, if any
    const SporeCall* call = nullptr;
    int load = 0;  // a picture file's place in the load order
    const char* tooltip = nullptr;
};

struct SporePage {
    const char* key;  // the chapter's
    std::vector<SporeItem> items;
    std::vector<PanelCaption> captions;  // the labels on the pictures
    SporeLayoutInput layout;            // the chapter's own layout values
    int characteristicLeft = 1920;
    // The left column: List1's top and width, Command3's top, width and height, and the width
    // of "> Úvod <" and "<<- Zpět".
    int listTop = 6000, listWidth = 1845;
    int buttonTop = 7680, buttonWidth = 2535, buttonHeight = 495;
    int homeWidth = 1575;
};

// The items of a page's table.
namespace page {
SporeItem pic(const char* name, const char* parent, int l, int t, int w, int h,
              const char* file = nullptr, const SporeCall* call = nullptr, int load = 0,
              const char* tooltip = nullptr);
SporeItem btn(const char* name, const char* parent, int l, int t, int w, int h, const char* caption,
              const SporeCall* call);
SporeItem lbl(const char* name, const char* parent, int l, int t, int w, int h, const char* text,
              const SporeCall* call = nullptr);
SporeItem icon(const char* name, const char* parent, int l, int t);
}  // namespace page

const std::vector<SporePage>& sporePages();
const SporePage* sporePage(const QString& key);

// The pictures the pages' calls open, below the application folder.
QStringList sporeCallPictures();

// Builds a designed page's items on the panel `p` of `w` (or on the window, or on another
// item) and the labels on its pictures; `call` runs for an item's picture window call.
void buildDesignedPage(ui::Form& w, ui::PictureBox& p, const std::vector<SporeItem>& items,
                       const std::vector<PanelCaption>& captions,
                       const std::function<void(const SporeCall&)>& call);

// The panel of a designed page's chapter, in twips.
constexpr int kDesignedPanelWidth = 12255;
// The pictures a chapter with the designed page `items` shows as it loads: its panel's
// background, then the photos at their items' sizes.
std::vector<ui::PictureAhead> designedPicturesAtLoad(const ChapterInfo& info,
                                                     const std::vector<SporeItem>& items);
// Those of a spore-plant chapter.
std::vector<ui::PictureAhead> sporePicturesAtLoad(const ChapterInfo& info);

// The layout values `in` for the window `w` as it is now.
SporeLayoutInput sizedLayout(SporeLayoutInput in, const ui::Form& w, const QString& qrNote);

// The rows of the four chapters.
const std::vector<ChapterInfo>& sporeChapters();

class SporeChapter : public ChapterScreen {
  public:
    explicit SporeChapter(const ChapterInfo& info);

  protected:
    void setup() override;
    void buildPanel() override;
    void afterGeometry() override;
    void applyLayout() override;
    void photoChosen() override;

  private:
    void fillList(bool atLoad);
    void call(const SporeCall& c);

    const SporePage& page_;
};

}  // namespace chapters
