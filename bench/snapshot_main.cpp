// Developer tool: shows one window of the main program on the content tree of the current
// folder and saves a picture of it, e.g. `flavinka_snapshot Form133 help.png`.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "apps/program.h"
#include "ui/forms.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW OUTPUT.png\n", argv[0]);
        return 2;
    }
    apps::prepareApplication(app);
    apps::registerChlorovka();
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!ui::forms().has(name)) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    ui::Form& f = ui::forms().show(name);
    QTimer::singleShot(300, [&] {
        f.window()->grab().save(out);
        app.quit();
    });
    return app.exec();
}
