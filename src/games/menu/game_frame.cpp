/*
 * Gives the game windows their shared shell and the way they load content pictures. A picture name
 * becomes a path under the application folder, and a common wrapper turns a missing file into the
 * missing-content stop and returns false, so that the caller can end its load. GameWindow works
 * from a GameFrame description: its helpers build the border, menu bar and buttons during setup,
 * append the history code at load, and pass the same code back when the back button is pressed.
 */
#include "games/menu/game_frame.h"

#include <QImageReader>
#include <functional>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "core/content_stop.h"
#include "core/history.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/prepared_pictures.h"

namespace windows = core::windows;

namespace games {

using namespace ui;

QString gameContentPath(const QString& file) {
    QString relative = file;
    // The separators are turned first because the loop after it strips only forward slashes:
    // \soubory\43_bunka.jpg becomes /soubory/43_bunka.jpg and then soubory/43_bunka.jpg.
    relative.replace('\\', '/');
    while (relative.startsWith('/')) relative.remove(0, 1);
    return common::appPath(relative);
}

QString plantFile(const QString& folder, const QString& name, const QString& suffix) {
    // Only the name is checked; folder and suffix are joined as the caller gives them. The empty
    // result makes the picture loaders stop as for a missing file.
    return common::isSafeName(name) ? folder + name + suffix : QString();
}

namespace {
// `put` gives the box the picture at `path`; a missing file, or none named, stops the load.
bool putGamePicture(const QString& file, const std::function<void(const QString& path)>& put) {
    if (file.isEmpty()) {
        core::missingContentStop();
        return false;
    }
    try {
        put(gameContentPath(file));
        return true;
    } catch (const common::RuntimeError& e) {
        // Other runtime errors, such as a file that is no picture, give false without the
        // missing-content stop.
        if (core::isMissing(e)) core::missingContentStop();
        return false;
    }
}
}  // namespace

bool loadGamePicture(PictureBox& box, const QString& file, bool cover) {
    return putGamePicture(file, [&](const QString& path) {
        // Covering is worked out from the box's present size, so the box must have its final size
        // before this call.
        box.setPicture(cover ? loadPictureCovering(path, box.size()) : loadPicture(path));
    });
}

bool loadGamePictureWhenSeen(PictureBox& box, const QString& file, bool cover) {
    return putGamePicture(file, [&](const QString& path) {
        if (cover) {
            PictureLoads loads;
            loads.cover(box, path, true);
            return;
        }
        // Refused now as loadPicture would refuse it: missing (53/76) or no picture (481).
        if (!common::fileExists(path)) common::raiseMissing(path);
        // This looks at the file without decoding the whole picture, so the later decoding can
        // still fail.
        if (!QImageReader(path).canRead())
            throw common::RuntimeError(common::ErrInvalidPicture, "Invalid picture: " + path);
        // The path is captured by value because the handler runs at the first paint, when the path
        // made in putGamePicture is gone. The try block there has ended too, hence the handler's
        // own catch.
        box.setPictureWhenPainted([path] {
            try {
                return loadPicture(path);
            } catch (const common::RuntimeError&) {
                return QPixmap();
            }
        });
    });
}

void incompletePlantList() {
    MsgBox(QStringLiteral("Seznam rostlin je neúplný! Zkontrolujte instalaci seznamů v adresáři "
                          "programu."),
           vbCritical, QStringLiteral("Chyba"));
}

QColor backHover() {
    return rgb(220, 250, 230);
}
QColor checkHover() {
    return rgb(210, 250, 10);
}
QColor learnHover() {
    return rgb(0, 200, 20);
}
QColor gamesHover() {
    return rgb(200, 0, 120);
}

// The frame is kept by reference, so it must outlive the window; a constant at namespace scope
// does.
GameWindow::GameWindow(const GameFrame& frame)
    : Form(QString::fromUtf8(frame.form)), frame_(frame) {}

void GameWindow::setupFrame() {
    setBorderStyle(frame_.sizable ? BorderStyle::Sizable : BorderStyle::Fixed);
    setMaxButton(false);
    setCaption(QString::fromUtf8(frame_.caption));
    if (frame_.menuBar) {
        auto& program = addMenu("program", QStringLiteral("Program"));
        core::wire(
            addItem(program, QString::fromUtf8(frame_.mainMenuItem), QStringLiteral("Hlavní menu")),
            *this, windows::MainMenu, core::Leave::AfterShow);
        addItem(program, "nic", "-");
        addItem(program, "konec", QStringLiteral("Konec")).Click = [] { app().end(); };
        // The search opens with Stay, so the game in progress is not left, unlike with the main
        // menu item above.
        core::wire(addMenuAction("hledat", QStringLiteral("Vyhledat")), *this,
                   windows::SearchWindow, core::Leave::Stay);
        addMenuAction("napoveda", QStringLiteral("Nápověda")).Click = [] { core::userManual(); };
    }
    setClientSize(frame_.width, frame_.height);
}

void GameWindow::appendCode() {
    if (frame_.code) core::history::append(QString::fromUtf8(frame_.code));
}

void GameWindow::setupBack(CommandButton& button) {
    button.setCaption(QStringLiteral("<<- Zpět"));
    button.setFont("Arial", 9.75);
    button.setHover(backHover());
    // The button may be captured by reference because the handler belongs to that button.
    button.Click = [this, &button] {
        core::history::back(*this, QString::fromUtf8(frame_.code), button);
    };
}

void GameWindow::setupGamesMenu(CommandButton& button, bool hover) {
    button.setCaption(QStringLiteral("> Zábava <"));
    button.setFont("Arial", 9.75);
    if (hover) button.setHover(gamesHover());
    core::wire(button, *this, windows::GamesMenu, core::Leave::AfterShow);
}

bool GameWindow::Form_QueryUnload(CloseReason reason) {
    // Only the user's close leads elsewhere; the window's own ways out have shown their target.
    if (reason == CloseReason::User) core::open(QString::fromUtf8(frame_.closeTo));
    return true;
}

}  // namespace games
