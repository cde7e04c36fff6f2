/*
 * Fills an application folder with demo content: pictures drawn as captioned cards, a PDF manual,
 * program icons and Qt plug-ins copied from the local installation. The full-tree function calls
 * the writers one after another, handing each the same application folder. They pass nothing to
 * each other in memory; what they share is the files on disk, which is why part of the order
 * matters.
 */
#include "content/tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPainter>

#include "admin/list_editor.h"
#include "content/card.h"
#include "content/chapter_content.h"
#include "content/custom_content.h"
#include "content/game_content.h"
#include "content/labelling_content.h"
#include "content/lists.h"
#include "content/photo_content.h"
#include "content/tablet_content.h"
#include "content/test_content.h"
#include "content/worksheets.h"
#include "core/seasons.h"
#include "worksheets/pictures.h"

namespace content {

void writeShellContent(const QString& appFolder, bool small) {
    // Small pictures have both sides divided by ten in whole numbers, so 658 x 574 becomes 65 x
    // 57.
    auto size = [small](int w, int h) { return small ? QSize(w / 10, h / 10) : QSize(w, h); };
    const QString root = appFolder + "/soubory/";
    QDir().mkpath(root);
    writePicture(root + "uvod.jpg", drawCard(size(600, 400), QColor(40, 110, 50),
                                             QStringLiteral("FLAVINKA - Chlorovka"),
                                             QStringLiteral("Vyšší rostliny")));
    // The menu background carries the program's name above the buttons.
    QImage menu = drawCard(size(658, 574), QColor(60, 120, 70), QString());
    {
        // The inner block ends the painter before the image is saved; a painter must not still be
        // active on an image that is handed on.
        QPainter p(&menu);
        p.setPen(Qt::white);
        QFont f("Arial");
        f.setBold(true);
        // The letter height follows the picture: 574 / 14 gives 41 pixels. At the small size 57 /
        // 14 gives 4, and the lower bound keeps the size above zero, which Qt requires.
        f.setPixelSize(qMax(4, menu.height() / 14));
        p.setFont(f);
        // The title is centred in the top 18 percent of the picture, 103 of 574 pixels, which
        // leaves the rest free for the buttons.
        p.drawText(QRect(0, 0, menu.width(), menu.height() * 18 / 100), Qt::AlignCenter,
                   QStringLiteral("FLAVINKA - Chlorovka"));
    }
    writePicture(root + "pozadi_menu.jpg", menu);
    // Built from the application folder, not from soubory, and named by the list editor's own
    // constant, so that a renamed background is followed here.
    writePicture(appFolder + "/" + QString::fromLatin1(admin::kEditorBackground),
                 drawCard(size(640, 512), QColor(200, 225, 190), QString()));
    // Each row of the table yields two files, a normal and a wide picture with the same caption,
    // dates and colour.
    for (const core::SeasonalPhoto& row : core::seasonalPhotos()) {
        // The caption is the file name up to its first dot.
        const QString season = QString::fromLatin1(row.normal).section('.', 0, 0);
        // Day and month at both ends, for example "1. 3. - 31. 5.".
        const QString when = QStringLiteral("%1. %2. - %3. %4.")
                                 .arg(row.fromDay)
                                 .arg(row.fromMonth)
                                 .arg(row.toDay)
                                 .arg(row.toMonth);
        const QColor c = colourFor(season);
        writePicture(root + row.normal, drawCard(size(1280, 800), c, season, when));
        writePicture(root + row.wide, drawCard(size(1920, 1080), c, season, when));
    }
}

// The body is HTML, so the angle brackets in the label of the back button are written as entities;
// bare ones could be read as the start of a tag.
void writeManual(const QString& appFolder) {
    writePdf(
        appFolder + QStringLiteral("/Manuál k programu.pdf"),
        QStringLiteral("FLAVINKA - Chlorovka: manuál k programu"),
        QStringLiteral(
            "<h1>FLAVINKA - Chlorovka</h1>"
            "<p>Výukový program o vyšších rostlinách pro základní a střední školy.</p>"
            "<h2>Spuštění</h2>"
            "<p>Po spuštění se zobrazí úvodní obrázek a poté hlavní nabídka. Kliknutím na úvodní "
            "obrázek ho můžete přeskočit.</p>"
            "<h2>Hlavní nabídka</h2>"
            "<p>Tlačítka hlavní nabídky otevírají kapitoly o skupinách rostlin, teorii, klíč "
            "k určování rostlin, testy a zábavu. Tlačítko <b>&lt;&lt;- Zpět</b> vrací na předchozí "
            "okno.</p>"
            "<h2>Ovládání prezentérem</h2>"
            "<p>F5 funguje jako Enter, tečka jako tabulátor, PgUp a PgDn jako šipky nahoru a dolů. "
            "F1 otevře tento manuál, F4 nápovědu k prezentéru.</p>"
            "<h2>Správa programu</h2>"
            "<p>Výchozí heslo správce je 9047. Po prvním přihlášení si zvolte heslo vlastní.</p>"));
}

void writeSupportFolder(const QString& appFolder) {
    // The plug-ins the start-up diagnostics can copy back, taken from this build's Qt.
    const QString from = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    // The relative path serves for both source and destination, so the copies keep Qt's plug-in
    // subfolders.
    for (const char* rel :
         {"imageformats/libqjpeg.so", "imageformats/libqgif.so", "imageformats/libqico.so",
          "printsupport/libcupsprintersupport.so", "multimedia/libgstreamermediaplugin.so",
          "multimedia/libffmpegmediaplugin.so"}) {
        const QString source = from + "/" + rel;
        const QString dest = appFolder + "/soubory/podpora/" + rel;
        // A plug-in that this Qt installation lacks is skipped before the destination is touched,
        // so a copy from an earlier run stays.
        if (!QFileInfo::exists(source)) continue;
        // QFile::copy makes no folders, so the plug-in's subfolder has to exist first.
        QDir().mkpath(QFileInfo(dest).absolutePath());
        // QFile::copy refuses to overwrite; without this removal a second run would keep the old
        // plug-in.
        QFile::remove(dest);
        QFile::copy(source, dest);
    }
}

void writeProgramPictures(const QString& appFolder) {
    const QString root = appFolder + "/soubory/";
    writePicture(root + "logo.jpg",
                 drawCard(QSize(160, 80), QColor(40, 110, 50), QStringLiteral("FLAVINKA")));
    writePicture(root + "autor.jpg",
                 drawCard(QSize(320, 240), QColor(70, 120, 60), QStringLiteral("slovo autora")));
    writePicture(root + "ikona.png", programIcon(48));
}

// Used for both ikona.png and the menu icons, so the main program looks the same in each place.
QImage programIcon(int size) {
    return drawCard(QSize(size, size), QColor(40, 140, 60), QStringLiteral("F"));
}

void writeMenuIcons(const QString& appFolder) {
    for (const int size : {48, 256}) {
        // One argument fills both markers: 48 gives /ikony/48x48/apps/.
        const QString folder = appFolder + QStringLiteral("/ikony/%1x%1/apps/").arg(size);
        QDir().mkpath(folder);
        programIcon(size).save(folder + "flavinka_chlorovka.png");
        // The qualified name matters: the worksheet viewer draws its own icon, while the plain
        // call above resolves to the one in this namespace.
        worksheets::programIcon(size).save(folder + "flavinka_pracovni_listy.png");
    }
}

void writeContentTree(const QString& appFolder) {
    writeShellContent(appFolder);
    writeProgramPictures(appFolder);
    writeMenuIcons(appFolder);
    writeManual(appFolder);
    writeSupportFolder(appFolder);
    writePlantContent(appFolder);
    writeTestContent(appFolder);
    writeCustomContent(appFolder);
    writeChapterContent(appFolder);
    // After the chapters and before the labelling tests: a picture they share is drawn.
    writeGameContent(appFolder);
    writeLabellingContent(appFolder);
    writePhotoContent(appFolder);
    writeTabletContent(appFolder);
    writeWorksheets(appFolder);
}

}  // namespace content
