/*
 * Fills in whatever the theory menu and the tablet viewer still lack: it walks the shell's tables
 * and writes a picture or a rich text for a named file that does not exist yet. Existing files are
 * left alone, so content that should take precedence must be written before this runs. Where two
 * table rows name the same file, the first one written decides what it holds. The plant table is
 * read once at the start, and a picture named after one of its plants becomes a drawing of that
 * plant instead of a titled card.
 */
#include "content/tablet_content.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "content/card.h"
#include "content/chapter_content.h"
#include "content/flora.h"
#include "shell/menus/theory_menu.h"
#include "shell/tablet/tablet_tables.h"

namespace content {

namespace {

// A picture not written yet: a plant's own drawing when the stem names a plant, else a card
// with `subject` on it (by default the words of the stem).
void writeMissingPicture(const QString& path, const QHash<QString, Plant>& plants,
                         const QString& subject = QString()) {
    if (QFileInfo::exists(path)) return;
    QString stem = QFileInfo(path).completeBaseName();
    // The suffix must go first because the number pattern below matches only at the end:
    // x_12_small.jpg becomes x_12, then x. In the other order the number would stay and the plant
    // would not be found.
    stem.remove(QRegularExpression("_small$"));
    // Works on a copy, since remove() changes the string in place and the stem is still split into
    // words below.
    const QString plant = QString(stem).remove(QRegularExpression("_[0-9]+$"));
    if (plants.contains(plant)) {
        writePicture(path, drawPlant(QSize(400, 300), plants[plant]));
        return;
    }
    QStringList words;
    for (const QString& w : stem.split('_'))
        if (!w.contains(QRegularExpression("^[0-9]+$"))) words << w;
    const QString title = subject.isEmpty() ? words.join(' ') : subject;
    writePicture(path, drawCard(QSize(640, 480), colourFor(title), title));
}

void writeMissingText(const QString& path, const QString& html) {
    if (!QFileInfo::exists(path)) writeRich(path, html);
}

QString questions(const QString& subject) {
    return QString::fromUtf8(
               "<p><b>Otázky k procvičení:</b></p>"
               "<p>1. Co víš o tématu %1?</p>"
               "<p>2. Vyjmenuj tři rostliny, které k němu patří.</p>"
               "<p>3. Kde se s nimi můžeš setkat v přírodě?</p>")
        .arg(subject);
}

}  // namespace

void writeTabletContent(const QString& appFolder) {
    QHash<QString, Plant> plants;
    for (const Plant& p : readFlora()) plants.insert(p.name, p);
    const QString app = appFolder + "/";
    const QString root = app + "soubory/";

    for (const shell::TheoryPicture& p : shell::theoryMenuPictures()) {
        // No subject means a card without any title, not one made from the file name. If that file
        // exists, the else branch is taken and returns without writing.
        if (p.subject.isEmpty() && !QFileInfo::exists(root + p.file))
            writePicture(root + p.file, drawCard(QSize(600, 484), QColor(60, 120, 70), QString()));
        else
            writeMissingPicture(root + p.file, plants, p.subject);
    }
    for (const shell::TheoryButton& b : shell::theoryButtons())
        writeMissingPicture(root + QString::fromUtf8(b.preview), plants,
                            QString::fromUtf8(b.caption));

    // Heading and question page paths are joined to the application folder, while pictures and
    // topic texts go below soubory/.
    writeMissingText(app + shell::pageHeadingFile(shell::TabletPage::Characteristic),
                     QString::fromUtf8("<p><b>Charakteristika:</b></p>"));
    writeMissingText(app + shell::pageHeadingFile(shell::TabletPage::Notes),
                     QString::fromUtf8("<p><b>Poznámky:</b></p>"));
    writeMissingText(app + shell::pageHeadingFile(shell::TabletPage::Questions),
                     QString::fromUtf8("<p><b>Otázky k procvičení:</b></p>"));

    for (const shell::TabletGroup& g : shell::tabletGroups()) {
        if (!g.button) continue;
        // Keeps what follows the last " - ": "A - B" gives "B", and a name without the separator
        // stays whole.
        const QString name = QString::fromUtf8(g.name).section(QStringLiteral(" - "), -1);
        writeMissingPicture(root + "image/" + QString::fromUtf8(g.picture), plants, name);
        writeMissingText(root + "texty/skupiny/" + QString::fromUtf8(g.text),
                         QString::fromUtf8("<p><b>%1</b></p><p>Do skupiny %2 patří rostliny "
                                           "se společnými znaky stavby těla, květů a plodů.</p>")
                             .arg(QString::fromUtf8(g.title), name));
        writeMissingText(app + shell::pageFile(g.pages, shell::TabletPage::Questions),
                         questions(name));
    }
    for (const shell::TabletTopic& t : shell::tabletTopics()) {
        const QString title = QString::fromUtf8(t.title);
        writeMissingPicture(root + QString::fromUtf8(t.picture), plants, title);
        writeMissingText(root + "texty/" + QString::fromUtf8(t.text),
                         QString::fromUtf8("<p><b>%1</b></p><p>Téma %2 patří k vědě o "
                                           "rostlinách. Prohlédni si obrázek a přečti si, jak "
                                           "rostliny žijí a jak jsou stavěny.</p>")
                             .arg(title, title.toLower()));
        writeMissingText(app + shell::pageFile(t.pages, shell::TabletPage::Questions),
                         questions(title.toLower()));
    }
}

}  // namespace content
