// Opens every window of the main program on the generated demo content: none may stop for
// missing content or show a message it was not asked for. Lists every file the chapters read
// that the generator forgot.

#include <QtTest>

#include "chapters/chapter_paths.h"
#include "chapters/families/dicot_families.h"
#include "chapters/families/family_chapters.h"
#include "chapters/structure/theory_panels.h"
#include "chapters/system/group_chapters.h"
#include "chapters/system/spore_chapters.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "content/card.h"
#include "content/chapter_content.h"
#include "content/flora.h"
#include "core/plant_catalogue.h"
#include "core/state.h"
#include "finder/key_tables.h"
#include "finder/search_routing.h"
#include "games/crossword/clue_drawing.h"
#include "games/crossword/crossword_table.h"
#include "installer/register.h"
#include "quizzes/choice/choice_table.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/common/run_state.h"
#include "quizzes/custom/custom_photo.h"
#include "quizzes/custom/editor_categories.h"
#include "quizzes/labelling/labelling_table.h"
#include "quizzes/labelling/labelling_window.h"
#include "quizzes/menu/quiz_menu.h"
#include "quizzes/photo/photo_window.h"
#include "shell/menus/theory_menu.h"
#include "shell/tablet/tablet_tables.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/combo_box.h"
#include "ui/drag.h"
#include "ui/file_list_box.h"
#include "worksheets/register.h"
#include "worksheets/sheets.h"

namespace {

QString demoContent() {
    const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
    return build.isEmpty() ? QString() : build + "/soubory";
}

// The demo tree's saved tests copied into the fixture's tests folder; their names, then an
// empty one for a random set.
QStringList demoTests(const QString& root, testing::Fixture& f) {
    const QString tests = QFileInfo(root).path() + "/soubory_uzivatel/testy";
    QDir(f.root()).mkpath("soubory_uzivatel/testy");
    QStringList files = QDir(tests).entryList({"*.txt"}, QDir::Files);
    for (const QString& file : files)
        if (!QFile::copy(tests + "/" + file, f.path("soubory_uzivatel/testy/" + file))) return {};
    if (!files.isEmpty()) files << QString();
    return files;
}

// START on a custom test's start screen: the saved test `file`, or a random set.
void startCustom(ui::Form& w, const QString& file, const QString& selected, const QString& random) {
    if (file.isEmpty()) {
        w.control<ui::CommandButton>(random).click();
        return;
    }
    auto& list = w.control<ui::FileListBox>("File1");
    list.setListIndex(int(list.items().indexOf(file)));
    w.control<ui::CommandButton>(selected).setEnabled(true);
    w.control<ui::CommandButton>(selected).click();
}

// Whether the program finds `relative` below `root`, as it finds every file, in any case: a
// plant the tables spell twice in different case ("Aloe vera", "aloe vera") has one set of
// files, as a Windows share can hold only one of the two names.
bool found(const QString& root, const QString& relative) {
    return QFileInfo::exists(common::resolvePath(root, relative));
}

// The files a chapter's lists lead to, missing from the tree at `root` (soubory/); `prefix`
// begins the names of the items' files.
QStringList missingFor(const QString& root, const QString& listFile, QStringList& missing,
                       const QString& prefix = QString()) {
    const QString path = root + "/seznamy/" + listFile;
    if (!QFileInfo::exists(path)) {
        missing << "seznamy/" + listFile;
        return {};
    }
    const QStringList lines = common::readLines(path);
    for (const QString& line : lines)
        for (const QString& f : {prefix + line + ".jpg", "texty/" + prefix + line + ".rtf"})
            if (!found(root, f)) missing << f;
    return lines;
}

// Mean difference per channel of two pictures of one size (a JPEG against its drawing).
double meanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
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

