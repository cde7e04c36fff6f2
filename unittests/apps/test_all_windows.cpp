// Opens every window of the main program on the generated demo content: none may stop for
// missing content or show a message it was not asked for. Lists every file the chapters read
// that the generator forgot.

#include <QtTest>

#include "chapters/chapter_paths.h"
#include "chapters/families/dicot_families.h"
#include "chapters/families/family_chapters.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "content/chapter_content.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "worksheets/register.h"
#include "worksheets/sheets.h"

namespace {

QString demoContent() {
    const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
    return build.isEmpty() ? QString() : build + "/soubory";
}

// The files a chapter's lists lead to, missing from the tree at `root` (soubory/).
QStringList missingFor(const QString& root, const QString& listFile, QStringList& missing) {
    const QString path = root + "/seznamy/" + listFile;
    if (!QFileInfo::exists(path)) {
        missing << "seznamy/" + listFile;
        return {};
    }
    const QStringList lines = common::readLines(path);
    for (const QString& line : lines)
        for (const QString& f : {line + ".jpg", "texty/" + line + ".rtf"})
            if (!QFileInfo::exists(root + "/" + f)) missing << f;
    return lines;
}

}  // namespace

class AllWindows : public QObject {
    Q_OBJECT
  private slots:
    void generatorForgetsNothingTheChaptersRead() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        QStringList missing;
        for (const QString& f : content::chapterContentFiles())
            if (!QFileInfo::exists(root + "/../" + f)) missing << f;
        for (const chapters::ChapterInfo& c : chapters::familyChapters())
            for (chapters::PlantList l : chapters::kPlantLists)
                if (chapters::hasPlantList(*chapters::findChapter(c.key), l))
                    missingFor(root, chapters::plantListStem(c.name, l) + ".txt", missing);
        for (const QString& family : chapters::minorFamilies())
            missingFor(root, family + ".txt", missing);
        for (const char* f : {"ostatní čeledi.txt", "ostatní čeledi latinsky.txt",
                              "dvouděložné.txt", "dvouděložné latinsky.txt"})
            if (!QFileInfo::exists(root + "/seznamy/" + QString::fromUtf8(f)))
                missing << "seznamy/" + QString::fromUtf8(f);
        for (const QStringList* l : {&chapters::appleSubfamily(), &chapters::almondSubfamily()})
            for (const QString& item : *l)
                if (!QFileInfo::exists(root + "/" + item + ".jpg")) missing << item + ".jpg";
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable("forgotten: " + missing.join(", ")));
    }

    void everyWindowOpens() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        // The results viewer reports a missing results file, which the main menu makes.
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        const QStringList names = ui::forms().names();
        QVERIFY(names.contains("Form5") && names.contains("Form4"));
        for (const QString& name : names) {
            ui::forms().show(name);
            QVERIFY2(!f.app->ended(), qPrintable(name + ": " + f.dialogs->texts().join(" | ")));
            QVERIFY2(f.dialogs->messages.isEmpty(),
                     qPrintable(name + ": " + f.dialogs->texts().join(" | ")));
            ui::forms().unloadAll();
            testing::settle();
        }
    }

    // The worksheet viewer's windows, in its own registry, on the generated sheets; the
    // generator wrote every sheet the catalogue opens.
    void everyViewerWindowOpens() {
        const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
        const QString sheets = build + "/" + worksheets::kSheetFolder;
        if (build.isEmpty() || !QFileInfo::exists(sheets)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(sheets, f.path(worksheets::kSheetFolder)));
        f.writeFile("Flavinka_chlorovka", "#!/bin/sh\n");
        ui::forms().clearRegistrations();
        worksheets::registerForms(ui::forms());
        const QStringList names = ui::forms().names();
        QCOMPARE(names, (QStringList{"Form1", "Form2"}));
        for (const QString& name : names) {
            ui::Form& w = ui::forms().show(name);
            w.timer("Timer1").tick();
            QVERIFY2(!f.app->ended(), qPrintable(name + ": " + f.dialogs->texts().join(" | ")));
            QVERIFY2(f.dialogs->messages.isEmpty(),
                     qPrintable(name + ": " + f.dialogs->texts().join(" | ")));
            ui::forms().unloadAll();
            testing::settle();
        }
        QStringList missing;
        for (const worksheets::Sheet& s : worksheets::sheets())
            if (!QFileInfo::exists(worksheets::sheetPath(s))) missing << QString::fromUtf8(s.file);
        QVERIFY2(missing.isEmpty(), qPrintable("forgotten: " + missing.join(", ")));
    }

    // Each family chapter lists its plants by each selector and shows the first of them.
    void everyChapterShowsItsPlants() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        for (const chapters::ChapterInfo& c : chapters::familyChapters()) {
            ui::Form& w = ui::forms().show(c.window);
            for (int n : {1, 2, 3}) {
                w.control<ui::OptionButton>(QStringLiteral("Option%1").arg(n)).click();
                auto& list = w.control<ui::ListBox>("List1");
                QVERIFY2(list.ListCount() > 0, qPrintable(c.window + QString::number(n)));
                list.setListIndex(0);
                QVERIFY2(w.control<ui::PictureBox>("Picture1").hasPicture(), qPrintable(c.window));
            }
            QVERIFY2(f.dialogs->messages.isEmpty(),
                     qPrintable(c.window + ": " + f.dialogs->texts().join(" | ")));
            ui::forms().unloadAll();
            testing::settle();
        }
    }
};

QTEST_MAIN(AllWindows)
#include "test_all_windows.moc"
