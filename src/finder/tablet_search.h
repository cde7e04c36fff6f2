#pragma once
// Form136: the tablet twin of the search window. Large controls, the touch keyboard when the
// text box gets the focus, and a jump that fills the tablet viewer instead of a chapter.

#include <QProcess>

#include "core/window_ids.h"
#include "finder/search_window.h"

namespace finder {

class TabletSearch : public KeywordSearch {
  public:
    static constexpr const char* kName = core::windows::TabletSearch;
    TabletSearch() : KeywordSearch(kName) {}

    // The keyboard this window started, while it runs (tests).
    QProcess& keyboard() { return keyboard_; }

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Command1_Click();
    void Command3_Click();
    void Text1_GotFocus();
    // Starts the keyboard unless this window's one still runs; false when there is none.
    bool startKeyboard();

    QProcess keyboard_;
};

}  // namespace finder
