/*
 * Shows fixed error messages in boxes, and wraps the writing of list files so that a failure
 * becomes a box and a false result instead of an exception.
 */
#include "core/messages.h"

#include "common/runtime_error.h"
#include "common/text_file.h"
#include "ui/dialogs.h"

namespace core {

// The words are kept apart from the box so that they can be used without opening one.
QString fileNotFoundText() {
    return QStringLiteral(
        "Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");
}

void fileNotFoundBox() {
    ui::MsgBox(fileNotFoundText(), ui::vbCritical | ui::vbOKOnly, QStringLiteral("Chyba"));
}

QString listNotFoundText() {
    return QStringLiteral(
        "Seznam položek nebyl nalezen! Zkontrolujte instalaci seznamů v adresáři programu.");
}

void listNotFoundBox() {
    ui::MsgBox(listNotFoundText(), ui::vbCritical | ui::vbOKOnly, QStringLiteral("Chyba"));
}

void writeErrorBox() {
    ui::MsgBox(QStringLiteral("Na disk nelze zapisovat!"), ui::vbCritical | ui::vbOKOnly,
               QStringLiteral("Chyba zápisu"));
}

void writePermissionBox() {
    ui::MsgBox(QStringLiteral("Na disk nelze zapisovat! Ověřte povolení k zápisu."),
               ui::vbCritical | ui::vbOKOnly, QStringLiteral("Chyba zápisu"));
}

// The words match writeErrorBox but the title differs, so the two are not interchangeable.
void diskErrorBox() {
    ui::MsgBox(QStringLiteral("Na disk nelze zapisovat!"), ui::vbCritical, QStringLiteral("Chyba"));
}

bool writeListFile(const QString& path, const QStringList& lines) {
    // Only common::RuntimeError is turned into a message; another kind of exception passes on to
    // the caller.
    try {
        common::writeLines(path, lines);
        return true;
    } catch (const common::RuntimeError&) {
        diskErrorBox();
        return false;
    }
}

}  // namespace core
