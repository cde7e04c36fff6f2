#include "shell/pictures/picture_windows.h"

namespace shell {

using namespace core;

using namespace ui;

void PictureWindow::setupWindow(const QString& title) {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setClientSize(clientWidth_, clientHeight_);
    setCaption(title);
    setKeyPreview(true);
    Click = [this] { Unload(); };
}

void PictureWindow::setWindowPicture(const QString& path) {
    const QSize area(toPixels(ScaleWidth()), toPixels(ScaleHeight()));
    setPicture(loadPictureCovering(path, area));
}

void PictureWindow::Form_KeyDown(int& key, int) {
    // A modifier pressed alone types nothing (Alt of Alt+Tab, Shift before a letter).
    if (ui::isModifierKey(key)) return;
    key = 0;
    Unload();
}

namespace {
RichTextBox& addStrip(Form& f, int left, int top, int width, int height) {
    auto& r = f.add<RichTextBox>("RichTextBox1", left, top, width, height);
    r.setLocked(true);
    r.setFrameShape(QFrame::NoFrame);
    return r;
}

void addTinyCancel(Form& f, int left, int top) {
    auto& c = f.add<CommandButton>("Command1", left, top, 105, 255);
    c.setTabStop(false);
    c.setAccessibleName(QStringLiteral("zavřít"));
    c.Click = [&f] { f.Unload(); };
    f.setCancelButton(&c);
}
}  // namespace

void ItemPictures::setup() {
    setupWindow(QStringLiteral("- obrázek - FLAVINKA"));
    // One line: a longer heading is cut, never scrolled. It ends where the tiny cancel
    // button begins, so the button hides none of it.
    constexpr int kCancelLeft = 11800;
    auto& strip = addStrip(*this, 0, 120, kCancelLeft, 375);
    strip.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    addTinyCancel(*this, kCancelLeft, 200);
}

void PicturePopup::setup() {
    setupWindow(QString());
    addStrip(*this, 0, 0, 9615, 495);
    addTinyCancel(*this, 0, 6960);
}

void WoodViewer::setup() {
    setupWindow(QString());
    // The text area's backdrop runs from edge to edge of the window, below the picture.
    auto& frame = add<Frame>("Frame1", 0, 6000, ScaleWidth(), ScaleHeight() - 6000);
    frame.setAutoFillBackground(true);
    addStrip(*this, 120, 6120, 9255, 1215);
}

}  // namespace shell
