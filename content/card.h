#pragma once
// Pictures of the demo content: a coloured card with its subject written on it; and its
// documents: an A4 PDF of a rich text.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace content {

QImage drawCard(const QSize& size, const QColor& base, const QString& title,
                const QString& subtitle = QString());

// A colour of its own for every subject, so neighbouring pictures differ.
QColor colourFor(const QString& subject);

// Writes the picture as JPEG (or by the extension's format), making folders as needed.
void writePicture(const QString& path, const QImage& image);

// Writes `html` as an A4 PDF titled `title`, its text in points as on screen.
void writePdf(const QString& path, const QString& title, const QString& html);

}  // namespace content
