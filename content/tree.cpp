#include "content/tree.h"

#include <QDir>

#include "content/card.h"
#include "content/lists.h"
#include "shell/seasons.h"

namespace content {

void writeShellContent(const QString& appFolder) {
    const QString root = appFolder + "/soubory/";
    QDir().mkpath(root);
    writePicture(
        root + "uvod.jpg",
        drawCard(QSize(600, 400), QColor(40, 110, 50), QStringLiteral("FLAVINKA - Chlorovka"),
                 QStringLiteral("Vyšší rostliny - výukový program pro školy")));
    writePicture(root + "pozadi_menu.jpg", drawCard(QSize(658, 574), QColor(60, 120, 70), QString(),
                                                    QStringLiteral("FLAVINKA - Chlorovka")));
    for (const shell::SeasonalPhoto& row : shell::seasonalPhotos()) {
        const QString season = QString::fromLatin1(row.normal).section('.', 0, 0);
        const QString when = QStringLiteral("%1. %2. - %3. %4.")
                                 .arg(row.fromDay)
                                 .arg(row.fromMonth)
                                 .arg(row.toDay)
                                 .arg(row.toMonth);
        const QColor c = colourFor(season);
        writePicture(root + row.normal, drawCard(QSize(1280, 800), c, season, when));
        writePicture(root + row.wide, drawCard(QSize(1920, 1080), c, season, when));
    }
}

void writeContentTree(const QString& appFolder) {
    writeShellContent(appFolder);
    writePlantContent(appFolder);
}

}  // namespace content
