#pragma once
// The six crosswords: what each window holds, as data for the one crossword window class.
// Positions and sizes are in twips; colours are 0xRRGGBB, as in the clue pictures.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "games/crossword/clue_drawing.h"
#include "games/menu/game_frame.h"

namespace games {

// One letter cell and the letter it must hold.
struct CellLetter {
    int cell = 0;  // its number: Text<cell>
    const char* letter = nullptr;
};

// One line of letter cells: an answer row, or a preset cell alone in its line.
struct CrosswordRow {
    const char* number = nullptr;  // "1."; none for a preset cell
    int numberLeft = 0;
    int top = 0;    // in the cell panel
    int left = 0;   // of the first cell
    int first = 0;  // number of the first cell
    int length = 1;
    int tail = 0;               // a cell numbered out of order that ends the row
    CellLetter hidden;          // the hidden-word cell (for a preset cell, its letter)
    CellLetter neighbour = {};  // compared beside it; none for a preset cell
    // Hidden-word cells outside the column: read after the column's letters.
    std::array<CellLetter, 2> late = {};
    bool preset = false;
};

// Where a control stands: in the page, or in the cell panel.
struct Place {
    const char* name = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    bool inPanel = false;
};

// A text of a page: a title, an instruction, a clue, a picture number, a hint.
struct PageLabel {
    const char* name;
    const char* caption;
    int left, top, width, height;
    const char* picture = nullptr;  // the clue picture it stands in; none: the page
    double size = 12;
    bool bold = true;
    bool underline = false;
    unsigned color = 0x000000;  // text
    int align = 2;              // 0 left, 1 right, 2 centred
    unsigned back = 0xFFFFFF;
    bool opaque = false;
    bool hidden = false;  // a follow-up question or a hint
};

// A clue picture: from the content tree, or one of the window's own.
struct CluePicture {
    const char* name;
    int left, top;
    int width = 3015, height = 2295;
    const char* file = nullptr;  // under the application folder; none: stored with the window
    Clue art = {};               // what it shows, drawn by the window or by the content generator
};

struct PageLine {
    int x1, y1, x2, y2;
    unsigned color = 0x000000;
    const char* picture = nullptr;  // the clue picture it points into; none: the page
};

struct CrosswordPart {
    Place panel = {};  // Frame1 or Frame2
    unsigned panelColor = 0xFFFFFF;
    unsigned hiddenColor = 0xFFFFFF;  // the hidden-word cells at the load and after a clear
    std::vector<CrosswordRow> rows = {};
    const char* background = nullptr;  // of the page
    Place check = {};                  // "Kontrola"
    Place clear = {};                  // "Vymazat"
    Place games = {};                  // "> Zábava <"
    Place learn = {};
    Place back = {};    // "<<- Zpět"
    Place result = {};  // the result label
    double resultSize = 12;
    Place keyboard = {};             // the keyboard icon
    Place error = {};                // the error picture
    Place success = {};              // the success picture; none in some parts
    const char* followUp = nullptr;  // the label shown by a right check
    std::vector<PageLabel> labels = {};
    std::vector<CluePicture> pictures = {};
    std::vector<PageLine> lines = {};
    std::vector<Place> decorations = {};  // small pictures standing visible
    const char* errorText = "Někde je CHYBA! - Vyplň správně křížovku.";
    std::vector<const char*> hints = {};  // labels a wrong check shows, for good
    // The message box of a right check; none in part 2 of a two-part window.
    const char* praise = nullptr;
    bool hoverLeave = true;  // "> Zábava <" and the learn button carry the hover highlight
};

struct Crossword {
    GameFrame frame;
    unsigned rowColor;
    unsigned successColor;
    const char* learnCaption;
    const char* learnTarget;
    std::vector<CrosswordPart> parts = {};
    std::array<const char*, 2> tabs = {};  // captions of a two-part window
    // The pictures in the order the load reads them, backgrounds first.
    std::vector<const char*> loadOrder = {};
    bool capitals = false;  // a right check writes the hidden word in capitals
    bool focusClearAfterCheck = false;
    bool keyboardFocus = true;  // the keyboard icon then focuses the part's first cell
    bool clearUnlocksPresets = false;
    bool version = false;  // Label37 under the page shows the version text
};

// A colour of the tables (0xRRGGBB) as the controls take it.
inline QColor tableColour(unsigned rgb) {
    return QColor(QRgb(rgb));
}

// The texts that look alike on every page: the title, a picture's number, a clue's text in its
// picture (left and top inside it) or, with no picture, on the page, and a hint hidden in one.
PageLabel titleText(const char* name, const char* caption, int left, int top, int width,
                    double size = 18, unsigned color = 0xC000C0);
PageLabel numberText(const char* name, const char* caption, int left, int top);
PageLabel clueText(const char* name, const char* caption, const char* picture, int left, int top,
                   int width, int height, unsigned back = 0xFFFFFF, double size = 11.25);
PageLabel hintText(const char* name, const char* caption, const char* picture, int left, int width);

const std::vector<Crossword>& crosswords();
const Crossword* crossword(const QString& form);

// Every file the crosswords load, as paths under the application folder ("\soubory\...").
QStringList crosswordFiles();
// What the picture at `file` shows, for the content generator.
Clue crosswordClue(const QString& file);

// The tables, one per window.
const Crossword& fruitsCrossword();       // Form13
const Crossword& seedsCrossword();        // Form23
const Crossword& gymnospermsCrossword();  // Form98
const Crossword& sporesCrossword();       // Form99
const Crossword& monocotsCrossword();     // Form100
const Crossword& dicotsCrossword();       // Form101

// The cells of a row in reading order.
std::vector<int> rowCells(const CrosswordRow& row);

}  // namespace games
