/*
 * Registers the installer's windows and opens the welcome window; start() sets the app folder
 * first, before any window can look for files on the medium.
 */
#include "installer/register.h"

#include <QDir>

#include "common/app_folder.h"
#include "installer/local_install.h"
#include "installer/network_install.h"
#include "installer/welcome.h"
#include "ui/forms.h"

namespace installer {

void registerForms(ui::FormRegistry& r) {
    r.add<LocalInstall>();
    r.add<Welcome>();
    r.add<NetworkInstall>();
}

void start() {
    common::setAppFolder(QDir::currentPath());
    registerForms(ui::forms());
    ui::forms().show(Welcome::kName);
}

}  // namespace installer
