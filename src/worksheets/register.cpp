/*
 * Starts the viewer: the current directory becomes the application folder, and the windows are
 * registered before the splash is shown by name.
 */
#include "worksheets/register.h"

#include <QDir>

#include "common/app_folder.h"
#include "ui/forms.h"
#include "worksheets/catalogue.h"
#include "worksheets/splash.h"

namespace worksheets {

void registerForms(ui::FormRegistry& r) {
    r.add<Splash>();
    r.add<Catalogue>();
}

void start() {
    common::setAppFolder(QDir::currentPath());
    registerForms(ui::forms());
    ui::forms().show(Splash::kName);
}

}  // namespace worksheets
