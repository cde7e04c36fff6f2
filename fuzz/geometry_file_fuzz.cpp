// The window geometry file nastaveni.dat, as another screen or a damaged disk may leave it: it
// is read, applied to a chapter-sized window as the chapter screens apply it, and the window's
// geometry is saved and read back as they save it. Nothing may overflow, and what is saved
// reads back the same.

#include <cstdint>

#include "common/text_file.h"
#include "core/geometry_file.h"
#include "support.h"
#include "ui/form.h"

namespace {

// A sizable window with the chapter screens' frame allowance and design size.
class Window : public ui::Form {
  public:
    Window() : ui::Form(QStringLiteral("FuzzWindow")) {}

  protected:
    void setup() override {
        setBorderStyle(ui::BorderStyle::Sizable);
        setFrameAllowance(240, 765);
        setClientSize(15000, 10500);
    }
};

bool operator==(const core::WindowGeometry& a, const core::WindowGeometry& b) {
    return a.width == b.width && a.height == b.height && a.top == b.top && a.left == b.left;
}

QString text(const core::WindowGeometry& g) {
    return QStringLiteral("%1 %2 %3 %4").arg(g.width).arg(g.height).arg(g.top).arg(g.left);
}

core::WindowGeometry readBack(const QString& path, const core::WindowGeometry& g) {
    core::writeGeometryFile(path, g);
    const auto back = core::readGeometryFile(path);
    fuzz::check(back.has_value() && *back == g, "a written geometry reads back", text(g));
    return *back;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApp(argc, argv, fuzz::AppKind::Widgets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Window* window = [] {
        auto* w = new Window;
        w->Load();
        return w;
    }();
    const QString path = fuzz::scratchFolder() + "/" + core::kGeometryFile;
    common::writeBytes(path, fuzz::bytesOf(data, size));
    const auto g = core::readGeometryFile(path);
    if (!g) return 0;
    readBack(path, *g);

    window->setClientSize(15000, 10500);  // each input starts from the design geometry
    window->setLeft(0);
    window->setTop(0);
    // As the chapter screens apply it: fitted into the available screen.
    if (g->width > 1 && g->height > 1)
        window->setSavedGeometry(g->width, g->height, g->top, g->left);
    readBack(path, {window->Width(), window->Height(), window->Top(), window->Left()});
    return 0;
}
