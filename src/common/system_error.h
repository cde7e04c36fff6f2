#pragma once
// The reason the system gives for a failed file step, in words a teacher reads in a message.

#include <QString>

namespace common {

// A short Czech reason for the error number `error` (errno), without a full stop; for a number
// without words of its own, the number itself.
QString systemErrorText(int error);

}  // namespace common
