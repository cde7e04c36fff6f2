#include "chapters/template/chapter_screen.h"

// The chapter's QR codes: the QR view toggle and the QR box, which shows the code of the item
// description or of an added photo's caption and saves it with a click, and "poznámka do
// QR", which shows the code of the notes in the QR note window.

#include "common/app_folder.h"
#include "core/notes.h"
#include "core/qr_code.h"
#include "core/state.h"
#include "ui/forms.h"

namespace chapters {

using namespace ui;

namespace {

const QString kQrFolder = QStringLiteral("soubory_uzivatel/qr_polozky");

// A code made on the screen, tied to what it was made for.
QString itemSubject(const QString& item) {
    return QStringLiteral("item:") + item;
}
QString photoSubject(const QString& photo) {
    return QStringLiteral("photo:") + photo;
}

}  // namespace

void ChapterScreen::setupQrCodes() {
    if (!info_.qr.box.isEmpty()) {
        control<CheckBox>("Check5").Click = [this] { Check5_Click(); };
        auto& box = qrBox();
        // Not every chapter gives the box its tooltip; a screen reader still needs a name.
        box.setAccessibleName(QStringLiteral("uložit QR kód"));
        box.Click = [this] { QrBox_Click(); };
    }
    auto& note = control<CommandButton>(info_.qr.note);
    note.Click = [this] { Command23_Click(); };
}

bool ChapterScreen::qrViewOn() {
    auto* view = find<CheckBox>("Check5");
    return view && view->Value();
}

void ChapterScreen::showQrPlaceholder() {
    if (info_.qr.box.isEmpty()) return;
    auto& box = qrBox();
    qrMadeFor_.clear();
    try {
        box.setPicture(
            loadPictureCovering(common::appPath("soubory/small/qr_vyber_polozku.jpg"), box.size()));
    } catch (const common::RuntimeError&) {
        // Without the placeholder the box shows empty until a code is made.
        box.setPicture(QPixmap());
    }
}

void ChapterScreen::showQrCode(const QString& photo) {
    if (info_.qr.box.isEmpty()) return;
    auto& box = qrBox();
    const QSize size = core::qrBoxSize(box);
    const QPixmap code =
        core::ClsQrCode().GetPictureQrCode(strip().Text(), size.width(), size.height());
    box.setPicture(code);
    qrMadeFor_.clear();
    if (code.isNull()) {
        core::qrErrorBox();
        return;
    }
    qrMadeFor_ = photo.isEmpty() ? itemSubject(core::state().currentItem) : photoSubject(photo);
}

void ChapterScreen::Check5_Click() {
    auto& box = qrBox();
    if (!control<CheckBox>("Check5").Value()) {
        box.setVisible(false);
        return;
    }
    showQrPlaceholder();
    box.setVisible(true);
}

// What a click on the QR box would save now: the selected photo, else the current item.
QString ChapterScreen::shownQrSubject() {
    const QString photo = control<FileListBox>("File1").FileName();
    return photo.isEmpty() ? itemSubject(core::state().currentItem) : photoSubject(photo);
}

void ChapterScreen::QrBox_Click() {
    // Only a code made here for what is shown now: not the placeholder, not an earlier
    // item's code, not a code from another screen under this item's name.
    if (qrMadeFor_.isEmpty() || qrMadeFor_ != shownQrSubject()) return;
    const QString photo = control<FileListBox>("File1").FileName();
    QString path;
    try {
        path = photo.isEmpty()
                   ? itemPath(kQrFolder, "", core::state().currentItem, ".bmp")
                   : itemPath(kQrFolder,
                              "_" + (info_.qr.stem.isEmpty() ? info_.name : info_.qr.stem) + "_",
                              photo, ".bmp");
    } catch (const common::RuntimeError&) {
        return;  // a name that cannot be a file stem
    }
    core::saveQrPicture(qrBox().Picture(), path);
}

void ChapterScreen::Command23_Click() {
    core::showNotesQr(control<RichTextBox>("RichTextBox4"),
                      info_.qr.key.isEmpty() ? info_.key : info_.qr.key);
}

}  // namespace chapters
