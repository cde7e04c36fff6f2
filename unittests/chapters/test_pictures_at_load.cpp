// The pictures the menus decode ahead for the chapters they open: each one a chapter's load
// takes, at the size it shows it, so that nothing decoded ahead waits in memory unused.

#include <QPixmapCache>
#include <QtTest>

#include "chapters/families/dicot_menu.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

namespace {

QString demoContent() {
    const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
    return build.isEmpty() ? QString() : build + "/soubory";
}

// A fixture on the demo content, with the folders the main menu would have made.
struct Demo {
    testing::Fixture f;
    bool ready = false;
    Demo() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) return;
        ready = QFile::link(root, f.path("soubory"));
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        QDir(f.root()).mkpath("soubory_uzivatel/pridane_foto");
        QDir(f.root()).mkpath("soubory_uzivatel/pridane_soubory");
    }
};

}  // namespace

class PicturesAtLoad : public QObject {
    Q_OBJECT
  private slots:
    void init() { QPixmapCache::clear(); }
    void cleanup() {
        ui::forms().unloadAll();
        ui::preparePicturesAhead({});
    }

    void everyNamedPictureIsTakenByTheLoad_data() {
        QTest::addColumn<QString>("window");
        for (const char* w :
             {"Form3",  "Form4",  "Form5",  "Form6",  "Form8",  "Form11", "Form20", "Form26",
              "Form27", "Form29", "Form30", "Form31", "Form32", "Form33", "Form34", "Form35",
              "Form36", "Form37", "Form38", "Form39", "Form40", "Form41", "Form42"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void everyNamedPictureIsTakenByTheLoad() {
        QFETCH(QString, window);
        Demo demo;
        if (!demo.ready) QSKIP("no demo content");
        const std::vector<ui::PictureAhead> named = ui::picturesAhead(window);
        QVERIFY(!named.empty());
        for (const ui::PictureAhead& p : named)
            QVERIFY2(QFileInfo::exists(p.path), qPrintable(p.path));
        ui::preparePicturesAhead({window}, qint64(1) << 30);
        QSet<QString> distinct;
        for (const ui::PictureAhead& p : named)
            distinct.insert(
                QStringLiteral("%1 %2x%3").arg(p.path).arg(p.cover.width()).arg(p.cover.height()));
        QCOMPARE(ui::picturesWaitingAhead(), int(distinct.size()));
        ui::forms().show(window);
        QVERIFY2(demo.f.dialogs->messages.isEmpty(),
                 qPrintable(demo.f.dialogs->texts().join(" | ")));
        // None waits: the load took each (a menu prepares its own windows' meanwhile).
        for (const ui::PictureAhead& p : named)
            QVERIFY2(!ui::takePreparedPicture(p.path, p.cover), qPrintable(p.path));
        // The load kept each at the size named.
        for (const ui::PictureAhead& p : named) {
            QPixmap kept;
            if (!p.cover.isEmpty())
                QVERIFY2(QPixmapCache::find(ui::coveringCacheKey(p.path, p.cover), &kept),
                         qPrintable(p.path));
        }
    }

    // The dicot menu prepares its chapters' first pictures; the main menu, shown next, lets
    // go of those no chapter took and prepares its own windows' within the budget.
    void menusPrepareTheirWindows() {
        Demo demo;
        if (!demo.ready) QSKIP("no demo content");
        ui::forms().show("Form4");
        const std::vector<ui::PictureAhead> family = ui::picturesAhead("Form5");
        QVERIFY(ui::picturesWaitingAhead() > 0);
        QVERIFY(ui::takePreparedPicture(family.front().path, family.front().cover));
        ui::forms().unloadAll();
        testing::settle();
        ui::preparePicturesAhead({"Form3"});
        const std::vector<ui::PictureAhead> overview = ui::picturesAhead("Form3");
        QCOMPARE(ui::picturesWaitingAhead(), int(overview.size()));
        // Form5's photos, prepared by the dicot menu, were let go.
        QVERIFY(!ui::takePreparedPicture(family.back().path, family.back().cover));
    }
};

QTEST_MAIN(PicturesAtLoad)
#include "test_pictures_at_load.moc"
