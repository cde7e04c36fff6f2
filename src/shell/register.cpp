/*
 * Hands the shell's window classes to the form registry as template arguments, so each one's
 * header is included here.
 */
#include "shell/register.h"

#include "core/results_store.h"
#include "shell/info/info_windows.h"
#include "shell/info/news_windows.h"
#include "shell/menus/main_menu.h"
#include "shell/menus/theory_menu.h"
#include "shell/pictures/picture_windows.h"
#include "shell/qr/qr_note_window.h"
#include "shell/results/results_eraser.h"
#include "shell/results/results_viewer.h"
#include "shell/start/background_window.h"
#include "shell/start/diagnostics.h"
#include "shell/start/splash.h"
#include "shell/tablet/tablet_viewer.h"
#include "ui/forms.h"

namespace shell {

using namespace core;

void registerForms(ui::FormRegistry& r) {
    r.add<Splash>();
    r.add<MainMenu>();
    r.add<BackgroundWindow>();
    r.add<Diagnostics>();
    r.add<PresenterHelp>();
    r.add<AboutWindow>();
    // This one is declared under core/ rather than shell/, yet is registered together with the
    // shell's windows.
    r.add<ResultsStore>();
    r.add<ResultsViewer>();
    r.add<NewsWindow>();
    r.add<AuthorsWord>();
    // The base of these three picture windows, PictureWindow, is not registered: its constructor
    // is protected, so it cannot be created by itself.
    r.add<ItemPictures>();
    r.add<PicturePopup>();
    r.add<WoodViewer>();
    r.add<ResultsEraser>();
    r.add<QrNoteWindow>();
    r.add<TheoryMenu>();
    r.add<TabletViewer>();
}

}  // namespace shell
