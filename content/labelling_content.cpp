#include "content/labelling_content.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "content/card.h"
#include "quizzes/labelling/labelling_table.h"

namespace content {

void writeLabellingContent(const QString& appFolder, bool small) {
    const QSize size = small ? QSize(120, 90) : QSize(640, 480);
    for (const QString& file : quizzes::labellingFiles()) {
        QString relative = file;
        relative.replace('\\', '/');
        while (relative.startsWith('/')) relative.remove(0, 1);
        const QString path = appFolder + "/" + relative;
        // A picture another part of the content already wrote stays as it is.
        if (QFileInfo::exists(path)) continue;
        const QString stem = QFileInfo(relative).completeBaseName();
        if (stem.startsWith(QLatin1String("pozadi"))) {
            writePicture(path, drawCard(size, QColor(235, 240, 215), QString()));
            continue;
        }
        // The colour follows the subject; no name on the card, since the pupil names it.
        QString subject = stem;
        subject.remove(QRegularExpression("^[0-9]+_"));
        writePicture(path, drawCard(size, colourFor(subject), QString()));
    }
}

}  // namespace content
