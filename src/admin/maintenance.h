#pragma once
// The maintenance buttons of the administration panel: delete every result, forget the saved
// window size, and make a user data store anew.

#include <vector>

namespace admin {

struct StoreRow {
    const char* button;           // of the panel
    const char* caption;          // of the button
    const char* folder;           // under soubory_uzivatel
    bool chapterFolders = false;  // one subfolder per chapter key
    const char* ready;            // the store was missing and is made
    const char* question;         // the store is there: make it anew?
    const char* restored;         // made anew
};

const std::vector<StoreRow>& storeRows();

// Makes the store when it is missing; otherwise asks, and on Yes deletes it with all it holds
// and makes it again.
void restoreStore(const StoreRow& row);

// "Smazat všechny výsledky testů", under the results lock.
void deleteAllResults();

// "Reset oken": the window size is forgotten, and its file deleted.
void resetWindows();

}  // namespace admin
