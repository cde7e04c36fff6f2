#include "apps/program.h"

#include <QApplication>
#include <QStyleFactory>

#include "chapters/register.h"
#include "platform/services.h"
#include "quizzes/register.h"
#include "shell/register.h"
#include "ui/forms.h"

namespace apps {

void registerChlorovka() {
    ui::FormRegistry& r = ui::forms();
    shell::registerForms(r);
    quizzes::registerForms(r);
    chapters::registerForms(r);
}

void prepareApplication(QApplication& app) {
    app.setQuitOnLastWindowClosed(false);
    if (QStyle* s = QStyleFactory::create("Fusion")) app.setStyle(s);
    app.setApplicationName("Flavinka_chlorovka");
    // Plug-ins copied by the start-up diagnostics live beside the program.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + "/plugins");
    QFont f("Arial");
    f.setPointSizeF(8.25);
    app.setFont(f);
}

void startChlorovka() {
    platform::instanceGuard().acquire();
    registerChlorovka();
    ui::forms().show("Form123");
}

}  // namespace apps
