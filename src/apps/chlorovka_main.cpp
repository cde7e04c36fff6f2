/*
 * Starts the main program, enters the event loop unless start-up has already ended it, and unloads
 * the forms while QApplication still exists.
 */
#include <QApplication>

#include "apps/program.h"
#include "ui/app.h"
#include "ui/forms.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    apps::prepareApplication(app);
    apps::startChlorovka();
    int code = ui::app().ended() ? ui::app().exitCode() : app.exec();
    ui::forms().unloadAll();
    return code;
}
