#pragma once
// Where a chapter's files lie, relative to the application folder: one rule each, for the
// chapter screens that read and write the files and for the generator that writes the content.

#include <QString>

#include "chapters/catalogue.h"

namespace chapters {

// The plant lists a chapter's name leads to.
enum class PlantList { Wild, Cultivated, All, Group };
inline constexpr PlantList kPlantLists[] = {PlantList::Wild, PlantList::Cultivated, PlantList::All,
                                            PlantList::Group};
bool hasPlantList(const Chapter& c, PlantList list);

// Content files, named by the chapter name.
QString plantListStem(const QString& name, PlantList list);  // below soubory/seznamy/, no .txt
QString plantListFile(const QString& name, PlantList list);  // soubory/seznamy/<stem>.txt
QString questionsFile(const QString& name);                  // soubory/otázky/<name>.rtf
// A picture of the family panel: soubory/image/<name>/<file>, or soubory<file> when the file
// starts with "/" (a picture that belongs to another chapter).
QString panelPictureFile(const QString& name, const QString& file);

// Content and user files, named by the chapter key.
QString characteristicFile(const QString& key);   // soubory/texty/skupiny/<key>.rtf
QString selectionFile(const QString& key);        // soubory_uzivatel/rostliny_vyber/<key>.txt
QString notesFile(const QString& key);            // soubory_uzivatel/poznamky/<key>.rtf
QString legacyNotesFile(const QString& key);      // the plain notes of old: the same, .txt
QString addedPicturesFolder(const QString& key);  // soubory_uzivatel/pridane_foto/<key>
QString addedFilesFolder(const QString& key);     // soubory_uzivatel/pridane_soubory/<key>
QString addedCaptionsFolder(const QString& key);  // soubory_uzivatel/pridane_popisky/<key>

// The path of an item's file: <folder>/<prefix><stem><suffix> under the application folder.
// Item names come from list files that users can write, so a stem that could leave its folder
// is refused with error 53, as a missing file.
QString itemPath(const QString& folder, const QString& prefix, const QString& stem,
                 const QString& suffix);
bool itemExists(const QString& folder, const QString& prefix, const QString& stem,
                const QString& suffix);

}  // namespace chapters
