#pragma once
// The start screen of the custom tests: the list of saved tests, START with the selected test,
// START with a random test, "Vytvořit test" and "Aktualizovat přehled", and the hidden test
// item list that a START fills. Each custom test window puts it on its own places.

#include <QString>
#include <functional>

class QWidget;

namespace ui {
class Form;
}

namespace quizzes::custom {

struct Place {
    int left, top, width, height;
};

// Where a window puts the start screen (twips); the defaults are the multiple-choice test's.
struct StartScreenLayout {
    Place list{3600, 3120, 3495, 2430};          // File1
    Place create{1560, 4200, 1695, 495};         // Command23 "Vytvořit test"
    Place startSelected{3600, 5520, 3495, 495};  // Command1, and Command25 on it
    Place startRandom{3600, 6120, 3495, 495};    // Command24
    QWidget* parent = nullptr;                   // a panel of the window; none: the window
    double listPoints = 10;                      // the type of File1
    bool teacher = true;  // "Vytvořit test" and "Aktualizovat přehled" are offered
};

struct StartScreenActions {
    std::function<void()> startSelected;
    std::function<void()> startRandom;
};

void addStartScreen(ui::Form& w, const StartScreenActions& actions,
                    const StartScreenLayout& layout = {});

// At load: the saved tests listed, nothing selected, START with a selected test disabled. A
// missing test folder is missing content.
void loadStartScreen(ui::Form& w);

// Once a test runs, what lies beneath its photo is out of reach of the keyboard too.
void coverStartScreen(ui::Form& w);

}  // namespace quizzes::custom
