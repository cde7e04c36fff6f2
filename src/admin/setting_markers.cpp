/*
 * Translates between the panel's check boxes and the marker files whose presence is the setting.
 * markerRows() describes each box, markerTicked() reads its state from the disk and applyMarker()
 * brings the disk into line with a new state, taking the content of a new file from markerLine().
 * Nothing is cached, so each call looks at the files afresh.
 */
#include "admin/setting_markers.h"

#include <QFile>

#include "common/app_folder.h"
#include "common/markers.h"
#include "common/runtime_error.h"
#include "common/version.h"

namespace admin {

// Rows that leave out tickedWhenPresent and lineKind use the defaults: the file means ticked and
// holds a path. Where tickedWhenPresent is false the file switches the feature off, so the absence
// of "neklaves.dat" shows Check11 ticked.
const std::vector<MarkerRow>& markerRows() {
    // clang-format off
    static const std::vector<MarkerRow> rows = {
        {.box = "Check11", .frame = 1, .caption = "Automaticky zobrazovat klávesnici pro tablet", .file = "neklaves.dat", .tickedWhenPresent = false, .lineKind = MarkerLine::Text, .line = "Klavesnice"},
        {.box = "Check10",
         .frame = 1,
         .caption = "Automaticky vytvářet zástupce na Pracovní plochu",
         .file = "nezastupce.dat",
         .tickedWhenPresent = false,
         .lineKind = MarkerLine::Text,
         .line = "automatický zástupce na Pracovní plochu - aktivní"},
        {.box = "Check8", .frame = 1, .caption = "Povolit změnu uživatelského jména pro testy", .file = "edi_jm.dat", .line = "edi_jm"},
        {.box = "Check1", .frame = 1, .caption = "Zjišťovat aktualizace při spuštění programu", .file = "neverze.dat", .tickedWhenPresent = false, .lineKind = MarkerLine::Version},
        {.box = "Check9", .frame = 2, .caption = "Povolit editaci textu u charakteristik skupin rostlin", .file = "edi_ch.dat", .line = "edi_ch"},
        {.box = "Check7", .frame = 2, .caption = "Povolit ukládání rozměrů oken", .file = "edi_nastav.dat", .line = "edi_nastav", .zeroGeometry = true},
        {.box = "Check6", .frame = 2, .caption = "Povolit přidávání dalších souborů  [4. záložka]", .file = "edi_soub.dat", .line = "edi_soub"},
        {.box = "Check5", .frame = 2, .caption = "Povolit přidávání dalších obrázků  [3. záložka]", .file = "edi_obr.dat", .line = "edi_obr"},
        {.box = "Check4", .frame = 2, .caption = "Povolit editaci procvičovacích otázek  [2. záložka]", .file = "edi_ot.dat", .line = "edi_ot"},
        {.box = "Check3", .frame = 2, .caption = "Povolit editaci a psaní poznámek  [1. záložka]", .file = "needi_pozn.dat", .tickedWhenPresent = false, .line = "edi_pozn"},
        {.box = "Check2", .frame = 2, .caption = "Povolit editaci textu popisků rostlin", .file = "edi_text.dat", .line = "edi_text"},
    };
    // clang-format on
    return rows;
}

QString markerLine(const MarkerRow& row) {
    switch (row.lineKind) {
        case MarkerLine::Text:
            return QString::fromUtf8(row.line);
        case MarkerLine::AppPath:
            return common::appFolder() + '/' + QString::fromUtf8(row.line);
        // The Version row sets no line, so row.line is null for it and must not be read here.
        case MarkerLine::Version:
            return QStringLiteral("Verze programu: ") + common::versionNumber();
    }
    return {};
}

bool markerTicked(const MarkerRow& row) {
    // Comparing the two flags covers both senses: with "neverze.dat" absent and tickedWhenPresent
    // false, false == false gives a ticked box.
    return common::markerExists(QString::fromLatin1(row.file)) == row.tickedWhenPresent;
}

MarkerChange applyMarker(const MarkerRow& row, bool ticked) {
    const QString file = QString::fromLatin1(row.file);
    // Whether the file should exist, which is not the same as ticked: unticking Check11 gives
    // false == false, so "neklaves.dat" is to be created.
    const bool wanted = ticked == row.tickedWhenPresent;
    const bool there = common::markerExists(file);
    // Leaves before any writing, so a version line written earlier is not refreshed.
    if (wanted == there) return MarkerChange::Unchanged;
    if (wanted) {
        try {
            common::createMarker(file, markerLine(row));
        } catch (const common::RuntimeError& e) {
            // A missing folder is silent; only a folder that cannot be written is reported.
            return e.number() == common::ErrPathNotFound ? MarkerChange::Unchanged
                                                         : MarkerChange::WriteFailed;
        }
        return MarkerChange::Created;
    }
    common::deleteMarker(file);
    // Success is judged by looking again: a file that survived the deletion counts as WriteFailed.
    return common::markerExists(file) ? MarkerChange::WriteFailed : MarkerChange::Deleted;
}

}  // namespace admin
