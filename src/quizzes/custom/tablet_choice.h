#pragma once
// The touch form of the custom multiple-choice test: its panels centred across a maximised
// window, the four options one above the other in large type.

#include <array>

namespace quizzes::custom {

// The tops of the four option rows in the question panel (twips); every option stands at
// Left 120.
inline constexpr std::array<int, 4> kTabletOptionRows = {480, 1200, 1920, 2640};
inline constexpr int kTabletOptionLeft = 120;

// Where the panels go in a window `width` twips wide. Nothing is clamped: a window narrower
// than the start panel cuts its left part off. The results panel begins left of the centre
// and runs on past the right edge, as wide as the window.
struct TabletChoicePlaces {
    int startPanel;  // Picture2
    int photo;       // Picture1
    int question;    // Frame1
    int results;     // Frame21
    int width;       // of Frame21
};
TabletChoicePlaces tabletChoicePlaces(int width);

}  // namespace quizzes::custom
