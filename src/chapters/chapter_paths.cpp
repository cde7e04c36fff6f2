/*
 * Turns chapter names, keys and item names into file paths. Most functions only join text and
 * return a path relative to the application folder, without looking at the disk. itemPath goes
 * further: it checks the file name and returns the path under the application folder, and
 * itemExists builds on it to ask whether the file is there.
 */
#include "chapters/chapter_paths.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"

namespace chapters {

// Answers from the flags of the row alone; whether the file exists is not looked at.
bool hasPlantList(const Chapter& c, PlantList list) {
    switch (list) {
        case PlantList::Wild:
            return c.wildList;
        case PlantList::Cultivated:
            return c.cultivatedList;
        case PlantList::All:
            return c.allList;
        case PlantList::Group:
            return c.groupList;
    }
    return false;
}

QString plantListStem(const QString& name, PlantList list) {
    switch (list) {
        case PlantList::Wild:
            return name + QStringLiteral(" plané");
        case PlantList::Cultivated:
            return name + QStringLiteral(" pěstované");
        case PlantList::All:
            return name + QStringLiteral(" vše");
        case PlantList::Group:
            return name;
    }
    return name;
}

QString plantListFile(const QString& name, PlantList list) {
    return QStringLiteral("soubory/seznamy/") + plantListStem(name, list) + ".txt";
}

QString questionsFile(const QString& name) {
    return QStringLiteral("soubory/otázky/") + name + ".rtf";
}

// For "lilkovité", the file "list.jpg" gives soubory/image/lilkovité/list.jpg, while
// "/image/makovité/list.jpg" gives soubory/image/makovité/list.jpg and the name is ignored.
QString panelPictureFile(const QString& name, const QString& file) {
    return file.startsWith('/') ? "soubory" + file : "soubory/image/" + name + "/" + file;
}

QString characteristicFile(const QString& key) {
    return "soubory/texty/skupiny/" + key + ".rtf";
}

QString selectionFile(const QString& key) {
    return "soubory_uzivatel/rostliny_vyber/" + key + ".txt";
}

QString notesFile(const QString& key) {
    return "soubory_uzivatel/poznamky/" + key + ".rtf";
}

QString legacyNotesFile(const QString& key) {
    return "soubory_uzivatel/poznamky/" + key + ".txt";
}

QString addedPicturesFolder(const QString& key) {
    return "soubory_uzivatel/pridane_foto/" + key;
}

QString addedFilesFolder(const QString& key) {
    return "soubory_uzivatel/pridane_soubory/" + key;
}

QString addedCaptionsFolder(const QString& key) {
    return "soubory_uzivatel/pridane_popisky/" + key;
}

QString itemPath(const QString& folder, const QString& prefix, const QString& stem,
                 const QString& suffix) {
    const QString file = prefix + stem + suffix;
    // An empty stem is tested separately, since prefix and suffix alone could still form an
    // acceptable name. The check covers the joined name, so a prefix or suffix cannot bring in
    // what the stem alone would not.
    if (stem.isEmpty() || !common::isSafeName(file))
        throw common::RuntimeError(common::ErrFileNotFound, "Refused file name: " + file);
    return common::appPath(folder + "/" + file);
}

bool itemExists(const QString& folder, const QString& prefix, const QString& stem,
                const QString& suffix) {
    // A refused name counts as a file that does not exist, so callers can ask about any list entry
    // without catching the error themselves.
    try {
        return common::fileExists(itemPath(folder, prefix, stem, suffix));
    } catch (const common::RuntimeError&) {
        return false;
    }
}

}  // namespace chapters
