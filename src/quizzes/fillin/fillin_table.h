#pragma once
// The sixteen fill-in name tests: one row each of what the shared window changes.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "quizzes/fillin/fillin_orders.h"

namespace quizzes {

struct FillInTest {
    const char* form;                    // window name
    const char* caption;                 // window title
    const char* testName;                // last field of the result line, leading blank included
    const char* welcome;                 // Label1
    const char* missed;                  // Frame22
    std::array<const char*, 20> pool;    // entries 1..n
    int n = 20;                          // questions
    int step = 5;                        // score bar step of a right answer
    const int* order = &kOrder20[0][0];  // 7 rows of n pool entry numbers
    const char* timer = "Timer2";        // name of the order picker timer
    const char* scheme = "http";         // of the on-line post
    const char* titleOf = "z";           // "z" or "ze": "3. otázka ze 7"
    const char* lastTitle = "20. poslední otázka";  // message title of the last question
    const char* lastButton = "vyhodnocení  >>";     // caption of the last question's button
    int oddButton = 0;  // question whose button reads `oddCaption` (0: none)
    const char* oddCaption = nullptr;
    const char* konec = "Konec testu";     // caption of the menu item that ends the test
    const char* nameLabel = "Tvé jméno:";  // Label10, in front of the name box
    const char* menuName = "program";      // name of the top menu
    bool minButton = true;                 // the window can be minimised
    bool boldSave = false;                 // the save button's caption is bold
    bool twoPhotos = false;                // the welcome screen shows two photos and the first face
    bool line5 = false;                    // a second decorative line under Line4
};

const std::vector<FillInTest>& fillInTests();
const FillInTest* fillInTest(const QString& form);

// The pool entry asked at question k (1-based) of order variant v (1..7).
QString expectedAnswer(const FillInTest& t, int variant, int k);

// Every plant name of the pools, each once, in table order.
QStringList fillInPlantNames();

}  // namespace quizzes
