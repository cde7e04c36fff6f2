#pragma once
// What each module beside the program gives it: one factory per service, found by name when the
// service is first used (platform/services.cpp). A module uses only the interfaces of
// platform/services.h, whose classes need nothing of the program at run time.

#include <QtGlobal>

#include "platform/services.h"

#define FLAVINKA_MODULE_FACTORY extern "C" Q_DECL_EXPORT
