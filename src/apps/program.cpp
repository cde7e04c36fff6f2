#include "apps/program.h"

#include <QApplication>
#include <QDir>
#include <QPixmapCache>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "admin/register.h"
#include "chapters/register.h"
#include "common/copy_tree.h"
#include "common/user_data.h"
#include "core/window_ids.h"
#include "finder/register.h"
#include "games/register.h"
#include "quizzes/register.h"
#include "shell/register.h"
#include "shell/start/splash.h"
#include "ui/app.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace apps {

namespace {
constexpr int kPictureCacheKb = 32 * 1024;
constexpr int kOwnMappingBytes = 128 * 1024;
}  // namespace

void registerChlorovka() {
    ui::FormRegistry& r = ui::forms();
    shell::registerForms(r);
    quizzes::registerForms(r);
    chapters::registerForms(r);
    finder::registerForms(r);
    games::registerForms(r);
    admin::registerForms(r);
}

void prepareApplication(QApplication& app) {
    ui::prepareApplication(app, QStringLiteral("Flavinka_chlorovka"));
    // Plug-ins copied by the start-up diagnostics live beside the program.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + "/plugins");
    // The decoded pictures of the windows a lesson moves between (menus, a few chapters and
    // their tests, about 3 MB each): kept, so that a window opened again shows them at once.
    QPixmapCache::setCacheLimit(kPictureCacheKb);
#ifdef __GLIBC__
    // Decoded pictures are large blocks freed as windows close, many of them in the decoding
    // threads: each is mapped on its own and given back when freed. Left to itself the allocator
    // raises this limit to the largest block freed so far and keeps such blocks in its heaps,
    // one per thread, where the memory of closed windows stays.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

void startChlorovka() {
    // The splash fixes the application folder as the working folder.
    shell::Splash::prepare(QDir::currentPath());
    // An import killed half way is undone before anything reads the user data.
    common::finishKilledImports(common::userDataFolder());
    registerChlorovka();
    ui::forms().show(windows::StartUpDiagnostics);
}

}  // namespace apps
