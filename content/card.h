#pragma once
// Pictures of the demo content: a coloured card with its subject written on it, and the
// picture of a plant drawn from its row of the plant table; and its documents: an A4 PDF of a
// rich text.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include "content/flora.h"

namespace content {

QImage drawCard(const QSize& size, const QColor& base, const QString& title,
                const QString& subtitle = QString());

// What a picture of a plant shows: the whole plant, a leaf and a flower close up, its fruit.
enum class PlantView { Whole, CloseUp, Fruit };

// A plant as its row describes it (tree, shrub or herb; flower colour; a leaf shape of its
// own), named by its Latin name only, so that a test's photo never gives its answer away.
QImage drawPlant(const QSize& size, const Plant& plant, PlantView view = PlantView::Whole);

// A colour of its own for every subject, so neighbouring pictures differ.
QColor colourFor(const QString& subject);

// Writes the picture as JPEG (or by the extension's format), making folders as needed.
void writePicture(const QString& path, const QImage& image);

// Writes `html` as an A4 PDF titled `title`, its text in points as on screen.
void writePdf(const QString& path, const QString& title, const QString& html);

}  // namespace content
