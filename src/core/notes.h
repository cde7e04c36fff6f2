#pragma once
// The pupil's notes of a chapter screen or the key: loading them (with the one-time import of
// the old plain notes), writing them back, printing them and showing them as a QR code.

#include <QString>

namespace ui {
class RichTextBox;
}

namespace core {

// Loads the notes of `key` into `notes`: an old plain `legacy` file is imported once (written
// as `current`, and removed only after that write succeeded; a failed write leaves the notes
// dirty), else `current` is loaded when it is there. False when a file was there but could not
// be read: the box is then empty and must never replace that file.
bool loadNotes(ui::RichTextBox& notes, const QString& legacy, const QString& current,
               const QString& key);

// Writes the notes to `path`; a failed write says so ("Na disk nelze zapisovat! Ověřte
// povolení k zápisu."). False when the write failed.
bool writeNotes(const ui::RichTextBox& notes, const QString& path);

// "tisk poznámek": empty notes say so and print nothing; otherwise the printer dialog, then
// the notes with margins of 1100 twips.
void printNotes(const ui::RichTextBox& notes);

// "poznámka do QR": the QR code of the notes' text in the QR note window, which shows with
// `qrKey` as the stem of its picture. A code that could not be made says "Error!".
void showNotesQr(const ui::RichTextBox& notes, const QString& qrKey);

}  // namespace core
