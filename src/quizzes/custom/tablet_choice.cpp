/*
 * Sets each panel a fixed offset from half the width; 15000 puts the start panel at 2100.
 */
#include "quizzes/custom/tablet_choice.h"

namespace quizzes::custom {

TabletChoicePlaces tabletChoicePlaces(int width) {
    const int centre = width / 2;
    return {.startPanel = centre - 5400,
            .photo = centre - 4747,
            .question = centre - 4747,
            .results = centre - 5048,
            .width = width};
}

}  // namespace quizzes::custom
