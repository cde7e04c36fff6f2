#pragma once
// The teacher's own tests of the demo tree: two tests of 20 catalogue plants in the custom
// test folder, so the custom tests have something to play on a fresh installation.

#include <QString>

namespace content {

// After the lists: the tests take their plants from the catalogue files just written.
void writeCustomContent(const QString& appFolder);

}  // namespace content
