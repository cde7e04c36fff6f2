/*
 * Runs the worksheet program under its own application name, skipping the event loop when start-up
 * has already ended it, and unloads the forms before QApplication goes.
 */
#include <QApplication>

#include "ui/app.h"
#include "ui/forms.h"
#include "worksheets/register.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::prepareApplication(app, QStringLiteral("Flavinka_pracovni_listy"));
    worksheets::start();
    int code = ui::app().ended() ? ui::app().exitCode() : app.exec();
    ui::forms().unloadAll();
    return code;
}
