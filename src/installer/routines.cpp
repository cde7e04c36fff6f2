/*
 * Holds what the installation windows share: their frame, the tests for files on the medium,
 * running the setup program, and copying or removing the content tree. runSetup() and
 * removeContent() show their own message before they return false, and contentCopy() does so
 * except after a cancel, so callers simply stop. Whether a write is refused is found out by
 * creationDenied(), which really creates a file. The functions that fetch Label1 or Label7 by name
 * rely on setupInstallWindow() or addFooter() having added them.
 */
#include "installer/routines.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "common/app_folder.h"
#include "common/settings.h"
#include "common/system_error.h"
#include "common/version.h"
#include "installer/pictures.h"
#include "installer/welcome.h"
#include "installer/window.h"
#include "platform/services.h"
#include "ui/app.h"
#include "ui/copy_progress.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/gradient.h"
#include "ui/topmost.h"
#include "ui/twips.h"

namespace installer {

using namespace ui;

// Only a close by the user ends the installer. The Back button unloads the window as well, after
// showing the welcome window, and that must leave the application running.
bool Window::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::User) app().end();
    return true;
}

QString installerVersion() {
    return common::versionNumber();
}

QString footer(int year) {
    return QStringLiteral(
               "© %1 2006-%2 - FLAVINKA - CHLOROVKA -'Program od učitele pro žáky a "
               "učitele...'")
        .arg(settings::authorName())
        .arg(year, 4, 10, QLatin1Char('0'));
}

QString siteCaption() {
    return settings::siteHost();
}

QString mediumPath(const QString& relative) {
    return common::appPath(relative);
}

// A folder of that name or a hidden file counts as missing.
bool fileOnMedium(const QString& relative) {
    const QFileInfo f(mediumPath(relative));
    return f.isFile() && !f.isHidden();
}

// Takes both kinds of path: an absolute one, such as a program folder, is tested as it stands, and
// a relative one is looked for on the medium.
bool folderTest(const QString& path) {
    return common::folderExists(QDir::isAbsolutePath(path) ? path : mediumPath(path));
}

// The order is relied upon: LocalInstall names the two folders by index in its instructions and
// ties each removal button to one of them.
QStringList defaultFolders() {
    return {settings::installDir1(), settings::installDir2()};
}

namespace {
// Runs a program of the medium with `owner` disabled; says so when it cannot be started.
platform::RunOutcome runProgram(Form& owner, const QString& relative,
                                const QStringList& arguments = {}) {
    // Made absolute, so that the start and the error message do not depend on the current
    // directory.
    const QString program = QFileInfo(mediumPath(relative)).absoluteFilePath();
    // Disabled, not blocked: the window still repaints while the program runs.
    owner.window()->setEnabled(false);
    const platform::RunOutcome outcome = platform::shell().runAndWait(program, arguments);
    // Enabled again before the message box and on every outcome; otherwise the window would stay
    // dead after a failed start.
    owner.window()->setEnabled(true);
    if (!outcome.started)
        MsgBox(QStringLiteral("Program ") + QDir::toNativeSeparators(program) +
                   QStringLiteral(" nelze spustit!"),
               vbCritical, QStringLiteral("Chyba instalace"));
    return outcome;
}

// Cuts an error output down to one reason for a message box: "\n  disk full \nmore" gives "disk
// full". Empty when there are only blank lines.
QString firstLine(const QString& text) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) return trimmed;
    }
    return QString();
}
}  // namespace

// True says only that the program started; unlike runSetup(), it does not look at how the program
// ended.
bool runAndWait(Form& owner, const QString& relative) {
    return runProgram(owner, relative).started;
}

QString installedFolder(const QString& setupOutput) {
    // The setup's last word on success; the folder name is taken whole, blanks included (a
    // line end is the one thing it cannot hold).
    const QString said = QStringLiteral("Program byl nainstalován do složky ");
    QStringList lines = setupOutput.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // Searched from the end, so the last report counts if the sentence occurs more than once.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (line->startsWith(said)) {
            // Not trimmed: after the sentence, "/opt/my folder" comes back whole, with its blank.
            const QString folder = line->mid(said.size());
            // A relative path is turned down, because folderTest() would look for it on the
            // medium.
            return QDir::isAbsolutePath(folder) ? folder : QString();
        }
    return QString();
}

