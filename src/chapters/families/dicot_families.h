#pragma once
// The dicot family table lives in core, where the key reaches it too.

#include "core/dicot_families.h"

namespace chapters {

using core::dicotFamilies;
using core::DicotFamily;
using core::familyRequests;
using core::minorFamilies;

}  // namespace chapters
