#pragma once
// The sixteen fill-in name tests: one row each of what the shared window changes.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace quizzes {

struct FillInTest {
    const char* form;                  // window name
    const char* menuButton;            // the test menu's button that opens it
    int n;                             // questions
    int step;                          // score bar step of a right answer
    const char* timer;                 // name of the order picker timer
    const char* scheme;                // of the on-line post
    const char* caption;               // window title
    const char* testName;              // last field of the result line, leading blank included
    const char* welcome;               // Label1
    const char* missed;                // Frame22
    std::array<const char*, 20> pool;  // entries 1..n
    const int* order;                  // 7 rows of n pool entry numbers
    const char* titleOf;               // "z" or "ze": "3. otázka ze 7"
    const char* lastTitle;             // message title of the last question
    const char* lastButton;            // caption of the last question's button
    int oddButton;                     // question whose button reads `oddCaption` (0: none)
    const char* oddCaption;
    const char* konec;      // caption of the menu item that ends the test
    const char* nameLabel;  // Label10, in front of the name box
    const char* menuName;   // name of the top menu
    bool minButton;         // the window can be minimised
    bool boldSave;          // the save button's caption is bold
    bool twoPhotos;         // the welcome screen shows two photos and the first face
    bool line5;             // a second decorative line under Line4
};

const std::vector<FillInTest>& fillInTests();
const FillInTest* fillInTest(const QString& form);

// The pool entry asked at question k (1-based) of order variant v (1..7).
QString expectedAnswer(const FillInTest& t, int variant, int k);

// Every plant name of the pools, each once, in table order.
QStringList fillInPlantNames();

}  // namespace quizzes
