#pragma once
// The labelling tests' pictures of our own: schematic drawings as a botany textbook draws them
// (the inflorescences, the flower forms, the leaf margins and attachments, the stem branchings,
// the plant cell, the moss life cycle, the male and female signs), each a function of its
// own, found by the name a table row gives its box. A picture file of that name in the
// content tree, soubory/kresby/<name>.png (or .jpg), takes the drawing's place.

#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace quizzes {

// The picture of `name` at `size` pixels: the content tree's file when it has one, else our
// drawing. A drawing whose fields lie beside its parts draws a leader line from each field
// (as the tables place them) to the part its answer names.
QPixmap storedDrawing(const QString& name, const QSize& size);

// Our drawing alone, never a file; with or without the leader lines.
QPixmap ownDrawing(const QString& name, const QSize& size, bool withLeaders = true);

// The names we can draw.
QStringList drawingNames();
bool hasDrawing(const QString& name);
// The content tree's file that would replace the drawing, or an empty text.
QString drawingFile(const QString& name);

// Where the part named `term` lies in the drawing `name`, in twips of its box; none when the
// drawing does not point at that term.
std::optional<QPointF> drawingPart(const QString& name, const QString& term);

}  // namespace quizzes