// True only when the setup ran and succeeded. installedInto may be null; it is written on success
// alone, and is left empty when the output names no existing folder.
bool runSetup(Form& owner, const QString& target, QString* installedInto) {
    // An empty target passes no argument at all, not an empty one.
    const platform::RunOutcome outcome =
        runProgram(owner, kSetup, target.isEmpty() ? QStringList{} : QStringList{target});
    if (!outcome.started) return false;
    if (outcome.succeeded()) {
        if (installedInto) {
            // The result is checked for being empty before folderTest() sees it, since an empty
            // path would be resolved against the medium.
            const QString folder = installedFolder(outcome.output);
            *installedInto = !folder.isEmpty() && folderTest(folder) ? folder : QString();
        }
        return true;
    }
    // The setup's own words come first. Only when it wrote nothing to its error output does the
    // message fall back to the crash or the exit code.
    QString why = firstLine(outcome.errorOutput);
    if (why.isEmpty())
        why = outcome.crashed ? QStringLiteral("Instalační program byl násilně ukončen.")
                              : QStringLiteral("Instalační program skončil s chybou (kód %1).")
                                    .arg(outcome.exitCode);
    MsgBox(QStringLiteral("Instalace programu se nezdařila!\r\n\r\n") + why, vbCritical,
           QStringLiteral("Chyba instalace"));
    return false;
}

void cannotWrite() {
    MsgBox(QStringLiteral("Na disk nelze zapisovat! Spusťte instalaci jako správce (root)."),
           vbCritical, QStringLiteral("Chyba instalace"));
}

namespace {
// Whether a new file may be made in `folder`: asked of the system itself, since the access
// bits say nothing of read-only or special file systems, nor of root.
bool creationDenied(const QString& folder) {
    // The process id in the name keeps two running installers from using the same file.
    const QByteArray name =
        QFile::encodeName(folder + QStringLiteral("/.flavinka-%1").arg(getpid()));
    // O_EXCL makes the call fail when the name is taken, so an existing file is neither opened nor
    // deleted by the lines below.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(name.constData());
        return false;
    }
    // Only a refusal counts. A full disk or a missing folder gives false, and the callers then
    // show a different message. errno is read before any other call can change it.
    return errno == EACCES || errno == EPERM || errno == EROFS;
}
}  // namespace

