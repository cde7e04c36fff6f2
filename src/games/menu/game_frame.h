#pragma once
// What every game window has around its game: the history code it appends at its load, the
// back button, the menu bar of the crosswords and word searches, the close box that leads to
// the main menu or the games menu, and the hover colours of its buttons.

#include <QColor>

#include "core/window_ids.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace games {

struct GameFrame {
    const char* form;            // window name
    const char* caption;         // window title
    const char* code = nullptr;  // history code; none: the window appends none
    int width = 15000;           // client size in twips
    int height = 10530;
    const char* closeTo = core::windows::GamesMenu;  // shown by the close box
    const char* mainMenuItem = "menu";  // name of the "Hlavní menu" item
    bool menuBar = true;
    bool sizable = false;  // the player may resize the window; nothing in it moves
};

// A content file named as the games name them ("\\soubory\\mini\\x.jpg") under the
// application folder.
QString gameContentPath(const QString& file);
// The content file of a catalogue plant, `folder` + `name` + `suffix` as the games name them
// ("\\soubory\\mini\\", "Bez černý", ".jpg"); empty when the name cannot be a file name (a
// separator, "..", a control character), which then counts as a missing file, so that no
// catalogue line reads outside the content tree.
QString plantFile(const QString& folder, const QString& name, const QString& suffix);
// Loads a content picture into `box`, at its own size or, with `cover`, scaled to cover the
// box; a missing file, or none named, is the missing-content stop. False when the load must
// stop here.
bool loadGamePicture(ui::PictureBox& box, const QString& file, bool cover = false);
// The same, the picture given to the box only at its first paint: the file is checked now.
// Covering the box, it decodes meanwhile beside the rest of the window's making (a background
// scaled up to a large window); at its own size, it is decoded only then (the photo under the
// cards of a word search, out of sight when the window shows). A picture that cannot be
// decoded then leaves the box empty.
bool loadGamePictureWhenSeen(ui::PictureBox& box, const QString& file, bool cover = false);

// Says that the plant list holds too few plants to deal a game.
void incompletePlantList();

// Hover colours of the game windows' buttons.
QColor backHover();   // "<<- Zpět"
QColor checkHover();  // "Kontrola" and start buttons
QColor learnHover();  // the buttons to the chapters
QColor gamesHover();  // "> Zábava <"

class GameWindow : public ui::Form {
  public:
    explicit GameWindow(const GameFrame& frame);
    const GameFrame& frame() const { return frame_; }

  protected:
    // Border, title, client size and the menu bar.
    void setupFrame();
    // Appends the window's code to the navigation history.
    void appendCode();
    void setupBack(ui::CommandButton& button);
    // "> Zábava <": shows the games menu, then unloads this window.
    void setupGamesMenu(ui::CommandButton& button, bool hover);
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    const GameFrame& frame_;
};

}  // namespace games
