/*
 * Gathers the tables of the separate windows into one list and answers lookups over it: a
 * crossword by its form, the files to load and the clue behind a picture file. It also builds the
 * label kinds that the tables share and works out the cell numbers of a row. The first call of
 * crosswords() runs the six table functions, and the lookups then scan the finished list. Nothing
 * changes the list afterwards, so the lookups need no particular order.
 */
#include "games/crossword/crossword_table.h"

namespace games {

// The cells count up from first, and a tail comes last whatever its number. A preset row with
// first 13 and length 1 gives just 13.
std::vector<int> rowCells(const CrosswordRow& row) {
    std::vector<int> cells;
    // The length includes the tail, so one cell fewer is counted from first: length 7 from 26 with
    // tail 69 gives 26 to 31, then 69.
    const int own = row.tail ? row.length - 1 : row.length;
    for (int k = 0; k < own; ++k) cells.push_back(row.first + k);
    // Zero means that there is no tail, so no cell may be numbered 0.
    if (row.tail) cells.push_back(row.tail);
    return cells;
}

PageLabel titleText(const char* name, const char* caption, int left, int top, int width,
                    double size, unsigned color) {
    // Bold and centred come from PageLabel's defaults, and with no picture set the title stands on
    // the page.
    return {.name = name,
            .caption = caption,
            .left = left,
            .top = top,
            .width = width,
            .height = 495,
            .size = size,
            .underline = true,
            .color = color};
}

PageLabel numberText(const char* name, const char* caption, int left, int top) {
    // Opaque, so the white default background keeps the number readable over the page's background
    // picture.
    return {.name = name,
            .caption = caption,
            .left = left,
            .top = top,
            .width = 375,
            .height = 255,
            .opaque = true};
}

// A null picture is allowed and changes what left and top mean: they then count from the page and
// not from the picture.
PageLabel clueText(const char* name, const char* caption, const char* picture, int left, int top,
                   int width, int height, unsigned back, double size) {
    return {.name = name,
            .caption = caption,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .picture = picture,
            .size = size,
            .back = back,
            .opaque = true};
}

PageLabel hintText(const char* name, const char* caption, const char* picture, int left,
                   int width) {
    // Only the left edge and the width vary; the top, height, white background and size are the
    // same for each hint.
    PageLabel l = clueText(name, caption, picture, left, 120, width, 330, 0xFFFFFF, 12);
    l.hidden = true;
    return l;
}

// The tables are copied into this list, so changing one means editing its own function. The list
// is a local static, filled on first use, so it does not depend on the order in which source files
// are initialised. A table function must not call back into here, since re-entering the
// initialisation is undefined. The order of the list decides which match the lookups find first.
const std::vector<Crossword>& crosswords() {
    static const std::vector<Crossword> all = {fruitsCrossword(),      seedsCrossword(),
                                               gymnospermsCrossword(), sporesCrossword(),
                                               monocotsCrossword(),    dicotsCrossword()};
    return all;
}

const Crossword* crossword(const QString& form) {
    // The comparison is exact, including case. The pointer leads into the static list, so it stays
    // valid and the caller must not delete it.
    for (const Crossword& c : crosswords())
        if (form == QString::fromUtf8(c.frame.form)) return &c;
    // An unknown form gives null, so callers have to test the result before using it.
    return nullptr;
}

QStringList crosswordFiles() {
    QStringList files;
    for (const Crossword& c : crosswords())
        for (const CrosswordPart& part : c.parts) {
            // Paths contain Czech letters, as in "růžovité", so they are decoded as UTF-8 here and
            // in crosswordClue() alike; otherwise the two would not match.
            files << QString::fromUtf8(part.background);
            // Pictures with no file are stored with the window and have nothing to list.
            for (const CluePicture& p : part.pictures)
                if (p.file) files << QString::fromUtf8(p.file);
        }
    // Pages share files: both parts of Form23 name "\soubory\pozadi.jpg". The first occurrence
    // stays, so the order of the tables is kept.
    files.removeDuplicates();
    return files;
}

// The path must be spelled exactly as in the table, backslashes included. If several pictures use
// one file, the first one's art is returned, so their art entries should agree.
Clue crosswordClue(const QString& file) {
    for (const Crossword& c : crosswords())
        for (const CrosswordPart& part : c.parts)
            for (const CluePicture& p : part.pictures)
                if (p.file && file == QString::fromUtf8(p.file)) return p.art;
    // A path that belongs to no clue picture, such as a page background, gives a default Clue and
    // no error.
    return {};
}

}  // namespace games
