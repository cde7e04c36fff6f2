/*
 * Fills an application folder with made-up chapter pictures, texts and questions, following the
 * tables of the chapters modules. writeChapterContent does the writing, while chapterContentFiles
 * walks largely the same tables and returns paths relative to that folder, so a change to what one
 * covers usually belongs in the other too. Several chapters may name the same file, and the order
 * of writing settles whose content it holds: some steps skip a path that exists, others overwrite
 * it. Pictures go through drawCard and writePicture, texts through writeRich.
 */
#include "content/chapter_content.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>

#include "chapters/chapter_paths.h"
#include "chapters/families/family_chapters.h"
#include "chapters/structure/theory_chapters.h"
#include "chapters/structure/theory_panels.h"
#include "chapters/system/group_chapters.h"
#include "chapters/system/spore_chapters.h"
#include "chapters/system/system_overview.h"
#include "common/rtf/rtf_writer.h"
#include "common/text_file.h"
#include "content/card.h"

namespace content {

namespace {

// A few words of our own on each family, for its characteristic and its questions.
struct FamilyWords {
    // The key is compared exactly with ChapterInfo::key. The other texts are put into fixed Czech
    // sentences, so their case has to fit: flower follows "mají", fruit follows "Plodem je", and
    // examples follows "jsou" as well as "například".
    const char* key;
    const char* flower;
    const char* fruit;
    const char* examples;
};

// The last row, "ostatni", also serves keys that have no row here, so new rows go above it.
const FamilyWords kWords[] = {
    {"bobovite", "souměrné motýlovité květy s pavézou, křídly a člunkem", "lusk",
     "hrách, fazol, jetel a vojtěška"},
    {"brutnakovite", "pětičetné květy, často modré, na drsně chlupatých rostlinách", "čtyři tvrdky",
     "pomněnka, kostival a brutnák"},
    {"brukvovite", "čtyřčetné květy se čtyřmi korunními lístky do kříže", "šešule nebo šešulka",
     "zelí, řepka, hořčice a křen"},
    {"ruzovite", "pětičetné květy s mnoha tyčinkami", "malvice, peckovice, nažky nebo souplodí",
     "jabloň, třešeň, jahodník a růže"},
    {"hluchavkovite", "pyskaté květy a čtyřhranné lodyhy", "čtyři tvrdky",
     "hluchavka, máta, šalvěj a levandule"},
    {"hvezdnicovite", "drobné květy sestavené do úborů", "nažka, často s chmýrem",
     "slunečnice, pampeliška, kopretina a chrpa"},
    {"lilkovite", "pětičetné květy se srostlou korunou", "bobule nebo tobolka",
     "brambor, rajče, paprika a rulík"},
    {"makovite", "nápadné květy se dvěma kališními lístky a mléčnou šťávou", "tobolka",
     "mák, vlaštovičník a sluncovka"},
    {"pryskyrnikovite", "květy s mnoha tyčinkami a pestíky", "nažky nebo měchýřky",
     "pryskyřník, blatouch, sasanka a orlíček"},
    {"mirikovite", "drobné květy ve složených okolících a dutou lodyhu", "dvounažka",
     "mrkev, petržel, kmín a celer"},
    {"jehlicnany", "jehlice nebo šupiny a samčí a samičí šištice", "šiška se semeny",
     "smrk, borovice, modřín a tis"},
    {"stromy_kere", "dřevnatý stonek a listy, které na podzim většinou opadají",
     "nažka, oříšek, peckovice nebo bobule", "buk, dub, lípa a líska"},
    {"jednodelozne", "jeden děložní list a listy se souběžnou žilnatinou",
     "tobolka, bobule nebo obilka", "tulipán, cibule, kukuřice a pšenice"},
    {"mechorosty", "místo květů výtrusnice na štětech", "tobolka s výtrusy",
     "ploník, rašeliník, měřík a játrovky"},
    {"preslicky", "článkované lodyhy s přesleny a výtrusnicové klasy", "výtrusy s mrštníky",
     "přeslička rolní, přeslička lesní a přeslička bahenní"},
    {"kapradiny", "velké listy, na jejichž rubu jsou kupky výtrusnic", "výtrusy",
     "kapraď samec, papratka samičí a osladič"},
    {"plavune", "drobné lístky a výtrusné klásky", "výtrusy", "plavuň vidlačka a plavuň pučivá"},
    {"ostatni", "velmi rozmanité květy", "různé plody", "hvozdík, kopřiva, violka a hořec"},
};

// Every chapter row whose panel, questions and characteristic the generator writes.
std::vector<const chapters::ChapterInfo*> chapterRows() {
    // Holds pointers into the chapters' own tables, which stay the owners. The system rows come
    // last and get the same treatment as the others before writeChapterContent replaces their
    // questions.
    std::vector<const chapters::ChapterInfo*> out;
    for (const auto* rows : {&chapters::familyChapters(), &chapters::groupChapters(),
                             &chapters::sporeChapters(), &chapters::systemChapters()})
        for (const chapters::ChapterInfo& c : *rows) out.push_back(&c);
    return out;
}

const FamilyWords& wordsFor(const QString& key) {
    for (const FamilyWords& w : kWords)
        if (key == QLatin1String(w.key)) return w;
    // An unknown key is no error: it gets the general words of the last row, so the reference
    // returned is valid for any key.
    return kWords[std::size(kWords) - 1];
}

// The text starts with the panel's heading, while questions() uses the chapter's name. It also
// serves as the content of the panel's required texts.
QString characteristic(const chapters::ChapterInfo& c) {
    const FamilyWords& w = wordsFor(c.key);
    // All four texts go into one arg() call, which replaces the markers in a single pass; a "%1"
    // inside an inserted text would not be taken for a marker.
    return QString::fromUtf8(
               "<p><b>%1</b></p><p>Rostliny této čeledi mají %2. Plodem je %3.</p>"
               "<p>Známými zástupci jsou %4.</p>")
        .arg(c.panel.heading, QString::fromUtf8(w.flower), QString::fromUtf8(w.fruit),
             QString::fromUtf8(w.examples));
}

QString questions(const chapters::ChapterInfo& c) {
    const FamilyWords& w = wordsFor(c.key);
    return QString::fromUtf8(
               "<p><b>Otázky k procvičení:</b></p>"
               "<p>1. Jaké květy mají rostliny čeledi %1?</p>"
               "<p>2. Jaký plod je pro ně typický?</p>"
               "<p>3. Vyjmenuj alespoň tři zástupce (například %2).</p>"
               "<p>4. Které z nich rostou planě a které pěstujeme?</p>")
        .arg(c.name, QString::fromUtf8(w.examples));
}

// The demo biotopes, out of alphabetical order as a list typed by hand may be; the last one
// has a single photo.
const char* const kBiotopes[] = {"smíšený les", "louka", "listnatý les", "jehličnatý les",
                                 "rybník",      "potok", "rašeliniště",  "skalní step",
                                 "pole",        "park"};

// Each biotope of the list with its photos, description and feature text.
void writeBiotopes(const QString& app) {
    for (const chapters::TheoryMember& m : chapters::theoryMembers()) {
        // An empty itemList marks a member without a list. The test reads the first character, so
        // the pointer itself must not be null.
        if (!*m.itemList) continue;
        QStringList names;
        for (const char* b : kBiotopes) names << QString::fromUtf8(b);
        // Written in the order of kBiotopes, unsorted, so whoever reads the list gets it out of
        // alphabetical order.
        common::writeLines(app + QStringLiteral("soubory/") + QString::fromUtf8(m.itemList), names);
        for (const QString& name : names) {
            const QColor hue = colourFor(name);
            // "park", the last name, gets one photo and the others three. Appending a biotope to
            // kBiotopes therefore moves the single photo to the new one.
            const int photos = name == names.last() ? 1 : 3;
            for (int i = 1; i <= photos; ++i) {
                // The first photo has no number: "louka.jpg", "louka_2.jpg", "louka_3.jpg". Each
                // is a shade darker than the one before, with factors 115, 130 and 145.
                const QString suffix = i == 1 ? QString() : QStringLiteral("_%1").arg(i);
                writePicture(app + QStringLiteral("soubory/") + name + suffix + ".jpg",
                             drawCard(QSize(640, 480), hue.darker(100 + 15 * i), name,
                                      QString::fromUtf8("biotop")));
            }
            writeRich(app + QStringLiteral("soubory/texty/") + name + ".rtf",
                      QString::fromUtf8("<p><b>%1</b></p><p>Biotop %1: kde leží, jaké rostliny "
                                        "a živočichové v něm žijí a co ho ohrožuje.</p>")
                          .arg(name));
            // At 7 points, which the small feature box holds.
            writeRich(app + QStringLiteral("soubory/znak/") + name + ".rtf",
                      QString::fromUtf8("<p style=\"font-size:7pt\">biotop</p>"));
        }
    }
}

// A cross-section drawn as layers of cells, one layer at each term's height, so every leader
// line points into the layer it names.
QImage drawCrossSection(const chapters::CrossSection& c) {
    // The table's measures are divided by 15 to get pixels, here and in centre below. Both need
    // the same factor, or the layers would not lie at the heights of their terms.
    const QSize size(c.clientWidth / 15, c.clientHeight / 15);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The body spans 16 to 84 percent of the width and runs from 45 pixels below the top to 25
    // above the bottom.
    const QRectF body(size.width() * 0.16, 45, size.width() * 0.68, size.height() - 70);
    QPainterPath outline;
    outline.addRoundedRect(body, 60, 60);
    // The layers are plain rectangles and the last cell of a row may stick out on the right; the
    // clip cuts both to the rounded outline.
    p.setClipPath(outline);
    std::vector<const chapters::CrossSectionTerm*> terms;
    for (const chapters::CrossSectionTerm& t : c.terms) terms.push_back(&t);
    // The borders below are worked out from neighbours in the list, so the terms must run from top
    // to bottom. Sorting pointers leaves the chapter's own table in its order.
    std::sort(terms.begin(), terms.end(), [](auto* a, auto* b) { return a->top < b->top; });
    auto centre = [](const chapters::CrossSectionTerm* t) { return (t->top + 135) / 15.0; };
    for (size_t i = 0; i < terms.size(); ++i) {
        // A border lies halfway between two neighbouring terms, and the outer layers reach to the
        // edges of the body. Tops of 1365 and 2265 give centres at 100 and 160, so the border is
        // at 130 and each term keeps its own layer. A single term fills the whole body; with none,
        // only the outline is drawn.
        const double top = i == 0 ? body.top() : (centre(terms[i - 1]) + centre(terms[i])) / 2;
        const double bottom =
            i + 1 == terms.size() ? body.bottom() : (centre(terms[i]) + centre(terms[i + 1])) / 2;
        // Only the hue comes from the term's caption. Low saturation and high value keep the
        // layers pale.
        const QColor layer =
            QColor::fromHsv(colourFor(QString::fromUtf8(terms[i]->caption)).hsvHue(), 70, 235);
        p.fillRect(QRectF(body.left(), top, body.width(), bottom - top), layer);
        p.setPen(QPen(layer.darker(140), 1));
        // A layer 60 pixels high gets cells 42 wide, one every 50.4 pixels. The minimum of 6 also
        // keeps the loop's step well above zero; in a layer of no height it would otherwise never
        // reach the right edge.
        const double cell = std::max(6.0, (bottom - top) * 0.7);
        for (double x = body.left() + cell / 2; x < body.right(); x += cell * 1.2)
            p.drawEllipse(QPointF(x, (top + bottom) / 2), cell / 2, (bottom - top) * 0.35);
    }
    // The outline's pen is centred on the clip path, so with the clip still on, its outer half
    // would be cut away.
    p.setClipping(false);
    p.setPen(QPen(QColor(40, 90, 40), 2));
    p.drawPath(outline);
    return img;
}

// The theory chapters' pictures, texts and questions; files the chapters share with others are
// written once.
void writeTheoryContent(const QString& app) {
    for (const chapters::TheoryMember& m : chapters::theoryMembers()) {
        // Members may share a chapter text. The first one writes it, and a text already in the
        // folder is kept, even from an earlier run.
        const QString text = app + m.chapterText();
        if (!QFileInfo::exists(text))
            writeRich(text,
                      QString::fromUtf8("<p><b>%1</b></p><p>Text kapitoly o tom, co je %2.</p>")
                          .arg(m.info.texts.caption, m.info.name));
    }
    // Goes before the loop over theoryContentFiles, which skips existing paths; a biotope file
    // that is also listed there so keeps its own content.
    writeBiotopes(app);
    for (const QString& file : chapters::theoryContentFiles()) {
        const QString path = app + file;
        if (QFileInfo::exists(path)) continue;
        // The name without its last extension, underscores turned into spaces, serves as the
        // subject.
        const QString subject = QFileInfo(path).completeBaseName().replace('_', ' ');
        // Anything that does not end in exactly ".rtf" is treated as a picture.
        if (path.endsWith(QLatin1String(".rtf"))) {
            writeRich(path, QString::fromUtf8("<p><b>Otázky k procvičení:</b></p>"
                                              "<p>1. Co víš o tématu %1?</p>")
                                .arg(subject));
            continue;
        }
        writePicture(path, drawCard(QSize(600, 450), colourFor(subject), subject,
                                    QString::fromUtf8("teorie")));
    }
    // The cross-sections fill their windows.
    for (const chapters::CrossSection& c : chapters::crossSections()) {
        const QString path = app + QStringLiteral("soubory/") + QString::fromUtf8(c.picture);
        // There is no check for an existing file here, so the drawing replaces a plain card that
        // the loop above may have put at the same path.
        writePicture(path, drawCrossSection(c));
    }
}

}  // namespace

// Lays the HTML out as a QTextDocument and converts that to RTF. The 12-point Arial holds only
// where the HTML sets no size of its own, as the biotopes' 7-point texts do. It does not look for
// an existing file, so a caller that wants to keep one has to check first.
void writeRich(const QString& path, const QString& html) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QTextDocument doc;
    doc.setDefaultFont(QFont("Arial", 12));
    doc.setHtml(html);
    common::writeBytes(path, common::writeRtf(doc));
}

