/*
 * Moves a pupil's notes between the rich text box, its files, the printer and the QR window. File
 * errors end here as return values or messages, so a caller has to heed a false from loadNotes
 * before it saves over the file. The shared state carries the mark for unsaved notes and the key
 * for the QR picture.
 */
#include "core/notes.h"

#include <QFile>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "common/user_data.h"
#include "core/messages.h"
#include "core/qr_code.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "core/window_roles.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/printer.h"
#include "ui/rich_text_box.h"
#include "ui/rich_text_printer.h"

namespace windows = core::windows;

namespace core {

bool loadNotes(ui::RichTextBox& notes, const QString& legacy, const QString& current,
               const QString& key) {
    try {
        if (common::fileExists(legacy)) {
            notes.setText(common::readText(legacy));
            // The old plain notes become the rich notes now; the old file goes only once the
            // new one is safely written.
            try {
                notes.SaveFile(current);
                common::removeUserFile(legacy);
            } catch (const common::RuntimeError&) {
                // Reached when either the write or the removal fails. The box still holds the
                // imported text, so the load counts as a success.
                state().notesDirty = key;
            }
            return true;
        }
        if (common::fileExists(current)) notes.LoadFile(current);
    } catch (const common::RuntimeError&) {
        notes.setText(QString());
        return false;
    }
    // With neither file there, the box is left as it was and the result is still true, since there
    // is nothing on disk to protect.
    return true;
}

bool writeNotes(const ui::RichTextBox& notes, const QString& path) {
    try {
        notes.SaveFile(path);
        return true;
    } catch (const common::RuntimeError&) {
        writePermissionBox();
        return false;
    }
}

void printNotes(const ui::RichTextBox& notes) {
    auto warn = [](const char* text, const char* title) {
        ui::MsgBox(QString::fromUtf8(text), ui::vbExclamation | ui::vbOKOnly,
                   QString::fromUtf8(title));
    };
    if (notes.Text().isEmpty()) return warn("Není co tisknout!", "Chybí poznámky");
    ui::Printer printer;
    // The dialog is given the device of the same printer object that prints below, so this has to
    // come before the first output.
    if (!ui::dialogs().printerDialog(printer.device()))
        return warn("Tisk byl stornován!", "Storno");
    // At 1440 twips to the inch, 1100 is about 19.4 mm, used on all four sides.
    constexpr int kMargin = 1100;
    ui::Module1::PrintRichText(printer, notes, kMargin, kMargin, kMargin, kMargin);
    printer.EndDoc();
}

void showNotesQr(const ui::RichTextBox& notes, const QString& qrKey) {
    ui::Form& window = ui::forms().get(windows::QrNoteWindow);
    auto& box = qrNoteView().qrPicture();
    const QSize size = qrBoxSize(box);
    box.setPicture(ClsQrCode().GetPictureQrCode(notes.Text(), size.width(), size.height()));
    if (!box.hasPicture()) qrErrorBox();
    // The key is stored before Show so that it is in place when the window appears. A failed code
    // brings up the error box, yet the window still opens.
    state().qrKey = qrKey;
    window.Show();
}

}  // namespace core
