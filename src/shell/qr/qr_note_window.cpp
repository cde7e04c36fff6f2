/*
 * Keeps a QR code on show and saves it as a picture file. setup() builds Picture12 without a
 * picture; the caller reaches the box through qrPicture() and sets the QR key in the shared state.
 * A click takes the picture from the box and the target from notePicturePath(), so the key must
 * still belong to the code on show at that moment.
 */
#include "shell/qr/qr_note_window.h"

#include "common/app_folder.h"
#include "common/safe_name.h"
#include "core/qr_code.h"
#include "core/state.h"
#include "platform/services.h"
#include "ui/dialogs.h"

namespace shell {

using namespace ui;

void QrNoteWindow::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(3840, 4725);
    setCaption(QStringLiteral("Poznámka do QR kódu..."));
    auto& box = add<PictureBox>("Picture12", 0, 0, 3810, 3810);
    box.setAccessibleName(QStringLiteral("QR kód poznámky"));
    box.Click = [this] { Picture12_Click(); };
    auto& close = add<CommandButton>("Command1", 0, 3840, 3810, 495);
    close.setCaption(QStringLiteral("zavřít"));
    close.setFont("Arial", 9.75);
    close.Click = [this] { Unload(); };
    // The note fills the strip under the button to the window's edges.
    auto& note = add<Label>("Label1", 0, 4440, 3840, 285);
    note.setCaption(QStringLiteral("Kvalita čtení QR kódu je ovlivněna počtem znaků!"));
    note.setForeColor(rgb(128, 128, 128));
    note.setFont("Arial", 8.25, false, true);
}

void QrNoteWindow::Form_Load() {
    control<PictureBox>("Picture12")
        .setToolTipText(QStringLiteral("Kliknutím ulož QR kód do složky uživatele..."));
    centreOnScreen();
}

QString QrNoteWindow::notePicturePath() {
    const QString key = core::state().qrKey;
    // The stem holds the day but no time, so a second save of the same key that day meets the
    // first file.
    const QString stem =
        key + "_" + platform::clock().now().date().toString(QStringLiteral("yyyy_MM_dd"));
    // The whole stem is checked before it joins the path; a refused one gives an empty path, which
    // ends the click without a message.
    if (!common::isSafeName(stem)) return QString();
    return common::appPath("soubory_uzivatel/qr_poznamky/" + stem + ".bmp");
}

ui::PictureBox& QrNoteWindow::qrPicture() {
    return control<PictureBox>("Picture12");
}

void QrNoteWindow::Picture12_Click() {
    const QPixmap picture = control<PictureBox>("Picture12").Picture();
    // The service gave nothing and the caller said so: there is nothing to save or replace.
    if (picture.isNull()) return;
    QString path = notePicturePath();
    if (path.isEmpty()) return;
    // Any answer but Yes keeps the earlier file.
    if (common::fileExists(path) &&
        MsgBox(QStringLiteral("Chcete přepsat dnes již uložený QR kód?"), vbYesNo,
               QStringLiteral("Dotaz")) != vbYes)
        return;
    // The question may have stood past midnight.
    path = notePicturePath();
    core::saveQrPicture(picture, path);
}

}  // namespace shell
