#pragma once
// What the fuzz targets share: a headless application, a scratch application folder, the
// check that stops a run with a message, and how a line reads back after the program wrote it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Makes the application once, headless, with Qt's warnings silenced (damaged input makes the
// decoders warn on every run). Widgets need a QApplication, documents a QGuiApplication.
enum class AppKind { Gui, Widgets };
void startApp(int* argc, char*** argv, AppKind kind);

// A temporary folder made at the first call and removed at exit; it is also the application
// folder. (Not the current directory: libFuzzer's paths may be relative.)
QString scratchFolder();
// Removes everything inside `folder`, hidden files included, and keeps the folder.
void emptyFolder(const QString& folder);
// Every file below `folder`, relative to it, sorted.
QStringList filesBelow(const QString& folder);

QByteArray bytesOf(const uint8_t* data, size_t size);
// The same bytes as UTF-16 text, as a typed name or a line the program made reaches the code.
QString utf16Of(const uint8_t* data, size_t size);

// Says what does not hold and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what, const QString& detail = QString());
inline void check(bool holds, const char* what, const QString& detail = QString()) {
    if (!holds) fail(what, detail);
}

// `line` as it reads back after the program wrote it: a U+FFFD (which no file decodes to, but
// a made-up line may hold) is stored as '?'.
QString asStored(const QString& line);
QStringList asStored(const QStringList& lines);

}  // namespace fuzz
