#pragma once
// The QR note window: shows the QR code of a chapter's notes, which the caller puts into
// Picture12 with the QR key, and saves it with a click as a dated picture of the user data
// tree. It draws nothing itself and is no part of the navigation history.

#include "core/window_ids.h"
#include "core/window_roles.h"
#include "ui/form.h"

namespace shell {

class QrNoteWindow : public ui::Form, public core::QrNoteView {
  public:
    static constexpr const char* kName = core::windows::QrNoteWindow;
    QrNoteWindow() : ui::Form(kName) {}

    // soubory_uzivatel/qr_poznamky/<QR key>_<yyyy_mm_dd>.bmp of today, under the
    // application folder; empty for a key that cannot be a file stem.
    static QString notePicturePath();
    ui::PictureBox& qrPicture() override;

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Picture12_Click();
};

}  // namespace shell
