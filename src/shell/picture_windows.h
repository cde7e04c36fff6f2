#pragma once
// The picture pop-ups: one picture enlarged over the window that opened it, with an optional
// text. The opener fills the window and shows it; the window only closes itself, on a click on
// the picture, on any key, and (Form28, Form22) on its tiny cancel button, which Esc presses.

#include "ui/form.h"
#include "ui/rich_text_box.h"

namespace shell {

class PictureWindow : public ui::Form {
  public:
    // Loads the picture file as the window background, scaled to cover the window; raises
    // 53/76 when it is missing and 481 when it is no picture, leaving the window as it was.
    void setWindowPicture(const QString& path);
    ui::RichTextBox& strip() { return control<ui::RichTextBox>("RichTextBox1"); }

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
class Form28 : public PictureWindow {
  public:
    Form28() : PictureWindow("Form28", 11955, 9000) {}

  protected:
    void setup() override;
};

// The picture pop-up: fruit pictures and large drawings, with a text strip at the top.
class Form22 : public PictureWindow {
  public:
    Form22() : PictureWindow("Form22", 9615, 7215) {}

  protected:
    void setup() override;
};

// The wood viewer: a wood sample with its text below.
class Form25 : public PictureWindow {
  public:
    Form25() : PictureWindow("Form25", 9735, 7575) {}

  protected:
    void setup() override;
};

}  // namespace shell
