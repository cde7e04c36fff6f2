#pragma once
// The missing-content stop: a window that cannot show itself without an installed content
// file says so and ends the program. Unsaved user texts of the open windows are written first,
// so a broken installation never costs a pupil the notes typed so far.

#include "common/runtime_error.h"

namespace core {

// A window with user texts that must survive the stop.
class SavesOnStop {
  public:
    virtual ~SavesOnStop() = default;
    virtual void saveDirtyTexts() = 0;
};

// Error 53 (file not found) or 76 (path not found).
bool isMissing(const common::RuntimeError& e);

// Saves the dirty texts of every loaded window that has them, shows "Soubor nebyl nalezen!..."
// and ends the program.
void missingContentStop();

}  // namespace core
