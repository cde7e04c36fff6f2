#pragma once
// The key window's layout as a pure function of its outer size: each step sets one property to
// a constant plus a share of the size difference from the base size. The first step that would
// give a negative width or height ends the run; the steps before it stand.

#include <QString>

#include "ui/layout_steps.h"

namespace finder {

struct KeyLayoutInput {
    double outerWidth = 0;  // twips
    double outerHeight = 0;
    QString osName{};  // "Windows XP" gives the narrower base
};

ui::LayoutResult keyLayout(const KeyLayoutInput& in);

}  // namespace finder
