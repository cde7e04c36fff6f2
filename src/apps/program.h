#pragma once
// What the main program is made of and how it starts; shared by main(), the benchmark and
// the test fixture.

class QApplication;

namespace apps {

// Registers every window of the main program.
void registerChlorovka();

// The look every window expects: Fusion style, fonts with Arial's metrics, no quitting when
// the last visible window closes (the background window may be hidden).
void prepareApplication(QApplication& app);

// Takes the single-instance lock and opens the first window.
void startChlorovka();

}  // namespace apps
