#pragma once
// The layout of the theory chapter screens as a pure function of the window's outer size: the
// side panel takes all extra width and height; the introduction and nature protection chapters
// also move their left column and stretch the caption frame, and nature protection spreads its
// introduction panel. The first row that would give a negative width or height ends the run.

#include <QHash>

#include "chapters/template/family_layout.h"

namespace chapters {

enum class TheoryVariant { Drawing, Leaves, Introduction, Protection, Biotopes };

struct TheoryLayoutInput {
    double outerWidth = 0;   // twips
    double outerHeight = 0;  // twips
    QString osName{};
    QString enlargedFlag{};  // read by the introduction and nature protection only
    TheoryVariant variant = TheoryVariant::Drawing;
    QString qrButton = QStringLiteral("Command28");
    double command1Large = 11;  // Command1's points in the large set
    // Where the screen itself puts boxes of the nature protection spread at the base height
    // (twips); the spread moves each of them down from there.
    QHash<QString, double> placedTops{};
};

LayoutResult theoryLayout(const TheoryLayoutInput& in);

}  // namespace chapters