    // The group chapters' lists, every family line's own list (Latin and Czech), their woods.
    void generatorForgetsNothingTheGroupChaptersRead() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        QStringList missing;
        for (const auto* rows : {&chapters::groupChapters(), &chapters::sporeChapters()})
            for (const chapters::ChapterInfo& c : *rows) {
                for (chapters::PlantList l : chapters::kPlantLists)
                    if (chapters::hasPlantList(*chapters::findChapter(c.key), l))
                        missingFor(root, chapters::plantListStem(c.name, l) + ".txt", missing,
                                   c.item.filePrefix);
                for (const QString& stem : c.lists.all) missingFor(root, stem + ".txt", missing);
                for (const QString& stem : {c.lists.wild, c.lists.cultivated})
                    if (!stem.isEmpty()) missingFor(root, stem + ".txt", missing);
                if (c.lists.familyList) {
                    const QString stem = c.lists.familyStem.isEmpty() ? c.name : c.lists.familyStem;
                    for (const QString& names :
                         {stem + QString::fromUtf8(" čeledi.txt"),
                          stem + QString::fromUtf8(" čeledi latinsky.txt")}) {
                        const QString path = root + "/seznamy/" + names;
                        if (!QFileInfo::exists(path)) {
                            missing << "seznamy/" + names;
                            continue;
                        }
                        for (const QString& family : common::readLines(path))
                            missingFor(root, family + ".txt", missing);
                    }
                }
                for (const chapters::WoodRow& w : c.item.woods)
                    for (const QString& f : {w.picture, "texty/" + w.text})
                        if (!QFileInfo::exists(root + "/" + f)) missing << f;
            }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable("forgotten: " + missing.join(", ")));
    }

    // Every picture a labelling test loads is in the tree under its exact name.
    void generatorWritesEveryLabellingPicture() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        QStringList missing;
        for (QString f : quizzes::labellingFiles())
            if (!QFileInfo::exists(root + "/.." + f.replace('\\', '/'))) missing << f;
        QVERIFY2(missing.isEmpty(), qPrintable("forgotten: " + missing.join(", ")));
    }

    // Every picture a crossword loads is in the tree, and a clue picture is the drawing of what
    // it shows: a chapter's card of the same name would write the answer on it.
    void generatorDrawsEveryCrosswordPicture() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        QStringList missing;
        for (const QString& f : games::crosswordFiles()) {
            const QString path = root + "/.." + QString(f).replace('\\', '/');
            if (!QFileInfo::exists(path)) {
                missing << f;
                continue;
            }
            if (QFileInfo(path).completeBaseName().startsWith(QLatin1String("pozadi"))) continue;
            const QImage picture(path);
            const QImage drawn = games::drawClue(games::crosswordClue(f), picture.size());
            QVERIFY2(meanDifference(picture, drawn) < 4, qPrintable(f));
        }
        QVERIFY2(missing.isEmpty(), qPrintable("forgotten: " + missing.join(", ")));
    }

    void everyWindowOpens() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        // The picture tool opens on the added-pictures store, which the main menu makes.
        QDir(f.root()).mkpath("soubory_uzivatel/pridane_foto");
        // The custom tests list their folder, which the main menu makes.
        QDir(f.root()).mkpath("soubory_uzivatel/testy");
        // The results viewer reports a missing results file, which the main menu makes.
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        const QStringList names = ui::forms().names();
        QVERIFY(names.contains("Form5") && names.contains("Form4") && names.contains("Form3"));
        for (const QString& name : names) {
            ui::forms().show(name);
            QVERIFY2(!f.app->ended(), qPrintable(name + ": " + f.dialogs->texts().join(" | ")));
            QVERIFY2(f.dialogs->messages.isEmpty(),
                     qPrintable(name + ": " + f.dialogs->texts().join(" | ")));
            ui::forms().unloadAll();
            testing::settle();
        }
    }

    // The search windows read every keyword file and scan every routing file; every keyword
    // the tablet search offers leads to a row of its table.
    void generatorWritesEverySearchFile() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        QStringList files = finder::searchKeywordFiles();
        for (const auto& r : finder::searchRoutes()) files << QString::fromUtf8(r.file);
        for (const auto& r : finder::tabletRoutes()) files << QString::fromUtf8(r.file);
        files.removeDuplicates();
        QStringList missing;
        for (const QString& file : files)
            if (!QFileInfo::exists(root + "/seznamy/" + file)) missing << file;
        // Every term of the tablet search has the picture and the text of its panel.
        for (const auto& r : finder::tabletRoutes()) {
            if (!r.key) continue;
            for (const QString& file : {QString::fromUtf8(r.picture),
                                        QStringLiteral("texty/") + QString::fromUtf8(r.text)})
                if (!QFileInfo::exists(root + "/" + file)) missing << file;
        }
        QVERIFY2(missing.isEmpty(), qPrintable("forgotten: " + missing.join(", ")));
        QSet<QString> routed;
        for (const auto& r : finder::tabletRoutes())
            for (const QString& line :
                 common::readLines(root + "/seznamy/" + QString::fromUtf8(r.file)))
                routed.insert(line);
        QStringList unrouted;
        for (const QString& file : finder::tabletKeywordFiles())
            for (const QString& line : common::readLines(root + "/seznamy/" + file))
                if (!routed.contains(line)) unrouted << line;
        QVERIFY2(unrouted.isEmpty(), qPrintable("leads nowhere: " + unrouted.join(", ")));
        bool termIndexWord = false;
        for (const QString& file : finder::searchKeywordFiles())
            for (const QString& line : common::readLines(root + "/seznamy/" + file))
                termIndexWord |= line.startsWith(QString::fromUtf8("rejstřík"));
        QVERIFY(termIndexWord);
    }

    // The multiple-choice tests from the test menu through every order variant: every picture
    // is there and every question shows its own.
    void choiceTestsRunOnTheDemoContent() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        int runs = 0;
        for (const quizzes::ChoiceTest& t : quizzes::choiceTests()) {
            // A test without an order picker has one order only.
            for (int v = 1; v <= (t.picker ? 7 : 1); ++v) {
                ++runs;
                auto& menu = ui::forms().show("Form46");
                menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Žák"));
                menu.control<ui::CommandButton>(quizzes::testButtonFor(t.form)).click();
                testing::settle();
                auto& w = ui::forms().get<quizzes::ChoiceWindow>(t.form);
                QVERIFY2(w.isVisible(), t.form);
                const double r = (v - 0.5) / 7;
                quizzes::setRandomSource([r] { return r; });
                if (t.picker) w.timer(t.picker).tick();
                w.control<ui::CommandButton>("Command1").click();
                if (t.picker) QCOMPARE(quizzes::run().poradi, int16_t(v));
                for (int k = 1; k <= quizzes::questionCount(t); ++k) {
                    QVERIFY2(w.control<ui::PictureBox>("Picture1").hasPicture(),
                             qPrintable(QString("%1 v%2 q%3").arg(t.form).arg(v).arg(k)));
                    const int right = t.questions[size_t(k - 1)].right;
                    w.control<ui::OptionButton>(QStringLiteral("Option%1").arg(right))
                        .setValue(true);
                    w.control<ui::CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
                }
                QCOMPARE(w.control<ui::Label>("Label13").Caption(), QString("100"));
                QCOMPARE(w.control<ui::ProgressBar>("ProgressBar1").Value(), 100);
                f.dialogs->answers << ui::vbNo;
                w.control<ui::CommandButton>("Command22").click();
                testing::settle();
                QVERIFY(ui::forms().isLoaded("Form46"));
                for (const ui::Message& m : f.dialogs->messages)
                    QVERIFY2(!m.text.startsWith(QStringLiteral("Soubor nebyl")),
                             qPrintable(QString("%1 v%2").arg(t.form).arg(v)));
                f.dialogs->messages.clear();
                ui::forms().unloadAll();
                testing::settle();
            }
        }
        QCOMPARE(common::readLines(f.path("soubory_uzivatel/vysledky/vysledky.txt")).size(), runs);
    }

    // The custom multiple-choice and type-ahead tests on each demo test and on a random set:
    // every photo is there, every list the editor offers, and every item can be named. The
    // test menu opens the desktop forms, the tablet viewer the touch form.
    void customTestsRunOnTheDemoContent_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("typed");
        QTest::newRow("multiple choice") << "Form117"
                                         << "Form46"
                                         << "Command55" << false;
        QTest::newRow("type-ahead") << "Form119"
                                    << "Form46"
                                    << "Command56" << true;
        QTest::newRow("tablet multiple choice") << "Form137"
                                                << "Form135"
                                                << "Command7" << false;
    }
    void customTestsRunOnTheDemoContent() {
        QFETCH(QString, form);
        QFETCH(QString, opener);
        QFETCH(QString, button);
        QFETCH(bool, typed);
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        for (const QString& file : quizzes::custom::allCategoryFiles())
            QVERIFY2(QFileInfo::exists(root + "/seznamy/" + file), qPrintable(file));
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        const QStringList files = demoTests(root, f);
        QVERIFY(!files.isEmpty());
        int saved = 0;
        for (const QString& file : files) {
            core::state().jmeno = QStringLiteral("Žák");
            auto& menu = ui::forms().show(opener);
            if (opener == "Form46")
                menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Žák"));
            menu.control<ui::CommandButton>(button).click();
            testing::settle();
            auto& w = ui::forms().get<quizzes::ChoiceWindow>(form);
            QVERIFY(w.isVisible());
            startCustom(w, file, "Command1", "Command24");
            QVERIFY2(f.dialogs->messages.isEmpty(), qPrintable(f.dialogs->texts().join(" | ")));
            for (int k = 1; k <= 20; ++k) {
                QVERIFY2(w.control<ui::PictureBox>("Picture1").hasPicture(),
                         qPrintable(QString("%1 q%2").arg(file).arg(k)));
                if (typed) {
                    const QString answer = quizzes::run().odpoved[size_t(k)];
                    w.control<ui::TextBox>("Text1").setText(answer);
                    // The catalogue spells some plants twice ("Aloe vera", "aloe vera"): the
                    // typed name may mark the other spelling, and the pupil picks the line.
                    auto& list = w.control<ui::ListBox>("List2");
                    if (list.Text() != answer) list.setListIndex(int(list.items().indexOf(answer)));
                } else
                    w.control<ui::OptionButton>("Option1").setValue(true);
                w.control<ui::CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
            }
            QCOMPARE(w.control<ui::Label>("Label13").Caption(), QString("100"));
            f.dialogs->answers << ui::vbNo;  // no on-line post
            w.control<ui::CommandButton>("Command22").click();
            testing::settle();
            QCOMPARE(common::readLines(f.path("soubory_uzivatel/vysledky/vysledky.txt")).size(),
                     ++saved);
            f.dialogs->messages.clear();
            ui::forms().unloadAll();
            testing::settle();
        }
    }

    // Every picture a multiple-choice question can load, under any order, is in the tree.
    void everyChoicePictureIsInTheTree() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        for (const quizzes::ChoiceTest& t : quizzes::choiceTests())
            for (int v = 1; v <= 7; ++v) {
                std::array<QString, 31> answers;
                quizzes::storeAnswerSlots(t, v, answers);
                for (int k = 1; k <= quizzes::questionCount(t); ++k) {
                    const QString file = quizzes::questionPicture(t, k, answers);
                    QVERIFY2(
                        QFileInfo::exists(root + "/" + file),
                        qPrintable(QString("%1 v%2 q%3: %4").arg(t.form).arg(v).arg(k).arg(file)));
                }
            }
    }

    // Every labelling test from the test menu on the generated tree: every picture of its
    // load table is there, and a run with every field right gives one line at 100 %.
    void labellingTestsRunOnTheDemoContent() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        for (const quizzes::LabellingTest& t : quizzes::labellingTests()) {
            auto& menu = ui::forms().show("Form46");
            menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Žák"));
            menu.control<ui::CommandButton>(
                    QString::fromUtf8(quizzes::testButtonFor(QString::fromUtf8(t.form))))
                .click();
            testing::settle();
            QVERIFY2(!f.app->ended(), t.form);
            auto& w = ui::forms().get<quizzes::LabellingWindow>(QString::fromUtf8(t.form));
            QVERIFY2(w.isVisible(), t.form);
            for (const quizzes::LabellingLoad& l : t.loads)
                QVERIFY2(w.control<ui::PictureBox>(QString::fromUtf8(l.box)).hasPicture(),
                         qPrintable(QString::fromUtf8(t.form) + " " + l.box));
            w.control<ui::CommandButton>(QString::fromUtf8(t.start)).click();
            w.timer("Timer1").tick();
            // Each field its answer, or a further one when the term of the first is used.
            for (const quizzes::LabellingField& fl : t.fields) {
                auto& field = w.control<ui::Label>(QString::fromUtf8(fl.name));
                const QStringList answers = quizzes::acceptedAnswers(fl);
                for (const QString& answer : answers) {
                    if (answers.contains(field.Caption())) break;
                    for (const quizzes::LabellingTerm& term : t.terms)
                        if (quizzes::termTag(term) == answer &&
                            w.termShown(QString::fromUtf8(term.name)))
                            QVERIFY(ui::dragDrop(w.control<ui::Label>(QString::fromUtf8(term.name)),
                                                 field));
                }
            }
            f.dialogs->answers << ui::vbOK << ui::vbNo;
            w.control<ui::CommandButton>("Command1").click();
            QCOMPARE(w.control<ui::Label>(QString::fromUtf8(t.names.percent)).Caption(),
                     QString("100"));
            QVERIFY2(f.dialogs->messages.size() == 2,
                     qPrintable(QString::fromUtf8(t.form) + ": " + f.dialogs->texts().join(" | ")));
            f.dialogs->messages.clear();
            ui::forms().unloadAll();
            testing::settle();
        }
        QCOMPARE(common::readLines(f.path("soubory_uzivatel/vysledky/vysledky.txt")).size(),
                 int(quizzes::labellingTests().size()));
    }

    // Every photo-naming test from the test menu through its five layouts on the generated
    // tree: every picture it loads is there, every second version too, the test photos are
    // drawn from the plant table, and every field right gives one line at 100 %.
    void photoTestsRunOnTheDemoContent() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        QHash<QString, content::Plant> rows;
        for (const content::Plant& p : content::readFlora()) rows.insert(p.name, p);
        for (const quizzes::PhotoFile& file : quizzes::photoFiles())
            QVERIFY2(found(f.root(), file.file), qPrintable(file.file));
        // Every name is a plant of the table, and its test photo shows the plant, not its name.
        for (const quizzes::PhotoTest& t : quizzes::photoTests())
            for (const char* n : t.names) {
                const QString name = QString::fromUtf8(n);
                QVERIFY2(rows.contains(name), n);
                const QImage photo(f.path(quizzes::testPhotoFile(t, name)));
                QVERIFY2(meanDifference(photo, content::drawPlant(QSize(400, 300), rows[name])) < 4,
                         n);
            }
        int runs = 0;
        for (const quizzes::PhotoTest& t : quizzes::photoTests())
            for (int v = 1; v <= 5; ++v) {
                ++runs;
                quizzes::setRandomSource([v] { return (v - 0.5) / 5; });
                auto& menu = ui::forms().show("Form46");
                menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Žák"));
                menu.control<ui::CommandButton>(QString::fromUtf8(quizzes::testButtonFor(t.form)))
                    .click();
                testing::settle();
                QVERIFY2(!f.app->ended(), t.form);
                auto& w = ui::forms().get<quizzes::PhotoWindow>(QString::fromUtf8(t.form));
                QVERIFY2(w.isVisible(), t.form);
                for (const char* box : quizzes::kIntroPhotoBoxes)
                    QVERIFY(w.control<ui::PictureBox>(QString::fromUtf8(box)).hasPicture());
                w.control<ui::CommandButton>("Command3").click();
                QVERIFY2(!f.app->ended(), qPrintable(QString("%1 v%2").arg(t.form).arg(v)));
                for (int k = 1; k <= quizzes::kPhotoFields; ++k) {
                    auto& field = w.control<ui::Label>(
                        QString::fromUtf8(quizzes::kNameFields[size_t(k - 1)]));
                    for (int i = 0; i < quizzes::kPhotoFields; ++i)
                        if (QString::fromUtf8(t.names[size_t(i)]) == w.photoTag(k))
                            QVERIFY(ui::dragDrop(w.control<ui::Label>(QString::fromUtf8(
                                                     quizzes::kNameLabels[size_t(i)])),
                                                 field));
                }
                f.dialogs->answers << ui::vbOK << ui::vbNo;
                w.control<ui::CommandButton>("Command1").click();
                QCOMPARE(w.control<ui::Label>("Label42").Caption(), QString("100"));
                QVERIFY2(
                    f.dialogs->messages.size() == 2,
                    qPrintable(QString::fromUtf8(t.form) + ": " + f.dialogs->texts().join(" | ")));
                f.dialogs->messages.clear();
                ui::forms().unloadAll();
                testing::settle();
            }
        QCOMPARE(common::readLines(f.path("soubory_uzivatel/vysledky/vysledky.txt")).size(), runs);
    }

    // The drag-and-drop naming tests, desktop and tablet, on each demo test and on a random
    // set: every catalogue plant has its small photo and second version, and every field
    // right gives one line at 100 % under the custom test name.
    void customPhotoTestsRunOnTheDemoContent_data() {
        QTest::addColumn<int>("row");
        const auto& rows = quizzes::custom::customPhotoTests();
        for (int i = 0; i < int(rows.size()); ++i) QTest::newRow(rows[size_t(i)].form) << i;
    }
    void customPhotoTestsRunOnTheDemoContent() {
        QFETCH(int, row);
        const quizzes::PhotoTest& t = quizzes::custom::customPhotoTests()[size_t(row)];
        const QString form = QString::fromUtf8(t.form);
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        QStringList catalogue;
        core::readPlantCatalogue(catalogue);
        for (const QString& plant : catalogue) {
            if (plant.isEmpty()) continue;
            for (const QString& file :
                 {"soubory/small/" + plant + ".jpg", "soubory/" + plant + "_2.jpg"})
                QVERIFY2(found(f.root(), file), qPrintable(file));
        }
        for (const quizzes::PhotoFile& file : quizzes::photoFiles({t}))
            QVERIFY2(found(f.root(), file.file), qPrintable(file.file));
        const QStringList files = demoTests(root, f);
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            // From the test menu, or as the tablet viewer opens it.
            core::state().jmeno = QStringLiteral("Žák");
            if (const char* button = quizzes::testButtonFor(form)) {
                auto& menu = ui::forms().show("Form46");
                menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Žák"));
                menu.control<ui::CommandButton>(QString::fromUtf8(button)).click();
            } else {
                ui::forms().show(form).control<ui::TextBox>("Text1").setText(QStringLiteral("Žák"));
            }
            testing::settle();
            auto& w = ui::forms().get<quizzes::PhotoWindow>(form);
            QVERIFY(w.isVisible());
            startCustom(w, file, "Command3", "Command4");
            QVERIFY2(!f.app->ended(), qPrintable(file));
            QVERIFY2(f.dialogs->messages.isEmpty(), qPrintable(f.dialogs->texts().join(" | ")));
            for (int k = 1; k <= quizzes::kPhotoFields; ++k) {
                QVERIFY(w.control<ui::PictureBox>(
                             QString::fromUtf8(quizzes::kPhotoBoxes[size_t(k - 1)]))
                            .hasPicture());
                auto& field =
                    w.control<ui::Label>(QString::fromUtf8(quizzes::kNameFields[size_t(k - 1)]));
                // A plant standing in two catalogue lists can be drawn twice into one tab:
                // once a field holds it, its labels leave the pool, and the pupil copies the
                // name from that field.
                const int perTab = quizzes::kPhotoFields / 2;
                const int tab = (k - 1) / perTab;
                ui::Label* match = nullptr;
                for (const auto* names : {&quizzes::kNameLabels, &quizzes::kNameFields})
                    for (int i = tab * perTab; i < (tab + 1) * perTab && !match; ++i) {
                        auto& l = w.control<ui::Label>(QString::fromUtf8((*names)[size_t(i)]));
                        if (l.Caption() == w.photoTag(k) && l.Visible()) match = &l;
                    }
                QVERIFY(match);
                QVERIFY(ui::dragDrop(*match, field));
            }
            f.dialogs->answers << ui::vbOK << ui::vbNo;
            w.control<ui::CommandButton>(QString::fromUtf8(t.evaluateButton)).click();
            QCOMPARE(w.control<ui::Label>(QString::fromUtf8(t.result.percent)).Caption(),
                     QString("100"));
            const QStringList saved =
                common::readLines(f.path("soubory_uzivatel/vysledky/vysledky.txt"));
            QVERIFY(saved[0].endsWith(file.isEmpty() ? QStringLiteral("Náhodný test-přiřazování")
                                                     : file + QStringLiteral("-přiřazování")));
            f.dialogs->messages.clear();
            ui::forms().unloadAll();
            testing::settle();
        }
        QCOMPARE(common::readLines(f.path("soubory_uzivatel/vysledky/vysledky.txt")).size(),
                 int(files.size()));
    }

    // A plant's photo is the drawing of its row, which shows its Latin name only: a card with
    // the Czech name would give the answer away.
    void plantPhotosAreDrawnFromTheirRow() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        QHash<QString, content::Plant> rows;
        for (const content::Plant& p : content::readFlora()) rows.insert(p.name, p);
        QStringList names = quizzes::choicePlantNames();
        names << QStringLiteral("jetel plazivý") << QStringLiteral("smrk ztepilý")
              << QStringLiteral("líska obecná");
        for (const QString& name : names) {
            QVERIFY2(rows.contains(name), qPrintable(name));
            const content::Plant& p = rows[name];
            const QImage photo(root + "/" + name + ".jpg");
            const QImage drawn = content::drawPlant(QSize(400, 300), p);
            QVERIFY2(meanDifference(photo, drawn) < 4, qPrintable(name));
            content::Plant renamed = p;
            renamed.name = QStringLiteral("jiné jméno");
            QCOMPARE(content::drawPlant(QSize(400, 300), renamed), drawn);
        }
        // The pictures that are no plant keep their captions.
        QVERIFY(QFileInfo::exists(root + "/otaznik.jpg"));
        QVERIFY(QFileInfo::exists(root + "/05_kvet_bobovite.jpg"));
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

    // The installer's windows, in its own registry, on the demo medium of the build: each opens
    // without a message.
    void everyInstallerWindowOpens() {
        const QString medium = qEnvironmentVariable("FLAVINKA_MEDIUM");
        if (medium.isEmpty() || !QFileInfo::exists(medium + "/Instalace/setup"))
            QSKIP("no demo medium");
        testing::Fixture f;
        common::setAppFolder(medium);
        ui::forms().clearRegistrations();
        installer::registerForms(ui::forms());
        const QStringList names = ui::forms().names();
        QCOMPARE(names, (QStringList{"Form1", "Form2", "Form3"}));
        for (const QString& name : names) {
            ui::Form& w = ui::forms().show(name);
            for (const QString& control : w.controlNames())
                if (auto* b = w.find<ui::CommandButton>(control))
                    QVERIFY2(b->isEnabled(), qPrintable(name + "." + control));
            QVERIFY2(f.dialogs->messages.isEmpty(),
                     qPrintable(name + ": " + f.dialogs->texts().join(" | ")));
            ui::forms().unloadAll();
            testing::settle();
        }
    }

    // Every criterion of the key lists plants of the demo content, its first and last
    // candidate show with all their pictures and texts, and the jump leaves for a chapter.
    void keyShowsEveryCriterion() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        for (const finder::Criterion& c : finder::criteria()) {
            if (c.source == finder::Source::Selection) continue;
            const QString option = QStringLiteral("Option%1").arg(c.option);
            for (bool last : {false, true}) {
                ui::Form& key = ui::forms().show("Form7");
                key.control<ui::OptionButton>(option).click();
                auto& list = key.control<ui::ListBox>("List1");
                QVERIFY2(list.ListCount() > 0, qPrintable(option));
                list.setListIndex(last ? list.ListCount() - 1 : 0);
                QVERIFY2(key.control<ui::PictureBox>("Picture1").hasPicture(), qPrintable(option));
                QVERIFY2(f.dialogs->messages.isEmpty(),
                         qPrintable(option + ": " + f.dialogs->texts().join(" | ")));
                key.control<ui::CommandButton>("Command2").click();
                testing::settle();
                QVERIFY2(!f.app->ended(), qPrintable(option));
                ui::forms().unloadAll();
                testing::settle();
            }
        }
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

    // Each cross-section opens from its drawing in the chapter, with its picture.
    void crossSectionsOpenFromTheirChapter() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        for (const chapters::CrossSection& c : chapters::crossSections()) {
            const QString window = QString::fromUtf8(c.window);
            ui::Form& chapter = ui::forms().show(QString::fromUtf8(c.opener));
            chapter.control<ui::PictureBox>(QString::fromUtf8(c.openerBox)).click();
            QVERIFY2(ui::forms().isLoaded(window), c.window);
            QVERIFY2(!ui::forms().get(window).Picture().isNull(), c.window);
            QVERIFY2(f.dialogs->messages.isEmpty(),
                     qPrintable(window + ": " + f.dialogs->texts().join(" | ")));
            ui::forms().unloadAll();
            testing::settle();
        }
    }

    // Every file the theory menu and the tablet viewer name is in the tree, and every plant of
    // a tablet group has its picture and description.
    void generatorWritesEveryTabletFile() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        QStringList missing;
        const shell::TabletFiles files = shell::tabletFiles();
        for (const QStringList* l : {&files.lists, &files.pictures, &files.texts})
            for (const QString& f : *l)
                if (!QFileInfo::exists(root + "/../" + f)) missing << f;
        QStringList items = files.fixedItems;
        for (const QString& l : files.lists)
            if (QFileInfo::exists(root + "/../" + l)) items += common::readLines(root + "/../" + l);
        items.removeAll(QString());
        items.removeDuplicates();
        for (const QString& item : items)
            for (const QString& f : {item + ".jpg", "texty/" + item + ".rtf"})
                if (!found(root, f)) missing << f;
        QStringList pictures;
        for (const shell::TheoryPicture& p : shell::theoryMenuPictures()) pictures << p.file;
        for (const shell::TheoryButton& b : shell::theoryButtons())
            pictures << QString::fromUtf8(b.preview);
        for (const QString& f : pictures)
            if (!QFileInfo::exists(root + "/" + f)) missing << f;
        QVERIFY2(missing.isEmpty(), qPrintable("forgotten: " + missing.join(", ")));
    }

    // The tablet viewer on the generated tree: every group with an item and its pictures and
    // its characteristic, every topic, every page button; no message on the way.
    void tabletBrowsesEveryGroupAndTopic() {
        const QString root = demoContent();
        if (root.isEmpty() || !QFileInfo::exists(root)) QSKIP("no demo content");
        testing::Fixture f;
        QVERIFY(QFile::link(root, f.path("soubory")));
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        ui::Form& w = ui::forms().show("Form135");
        auto click = [&w](const char* name) { w.control<ui::CommandButton>(name).click(); };
        auto visible = [&w](const char* name) {
            return w.control<ui::ControlBase>(name).Visible();
        };
        auto pages = [&] {
            for (const char* p : {"Command13", "Command15", "Command16"}) click(p);
        };
        click("Command2");
        auto& combo = w.control<ui::ComboBox>("Combo1");
        auto& items = w.control<ui::ListBox>("List1");
        for (int g = 0; g < combo.ListCount(); ++g) {
            const QString group = combo.List(g);
            combo.setListIndex(g);
            QVERIFY2(items.ListCount() > 0, qPrintable(group));
            int first = 0;
            while (items.List(first).isEmpty()) ++first;
            items.setListIndex(first);
            QVERIFY2(visible("Frame1"), qPrintable(group));
            for (const char* b :
                 {"Command6", "Command5", "Command4", "Command8", "Command17", "Command9"})
                if (visible(b)) click(b);
            click("Command3");
            if (visible("Command14")) {
                click("Command14");
                QVERIFY2(visible("Frame1"), qPrintable(group));
                pages();
                click("Command3");
            }
            QVERIFY2(f.dialogs->messages.isEmpty(),
                     qPrintable(group + ": " + f.dialogs->texts().join(" | ")));
        }
        click("Command1");
        click("Command12");
        auto& topics = w.control<ui::ListBox>("List2");
        QCOMPARE(topics.ListCount(), 12);
        for (int t = 0; t < topics.ListCount(); ++t) {
            topics.setListIndex(t);
            QVERIFY2(visible("Frame1"), qPrintable(topics.List(t)));
            pages();
            click("Command3");
        }
        QVERIFY2(f.dialogs->messages.isEmpty(), qPrintable(f.dialogs->texts().join(" | ")));
        click("Command1");
        click("Command11");
        testing::settle();
        QVERIFY(ui::forms().get("Form2").isVisible());
        QVERIFY(!f.app->ended());
    }
};

QTEST_MAIN(AllWindows)
#include "test_all_windows.moc"
