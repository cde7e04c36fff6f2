/*
 * Holds the table of worksheets and opens a sheet as a read-only copy in the temporary folder.
 * Each run has a folder of its own inside a base folder for the user, and holds a lock file beside
 * it while it lasts. Creating a SheetOpener first clears away the folders of runs that have ended;
 * the run's own folder is made at the first opening and removed by the destructor. If the base
 * cannot be used, a private temporary folder takes its place.
 */
#include "worksheets/sheets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>

#include "common/app_folder.h"
#include "common/settings.h"
#include "platform/services.h"
#include "ui/dialogs.h"

namespace worksheets {

QString viewerVersion() {
    return QStringLiteral("3.1.0");
}

namespace {

// clang-format off
constexpr Sheet kSheets[] = {
    {.tab = 1, .row = 1, .column = 1, .box = "OLE1", .label = "Label13", .caption = "Flavinka - úvod do flavinky", .file = "PL_uvod.pdf"},
    {.tab = 1, .row = 1, .column = 2, .box = "OLE2", .label = "Label14", .caption = "Rostlinná buňka", .file = "PL_rostlinna_bunka.pdf"},
    {.tab = 1, .row = 1, .column = 3, .box = "OLE3", .label = "Label15", .caption = "Kořeny rostlin", .file = "PL_koreny.pdf"},
    {.tab = 1, .row = 1, .column = 4, .box = "OLE4", .label = "Label16", .caption = "Stonky rostlin", .file = "PL_stonky.pdf"},
    {.tab = 1, .row = 1, .column = 5, .box = "OLE5", .label = "Label17", .caption = "Listy rostlin", .file = "PL_listy.pdf"},
    {.tab = 1, .row = 2, .column = 1, .box = "OLE6", .label = "Label18", .caption = "Květy rostlin", .file = "PL_kvety.pdf"},
    {.tab = 1, .row = 2, .column = 2, .box = "OLE14", .label = "Label26", .caption = "Květenství rostlin", .file = "PL_kvetenstvi.pdf"},
    {.tab = 1, .row = 2, .column = 3, .box = "OLE7", .label = "Label19", .caption = "Opylení a oplození rostlin", .file = "PL_opyleni.pdf"},
    {.tab = 1, .row = 3, .column = 1, .box = "OLE8", .label = "Label20", .caption = "Mechorosty - Mechy", .file = "PL_mechorosty.pdf"},
    {.tab = 1, .row = 3, .column = 2, .box = "OLE9", .label = "Label21", .caption = "Kapraďorosty - Plavuně", .file = "PL_plavune.pdf"},
    {.tab = 1, .row = 3, .column = 3, .box = "OLE10", .label = "Label22", .caption = "Kapraďorosty - Přesličky", .file = "PL_preslicky.pdf"},
    {.tab = 1, .row = 3, .column = 4, .box = "OLE11", .label = "Label23", .caption = "Kapraďorosty - Kapradiny", .file = "PL_kapradiny.pdf"},
    {.tab = 1, .row = 3, .column = 5, .box = "OLE12", .label = "Label24", .caption = "Nahosemenné - Cykasy a Jinany", .file = "PL_cykasy_jinany.pdf"},
    {.tab = 1, .row = 4, .column = 1, .box = "OLE13", .label = "Label25", .caption = "Nahosemenné - Jehličnany", .file = "PL_jehlicnany.pdf"},
    {.tab = 2, .row = 1, .column = 1, .box = "OLE15", .label = "Label27", .caption = "Rostlinná buňka - doplňovačka", .file = "doplnovacka_bunka_rostlin.pdf"},
    {.tab = 2, .row = 1, .column = 2, .box = "OLE16", .label = "Label28", .caption = "Kořeny rostlin - doplňovačka", .file = "doplnovacka_koreny.pdf"},
    {.tab = 2, .row = 1, .column = 3, .box = "OLE17", .label = "Label29", .caption = "Stonky rostlin - doplňovačka", .file = "doplnovacka_stonky.pdf"},
    {.tab = 2, .row = 1, .column = 4, .box = "OLE18", .label = "Label30", .caption = "Listy rostlin - doplňovačka", .file = "doplnovacka_listy.pdf"},
    {.tab = 2, .row = 1, .column = 5, .box = "OLE19", .label = "Label31", .caption = "Květy rostlin - doplňovačka", .file = "doplnovacka_kvety.pdf"},
    {.tab = 2, .row = 2, .column = 1, .box = "OLE20", .label = "Label33", .caption = "Květenství rostlin - doplňovačka", .file = "doplnovacka_kvetenstvi.pdf"},
    {.tab = 2, .row = 2, .column = 2, .box = "OLE21", .label = "Label32", .caption = "Opylení a oplození rostlin - doplňovačka", .file = "doplnovacka_opyleni_oplozeni.pdf"},
    {.tab = 2, .row = 2, .column = 3, .box = "OLE22", .label = "Label34", .caption = "Semena a  plody rostlin - doplňovačka", .file = "doplnovacka_semena_plody.pdf"},
    {.tab = 2, .row = 3, .column = 1, .box = "OLE23", .label = "Label35", .caption = "Výtrusné rostliny - křížovka", .file = "krizovka_vytrusne.pdf"},
    {.tab = 2, .row = 3, .column = 2, .box = "OLE24", .label = "Label36", .caption = "Nahosemenné rostliny - křížovka", .file = "krizovka_nahosemenne.pdf"},
    {.tab = 2, .row = 4, .column = 1, .box = "OLE26", .label = "Label38", .caption = "Osmisměrka I. - Botanické pojmy", .file = "osmisměrka_botanické pojmy.pdf"},
    {.tab = 2, .row = 4, .column = 2, .box = "OLE25", .label = "Label37", .caption = "Osmisměrka II. - Semena a plody", .file = "osmisměrka_plody.pdf"},
    {.tab = 3, .row = 1, .column = 1, .box = "OLE29", .label = "Label43", .caption = "Přehled pro určování rostlin", .file = "hra_poznavacka_rostlin.pdf"},
    {.tab = 3, .row = 1, .column = 2, .box = "OLE30", .label = "Label42", .caption = "Pexeso - známé byliny", .file = "hra_pexeso_byliny.pdf"},
    {.tab = 3, .row = 1, .column = 3, .box = "OLE31", .label = "Label41", .caption = "Kvarteto - plody rostlin", .file = "hra_kvarteto_plody.pdf"},
    {.tab = 3, .row = 1, .column = 4, .box = "OLE28", .label = "Label40", .caption = "Hádej, co tu roste - LES", .file = "PL_hadej_Les.pdf"},
    {.tab = 3, .row = 1, .column = 5, .box = "OLE27", .label = "Label39", .caption = "Hádej, co tu roste - LOUKA", .file = "PL_hadej_Louka.pdf"},
    {.tab = 3, .row = 2, .column = 1, .box = "OLE34", .label = "Label46", .caption = "Hádej, co tu roste - přiřazovačka", .file = "PL_hadej_prirazovacka.pdf"},
    {.tab = 3, .row = 2, .column = 2, .box = "OLE35", .label = "Label47", .caption = "Hádej, co tu roste s QR kódy - LOUKA", .file = "hra_QR_louka.pdf"},
    {.tab = 3, .row = 3, .column = 1, .box = "OLE32", .label = "Label45", .caption = "Klíč k určování rostlin - byliny", .file = "Klíč k určování rostlin - byliny.pdf"},
    {.tab = 3, .row = 3, .column = 2, .box = "OLE33", .label = "Label44", .caption = "Klíč k určování rostlin - dřeviny", .file = "Klíč k určování rostlin - dřeviny.pdf"},
};
// clang-format on

constexpr int kColumns[] = {480, 3120, 5760, 8400, 11040};
constexpr int kRows[] = {1005, 2160, 3360, 4560};  // tabs 1 and 2
// Tab 3 has three rows, so a sheet there must not have row 4.
constexpr int kGameRows[] = {1005, 2280, 3600};    // tab 3

}  // namespace

// The span refers to a static table, so references to its entries stay valid for the whole run;
// the catalogue's double-click handlers rely on this.
std::span<const Sheet> sheets() {
    return kSheets;
}

QString sheetPath(const Sheet& s) {
    // The names are decoded as UTF-8 because some, such as "osmisměrka_plody.pdf", hold accented
    // letters.
    return common::appFolder() + "/" + kSheetFolder + "/" + QString::fromUtf8(s.file);
}

// Rows and columns count from 1 and are not checked, so a new entry must stay within the arrays.
// Row 2, column 2 gives left 3120 on every tab, but top 2280 on tab 3 and 2160 on the others.
Place placeOf(const Sheet& s) {
    const int* rows = s.tab == 3 ? kGameRows : kRows;
    return {.left = kColumns[s.column - 1], .top = rows[s.row - 1]};
}

bool mainProgramPresent(const QString& folder) {
    return QFileInfo(folder + "/Flavinka_chlorovka").isFile();
}

// Compared as text, so the same folder written with a slash at the end counts as a different one.
bool tipShown(const QString& folder) {
    return folder != settings::installDir2();
}

namespace {

// Joins a run's folder to its lock: the folder "x" belongs with the file "x.lock" next to it.
const QString kLockSuffix = QStringLiteral(".lock");

// `base` is, or is made, a folder of this user's own that no one else may enter: never a link,
// never another user's folder.
bool ownFolder(const QString& base, bool make) {
    const QByteArray path = QFile::encodeName(base);
    // A folder that exists already is no failure here; the checks below decide whether it can be
    // used. Without `make` nothing is created, and a missing folder ends in false at lstat.
    if (make && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    // lstat looks at the entry itself, where stat would follow a link and report on its target.
    if (::lstat(path.constData(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
    // The mask 077 picks the rights of the group and of others. Mode 0755 leaves 055, so the
    // folder is narrowed to 0700, and a failure to do so makes it unusable. Mode 0700 leaves 0 and
    // needs no change.
    return (st.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

// The lock of a run, taken only where no living process holds it: however old, a lock whose
// viewer still runs is never taken.
std::unique_ptr<QLockFile> runLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // Zero turns off expiry by age, which Qt otherwise sets at 30 seconds. A lock left by a
    // process that died is still recognised by its process id.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

// The user id in the name gives each user a separate base in the shared temporary folder; user
// 1000 gets a name ending in "-1000".
QString copiesFolder() {
    return QDir::tempPath() + QStringLiteral("/Flavinka_pracovni_listy-%1").arg(::getuid());
}

SheetOpener::SheetOpener(QString base) : base_(std::move(base)) {
    // Uses the member, since the parameter has already been moved from.
    removeLeftovers(base_);
}

SheetOpener::~SheetOpener() {
    // The PDF program reads on from a copy it has open; the name goes with the run.
    if (!run_.isEmpty()) QDir(run_).removeRecursively();
    // Released after the folder is gone; unlocked earlier, the folder could be taken by another
    // viewer's clean-up in the middle of the removal. With the fallback folder there is no lock to
    // release.
    if (lock_) lock_->unlock();
}

void SheetOpener::removeLeftovers(const QString& base) {
    // Nothing is created for a clean-up: a base that is missing or not this user's own is left as
    // it is.
    if (!ownFolder(base, false)) return;
    const QDir dir(base);
    // Folders and lock files are gathered under the run's name, so a folder without a lock and a
    // lock without a folder are both found, and a complete pair is handled once.
    QSet<QString> runs;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        runs << name;
    for (const QString& name : dir.entryList({QStringLiteral("*") + kLockSuffix},
                                             QDir::Files | QDir::Hidden | QDir::System))
        runs << name.chopped(kLockSuffix.size());
    for (const QString& run : std::as_const(runs)) {
        const std::unique_ptr<QLockFile> lock = runLock(dir.filePath(run + kLockSuffix));
        if (!lock->tryLock(0)) continue;  // a viewer that runs, this one among them
        const QString folder = dir.filePath(run);
        // The listing of folders also gives links to folders. Such a link is removed as a file,
        // which leaves its target untouched. When just the lock was left, there is nothing to
        // remove at this path and the failed call does no harm.
        if (QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink())
            QDir(folder).removeRecursively();
        else
            QFile::remove(folder);
        // Unlocking also deletes the lock file, so nothing of the old run remains.
        lock->unlock();
    }
}

// Chooses the run's folder once; later calls return at once. On false run_ stays empty, so the
// next opening tries again.
bool SheetOpener::prepare() {
    if (!run_.isEmpty()) return true;
    if (ownFolder(base_, true)) {
        // The lock comes before the folder, so that no other viewer's clean-up ever sees the
        // folder without it.
        for (int attempt = 0; attempt < 8 && run_.isEmpty(); ++attempt) {
            // Process id and eight hex digits, padded with zeros: process 4321 with the random
            // number 0xbeef gives "4321-0000beef".
            const QString name =
                QStringLiteral("%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
            std::unique_ptr<QLockFile> lock = runLock(base_ + "/" + name + kLockSuffix);
            if (!lock->tryLock(0)) continue;
            const QString folder = base_ + "/" + name;
            // mkdir fails on a name that exists, so a folder made here is new. On failure the
            // local lock is released as it goes out of scope, and the next attempt draws another
            // name.
            if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0) continue;
            // Kept in the member for the rest of the run; left in the local variable, the lock
            // would be released at the end of this pass.
            lock_ = std::move(lock);
            run_ = folder;
        }
        if (!run_.isEmpty()) return true;
    }
    // A folder of the copies that is not ours (planted by another user, a link): a private
    // folder of this run instead, removed at its end all the same.
    fallback_ =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + "/Flavinka_pracovni_listy-XXXXXX");
    if (!fallback_->isValid()) return false;
    // No lock goes with this folder, as removeLeftovers searches inside the base alone.
    run_ = fallback_->path();
    return true;
}

// Returns the path of the copy, or an empty string when no folder could be prepared or the sheet
// could not be copied. The result of starting the PDF program is not part of it.
QString SheetOpener::open(const Sheet& s) {
    if (!prepare()) return {};
    // A folder of its own for each opening: a copy still open in a PDF program is never
    // overwritten, and the file keeps the sheet's name for the PDF program's title.
    const QString dir = run_ + "/" + QString::number(++count_);
    // The third opening in a run, of "PL_listy.pdf", gives "3/PL_listy.pdf" within the run's
    // folder. The number rises even when the copy then fails.
    const QString copy = dir + "/" + QString::fromUtf8(s.file);
    if (!QDir().mkpath(dir) || !QFile::copy(sheetPath(s), copy)) return {};
    // Set before the PDF program is given the file, so that it finds the copy read-only from the
    // start.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ui::openPdf(copy);
    return copy;
}

}  // namespace worksheets
