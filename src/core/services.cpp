#include "core/services.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "common/app_folder.h"
#include "common/settings.h"
#include "core/navigation.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/topmost.h"

namespace windows = core::windows;

namespace core {

void adminGate(ui::Form& owner, const QString& panel) {
    owner.Unload();
    if (state().admin == QLatin1String("ano")) {
        open(panel);
        return;
    }
    // The login reads the password file itself when the user confirms. Only a missing file
    // leads to the first login and its initial password: one that cannot be read (a folder in
    // its place) goes to the login, which says so.
    if (!QFileInfo::exists(common::appPath("data.dat")))
        open(windows::AdminFirstLogin);
    else
        open(windows::AdminLogin);
}

QStringList keyboardCommand() {
    const QString configured = settings::keyboard();
    if (!configured.isEmpty()) return QProcess::splitCommand(configured);
    const QString found = platform::systemInfo().findProgram(
        {"onboard", "florence", "squeekboard", "matchbox-keyboard", "kvkbd", "xvkbd"});
    // A relative PATH entry would start whatever lies in the current folder.
    if (found.isEmpty() || !QFileInfo(found).isAbsolute()) return {};
    return {found};
}

void onScreenKeyboard() {
    QStringList command = keyboardCommand();
    if (command.isEmpty()) {
        if (!settings::keyboard().isEmpty()) return;
        ui::MsgBox(QStringLiteral("Klávesnice na obrazovce nebyla nalezena. Nainstalujte program "
                                  "onboard."),
                   ui::vbInformation, QStringLiteral("Klávesnice"));
        return;
    }
    const QString program = command.takeFirst();
    platform::shell().startProgram(program, command, common::appFolder());
}

QString manualPath() {
    return common::appFolder() + QStringLiteral("/Manuál k programu.pdf");
}

void userManual() {
    ui::openPdf(manualPath());
}

void presenterHelp() {
    open(windows::PresenterHelp);
}

bool helpKey(int key) {
    if (key == Qt::Key_F1) {
        userManual();
        return true;
    }
    if (key == Qt::Key_F4) {
        presenterHelp();
        return true;
    }
    return false;
}

QString worksheetViewerPath() {
    return common::appFolder() + "/Flavinka_pracovni_listy";
}

bool worksheetViewerExists() {
    return common::fileExists(worksheetViewerPath());
}

void worksheetViewerStart() {
    platform::shell().startProgram(worksheetViewerPath(), {}, QString());
}

QString osName() {
    return platform::systemInfo().osName();
}

namespace {
// A relative path from the application folder, an absolute one from the root; each part is
// matched without regard to case.
QString resolvedAnyCase(const QString& path) {
    QString p = path;
    p.replace('\\', '/');
    if (QDir::isAbsolutePath(p)) return QDir::cleanPath(common::resolvePath(QDir::rootPath(), p));
    return common::appPath(p);
}
}  // namespace

bool existsTest(const QString& path, const QString& folder) {
    if (path.isEmpty() && folder.isEmpty()) return false;
    if (path.isEmpty()) return common::folderExists(resolvedAnyCase(folder));
    QString p = path;
    p.replace('\\', '/');
    const int cut = p.lastIndexOf('/');
    const QString parent = cut >= 0 ? p.left(cut + 1) : QString();
    const QString name = cut >= 0 ? p.mid(cut + 1) : p;
    if (name.isEmpty()) return false;
    const QDir dir(parent.isEmpty() ? common::appFolder() : resolvedAnyCase(parent));
    if (!dir.exists()) return false;
    for (const QString& e :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (e.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool wow64Test() {
    return platform::systemInfo().is64Bit();
}

void topmostSwitch(ui::Form& form, bool on) {
    ui::setTopmost(form, on);
}

}  // namespace core
