/*
 * Runs the installer, taking the exit code from start-up if that already ended the program, and
 * unloads the forms before QApplication is destroyed.
 */
#include <QApplication>

#include "installer/register.h"
#include "ui/app.h"
#include "ui/forms.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::prepareApplication(app, QStringLiteral("start"));
    installer::start();
    int code = ui::app().ended() ? ui::app().exitCode() : app.exec();
    ui::forms().unloadAll();
    return code;
}