// Tells after a failed write whether permissions are the reason, also for a path that does not
// exist yet.
bool deniedAt(const QString& path) {
    const QFileInfo at(path);
    // A file that may not be replaced, or the folder it would be made in.
    if (at.exists() && !at.isSymLink() && !at.isWritable()) return true;
    // Climbs to the nearest folder that exists: for /opt/a/b/c with only /opt present, it goes
    // from /opt/a/b over /opt/a to /opt and tests there. The root ends the climb in any case.
    QString folder = at.absolutePath();
    while (!QFileInfo::exists(folder) && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    return creationDenied(folder);
}

// Creates missing parents too, and also succeeds when the folder is already there. Only a refused
// write brings up a message here.
bool makeFolder(const QString& path) {
    if (QDir().mkpath(path)) return true;
    if (deniedAt(path)) cannotWrite();
    return false;
}

// True only for a complete copy. source is taken relative to the medium, while target is used as
// given; owner must have a Label1 if missingLabel is not empty.
bool contentCopy(Form& owner, const QString& source, const QString& target,
                 const CopyErrors& errors) {
    const QString from = mediumPath(source);
    // A link in place of the source would lead out of the medium: taken as no source.
    const common::CopyReport r = QFileInfo(from).isSymLink()
                                     ? common::CopyReport{common::CopyOutcome::Missing, from, {}}
                                     : copyWithProgress(from, target, true, true);
    // Failed is the one outcome that leaves the switch; the code below then finds out whether the
    // write was refused or went wrong for another reason.
    switch (r.outcome) {
        case common::CopyOutcome::Copied:
            return true;
        // No message, since the user stopped the copy himself.
        case common::CopyOutcome::Cancelled:
            return false;
        case common::CopyOutcome::Missing:
            MsgBox(QString::fromUtf8(errors.missing), errors.missingIcon,
                   QString::fromUtf8(errors.missingTitle));
            // An empty label leaves Label1 unchanged. The pointer is read without a test, so it
            // must not be null.
            if (*errors.missingLabel)
                owner.control<Label>("Label1").setCaption(QString::fromUtf8(errors.missingLabel));
            return false;
        case common::CopyOutcome::Refused:
            MsgBox(QStringLiteral("Složku nelze kopírovat do ní samotné: ") +
                       QDir::toNativeSeparators(target),
                   vbCritical, QStringLiteral("Chyba instalace"));
            return false;
        case common::CopyOutcome::Unreadable:
            MsgBox(QStringLiteral("Soubor nelze přečíst: ") + QDir::toNativeSeparators(r.failed),
                   vbCritical, QStringLiteral("Chyba instalace"));
            return false;
        case common::CopyOutcome::Failed:
            break;
    }
    // r.failed is the path that could not be written. The system's error text is added only when
    // r.error is not zero.
    if (deniedAt(r.failed))
        cannotWrite();
    else
        MsgBox(QStringLiteral("Soubor nelze zapsat: ") + QDir::toNativeSeparators(r.failed) +
                   (r.error ? " (" + common::systemErrorText(r.error) + ')' : QString()),
               vbCritical, QStringLiteral("Chyba instalace"));
    return false;
}

void chosenFolderCopy(Form& owner, const ChosenCopy& member) {
    const QString chosen =
        dialogs().existingDirectory(QString::fromUtf8(member.browserTitle), desktopOrHome());
    // An empty path means that the dialog was cancelled.
    if (chosen.isEmpty()) {
        MsgBox(QStringLiteral("Stornovali jste výběr."), vbExclamation, QStringLiteral("Storno"));
        return;
    }
    const QString shown = QDir::toNativeSeparators(chosen);
    MsgBox(QStringLiteral("Složka ") + shown +
               QStringLiteral("\r\n byla vybrána pro instalaci obrázků a textů. Čekejte prosím!"),
           vbInformation, QStringLiteral("Instalace souborů"));
    // The source folder as a whole: it lands under its own name in the chosen folder.
    const QString name = QFileInfo(QString::fromUtf8(member.source)).fileName();
    // With source "a/b" and the chosen folder "/srv/x" the target is "/srv/x/b". The source must
    // not end in a slash, as fileName() would then be empty and the content would land directly in
    // the chosen folder.
    if (!contentCopy(owner, QString::fromUtf8(member.source), chosen + '/' + name, member.errors))
        return;
    MsgBox(QStringLiteral("Obrázky a texty byly nainstalovány do: \r\n") + shown, vbInformation,
           QStringLiteral("Instalace souborů"));
    owner.control<Label>("Label1").setCaption(QString::fromUtf8(member.thanks));
}

namespace {
// Something left of a removal that we may not change.
bool removalDenied(const QString& folder) {
    // Removing a folder changes its parent, so the parent is asked first.
    if (creationDenied(QFileInfo(folder).absolutePath())) return true;
    if (!QFileInfo(folder).isWritable()) return true;
    // Hidden and system entries are included, because any of them can hold up the removal. Links
    // to folders are not followed, so the search stays inside the tree.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        // Links are passed over: isWritable() would answer for the file they point to.
        if (!entry.isSymLink() && !entry.isWritable()) return true;
    }
    return false;
}
}  // namespace

// Emptying the tree needs write access to it, and removing the tree itself needs write access to
// the program folder. A missing tree does not count as denied, so callers test first that it
// exists.
bool mayRemoveContent(const QString& programFolder) {
    return !creationDenied(programFolder) && !creationDenied(programFolder + '/' + kContentFolder);
}

