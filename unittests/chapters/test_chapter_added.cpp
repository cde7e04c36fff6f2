// The chapter's own pictures and files: showing a photo with its captions, adding with
// overwriting, deleting, and the added files opened as documents.

#include <unistd.h>

#include <QtTest>

#include "chapters/template/chapter_screen.h"
#include "common/text_file.h"
#include "core/hand_off.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/rich_text_box.h"
#include "ui/toolbar.h"

using namespace ui;
using chapters::ChapterScreen;

namespace {

// Drives the Form5 chapter screen, and once Form35, through its controls and checks the result
// both on the screen and in the user data folders. Each test builds its own application folder
// first, then opens the window, queues the answers for the faked dialogs and clicks. The shell is
// faked too, so opening a file only records its path. Photos, captions and other files lie in
// three separate folders, and a caption belongs to its photo by file name alone.
const QString kPhotos = QStringLiteral("soubory_uzivatel/pridane_foto/bobovite/");
const QString kCaptions = QStringLiteral("soubory_uzivatel/pridane_popisky/bobovite/");
const QString kFiles = QStringLiteral("soubory_uzivatel/pridane_soubory/bobovite/");
const QString kNotSelected = QString::fromUtf8("Není označen soubor!");

// The content, the folders and the marker files have to exist before a window opens, so each test
// creates an Env before it calls open(). The fixture inside also holds the dialog and shell fakes
// the tests look at afterwards.
struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        for (const QString& d : {kPhotos, kCaptions, kFiles}) QDir(f.root()).mkpath(d);
        for (const char* m : {"edi_obr.dat", "edi_soub.dat", "edi_text.dat"}) f.writeFile(m, "x");
    }
    // The picture helper starts one folder below the root, so the "../" leads back up to the user
    // data folders.
    void photo(const QString& name) { testing::writeItemPicture(f.root(), "../" + kPhotos + name); }
    // A file outside the application folder's chapter folders, as a user would pick one.
    QString source(const QString& name, const QByteArray& bytes) {
        // Stands for the user's own folder; the returned full path is what a test queues as the
        // answer of the file dialog.
        QDir(f.root()).mkpath("doma");
        f.writeFile("doma/" + name, bytes);
        return f.path("doma/" + name);
    }
};

ChapterScreen& open() {
    // The cast to a reference throws if Form5 is not a ChapterScreen, so a wrong type ends the
    // test here and not at a later null pointer.
    return dynamic_cast<ChapterScreen&>(forms().show("Form5"));
}

// Selects by name, because the position depends on what else the folder holds. Setting the index
// is all that is needed to show the photo. A missing name fails here, but only this helper returns
// and the test carries on.
void choosePhoto(Form& w, const QString& name) {
    auto& list = w.control<FileListBox>("File1");
    const int i = list.items().indexOf(name);
    QVERIFY2(i >= 0, qPrintable(name));
    list.setListIndex(i);
}

}  // namespace

