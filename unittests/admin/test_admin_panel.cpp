// The administration panel: its marker boxes, its ways out and the windows it opens.

#include <QtTest>

#include "admin/password.h"
#include "admin/setting_markers.h"
#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/text_file.h"
#include "common/version.h"
#include "core/navigation.h"
#include "core/site.h"
#include "core/state.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"

using testing::Fixture;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

ui::CheckBox& box(ui::Form& panel, const char* name) {
    return panel.control<ui::CheckBox>(name);
}

// The panel's buttons that open a window, and their windows.
constexpr std::pair<const char*, const char*> kPanelWindows[] = {
    {"Command13", "Form112"}, {"Command6", "Form17"},   {"Command3", "Form18"},
    {"Command11", "Form103"}, {"Command14", "Form118"}, {"Command16", "Form120"},
    {"Command17", "Form121"}, {"Command7", "Form12"},
};

// "Správa programu" of the main menu and the password, as a teacher enters; the panel.
ui::Form& logIn(bool keep) {
    // Goes the way a user does: menu item, password window, button. It works only when "heslo" is
    // the stored password, so the caller writes that record first. With `keep` the login lasts for
    // the run; without it, only for this stay in the panel. The returned reference is to a form
    // that goes when the panel closes.
    ui::forms().show("Form2").control<ui::MenuItem>("sprava").click();
    auto& login = ui::forms().get("Form15");
    login.control<ui::CheckBox>("Check1").setValue(keep ? ui::vbChecked : ui::vbUnchecked);
    login.control<ui::TextBox>("Text1").setText("heslo");
    login.control<ui::CommandButton>("Command1").click();
    return ui::forms().get("Form16");
}

}  // namespace

