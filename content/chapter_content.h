#pragma once
// The files the chapter screens and the dicot menu read beyond the plant lists: the family
// panel pictures and backgrounds, the practice questions, the family characteristics and the
// QR placeholder. The chapters' own tables say which files.

#include <QString>
#include <QStringList>

namespace content {

void writeChapterContent(const QString& appFolder);

// Writes `html` as an RTF file, making folders as needed.
void writeRich(const QString& path, const QString& html);

// Every file that writeChapterContent provides, relative to the application folder (for the
// checks).
QStringList chapterContentFiles();

}  // namespace content