class ChapterAdded : public QObject {
    Q_OBJECT
  private slots:
    // Each caption shows on its own; a missing one leaves only its own box empty.
    void photoShowsTheCaptionsItHas_data() {
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("feature");
        QTest::newRow("both") << true << true;
        QTest::newRow("description only") << true << false;
        QTest::newRow("feature only") << false << true;
        QTest::newRow("none") << false << false;
    }
    void photoShowsTheCaptionsItHas() {
        QFETCH(bool, description);
        QFETCH(bool, feature);
        Env e;
        e.photo("lupina.jpg");
        // The caption name is the full photo name, extension included, plus an ending: lupina.jpg
        // has its description in lupina.jpg.rtf and its feature in lupina.jpg_znak.rtf.
        if (description)
            testing::writeItemText(e.f.root(), "../" + kCaptions + "lupina.jpg.rtf", "modrá");
        if (feature)
            testing::writeItemText(e.f.root(), "../" + kCaptions + "lupina.jpg_znak.rtf",
                                   "luštěnina");
        ChapterScreen& w = open();
        // An option is chosen first so that the photo has something to undo; the check further
        // down that Option3 is no longer set would otherwise prove nothing.
        w.control<OptionButton>("Option3").click();
        // Remembered to show that looking at an added photo leaves the current item of the chapter
        // alone.
        const QString current = core::state().currentItem;
        choosePhoto(w, "lupina.jpg");
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Text(),
                 description ? QString::fromUtf8("modrá") : QString());
        QCOMPARE(w.control<RichTextBox>("RichTextBox3").Text(),
                 feature ? QString::fromUtf8("luštěnina") : QString());
        // The second box repeats the description, also when there is none and both are empty.
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 w.control<RichTextBox>("RichTextBox1").Text());
        QVERIFY(w.control<PictureBox>("Picture1").hasPicture());
        QVERIFY(w.control<Frame>("Frame3").Visible());
        QVERIFY(!w.control<PictureBox>("Picture13").Visible());
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        QVERIFY(!w.control<OptionButton>("Option3").isChecked());
        QVERIFY(w.control<CommandButton>("Command20").isEnabled());
        QCOMPARE(core::state().currentItem, current);
        // A missing caption is an ordinary case and must not bring up a message.
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    void minorFamiliesLeaveTheirFamilyListForAPhoto() {
        Env e;
        // Env makes the folders of one chapter only, so the photo folder of this one is made here,
        // before its window opens.
        QDir(e.f.root()).mkpath("soubory_uzivatel/pridane_foto/ostatni");
        testing::writeItemPicture(e.f.root(), "../soubory_uzivatel/pridane_foto/ostatni/x.jpg");
        Form& w = forms().show("Form35");
        w.control<OptionButton>("Option5").click();
        // Makes sure the family list was filled, so that the zero after choosing the photo is a
        // real change.
        QVERIFY(w.control<ListBox>("List2").ListCount() > 0);
        choosePhoto(w, "x.jpg");
        QCOMPARE(w.control<ListBox>("List2").ListCount(), 0);
        QVERIFY(!w.control<OptionButton>("Option5").isChecked());
        QVERIFY(w.control<PictureBox>("Picture1").hasPicture());
    }

    // A photo with a caption: added, captioned, saved and shown again.
    void addedPhotoWithACaption() {
        Env e;
        testing::writeItemPicture(e.f.root(), "../doma/lupina.jpg");
        ChapterScreen& w = open();
        // The answer has to be queued before the click, since the dialog is asked while the click
        // is being handled.
        e.f.dialogs->fileAnswers = {e.f.path("doma/lupina.jpg")};
        w.control<CommandButton>("Command19").click();
        QCOMPARE(e.f.dialogs->fileRequests.first().title,
                 QStringLiteral("Zvolte obrázek pro vložení do programu"));
        QCOMPARE(e.f.dialogs->fileRequests.first().filter,
                 QStringLiteral("Obrázky (*.jpg *.bmp *.gif *.ico *.jpeg)"));
        // The list shows the new photo without a Refresh from the test, so adding has to update
        // it.
        QCOMPARE(w.control<FileListBox>("File1").items(), QStringList{"lupina.jpg"});
        choosePhoto(w, "lupina.jpg");
        w.control<CommandButton>("Command15").click();
        w.control<CommandButton>("Command18").click();
        auto& d = w.control<RichTextBox>("RichTextBox1");
        QTest::keyClicks(&d, "moje lupina");
        w.control<Toolbar>("Toolbar1").clickButton("ulozit");
        // Saving writes both caption files, although text was typed into the description only.
        QVERIFY(e.f.exists(kCaptions + "lupina.jpg.rtf"));
        QVERIFY(e.f.exists(kCaptions + "lupina.jpg_znak.rtf"));
        // The list and the description box are emptied so that the text found at the end can only
        // come from the saved file.
        w.control<ListBox>("List1").Clear();
        d.setText(QString());
        w.control<FileListBox>("File1").Refresh();
        choosePhoto(w, "lupina.jpg");
        QCOMPARE(d.Text(), QStringLiteral("moje lupina"));
    }

    // Adding over a file of the same name replaces it through a new file; what is chosen
    // is copied as a document, never as a program.
    void addingReplacesThroughANewFile_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("folder");
        QTest::newRow("photo") << "Command19" << kPhotos;
        QTest::newRow("file") << "Command22" << kFiles;
    }
    void addingReplacesThroughANewFile() {
        QFETCH(QString, button);
        QFETCH(QString, folder);
        Env e;
        // Plain words under a picture's name are enough, because adding is judged by the copied
        // bytes and not by a displayed picture.
        e.f.writeFile(folder + "lupina.jpg", "staré");
        const QString src = e.source("lupina.jpg", "nové");
        // The source is made executable on purpose. Without that, the later check for missing
        // execute rights would pass even if the rights were copied along.
        QFile::setPermissions(src, QFile::permissions(src) | QFile::ExeOwner | QFile::ExeOther);
        ChapterScreen& w = open();
        // A second name of the old file: writing over it in place would change that one too.
        QVERIFY(::link(QFile::encodeName(e.f.path(folder + "lupina.jpg")).constData(),
                       QFile::encodeName(e.f.path("doma/stejny.jpg")).constData()) == 0);
        e.f.dialogs->fileAnswers = {src};
        w.control<CommandButton>(button).click();
        QCOMPARE(common::readBytes(e.f.path(folder + "lupina.jpg")), QByteArray("nové"));
        QCOMPARE(common::readBytes(e.f.path("doma/stejny.jpg")), QByteArray("staré"));
        const QFile::Permissions p = QFile::permissions(e.f.path(folder + "lupina.jpg"));
        QVERIFY(!(p & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
        // Only the target may remain in the folder; a temporary or backup copy left under another
        // ordinary name would also turn up in the file list.
        QCOMPARE(QDir(e.f.path(folder)).entryList(QDir::Files), QStringList{"lupina.jpg"});
        // The target chosen as the source stays as it is.
        e.f.dialogs->fileAnswers = {e.f.path(folder + "lupina.jpg")};
        w.control<CommandButton>(button).click();
        QCOMPARE(common::readBytes(e.f.path(folder + "lupina.jpg")), QByteArray("nové"));
        // Cancel and a file that is gone change nothing.
        e.f.dialogs->fileAnswers = {QString(), e.f.path("doma/pryc.jpg")};
        // One click for each queued answer, in their order: first the cancelled dialog, then the
        // path of a file that does not exist.
        w.control<CommandButton>(button).click();
        w.control<CommandButton>(button).click();
        QCOMPARE(QDir(e.f.path(folder)).entryList(QDir::Files), QStringList{"lupina.jpg"});
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    void deletingAPhotoTakesItsCaptions() {
        Env e;
        e.photo("lupina.jpg");
        // The second photo and its caption show that deletion goes by the chosen name and does not
        // clear the folder.
        e.photo("vikev.jpg");
        testing::writeItemText(e.f.root(), "../" + kCaptions + "lupina.jpg.rtf", "popisek");
        testing::writeItemText(e.f.root(), "../" + kCaptions + "vikev.jpg.rtf", "jiný");
        ChapterScreen& w = open();
        choosePhoto(w, "lupina.jpg");
        // The refusal is used up by the first click. Nothing is queued for the second one, and the
        // dialog fake's own answer then lets the deletion go ahead.
        e.f.dialogs->answers = {vbNo};
        w.control<CommandButton>("Command20").click();
        QVERIFY(e.f.exists(kPhotos + "lupina.jpg"));
        // Drops the question of the refused attempt, so that index 0 is the question and index 1
        // the confirmation of the second click.
        e.f.dialogs->messages.clear();
        w.control<CommandButton>("Command20").click();
        QCOMPARE(e.f.dialogs->messages[0].text,
                 QString::fromUtf8("Chcete smazat označený obrázek včetně jeho popisků?"));
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Dotaz"));
        QCOMPARE(e.f.dialogs->messages[1].text, QString::fromUtf8("Soubory byly smazány!"));
        QCOMPARE(e.f.dialogs->messages[1].title, QStringLiteral("Hotovo!"));
        QVERIFY(!e.f.exists(kPhotos + "lupina.jpg"));
        QVERIFY(!e.f.exists(kCaptions + "lupina.jpg.rtf"));
        QVERIFY(e.f.exists(kPhotos + "vikev.jpg"));
        QVERIFY(e.f.exists(kCaptions + "vikev.jpg.rtf"));
        QCOMPARE(w.control<FileListBox>("File1").items(), QStringList{"vikev.jpg"});
        QVERIFY(w.control<RichTextBox>("RichTextBox1").Text().isEmpty());
    }

    // With no line selected the delete asks, says so and removes nothing, the folder least.
    void deleteWithoutSelection_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("question");
        QTest::newRow("photo") << "Command20" << kPhotos
                               << QString::fromUtf8(
                                      "Chcete smazat označený obrázek včetně jeho popisků?");
        QTest::newRow("file") << "Command21" << kFiles
                              << QString::fromUtf8("Chcete smazat označený soubor?");
    }
    void deleteWithoutSelection() {
        QFETCH(QString, button);
        QFETCH(QString, folder);
        QFETCH(QString, question);
        Env e;
        e.f.writeFile(folder + "lupina.jpg", "x");
        ChapterScreen& w = open();
        auto& b = w.control<CommandButton>(button);
        // A disabled button ignores click(), so the button is enabled by hand to reach the handler
        // with nothing selected.
        b.setEnabled(true);
        b.click();
        // The question comes first and the missing selection is noticed only after it is answered,
        // so exactly these two messages appear, in this order.
        QCOMPARE(e.f.dialogs->texts(), (QStringList{question, kNotSelected}));
        QCOMPARE(e.f.dialogs->messages[1].title, QStringLiteral("Chyba!"));
        QCOMPARE(e.f.dialogs->messages[1].icon(), int(vbCritical));
        QVERIFY(e.f.exists(folder + "lupina.jpg"));
        // With no file name, folder plus name is the path of the folder itself, so a delete that
        // did not check the selection would be aimed at it.
        QVERIFY(QFileInfo(e.f.path(folder)).isDir());
    }

    // A teacher adds a file and a pupil opens it.
    void addedFileOpensAsADocument() {
        Env e;
        ChapterScreen& w = open();
        e.f.dialogs->fileAnswers = {e.source("list.odt", "dokument")};
        w.control<CommandButton>("Command22").click();
        QCOMPARE(e.f.dialogs->fileRequests.first().title,
                 QStringLiteral("Zvolte soubor pro vložení do programu"));
        QCOMPARE(e.f.dialogs->fileRequests.first().filter,
                 QString::fromUtf8("Všechny soubory (*.*)"));
        auto& files = w.control<FileListBox>("File2");
        QCOMPARE(files.items(), QStringList{"list.odt"});
        files.setListIndex(0);
        QVERIFY(w.control<CommandButton>("Command21").isEnabled());
        files.DblClick();
        // The full path has to arrive in the list of opened documents, while the list of started
        // programs stays empty: the file goes to whatever opens its type and is not run itself.
        QCOMPARE(e.f.fakes.shell->opened, QStringList{e.f.path(kFiles + "list.odt")});
        QVERIFY(e.f.fakes.shell->started.isEmpty());
        w.control<CommandButton>("Command21").click();
        QCOMPARE(e.f.dialogs->texts().last(), QString::fromUtf8("Soubor byl smazán!"));
        QVERIFY(!e.f.exists(kFiles + "list.odt"));
        // As with adding, the file list has to follow the deletion without a Refresh from the
        // test.
        QVERIFY(files.items().isEmpty());
    }

    // A launcher or a program among the files is never started.
    void launchersAndProgramsAreNotRun_data() {
        // The two rows cover separate grounds for refusal: the launcher has the .desktop ending
        // but no execute right, the script has the execute right but no .desktop ending.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("executable");
        QTest::newRow("launcher") << "hra.desktop" << false;
        QTest::newRow("program") << "hra.sh" << true;
    }
    void launchersAndProgramsAreNotRun() {
        QFETCH(QString, name);
        QFETCH(bool, executable);
        Env e;
        // Written before the window opens, so the list already holds it as its only entry, at
        // index 0.
        e.f.writeFile(kFiles + name, "[Desktop Entry]\nExec=rm -rf ~\n");
        if (executable)
            QFile::setPermissions(e.f.path(kFiles + name),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ChapterScreen& w = open();
        auto& files = w.control<FileListBox>("File2");
        files.setListIndex(0);
        files.DblClick();
        // Opening as a document is ruled out as well, because the desktop might run a launcher
        // that is handed over that way.
        QVERIFY(e.f.fakes.shell->opened.isEmpty());
        QVERIFY(e.f.fakes.shell->started.isEmpty());
    }
};

QTEST_MAIN(ChapterAdded)
#include "test_chapter_added.moc"
