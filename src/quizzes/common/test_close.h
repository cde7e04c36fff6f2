#pragma once
// The close box of every test window: the pupil is asked before a test is given up.

namespace ui {
enum class CloseReason;
}

namespace quizzes {

// From the title bar: asks "Opravdu chceš ukončit test?"; Yes shows the test menu. Closing by
// code asks nothing. True when the window may close.
bool confirmTestClose(ui::CloseReason reason);

}  // namespace quizzes
