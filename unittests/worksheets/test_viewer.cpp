// The worksheet viewer on its own registry: the main program check, the splash tip, the sheets
// opened as read-only copies through the desktop, the ways out and the settings it links.

#include <QtTest>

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
    EnvValue(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvValue() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

class Viewer : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        ui::forms().clearRegistrations();
        worksheets::registerForms(ui::forms());
        // The copies handed to the desktop go to the test's own folder.
        QDir(f_->root()).mkpath("tmp");
        tmp_ = std::make_unique<EnvValue>("TMPDIR", f_->path("tmp").toUtf8());
    }
    void cleanup() {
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
    void mainProgramCheck() {
        QFETCH(QString, make);
        QFETCH(bool, present);
        if (make == "file") f_->writeFile("Flavinka_chlorovka", "#!/bin/sh\n");
        if (make == "folder") QDir(f_->root()).mkpath("Flavinka_chlorovka");
        if (make == "exe") f_->writeFile("Flavinka_chlorovka.exe", "MZ");

        ui::Form& splash = ui::forms().show("Form2");
        QCOMPARE(splash.window()->windowType(), Qt::SplashScreen);
        QVERIFY(splash.window()->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!ui::forms().isLoaded("Form1"));
        splash.timer("Timer1").tick();
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form2"));
        ui::Form& w = ui::forms().get("Form1");
        QVERIFY(w.isVisible());
        QVERIFY(f_->dialogs->messages.isEmpty());

        w.timer("Timer1").tick();
        QVERIFY(!w.timer("Timer1").Enabled());  // the check runs once
        QCOMPARE(f_->app->ended(), !present);
        if (present) {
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
    void splashTip() {
        QFETCH(QString, installDir);
        QFETCH(bool, shown);
        const QString here = QDir::currentPath();
        const QString dir = QFileInfo(here).fileName();
        QString setting = QString(installDir).replace("%1", here);
        if (installDir.contains("%2")) {
            // The same folder named in other letters: a different path to compare with.
            setting = QFileInfo(here).absolutePath() + "/" + dir.toUpper();
            QVERIFY(setting != here);
        }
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
            QVERIFY(tile.geometry().contains(label.geometry().center()));
            QVERIFY(label.testAttribute(Qt::WA_TransparentForMouseEvents));

            const QString delivered = worksheets::sheetPath(s);
            QVERIFY2(QFileInfo::exists(delivered), qPrintable(delivered));
            const int before = f_->fakes.shell->opened.size();
            QTest::mouseDClick(&tile, Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(f_->fakes.shell->opened.size(), before + 1);
            const QString copy = f_->fakes.shell->opened.last();
            QVERIFY2(copy.startsWith(f_->path("tmp") + "/"), qPrintable(copy));
            QCOMPARE(QFileInfo(copy).fileName(), QString::fromUtf8(s.file));
            QVERIFY(QFileInfo(copy).canonicalFilePath() !=
                    QFileInfo(delivered).canonicalFilePath());
            QFile a(copy), b(delivered);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QByteArray bytes = a.readAll();
            QVERIFY(bytes.startsWith("%PDF"));
            QCOMPARE(bytes, b.readAll());
            const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
            QVERIFY2(!(QFile::permissions(copy) & writable), qPrintable(copy));
            copies << copy;
        }
        // Every opening has a copy of its own, even of a sheet opened before.
        QTest::mouseDClick(&w.control<ui::PictureBox>("OLE1"), Qt::LeftButton, {}, QPoint(5, 5));
        copies << f_->fakes.shell->opened.last();
        QCOMPARE(QSet<QString>(copies.begin(), copies.end()).size(),
                 int(worksheets::sheets().size()) + 1);
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(!f_->app->ended());
    }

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
            places << QStringLiteral("%1 %2 %3").arg(s.tab).arg(p.left).arg(p.top);
        }
        QCOMPARE(boxes.size(), 35);
        QCOMPARE(labels.size(), 35);
        QCOMPARE(files.size(), 35);
        QCOMPARE(places.size(), 35);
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
        QCOMPARE(w.control<ui::TabControl>("SSTab1").Tab(), 0);
        const QString intro = w.control<ui::RichTextBox>("RichTextBox1").Text();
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
        EnvValue site("FLAVINKA_SITE", "http://127.0.0.1:8");
        EnvValue reader("FLAVINKA_PDF_READER_SITE", "http://127.0.0.1:8/reader");
        ui::Form& w = ui::forms().show("Form1");
        if (auto* b = w.find<ui::CommandButton>(control))
            b->click();
        else
            QTest::mouseClick(&w.control<ui::PictureBox>(control), Qt::LeftButton);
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
        f_->dialogs->answers = {answer};
        const bool closed = w.Unload(ui::CloseReason::User);
        QCOMPARE(f_->dialogs->messages.size(), 1);
        const ui::Message& m = f_->dialogs->messages.front();
        QCOMPARE(m.text, QStringLiteral("Opravdu chceš ukončit program?"));
        QCOMPARE(m.title, QStringLiteral("Dotaz..."));
        QCOMPARE(m.buttons(), int(ui::vbYesNo));
        QCOMPARE(m.icon(), 0);
        QCOMPARE(closed, answer == ui::vbYes);
        QCOMPARE(f_->app->ended(), answer == ui::vbYes);
    }

    void quitEndsWithoutAQuestion() {
        ui::Form& w = ui::forms().show("Form1");
        auto& quit = w.control<ui::CommandButton>("Command2");
        QCOMPARE(w.cancelButton(), &quit);  // Esc presses it
        quit.click();
        QVERIFY(f_->app->ended());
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
    void settings() {
        QFETCH(QByteArray, variable);
        QFETCH(QString, fallback);
        const QMap<QByteArray, QString (*)()> getters{
            {"FLAVINKA_CONTACT_EMAIL", settings::contactEmail},
            {"FLAVINKA_AUTHOR_NAME", settings::authorName},
            {"FLAVINKA_PDF_READER_SITE", settings::pdfReaderSite},
            {"FLAVINKA_INSTALL_DIR_2", settings::installDir2}};
        const auto get = getters.value(variable);
        {
            EnvValue none(variable.constData(), QByteArray());
            QCOMPARE(get(), fallback);
        }
        EnvValue set(variable.constData(), QStringLiteral("jiná hodnota č. 2").toUtf8());
        QCOMPARE(get(), QStringLiteral("jiná hodnota č. 2"));
    }

    // With FLAVINKA_SHOTS set, pictures of the splash and of every tab are saved there.
    void pictures() {
        const QString dir = qEnvironmentVariable("FLAVINKA_SHOTS");
        if (dir.isEmpty()) QSKIP("FLAVINKA_SHOTS not set");
        ui::forms().show("Form2").window()->grab().save(dir + "/viewer_splash.png");
        ui::Form& w = ui::forms().show("Form1");
        for (int t = 0; t < 4; ++t) {
            w.control<ui::TabControl>("SSTab1").setTab(t);
            w.window()->grab().save(dir + QStringLiteral("/viewer_tab%1.png").arg(t));
        }
    }

  private:
    std::unique_ptr<Fixture> f_;
    std::unique_ptr<EnvValue> tmp_;
};

QTEST_MAIN(Viewer)
#include "test_viewer.moc"
