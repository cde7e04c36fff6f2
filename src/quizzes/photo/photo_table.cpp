/*
 * Holds the rows of the fixed plant-photo tests and turns a row, a layout number and a box number
 * into a plant name and then a picture path. A layout entry is an index into the row's names:
 * layoutName() looks it up, photoName() makes it a name and testPhotoFile() makes that a path. A
 * custom set has no names of its own, so photoName() reads them from the answer slots of the
 * current run, which must be filled first. photoFiles() walks the same rows to list their pictures
 * without repeats.
 */
#include "quizzes/photo/photo_table.h"

#include <QRegularExpression>
#include <QSet>

#include "core/window_ids.h"
#include "quizzes/common/run_state.h"

namespace windows = core::windows;

namespace quizzes {

namespace {

// The five layouts of the medicinal and the useful plants test. Each tab's boxes show a
// permutation of that tab's nine names (0..8 on the first tab, 9..17 on the second).
constexpr PhotoLayoutTable kLayouts = {{
    {6, 8, 7, 0, 3, 2, 5, 1, 4, 12, 16, 17, 14, 9, 15, 13, 11, 10},
    {0, 4, 1, 6, 5, 2, 3, 7, 8, 10, 11, 13, 15, 9, 14, 17, 16, 12},
    {6, 0, 8, 5, 3, 2, 7, 4, 1, 17, 16, 12, 14, 13, 15, 10, 11, 9},
    {4, 3, 7, 2, 6, 8, 5, 1, 0, 14, 16, 15, 12, 9, 17, 10, 11, 13},
    {6, 2, 3, 0, 7, 8, 5, 1, 4, 12, 16, 17, 10, 11, 13, 15, 9, 14},
}};

// The poisonous plants test places its names alike, but its third layout exchanges the
// names of the second and the third box.
constexpr PhotoLayoutTable kPoisonousLayouts = {{
    kLayouts[0],
    kLayouts[1],
    {6, 8, 0, 5, 3, 2, 7, 4, 1, 17, 16, 12, 14, 13, 15, 10, 11, 9},
    kLayouts[3],
    kLayouts[4],
}};

}  // namespace

// Built once, on the first call, and not changed afterwards, so references and pointers to its
// rows stay good while the program runs. A field left out of a row takes its default from
// PhotoTest: the first row sets pickerMs to 10, the other two keep 50. The initialisers must
// follow the order in which PhotoTest declares its members.
const std::vector<PhotoTest>& photoTests() {
    static const std::vector<PhotoTest> tests = {
        {.form = windows::PoisonousPlantsPhotos,
         .title = "FLAVINKA - TEST - Jedovaté rostliny",
         .tabs = {"1. Jedovaté rostliny - A", "2. Jedovaté rostliny - B"},
         .introHeading = "JEDOVATÉ ROSTLINY...",
         .introTopic = "Vítej v praktickém testu! Tvým úkolem je přiřadit správné názvy "
                       "jedovatých rostlin. Nezapomeň na všechny políčka.",
         .testName = " Jedovaté rostliny",
         .introPhotos = {"soubory/děhel lesní.jpg", "soubory/image/jedovaté/110_tis červený.jpg",
                         "soubory/image/jedovaté/110_lýkovec obecný.jpg",
                         "soubory/image/jedovaté/110_vraní oko čtyřlisté.jpg"},
         .pickerMs = 10,
         .labelColour = 0xD775CD,
         .fieldColour = 0xD775CD,
         .photoFolder = "jedovaté",
         .photoPrefix = "110_",
         .names = {"áron plamatý", "durman", "konvalinka vonná", "lýkovec obecný",
                   "náprstník červený", "rulík zlomocný", "sněženka podsněžník", "tis červený",
                   "vraní oko čtyřlisté", "blatouch bahenní", "břečťan popínavý", "děhel lesní",
                   "dieffenbachie-mramornatka", "hyacint", "lilek brambor", "oleandr obecný",
                   "pámelník bílý", "vlaštovičník větší"},
         .layouts = &kPoisonousLayouts},
        {.form = windows::MedicinalPlantsPhotos,
         .title = "FLAVINKA - TEST - Léčivé rostliny",
         .tabs = {"1. Léčivé rostliny - A", "2. Léčivé rostliny - B"},
         .introHeading = "LÉČIVÉ ROSTLINY...",
         .introTopic = "Vítej v praktickém testu! Tvým úkolem je přiřadit správné názvy "
                       "léčivých rostlin. Nezapomeň na všechny políčka.",
         .testName = " Léčivé rostliny",
         .introPhotos = {"soubory/měsíček lékařský.jpg", "soubory/image/brutnákovité/06_kvet3.jpg",
                         "soubory/image/hluchavkovité/29_dobromysl_obecna_4.jpg",
                         "soubory/image/růžovité/27_sipek.jpg"},
         .photoFolder = "léčivé",
         .photoPrefix = "115_",
         .names = {"plicník lékařský", "růže šípková", "bez černý", "podběl obecný",
                   "třezalka tečkovaná", "aloe vera", "pupava bezlodyžná", "přeslička rolní",
                   "máta peprná", "mateřídouška obecná", "česnek medvědí", "čekanka obecná",
                   "zemědým lékařský", "křen selský", "měsíček lékařský", "devětsil lékařský",
                   "chrpa polní", "hluchavka bílá"},
         .layouts = &kLayouts},
        {.form = windows::UsefulPlantsPhotos,
         .title = "FLAVINKA - TEST - Užitkové rostliny",
         .tabs = {"1. Užitkové rostliny - A", "2. Užitkové rostliny - B"},
         .introHeading = "UŽITKOVÉ ROSTLINY...",
         .introTopic = "Vítej v praktickém testu! Tvým úkolem je přiřadit správné názvy "
                       "užitkových rostlin. Nezapomeň na všechny políčka.",
         .testName = " Užitkové rostliny",
         .introPhotos = {"soubory/slunečnice roční.jpg", "soubory/image/užitkové/116_kedluben.jpg",
                         "soubory/image/užitkové/116_len setý.jpg",
                         "soubory/image/užitkové/116_chmel otáčivý.jpg"},
         .fieldColour = 0xA4FE61,
         .photoFolder = "užitkové",
         .photoPrefix = "116_",
         .names = {"tolice setá", "paprika roční", "řepa", "řepka setá", "ořešák královský",
                   "réva vinná", "pšenice setá", "trnka obecná", "žito seté", "konopí",
                   "česnek kuchyňský", "jahodník obecný", "okurka setá", "mák setý",
                   "lilek brambor", "brokolice", "len setý", "chmel otáčivý"},
         .layouts = &kLayouts},
    };
    return tests;
}

// Compares the form name with one row after another and returns a pointer into the static table,
// so the caller must not delete it. A form without a row gives nullptr, which the caller has to
// expect.
const PhotoTest* photoTest(const QString& form) {
    for (const PhotoTest& t : photoTests())
        if (QString::fromLatin1(t.form) == form) return &t;
    return nullptr;
}

// Splits the number by bytes: 0xD775CD becomes red 215, green 117, blue 205. Bits above the lowest
// 24 are dropped.
QColor photoColour(unsigned c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

QString photoName(const PhotoTest& t, int i) {
    // Slot 0 is left out: name 0 lies in odpoved[1] and name 17 in odpoved[18].
    if (isCustomSet(t)) return run().odpoved[size_t(i + 1)];
    return QString::fromUtf8(t.names[size_t(i)]);
}

// Layout and box count from 1, the arrays from 0, and neither number is checked here. In the
// medicinal plants row, layout 1 and box 1 read kLayouts[0][0] = 6, and name 6 is "pupava
// bezlodyžná".
QString layoutName(const PhotoTest& t, int layout, int k) {
    return photoName(t, (*t.layouts)[size_t(layout - 1)][size_t(k - 1)]);
}

// Cuts [0, 1) into five equal parts: 0.5 gives int(2.5) + 1 = 3, and 0.99 gives int(4.95) + 1 = 5.
int drawnLayout(double r) {
    // A source that returns 1 or more would draw a sixth layout.
    return qBound(1, int(r * kPhotoLayouts) + 1, kPhotoLayouts);
}

QString testPhotoFile(const PhotoTest& t, const QString& name) {
    if (isCustomSet(t)) return QStringLiteral("soubory/small/") + name + ".jpg";
    // "durman" in the poisonous plants row becomes soubory/image/jedovaté/110_durman.jpg. The name
    // goes into the path unchanged, so a name edited in the table needs its picture files renamed
    // as well.
    return QStringLiteral("soubory/image/") + QString::fromUtf8(t.photoFolder) + "/" +
           QString::fromUtf8(t.photoPrefix) + name + ".jpg";
}

QString secondPhotoFile(const QString& name) {
    return QStringLiteral("soubory/") + name + "_2.jpg";
}

std::vector<PhotoFile> photoFiles(const std::vector<PhotoTest>& rows) {
    std::vector<PhotoFile> files;
    QSet<QString> seen;
    auto add = [&](const QString& file, const QString& subject, bool second) {
        // The first entry for a path wins. "soubory/image/jedovaté/110_tis červený.jpg" is both an
        // intro photo and a test photo, and "soubory/lilek brambor_2.jpg" comes from two rows;
        // each is listed once.
        if (seen.contains(file)) return;
        seen.insert(file);
        files.push_back({file, subject, second});
    };
    add(QString::fromUtf8(kPhotoBackground), QStringLiteral("pozadi"), false);
    for (const PhotoTest& t : rows) {
        for (const char* f : t.introPhotos) {
            if (!f) continue;
            const QString file = QString::fromUtf8(f);
            // The last part of the path up to its first dot, then without the leading number:
            // "110_tis červený.jpg" gives "tis červený". An intro photo that is also a test photo
            // therefore has the plant name as its subject, whichever entry came first.
            QString stem = file.section('/', -1).section('.', 0, 0);
            stem.remove(QRegularExpression("^[0-9]+_"));
            add(file, stem, false);
        }
        // A custom set's names are those of the catalogue, whose pictures the lists bring.
        if (isCustomSet(t)) continue;
        for (const char* n : t.names) {
            const QString name = QString::fromUtf8(n);
            add(testPhotoFile(t, name), name, false);
            add(secondPhotoFile(name), name, true);
        }
    }
    return files;
}

}  // namespace quizzes
