#pragma once
// The fixed labels of the theory chapters' drawing panels: names of the parts of a drawing,
// headings, questions for the pupils and short explanations. They have no behaviour; one table
// says which box of which chapter carries them, and one function finds each a free place.

#include <QString>
#include <functional>
#include <vector>

#include "ui/form.h"

namespace chapters {

struct PanelLabels {
    // A term on a drawing gets a leader line into the drawing.
    enum Kind { Term, Heading, Question, Text };
    const char* window;
    const char* box;  // the picture box that carries them
    Kind kind;
    std::vector<const char*> captions;
    const char* above = "";  // headings: the inner box they head, when not the whole box
};

const std::vector<PanelLabels>& panelLabels();

// Puts the window's fixed labels on their boxes, each where it covers neither a photo, another
// label nor a control in front of the box, and lies wholly inside it. `showsDrawing` tells
// the boxes whose own picture is a drawing from those that show only a background.
// The places found are kept for the window's next load: found again only when its boxes or
// what lies on them have changed.
void placePanelLabels(ui::Form& window, const std::function<bool(const QString&)>& showsDrawing);
// Forgets the places kept, so that the next load of each window finds them anew.
void forgetPanelLabelPlaces();

// A drawing of our own for a box of the design that loads no file.
QPixmap boxSketch(const QSize& size, int seed);

}  // namespace chapters
