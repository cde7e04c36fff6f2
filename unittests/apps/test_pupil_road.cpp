#include <QtTest>

#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/text_file.h"
#include "content/test_content.h"
#include "content/tree.h"
#include "core/history.h"
#include "quizzes/common/run_state.h"
#include "support/fixture.h"
#include "ui/forms.h"

// The typical road of a pupil, through the real windows: main menu, test menu with a name,
// a fill-in test answered and saved, and the line at the top of both results files and in
// the results viewer; with the application folder on this computer, and on the school's file
// server (the SMB share of scripts/share.sh).
class PupilRoad : public QObject {
    Q_OBJECT
  private slots:
    void fillInTestFromTheMainMenu_data() {
        QTest::addColumn<bool>("onShare");
        QTest::newRow("local folder") << false;
        QTest::newRow("SMB share") << true;
    }
    void fillInTestFromTheMainMenu() {
        QFETCH(bool, onShare);
        testing::Fixture f;
        QString root = f.root();
        if (onShare) {
            const QString share = qEnvironmentVariable("FLAVINKA_SHARE_A");
            if (share.isEmpty())
                QSKIP(qPrintable("no SMB share to run from: " +
                                 qEnvironmentVariable("FLAVINKA_SHARE_UNAVAILABLE",
                                                      "scripts/share.sh up was not run")));
            root = share + QStringLiteral("/cesta-%1").arg(QCoreApplication::applicationPid());
            QVERIFY(QDir().mkpath(root));
            common::setAppFolder(root);
            QDir::setCurrent(root);
        }
        const auto removed = qScopeGuard([&] {
            if (onShare) QDir(root).removeRecursively();
        });
        auto path = [&root](const QString& relative) { return root + "/" + relative; };
        content::writeShellContent(root, true);
        content::writeTestContent(root, true);
        // An earlier result, which the new one must come before.
        QDir().mkpath(path("soubory_uzivatel/vysledky/uzivatele"));
        const QString older = QStringLiteral(
            "50%  - Dobře      - Petr - čas: 0:03:00 - dne: 1.12.2026 v 8:00:00 -  "
            "Makovité-doplňování");
        common::writeLines(path("soubory_uzivatel/vysledky/vysledky.txt"), {older});

        common::writeBytes(path("edi_jm.dat"), "x\r\n");  // the name may be typed
        ui::Form& menu = ui::forms().show("Form2");
        menu.control<ui::CommandButton>("Command13").click();
        QVERIFY(!ui::forms().isLoaded("Form2"));
        ui::Form& tests = ui::forms().get("Form46");
        QVERIFY(tests.isVisible());
        QCOMPARE(core::history::entries(), (QStringList{"2", "46"}));
        QVERIFY(!tests.control<ui::TextBox>("Text1").Locked());
        tests.control<ui::TextBox>("Text1").setText(QStringLiteral("Šárka Nováková"));
        tests.control<ui::CommandButton>("Command15").click();  // Makovité - 4?
        QVERIFY(!ui::forms().isLoaded("Form46"));

        ui::Form& w = ui::forms().get("Form56");
        QCOMPARE(w.control<ui::TextBox>("Text21").Text(), QStringLiteral("Šárka Nováková"));
        quizzes::setRandomSource([] { return 0.5; });
        w.timer("Timer2").tick();
        w.control<ui::CommandButton>("Command1").click();  // START
        f.fakes.clock->advanceMs(65'000);
        for (int k = 1; k <= 4; ++k) {
            w.control<ui::TextBox>(QString("Text%1").arg(k)).setText(quizzes::run().odpoved[k]);
            w.control<ui::CommandButton>(QString("Command%1").arg(k + 1)).click();
        }
        f.dialogs->answers.clear();
        f.dialogs->answers << ui::vbNo;                     // no on-line post
        w.control<ui::CommandButton>("Command22").click();  // uložit a zavřít

        const QStringList all = common::readLines(path("soubory_uzivatel/vysledky/vysledky.txt"));
        QCOMPARE(all.size(), 2);
        QVERIFY(
            all[0].startsWith(QStringLiteral("STO%  - VÝBORNĚ!   - Šárka Nováková - čas: "
                                             "0:01:05 - dne: ")));
        QVERIFY(all[0].endsWith(QStringLiteral(" -  Makovité-doplňování")));
        QCOMPARE(all[1], older);
        const QString userFile =
            path(QStringLiteral("soubory_uzivatel/vysledky/uzivatele/Šárka Nováková.txt"));
        QCOMPARE(common::readLines(userFile), QStringList{all[0]});
        // Stored in the code page of the program's files.
        QFile raw(path("soubory_uzivatel/vysledky/vysledky.txt"));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(raw.readAll().startsWith(common::encode1250(all[0] + "\r\n")));

        // The test menu and the results viewer follow; the viewer lists the line first.
        QVERIFY(ui::forms().isLoaded("Form46"));
        ui::Form& viewer = ui::forms().get("Form10");
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.control<ui::ListBox>("List2").List(0), all[0]);
        QCOMPARE(viewer.control<ui::ListBox>("List1").List(0), all[0]);
        quizzes::setRandomSource({});
    }
};

QTEST_MAIN(PupilRoad)
#include "test_pupil_road.moc"
