#pragma once
// The picture pop-ups: one picture enlarged over the window that opened it, with an optional
// text. The opener fills the window and shows it; the window only closes itself, on a click on
// the picture, on a key typed (a modifier alone is none), and (Form28, Form22) on its tiny
// cancel button, which Esc presses.

#include "core/picture_view.h"
#include "core/window_ids.h"
#include "ui/form.h"
#include "ui/rich_text_box.h"

namespace shell {

class PictureWindow : public ui::Form, public core::PictureView {
  public:
    void setWindowPicture(const QString& path) override;
    ui::RichTextBox& strip() override { return control<ui::RichTextBox>("RichTextBox1"); }

  protected:
    PictureWindow(const QString& name, int clientWidth, int clientHeight)
        : ui::Form(name), clientWidth_(clientWidth), clientHeight_(clientHeight) {}
    void setupWindow(const QString& title);
    void Form_KeyDown(int& key, int shift) override;

  private:
    int clientWidth_;
    int clientHeight_;
};

// The picture window: extra pictures of an item, with the heading strip's text.
class ItemPictures : public PictureWindow {
  public:
    static constexpr const char* kName = core::windows::PictureWindow;
    ItemPictures() : PictureWindow(kName, 11955, 9000) {}

  protected:
    void setup() override;
};

// The picture pop-up: fruit pictures and large drawings, with a text strip at the top.
class PicturePopup : public PictureWindow {
  public:
    static constexpr const char* kName = core::windows::PicturePopUp;
    PicturePopup() : PictureWindow(kName, 9615, 7215) {}

  protected:
    void setup() override;
};

// The wood viewer: a wood sample with its text below.
class WoodViewer : public PictureWindow {
  public:
    static constexpr const char* kName = core::windows::WoodViewer;
    WoodViewer() : PictureWindow(kName, 9735, 7575) {}

  protected:
    void setup() override;
};

}  // namespace shell
