#pragma once
// core: what every subsystem uses. This shared state; the window-name table and navigation
// (window_names, navigation, history); the teaching menu, the hub menus' menu bar, the search
// button and the standard messages; the pupil's name rule; the tablet view; services, site,
// icons, content stop, geometry file, user tree, shortcuts, seasons, hand-off, picture view,
// results files and the results store. The subsystems above (shell, chapters, quizzes) reach
// each other only through here.
//
// The program-wide state that outlives any one window: what the original kept in module-level
// globals. The application folder lives in common/app_folder.h.

#include <QMap>
#include <QString>
#include <cstdint>

namespace core {

// Window geometry in twips; chapter screens apply it, the main menu reads it from the file.
struct WindowGeometry {
    int32_t width = 0;
    int32_t height = 0;
    int32_t top = 0;
    int32_t left = 0;
};

struct State {
    QString jmeno;                // current user name
    QString admin;                // "ano" while the administrator stays logged in
    QString qrSwitch;             // QR feature switch: "zobrazit", "0", or empty before the answer
    QString qrKey;                // file stem of the QR note picture, set by whoever fills Form134
    int16_t webConnected = 0;     // 1 when the splash found an internet connection
    int16_t updateCheckFlag = 0;  // 1 once the update check has started in this run
    WindowGeometry geometry;

    // The chapter screens. Only one is open at a time, so one of each serves them all.
    QString enlargedCaption;            // "1" while the caption frame is enlarged, "0" after
    QString currentItem;                // the item name last shown by an item display
    QString focusedSelector;            // control name of the selector that last got the focus
    QString notesDirty;                 // chapter key whose notes have unsaved edits, or empty
    QString questionsDirty;             // the same for the practice questions
    QString characteristicDirty;        // the same for the family characteristic
    QString secondCharacteristicDirty;  // the same for a chapter's second characteristic

    // One-shot requests for a chapter load: a menu raises the counter, the load honours
    // any value above 0 once and puts it back to 0. Family flags by Czech family name.
    QMap<QString, int16_t> familyRequest;
    int16_t appleSubfamilyRequest = 0;   // jabloňovité
    int16_t almondSubfamilyRequest = 0;  // mandloňovité
    // The "+" of a chapter raises its own flag (by chapter key); the selection editor clears them.
    QMap<QString, int16_t> selectionRequest;

    // The custom test being edited or played: a test file name (".txt" included), or a random
    // test's fixed name. Its last writer is in force.
    QString customTest;

    // Tablet mode.
    QString tabletGroupKey;        // group or topic a tablet search led to; "X" clears it
    QString memoryGameFromTablet;  // "1" while the memory game was opened from the tablet
};

// Raises a one-shot counter without letting it wrap.
inline void raiseFlag(int16_t& flag) {
    if (flag < INT16_MAX) ++flag;
}
// True once for a raised counter, which is then back at 0.
inline bool takeFlag(int16_t& flag) {
    if (flag <= 0) return false;
    flag = 0;
    return true;
}

State& state();
void resetState();

}  // namespace core
