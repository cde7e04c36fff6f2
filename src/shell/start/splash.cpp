#include "shell/start/splash.h"

#include <QDir>
#include <QEvent>
#include <QImage>
#include <QThread>
#include <QTimer>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/version.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "shell/menus/main_menu.h"
#include "shell/start/background_window.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

namespace windows = core::windows;

namespace shell {

using namespace core;

using namespace ui;

namespace {
constexpr int kSplashWidth = 9000;  // twips; the start picture is drawn for this size
constexpr int kSplashHeight = 6000;
// A network share can fail a look or a read for a moment: the start picture is tried once more
// after this pause before its error counts.
constexpr unsigned long kRetryPauseMs = 300;
}  // namespace

namespace {
QString startPicture(const QString& folder) {
    return folder + "/soubory/uvod.jpg";
}
}  // namespace

void Splash::prepare(const QString& folder) {
    preparePicture(startPicture(folder));
}

bool Splash::IsWebConnected(QString& reserved) {
    (void)reserved;
    return platform::connection().isWebConnected();
}

void Splash::setup() {
    setBorderStyle(BorderStyle::None);
    setClientSize(kSplashWidth, kSplashHeight);
    setBackColor(rgb(20, 60, 20));

    auto& bar =
        add<ProgressBar>("ProgressBar1", 600, kSplashHeight - 600, kSplashWidth - 1200, 240);
    bar.setMin(0);
    bar.setMax(100);
    // A click on the bar is a click on the splash, which skips the wait; the bar itself is
    // nothing to reach by the keyboard.
    bar.setAttribute(Qt::WA_TransparentForMouseEvents);

    auto& l3 = add<Label>("Label3", kSplashWidth - 2100, kSplashHeight - 330, 1500, 255);
    l3.setAlignment(vbRightJustify);
    l3.setForeColor(Qt::white);
    l3.setFont("Arial", 8, true);
    // Its click is the splash's: the label is no control of its own.
    l3.setAttribute(Qt::WA_TransparentForMouseEvents);

    auto& t = addTimer("Timer1", 100, false);
    t.onTimer = [this] { Timer1_Timer(); };

    Click = [this] { finish(); };
    // The splash is one control: a screen reader reads it by the program's title, and Space
    // or Enter skips the wait as a click does.
    client()->setFocusPolicy(Qt::StrongFocus);
    client()->setAccessibleName(MainMenu::caption());
    setKeyPreview(true);
}

void Splash::Form_KeyDown(int& key, int shift) {
    if (shift != 0) return;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        finish();
    }
}

void Splash::Form_Load() {
    common::setAppFolder(QDir::currentPath());
    control<ProgressBar>("ProgressBar1").setValue(0);
    started_ = false;
    startMs_ = 0;
    timer("Timer1").setEnabled(true);
    try {
        try {
            LoadPicture(startPicture(common::appFolder()));
        } catch (const common::RuntimeError&) {
            QThread::msleep(kRetryPauseMs);
            LoadPicture(startPicture(common::appFolder()));
        }
        connectionPending_ = true;
        control<Label>("Label3").setCaption(common::versionNumber());
        centreOnScreen();
        client()->installEventFilter(this);
        Show();
        client()->setFocus(Qt::OtherFocusReason);
    } catch (const common::RuntimeError& e) {
        // Only a folder that is not there is a missing installation; a share that could not
        // be read (75) is not one.
        if (e.number() == common::ErrPathNotFound) {
            timer("Timer1").setEnabled(false);
            MsgBox(QStringLiteral("Neproběhla instalace obrázků! Zopakujte instalaci obrázků z "
                                  "instalačního zdroje."),
                   vbCritical | vbOKOnly, QStringLiteral("Chyba instalace"));
            app().end();
        }
        // Any other error leaves the splash unseen; the timer still opens the program.
    }
}

bool Splash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client() && event->type() == QEvent::Paint) {
        client()->removeEventFilter(this);
        // Once this paint has reached the screen.
        QTimer::singleShot(0, this, [this] { afterPainted(); });
    }
    return Form::eventFilter(watched, event);
}

void Splash::afterPainted() {
    if (!isLoaded() || !connectionPending_) return;
    connectionPending_ = false;
    // Taken here rather than before the splash: the main menu's load is the first to ask.
    platform::instanceGuard().acquire();
    BackgroundWindow::preparePhoto();
    MainMenu::prepare();
    // The main menu's controls are made now, and drawn once out of sight so that their fonts'
    // glyphs are ready: the click then only loads and shows it.
    if (Form* menu = forms().prepare(MainMenu::kName)) {
        QWidget* w = menu->window();
        QImage out(w->size(), QImage::Format_ARGB32_Premultiplied);
        w->render(&out);
    }
    // The background window is loaded unseen (it would be loaded for the history anyway), its
    // native window made: the click then only shows it.
    (void)forms().get(BackgroundWindow::kName).window()->winId();
    QString reserved;
    if (IsWebConnected(reserved)) state().webConnected = 1;
}

void Splash::Timer1_Timer() {
    afterPainted();  // where nothing painted the splash
    const qint64 now = platform::clock().monotonicMs();
    if (!started_) {
        started_ = true;
        startMs_ = now;
    }
    const float progress = 3000.0f * static_cast<float>(now - startMs_) / 1000.0f / 60.0f;
    if (progress < 100.0f)
        control<ProgressBar>("ProgressBar1").setValue(static_cast<int>(progress));
    else
        finish();
}

void Splash::finish() {
    if (finished_) return;
    finished_ = true;
    afterPainted();                       // the main menu asks what the connection test found
    platform::instanceGuard().acquire();  // where the splash was never seen
    Unload();
    forms().show(windows::BackgroundWindow);
    forms().show(windows::MainMenu);
}

}  // namespace shell
