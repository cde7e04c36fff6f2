#pragma once
// The spore-plant chapters (mosses, horsetails, ferns, clubmosses): one fixed, unsorted item
// list read at every load and at every added-photo click, no selectors, presenter keys, tab
// order or QR box, and a family panel over the whole content area with a designed teaching
// page whose pictures open in the picture window.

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
    std::vector<const char*> captions;  // labels on the pictures: "<picture>|<text>"
    SporeLayoutInput layout;            // the chapter's own layout values
    int characteristicLeft = 1920;
    // The left column: List1's top and width, Command3's top, width and height, and the width
    // of "> Úvod <" and "<<- Zpět".
    int listTop = 6000, listWidth = 1845;
    int buttonTop = 7680, buttonWidth = 2535, buttonHeight = 495;
    int homeWidth = 1575;
};

const std::vector<SporePage>& sporePages();
const SporePage* sporePage(const QString& key);

// The pictures the pages' calls open, below the application folder.
QStringList sporeCallPictures();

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