// Qt Test runs init() and cleanup() around every data row, so each row starts with its own folder,
// forms and recorded dialogs. The tests drive the forms by their control names and then look at
// three things: the files in the fixture's folder, the shared core::state(), and which forms are
// loaded or visible.
class AdminPanel : public QObject {
    Q_OBJECT
  private slots:
    // Form114 is shown before anything else because logging out reaches back to it: one test
    // checks that its Label6 is hidden again.
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
        ui::forms().show("Form114");
    }
    // Destroys the fixture before the next init() runs. The assignment there builds the new
    // fixture first and drops the old one after, so without this reset two of them would live at
    // the same time.
    void cleanup() { f_.reset(); }

    // The rows come from the program's own marker table, so a marker added there is tested without
    // a change here, except for the list of ticked boxes in the test below.
    void boxesShowTheMarkerFiles_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("tickedWithoutFile");
        for (const admin::MarkerRow& r : admin::markerRows())
            QTest::newRow(r.box) << r.box << r.file << !r.tickedWhenPresent;
    }
    // Without any marker the program checks for updates, makes the shortcut, starts the tablet
    // keyboard and lets users write notes; with every marker all of it is the other way.
    void boxesShowTheMarkerFiles() {
        QFETCH(QString, box);
        QFETCH(QString, file);
        QFETCH(bool, tickedWithoutFile);
        // Written out by hand, not taken from the table: a wrong tickedWhenPresent fails here,
        // where otherwise the table would only be compared with itself.
        const QStringList tickedWithout = {"Check11", "Check10", "Check1", "Check3"};
        QCOMPARE(tickedWithout.contains(box), tickedWithoutFile);
        QCOMPARE(ui::forms().show("Form16").control<ui::CheckBox>(box).Value(),
                 int(tickedWithoutFile ? ui::vbChecked : ui::vbUnchecked));
        // The panel has to be unloaded so that the second show() loads it afresh and sees the
        // marker written in between.
        ui::forms().unloadAll();
        f_->writeFile(file, "x");
        QCOMPARE(ui::forms().show("Form16").control<ui::CheckBox>(box).Value(),
                 int(tickedWithoutFile ? ui::vbUnchecked : ui::vbChecked));
        // Showing the box must only read the marker; a panel that rewrote it on loading would
        // replace the "x".
        QCOMPARE(fileBytes(f_->path(file)), QByteArray("x"));
    }

    // The third column is the text expected inside the marker. Two kinds of entry are completed
    // later: one that starts with a slash gets the program's folder in front, and the empty one of
    // Check1 stands for the version line.
    void clickingABoxCreatesOrDeletesItsMarker_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        const QString app = common::appFolder();
        const QString version = "Verze programu: " + common::versionNumber();
        const char* rows[][3] = {
            {"Check11", "neklaves.dat", "Klavesnice"},
            {"Check10", "nezastupce.dat", "automatický zástupce na Pracovní plochu - aktivní"},
            {"Check8", "edi_jm.dat", "/edi_jm"},
            {"Check1", "neverze.dat", ""},
            {"Check9", "edi_ch.dat", "/edi_ch"},
            {"Check7", "edi_nastav.dat", "/edi_nastav"},
            {"Check6", "edi_soub.dat", "/edi_soub"},
            {"Check5", "edi_obr.dat", "/edi_obr"},
            {"Check4", "edi_ot.dat", "/edi_ot"},
            {"Check3", "needi_pozn.dat", "/edi_pozn"},
            {"Check2", "edi_text.dat", "/edi_text"},
        };
        for (const auto& r : rows) {
            QString line = QString::fromUtf8(r[2]);
            // Qt Test calls a data function before init(), so the fixture's folder is not known
            // yet and a placeholder goes in. "/edi_jm" becomes "<app>/edi_jm" here, and the test
            // puts the fixture's root in place of "<app>".
            if (line.startsWith('/')) line = "<app>" + line;
            if (line.isEmpty()) line = version;
            QTest::newRow(r[0]) << r[0] << r[1] << line;
        }
    }
    // No marker exists at first, so the first click creates the file for every row, whichever way
    // the box turns. Check2 starts unticked and the click ticks it; Check11 starts ticked and the
    // click unticks it, and both write their file. The second click goes back and deletes it.
    void clickingABoxCreatesOrDeletesItsMarker() {
        QFETCH(QString, box);
        QFETCH(QString, file);
        QFETCH(QString, line);
        line.replace("<app>", f_->root());
        auto& panel = ui::forms().show("Form16");
        auto& b = panel.control<ui::CheckBox>(box);
        b.click();
        QVERIFY(f_->exists(file));
        // One line in Windows-1250 with CR LF; its content is never read.
        QCOMPARE(fileBytes(f_->path(file)), common::encode1250(line) + "\r\n");
        b.click();
        QVERIFY(!f_->exists(file));
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // The marker appears after the panel has read the folder, so the box is still unticked while
    // the file is already there. Ticking it must leave the foreign content as it is instead of
    // writing the usual line over it.
    void tickingKeepsAFileThatIsThere() {
        auto& panel = ui::forms().show("Form16");
        QCOMPARE(box(panel, "Check2").Value(), int(ui::vbUnchecked));
        f_->writeFile("edi_text.dat", "vlastní");
        box(panel, "Check2").click();
        QCOMPARE(fileBytes(f_->path("edi_text.dat")), QByteArray("vlastní"));
        // And unticking a box whose file is already gone is no error.
        QFile::remove(f_->path("edi_text.dat"));
        box(panel, "Check2").click();
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // Guards against loading being taken for clicking. Every marker but one holds the name of its
    // own box, so a rewritten or mixed-up file would show; Check5 has none, so a file created by
    // mistake would show as well. The panel is opened twice, to cover a reload too.
    void openingThePanelWritesNoMarker() {
        for (const admin::MarkerRow& r : admin::markerRows())
            if (QByteArray(r.box) != "Check5") f_->writeFile(r.file, r.box);
        ui::forms().show("Form16");
        ui::forms().unloadAll();
        ui::forms().show("Form16");
        for (const admin::MarkerRow& r : admin::markerRows())
            QCOMPARE(fileBytes(f_->path(r.file)),
                     QByteArray(r.box) == "Check5" ? QByteArray("<none>") : QByteArray(r.box));
    }

    // Both rows start with a ticked box; they differ in whether the marker is still there at the
    // moment of the click.
    void untickingWindowSizesForgetsTheStoredSize_data() {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("file there") << true;
        QTest::newRow("file gone meanwhile") << false;
    }
    void untickingWindowSizesForgetsTheStoredSize() {
        QFETCH(bool, fileThere);
        f_->writeFile("edi_nastav.dat", "x");
        // The order is width, height, top, left, as the checks at the end show: 15240 and 11265
        // are the size, 100 and 200 the position.
        core::state().geometry = {15240, 11265, 100, 200};
        auto& panel = ui::forms().show("Form16");
        // Removed only after the panel has loaded, so that the box is still ticked and the click
        // unticks it.
        if (!fileThere) QFile::remove(f_->path("edi_nastav.dat"));
        box(panel, "Check7").click();
        QVERIFY(!f_->exists("edi_nastav.dat"));
        // The size is reset only when there was a marker to delete: width goes from 15240 to 0
        // with the file there and stays 15240 without it. The position is kept in both rows.
        QCOMPARE(core::state().geometry.width, fileThere ? 0 : 15240);
        QCOMPARE(core::state().geometry.height, fileThere ? 0 : 11265);
        QCOMPARE(core::state().geometry.top, 100);
        QCOMPARE(core::state().geometry.left, 200);
    }

    void aMarkerThatCannotBeWrittenIsReported() {
        auto& panel = ui::forms().show("Form16");
        QVERIFY(QDir(f_->root()).mkpath("edi_obr.dat/x"));  // a folder in the file's place
        box(panel, "Check5").click();
        QCOMPARE(f_->dialogs->texts(), QStringList{"Na disk nelze zapisovat!"});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbCritical));
        // The failure is only reported: the box keeps its tick although no marker was written, and
        // the program goes on running.
        QCOMPARE(box(panel, "Check5").Value(), int(ui::vbChecked));
        QVERIFY(!f_->app->ended());
    }

    // The flag "ano" means logged in for the run, the empty one a single entry. Command5 changes
    // its caption with it, and the separate log-out button shows only where there is a lasting
    // login to end.
    void captionsAndTheWaysOut_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("command5");
        QTest::addColumn<bool>("logoutShown");
        QTest::newRow("logged in") << "ano"
                                   << "Zavřít bez odhlášení" << true;
        QTest::newRow("once") << ""
                              << "Odhlásit" << false;
    }
    void captionsAndTheWaysOut() {
        QFETCH(QString, flag);
        QFETCH(QString, command5);
        QFETCH(bool, logoutShown);
        core::state().admin = flag;
        auto& panel = ui::forms().show("Form16");
        QCOMPARE(panel.Caption(),
                 "Správa programu - FLAVINKA - Chlorovka - verze: " + common::versionNumber());
        QCOMPARE(panel.control<ui::Label>("Label3").Caption(),
                 "Verze programu: " + common::versionNumber());
        QCOMPARE(panel.control<ui::CommandButton>("Command5").Caption(), command5);
        QCOMPARE(panel.control<ui::CommandButton>("Command18").Visible(), logoutShown);
        // Command5 is also the form's cancel button, so cancelling the panel takes the same way
        // out as clicking it.
        QCOMPARE(panel.cancelButton(), &panel.control<ui::CommandButton>("Command5"));
        panel.control<ui::CommandButton>("Command5").click();
        QVERIFY(!ui::forms().isLoaded("Form16"));
        QVERIFY(ui::forms().get("Form2").isVisible());
        // Command5 never touches the flag: "ano" is still "ano" after closing, and the empty flag
        // was no lasting login to begin with.
        QCOMPARE(core::state().admin, flag);
    }

    void logoutAndCloseAsksForThePasswordAgain() {
        core::state().admin = "ano";
        // Made visible by hand, so that the check below proves that logging out hides it and not
        // that it was hidden all along.
        ui::forms().get("Form114").control<ui::Label>("Label6").setVisible(true);
        common::writeLines(f_->path("data.dat"), {"x"});
        auto& panel = ui::forms().show("Form16");
        panel.control<ui::CommandButton>("Command18").click();
        QVERIFY(core::state().admin.isEmpty());
        QVERIFY(!ui::forms().get("Form114").control<ui::Label>("Label6").Visible());
        QVERIFY(!ui::forms().isLoaded("Form16"));
        auto& menu = ui::forms().get("Form2");
        QVERIFY(menu.isVisible());
        // With the flag cleared the same menu item leads to the password window again and not
        // straight to the panel.
        menu.control<ui::MenuItem>("sprava").click();
        QVERIFY(ui::forms().get("Form15").isVisible());
    }

    // The title bar counts as closing without logging out: the flag survives, unlike with
    // Command18.
    void closingFromTheTitleBarShowsTheMainMenu() {
        core::state().admin = "ano";
        ui::forms().show("Form16").window()->close();
        QVERIFY(!ui::forms().isLoaded("Form16"));
        QVERIFY(ui::forms().get("Form2").isVisible());
        QCOMPARE(core::state().admin, QStringLiteral("ano"));
        // Still logged in: the next entry needs no password.
        ui::forms().get("Form2").control<ui::MenuItem>("sprava").click();
        QVERIFY(ui::forms().get("Form16").isVisible());
    }

    // The last column is false only for the picture tool, which takes the panel's place; the other
    // seven windows open with the panel still loaded behind them.
    void windowsOpenBesideThePanel_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("panelStays");
        QTest::newRow("import") << "Command17"
                                << "Form121" << true;
        QTest::newRow("export") << "Command16"
                                << "Form120" << true;
        QTest::newRow("eraser") << "Command3"
                                << "Form18" << true;
        QTest::newRow("password") << "Command6"
                                  << "Form17" << true;
        QTest::newRow("picture tool") << "Command7"
                                      << "Form12" << false;
        QTest::newRow("selection editor") << "Command11"
                                          << "Form103" << true;
        QTest::newRow("test editor") << "Command14"
                                     << "Form118" << true;
        QTest::newRow("keyword editor") << "Command13"
                                        << "Form112" << true;
    }
    void windowsOpenBesideThePanel() {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(bool, panelStays);
        // The picture folder and an empty results file are laid out beforehand, since the test
        // also demands that no message appears on the way.
        QDir(f_->root()).mkpath("soubory_uzivatel/pridane_foto");
        f_->writeFile("soubory_uzivatel/vysledky/vysledky.txt", "");
        auto& panel = ui::forms().show("Form16");
        auto& b = panel.control<ui::CommandButton>(button);
        QVERIFY(b.Enabled());
        b.click();
        QVERIFY(ui::forms().get(target).isVisible());
        QCOMPARE(ui::forms().isLoaded("Form16"), panelStays);
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // However the teacher logs out, every window the panel opened goes with the panel: none is
    // left to show the panel again or to set a password without the login.
    void loggingOutClosesEveryPanelWindow_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        // The number picks the exit in the test: 0 is Command5, 1 is Command18 and 2 the title
        // bar. With the eight windows of the panel this makes 24 rows.
        const struct {
            const char* name;
            int way;
        } ways[] = {{"Odhlásit", 0}, {"Odhlásit a zavřít", 1}, {"close box", 2}};
        for (const auto& w : ways)
            for (const auto& [button, window] : kPanelWindows)
                QTest::addRow("%s, %s", w.name, window) << w.way << button << window;
    }
    void loggingOutClosesEveryPanelWindow() {
        QFETCH(int, way);
        QFETCH(QString, button);
        QFETCH(QString, window);
        QDir(f_->root()).mkpath("soubory_uzivatel/pridane_foto");
        QDir(f_->root()).mkpath("soubory_uzivatel/testy");
        f_->writeFile("soubory_uzivatel/vysledky/vysledky.txt", "");
        // The record is made from the same word that logIn() types, so the test passes through the
        // real password check. The stored value is read now and compared at the end, to prove that
        // no closing window changed it.
        common::writeLines(admin::passwordFile(), {admin::hashRecord("heslo", 1000)});
        const QByteArray password = admin::readStoredPassword();
        // Staying logged in only where the way out is the one that logs out from it.
        const bool keep = way == 1;
        // A pointer and not a reference, because the panel may be a different object further down:
        // the picture tool unloads the first one, and the second login supplies another.
        ui::Form* panel = &logIn(keep);
        panel->control<ui::CommandButton>(button).click();
        QVERIFY(ui::forms().get(window).isVisible());
        // The picture tool takes the panel's place: the teacher enters again to log out.
        if (!ui::forms().isLoaded("Form16")) panel = &logIn(keep);
        // Confirms the starting point: Command18 is there only with a lasting login, so way 1
        // needs `keep`, while ways 0 and 2 log out only without it.
        QCOMPARE(panel->control<ui::CommandButton>("Command18").Visible(), keep);
        if (way == 0) panel->control<ui::CommandButton>("Command5").click();
        if (way == 1) panel->control<ui::CommandButton>("Command18").click();
        if (way == 2) panel->window()->close();
        testing::settle();

        // All eight windows are checked, not just the one that was opened, so a log-out that loads
        // another of them while closing fails too.
        for (const auto& [unused, w] : kPanelWindows) QVERIFY2(!ui::forms().isLoaded(w), w);
        QVERIFY(!ui::forms().isLoaded("Form16"));
        QVERIFY(ui::forms().get("Form2").isVisible());
        QVERIFY(core::state().admin.isEmpty());
        QCOMPARE(admin::readStoredPassword(), password);
        QVERIFY(f_->dialogs->messages.isEmpty());
        // The next entry asks for the password.
        ui::forms().get("Form2").control<ui::MenuItem>("sprava").click();
        QVERIFY(ui::forms().get("Form15").isVisible());
        QVERIFY(!ui::forms().isLoaded("Form16"));
    }

    // "Zavřít bez odhlášení" keeps the teacher logged in, and the windows beside the panel
    // with it.
    void closingWithoutLoggingOutKeepsThePanelWindows() {
        // The counterpart of the log-out test: with the flag at "ano", Command5 closes the panel
        // alone. The keyword editor stays open, and its own Command4 then brings the panel back,
        // which it may do because the teacher is still logged in.
        core::state().admin = "ano";
        auto& panel = ui::forms().show("Form16");
        panel.control<ui::CommandButton>("Command13").click();
        panel.control<ui::CommandButton>("Command5").click();
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form16"));
        QVERIFY(ui::forms().get("Form112").isVisible());
        ui::forms().get("Form112").control<ui::CommandButton>("Command4").click();
        testing::settle();
        QVERIFY(ui::forms().get("Form16").isVisible());
    }

    void updatesOpenTheSitePage() {
        ui::forms().show("Form16").control<ui::CommandButton>("Command2").click();
        // The fixture's shell records what it is asked to open, so the address can be compared as
        // a whole list: one page, opened once.
        QCOMPARE(f_->fakes.shell->opened, QStringList{core::siteUrl("/aktualizace.php")});
    }

    void exportAndImportFromTheMainMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("wizard");
        QTest::newRow("export") << "export"
                                << "Form120";
        QTest::newRow("import") << "import"
                                << "Form121";
    }
    // The two wizards are reached here straight from the main menu, with neither the password
    // window nor the panel between, and the menu stays visible beside them.
    void exportAndImportFromTheMainMenu() {
        QFETCH(QString, item);
        QFETCH(QString, wizard);
        auto& menu = ui::forms().show("Form2");
        menu.control<ui::MenuItem>(item).click();
        QVERIFY(ui::forms().get(wizard).isVisible());
        QVERIFY(menu.isVisible());
    }

  private:
    std::unique_ptr<Fixture> f_;
};

// The Q_OBJECT class is defined in this .cpp and not in a header, so the moc file has to be
// included after it; without it the test's meta-object would be missing at link time.
QTEST_MAIN(AdminPanel)
#include "test_admin_panel.moc"
