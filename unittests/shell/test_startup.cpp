/*
 * Runs the start of the program from the splash, Form1, through the background window, Form114, to
 * the main menu, Form2. Each test gets a new fixture, and its fakes stand in for the clock, the
 * connection, web requests, the shell, the single-instance lock and the dialogs. Time moves only
 * when a test advances the fake clock, and the windows react when their timers are ticked by hand.
 * Tests prepare files, replies and answers before showing a window, because much is decided while
 * it loads, and then read the windows, the shared program state and what the fakes recorded.
 */
#include <QAccessible>
#include <QtTest>

#include "common/app_folder.h"
#include "common/version.h"
#include "core/geometry_file.h"
#include "core/history.h"
#include "core/state.h"
#include "shell/menus/main_menu.h"
#include "shell/start/background_window.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

using testing::Fixture;

namespace {
// The two messages belong to different failures: this one to a missing content folder found by the
// splash, the next to a missing picture found by the main menu.
const QString kNotInstalled = QStringLiteral(
    "Neproběhla instalace obrázků! Zopakujte instalaci obrázků z instalačního zdroje.");
const QString kMissing =
    QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");
}  // namespace

class Startup : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test and every data row, so a test may delete content files or change the
    // state of the fakes without touching the next one.
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
    }
    // The old fixture is destroyed here and not by the assignment in init, which would build the
    // new one while the old one still exists.
    void cleanup() { f_.reset(); }

    // --- splash ---

    void splashRunsTwoSecondsByTheMonotonicClock() {
        // The bar follows elapsed time over 2000 ms, so every 100 ms adds 5 points. Nineteen steps
        // give 95, and the twentieth closes the splash and opens the two windows behind it.
        auto& s = ui::forms().show("Form1");
        QVERIFY(s.isVisible());
        QCOMPARE(s.control<ui::Label>("Label3").Caption(), QString("4.0.1"));
        // The connection is tested once the splash is up, at the latest by the first tick.
        QCOMPARE(core::state().webConnected, int16_t(0));
        auto& bar = s.control<ui::ProgressBar>("ProgressBar1");
        auto& t = s.timer("Timer1");
        // Elapsed time counts from this tick and not from the showing of the window, which is why
        // the bar is still at 0 afterwards.
        QVERIFY(t.tick());  // the first tick only takes the start time
        QCOMPARE(core::state().webConnected, int16_t(1));
        QCOMPARE(bar.Value(), 0);
        int last = 0;
        // The bar may not move back and may not reach 100 before the time is up.
        for (int i = 1; i < 20; ++i) {
            f_->fakes.clock->advanceMs(100);
            t.tick();
            QVERIFY(bar.Value() >= last);
            QVERIFY(bar.Value() < 100);
            last = bar.Value();
        }
        QCOMPARE(last, 95);
        // At 1900 ms the splash is still there; the next 100 ms complete the two seconds.
        QVERIFY(ui::forms().isLoaded("Form1"));
        f_->fakes.clock->advanceMs(100);
        t.tick();
        QVERIFY(!ui::forms().isLoaded("Form1"));
        QVERIFY(ui::forms().get("Form114").isVisible());
        QVERIFY(ui::forms().get("Form2").isVisible());
        // The main menu lies on top: it was shown after the background.
        QCOMPARE(ui::forms().loaded().last(), QString("Form2"));
    }

    // Skipping must work even though no tick has taken the start time yet. The history then holds
    // just the main menu's "2": neither the splash nor the background window leaves an entry.
    void clickBeforeTheFirstTickOpensAtOnce() {
        auto& s = ui::forms().show("Form1");
        s.Click();
        QVERIFY(!ui::forms().isLoaded("Form1"));
        QVERIFY(ui::forms().isLoaded("Form114"));
        QVERIFY(ui::forms().isLoaded("Form2"));
        QCOMPARE(core::history::entries(), QStringList{"2"});
    }

    // The splash is one control: the version and the bar are no buttons of their own, a click
    // on the version is the splash's, and Space or Enter skips as that click does.
    void splashIsOneControl_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Space") << "Space";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("click on the version") << "click";
    }
    void splashIsOneControl() {
        QFETCH(QString, how);
        auto& s = ui::forms().show("Form1");
        auto& version = s.control<ui::Label>("Label3");
        QVERIFY(!version.actsAsButton());
        QVERIFY(!(version.focusPolicy() & Qt::TabFocus));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s.client());
        // A screen reader hears the program's title as the name of the whole splash surface.
        QCOMPARE(a->text(QAccessible::Name), shell::MainMenu::caption());
        // Activating the window has to be enough to put the focus on the splash surface, since the
        // key presses below go to whatever widget has it.
        QApplication::setActiveWindow(s.window());
        QCOMPARE(QApplication::focusWidget(), s.client());
        if (how == "click") {
            QWidget* at = s.client()->childAt(version.geometry().center());
            // The label lets the mouse through: a look-up at its centre does not find the label,
            // so the click there is sent to the surface beneath.
            QVERIFY(at != &version);
            QTest::mouseClick(s.client(), Qt::LeftButton, {}, version.geometry().center());
        } else {
            QTest::keyClick(QApplication::focusWidget(),
                            how == "Space" ? Qt::Key_Space : Qt::Key_Return);
        }
        QVERIFY(!ui::forms().isLoaded("Form1"));
        QVERIFY(ui::forms().isLoaded("Form2"));
    }

    // Once painted, the splash takes the single-instance lock, tests the connection, loads the
    // background window unseen, builds the main menu unloaded and has the next windows'
    // pictures decoded meanwhile; the main menu then finds what it asks for.
    void paintedSplashTestsAndPrepares() {
        // Follows the work done behind the splash in its order: nothing before the first paint,
        // then the lock and the connection test, then the windows and pictures.
        auto& s = ui::forms().show("Form1");
        QCOMPARE(f_->fakes.instance->acquires, 0);  // nothing but the splash before its paint
        QVERIFY(QTest::qWaitForWindowExposed(s.window()));
        // The work runs from the event loop after the paint, so the test keeps processing events
        // until the flag changes.
        QTRY_COMPARE(core::state().webConnected, int16_t(1));
        QCOMPARE(f_->fakes.instance->acquires, 1);
        // The menu is being built but does not count as loaded, so its load steps are still to
        // come.
        QVERIFY(!ui::forms().isLoaded("Form2"));
        const std::optional<QImage> menu =
            ui::takePreparedPicture(f_->path("soubory/pozadi_menu.jpg"));
        // The prepared picture must be a real image of the same size as the one in the file, not
        // an empty entry.
        QVERIFY(menu && !menu->isNull());
        QCOMPARE(menu->size(), QImage(f_->path("soubory/pozadi_menu.jpg")).size());
        // The background window waits loaded and unseen, its photo not decoded into it yet.
        QVERIFY(ui::forms().isLoaded("Form114"));
        QVERIFY(!ui::forms().get("Form114").isVisible());
        QVERIFY(!dynamic_cast<shell::BackgroundWindow&>(ui::forms().get("Form114")).showsPhoto());
        // The click goes on to show both windows. The menu has to have its picture although the
        // test has already asked for the prepared one, and the background window now shows its
        // photo.
        s.Click();
        QVERIFY(ui::forms().get("Form2").isVisible());
        QVERIFY(!ui::forms().get("Form2").Picture().isNull());
        QVERIFY(dynamic_cast<shell::BackgroundWindow&>(ui::forms().get("Form114")).showsPhoto());
    }

    // A missing folder means there is nothing to show, so the start stops with one critical
    // message and the timer is off, which keeps the splash from going on to the menu.
    void noContentFolderEndsWithInstallMessage() {
        QDir(f_->path("soubory")).removeRecursively();
        ui::forms().show("Form1");
        QCOMPARE(f_->dialogs->messages.size(), 1);
        const auto& m = f_->dialogs->messages.first();
        QCOMPARE(m.text, QStringLiteral("Neproběhla instalace obrázků! Zopakujte instalaci obrázků "
                                        "z instalačního zdroje."));
        QCOMPARE(m.title, QStringLiteral("Chyba instalace"));
        QCOMPARE(m.icon(), int(ui::vbCritical));
        // The fixture only notes that the program was told to end; the test itself runs on and can
        // look at the windows.
        QVERIFY(f_->app->ended());
        QVERIFY(!ui::forms().get("Form1").timer("Timer1").Enabled());
    }

    // The folder is there but the start picture is not. This is no reason to stop: the splash goes
    // on without a message, leaves out the connection test and still opens the menu when its time
    // is up.
    void missingStartPictureSkipsTheRestOfTheLoad() {
        f_->removeFile("soubory/uvod.jpg");
        auto& s = ui::forms().show("Form1");
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(!f_->app->ended());
        QCOMPARE(core::state().webConnected, int16_t(0));  // the connection was not tested
        QVERIFY(s.timer("Timer1").Enabled());
        // This tick takes the start time; the next one, 2000 ms later, closes the splash.
        s.timer("Timer1").tick();
        f_->fakes.clock->advanceMs(2000);
        // Checked just before the closing tick, so the lock found below can only have been taken
        // by that tick.
        QCOMPARE(f_->fakes.instance->acquires, 0);
        s.timer("Timer1").tick();
        QVERIFY(ui::forms().isLoaded("Form2"));
        // The lock is taken before the main menu asks for it, with no splash seen too.
        QVERIFY(f_->fakes.instance->acquires > 0);
    }

    // A network share can fail a look at the start picture for a moment: the splash tries it
    // once more, and only a content folder that is not there stops the program.
    void startPictureThatCannotBeRead_data() {
        // "stops" says that the program ends with the install message, "shown" that the picture
        // appears in the end. Both are false where the splash runs on without a picture.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<bool>("shown");
        QTest::newRow("content folder missing") << "no folder" << true << false;
        QTest::newRow("a folder in the picture's place") << "folder" << false << false;
        // Here the folder cannot be seen either, yet the program goes on, because a look that
        // fails is not the same as a folder known to be missing.
        QTest::newRow("share fails the picture and its folder") << "share fails" << false << false;
        QTest::newRow("share fails once") << "share fails once" << false << true;
    }
    void startPictureThatCannotBeRead() {
        QFETCH(QString, how);
        QFETCH(bool, stops);
        QFETCH(bool, shown);
        const QString picture = f_->path("soubory/uvod.jpg");
        // The failures are kept in a list that lives to the end of the test, so they are still in
        // force when the splash looks for its picture.
        std::vector<std::unique_ptr<common::LookFailure>> failures;
        if (how == "no folder") QDir(f_->path("soubory")).removeRecursively();
        if (how == "folder") {
            f_->removeFile("soubory/uvod.jpg");
            // The path then exists but cannot be read as an image.
            QVERIFY(QDir().mkpath(picture));
        }
        if (how == "share fails")
            for (const QString& path : {picture, f_->path("soubory")})
                failures.push_back(std::make_unique<common::LookFailure>(path, 100));
        if (how == "share fails once")
            failures.push_back(std::make_unique<common::LookFailure>(picture, 1));
        auto& s = ui::forms().show("Form1");
        QCOMPARE(f_->dialogs->texts(), stops ? QStringList{kNotInstalled} : QStringList());
        QCOMPARE(f_->app->ended(), stops);
        // The remaining checks need a splash that is still running.
        if (stops) return;
        QCOMPARE(!s.Picture().isNull(), shown);
        auto& t = s.timer("Timer1");
        t.tick();
        // The connection is tested where the splash showed its picture.
        QCOMPARE(core::state().webConnected, int16_t(shown ? 1 : 0));
        f_->fakes.clock->advanceMs(2000);
        t.tick();
        QVERIFY(ui::forms().isLoaded("Form2"));
    }

    // The connection is tested once, by the splash. With the flag left at 0 the main menu sends no
    // request, and since loading the menu again does not repeat the test, a later connection has
    // no effect.
    void offlineLeavesFlagAtZero() {
        f_->fakes.connection->connected = false;
        ui::forms().show("Form1").Click();
        QCOMPARE(core::state().webConnected, int16_t(0));
        QVERIFY(f_->fakes.http->requested.isEmpty());
        // A connection coming up later changes nothing in this run.
        f_->fakes.connection->connected = true;
        ui::forms().unload("Form2");
        ui::forms().show("Form2");
        QVERIFY(f_->fakes.http->requested.isEmpty());
    }

    // --- main menu ---

    void mainMenuLooksRight() {
        // Checks the menu as it first appears. The search button has no caption at this point,
        // because its text comes only with the pointer over it.
        auto& m = ui::forms().show("Form2");
        QCOMPARE(
            m.Caption(),
            QStringLiteral("FLAVINKA - Chlorovka - Vyšší rostliny - Výukový program pro školy"));
        QCOMPARE(m.ScaleWidth(), 9870);
        QCOMPARE(m.ScaleHeight(), 8610);
        QVERIFY(!m.Picture().isNull());
        QCOMPARE(m.control<ui::CommandButton>("Command13").Caption(), QString("TESTY"));
        QCOMPARE(m.control<ui::CommandButton>("Command14").Caption(), QString());
        QCOMPARE(m.control<ui::MenuItem>("napoveda_text").shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(m.control<ui::MenuItem>("napoveda_prez").shortcut(), QKeySequence(Qt::Key_F4));
        QVERIFY(m.control<ui::Label>("Label4").Caption().contains("2026"));
        QVERIFY(m.control<ui::Label>("Label4").Caption().endsWith("4.0.1"));
    }

    void targetsEnableWithTheirWindows_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        // Pairs a button or menu item with the window it opens. Several windows can be reached
        // both ways, so their names appear twice.
        const char* rows[][2] = {
            {"Command1", "Form7"},    {"Command2", "Form42"},  {"Command3", "Form4"},
            {"Command5", "Form38"},   {"Command11", "Form3"},  {"Command13", "Form46"},
            {"Command14", "Form105"}, {"Command16", "Form43"}, {"Command17", "Form24"},
            {"Command22", "Form135"}, {"teorie", "Form43"},    {"klic", "Form7"},
            {"testicky", "Form46"},   {"vysledky", "Form10"},  {"oprogramu", "frmAbout"},
            {"novinky", "Form130"},   {"slovo", "Form60"},     {"napoveda_prez", "Form133"},
            {"export", "Form120"},    {"import", "Form121"},   {"hledat", "Form105"},
        };
        for (const auto& r : rows) QTest::newRow(r[0]) << r[0] << r[1];
    }
    // The expected state comes from the list of known windows and not from a fixed table: a
    // control is on exactly when its target exists. An entry that is not a button is looked up as
    // a menu item.
    void targetsEnableWithTheirWindows() {
        QFETCH(QString, control);
        QFETCH(QString, target);
        auto& m = ui::forms().show("Form2");
        const bool exists = ui::forms().has(target);
        if (auto* b = m.find<ui::CommandButton>(control)) {
            QCOMPARE(b->isEnabled(), exists);
            if (!exists) {
                // A click on a disabled button must open nothing, so the menu and the background
                // that came with it stay the only windows.
                b->click();
                QCOMPARE(ui::forms().loaded(), (QStringList{"Form2", "Form114"}));
            }
        } else {
            QCOMPARE(m.control<ui::MenuItem>(control).Enabled(), exists);
        }
    }

    void windowsOpenedFromTheMenu() {
        // The results viewer opens over the main menu, which stays.
        auto& m = ui::forms().show("Form2");
        // The viewer and the about window are opened one after the other, and the menu has to stay
        // loaded under both.
        m.control<ui::MenuItem>("vysledky").click();
        QVERIFY(ui::forms().get("Form10").isVisible());
        QVERIFY(ui::forms().isLoaded("Form2"));
        m.control<ui::MenuItem>("oprogramu").click();
        QVERIFY(ui::forms().get("frmAbout").isVisible());
        QVERIFY(ui::forms().isLoaded("Form2"));
    }

    void servicesAlwaysThere() {
        auto& m = ui::forms().show("Form2");
        // These items do not depend on another window being there, so they are on from the start.
        for (const char* n : {"konec", "pozadi", "online", "aktualizace", "web", "klavesnice",
                              "napoveda_text", "zastupce"})
            QVERIFY2(m.control<ui::MenuItem>(n).Enabled(), n);
        // Without a worksheet viewer beside the program its start stays off.
        QVERIFY(!m.control<ui::MenuItem>("pracovnilisty").Enabled());
        QVERIFY(!m.control<ui::CommandButton>("Command21").isEnabled());
        // The menu looks for the viewer while loading, so it is unloaded and shown again after the
        // file appears. The fake shell then records the start with the full path and runs nothing.
        f_->writeFile("Flavinka_pracovni_listy", "#!/bin/sh\n");
        ui::forms().unload("Form2");
        auto& again = ui::forms().show("Form2");
        again.control<ui::CommandButton>("Command21").click();
        QCOMPARE(f_->fakes.shell->started.size(), 1);
        QCOMPARE(f_->fakes.shell->started[0].program, f_->root() + "/Flavinka_pracovni_listy");
    }

    // The fake shell keeps the addresses in the order of the clicks, so no browser opens and each
    // item is matched with its page.
    void sitePages() {
        auto& m = ui::forms().show("Form2");
        m.control<ui::MenuItem>("online").click();
        m.control<ui::MenuItem>("aktualizace").click();
        m.control<ui::MenuItem>("web").click();
        QCOMPARE(f_->fakes.shell->opened,
                 (QStringList{"http://www.flavinka.cz/vysledky/index.php",
                              "http://www.flavinka.cz/aktualizace.php", "http://www.flavinka.cz"}));
    }

    void searchButtonHover() {
        // The search window comes later; its button still shows the hover caption rule.
        auto& m = ui::forms().show("Form2");
        auto& b = m.control<ui::CommandButton>("Command14");
        auto& pic = m.control<ui::PictureBox>("Picture1");
        // The button may be off because its window is unknown, so it is switched on by hand for
        // the hover check.
        b.setEnabled(true);
        // Enter and leave events are sent directly, which makes the result independent of where
        // the real pointer is. The caption and the picture take turns: text while the pointer is
        // over the button, the picture otherwise.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&b, &enter);
        QCOMPARE(b.Caption(), QString("VYHLEDAT..."));
        QVERIFY(!pic.Visible());
        QCOMPARE(b.BackColor(), QColor(250, 200, 10));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&b, &leave);
        QCOMPARE(b.Caption(), QString());
        QVERIFY(pic.Visible());
    }

    // The end button stops the program at once; the question belongs to the close box of the
    // window.
    void konecEndsWithoutQuestion() {
        auto& m = ui::forms().show("Form2");
        m.control<ui::CommandButton>("Command4").click();
        QVERIFY(f_->app->ended());
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    void closeBoxAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("yes") << int(ui::vbYes) << true;
        QTest::newRow("no") << int(ui::vbNo) << false;
    }
    // The answer is queued before the close, since the question comes up during it. The menu stays
    // loaded in both cases: after "yes" the program is told to end, and the window is not unloaded
    // by the close itself.
    void closeBoxAsks() {
        QFETCH(int, answer);
        QFETCH(bool, ends);
        auto& m = ui::forms().show("Form2");
        f_->dialogs->answers << answer;
        m.window()->close();
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].text, QStringLiteral("Opravdu chceš ukončit program?"));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Dotaz..."));
        QCOMPARE(f_->dialogs->messages[0].style, int(ui::vbYesNo));
        QCOMPARE(f_->app->ended(), ends);
        QVERIFY(ui::forms().isLoaded("Form2"));
    }

    // An unload made by the program takes another way than the close box and must not bring up its
    // question.
    void programUnloadAsksNothing() {
        ui::forms().show("Form2");
        ui::forms().unload("Form2");
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(!ui::forms().isLoaded("Form2"));
    }

    // Unlike the splash, which goes on without its picture, the main menu treats a missing
    // background as fatal.
    void missingMenuBackgroundEnds() {
        f_->removeFile("soubory/pozadi_menu.jpg");
        ui::forms().show("Form2");
        QCOMPARE(f_->dialogs->texts(), QStringList{kMissing});
        QCOMPARE(f_->dialogs->messages[0].title, QString("Chyba"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbCritical));
        QVERIFY(f_->app->ended());
    }

    // When the lock says another copy is running, this one gives a message and ends before it
    // sends any web request.
    void secondCopyEndsOnlyItself() {
        f_->fakes.instance->another = true;
        ui::forms().show("Form2");
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QVERIFY(
            f_->dialogs->messages[0].text.startsWith(QStringLiteral("Program je již spuštěn!")));
        QCOMPARE(f_->dialogs->messages[0].title, QString("Chyba"));
        QVERIFY(f_->app->ended());
        QVERIFY(f_->fakes.http->requested.isEmpty());
    }

    // The file wins over what is in memory at each load. The width changed to 999 is lost when the
    // menu is loaded again, and 16000 from the file comes back.
    void everyLoadRereadsTheGeometryFile() {
        core::writeGeometryFile(f_->path("nastaveni.dat"), {16000, 12000, -120, 40000});
        core::state().geometry = {1, 2, 3, 4};
        ui::forms().show("Form2");
        QCOMPARE(core::state().geometry.width, 16000);
        QCOMPARE(core::state().geometry.left, 40000);
        core::state().geometry.width = 999;  // kept in memory by a chapter only
        ui::forms().unload("Form2");
        ui::forms().show("Form2");
        QCOMPARE(core::state().geometry.width, 16000);
    }

    void malformedGeometryFileIsIgnored_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("three numbers") << QByteArray(" 1 \r\n 2 \r\n 3 \r\n");
        QTest::newRow("a word") << QByteArray(" 1 \r\n x \r\n 3 \r\n 4 \r\n");
        // 9999999999 is larger than 2147483647, the highest value of a signed 32-bit number.
        QTest::newRow("beyond 32 bits") << QByteArray(" 1 \r\n 2 \r\n 3 \r\n 9999999999 \r\n");
        QTest::newRow("empty") << QByteArray();
        // Width and height may not be below zero, while a negative position is accepted, as the
        // -120 in the test above shows.
        QTest::newRow("negative width") << QByteArray("-15240 \r\n 11265 \r\n 0 \r\n 0 \r\n");
        QTest::newRow("negative height") << QByteArray(" 15240 \r\n-1 \r\n 0 \r\n 0 \r\n");
    }
    void malformedGeometryFileIsIgnored() {
        QFETCH(QByteArray, text);
        f_->writeFile("nastaveni.dat", text);
        // Known values are set first, so a file that is ignored leaves a width of 1 and a left
        // edge of 4.
        core::state().geometry = {1, 2, 3, 4};
        ui::forms().show("Form2");
        QCOMPARE(core::state().geometry.width, 1);
        QCOMPARE(core::state().geometry.left, 4);
    }

    // Each number has a line of its own with a place for the sign in front, a space for zero and
    // above or a minus below zero, then a space and CR LF. The order is width, height, top, left.
    void geometryFileFormat() {
        QCOMPARE(core::geometryFileText({15240, 11265, 0, -120}),
                 QString(" 15240 \r\n 11265 \r\n 0 \r\n-120 \r\n"));
        // Reading back what was written must give the same numbers; 40000 and 33000 lie beyond the
        // 16-bit limit of 32767.
        core::writeGeometryFile(f_->path("g.dat"), {40000, 33000, -5, 7});
        const auto g = core::readGeometryFile(f_->path("g.dat"));
        QVERIFY(g.has_value());
        QCOMPARE(g->width, 40000);
        QCOMPARE(g->height, 33000);
        QCOMPARE(g->top, -5);
        QCOMPARE(g->left, 7);
    }

    void updateCheckAtMostOncePerRun() {
        // No splash runs here, so the result of its connection test is set by hand.
        core::state().webConnected = 1;
        auto& m = ui::forms().show("Form2");
        QCOMPARE(m.control<ui::Label>("Label2").Caption(),
                 QStringLiteral("Zjišťuji aktualizaci programu..."));
        QVERIFY(m.timer("Timer3").Enabled());
        QVERIFY(m.timer("Timer6").Enabled());
        // Both requests leave during the load, first the one for the QR switch and then the one
        // for the version.
        QCOMPARE(f_->fakes.http->requested,
                 (QList<QUrl>{QUrl("http://www.flavinka.cz/dotaz.php"),
                              QUrl("http://www.flavinka.cz/verze.php")}));
        ui::forms().unload("Form2");
        auto& again = ui::forms().show("Form2");
        QVERIFY(!again.timer("Timer3").Enabled());
        QVERIFY(again.timer("Timer6").Enabled());  // the QR switch is asked at every load
        // The second load adds no version request, so the count stays at 1 for the whole run.
        QCOMPARE(f_->fakes.http->requested.count(QUrl("http://www.flavinka.cz/verze.php")), 1);
    }

    // Two things prevent the check, each alone: no connection, or a file named neverze.dat in the
    // program folder. The second row is online, so there the file is the only cause.
    void noUpdateCheck_data() {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("marker");
        QTest::newRow("offline") << false << false;
        QTest::newRow("neverze.dat") << true << true;
    }
    void noUpdateCheck() {
        QFETCH(bool, online);
        QFETCH(bool, marker);
        core::state().webConnected = online ? 1 : 0;
        if (marker) f_->writeFile("neverze.dat", "x\r\n");
        auto& m = ui::forms().show("Form2");
        QVERIFY(!m.timer("Timer3").Enabled());
        QCOMPARE(core::state().updateCheckFlag, int16_t(0));
        QVERIFY(!f_->fakes.http->requested.contains(QUrl("http://www.flavinka.cz/verze.php")));
    }

    void updateAnswer_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("questions");
        // The page title carries the version without dots, so 4001 equals the running 4.0.1 and
        // 4002 is newer. Only a newer version leads to a question.
        QTest::newRow("newer") << QByteArray("<title>4002</title>")
                               << QStringLiteral("Stáhněte si novou aktualizaci programu!")
                               << QColor(0, 0, 250) << 1;
        QTest::newRow("same") << QByteArray("<title>4001</title>")
                              << QStringLiteral("Používáte aktuální verzi programu :-)")
                              << QColor(100, 250, 50) << 0;
        QTest::newRow("no answer")
            << QByteArray()
            << QStringLiteral("Nepodařilo se připojit k serveru a zjistit novou verzi programu.")
            << QColor(250, 0, 0) << 0;
    }
    void updateAnswer() {
        QFETCH(QByteArray, page);
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        QFETCH(int, questions);
        core::state().webConnected = 1;
        // The reply has to be in place before the menu is shown, because the request is sent as it
        // loads. Without one the request stays unanswered, which is the "no answer" row.
        if (!page.isEmpty())
            f_->fakes.http->replies.insert("http://www.flavinka.cz/verze.php", {true, 200, page});
        // Declining keeps the program running in the "newer" row; the other rows ask nothing and
        // leave this answer unused.
        f_->dialogs->answers << ui::vbNo;
        auto& m = ui::forms().show("Form2");
        // This tick deals with the answer and then stops the timer. Only a failed request also
        // sounds a beep.
        m.timer("Timer3").tick();
        QCOMPARE(m.control<ui::Label>("Label2").Caption(), label);
        QCOMPARE(m.control<ui::Label>("Label2").ForeColor(), colour);
        QCOMPARE(f_->dialogs->messages.size(), questions);
        QVERIFY(!m.timer("Timer3").Enabled());
        QVERIFY(!f_->app->ended());
        QCOMPARE(f_->dialogs->beeps, page.isEmpty() ? 1 : 0);
    }

    // No answer is queued, and the question then counts as accepted. The title is found although
    // it stands inside a larger page.
    void acceptingTheUpdateOpensThePageAndEnds() {
        core::state().webConnected = 1;
        f_->fakes.http->replies.insert("http://www.flavinka.cz/verze.php",
                                       {true, 200, "<html><title>4100</title></html>"});
        auto& m = ui::forms().show("Form2");
        m.timer("Timer3").tick();
        QCOMPARE(
            f_->dialogs->messages[0].text,
            QStringLiteral("Přejete si stáhnout novou aktualizaci programu z www.flavinka.cz?"));
        QCOMPARE(f_->dialogs->messages[0].title,
                 QStringLiteral("Dostupná aktualizace programu..."));
        QCOMPARE(f_->fakes.shell->opened, QStringList{"http://www.flavinka.cz/aktualizace.php"});
        QVERIFY(f_->app->ended());
    }

    void qrSwitch_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("value");
        QTest::newRow("agreed title") << QByteArray("<title>qr-zobrazit</title>") << "zobrazit";
        QTest::newRow("other title") << QByteArray("<title>nic</title>") << "0";
        QTest::newRow("no answer") << QByteArray() << "0";
    }
    // Only the agreed title turns the switch on, with the part after "qr-" as its value. Another
    // title or no answer sets "0", and in each case the timer stops after one tick.
    void qrSwitch() {
        QFETCH(QByteArray, page);
        QFETCH(QString, value);
        core::state().webConnected = 1;
        if (!page.isEmpty())
            f_->fakes.http->replies.insert("http://www.flavinka.cz/dotaz.php", {true, 200, page});
        auto& m = ui::forms().show("Form2");
        m.timer("Timer6").tick();
        QCOMPARE(core::state().qrSwitch, value);
        QVERIFY(!m.timer("Timer6").Enabled());
    }

    void showBackgroundKeepsMenuInFront() {
        auto& m = ui::forms().show("Form2");
        // The background is hidden first, so that its being visible afterwards can only come from
        // the menu item.
        ui::forms().get("Form114").Hide();
        m.control<ui::MenuItem>("pozadi").click();
        QVERIFY(ui::forms().get("Form114").isVisible());
        QVERIFY(m.isVisible());
    }

  private:
    // Holds the fixture of the running test; it is set in init and emptied in cleanup, so the
    // tests can use it without checking.
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(Startup)
#include "test_startup.moc"
