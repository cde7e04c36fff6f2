#pragma once
// What a window that opens a picture pop-up needs of it: the picture and the text strip.
// The pop-ups themselves are windows of the shell; openers reach them by name through this.

#include <QString>

namespace ui {
class RichTextBox;
}

namespace core {

class PictureView {
  public:
    virtual ~PictureView() = default;
    // Loads the picture file as the window background, scaled to cover the window; raises
    // 53/76 when it is missing and 481 when it is no picture, leaving the window as it was.
    virtual void setWindowPicture(const QString& path) = 0;
    virtual ui::RichTextBox& strip() = 0;
};

}  // namespace core
