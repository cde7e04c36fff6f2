#pragma once
// Form43: the theory menu, the hub of the chapters on plant structure, fruits, pollination,
// wood, nature protection and biotopes. A chapter button under the pointer shows its picture
// and a short description.

#include <QString>
#include <vector>

#include "core/window_ids.h"
#include "ui/form.h"

namespace shell {

struct TheoryButton {
    const char* name;
    const char* caption;
    int top, height;  // within Frame1
    const char* target;
    const char* description;  // Label3 while the pointer is on the button
    const char* preview;      // Picture4 then, under soubory/
};

const std::vector<TheoryButton>& theoryButtons();
// The pictures the menu loads, under soubory/, and what each shows: the background, the
// default preview, the key's preview and the six fixed photos (the chapter previews are in
// theoryButtons()).
struct TheoryPicture {
    QString file;
    QString subject;  // empty for the background
};
std::vector<TheoryPicture> theoryMenuPictures();

class TheoryMenu : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::TheoryMenu;
    TheoryMenu() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;
    void Form_KeyDown(int& key, int shift) override;

  private:
    void setupChapterButtons();
    void setupOtherButtons();
    void preview(const QString& file);
    void hoverPreview(ui::CommandButton& button, const QColor& colour, const QString& text,
                      const QString& picture);
};

}  // namespace shell
