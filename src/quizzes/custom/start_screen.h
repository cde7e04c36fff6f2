#pragma once
// The start screen of the custom tests: the list of saved tests, START with the selected test,
// START with a random test, "Vytvořit test" and "Aktualizovat přehled", and the hidden test
// item list that a START fills. Each custom test window puts it on its own places.

#include <QString>
#include <functional>

class QWidget;

namespace ui {
class FileListBox;
class Form;
class ListBox;
}  // namespace ui

namespace quizzes::custom {

struct Place {
    int left, top, width, height;
};

// Where a window puts the start screen (twips); the defaults are the multiple-choice test's.
struct StartScreenLayout {
    Place list{3600, 3120, 3495, 2400};          // File1, down to START
    Place create{1560, 4200, 1695, 495};         // Command23 "Vytvořit test"
    Place startSelected{3600, 5520, 3495, 495};  // Command1, and Command25 on it
    Place startRandom{3600, 6120, 3495, 495};    // Command24
    // The window's own names and captions of the buttons; none: no such button.
    const char* selectedName = "Command1";
    const char* randomName = "Command24";
    const char* createName = "Command23";
    const char* refreshName = "Command25";
    const char* selectedCaption = "START - vybraný test";
    const char* randomCaption = "START - náhodný test";
    bool randomHover = true;  // START with a random test lights up under the pointer
    double buttonFont = 10;
    double listFont = 10;
    bool listBold = false;
    // A click in the list also empties the test item list.
    bool clickEmptiesItems = false;
    // A missing tests folder at the load is missing content; otherwise the list stays empty.
    bool missingFolderStops = true;
};

struct StartScreenActions {
    std::function<void()> startSelected;
    std::function<void()> startRandom;
};

// On `parent` (none: the window), the list on `listParent` (none: the same).
void addStartScreen(ui::Form& w, const StartScreenActions& actions,
                    const StartScreenLayout& layout = {}, QWidget* parent = nullptr,
                    QWidget* listParent = nullptr);

// At load: the saved tests listed, nothing selected, START with a selected test disabled.
void loadStartScreen(ui::Form& w, const StartScreenLayout& layout = {});

// Once a test runs, what lies beneath its photo is out of reach of the keyboard too.
void coverStartScreen(ui::Form& w);

// The start screen's list of saved tests, and its hidden list of the test's items.
ui::FileListBox& savedTests(ui::Form& w);
ui::ListBox& testItems(ui::Form& w);

}  // namespace quizzes::custom
