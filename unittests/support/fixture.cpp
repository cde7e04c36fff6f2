/*
 * Points the program's process-wide services, folder and state at one test's fakes and temporary
 * directory. Because they are shared, two fixtures must not overlap.
 */
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "apps/program.h"
#include "common/app_folder.h"
#include "content/tree.h"
#include "core/state.h"
#include "quizzes/common/run_state.h"
#include "ui/timer.h"

namespace testing {

Fixture::Fixture() {
    oldCwd_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    common::setAppFolder(dir_.path());
    fakes.install();
    ui::setDialogs(dialogs);
    ui::setApp(app);
    ui::Timer::setManual(true);
    core::resetState();
    quizzes::resetRun();
    ui::forms().clearRegistrations();
    apps::registerChlorovka();
}

Fixture::~Fixture() {
    // The destructor's body runs before the members are destroyed, so the windows unload while the
    // fakes and the folder still exist, and the current directory is restored before QTemporaryDir
    // removes the one in use.
    ui::forms().unloadAll();
    ui::forms().clearRegistrations();
    QDir::setCurrent(oldCwd_);
}

void Fixture::writeFile(const QString& relative, const QByteArray& bytes) const {
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

void Fixture::removeFile(const QString& relative) const {
    QFile::remove(path(relative));
}

bool Fixture::exists(const QString& relative) const {
    return QFileInfo::exists(path(relative));
}

void Fixture::makeShellContent() const {
    content::writeShellContent(root(), true);
}

void settle() {
    ui::FormRegistry::flushDeletes();
}

}  // namespace testing
