#include "content/game_content.h"

#include <QFileInfo>

#include "content/card.h"
#include "games/crossword/clue_drawing.h"
#include "games/crossword/crossword_table.h"
#include "games/memory/memory_game.h"

namespace content {

namespace {

QString path(const QString& appFolder, QString file) {
    file.replace('\\', '/');
    while (file.startsWith('/')) file.remove(0, 1);
    return appFolder + "/" + file;
}

}  // namespace

void writeGameContent(const QString& appFolder, bool small) {
    const QSize size = small ? QSize(80, 60) : QSize(400, 300);
    for (const QString& file : games::crosswordFiles()) {
        QString relative = file;
        relative.replace('\\', '/');
        while (relative.startsWith('/')) relative.remove(0, 1);
        const QString path = appFolder + "/" + relative;
        const QString stem = QFileInfo(relative).completeBaseName();
        if (stem.startsWith(QLatin1String("pozadi"))) {
            // A background another part of the content wrote stays as it is.
            if (QFileInfo::exists(path)) continue;
            writePicture(path, drawCard(small ? QSize(100, 70) : QSize(1000, 700),
                                        colourFor(stem).lighter(175), QString()));
            continue;
        }
        // Drawn over a chapter's card of the same name: a card would write the answer.
        writePicture(path, games::drawClue(games::crosswordClue(file), size));
    }
    for (const QString& file : games::memoryGameFiles())
        writePicture(path(appFolder, file), drawCard(size, colourFor(file), QString()));
}

}  // namespace content
