// Developer tool: shows one window of the main program on the content tree of the current
// folder and saves a picture of it, e.g. `flavinka_snapshot Form133 help.png`, optionally at
// a window size in pixels. A window of the worksheet viewer is named with "listy:" in front
// (`flavinka_snapshot listy:Form1 catalogue.png`), one of the installer with "start:", run on
// the medium (`flavinka_snapshot start:Form2 welcome.png`).

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "apps/program.h"
#include "installer/register.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "worksheets/register.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW OUTPUT.png [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    apps::prepareApplication(app);
    // Message boxes are reported, not shown, so nothing waits for an answer.
    auto dialogs = std::make_shared<ui::FakeDialogs>();
    dialogs->whileShown = [](const ui::Message& m) {
        std::fprintf(stderr, "message: %s | %s\n", qPrintable(m.title), qPrintable(m.text));
    };
    ui::setDialogs(dialogs);
    QString name = QString::fromLocal8Bit(argv[1]);
    if (name.startsWith(QStringLiteral("listy:"))) {
        name.remove(0, 6);
        worksheets::registerForms(ui::forms());
    } else if (name.startsWith(QStringLiteral("start:"))) {
        name.remove(0, 6);
        installer::registerForms(ui::forms());
    } else {
        apps::registerChlorovka();
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!ui::forms().has(name)) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    // A window may unload itself while it loads or soon after (a missing file, a closed
    // test): it is then gone, and only said.
    const QPointer<ui::Form> f = &ui::forms().show(name);
    const auto closedItself = [&] {
        if (f && f->isLoaded()) return false;
        std::fprintf(stderr, "window %s closed itself\n", argv[1]);
        return true;
    };
    if (closedItself()) return 1;
    if (argc >= 5) f->window()->resize(QString(argv[3]).toInt(), QString(argv[4]).toInt());
    QTimer::singleShot(300, [&] {
        if (closedItself()) {
            QCoreApplication::exit(1);
            return;
        }
        f->window()->grab().save(out);
        QCoreApplication::exit(0);  // not quit(): that would close the windows and ask
    });
    return app.exec();
}