bool removeContent(const QString& programFolder) {
    const QString folder = programFolder + '/' + kContentFolder;
    const QFileInfo info(folder);
    // Only a real folder at that very place: never through a link, never a file.
    const bool real = info.isDir() && !info.isSymLink();
    // removeRecursively() may fail after deleting a part; the test below then looks at what is
    // left.
    if (real && QDir(folder).removeRecursively()) return true;
    if (real && removalDenied(folder))
        cannotWrite();
    else
        MsgBox(QStringLiteral("Obrázky se nepodařilo odinstalovat!"), vbCritical,
               QStringLiteral("Chyba"));
    return false;
}

namespace {
// T must offer setCaption(), setFont() and setWordWrap(). The returned reference is what lets
// callers attach a handler or style the control further.
template <class T>
T& addPlaced(Form& w, const Placed& p) {
    auto& c = w.add<T>(p.name, p.left, p.top, p.width, p.height);
    c.setCaption(QString::fromUtf8(p.caption));
    c.setFont("Arial", p.size, p.bold);
    c.setWordWrap(true);
    return c;
}
}  // namespace

CommandButton& addButton(Form& w, const Placed& p) {
    return addPlaced<CommandButton>(w, p);
}

Label& addHint(Form& w, const Placed& p) {
    auto& l = addPlaced<Label>(w, p);
    styleOnGradient(l);
    return l;
}

// Adds the label without text; fillFooter() supplies it on load, when the year is read. It is as
// wide as the client area, so its text is centred in the window.
void addFooter(Form& w) {
    auto& footer = w.add<Label>("Label7", 0, 7800, 10455, 255);
    footer.setAlignment(vbCenter);
    footer.setFont("Arial", 8.25);
    styleOnGradient(footer);
}

void fillFooter(Form& w) {
    w.control<Label>("Label7").setCaption(footer(platform::clock().now().date().year()));
}

// Gives both installation windows the same frame. Back and site button names come from the caller,
// because each window uses the other Command names for its own buttons.
void setupInstallWindow(Form& w, const WindowFrame& frame) {
    w.setBorderStyle(BorderStyle::Fixed);
    w.setMaxButton(false);
    w.setMinButton(false);
    w.setClientSize(10455, 8055);
    w.setBackColor(QColor(0, 0, 128));
    useGradientBackground(w);

    // Reaches from 6565 to 8170, past the client height of 8055, so the picture covers the lower
    // edge completely.
    auto& band = w.add<Image>("Image1", 0, 6565, 10455, 1605);
    band.setPicture(pictureBand(toPixels(10455), toPixels(1605)));

    // The name is a contract: contentCopy() and chosenFolderCopy() write their results to Label1
    // of whichever window they are given.
    auto& result = w.add<Label>("Label1", 1080, 5280, frame.resultWidth, 735);
    result.setFont("Arial", 12, true);
    result.setAlignment(vbCenter);
    result.setWordWrap(true);
    styleOnGradient(result);

    auto& back = w.add<CommandButton>(frame.back, 480, 6000, 1815, 375);
    back.setCaption(QStringLiteral("<<- Zpět"));
    back.Click = [&w] {
        // The welcome window is shown before this one is unloaded, so a window stays open
        // throughout.
        forms().show(Welcome::kName);
        w.Unload();
    };
    w.setCancelButton(&back);

    auto& site = w.add<CommandButton>(frame.site, 2400, 6000, 5775, 375);
    site.setCaption(siteCaption());
    site.Click = [] { platform::shell().open(settings::site()); };

    auto& quit = w.add<CommandButton>("Command3", 8280, 6000, 1815, 375);
    quit.setCaption(QStringLiteral("Ukončit"));
    quit.Click = [] { app().end(); };

    addFooter(w);
    // The footer at 7800 lies within the band and has to stand above it to be seen.
    w.control<Label>("Label7").raise();
}

void loadInstallWindow(Form& w, const QString& setupButton) {
    setTopmost(w, false);
    fillFooter(w);
    // Without the setup program only its button is disabled. The window still opens, since copying
    // the pictures does not need it.
    if (!fileOnMedium(kSetup)) {
        MsgBox(QStringLiteral("Instalační soubor '") + kSetup + QStringLiteral("' nebyl nalezen"),
               vbCritical, QStringLiteral("Chyba instalace"));
        w.control<CommandButton>(setupButton).setEnabled(false);
    }
    w.centreOnScreen();
}

}  // namespace installer
