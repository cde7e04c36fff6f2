// The worksheet viewer on its own registry: the main program check, the splash tip, the sheets
// opened as read-only copies through the desktop, the ways out and the settings it links.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QtTest>
#include <cstdio>

#include "common/settings.h"
#include "content/worksheets.h"
#include "support/fixture.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"
#include "worksheets/catalogue.h"
#include "worksheets/register.h"
#include "worksheets/sheets.h"

using testing::Fixture;

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvValue {
  public:
    // The old value is read in the initialisers, before the body changes the variable. A null
    // value removes the variable, while an empty but not null one sets it to nothing.
    EnvValue(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvValue() {
        // A variable that was not set is removed again, as an empty value is not the same as none.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    // Kept as a pointer, not copied, so the name has to outlive the object: a literal or an array
    // declared before it.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The text of a lock as the viewer writes it, the first line, the process number, left out.
QByteArray lockTextAfterPid() {
    // A real QLockFile writes the model, so the text follows the format of the Qt in use. The
    // result begins with the line break after the number, and a caller puts a process number
    // straight in front of it.
    QTemporaryDir scratch;
    QLockFile model(scratch.filePath("model.lock"));
    if (!model.tryLock(0)) return {};
    QFile f(scratch.filePath("model.lock"));
    // The text is read while the lock is held, because unlocking deletes the file.
    const QByteArray text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    model.unlock();
    return text.mid(text.indexOf('\n'));
}

// A process number that no process has any more.
qint64 endedPid() {
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted()) return 0;
    // The number is taken while the process is known to Qt; once it has finished, processId()
    // gives 0. Waiting for the end also reaps it, so it does not linger as a zombie under that
    // number.
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

// A run of the viewer as a crash leaves it: its folder with a copy, its lock naming a process
// that has ended.
void plantEndedRun(const QString& base, const QString& name) {
    QDir().mkpath(base + "/" + name + "/1");
    QFile copy(base + "/" + name + "/1/PL_uvod.pdf");
    if (copy.open(QIODevice::WriteOnly)) copy.write("%PDF-1.4\n");
    copy.close();
    // The copy is made read-only like the ones the viewer hands out, so the clean-up has to manage
    // with such files.
    copy.setPermissions(QFile::ReadOwner);
    QFile lock(base + "/" + name + ".lock");
    // The file is only written, not locked. What marks the run as over is the number of a process
    // that has ended.
    if (lock.open(QIODevice::WriteOnly))
        lock.write(QByteArray::number(endedPid()) + lockTextAfterPid());
}

// Another viewer running beside the tests: a process of its own that holds the lock of its run
// as the viewer does, keeps a copy in its folder, and runs until it is killed.
class OtherViewer {
  public:
    // Forks a child that sets up the run and then sleeps, and returns once the child has reported
    // that lock and copy are in place. A real second process is needed, since its number has to be
    // alive and its locks have to belong to someone else than the tests.
    bool start(const QString& base, const QString& name) {
        const QByteArray lock = QFile::encodeName(base + "/" + name + ".lock");
        const QByteArray folder = QFile::encodeName(base + "/" + name);
        const QByteArray copy = folder + "/PL_uvod.pdf";
        // Paths and lock text are prepared before the fork, because after it the child must not
        // allocate: another thread may have held the allocator's lock at that moment.
        const QByteArray rest = lockTextAfterPid();
        int ready[2];
        if (rest.isEmpty() || ::pipe(ready) != 0) return false;
        pid_ = ::fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {  // nothing but system calls in the child
            // O_EXCL makes the start fail when a lock of that name is already there, instead of
            // taking it over.
            const int fd = ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            char number[32];
            const int n = std::snprintf(number, sizeof number, "%d", int(::getpid()));
            // Start and length stay zero, which for fcntl means the whole file.
            struct flock whole {};
            whole.l_type = F_WRLCK;
            whole.l_whence = SEEK_SET;
            // The steps stop at the first failure. The file is locked in both ways, with flock and
            // with fcntl, as Linux keeps the two apart and a check by one may not see the other.
            // The folder and the copy come last, so they do not exist without a held lock.
            const bool ok = fd >= 0 && ::write(fd, number, size_t(n)) == n &&
                            ::write(fd, rest.constData(), size_t(rest.size())) == rest.size() &&
                            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                            ::fcntl(fd, F_SETLK, &whole) == 0 &&
                            ::mkdir(folder.constData(), 0700) == 0 &&
                            ::close(::open(copy.constData(), O_WRONLY | O_CREAT, 0444)) == 0;
            // _exit skips the exit handlers and destructors the child has inherited from the test
            // program.
            if (::write(ready[1], ok ? "1" : "0", 1) != 1) ::_exit(1);
            // The descriptor stays open while the child sleeps, and the locks last as long as the
            // process.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        // The read waits for the child's answer. The parent has closed its own writing end, so a
        // child that dies without answering ends the read with 0 bytes, and that counts as a
        // failed start.
        const bool ok = ::read(ready[0], &answer, 1) == 1 && answer == '1';
        ::close(ready[0]);
        // After a failed start pid_ still names the child, and the destructor ends it.
        return ok;
    }
    // As a crash ends it: nothing of its own is cleaned up.
    void kill() {
        // The guard matters: kill() with 0 signals the whole process group, and with -1 every
        // process the user may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // The child has been waited for by now. Left as a zombie it would still look alive to a
        // check of its number. With -1 stored, the destructor does nothing after an explicit kill.
        pid_ = -1;
    }
    ~OtherViewer() { kill(); }

  private:
    // -1 means that no child is running.
    pid_t pid_ = -1;
};

// The names in a folder, links included.
QStringList namesIn(const QString& folder) {
    // System entries take in broken links, and hidden ones are listed too, so an empty answer for
    // an existing folder means nothing is left in it. The names come sorted, which the comparisons
    // with fixed lists need.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

}  // namespace

// Each test shows the viewer's forms by name, drives them through their controls and timers, and
// reads the outcome from the fixture: the messages shown, the files or pages handed to the shell,
// and whether the program was ended.
class Viewer : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        // Registrations are kept outside the fixture, so they are cleared before the viewer's own
        // forms are added.
        ui::forms().clearRegistrations();
        worksheets::registerForms(ui::forms());
        // The copies handed to the desktop go to the test's own folder.
        QDir(f_->root()).mkpath("tmp");
        // Qt takes the temporary folder from TMPDIR, so this has to stand before a test asks for
        // the folder of copies.
        tmp_ = std::make_unique<EnvValue>("TMPDIR", f_->path("tmp").toUtf8());
    }
    void cleanup() {
        // The fixture goes while TMPDIR still points into its folder; the old value comes back
        // after that.
        f_.reset();
        tmp_.reset();
    }

    void mainProgramCheck_data() {
        QTest::addColumn<QString>("make");  // what lies in the folder besides the viewer
        QTest::addColumn<bool>("present");
        QTest::newRow("main program") << "file" << true;
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("a folder of that name") << "folder" << false;
        QTest::newRow("the Windows name only") << "exe" << false;
    }
    // Goes the way of a start: the splash's timer opens the main window and closes the splash,
    // then the main window's own timer looks for the main program. The ticks are called by hand,
    // so the test does not wait for real intervals.
    void mainProgramCheck() {
        QFETCH(QString, make);
        QFETCH(bool, present);
        // Only a plain file with exactly this name counts. The rows with a folder of that name and
        // with the .exe name end like the row with nothing.
        if (make == "file") f_->writeFile("Flavinka_chlorovka", "#!/bin/sh\n");
        if (make == "folder") QDir(f_->root()).mkpath("Flavinka_chlorovka");
        if (make == "exe") f_->writeFile("Flavinka_chlorovka.exe", "MZ");

        ui::Form& splash = ui::forms().show("Form2");
        QCOMPARE(splash.window()->windowType(), Qt::SplashScreen);
        QVERIFY(splash.window()->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!ui::forms().isLoaded("Form1"));
        splash.timer("Timer1").tick();
        // Lets pending events run, so that the splash is really gone before the check below.
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form2"));
        ui::Form& w = ui::forms().get("Form1");
        QVERIFY(w.isVisible());
        QVERIFY(f_->dialogs->messages.isEmpty());

        w.timer("Timer1").tick();
        QVERIFY(!w.timer("Timer1").Enabled());  // the check runs once
        QCOMPARE(f_->app->ended(), !present);
        if (present) {
            // With the main program there, the check says nothing and the viewer goes on.
            QVERIFY(f_->dialogs->messages.isEmpty());
            return;
        }
        QCOMPARE(f_->dialogs->messages.size(), 1);
        const ui::Message& m = f_->dialogs->messages.front();
        QCOMPARE(m.text, QStringLiteral("Hlavní program Flavinka-Chlorovka nebyl nalezen, opakujte "
                                        "instalaci!"));
        QCOMPARE(m.title, QStringLiteral("Chyba"));
        QCOMPARE(m.icon(), int(ui::vbCritical));
        QCOMPARE(m.buttons(), int(ui::vbOKOnly));
        QVERIFY(w.isVisible());  // the catalogue stays behind the box
    }

    void splashTip_data() {
        QTest::addColumn<QString>("installDir");  // "%1" stands for the folder the viewer runs in
        QTest::addColumn<bool>("shown");
        QTest::newRow("the installation folder") << "%1" << false;
        QTest::newRow("other letter case") << "%1/../%2" << true;
        QTest::newRow("with a trailing slash") << "%1/" << true;
        QTest::newRow("another folder") << "/opt/Flavinka_chlorovka" << true;
    }
    // The tip on the splash shows when the folder in the settings differs from the folder the
    // viewer runs in. The two are compared as text: the row with a trailing slash names the same
    // folder and still shows the tip.
    void splashTip() {
        QFETCH(QString, installDir);
        QFETCH(bool, shown);
        const QString here = QDir::currentPath();
        const QString dir = QFileInfo(here).fileName();
        QString setting = QString(installDir).replace("%1", here);
        // For this row the setting is built anew from the parent folder and the name in capitals;
        // the row's own text serves just as a mark.
        if (installDir.contains("%2")) {
            // The same folder named in other letters: a different path to compare with.
            setting = QFileInfo(here).absolutePath() + "/" + dir.toUpper();
            // A folder name without small letters would come out unchanged, and the row would test
            // the wrong case.
            QVERIFY(setting != here);
        }
        // Set before the splash is shown, so that it is already there when the form loads.
        EnvValue env("FLAVINKA_INSTALL_DIR_2", setting.toUtf8());
        ui::Form& splash = ui::forms().show("Form2");
        QCOMPARE(splash.control<ui::Label>("Label2").Visible(), shown);
    }

    void everyTileOpensItsSheetAsAReadOnlyCopy() {
        content::writeWorksheets(f_->root());
        f_->writeFile("Flavinka_chlorovka", "#!/bin/sh\n");
        ui::Form& w = ui::forms().show("Form1");
        auto& tabs = w.control<ui::TabControl>("SSTab1");
        QStringList copies;
        for (const worksheets::Sheet& s : worksheets::sheets()) {
            const QString box = QString::fromUtf8(s.box);
            auto& tile = w.control<ui::PictureBox>(box);
            QCOMPARE(tile.parentWidget(), tabs.page(s.tab));
            // The caption lies on the box and lets the double-click through to it.
            auto& label = w.control<ui::Label>(QString::fromUtf8(s.label));
            QCOMPARE(label.text(), QString::fromUtf8(s.caption));
            // Box and caption are placed on the same tab page, so their geometries can be compared
            // directly.
            QVERIFY(tile.geometry().contains(label.geometry().center()));
            // The test sends its double-click straight to the box, so it would work even with a
            // caption in the way. That is why the attribute is checked on its own.
            QVERIFY(label.testAttribute(Qt::WA_TransparentForMouseEvents));

            const QString delivered = worksheets::sheetPath(s);
            QVERIFY2(QFileInfo::exists(delivered), qPrintable(delivered));
            // Counting from here shows that one double-click opens exactly one file.
            const int before = f_->fakes.shell->opened.size();
            QTest::mouseDClick(&tile, Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(f_->fakes.shell->opened.size(), before + 1);
            const QString copy = f_->fakes.shell->opened.last();
            QVERIFY2(copy.startsWith(f_->path("tmp") + "/"), qPrintable(copy));
            QCOMPARE(QFileInfo(copy).fileName(), QString::fromUtf8(s.file));
            // Compared with links resolved, so a mere link to the delivered sheet would not pass
            // as a copy.
            QVERIFY(QFileInfo(copy).canonicalFilePath() !=
                    QFileInfo(delivered).canonicalFilePath());
            QFile a(copy), b(delivered);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QByteArray bytes = a.readAll();
            QVERIFY(bytes.startsWith("%PDF"));
            QCOMPARE(bytes, b.readAll());
            // None of the three write bits may be set, whoever the reader program runs as.
            const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
            QVERIFY2(!(QFile::permissions(copy) & writable), qPrintable(copy));
            copies << copy;
        }
        // Every opening has a copy of its own, even of a sheet opened before.
        QTest::mouseDClick(&w.control<ui::PictureBox>("OLE1"), Qt::LeftButton, {}, QPoint(5, 5));
        copies << f_->fakes.shell->opened.last();
        // A set drops equal paths. With 35 sheets and one of them opened twice, 36 different paths
        // have to remain.
        QCOMPARE(QSet<QString>(copies.begin(), copies.end()).size(),
                 int(worksheets::sheets().size()) + 1);
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(!f_->app->ended());
    }

    // The copies of the sheets go when the viewer ends, whichever way it ends.
    void copiesGoWhenTheViewerEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ukončit") << "Command2";
        QTest::newRow("close box") << "close";
        QTest::newRow("main program missing") << "check";
    }
    // Opens three copies, ends the viewer in the row's way and looks at what is left in the folder
    // of copies.
    void copiesGoWhenTheViewerEnds() {
        QFETCH(QString, how);
        content::writeWorksheets(f_->root());
        // The "check" row goes without the main program, so that the timer's check is what ends
        // the viewer.
        if (how != "check") f_->writeFile("Flavinka_chlorovka", "#!/bin/sh\n");
        ui::Form& w = ui::forms().show("Form1");
        for (const char* box : {"OLE1", "OLE20", "OLE1"})
            QTest::mouseDClick(&w.control<ui::PictureBox>(box), Qt::LeftButton, {}, QPoint(5, 5));
        const QStringList copies = f_->fakes.shell->opened;
        QCOMPARE(copies.size(), 3);
        const QString base = worksheets::copiesFolder();
        for (const QString& c : copies) {
            QVERIFY2(c.startsWith(base + "/"), qPrintable(c));
            QVERIFY(QFileInfo::exists(c));
        }
        // Three copies, one sheet among them twice, still make a single run with one folder and
        // one lock.
        QCOMPARE(namesIn(base).size(), 2);  // the run's folder and its lock
        if (how == "Command2") w.control<ui::CommandButton>("Command2").click();
        if (how == "close") {
            // The close box asks first, so the answer has to be waiting before Unload is called.
            f_->dialogs->answers = {ui::vbYes};
            QVERIFY(w.Unload(ui::CloseReason::User));
        }
        if (how == "check") w.timer("Timer1").tick();
        QVERIFY(f_->app->ended());
        // Ending the program only raises a flag in the fixture; unloading the forms here stands in
        // for the rest of the shutdown, and the copies are expected gone after it.
        ui::forms().unloadAll();  // as the program does once its loop ends
        for (const QString& c : copies) QVERIFY2(!QFileInfo::exists(c), qPrintable(c));
        QCOMPARE(namesIn(base), QStringList());
        // Other users may neither list the folder of copies nor enter it.
        QVERIFY(!(QFileInfo(base).permissions() & (QFile::ReadOther | QFile::ExeOther)));
    }

    // Two viewers at once each keep their own copies; the copies of a viewer that crashed go
    // at the next start of one, while those of a viewer still running stay.
    void copiesOfACrashGoAtTheNextStart() {
        content::writeWorksheets(f_->root());
        const QString base = worksheets::copiesFolder();
        // The other viewer's child makes its own run folder but not the one above it, so that has
        // to exist first.
        QVERIFY(QDir().mkpath(base));
        // Declared ahead of the checks: a failing one returns from the test, and the destructor
        // then still ends the child.
        OtherViewer other;
        QVERIFY(other.start(base, "4242-other"));
        const QString othersCopy = base + "/4242-other/PL_uvod.pdf";
        QVERIFY(QFileInfo::exists(othersCopy));
        QString mine;
        {
            // Making an opener starts a viewer's run and cleans up after earlier ones. The other's
            // copy has to survive that, because its lock is held by a living process.
            worksheets::SheetOpener opener;  // this viewer starts while the other runs
            QVERIFY(QFileInfo::exists(othersCopy));
            mine = opener.open(worksheets::sheets()[3]);
            QVERIFY(QFileInfo::exists(mine));
            QVERIFY(!mine.startsWith(base + "/4242-other/"));
            {
                // This one cleans up as well when it is made, and the first opener's run, held by
                // the same process, has to stay.
                worksheets::SheetOpener second;  // a third one starts while this one runs
                QVERIFY(QFileInfo::exists(mine));
                QVERIFY(QFileInfo::exists(second.open(worksheets::sheets()[4])));
            }
            QVERIFY(QFileInfo::exists(mine));
        }
        // The opener's own copies went with it at the end of the block, and the other viewer's
        // were left alone.
        QVERIFY(!QFileInfo::exists(mine));
        QVERIFY(QFileInfo::exists(othersCopy));
        QCOMPARE(namesIn(base), (QStringList{"4242-other", "4242-other.lock"}));

        other.kill();
        QVERIFY(QFileInfo::exists(othersCopy));  // a crash cleans nothing up
        worksheets::SheetOpener next;
        // The folder is empty although this opener is still alive: it makes no run folder or lock
        // of its own before it opens a sheet.
        QCOMPARE(namesIn(base), QStringList());
    }

    // What the clean-up at the start takes away, and what it never touches.
    void leftoversAtTheStart_data() {
        QTest::addColumn<QString>("lies");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a run whose viewer ended") << "ended" << true;
        QTest::newRow("a run folder without its lock") << "folder" << true;
        QTest::newRow("a lock without its folder") << "lock" << true;
        QTest::newRow("a running viewer's run, its lock hours old") << "running" << false;
        QTest::newRow("another user's folder of copies") << "other user" << false;
        QTest::newRow("the folder of the copies a link") << "link" << false;
    }
    // Plants one kind of leftover, starts an opener and compares the names before and after. In
    // each row the opener must still be able to open a sheet, even where the usual folder cannot
    // be used.
    void leftoversAtTheStart() {
        QFETCH(QString, lies);
        QFETCH(bool, removed);
        content::writeWorksheets(f_->root());
        const QString base = worksheets::copiesFolder();
        const QString elsewhere = f_->path("elsewhere");
        QString planted = base;  // the folder the run lies in
        std::unique_ptr<QLockFile> held;
        // The name begins with the whole of this user's folder name and goes on, so matching by
        // the beginning alone would take it for the user's own.
        if (lies == "other user") planted = base + "0";
        if (lies == "link") {
            // The run is planted behind the link. A clean-up that followed the link would delete
            // files in a folder that is not the viewer's.
            planted = elsewhere;
            QVERIFY(QFile::link(elsewhere, base));
        }
        QVERIFY(QDir().mkpath(planted));
        if (lies == "ended" || lies == "other user" || lies == "link")
            plantEndedRun(planted, "17-a");
        if (lies == "folder") QVERIFY(QDir().mkpath(planted + "/17-a/1"));
        if (lies == "lock") {
            plantEndedRun(planted, "17-a");
            // Planting a whole run and taking its folder away leaves just the lock.
            QVERIFY(QDir(planted + "/17-a").removeRecursively());
        }
        if (lies == "running") {
            // held is declared outside this block, so the lock lasts until the end of the test.
            held = std::make_unique<QLockFile>(planted + "/17-a.lock");
            QVERIFY(held->tryLock(0));
            QVERIFY(QDir().mkpath(planted + "/17-a/1"));
            QFile lock(planted + "/17-a.lock");
            QVERIFY(lock.open(QIODevice::ReadWrite));
            // The lock is made to look 7200 seconds, two hours, old. Judged by its age it would be
            // stale, but its process still runs, and that has to decide.
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                                     QFileDevice::FileModificationTime));
        }
        const QStringList before = namesIn(planted);
        QString copy;
        {
            worksheets::SheetOpener opener;
            // Checked before a sheet is opened, as opening one adds a run folder and a lock.
            QCOMPARE(namesIn(planted), removed ? QStringList() : before);
            copy = opener.open(worksheets::sheets()[0]);
            QVERIFY(QFileInfo::exists(copy));
            // Never into a folder that is not the user's own.
            QVERIFY2(!copy.startsWith(elsewhere + "/") && !copy.startsWith(base + "0/"),
                     qPrintable(copy));
            // When the usual folder is a link, the copy has to go somewhere else altogether.
            if (lies == "link") QVERIFY(!copy.startsWith(base + "/"));
        }
        QVERIFY(!QFileInfo::exists(copy));
        // Neither opening a sheet nor the end of the opener may have changed what was to stay.
        if (!removed) QCOMPARE(namesIn(planted), before);
    }

    // The desktop's opener finds no program for the sheet (it ends with a failure, as
    // xdg-open does, or is killed): the user is told in Czech where to get a PDF reader; an
    // opener that starts a program says nothing.
    void noPdfProgramPointsToTheReader_data() {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<bool>("told");
        QTest::newRow("no program for PDF") << QByteArray("exit 3") << true;
        QTest::newRow("opener killed") << QByteArray("kill -9 $$") << true;
        QTest::newRow("a program opens it") << QByteArray("exit 0") << false;
    }
    // Puts a script named xdg-open first on the path, lets the real shell service start it, and
    // watches whether the viewer reports a failure. The dialogs stay the fixture's, so the message
    // can be read.
    void noPdfProgramPointsToTheReader() {
        QFETCH(QByteArray, opener);
        QFETCH(bool, told);
        EnvValue reader("FLAVINKA_PDF_READER_SITE", "http://127.0.0.1:8/ctecka");
        content::writeWorksheets(f_->root());
        QTemporaryDir bin;
        const QString tool = bin.path() + "/xdg-open";
        {
            // The block around this closes the file before it is run; Linux refuses to execute a
            // file that is still open for writing.
            QFile f(tool);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The script notes its argument in a file beside itself, which tells the test that it
            // was started, and then ends as the row says.
            f.write("#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/asked\"\n" + opener + "\n");
        }
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old path stays behind the new folder, because the script itself needs dirname.
        EnvValue path("PATH", (bin.path() + ':').toUtf8() + qgetenv("PATH"));
        platform::Services real = f_->fakes.services();
        // Only the shell is the real one; the other services remain fakes.
        real.shell = platform::realServices().shell;
        platform::setServices(real);
        ui::Form& w = ui::forms().show("Form1");
        QTest::mouseDClick(&w.control<ui::PictureBox>("OLE1"), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(bin.path() + "/asked"), 20000);
        // "No message" is true from the start, so that row first gives a late message half a
        // second to turn up. The other rows wait for the message itself just below.
        QTest::qWait(told ? 0 : 500);
        QTRY_COMPARE_WITH_TIMEOUT(f_->dialogs->messages.size(), told ? 1 : 0, 20000);
        // Puts the fake shell back before the row without a message returns.
        f_->fakes.install();
        if (!told) return;
        const ui::Message& m = f_->dialogs->messages.front();
        // The text carries the file's own name and the address from the settings, here the one set
        // at the top of the test.
        QCOMPARE(m.text, QStringLiteral("Soubor PL_uvod.pdf nelze otevřít!\r\n\r\nPokud nemáte "
                                        "nainstalovaný Adobe Acrobat Reader potřebný pro "
                                        "zobrazení souborů *.PDF, stáhněte si ho ze stránky "
                                        "http://127.0.0.1:8/ctecka"));
        QCOMPARE(m.title, QStringLiteral("Chyba"));
        QCOMPARE(m.icon(), int(ui::vbExclamation));
        QVERIFY(!f_->app->ended());
    }

    // No worksheets are written here, so the double-click finds no file to copy. Nothing goes to
    // the desktop, one message appears, and the viewer stays open.
    void aMissingSheetIsReportedAndTheViewerGoesOn() {
        ui::Form& w = ui::forms().show("Form1");
        QTest::mouseDClick(&w.control<ui::PictureBox>("OLE35"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f_->fakes.shell->opened.isEmpty());
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages.front().title, QStringLiteral("Chyba"));
        QVERIFY(!f_->app->ended());
    }

    void theSheetTableIsWhole() {
        QSet<QString> boxes, labels, files, places;
        for (const worksheets::Sheet& s : worksheets::sheets()) {
            boxes << QString::fromUtf8(s.box);
            labels << QString::fromUtf8(s.label);
            files << QString::fromUtf8(s.file);
            const worksheets::Place p = worksheets::placeOf(s);
            // Tab and position together make up a place, so two sheets may share a position as
            // long as they lie on different tabs.
            places << QStringLiteral("%1 %2 %3").arg(s.tab).arg(p.left).arg(p.top);
        }
        QCOMPARE(boxes.size(), 35);
        QCOMPARE(labels.size(), 35);
        QCOMPARE(files.size(), 35);
        QCOMPARE(places.size(), 35);
        // With 35 different names counted above, finding OLE1 to OLE35 leaves no room for any
        // other.
        for (int n = 1; n <= 35; ++n) QVERIFY(boxes.contains(QStringLiteral("OLE%1").arg(n)));
    }

    void captionAndFooterCarryTheViewersVersion() {
        ui::Form& w = ui::forms().show("Form1");
        QCOMPARE(w.Caption(), QStringLiteral("FLAVINKA - CHLOROVKA - PRACOVNÍ LISTY K TISKU - "
                                             "součást aplikace od v. 3.1.0"));
        const QString footer = w.control<ui::Label>("Label3").text();
        QVERIFY2(footer.endsWith(QStringLiteral("2006-2026 - FLAVINKA - Chlorovka v. 3.1.0")),
                 qPrintable(footer));
        QVERIFY(footer.contains(settings::authorName()));
        // The viewer opens on its first tab, number 0.
        QCOMPARE(w.control<ui::TabControl>("SSTab1").Tab(), 0);
        const QString intro = w.control<ui::RichTextBox>("RichTextBox1").Text();
        // Address and name are compared with what the settings return, so the test also holds when
        // the environment changes them.
        QVERIFY(intro.contains(settings::contactEmail()));
        QVERIFY(intro.contains(settings::authorName() + " - autor"));
    }

    void tabButtonsLeadToTheirTabs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tab");
        QTest::newRow("Pracovní listy") << "Command3" << 1;
        QTest::newRow("Doplňovačky a křížovky") << "Command4" << 2;
        QTest::newRow("Hry a pomůcky") << "Command5" << 3;
    }
    // The buttons lead to tabs 1 to 3, counted from 0. The start tab is 0, so in each row the
    // click has to move it.
    void tabButtonsLeadToTheirTabs() {
        QFETCH(QString, button);
        QFETCH(int, tab);
        ui::Form& w = ui::forms().show("Form1");
        w.control<ui::CommandButton>(button).click();
        QCOMPARE(w.control<ui::TabControl>("SSTab1").Tab(), tab);
    }

    void linksOpenTheirPages_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");
        QTest::newRow("Vyzkoušet >>") << "Command1"
                                      << "http://127.0.0.1:8/mobil.php";
        QTest::newRow("the teaser") << "Image1"
                                    << "http://127.0.0.1:8/mobil.php";
        QTest::newRow("the reader's logo") << "Picture1"
                                           << "http://127.0.0.1:8/reader";
    }
    void linksOpenTheirPages() {
        QFETCH(QString, control);
        QFETCH(QString, page);
        // Both addresses are set before the form is shown, so they are there whether it reads them
        // at load or at the click.
        EnvValue site("FLAVINKA_SITE", "http://127.0.0.1:8");
        EnvValue reader("FLAVINKA_PDF_READER_SITE", "http://127.0.0.1:8/reader");
        ui::Form& w = ui::forms().show("Form1");
        // find gives null when the control is no command button. The pictures are then clicked
        // with the mouse.
        if (auto* b = w.find<ui::CommandButton>(control))
            b->click();
        else
            QTest::mouseClick(&w.control<ui::PictureBox>(control), Qt::LeftButton);
        // Comparing the whole list also shows that a single click opens the page once.
        QCOMPARE(f_->fakes.shell->opened, QStringList{page});
    }

    void closeBoxAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes ends") << int(ui::vbYes);
        QTest::newRow("no stays") << int(ui::vbNo);
    }
    void closeBoxAsks() {
        QFETCH(int, answer);
        ui::Form& w = ui::forms().show("Form1");
        // Queued before the close is tried, since the question is answered from this list while
        // Unload runs.
        f_->dialogs->answers = {answer};
        const bool closed = w.Unload(ui::CloseReason::User);
        QCOMPARE(f_->dialogs->messages.size(), 1);
        const ui::Message& m = f_->dialogs->messages.front();
        QCOMPARE(m.text, QStringLiteral("Opravdu chceš ukončit program?"));
        QCOMPARE(m.title, QStringLiteral("Dotaz..."));
        QCOMPARE(m.buttons(), int(ui::vbYesNo));
        QCOMPARE(m.icon(), 0);
        // Unload tells whether the form went. After "no" it gives false and the program goes on.
        QCOMPARE(closed, answer == ui::vbYes);
        QCOMPARE(f_->app->ended(), answer == ui::vbYes);
    }

    void quitEndsWithoutAQuestion() {
        ui::Form& w = ui::forms().show("Form1");
        auto& quit = w.control<ui::CommandButton>("Command2");
        QCOMPARE(w.cancelButton(), &quit);  // Esc presses it
        quit.click();
        QVERIFY(f_->app->ended());
        // Unlike the close box, this button ends the program at once; no answer was queued for it.
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    void settings_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("fallback");
        QTest::newRow("contact") << QByteArray("FLAVINKA_CONTACT_EMAIL") << "info@flavinka.cz";
        QTest::newRow("author") << QByteArray("FLAVINKA_AUTHOR_NAME")
                                << QStringLiteral("Mgr. Jana Zelená");
        QTest::newRow("reader") << QByteArray("FLAVINKA_PDF_READER_SITE")
                                << "https://get.adobe.com/cz/reader/";
        QTest::newRow("installation folder")
            << QByteArray("FLAVINKA_INSTALL_DIR_2") << QDir::homePath() + "/Flavinka_chlorovka";
    }
    // Checks each setting twice, first with its variable removed and then with it set, and expects
    // the fallback and the given value in turn.
    void settings() {
        QFETCH(QByteArray, variable);
        QFETCH(QString, fallback);
        // The rows carry the variable's name and this table leads from it to the function. A new
        // row needs an entry here too, as an unknown name would give a null pointer to call.
        const QMap<QByteArray, QString (*)()> getters{
            {"FLAVINKA_CONTACT_EMAIL", settings::contactEmail},
            {"FLAVINKA_AUTHOR_NAME", settings::authorName},
            {"FLAVINKA_PDF_READER_SITE", settings::pdfReaderSite},
            {"FLAVINKA_INSTALL_DIR_2", settings::installDir2}};
        const auto get = getters.value(variable);
        {
            // A null array removes the variable even if the machine running the tests has it set;
            // the end of the block puts it back.
            EnvValue none(variable.constData(), QByteArray());
            QCOMPARE(get(), fallback);
        }
        // The second call has to see the new value, so a setting may not be remembered from the
        // first. The accents show that the bytes are read as UTF-8.
        EnvValue set(variable.constData(), QStringLiteral("jiná hodnota č. 2").toUtf8());
        QCOMPARE(get(), QStringLiteral("jiná hodnota č. 2"));
    }

    // With FLAVINKA_SHOTS set, pictures of the splash and of every tab are saved there.
    void pictures() {
        const QString dir = qEnvironmentVariable("FLAVINKA_SHOTS");
        // Without a folder to save into, the test is reported as skipped, not as passed.
        if (dir.isEmpty()) QSKIP("FLAVINKA_SHOTS not set");
        ui::forms().show("Form2").window()->grab().save(dir + "/viewer_splash.png");
        ui::Form& w = ui::forms().show("Form1");
        // The viewer has four tabs, numbered 0 to 3, and each gives a file of its own.
        for (int t = 0; t < 4; ++t) {
            w.control<ui::TabControl>("SSTab1").setTab(t);
            w.window()->grab().save(dir + QStringLiteral("/viewer_tab%1.png").arg(t));
        }
    }

  private:
    // Made anew by init for each test and dropped by cleanup, so messages, opened files and the
    // ended flag start empty.
    std::unique_ptr<Fixture> f_;
    // Holds TMPDIR on the fixture's folder for as long as a test runs.
    std::unique_ptr<EnvValue> tmp_;
};

QTEST_MAIN(Viewer)
#include "test_viewer.moc"
