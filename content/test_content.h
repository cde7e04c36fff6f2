#pragma once
// The pictures of the test menu and the tests: their backgrounds, a photo for every plant of
// the test pools, the question pictures and every preview photo, named as the tables of the
// tests name them.

#include <QString>

namespace content {

void writeTestContent(const QString& appFolder, bool small = false);

}  // namespace content
