#pragma once
// Form113: the results store, a hidden holder of two line lists. A test adds its result line
// to List1 and List2 and unloads the store; the unload merges the new lines in front of the
// lines of the all-results file and of the current user's results file and rewrites both.

#include <QString>

#include "core/window_ids.h"
#include "ui/form.h"

namespace core {

class ResultsStore : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::ResultsStore;
    ResultsStore() : ui::Form(kName) {}
    // Whether the last merge wrote the files (read it after the unload).
    bool saved() const { return saved_; }

  protected:
    void setup() override;
    void Form_Unload() override;

  private:
    bool merge();
    bool saved_ = false;
};

// The save protocol of every test: add the line to both lists, then unload the store. True
// when the line was written; a failure has already been reported to the user.
bool storeResult(const QString& line);

}  // namespace core
