// Names read from files (list lines, selection files) or typed by a user become file stems.
// A name the check lets through stays one file in its folder: the file can be made under it,
// read back, and nothing appears anywhere else.

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "support.h"

namespace {

void tryName(const QString& name) {
    const QChar bad = common::firstUnsafeChar(name);
    const bool safe = common::isSafeName(name);
    if (!bad.isNull()) {
        fuzz::check(name.contains(bad), "the unsafe character is one of the name's");
        fuzz::check(!safe, "a name with an unsafe character is refused", name);
    }
    if (!safe) return;
    fuzz::check(common::representableIn1250(name), "a safe name loses nothing in Windows-1250");
    fuzz::check(std::none_of(name.cbegin(), name.cend(),
                             [](QChar c) { return c.category() == QChar::Other_Control; }),
                "a safe name has no control character", name);

    const QString root = fuzz::scratchFolder();
    const QString folder = root + "/vysledky";
    QDir().mkpath(folder);
    const QString suffix = QStringLiteral(".txt");
    const QString path = common::resolvePath(folder, name + suffix);
    fuzz::check(QFileInfo(path).absolutePath() == folder, "a safe name stays in its folder", path);
    if (!common::fitsFileName(name, suffix)) return;
    common::writeText(path, name);
    fuzz::check(common::readText(path) == name, "the file made under the name reads back", name);
    fuzz::check(fuzz::filesBelow(root) == QStringList{"vysledky/" + name + suffix},
                "nothing but that file is made", fuzz::filesBelow(root).join(" | "));
    fuzz::emptyFolder(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApp(argc, argv, fuzz::AppKind::Gui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A line of a list file, and the same bytes as UTF-16, as typed.
    tryName(common::decode1250(fuzz::bytesOf(data, size)));
    tryName(fuzz::utf16Of(data, size));
    return 0;
}
