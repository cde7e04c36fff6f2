#pragma once

#include "core/window_ids.h"
// Small services that many windows offer: the admin gate, the on-screen keyboard, the user
// manual, the presenter help, the worksheet viewer, the OS name and a few tests.

#include <QString>
#include <QStringList>

namespace ui {
class Form;
}

namespace core {

// The administration entry: the panel while the administrator stays logged in, otherwise the
// login (or the first login while no password was ever saved). Unloads the owner first.
// `panel` is what a logged-in administrator gets (the keyword editor, from the search).
void adminGate(ui::Form& owner, const QString& panel = QString(core::windows::AdminPanel));

// Starts the first known on-screen keyboard; says so when there is none.
void onScreenKeyboard();
// The keyboard command: FLAVINKA_KEYBOARD, else the first known keyboard on PATH by its
// absolute path; the program first, then its arguments. Empty when there is none.
QStringList keyboardCommand();

// The user manual "Manuál k programu.pdf" in the desktop's PDF viewer.
QString manualPath();
void userManual();

void presenterHelp();

// F1 opens the user manual, F4 the presenter help; true when `key` was one of them.
bool helpKey(int key);

// The worksheet viewer program beside this one, with our current directory.
QString worksheetViewerPath();
bool worksheetViewerExists();
void worksheetViewerStart();

// The name of the running system, as the about window and the chapter layouts use it.
QString osName();

// True when `path` names an existing entry, or, with an empty path, when `folder` exists;
// every part of either is matched in any letter case. Both empty: false.
bool existsTest(const QString& path, const QString& folder);

// True on a 64-bit system.
bool wow64Test();

// Keeps a window above the others, or puts it back among them.
void topmostSwitch(ui::Form& form, bool on);

}  // namespace core
