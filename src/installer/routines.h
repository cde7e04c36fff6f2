#pragma once
// What the installer's three windows share: the files of the installation medium (the
// installer's current directory), the two default program folders, running the setup and
// update programs, the content copies and the removal, and the common frame of the windows.

#include <QString>
#include <QStringList>

#include "common/copy_tree.h"

namespace ui {
class Form;
class CommandButton;
class Label;
}  // namespace ui

namespace installer {

// On the medium, relative to the installer folder.
constexpr const char* kSetup = "Instalace/setup";
constexpr const char* kContent = "Flavinka_chlorovka/soubory";
constexpr const char* kProgramFolder = "Flavinka_chlorovka";
constexpr const char* kManual = "Manuál k programu.pdf";
constexpr const char* kUpdate = "Aktualizace_4_0_1";
// The content tree's folder inside a program folder.
constexpr const char* kContentFolder = "soubory";

QString installerVersion();  // "4.0.1"
QString footer(int year);
QString siteCaption();  // the maker's web address, as the site buttons show it

QString mediumPath(const QString& relative);
bool fileOnMedium(const QString& relative);
// A folder of the medium, or any folder by its absolute path.
bool folderTest(const QString& path);

// The default program folders, the one looked for first in front.
QStringList defaultFolders();

// Runs a program of the medium and waits for its end with `owner` disabled. False, after
// saying so, when it could not be started: the caller's action ends there.
bool runAndWait(ui::Form& owner, const QString& relative);
// Runs the setup program as runAndWait() does, into `target` when one is given, else into its
// own default folder. False, after saying so, also when it ended with a failure: the box names
// the first line of its error output, which says why. On success `installedInto`, when given,
// gets the folder the setup says it installed into, empty when it names none that exists.
bool runSetup(ui::Form& owner, const QString& target = QString(), QString* installedInto = nullptr);
// The folder that a setup's output says the program was installed into; empty when none.
QString installedFolder(const QString& setupOutput);

// The error boxes of a copy; the shell's own boxes in the original.
struct CopyErrors {
    const char* missing = "";  // the source folder is not on the medium
    const char* missingTitle = "";
    int missingIcon = 0;
    const char* missingLabel = "";  // into the window's Label1 after that box; empty: none
};

// Copies the folder `source` of the medium to `target`, with the progress and the replace
// question; true when everything was copied. Every failure has been shown when it returns false;
// a cancellation shows nothing.
bool contentCopy(ui::Form& owner, const QString& source, const QString& target,
                 const CopyErrors& errors);

// The chosen-folder copy of four buttons: the folder browser, then the source folder of the
// medium as a whole into the chosen folder.
struct ChosenCopy {
    const char* browserTitle = "";
    const char* source = kContent;
    const char* thanks = "";
    CopyErrors errors;
};
void chosenFolderCopy(ui::Form& owner, const ChosenCopy& member);

// Makes the folder `path`; false, after saying so when it was for rights, when it cannot be made.
bool makeFolder(const QString& path);

// Whether the user may remove the content tree of a program folder: new files may be made both
// in the program folder and in the tree (asked of the system, root included).
bool mayRemoveContent(const QString& programFolder);

// Deletes the content tree of a program folder when it is a real folder there; false, after
// saying why, when it is not or cannot be deleted whole.
bool removeContent(const QString& programFolder);

// The rights message of a write that failed.
void cannotWrite();
// True when a write at `path` failed for want of rights.
bool deniedAt(const QString& path);

// The frame of the two installation windows: size and border, the gradient, the site button,
// "Ukončit", the back button (Esc), the picture band, the result label and the footer.
struct WindowFrame {
    const char* back = "";
    const char* site = "";
    int resultWidth = 8415;
};
void setupInstallWindow(ui::Form& w, const WindowFrame& frame);
// At load: out of the topmost layer, the footer, and the setup check for `setupButton`.
void loadInstallWindow(ui::Form& w, const QString& setupButton);

// A button or label of a window's table: its place in twips and the look of its caption.
struct Placed {
    const char* name = "";
    const char* caption = "";
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double size = 8.25;
    bool bold = false;
};
ui::CommandButton& addButton(ui::Form& w, const Placed& p);
// A white label standing on the window's background.
ui::Label& addHint(ui::Form& w, const Placed& p);

// The footer label and the look every window shares.
void addFooter(ui::Form& w);
void fillFooter(ui::Form& w);

}  // namespace installer
