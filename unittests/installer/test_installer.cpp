/*
 * Drives the installer's welcome, local and network windows through their buttons and checks what
 * follows: dialogs shown, programs run, window states and files on disk. Each test builds a
 * Medium, which fills the fixture's folder with a tiny medium, points the default program folders
 * below it and registers the forms afresh. A test then prepares folders, scripted dialog answers
 * and fake shell results, shows a window, clicks, and reads the outcome from the fixture's fakes
 * and the file system. Preparation comes before the window is shown where the test is about what
 * the window finds at load, and after it where the test is about a medium that changes under an
 * open window.
 */
#include <unistd.h>

#include <QProcess>
#include <QtTest>

#include "installer/register.h"
#include "installer/routines.h"
#include "installer/welcome.h"
#include "support/answered_question.h"
#include "support/fixture.h"
#include "ui/forms.h"

// The installer's windows on a small medium of our own in the fixture's folder, with the two
// default program folders under a temporary root.

namespace {

using ui::CommandButton;
using ui::Label;

// The caption the local window's Label1 gets after a successful copy. The network window thanks in
// other words, so its test spells out its own text.
const QString kThanks = QStringLiteral(
    "Děkujeme, že jste se rozhodli pro FLAVINKU - Chlorovka! Přejeme hodně úspěchů při práci s "
    "programem!");
// Expected for a copy that may not write as well as for a removal that may not delete, so a change
// of this wording affects the tests of both.
const QString kRights =
    QStringLiteral("Na disk nelze zapisovat! Spusťte instalaci jako správce (root).");

// A medium in the fixture's folder and the default folders beside it.
struct Medium {
    // Must stay the first member: members are initialised in declaration order, and both folder
    // paths below are built by calling f.path(). It is also destroyed last, after the paths.
    testing::Fixture f;
    QString dir1 = f.path("root/opt/Flavinka_chlorovka");
    QString dir2 = f.path("root/home/Flavinka_chlorovka");

