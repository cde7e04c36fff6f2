/*
 * Drives the start-up windows, the start-up tasks and the diagnostics window of a Qt program
 * through their visible effects. Before each test a new fixture builds a content folder with a
 * fake desktop; the test shows a form by name, ticks timers or clicks controls by hand, then reads
 * recorded messages, opened addresses, created files and the ended state. Shell, system and
 * instance services are fakes, so a test sets up its situation by changing them before the form is
 * shown. Plug-in folders and the environment are process-wide, so they are put back separately
 * from the fixture.
 */
#include <unistd.h>

#include <QtTest>

#include "chapters/catalogue.h"
#include "common/cp1250.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/services.h"
#include "core/shortcuts.h"
#include "core/state.h"
#include "shell/info/info_windows.h"
#include "shell/start/diagnostics.h"
#include "support/fixture.h"
#include "support/http_server.h"
#include "ui/forms.h"

using testing::Fixture;

namespace {
// Compared as the complete list of messages after a first start, so a second message or a changed
// character fails the test.
const QString kReady =
    QStringLiteral("Složky pro ukládání obrázků, popisků a poznámek jsou připravené!");

// Stands in for the clock by firing the three start timers in a fixed order. Other tests tick them
// singly: Timer2 alone reports a folder tree that cannot be made, and Timer5 alone decides on the
// desktop shortcut. The result of each tick is ignored here.
void runStartTimers(ui::Form& m) {
    m.timer("Timer2").tick();
    m.timer("Timer5").tick();
    m.timer("Timer4").tick();
}
}  // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once for each row.
class StartupTasks : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test and before each data row, so rows never see one
    // another's files. The desktop folder has to exist on disk, since a shortcut is skipped
    // without a word when it does not.
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
        QVERIFY(QDir(f_->root()).mkpath("Plocha"));
        f_->fakes.system->desktop = f_->path("Plocha");
    }
    // Runs after a failed or skipped test too. The two plug-in settings live outside the fixture
    // and would otherwise carry paths of a deleted folder into the next test.
    void cleanup() {
        shell::setPluginFolders({});
        shell::setOwnPluginFolder({});
        f_.reset();
    }

    // Checks both halves of the rule: the first load creates the tree, the message and the
    // shortcut, and a later load in the same folder repeats none of the folder work.
    void firstStartMakesTheTreeOnce() {
        auto& m = ui::forms().show("Form2");
        runStartTimers(m);
        for (const char* d : {"rostliny_vyber", "testy", "poznamky", "qr_poznamky", "qr_polozky",
                              "vysledky/uzivatele"})
            QVERIFY2(QFileInfo(f_->path(QString("soubory_uzivatel/") + d)).isDir(), d);
        // Each of the three parents gets one folder per chapter key, so a key added to the
        // catalogue is covered here without a change to the test.
        for (const char* parent : {"pridane_foto", "pridane_popisky", "pridane_soubory"})
            for (const QString& key : chapters::chapterKeys())
                QVERIFY(
                    QFileInfo(f_->path(QString("soubory_uzivatel/") + parent + "/" + key)).isDir());
        QCOMPARE(QFileInfo(f_->path("soubory_uzivatel/vysledky/vysledky.txt")).size(), 0);
        QCOMPARE(f_->dialogs->texts(), QStringList{kReady});
        QCOMPARE(f_->dialogs->messages[0].title, QString("Hotovo!"));
        // Each start timer is one-shot: after its single tick it must be off, or the work would
        // repeat while the menu is open.
        QVERIFY(!m.timer("Timer2").Enabled());
        QVERIFY(!m.timer("Timer4").Enabled());
        QVERIFY(!m.timer("Timer5").Enabled());
        QVERIFY(f_->exists("Plocha/Flavinka - Chlorovka.desktop"));

        // The next load finds everything made.
        ui::forms().unload("Form2");
        auto& again = ui::forms().show("Form2");
        // QFile::remove fails on a folder, so for the expected folder the second operand does the
        // deleting; the check passes once either call succeeds.
        QVERIFY(QFile::remove(f_->path("soubory_uzivatel/pridane_foto/bobovite")) ||
                QDir(f_->path("soubory_uzivatel/pridane_foto/bobovite")).removeRecursively());
        runStartTimers(again);
        // The message list keeps growing across both loads, so a size of 1 means that the second
        // start added nothing. The deleted folder also stays gone: a later start does not restore
        // single chapter folders.
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QVERIFY(!QFileInfo::exists(f_->path("soubory_uzivatel/pridane_foto/bobovite")));
    }

    // A copy that is about to end does none of the start-up work, even while its stop message
    // is up and the timers could fire.
    void noStartTasksUnderAStopMessage_data() {
        QTest::addColumn<bool>("another");
        QTest::newRow("another copy running") << true;
        QTest::newRow("menu background missing") << false;
    }
    // Both rows must give the same outcome: one error message, an ended program and no trace of
    // start-up work on disk.
    void noStartTasksUnderAStopMessage() {
        QFETCH(bool, another);
        if (another)
            f_->fakes.instance->another = true;
        else
            f_->removeFile("soubory/pozadi_menu.jpg");
        // Declared before the callback because the lambda keeps a reference to it and adds to it
        // while the message is shown.
        int fired = 0;
        // Called while the stop message is up, the moment when a real timer could fire from the
        // event loop. A tick that does work counts as 1, so the later comparison with 0 needs all
        // three timers to refuse. The form is looked up by find, since it may not be loaded at
        // that point.
        f_->dialogs->whileShown = [&](const ui::Message&) {
            if (ui::Form* m = ui::forms().find("Form2"))
                for (const char* t : {"Timer2", "Timer5", "Timer4"}) fired += m->timer(t).tick();
        };
        ui::forms().show("Form2");
        QVERIFY(f_->app->ended());
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].title, QString("Chyba"));
        QCOMPARE(fired, 0);
        QVERIFY(!f_->exists("soubory_uzivatel"));
        QVERIFY(!f_->exists("401.dat"));
        QVERIFY(!f_->exists("Plocha/Flavinka - Chlorovka.desktop"));
        QVERIFY(!ui::forms().isLoaded("Form130"));
        // The form may already be gone after the stop; the timers are checked only if it is still
        // there.
        if (ui::Form* m = ui::forms().find("Form2"))
            for (const char* t : {"Timer2", "Timer5", "Timer4"}) QVERIFY(!m->timer(t).Enabled());
    }

    // The file 401.dat is what remembers that the news was shown. It survives the unloading of the
    // menu because both starts use the same fixture folder.
    void newsOncePerVersion() {
        auto& m = ui::forms().show("Form2");
        runStartTimers(m);
        auto& news = ui::forms().get("Form130");
        QVERIFY(news.isVisible());
        QCOMPARE(news.Caption(),
                 QStringLiteral("FLAVINKA - NOVINKY V PROGRAMU - řazeno chronologicky"));
        QCOMPARE(news.control<ui::CommandButton>("Command2").Caption(),
                 QStringLiteral("Přehled aktualizací na www.flavinka.cz"));
        // The marker holds one line, its own full path, and that text is pinned here.
        QCOMPARE(common::readLines(f_->path("401.dat")), QStringList{f_->path("401.dat")});
        news.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->fakes.shell->opened, QStringList{"http://www.flavinka.cz/aktualizace.php"});
        news.control<ui::CommandButton>("Command1").click();
        QVERIFY(!ui::forms().isLoaded("Form130"));
        // Second start: no news.
        ui::forms().unload("Form2");
        // A fresh load with the timers run again is needed here, since this is the same sequence
        // that opened the news window the first time.
        runStartTimers(ui::forms().show("Form2"));
        QVERIFY(!ui::forms().isLoaded("Form130"));
        // Still there on demand.
        ui::forms().get("Form2").control<ui::MenuItem>("novinky").click();
        QVERIFY(ui::forms().get("Form130").isVisible());
    }

    // The author's address comes from an environment variable, set before the form is shown. The
    // button caption drops the scheme, and the address that is opened uses https even though the
    // variable was given with http.
    void authorsWord() {
        qputenv("FLAVINKA_AUTHOR_SITE", "http://autor.example.cz");
        auto& w = ui::forms().show("Form60");
        QCOMPARE(w.Caption(), QStringLiteral("FLAVINKA - Chlorovka - slovo autora... :-)"));
        QCOMPARE(w.control<ui::CommandButton>("Command3").Caption(), QString("www.flavinka.cz"));
        QCOMPARE(w.control<ui::CommandButton>("Command2").Caption(), QString("autor.example.cz"));
        w.control<ui::CommandButton>("Command3").click();
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->fakes.shell->opened,
                 (QStringList{"https://www.flavinka.cz", "https://autor.example.cz"}));
        // Cleared as soon as the clicks are done, because the environment belongs to the whole
        // process and not to the fixture.
        qunsetenv("FLAVINKA_AUTHOR_SITE");
        w.control<ui::Image>("Image1").click();
        QVERIFY(!ui::forms().isLoaded("Form60"));
    }

    void noWriteAccessSaysSoAndGoesOn() {
        // A file where the folder should be cannot be replaced by a folder, not even by root.
        f_->writeFile("soubory_uzivatel", "x");
        auto& m = ui::forms().show("Form2");
        m.timer("Timer2").tick();
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].title, QString("Chyba"));
        // A failed Timer2 also leaves Timer4 off, so the step that would follow the folder work
        // does not run, while the program itself goes on.
        QVERIFY(!m.timer("Timer2").Enabled());
        QVERIFY(!m.timer("Timer4").Enabled());
        QVERIFY(!f_->app->ended());
    }

    // The presence of nezastupce.dat suppresses the shortcut. The timer must still switch itself
    // off, so the question is settled once per start.
    void markerPreventsTheShortcut() {
        f_->writeFile("nezastupce.dat", "x\r\n");
        auto& m = ui::forms().show("Form2");
        m.timer("Timer5").tick();
        QVERIFY(!f_->exists("Plocha/Flavinka - Chlorovka.desktop"));
        QVERIFY(!m.timer("Timer5").Enabled());
    }

    void noDesktopFolderIsSilent() {
        // This path is never created, so the system reports a desktop that is not on disk. That
        // counts as nothing to do, not as an error to show.
        f_->fakes.system->desktop = f_->path("neni");
        auto& m = ui::forms().show("Form2");
        m.timer("Timer5").tick();
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(!m.timer("Timer5").Enabled());
    }

    void shortcutFile() {
        // Called directly with no form loaded; the file lands in the fake desktop folder set up by
        // init.
        QVERIFY(core::createViewerShortcut());
        QFile f(f_->path("Plocha/Flavinka - Pracovní listy.desktop"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains(QStringLiteral("Comment=Spuštění Flavinka - Pracovní listy\n")));
        QVERIFY(text.contains("Exec=\"" + f_->root() + "/Flavinka_pracovni_listy\"\n"));
        QVERIFY(text.contains("Path=" + f_->root() + "\n"));
        QVERIFY(f.permissions() & QFile::ExeOwner);
        // A folder name cannot break out of the quoted program path.
        QCOMPARE(core::desktopEntry("a", "b", "/x/$HOME \"q\"/p", "/x").section('\n', 4, 4),
                 QString("Exec=\"/x/\\\\$HOME \\\\\"q\\\\\"/p\""));
    }

    void viewerShortcutAsksFirst() {
        auto& m = ui::forms().show("Form2");
        // One refusal is queued for the first click only. The second click gets the fixture's
        // default reply, which must count as consent for the file to appear.
        f_->dialogs->answers << ui::vbNo;
        m.control<ui::MenuItem>("zastupce").click();
        QVERIFY(!f_->exists(QStringLiteral("Plocha/Flavinka - Pracovní listy.desktop")));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Zástupce na Pracovní Plochu"));
        m.control<ui::MenuItem>("zastupce").click();
        QVERIFY(f_->exists(QStringLiteral("Plocha/Flavinka - Pracovní listy.desktop")));
    }

    // The site's number is weighed against 4001, the value of the "same" row. Only a higher one
    // gives blue; equal or lower gives green; a title that is no number, or no reply at all, gives
    // red. The last row offers 4002 but stays silent, so a colour other than red would mean that
    // an answer was assumed.
    void updateCheckAgainstASite_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("newer") << "4002" << false << QColor(0, 0, 250);
        QTest::newRow("same") << "4001" << false << QColor(100, 250, 50);
        QTest::newRow("older") << "3999" << false << QColor(100, 250, 50);
        QTest::newRow("not a number") << "verze" << false << QColor(250, 0, 0);
        QTest::newRow("no answer in time") << "4002" << true << QColor(250, 0, 0);
    }
    // Runs the real HTTP client against a local server, while the other services stay fake. Site
    // address, services and connection state must all be in place before the form is shown, since
    // the browser controls start loading with it.
    void updateCheckAgainstASite() {
        QFETCH(QString, title);
        QFETCH(bool, silent);
        QFETCH(QColor, colour);
        testing::HttpServer site;
        site.setTitle("/verze.php", title);
        site.setTitle("/dotaz.php", "qr-zobrazit");
        if (silent) site.setSilent("/verze.php");
        qputenv("FLAVINKA_SITE", site.base().toUtf8());
        // Takes the whole set of fakes and swaps only the http member, so no real shell or system
        // call can come from this test.
        platform::Services s = f_->fakes.services();
        s.http = platform::realServices().http;
        platform::setServices(s);
        core::state().webConnected = 1;
        // Refuses the offer made in the "newer" row, which is why the program must still be
        // running at the end.
        f_->dialogs->answers << ui::vbNo;

        auto& m = ui::forms().show("Form2");
        auto& update = m.control<ui::WebBrowser>("WebBrowser2");
        auto& qr = m.control<ui::WebBrowser>("WebBrowser3");
        // Keeps the event loop turning until the page is in, since the timers below read what has
        // been loaded by then.
        QTRY_VERIFY(!qr.Busy());
        if (!silent)
            QTRY_VERIFY(!update.Busy());
        else
            QTest::qWait(200);
        m.timer("Timer6").tick();
        m.timer("Timer3").tick();
        // Done before the comparisons, because a failed QCOMPARE leaves the function at once and
        // later tests would inherit the local address.
        qunsetenv("FLAVINKA_SITE");
        // The page title was "qr-zobrazit"; the part after the "qr-" prefix becomes the switch.
        QCOMPARE(core::state().qrSwitch, QString("zobrazit"));
        QCOMPARE(m.control<ui::Label>("Label2").ForeColor(), colour);
        // Blue, the colour for a newer version, is the only result that also asks the user
        // something; the other results show just in the label.
        QCOMPARE(f_->dialogs->messages.size(), colour == QColor(0, 0, 250) ? 1 : 0);
        QVERIFY(!f_->app->ended());
        QVERIFY(site.requests.contains("/verze.php"));
    }

    // The first argument wins: the folder is looked at only when the path is empty. In the last
    // row the folder "soubory" exists, yet the missing file decides and the result is false. Two
    // empty strings give false.
    void existsTest_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("result");
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("folder, other case") << "soubory\\podpora\\System32"
                                            << "" << true;
        QTest::newRow("folder only") << ""
                                     << "soubory/podpora" << true;
        QTest::newRow("missing folder") << ""
                                        << "soubory/nic" << false;
        QTest::newRow("file any case") << "soubory\\UVOD.JPG"
                                       << "" << true;
        QTest::newRow("missing file") << "soubory/nic.jpg"
                                      << "" << false;
        QTest::newRow("folder text ignored") << "soubory/nic.jpg"
                                             << "soubory" << false;
    }
    void existsTest() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, result);
        // Created in lower case, while a row asks for "System32" with backslashes, so both the
        // separator and the letter case have to be bridged.
        QVERIFY(QDir(f_->root()).mkpath("soubory/podpora/system32"));
        QCOMPARE(core::existsTest(path, folder), result);
    }

    // A content tree made on Windows may spell any part of a path in capitals.
    void existsTestIgnoresCaseInEveryPart_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("result");
        QTest::newRow("folder") << ""
                                << "soubory/podpora" << true;
        QTest::newRow("folder, backslashes") << ""
                                             << "SOUBORY\\PODPORA\\system32" << true;
        QTest::newRow("folder missing") << ""
                                        << "soubory/nic" << false;
        QTest::newRow("path to a folder") << "soubory\\podpora\\system32"
                                          << "" << true;
        QTest::newRow("path to a file") << "SOUBORY/podpora/readme.txt"
                                        << "" << true;
        QTest::newRow("path missing") << "soubory/podpora/nic.txt"
                                      << "" << false;
        QTest::newRow("parent missing") << "soubory/nic/readme.txt"
                                        << "" << false;
    }
    void existsTestIgnoresCaseInEveryPart() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, result);
        // The rename has to come before mkpath; otherwise mkpath would create a second "Soubory"
        // and the rename would find its target name taken. Afterwards "SOUBORY\PODPORA\system32"
        // must match Soubory/Podpora/System32 part by part.
        QVERIFY(QDir(f_->root()).rename("soubory", "Soubory"));
        QVERIFY(QDir(f_->root()).mkpath("Soubory/Podpora/System32"));
        f_->writeFile("Soubory/Podpora/ReadMe.TXT", "x");
        QCOMPARE(core::existsTest(path, folder), result);
    }

    // Without a registered program the user gets a hint; once the fake system knows "onboard", the
    // same call starts it by the full path found, with the lookup made anew on each call.
    void keyboard() {
        core::onScreenKeyboard();
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{QStringLiteral("Klávesnice na obrazovce nebyla nalezena. Nainstalujte "
                                            "program onboard.")});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Klávesnice"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbInformation));
        f_->fakes.system->programs.insert("onboard", "/usr/bin/onboard");
        core::onScreenKeyboard();
        QCOMPARE(f_->fakes.shell->started.size(), 1);
        QCOMPARE(f_->fakes.shell->started[0].program, QString("/usr/bin/onboard"));
    }

    void manualAndHelpFromTheMenu() {
        auto& m = ui::forms().show("Form2");
        m.control<ui::MenuItem>("napoveda_text").click();
        // No manual is written to disk in this test, yet the request reaches the shell: the file
        // is not checked before the attempt to open it.
        QCOMPARE(f_->fakes.shell->opened,
                 QStringList{f_->root() + QStringLiteral("/Manuál k programu.pdf")});
        m.control<ui::MenuItem>("napoveda_prez").click();
        QVERIFY(ui::forms().get("Form133").isVisible());
        QVERIFY(m.isVisible());
        QVERIFY(!m.control<ui::MenuItem>("pracovnilisty").Enabled());
        QVERIFY(m.control<ui::MenuItem>("sprava").Enabled());
    }

    // F1 with no PDF program for the manual, or no manual: the user is told which.
    void manualThatDoesNotOpenIsSaid_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("no PDF program") << true;
        QTest::newRow("no manual") << false;
    }
    // The shell refuses in both rows. Only then does the presence of the file choose the text: a
    // file that exists leads to the advice with the reader's site, and one that does not leads to
    // "not found" with the full path.
    void manualThatDoesNotOpenIsSaid() {
        QFETCH(bool, present);
        if (present) f_->writeFile(QStringLiteral("Manuál k programu.pdf"), "%PDF-1.4\n");
        f_->fakes.shell->documentOpens = false;
        auto& m = ui::forms().show("Form2");
        QApplication::setActiveWindow(m.window());
        QTest::keyClick(m.window(), Qt::Key_F1);
        QCOMPARE(f_->dialogs->messages.size(), 1);
        const QString text = f_->dialogs->messages[0].text;
        if (present)
            QVERIFY2(
                text.startsWith(QStringLiteral("Soubor Manuál k programu.pdf nelze otevřít!")) &&
                    text.endsWith(settings::pdfReaderSite()),
                qPrintable(text));
        else
            QCOMPARE(text, QStringLiteral("Soubor nebyl nalezen: ") + f_->root() +
                               QStringLiteral("/Manuál k programu.pdf"));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
    }

    void functionKeysOfTheMainMenu() {
        auto& m = ui::forms().show("Form2");
        QApplication::setActiveWindow(m.window());
        QTest::keyClick(m.window(), Qt::Key_F1);
        QCOMPARE(f_->fakes.shell->opened,
                 QStringList{f_->root() + QStringLiteral("/Manuál k programu.pdf")});
        QTest::keyClick(m.window(), Qt::Key_F4);
        QVERIFY(ui::forms().isLoaded("Form133"));
        // F5 on a focused button presses it.
        QApplication::setActiveWindow(m.window());
        auto& konec = m.control<ui::CommandButton>("Command4");
        // A widget takes the keyboard focus only in the active window, and F4 has just opened
        // another one, so the menu is made active again before this call.
        konec.setFocus();
        QTest::keyClick(&konec, Qt::Key_F5);
        QVERIFY(f_->app->ended());
    }

    // Only the word size differs between the rows; the system name in the line comes from the
    // fixture's fake system.
    void aboutWindow_data() {
        QTest::addColumn<bool>("word64");
        QTest::addColumn<QString>("line");
        QTest::newRow("64-bit") << true
                                << QStringLiteral(
                                       "Spuštěno v OS: Debian GNU/Linux 12 (bookworm)  64-bit");
        QTest::newRow("32-bit") << false
                                << QStringLiteral(
                                       "Spuštěno v OS: Debian GNU/Linux 12 (bookworm)  32-bit");
    }
    void aboutWindow() {
        QFETCH(bool, word64);
        QFETCH(QString, line);
        f_->fakes.system->word64 = word64;
        auto& a = ui::forms().show("frmAbout");
        QCOMPARE(a.Caption(), QString("O programu  Flavinka_chlorovka"));
        QCOMPARE(a.control<ui::Label>("lblVersion").Caption(), QString("Verze 4.0.1"));
        QCOMPARE(a.control<ui::Label>("Label1").Caption(), line);
        QCOMPARE(a.control<ui::Label>("Label2").Caption(), "Path: " + f_->root());
        a.control<ui::CommandButton>("cmdSysInfo").click();
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{"System Information Is Unavailable At This Time"});
        // The whole style value is compared, so an added icon would fail here as well.
        QCOMPARE(f_->dialogs->messages[0].style, int(ui::vbOKOnly));
        a.control<ui::CommandButton>("cmdOK").click();
        QVERIFY(!ui::forms().isLoaded("frmAbout"));
    }

    // An empty label stands for a key that has no picture on the help window and must change
    // nothing.
    void presenterHelpFlashesTheKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("F5") << int(Qt::Key_F5) << "Label1";
        QTest::newRow(".") << int(Qt::Key_Period) << "Label2";
        QTest::newRow("PgUp") << int(Qt::Key_PageUp) << "Label3";
        QTest::newRow("PgDn") << int(Qt::Key_PageDown) << "Label4";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "Label10";
        QTest::newRow("letter") << int(Qt::Key_A) << "";
    }
    void presenterHelpFlashesTheKey() {
        QFETCH(int, key);
        QFETCH(QString, label);
        auto& h = ui::forms().show("Form133");
        QTest::keyClick(h.window(), Qt::Key(key));
        // Checks all five labels and not just the expected one, so a key that lights two of them
        // fails. For the "letter" row no name equals the empty string, and all five must be at
        // rest.
        for (const char* n : {"Label1", "Label2", "Label3", "Label4", "Label10"})
            QCOMPARE(h.control<ui::Label>(n).BackColor(),
                     n == label ? QColor(Qt::white) : shell::PresenterHelp::restColour());
        QCOMPARE(f_->dialogs->beeps, label.isEmpty() ? 0 : 1);
        // Ticks in the "letter" row too, so the timer is running even after a key without a label.
        // One tick restores the resting colour and stops the timer.
        QVERIFY(h.timer("Timer1").tick());
        QCOMPARE(h.control<ui::Label>("Label4").BackColor(), shell::PresenterHelp::restColour());
        QVERIFY(!h.timer("Timer1").Enabled());
        QVERIFY(ui::forms().isLoaded("Form133"));  // Esc does not close it
    }

    // With no plug-in folders set by the test, the check finds everything, and by the time show
    // returns the window has already unloaded itself and opened the splash form.
    void diagnosticsHandOverOnACompleteInstallation() {
        ui::forms().show("Form123");
        QVERIFY(!ui::forms().isLoaded("Form123"));
        QVERIFY(ui::forms().isLoaded("Form1"));
    }

    void diagnosticsListAMissingPlugin() {
        const QString plugins = f_->path("qtplugins");
        QVERIFY(QDir().mkpath(plugins + "/imageformats"));
        QVERIFY(QDir().mkpath(plugins + "/printsupport"));
        QVERIFY(QDir().mkpath(plugins + "/multimedia"));
        for (const char* p :
             {"imageformats/libqjpeg.so", "imageformats/libqico.so",
              "printsupport/libcupsprintersupport.so", "multimedia/libffmpegmediaplugin.so"})
            f_->writeFile(QString("qtplugins/") + p, "x");
        // The second folder is never created; a search path that does not exist must simply yield
        // nothing. Four plug-ins are found in the first folder, which leaves only the gif one to
        // be listed.
        shell::setPluginFolders({plugins, f_->path("own")});
        auto& d = ui::forms().show("Form123");
        QVERIFY(d.isVisible());
        // A label shows the file name while its plug-in is not found and "---" once it is.
        QCOMPARE(d.control<ui::Label>("Label2").Caption(), QString("libqgif.so"));
        QCOMPARE(d.control<ui::Label>("Label1").Caption(), QString("---"));
        QCOMPARE(d.control<ui::Label>("Label6").Caption(), QString("---"));
        // No support folder with plug-ins exists here, so Label15 stays hidden. The next test
        // creates one, and Label15 appears.
        QVERIFY(d.control<ui::Label>("Label35").Visible());
        QVERIFY(!d.control<ui::Label>("Label15").Visible());
        QVERIFY(!ui::forms().isLoaded("Form1"));
    }

    void diagnosticsSeeTheSupportFolderInAnyCase() {
        // The folder does not exist, so no plug-in is found and the window stays open instead of
        // handing over.
        shell::setPluginFolders({f_->path("empty")});
        QVERIFY(QDir(f_->root()).rename("soubory", "Soubory"));
        // Made after the rename, so the support folder sits in the one renamed tree and is
        // reachable only if case is ignored.
        QVERIFY(QDir(f_->root()).mkpath("Soubory/Podpora/imageformats"));
        auto& d = ui::forms().show("Form123");
        QVERIFY(d.isVisible());
        QVERIFY(d.control<ui::Label>("Label15").Visible());
    }

    // Closing by the user must end the program, unlike the unloading after a complete check, which
    // leads on to Form1. No question is asked on the way.
    void diagnosticsCloseBoxEndsTheProgram() {
        shell::setPluginFolders({f_->path("empty")});
        auto& d = ui::forms().show("Form123");
        QVERIFY(d.isVisible());
        const Qt::WindowFlags flags = d.window()->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        d.window()->close();  // what the close box sends
        QVERIFY(f_->app->ended());
        QVERIFY(!ui::forms().isLoaded("Form123"));
        QVERIFY(!ui::forms().isLoaded("Form1"));
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // Only libqgif.so is missing; the copy goes into the folder "own".
    void diagnosticsCopy_data() {
        QTest::addColumn<QString>("blocker");  // what stands in the way of the copy
        QTest::addColumn<QString>("source");   // in the support folder: real, junk or none
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ended");
        const QString noWrite = QStringLiteral(
            "Na disk nelze zapisovat, zřejmě nemáte dostatečná právnění! Obraťte se na "
            "administrátora.");
        QTest::newRow("copied and loads") << ""
                                          << "real"
                                          << "" << true;
        QTest::newRow("folder is a file") << "file"
                                          << "real" << noWrite << false;
        QTest::newRow("a folder in the file's place") << "folder"
                                                      << "real" << noWrite << false;
        QTest::newRow("read-only folder") << "read-only"
                                          << "real" << noWrite << false;
        QTest::newRow("nothing to copy")
            << ""
            << "none" << QStringLiteral("Soubor nelze zkopírovat: libqgif.so") << false;
        QTest::newRow("copied but does not load")
            << ""
            << "junk"
            << QStringLiteral(
                   "Program včetně systémových souborů je nutné správně nainstalovat!\n"
                   "Problém: zřejmě nejsou zaregistrovány systémové soubory typu *.OCX.\n"
                   "Řešení: odstraňte soubor richtx32.Ocx z: Windows32 nebo SysWOW64 v adresáři "
                   "WINDOWS. Poté spuštění této aplikace opakujte abyste se dostali do "
                   "Diagnostiky programu.")
            << true;
    }
    // Leaves exactly one plug-in out, clicks the copy label and follows the outcome through
    // messages, the ended state, the label and the file on disk.
    void diagnosticsCopy() {
        QFETCH(QString, blocker);
        QFETCH(QString, source);
        QFETCH(QString, message);
        QFETCH(bool, ended);
        const QString plugins = f_->path("qtplugins");
        // Writes the first candidate of each check but the one shown in Label2. Going through the
        // check table keeps the test right when further plug-ins are added to it.
        for (const shell::PluginCheck& c : shell::pluginChecks())
            if (QString(c.label) != "Label2")
                f_->writeFile("qtplugins/" + c.candidates.first(), "x");
        const QString own = f_->path("own");
        shell::setPluginFolders({plugins});
        shell::setOwnPluginFolder(own);
        const QString gif = "imageformats/libqgif.so";
        // The "real" row needs a library that truly loads, so it is taken from the installed Qt;
        // without one the row is skipped.
        const QString system = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/" + gif;
        if (source == "real") {
            if (!QFileInfo::exists(system)) QSKIP("no gif plug-in to copy");
            QVERIFY(QDir().mkpath(f_->path("soubory/podpora/imageformats")));
            QVERIFY(QFile::copy(system, f_->path("soubory/podpora/" + gif)));
        } else if (source == "junk") {
            f_->writeFile("soubory/podpora/" + gif, "not a plug-in");
        }
        if (blocker == "file") f_->writeFile("own", "x");
        // Writing a file below this path turns libqgif.so itself into a folder, so the copy finds
        // its target name occupied.
        if (blocker == "folder") f_->writeFile("own/" + gif + "/x", "x");
        if (blocker == "read-only") {
            // Permission bits do not stop root, so the copy would succeed and the row would prove
            // nothing.
            if (geteuid() == 0) QSKIP("root writes anywhere");
            QVERIFY(QDir().mkpath(own + "/imageformats"));
            QFile::setPermissions(own + "/imageformats", QFile::ReadOwner | QFile::ExeOwner);
        }
        auto& d = ui::forms().show("Form123");
        QCOMPARE(d.control<ui::Label>("Label2").Caption(), QString("libqgif.so"));
        d.control<ui::Label>("Label20").click();
        // Gives write access back before the first comparison that could leave the function, so
        // the fixture's folder can be deleted. In rows where this folder does not exist the call
        // just fails, and its result is not used.
        QFile::setPermissions(own + "/imageformats",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Instalace souborů"));
        // The first message appears in every row, so it is checked by title alone and cut off;
        // what remains must be exactly the row's message or nothing.
        const QStringList after = f_->dialogs->texts().mid(1);
        QCOMPARE(after, message.isEmpty() ? QStringList{} : QStringList{message});
        // The title tells the stage that failed: no source file, a target that cannot be written,
        // or a copied file that does not load.
        if (source == "none") {
            QCOMPARE(f_->dialogs->messages[1].title, QStringLiteral("Instalace souborů"));
        } else if (message.startsWith(QStringLiteral("Na disk"))) {
            QCOMPARE(f_->dialogs->messages[1].title, QStringLiteral("Chyba instalace"));
            QCOMPARE(f_->dialogs->messages[1].icon(), int(ui::vbExclamation));
        } else if (!message.isEmpty()) {
            QCOMPARE(f_->dialogs->messages[1].title,
                     QStringLiteral("Chyba instalace systémových souborů Windows"));
            QCOMPARE(f_->dialogs->messages[1].icon(), int(ui::vbCritical));
        }
        QCOMPARE(f_->app->ended(), ended);
        if (!ended) QVERIFY(d.isVisible());  // the step stops; the window stays open
        // True for the "real" and "junk" rows without a blocker, false for a blocked or absent
        // source. The label follows the file's presence, so the junk copy shows "---" although it
        // does not load.
        const bool copied = blocker.isEmpty() && source != "none";
        QCOMPARE(d.control<ui::Label>("Label2").Caption(),
                 copied ? QString("---") : QString("libqgif.so"));
        // Tests for a plain file, since in the "folder" row something does exist at this path.
        QCOMPARE(QFileInfo(own + "/" + gif).isFile(), copied);
    }

    void diagnosticsNeverAgain() {
        shell::setPluginFolders({f_->path("empty")});
        auto& d = ui::forms().show("Form123");
        d.control<ui::Label>("Label36").click();
        QCOMPARE(f_->dialogs->messages.last().title, QString("Diagnostika"));
        QVERIFY(f_->app->ended());
        QFile marker(f_->path("nediagnostika.txt"));
        QVERIFY(marker.open(QIODevice::ReadOnly));
        QCOMPARE(shell::Diagnostics::markerLine(),
                 QStringLiteral("Existencí tohoto souboru je diagnostika při spuštění programu "
                                "vypnuta! Chcete-li ji opět povolit, odstraňte tento soubor."));
        // The marker is stored in code page 1250 with a Windows line end, so raw bytes are
        // compared and not decoded text.
        QCOMPARE(marker.readAll(), common::encode1250(shell::Diagnostics::markerLine() + "\r\n"));
        // With the marker nothing is tested: the splash follows at once.
        ui::forms().unloadAll();
        // The plug-in folder is still the empty one, so without the marker the window would stay
        // open; reaching the splash shows that the check was skipped.
        ui::forms().show("Form123");
        QVERIFY(ui::forms().isLoaded("Form1"));
    }

  private:
    // Recreated by init and dropped by cleanup, so references to forms or fakes must not be kept
    // beyond one test.
    std::unique_ptr<Fixture> f_;
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// at the end, after the full definition.
QTEST_MAIN(StartupTasks)
#include "test_startup_tasks.moc"
