#pragma once
// The pictures the labelling tests load: every file their load tables name, under its exact
// name, as a card showing what the picture stands for.

#include <QString>

namespace content {

void writeLabellingContent(const QString& appFolder, bool small = false);

}  // namespace content