    // The folders behind dir1 and dir2 are only named here, not created. A test that wants a
    // default folder to be found has to make it, and one that makes none gets the behaviour
    // without a default folder. With `complete` false the environment and the forms are still
    // prepared, but the medium has no files.
    explicit Medium(bool complete = true) {
        qputenv("FLAVINKA_INSTALL_DIR_1", dir1.toUtf8());
        qputenv("FLAVINKA_INSTALL_DIR_2", dir2.toUtf8());
        // ui::forms() is reached through a global function and serves one test after another, so
        // the old registrations are dropped before the installer's forms are registered again.
        ui::forms().clearRegistrations();
        installer::registerForms(ui::forms());
        if (!complete) return;
        // These files are what the windows look for: the setup program, the manual, the update and
        // the content tree `soubory` inside the program folder. The contents "text" and "picture"
        // differ so that a test can tell by reading a target file which source it came from.
        f.writeFile("Instalace/setup", "#!/bin/sh\n");
        f.writeFile("Manuál k programu.pdf", "%PDF-1.4\n");
        f.writeFile("Aktualizace_4_0_1", "#!/bin/sh\n");
        f.writeFile("Flavinka_chlorovka/Flavinka_chlorovka", "program");
        f.writeFile("Flavinka_chlorovka/soubory/uvod.jpg", "picture");
        f.writeFile("Flavinka_chlorovka/soubory/texty/a.rtf", "text");
    }
    // The environment belongs to the whole process, so the variables would otherwise still name
    // this test's temporary folders in whatever runs next.
    ~Medium() {
        qunsetenv("FLAVINKA_INSTALL_DIR_1");
        qunsetenv("FLAVINKA_INSTALL_DIR_2");
    }
    ui::Form& show(const char* window) { return ui::forms().show(QString::fromLatin1(window)); }
    // Gives the absolute form of a path on the medium, which is the form the tests expect in the
    // fake shell's records and in the messages that name a program.
    QString medium(const QString& relative) const {
        return QFileInfo(f.path(relative)).absoluteFilePath();
    }
    // Needs at least one recorded message, because last() on an empty list is not allowed. Tests
    // call it after an action that must have said something.
    const ui::Message& last() const { return f.dialogs->messages.last(); }
    // The titles in the order the boxes appeared, so a test can compare a whole sequence of boxes
    // or ask whether one of them came up at all.
    QStringList titles() const {
        QStringList t;
        for (const ui::Message& m : f.dialogs->messages) t << m.title;
        return t;
    }
};

// A file that cannot be opened gives an empty array, the same as an empty file. The callers
// compare with non-empty contents, so a missing file still fails the comparison.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes `file` impossible to delete for anybody, root included where the file system allows;
// otherwise takes the rights of its folder. Undone by the returned call.
std::function<void()> lockAgainstRemoval(const QString& file) {
    // The immutable flag set by `chattr +i` stops deletion even for root, but not every file
    // system has it and setting it needs privileges. execute() gives the exit code, or a negative
    // value when the program cannot be started, so anything but 0 leads to the fallback below.
    if (QProcess::execute("chattr", {"+i", file}) == 0)
        return [file] { QProcess::execute("chattr", {"-i", file}); };
    // On Unix, deleting a file needs the write right on its folder, not on the file itself. The
    // fallback therefore leaves the folder readable and searchable but not writable, and the
    // returned call gives the owner the write right back so the temporary folder can be cleaned
    // up.
    const QString folder = QFileInfo(file).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    return [folder] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus `_data` supplies
// its rows, which QFETCH reads by column name. QCOMPARE and QVERIFY return from the function when
// they fail, so the lines after a failed check do not run. That matters wherever a test has
// something to undo.
class Installer : public QObject {
    Q_OBJECT
  private slots:
    // The two rows differ only in the administrator flag. The system's name is the same in both,
    // so the expected lines differ just by the words "jako správce".
    void welcomeShowsVersionRightsAndSystem_data() {
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<QString>("line");
        QTest::newRow("root") << true
                              << "Spuštěno jako správce v OS: Debian GNU/Linux 12 (bookworm)";
        QTest::newRow("user") << false << "Spuštěno v OS: Debian GNU/Linux 12 (bookworm)";
    }
    void welcomeShowsVersionRightsAndSystem() {
        QFETCH(bool, administrator);
        QFETCH(QString, line);
        Medium m;
        // Set before the window is shown, because the label is read straight after the load and
        // nothing in between would make the window ask for the rights again.
        m.f.fakes.system->administrator = administrator;
        ui::Form& w = m.show("Form2");
        QCOMPARE(w.control<Label>("Label2").Caption(), line);
        QCOMPARE(w.control<Label>("Label1").Caption(), QStringLiteral("Verze programu: 4.0.1"));
        QVERIFY(w.control<Label>("Label7").Caption().endsWith(
            "2006-2026 - FLAVINKA - CHLOROVKA -'Program od učitele pro žáky a učitele...'"));
        // Staying on top belongs to the welcome window alone; the test that goes on to the two
        // installation windows checks that they lack this flag.
        QVERIFY(w.window()->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(m.f.dialogs->messages.isEmpty());
    }

    // An empty `missing` means that nothing is taken from the medium. The two single-file rows
    // show that the buttons are independent: without the manual only Command6 goes grey, without
    // the update only Command5.
    void welcomeButtonsFollowTheMedium_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("update");
        QTest::newRow("all there") << QString() << true << true;
        QTest::newRow("no manual") << "Manuál k programu.pdf" << false << true;
        QTest::newRow("no update") << "Aktualizace_4_0_1" << true << false;
    }
    void welcomeButtonsFollowTheMedium() {
        QFETCH(QString, missing);
        QFETCH(bool, manual);
        QFETCH(bool, update);
        Medium m;
        // The file goes before the window is shown, since this test is about the state chosen at
        // load. A file that disappears later is the subject of updateGoneAtTheClickIsSaid.
        if (!missing.isEmpty()) m.f.removeFile(missing);
        ui::Form& w = m.show("Form2");
        QCOMPARE(w.control<CommandButton>("Command6").isEnabled(), manual);
        QCOMPARE(w.control<CommandButton>("Command5").isEnabled(), update);
        // The click is made in each row, also on the disabled button of "no manual", but what the
        // shell opened is compared only where the manual exists.
        w.control<CommandButton>("Command6").click();
        if (manual)
            QCOMPARE(m.f.fakes.shell->opened, QStringList{m.medium("Manuál k programu.pdf")});
    }

    // The update runs by its absolute path, without arguments, with the window disabled; its
    // end is announced only when it ran.
    void updateRunsAndWaits_data() {
        // In "cancel" the question is the only box, so the last title is the question's own,
        // "AKTUALIZACE". In "cannot start" `runs` is 1 although nothing ran, because the fake
        // shell records the attempt before the failure is reported to the user.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("lastTitle");
        QTest::newRow("ok") << int(ui::vbOK) << true << 1 << "Konec aktualizace";
        QTest::newRow("cancel") << int(ui::vbCancel) << true << 0 << "AKTUALIZACE";
        QTest::newRow("cannot start") << int(ui::vbOK) << false << 1 << "Chyba instalace";
    }
    void updateRunsAndWaits() {
        QFETCH(int, answer);
        QFETCH(bool, starts);
        QFETCH(int, runs);
        QFETCH(QString, lastTitle);
        Medium m;
        ui::Form& w = m.show("Form2");
        // Filled in from inside the fake run, the only moment at which the window should be
        // disabled. Once click() has returned the window is enabled again, and looking then would
        // prove nothing about the time of the run.
        bool disabled = false;
        m.f.fakes.shell->runResult = starts;
        m.f.fakes.shell->whileRunning = [&](const auto&) { disabled = !w.window()->isEnabled(); };
        // Scripted answers are used in order, so this single one goes to the question asked before
        // the update is run.
        m.f.dialogs->answers = {answer};
        w.control<CommandButton>("Command5").click();
        QCOMPARE(m.f.fakes.shell->waited.size(), runs);
        // The guard keeps `waited[0]` from being read in the "cancel" row, where the list is
        // empty.
        if (runs) {
            QCOMPARE(m.f.fakes.shell->waited[0].program, m.medium("Aktualizace_4_0_1"));
            QVERIFY(m.f.fakes.shell->waited[0].arguments.isEmpty());
        }
        // For "ok" this expects true; for "cancel" `runs` is 0 and for "cannot start" `starts` is
        // false, so both expect that the callback never saw a disabled window. The next check then
        // wants the window usable again in all three rows.
        QCOMPARE(disabled, starts && runs > 0);
        QVERIFY(w.window()->isEnabled());
        QCOMPARE(m.last().title, lastTitle);
        if (!starts)
            QCOMPARE(m.last().text, "Program " + m.medium("Aktualizace_4_0_1") + " nelze spustit!");
        // Read it as an implication: if the end of the update was announced, the program must have
        // started. It looks through all titles, not just the last, so an early announcement
        // followed by an error box would fail too.
        QVERIFY(!m.titles().contains("Konec aktualizace") || starts);
    }

    // The button was enabled at load while the file was still there, so the click itself has to
    // look again. The user is told that the file is gone, and the shell is not asked to run
    // anything.
    void updateGoneAtTheClickIsSaid() {
        Medium m;
        ui::Form& w = m.show("Form2");
        m.f.removeFile("Aktualizace_4_0_1");
        w.control<CommandButton>("Command5").click();
        QCOMPARE(m.last().text, QStringLiteral("Aktualizační soubor nebyl nalezen!"));
        QCOMPARE(m.last().title, QStringLiteral("AKTUALIZACE"));
        QVERIFY(m.f.fakes.shell->waited.isEmpty());
    }

    // The button that leads back has a different name in each window, Command4 in the local one
    // and Command5 in the network one, hence the third column.
    void welcomeLeadsToTheInstallationsAndBack_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("back");
        QTest::newRow("local") << "Command1"
                               << "Form1"
                               << "Command4";
        QTest::newRow("network") << "Command2"
                                 << "Form3"
                                 << "Command5";
    }
    void welcomeLeadsToTheInstallationsAndBack() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, back);
        Medium m;
        m.show("Form2").control<CommandButton>(button).click();
        // The list of loaded forms is compared only after the pending work of the change of
        // windows is done. The comparison is exact, so it also shows that the welcome window was
        // unloaded and not just covered by the next one.
        testing::settle();
        QCOMPARE(ui::forms().loaded(), QStringList{window});
        ui::Form& w = *ui::forms().find(window);
        QVERIFY(!(w.window()->windowFlags() & Qt::WindowStaysOnTopHint));
        // The way back has to be the form's cancel button as well, so that cancelling the window
        // and pressing the button mean the same thing.
        QCOMPARE(w.cancelButton(), &w.control<CommandButton>(back));
        w.control<CommandButton>(back).click();
        testing::settle();
        QCOMPARE(ui::forms().loaded(), QStringList{"Form2"});
        QVERIFY(m.f.dialogs->messages.isEmpty());
    }

    void closeBoxAndQuitEndTheInstaller_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("welcome") << "Form2";
        QTest::newRow("local") << "Form1";
        QTest::newRow("network") << "Form3";
    }
    // Each window is ended twice, once by its quit button and once as a user closing it. The
    // fixture's application only counts the requests, so the process lives on and the count goes
    // from 1 to 2.
    void closeBoxAndQuitEndTheInstaller() {
        QFETCH(QString, window);
        Medium m;
        ui::Form& w = ui::forms().show(window);
        w.control<CommandButton>("Command3").click();
        QCOMPARE(m.f.app->endCount(), 1);
        // The window is asked for again here instead of going on with `w`, since the quit before
        // may have ended that form's life. Unload() returning true means that the form did not
        // refuse to close.
        QVERIFY(ui::forms().show(window).Unload(ui::CloseReason::User));
        QCOMPARE(m.f.app->endCount(), 2);
        QVERIFY(m.f.dialogs->messages.isEmpty());
    }

    // What each installation window offers follows the medium at its load.
    void installationButtonsFollowTheMedium_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QStringList>("disabled");
        QTest::newRow("local, all there") << "Form1" << QString() << QStringList();
        QTest::newRow("local, no setup") << "Form1"
                                         << "Instalace" << QStringList{"Command1"};
        QTest::newRow("local, no content")
            << "Form1"
            << "Flavinka_chlorovka/soubory" << QStringList{"Command2"};
        QTest::newRow("network, all there") << "Form3" << QString() << QStringList();
        QTest::newRow("network, no setup") << "Form3"
                                           << "Instalace" << QStringList{"Command2"};
        QTest::newRow("network, no content")
            << "Form3"
            << "Flavinka_chlorovka/soubory" << QStringList{"Command1"};
        QTest::newRow("network, no program folder")
            << "Form3"
            << "Flavinka_chlorovka" << QStringList{"Command1", "Command6"};
    }
    void installationButtonsFollowTheMedium() {
        QFETCH(QString, window);
        QFETCH(QString, missing);
        QFETCH(QStringList, disabled);
        Medium m;
        // Whole folders are removed, so taking "Instalace" away takes the setup program inside it
        // too.
        if (!missing.isEmpty()) QDir(m.f.path(missing)).removeRecursively();
        ui::Form& w = ui::forms().show(window);
        // Command6 is compared in Form3 only. In Form1 a button of the same name removes installed
        // content and depends on the default folders, not on the medium.
        for (const char* b : {"Command1", "Command2", "Command6"})
            if (w.hasControl(b) && (window == "Form3" || QString(b) != "Command6"))
                QCOMPARE(w.control<CommandButton>(b).isEnabled(),
                         !disabled.contains(QString::fromLatin1(b)));
        const bool noSetup = missing == "Instalace";
        // Of the missing parts only the setup program is announced at load. A missing content tree
        // or program folder just greys its buttons, so those rows expect no message.
        QCOMPARE(m.f.dialogs->messages.size(), noSetup ? 1 : 0);
        if (noSetup) {
            QCOMPARE(m.last().text,
                     QStringLiteral("Instalační soubor 'Instalace/setup' nebyl nalezen"));
            QCOMPARE(m.last().title, QStringLiteral("Chyba instalace"));
        }
    }

    // Only the first default folder that holds the content tree offers its removal.
    void removalButtonOfTheFirstFolder_data() {
        // Command6 stands for the first default folder and Command8 for the second. With content
        // in both, only Command6 is expected; an empty `shown` matches neither button.
        QTest::addColumn<bool>("in1");
        QTest::addColumn<bool>("in2");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << false << false << QString();
        QTest::newRow("first") << true << false << "Command6";
        QTest::newRow("second") << false << true << "Command8";
        QTest::newRow("both") << true << true << "Command6";
    }
    void removalButtonOfTheFirstFolder() {
        QFETCH(bool, in1);
        QFETCH(bool, in2);
        QFETCH(QString, shown);
        Medium m;
        // Creating `soubory` makes the default folder above it as well. An empty tree is enough
        // here, since the offer depends on the folder being there and not on its contents.
        if (in1) QDir().mkpath(m.dir1 + "/soubory");
        if (in2) QDir().mkpath(m.dir2 + "/soubory");
        ui::Form& w = m.show("Form1");
        // isVisible() is true only when the window around the button is visible too, so without
        // this call a rightly offered button could be reported as hidden.
        w.Show();
        for (const QString b : {"Command6", "Command8"})
            QCOMPARE(w.control<CommandButton>(b).isVisible(), b == shown);
    }

    // Install runs the setup program, then copies the content tree into the first default
    // folder that exists, after the question that names it.
    void installCopiesIntoTheFirstDefaultFolder_data() {
        // `install` chooses the button: Command1 runs the setup program before copying, Command2
        // only copies again. The default folders are made empty, so no file is in the way and no
        // question about replacing interrupts the copy.
        QTest::addColumn<bool>("make1");
        QTest::addColumn<bool>("make2");
        QTest::addColumn<bool>("install");
        QTest::newRow("install, both") << true << true << true;
        QTest::newRow("install, second") << false << true << true;
        QTest::newRow("reinstall, first") << true << false << false;
        QTest::newRow("reinstall, second") << false << true << false;
    }
    void installCopiesIntoTheFirstDefaultFolder() {
        QFETCH(bool, make1);
        QFETCH(bool, make2);
        QFETCH(bool, install);
        Medium m;
        if (make1) QDir().mkpath(m.dir1);
        if (make2) QDir().mkpath(m.dir2);
        // The first folder wins whenever it exists. In "install, both" this gives dir1 although
        // dir2 is there too, while in the two "second" rows only dir2 exists. The fake setup
        // program says nothing about where it installed, so the default folders decide.
        const QString into = make1 ? m.dir1 : m.dir2;
        ui::Form& w = m.show("Form1");
        w.control<CommandButton>(install ? "Command1" : "Command2").click();
        QCOMPARE(m.f.fakes.shell->waited.size(), install ? 1 : 0);
        if (install) QCOMPARE(m.f.fakes.shell->waited[0].program, m.medium("Instalace/setup"));
        // Exactly two boxes, the question and the success message. A setup program that ended well
        // is not announced by a box of its own.
        QCOMPARE(m.f.dialogs->messages.size(), 2);
        const QString asked =
            install ? QStringLiteral(
                          "Po úspěšné instalaci programu následuje instalace "
                          "samotných obrázků a textů do ")
                    : QStringLiteral("Proběhne přeinstalace samotných obrázků a textů do ");
        QCOMPARE(m.f.dialogs->messages[0].text, asked + into);
        QCOMPARE(m.f.dialogs->messages[0].title, QStringLiteral("Instalace souborů"));
        QCOMPARE(m.f.dialogs->messages[0].buttons(), int(ui::vbOKCancel));
        QCOMPARE(m.last().text, QStringLiteral("HOTOVO! Soubory byly úspěšně nainstalovány."));
        QCOMPARE(read(into + "/soubory/texty/a.rtf"), QByteArray("text"));
        QCOMPARE(read(into + "/soubory/uvod.jpg"), QByteArray("picture"));
        // The tree must land as `soubory` directly in the program folder. Copying the source
        // folder into an existing `soubory` would nest it one level too deep, and this catches it.
        QVERIFY(!QFileInfo::exists(into + "/soubory/soubory"));
        if (make1 && make2) QVERIFY(!QFileInfo::exists(m.dir2 + "/soubory"));
        QCOMPARE(w.control<Label>("Label1").Caption(), kThanks);
    }

    void cancelledQuestionCopiesNothing() {
        Medium m;
        QDir().mkpath(m.dir1);
        ui::Form& w = m.show("Form1");
        // A caption of the test's own makes an untouched label recognisable: if the cancelled
        // action cleared or rewrote it, the comparison below would fail, whereas a label that
        // starts empty could hide the clearing.
        w.control<Label>("Label1").setCaption("před");
        m.f.dialogs->answers = {ui::vbCancel};
        w.control<CommandButton>("Command2").click();
        QVERIFY(!QFileInfo::exists(m.dir1 + "/soubory"));
        QCOMPARE(w.control<Label>("Label1").Caption(), QStringLiteral("před"));
        QCOMPARE(m.f.dialogs->messages.size(), 1);
    }

    // A setup program that cannot start, or that ends with a failure, ends the action: no
    // question, no copy, no success message; the box says why.
    void failedSetupEndsTheAction_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("crashed");
        QTest::addColumn<QString>("errorOutput");
        QTest::addColumn<QString>("why");  // after the failure line; empty: cannot start
        // Both windows must treat a failed setup alike, so the same four outcomes are produced for
        // each of them; only the window and its setup button differ.
        const struct {
            const char* name;
            const char* button;
        } windows[] = {{"Form1", "Command1"}, {"Form3", "Command2"}};
        for (const auto& w : windows) {
            const QString window = QString::fromLatin1(w.name);
            const QString row = window == "Form1" ? "local, " : "network, ";
            QTest::newRow(qPrintable(row + "cannot start"))
                << window << w.button << false << 0 << false << ""
                << "";
            // Only the first line with text is shown, trimmed. The output begins with an empty
            // line, which is skipped; the next loses its two leading spaces and ends at the line
            // break after "/a". The rest, "b" and "další", is not shown.
            QTest::newRow(qPrintable(row + "its first error line"))
                << window << w.button << true << 1 << false
                << QStringLiteral(
                       "\n  Cílová složka nesmí obsahovat konec řádku: /a\nb  \r\ndalší\n")
                << QStringLiteral("Cílová složka nesmí obsahovat konec řádku: /a");
            QTest::newRow(qPrintable(row + "no error output"))
                << window << w.button << true << 2 << false << ""
                << QStringLiteral("Instalační program skončil s chybou (kód 2).");
            // The exit code is 0 here, which alone would look like success, so the crash flag has
            // to be considered as well.
            QTest::newRow(qPrintable(row + "killed"))
                << window << w.button << true << 0 << true << ""
                << QStringLiteral("Instalační program byl násilně ukončen.");
        }
    }
    void failedSetupEndsTheAction() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(bool, starts);
        QFETCH(int, exitCode);
        QFETCH(bool, crashed);
        QFETCH(QString, errorOutput);
        QFETCH(QString, why);
        Medium m;
        // A default folder is present, so the local window would have a place to copy to. Without
        // it, the later check that nothing was copied would pass for the wrong reason.
        QDir().mkpath(m.dir1);
        m.f.dialogs->folderAnswers = {m.f.path("root/server")};  // the network's shared folder
        m.f.fakes.shell->runResult = starts;
        m.f.fakes.shell->exitCode = exitCode;
        m.f.fakes.shell->crashed = crashed;
        m.f.fakes.shell->errorOutput = errorOutput;
        ui::Form& w = ui::forms().show(window);
        w.control<CommandButton>(button).click();
        QCOMPARE(m.f.dialogs->messages.size(), 1);
        // Two kinds of failure have two texts: a program that started and failed gets the general
        // line, an empty line and the reason from `why`; one that could not start is named by its
        // absolute path.
        QCOMPARE(m.last().text, starts
                                    ? "Instalace programu se nezdařila!\r\n\r\n" + why
                                    : "Program " + m.medium("Instalace/setup") + " nelze spustit!");
        QCOMPARE(m.last().title, QStringLiteral("Chyba instalace"));
        QCOMPARE(m.last().icon(), int(ui::vbCritical));
        QVERIFY(!QFileInfo::exists(m.dir1 + "/soubory"));
        // The window is disabled while a program runs, so the failing ways out must enable it
        // again, or the user could not try once more or leave.
        QVERIFY(w.window()->isEnabled());
        QVERIFY(w.control<Label>("Label1").Caption().isEmpty());
    }

    // A1 asks for the shared folder and runs the setup program into it; a cancelled choice
    // runs nothing.
    void networkSetupGoesIntoTheChosenFolder_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void networkSetupGoesIntoTheChosenFolder() {
        QFETCH(bool, chosen);
        Medium m;
        const QString shared = m.f.path("root/server/Flavinka");
        QDir().mkpath(shared);
        // When nothing is scripted, the folder dialog counts as cancelled. The same holds in the
        // other tests that leave folderAnswers empty.
        if (chosen) m.f.dialogs->folderAnswers = {shared};
        m.show("Form3").control<CommandButton>("Command2").click();
        QCOMPARE(m.f.dialogs->folderRequests.size(), 1);
        QCOMPARE(m.f.dialogs->folderRequests[0].title,
                 QStringLiteral("Vyberte sdílené umístění na serveru."));
        QCOMPARE(m.f.dialogs->messages.size(), 1);
        if (!chosen) {
            QVERIFY(m.f.fakes.shell->waited.isEmpty());
            QCOMPARE(m.last().text, QStringLiteral("Stornovali jste výběr."));
            QCOMPARE(m.last().title, QStringLiteral("Storno"));
            // The cancelled row ends here, because the checks below read `waited[0]`, which does
            // not exist when nothing was run.
            return;
        }
        QCOMPARE(m.f.fakes.shell->waited.size(), 1);
        QCOMPARE(m.f.fakes.shell->waited[0].program, m.medium("Instalace/setup"));
        // The chosen folder is handed over as a single argument, so a path with spaces would not
        // be split.
        QCOMPARE(m.f.fakes.shell->waited[0].arguments, QStringList{shared});
        QCOMPARE(m.last().text, QStringLiteral("Pokračujte instalací samotných obrázků a textů - "
                                               "vyberte adresář, kde jste program instalovali."));
        QCOMPARE(m.last().title, QStringLiteral("Instalace souborů"));
        QVERIFY(!QFileInfo::exists(shared + "/soubory"));  // the content comes by A2
    }

    // Install copies the content tree into the folder the setup program says it installed
    // into, even when a default folder looked in first exists; without such a word, or when
    // the folder named is not there, into the first default folder that exists.
    void installCopiesWhereTheSetupSaid_data() {
        // The folder names are placeholders because the temporary paths are not known yet when the
        // rows are made. The third folder is none of the defaults, and only the setup program's
        // output can lead there.
        QTest::addColumn<QString>("output");  // "DIR2", "ELSEWHERE": those folders
        QTest::addColumn<QString>("into");
        QTest::newRow("the usual folder, the system-wide one there too")
            << "Program byl nainstalován do složky DIR2\n"
            << "DIR2";
        // The sentence has to be found behind other output and in front of an empty line, so
        // neither the first nor the last line of the output can simply be taken.
        QTest::newRow("a folder of its own, after other output")
            << "kopíruji...\nProgram byl nainstalován do složky ELSEWHERE\n\n"
            << "ELSEWHERE";
        QTest::newRow("nothing said") << ""
                                      << "DIR1";
        // With the placeholder replaced, the output names a subfolder "není" that the test does
        // not make. The announced folder is therefore passed over and the first default folder is
        // used.
        QTest::newRow("a folder that is not there")
            << "Program byl nainstalován do složky ELSEWHERE/není\n"
            << "DIR1";
        // A relative path would depend on the current folder of the process, so it is ignored like
        // a missing folder, and the copy goes to DIR1.
        QTest::newRow("a relative folder") << "Program byl nainstalován do složky soubory\n"
                                           << "DIR1";
    }
    void installCopiesWhereTheSetupSaid() {
        QFETCH(QString, output);
        QFETCH(QString, into);
        Medium m;
        // The space in "Moje programy" is deliberate for the test's value: the folder has to be
        // read up to the end of the line, not up to the first blank.
        const QString elsewhere = m.f.path("root/Moje programy/Flavinka");
        for (const QString& d : {m.dir1, m.dir2, elsewhere}) QDir().mkpath(d);
        // Works on its own copy of the text, because replace() changes the string it is called on.
        // It serves the output and the expected folder alike, so both end up with the same real
        // path.
        const auto place = [&](QString text) {
            return text.replace("DIR1", m.dir1)
                .replace("DIR2", m.dir2)
                .replace("ELSEWHERE", elsewhere);
        };
        m.f.fakes.shell->output = place(output);
        into = place(into);
        ui::Form& w = m.show("Form1");
        w.Show();
        w.control<CommandButton>("Command1").click();
        // The question has to name the folder from the output already, which means that the output
        // is evaluated before the user is asked and not just before the copying.
        QCOMPARE(m.f.dialogs->messages[0].text,
                 "Po úspěšné instalaci programu následuje instalace samotných obrázků a textů "
                 "do " +
                     into);
        QCOMPARE(m.last().text, QStringLiteral("HOTOVO! Soubory byly úspěšně nainstalovány."));
        // All three folders exist, so this checks both that the copy reached the right one and
        // that the other two were left alone.
        for (const QString& d : {m.dir1, m.dir2, elsewhere})
            QCOMPARE(QFileInfo::exists(d + "/soubory/uvod.jpg"), d == into);
        // The removal offers the copy just made.
        const QString button = into == m.dir1 ? "Command6" : "Command8";
        // Command8 serves the second default folder and also a folder outside the defaults. For
        // ELSEWHERE it must be Command8 that shows, and its question below must name the folder
        // just filled, not dir2.
        for (const QString b : {"Command6", "Command8"})
            QCOMPARE(w.control<CommandButton>(b).isVisible(), b == button);
        // Only the wording of the question is of interest, so the removal is declined and the copy
        // stays.
        m.f.dialogs->answers = {ui::vbNo};
        w.control<CommandButton>(button).click();
        QCOMPARE(m.last().text,
                 "Opravdu chcete odinstalovat obrázky a texty k programu z "
                 "umístění " +
                     into + "/soubory ?");
    }

    // A user who may not remove the system-wide copy is offered the one of the home folder;
    // when none may be removed, the first, whose removal says that rights are missing.
    void removalOffersTheCopyTheUserMayRemove_data() {
        // The first folder holds a copy in both rows and is closed to the user in both; only the
        // second folder's copy comes and goes.
        QTest::addColumn<bool>("in2");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the home folder's copy") << true << "Command8";
        QTest::newRow("only the system-wide copy") << false << "Command6";
    }
    void removalOffersTheCopyTheUserMayRemove() {
        QFETCH(bool, in2);
        QFETCH(QString, shown);
        Medium m;
        // The content trees have to be made before the lock, since nothing can be created in the
        // first folder once it is closed.
        QDir().mkpath(m.dir1 + "/soubory");
        if (in2) QDir().mkpath(m.dir2 + "/soubory");
        // Nobody may change the system-wide folder, root included where the file system
        // allows; else only its owner, and then the test must not run as root.
        std::function<void()> undo;
        // On a folder the immutable flag forbids adding and removing entries, so `soubory` inside
        // it cannot be deleted even by root.
        if (QProcess::execute("chattr", {"+i", m.dir1}) == 0) {
            undo = [&m] { QProcess::execute("chattr", {"-i", m.dir1}); };
        } else {
            // Permission bits do not hold root back, so with them alone the condition this test
            // depends on could not be produced.
            if (geteuid() == 0) QSKIP("no folder is closed to root here");
            QFile::setPermissions(m.dir1, QFile::ReadOwner | QFile::ExeOwner);
            undo = [&m] {
                QFile::setPermissions(m.dir1,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            };
        }
        // Confirms that the lock took effect in the installer's own judgement, on which the choice
        // of the button rests. Otherwise the rest would test an ordinary removable copy.
        QVERIFY(!installer::mayRemoveContent(m.dir1));
        ui::Form& w = m.show("Form1");
        w.Show();
        // What the window shows and whether the copy stayed are noted first and compared after
        // undo(). A failing comparison returns at once, and made earlier it would leave the folder
        // locked and the temporary tree impossible to clear.
        QStringList visible;
        for (const QString b : {"Command6", "Command8"})
            if (w.control<CommandButton>(b).isVisible()) visible << b;
        // The removal is tried only where the closed copy is the one offered; with a second copy
        // Command6 is hidden.
        if (!in2) w.control<CommandButton>("Command6").click();
        const bool stayed = QFileInfo::exists(m.dir1 + "/soubory");
        undo();
        QCOMPARE(visible, QStringList{shown});
        QVERIFY(stayed);
        if (!in2) QCOMPARE(m.last().text, kRights);
    }

    // No default folder after setup: OK ends the installer, Cancel leads to the folder browser.
    void installWithoutDefaultFolder_data() {
        // The answers work against first expectation: OK accepts the notice and ends the
        // installer, while Cancel goes on to choosing a folder by hand.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("ok") << int(ui::vbOK) << true;
        QTest::newRow("cancel") << int(ui::vbCancel) << false;
    }
    void installWithoutDefaultFolder() {
        QFETCH(int, answer);
        QFETCH(bool, ends);
        Medium m;
        // Lies outside both default folders, which are not created in this test, so content found
        // in it can only have come through the folder dialog.
        const QString chosen = m.f.path("root/elsewhere");
        QDir().mkpath(chosen);
        m.f.dialogs->answers = {answer};
        m.f.dialogs->folderAnswers = {chosen};
        ui::Form& w = m.show("Form1");
        w.control<CommandButton>("Command1").click();
        QCOMPARE(m.f.dialogs->messages[0].title, QStringLiteral(".:Instalace programu:."));
        QVERIFY(m.f.dialogs->messages[0].text.startsWith("UPOZORNĚNÍ:\r\n"));
        QCOMPARE(m.f.app->ended(), ends);
        QCOMPARE(QFileInfo::exists(chosen + "/soubory/texty/a.rtf"), !ends);
        // After the installer has ended, no folder request and no further message exist, so the
        // checks below would read past the end of those lists.
        if (ends) return;
        QCOMPARE(m.f.dialogs->folderRequests[0].title,
                 QStringLiteral("Vyber složku s programem FLAVINKA."));
        // The order matters to the user: the notice about the missing folder, the request to
        // choose one, the announcement that copying begins, and the confirmation with the folder's
        // name.
        QCOMPARE(m.titles(), (QStringList{".:Instalace programu:.", "Instalace souborů",
                                          "Instalace souborů", "Instalace souborů"}));
        QCOMPARE(m.f.dialogs->messages[1].text,
                 QStringLiteral("Vyberte adresář, kde jste instalovali program pro zkopírování "
                                "obrázků a textů..."));
        QCOMPARE(m.f.dialogs->messages[2].text,
                 "Složka " + chosen +
                     "\r\n byla vybrána pro instalaci obrázků a textů. Čekejte prosím!");
        QCOMPARE(m.last().text, "Obrázky a texty byly nainstalovány do: \r\n" + chosen);
        QCOMPARE(w.control<Label>("Label1").Caption(), kThanks);
    }

    void cancelledFolderChoiceCopiesNothing() {
        Medium m;
        ui::Form& w = m.show("Form1");
        // Neither default folder exists, so this button goes to the folder dialog. No folder is
        // scripted, which counts as a cancelled choice.
        w.control<CommandButton>("Command2").click();
        QCOMPARE(m.last().text, QStringLiteral("Stornovali jste výběr."));
        QCOMPARE(m.last().title, QStringLiteral("Storno"));
        QCOMPARE(m.last().icon(), int(ui::vbExclamation));
        QCOMPARE(w.control<Label>("Label1").Caption(), QString());
    }

    // The two network ways into folders the user picks: A2 brings the content tree, B the
    // whole program folder.
    void networkWaysCopyIntoTheChosenFolder_data() {
        // `landed` tells the two ways apart. A2 expects that the user chose the program folder, so
        // `soubory` goes right into it; B expects a shared location and puts `Flavinka_chlorovka`
        // with the tree inside it.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("landed");
        QTest::newRow("A2") << "Command1"
                            << "Vyberte složku s programem Flavinka_chlorovka."
                            << "soubory/texty/a.rtf";
        QTest::newRow("B") << "Command6"
                           << "Vyberte sdílené umístění na serveru."
                           << "Flavinka_chlorovka/soubory/texty/a.rtf";
    }
    void networkWaysCopyIntoTheChosenFolder() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, landed);
        Medium m;
        const QString shared = m.f.path("root/server/sdilene");
        QDir().mkpath(shared);
        m.f.dialogs->folderAnswers = {shared};
        ui::Form& w = m.show("Form3");
        w.control<CommandButton>(button).click();
        QCOMPARE(m.f.dialogs->folderRequests[0].title, title);
        QCOMPARE(read(shared + "/" + landed), QByteArray("text"));
        QCOMPARE(w.control<Label>("Label1").Caption(),
                 QStringLiteral("Děkujeme, že jste se rozhodli pro program FLAVINKA - Chlorovka! "
                                "Přejeme hodně úspěchů při Vaší práci!"));
        // Both ways only copy files. The setup program belongs to the third button of this window,
        // Command2.
        QVERIFY(m.f.fakes.shell->waited.isEmpty());
    }

    // The source gone after the load: each window's own answer, and no success message.
    void missingSourceAtTheClick_data() {
        // The local window also puts an instruction into its label, asking the user to choose the
        // folder by hand; the network window leaves the label empty.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("local default folder")
            << "Form1"
            << "Command2"
            << "Zdrojový adresář s obrázky nelze najít!"
            << "Sami vyberte umístění složky programu Flavinka_chlorovka, kde jste ji "
               "instalovali, aby bylo možné zkopírovat zbývající soubory!";
        QTest::newRow("network A2")
            << "Form3"
            << "Command1"
            << "Zdrojový instalační adresář s texty a obrázky nelze najít!" << QString();
    }
    void missingSourceAtTheClick() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, label);
        Medium m;
        // One folder serves both rows: the local window finds it as the first default folder, and
        // the network window gets it as the scripted choice.
        QDir().mkpath(m.dir1);
        m.f.dialogs->folderAnswers = {m.dir1};
        ui::Form& w = ui::forms().show(window);
        // Removed only after the window was shown, so that the button was enabled at load and the
        // copy meets the missing source by itself.
        QDir(m.f.path("Flavinka_chlorovka/soubory")).removeRecursively();
        w.control<CommandButton>(button).click();
        QCOMPARE(m.last().text, text);
        // Joins the texts of all boxes, so a success message shown before the error would be found
        // as well.
        QVERIFY(!m.f.dialogs->texts().join('|').contains("HOTOVO"));
        QCOMPARE(w.control<Label>("Label1").Caption(), label);
    }

    // Files already in the program folder are asked for; "Ne" keeps each one.
    void replacingIsAskedFor() {
        Medium m;
        QDir().mkpath(m.dir1 + "/soubory/texty");
        QFile f(m.dir1 + "/soubory/texty/a.rtf");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("mine");
        // Closing writes the buffered text to the disk; the copy, and read() after it, would
        // otherwise not be sure to meet "mine" there.
        f.close();
        m.f.dialogs->answers = {ui::vbOK, 2};  // the question, then "Ne"
        m.show("Form1").control<CommandButton>("Command2").click();
        // One question, because only a.rtf is in the way. The picture has no counterpart in the
        // target and is copied without asking, even though the answer to the question was no.
        QCOMPARE(m.f.dialogs->choices.size(), 1);
        QCOMPARE(read(m.dir1 + "/soubory/texty/a.rtf"), QByteArray("mine"));
        QCOMPARE(read(m.dir1 + "/soubory/uvod.jpg"), QByteArray("picture"));
    }

    // The copy into a folder that holds the content already, with the question a real box
    // answered by the mouse after 700 ms: the question is in front and alone (no progress box
    // over it), takes the click, and the copy goes on with the answer to its success message.
    void aFilledFolderIsAnsweredAndCopied_data() {
        // Each entry of `presses` is the button for one question, in order. "Ano" then "Ne" ends
        // with the medium's text and the user's own picture, so the file in the subfolder `texty`
        // is asked about before the picture beside that subfolder.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("picture");
        const QStringList all = {QString::fromUtf8("Ano všem")};
        const QStringList eachNo = {"Ne", "Ne"};
        const QStringList yesNo = {"Ano", "Ne"};
        QTest::newRow("repair, Ano všem") << "Form1" << "Command2" << all << QByteArray("text")
                                          << QByteArray("picture");
        QTest::newRow("repair, Ne") << "Form1" << "Command2" << eachNo << QByteArray("mine")
                                    << QByteArray("my picture");
        QTest::newRow("A2, Ano všem") << "Form3" << "Command1" << all << QByteArray("text")
                                      << QByteArray("picture");
        QTest::newRow("A2, Ano and Ne") << "Form3" << "Command1" << yesNo << QByteArray("text")
                                        << QByteArray("my picture");
    }
    void aFilledFolderIsAnsweredAndCopied() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QStringList, presses);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, picture);
        Medium m;
        // Takes the place of the fixture's dialogs, so from here on the messages and choices are
        // recorded in `questions`, and the checks below read them there and not in m.f.dialogs. It
        // has to be in place before the click.
        auto questions = std::make_shared<testing::AnsweredQuestions>();
        questions->presses = presses;
        ui::setDialogs(questions);
        // Writes through the fixture into the folder that dir1 names. Both files of the medium get
        // a counterpart with different contents, so each can raise a question and each result
        // shows which side won.
        m.f.writeFile("root/opt/Flavinka_chlorovka/soubory/uvod.jpg", "my picture");
        m.f.writeFile("root/opt/Flavinka_chlorovka/soubory/texty/a.rtf", "mine");
        questions->answers = {ui::vbOK};  // "Proběhne přeinstalace ..."
        // Used only by the network rows; the local window finds the same folder as its first
        // default.
        questions->folderAnswers = {m.dir1};
        ui::Form& w = m.show(window.toLatin1().constData());
        auto& b = w.control<CommandButton>(button);
        // A real mouse event goes through the window's event handling, unlike a direct call of
        // click(), which suits a test about a box that must be reachable with the mouse.
        QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
        // "Ano všem" settles the remaining files too, so one question is enough; otherwise each of
        // the two existing files brings its own.
        const int asked = presses.contains(QString::fromUtf8("Ano všem")) ? 1 : 2;
        QCOMPARE(questions->inFront, QList<bool>(asked, true));
        QCOMPARE(questions->choices.size(), asked);
        QCOMPARE(read(m.dir1 + "/soubory/texty/a.rtf"), text);
        QCOMPARE(read(m.dir1 + "/soubory/uvod.jpg"), picture);
        QVERIFY(questions->messages.last().text.startsWith(
            window == "Form1" ? QStringLiteral("HOTOVO! Soubory byly úspěšně nainstalovány.")
                              : QStringLiteral("Obrázky a texty byly nainstalovány do: ")));
        // A progress box left visible would outlive the copy, so the application's windows are
        // searched for one after the success message.
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<QProgressDialog*>(top) && top->isVisible()));
    }

    // A link in the content tree of the medium is never followed: nothing outside the tree is
    // copied.
    void copyNeverFollowsLinksOutOfTheSource() {
        // Two kinds of link are planted, one to a folder and one to a single file, since a copier
        // may handle them in different branches. The copy still reports success and brings the
        // ordinary files: links are left out, not treated as errors.
        Medium m;
        m.f.writeFile("outside/secret.txt", "secret");
        QVERIFY(QFile::link(m.f.path("outside"), m.f.path("Flavinka_chlorovka/soubory/odkaz")));
        QVERIFY(QFile::link(m.f.path("outside/secret.txt"),
                            m.f.path("Flavinka_chlorovka/soubory/secret.txt")));
        QDir().mkpath(m.dir1);
        m.show("Form1").control<CommandButton>("Command2").click();
        QCOMPARE(m.last().text, QStringLiteral("HOTOVO! Soubory byly úspěšně nainstalovány."));
        QVERIFY(QFileInfo::exists(m.dir1 + "/soubory/uvod.jpg"));
        QVERIFY(!QFileInfo::exists(m.dir1 + "/soubory/odkaz"));
        QVERIFY(!QFileInfo::exists(m.dir1 + "/soubory/secret.txt"));
    }

    // Nor is a link in place of the content tree: it counts as no content tree.
    void copyNeverFollowsALinkInPlaceOfTheSource() {
        Medium m;
        // The real tree is moved away and a link to it takes its place. The files can still be
        // reached through the link, so finding none of them in the target shows that it was not
        // followed.
        QVERIFY(QFile::rename(m.f.path("Flavinka_chlorovka/soubory"), m.f.path("outside")));
        QVERIFY(QFile::link(m.f.path("outside"), m.f.path("Flavinka_chlorovka/soubory")));
        QDir().mkpath(m.dir1);
        m.show("Form1").control<CommandButton>("Command2").click();
        QCOMPARE(m.last().text, QStringLiteral("Zdrojový adresář s obrázky nelze najít!"));
        QVERIFY(!QFileInfo::exists(m.dir1 + "/soubory/uvod.jpg"));
    }

    // A target where nothing may be written: the rights message, and no success message.
    void copyThatMayNotWriteSaysSo() {
        // The kernel refuses new files and folders in this part of sysfs even to root, so the test
        // works under any user, which permission bits could not achieve.
        if (!QFileInfo::exists("/sys/kernel")) QSKIP("no sysfs");
        Medium m;
        m.f.dialogs->folderAnswers = {"/sys/kernel"};
        ui::Form& w = m.show("Form3");
        w.control<CommandButton>("Command1").click();
        QCOMPARE(m.last().text, kRights);
        QCOMPARE(m.last().title, QStringLiteral("Chyba instalace"));
        QCOMPARE(w.control<Label>("Label1").Caption(), QString());
    }

    // A file that cannot be written for another reason than the rights: the message names the
    // file and the system's reason, in Czech, and no success is claimed.
    void copyThatCannotWriteAFileSaysWhy() {
        Medium m;
        const QString chosen = m.f.path("root/server");
        // The folder has an entry of its own, so it is not empty and could not be dropped by a
        // plain rmdir either. Writing a file over it fails for a reason that has nothing to do
        // with rights.
        QDir().mkpath(chosen + "/soubory/texty/a.rtf/stary");  // a folder in the file's place
        m.f.dialogs->folderAnswers = {chosen};
        QWidget* copy = m.show("Form3").control<CommandButton>("Command1").widget();
        QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
        // The name of the file is followed by the reason in brackets, which helps the user where
        // the general message about rights would mislead.
        QCOMPARE(m.last().text, "Soubor nelze zapsat: " + chosen +
                                    "/soubory/texty/a.rtf (na místě souboru je složka)");
        QCOMPARE(m.last().title, QStringLiteral("Chyba instalace"));
        // The obstacle is left as it was: a failed copy must not clear away a folder to make room
        // for its file.
        QVERIFY(QFileInfo(chosen + "/soubory/texty/a.rtf").isDir());
    }

    void removalDeletesTheContentTree_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("yes") << int(ui::vbYes) << true;
        QTest::newRow("no") << int(ui::vbNo) << false;
    }
    void removalDeletesTheContentTree() {
        QFETCH(int, answer);
        QFETCH(bool, removed);
        Medium m;
        // Content is put only into the second default folder, so Command8 is the button offered.
        m.f.writeFile("root/home/Flavinka_chlorovka/soubory/texty/a.rtf", "text");
        // Deleting depends on the rights of the folder, not on those of the file, so a read-only
        // file must not stop the removal.
        QFile::setPermissions(m.dir2 + "/soubory/texty/a.rtf", QFile::ReadOwner);  // read-only
        ui::Form& w = m.show("Form1");
        w.Show();
        auto& button = w.control<CommandButton>("Command8");
        m.f.dialogs->answers = {answer};
        button.click();
        QCOMPARE(m.f.dialogs->messages[0].text,
                 "Opravdu chcete odinstalovat obrázky a texty k programu z umístění " + m.dir2 +
                     "/soubory ?");
        QCOMPARE(m.f.dialogs->messages[0].buttons(), int(ui::vbYesNo));
        QCOMPARE(QFileInfo::exists(m.dir2 + "/soubory"), !removed);
        // Only `soubory` is removed. The program folder around it may hold the program itself and
        // has to stay in both rows.
        QVERIFY(QFileInfo::exists(m.dir2));
        // The button disappears together with the content it offers to remove, and stays when the
        // user says no.
        QCOMPARE(button.isVisible(), !removed);
        if (removed) {
            QCOMPARE(m.last().text, QStringLiteral("Obrázky byly odinstalovány!"));
            QCOMPARE(m.last().title, QStringLiteral("Hotovo!"));
        }
    }

    // Only a real folder at the expected place is removed: a link there is left, and so is
    // what it points to; the failure is said.
    void removalNeverGoesThroughALink() {
        Medium m;
        m.f.writeFile("elsewhere/keep.txt", "keep");
        QDir().mkpath(m.dir1);
        // The link makes the expected place look like a folder with contents, so the button is
        // offered and the removal itself has to tell the difference.
        QVERIFY(QFile::link(m.f.path("elsewhere"), m.dir1 + "/soubory"));
        ui::Form& w = m.show("Form1");
        w.Show();
        w.control<CommandButton>("Command6").click();
        QCOMPARE(read(m.f.path("elsewhere/keep.txt")), QByteArray("keep"));
        // isSymLink() looks at the link and not at its target, so this shows that the link itself
        // was not deleted either.
        QVERIFY(QFileInfo(m.dir1 + "/soubory").isSymLink());
        QCOMPARE(m.last().text, QStringLiteral("Obrázky se nepodařilo odinstalovat!"));
        QCOMPARE(m.last().title, QStringLiteral("Chyba"));
        QVERIFY(w.control<CommandButton>("Command6").isVisible());
    }

    void removalThatMayNotDeleteSaysSo() {
        Medium m;
        m.f.writeFile("root/opt/Flavinka_chlorovka/soubory/texty/a.rtf", "text");
        // Locked before the window is shown, so the window already meets the closed copy at load.
        // It is still offered, because no other copy exists that could be removed instead.
        const auto undo = lockAgainstRemoval(m.dir1 + "/soubory/texty/a.rtf");
        ui::Form& w = m.show("Form1");
        w.Show();
        w.control<CommandButton>("Command6").click();
        // Noted before undo() and compared after it, for the lock must be lifted even if a check
        // fails.
        const bool stayed = QFileInfo::exists(m.dir1 + "/soubory/texty/a.rtf");
        undo();
        QVERIFY(stayed);
        // A refusal for lack of rights has its own text, different from the general failure told
        // when a link stands in place of the tree. The button stays, because the content is still
        // there.
        QCOMPARE(m.last().text, kRights);
        QCOMPARE(m.last().title, QStringLiteral("Chyba instalace"));
        QVERIFY(w.control<CommandButton>("Command6").isVisible());
    }

    void settingsNameTheDefaultFolders() {
        Medium m;
        QCOMPARE(installer::defaultFolders(), (QStringList{m.dir1, m.dir2}));
        // The second call in the same process must give other folders, so the variables have to be
        // read at each call and not kept from the first. Without them the system-wide folder comes
        // first and the one in the home folder second, the order on which the choice of the first
        // existing folder rests.
        qunsetenv("FLAVINKA_INSTALL_DIR_1");
        qunsetenv("FLAVINKA_INSTALL_DIR_2");
        QCOMPARE(
            installer::defaultFolders(),
            (QStringList{"/opt/Flavinka_chlorovka", QDir::homePath() + "/Flavinka_chlorovka"}));
    }
};

// Supplies main() with the application object that the windows need. The .moc file is included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(Installer)
#include "test_installer.moc"
