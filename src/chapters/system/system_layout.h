#pragma once
// The layout of the plant system overview as a pure function of the window's outer size. Only
// the side panel and the version label follow the width; the diagram's lower rows (the flowering
// plants, the picture row and the notes) slide down only on a window taller than the base, so
// the rows above them keep their places. The first step that would give a negative width or
// height ends the run; the steps before it stand.

#include <QString>

#include "chapters/template/family_layout.h"

namespace chapters {

struct SystemLayoutInput {
    double outerWidth = 0;   // twips
    double outerHeight = 0;  // twips
    QString osName{};        // "Windows XP" gives the narrower base
    QString enlargedFlag{};  // "1" while the caption frame is enlarged
};

LayoutResult systemLayout(const SystemLayoutInput& in);

}  // namespace chapters