QStringList chapterContentFiles() {
    // The same three files that writeChapterContent writes first, whatever the chapters name.
    QStringList out = {QString::fromUtf8("soubory/pozadi.jpg"),
                       QString::fromUtf8("soubory/pozadi_dvoudelozne.jpg"),
                       QString::fromUtf8("soubory/small/qr_vyber_polozku.jpg")};
    for (const chapters::ChapterInfo* row : chapterRows()) {
        const chapters::ChapterInfo& c = *row;
        for (const chapters::PanelPhoto& p : c.panel.photos)
            out << chapters::panelPictureFile(chapters::panelFolderOf(c), p.file);
        out << chapters::questionsFile(c.name);
        if (c.characteristic.shown)
            out << chapters::characteristicFile(chapters::characteristicKeyOf(c));
        out << c.panel.requiredTexts;
        const QString background = QStringLiteral("soubory/") + c.panel.background;
        // Several chapters can use one background, so it is listed once. Photos, questions and
        // texts are added without this check, so the list as a whole may hold a path twice.
        if (!out.contains(background)) out << background;
    }
    // The theory files can overlap with what the chapter panels already brought in, hence the
    // check.
    for (const QString& f : chapters::theoryContentFiles())
        if (!out.contains(f)) out << f;
    for (const chapters::TheoryMember& m : chapters::theoryMembers()) {
        out << m.chapterText();
        if (*m.itemList) out << QStringLiteral("soubory/") + QString::fromUtf8(m.itemList);
    }
    out << chapters::crossSectionFiles();
    for (const QString& f : chapters::sporeCallPictures())
        if (!out.contains(f)) out << f;
    for (const chapters::SystemPicture& p : chapters::systemPictures())
        out << QStringLiteral("soubory/") + QString::fromUtf8(p.file);
    return out;
}

