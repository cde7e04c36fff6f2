#include "games/crossword/crossword_table.h"

namespace games {

const std::vector<Crossword>& crosswords() {
    static const std::vector<Crossword> all = {fruitsCrossword(),      seedsCrossword(),
                                               gymnospermsCrossword(), sporesCrossword(),
                                               monocotsCrossword(),    dicotsCrossword()};
    return all;
}

const Crossword* crossword(const QString& form) {
    for (const Crossword& c : crosswords())
        if (form == QString::fromUtf8(c.frame.form)) return &c;
    return nullptr;
}

QStringList crosswordFiles() {
    QStringList files;
    for (const Crossword& c : crosswords())
        for (const CrosswordPart& part : c.parts) {
            files << QString::fromUtf8(part.background);
            for (const CluePicture& p : part.pictures)
                if (p.file) files << QString::fromUtf8(p.file);
        }
    files.removeDuplicates();
    return files;
}

Clue crosswordClue(const QString& file) {
    for (const Crossword& c : crosswords())
        for (const CrosswordPart& part : c.parts)
            for (const CluePicture& p : part.pictures)
                if (p.file && file == QString::fromUtf8(p.file)) return p.art;
    return {};
}

}  // namespace games
