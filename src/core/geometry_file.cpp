/*
 * Turns a window's geometry into text and back, and saves it from a live window. Reading splits
 * the text into four integers, checks range and sign, then fills WindowGeometry in the order
 * width, height, top, left, which the writer has to keep. Saving updates the shared state only
 * after the file is written, so the two do not drift apart on a failure.
 */
#include "core/geometry_file.h"

#include <QRegularExpression>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/messages.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace core {

std::optional<WindowGeometry> readGeometryFile(const QString& path) {
    QString text;
    try {
        text = common::readText(path);
    } catch (const common::RuntimeError&) {
        return std::nullopt;
    }
    // List input: numbers separated by blanks, commas or line ends.
    static const QRegularExpression sep(QStringLiteral("[\\s,]+"));
    // SkipEmptyParts drops the empty piece before a leading blank, so " 15240 \r\n 9000 " gives
    // just 15240 and 9000. Numbers after the fourth are ignored.
    const QStringList parts = text.split(sep, Qt::SkipEmptyParts);
    if (parts.size() < 4) return std::nullopt;
    int32_t v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const qlonglong n = parts[i].toLongLong(&ok);
        // Parsing at 64 bits first lets a value such as 2147483648 be refused here instead of
        // wrapping to a negative int32_t.
        if (!ok || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        v[i] = static_cast<int32_t>(n);
    }
    // No window has a negative size: the file is damaged.
    if (v[0] < 0 || v[1] < 0) return std::nullopt;
    return WindowGeometry{v[0], v[1], v[2], v[3]};
}

QString geometryFileText(const WindowGeometry& g) {
    auto num = [](int32_t n) { return n < 0 ? QString("%1 ").arg(n) : QString(" %1 ").arg(n); };
    return num(g.width) + "\r\n" + num(g.height) + "\r\n" + num(g.top) + "\r\n" + num(g.left) +
           "\r\n";
}

void writeGeometryFile(const QString& path, const WindowGeometry& g) {
    common::writeText(path, geometryFileText(g));
}

void saveWindowGeometry(const ui::Form& window) {
    const WindowGeometry g{window.Width(), window.Height(), window.Top(), window.Left()};
    try {
        writeGeometryFile(common::appPath(kGeometryFile), g);
    } catch (const common::RuntimeError&) {
        // The old file and the geometry in memory stay as they were.
        writePermissionBox();
        return;
    }
    state().geometry = g;
    ui::MsgBox(QStringLiteral("Rozměry okna byly uloženy!"), ui::vbInformation | ui::vbOKOnly,
               QStringLiteral("Uloženo"));
}

}  // namespace core