// The folder is given without a slash at its end, since one is added here. A picture that cannot
// be written throws out of this function and leaves the files written so far in place.
void writeChapterContent(const QString& appFolder) {
    const QString root = appFolder + "/soubory/";
    // An empty title leaves just the gradient and the leaf shapes, as a background needs.
    writePicture(root + "pozadi.jpg", drawCard(QSize(641, 657), QColor(235, 240, 215), QString()));
    writePicture(root + "pozadi_dvoudelozne.jpg",
                 drawCard(QSize(640, 512), QColor(70, 130, 60), QString()));
    writePicture(root + "small/qr_vyber_polozku.jpg",
                 drawCard(QSize(254, 254), QColor(245, 245, 245), QString::fromUtf8("QR"),
                          QString::fromUtf8("vyber položku")));
    const QString app = appFolder + "/";
    // The pictures the spore pages open; those of items are the items' own.
    for (const QString& f : chapters::sporeCallPictures())
        if (!QFileInfo::exists(app + f)) {
            // Found pictures are kept here, but a panel photo with the same path that does not
            // start with '/' is written over this card in the chapter loop below.
            const QString subject = QFileInfo(f).completeBaseName().replace('_', ' ');
            writePicture(app + f, drawCard(QSize(600, 450), colourFor(subject), subject));
        }
    // The system overview's picture row shows a plant of each group.
    for (const chapters::SystemPicture& p : chapters::systemPictures())
        writePicture(app + QStringLiteral("soubory/") + QString::fromUtf8(p.file),
                     drawCard(QSize(320, 250), colourFor(QString::fromUtf8(p.subject)),
                              QString::fromUtf8(p.subject), QString::fromUtf8(p.caption)));
    for (const chapters::ChapterInfo* row : chapterRows()) {
        const chapters::ChapterInfo& c = *row;
        for (const chapters::PanelPhoto& p : c.panel.photos) {
            const QString path =
                app + chapters::panelPictureFile(chapters::panelFolderOf(c), p.file);
            // Pictures of other chapters (the fruit chapter's poppy, the kohlrabi) are theirs.
            if (p.file.startsWith('/') && QFileInfo::exists(path)) continue;
            // Drops the first three characters of the file name before making the subject:
            // "01_mak_vlci.jpg" would become "mak vlci". A name of three characters or fewer
            // leaves an empty title, which drawCard accepts.
            QString subject = QFileInfo(p.file).completeBaseName().mid(3).replace('_', ' ');
            writePicture(path, drawCard(QSize(300, 300), colourFor(subject), subject, c.name));
        }
        const QString background = app + "soubory/" + c.panel.background;
        // A chapter may use one of the common backgrounds written at the start. The check keeps
        // those, which is why they have to be written before this loop.
        if (!QFileInfo::exists(background))
            writePicture(background, drawCard(QSize(817, 657), QColor(225, 240, 215), QString()));
        writeRich(app + chapters::questionsFile(c.name), questions(c));
        if (c.characteristic.shown)
            writeRich(app + chapters::characteristicFile(chapters::characteristicKeyOf(c)),
                      characteristic(c));
        for (const QString& f : c.panel.requiredTexts) writeRich(app + f, characteristic(c));
    }
    // The loop above has already written the family questions to the same paths for these rows, so
    // this one must come after it for the system chapters to end up with their own.
    for (const chapters::ChapterInfo& c : chapters::systemChapters())
        writeRich(app + chapters::questionsFile(c.name),
                  QString::fromUtf8("<p><b>Otázky k procvičení:</b></p>"
                                    "<p>1. Čím se liší výtrusné rostliny od semenných?</p>"
                                    "<p>2. Které skupiny řadíme mezi kapraďorosty?</p>"
                                    "<p>3. Proč se nahosemenné rostliny jmenují právě tak?</p>"
                                    "<p>4. Seřaď od nejvyšší: druh, čeleď, třída, rod, řád.</p>"));
    // Runs last, because its checks for existing files leave the chapters' versions of shared
    // files as they are.
    writeTheoryContent(app);
}

}  // namespace content
