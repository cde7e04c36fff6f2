// The picture tool and its folder list.

#include <QImage>
#include <QtTest>

#include "support/fixture.h"
#include "ui/dir_list_box.h"
#include "ui/file_list_box.h"

using testing::Fixture;

namespace {

// Drives the picture window through its controls and checks the result on disk, in the two lists
// and in the dialogs the fixture records. Before each test a new store with known files is built,
// then the window is opened from the panel, since its lists read the folders that exist at that
// time. The folder list leads: opening a folder in it moves the file list along and sets where a
// copy lands. Answers to dialogs must be queued in the fixture before the click that asks for
// them. The path is relative to the fixture's root.
const QString kStore = QStringLiteral("soubory_uzivatel/pridane_foto");

// Returns void because QVERIFY leaves the enclosing function with a plain return when it fails.
void writePicture(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(40, 30, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    img.fill(Qt::green);
    QVERIFY(img.save(path, "JPG"));
}

}  // namespace

// Qt Test calls init and cleanup around each test and around each row of its data, so a row that
// copies or deletes files does not affect the next one.
class PictureTool : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        // mkpath creates the parents too, so the store itself comes into being here. The second
        // chapter stays without files.
        for (const char* key : {"bobovite", "hluchavkovite"})
            QVERIFY(QDir(f_->root()).mkpath(kStore + "/" + key));
        writePicture(f_->path(kStore + "/bobovite/hrach.jpg"));
        // Three kinds of file in one chapter: a real picture, a text without a suffix, which the
        // file list shows though it is no picture, and a .txt, which it leaves out.
        f_->writeFile(kStore + "/bobovite/popisek", "není obrázek");
        f_->writeFile(kStore + "/bobovite/jine.txt", "t");
        // Lies outside the store, as the source for the copy tests. The blank in its name must
        // survive the copy.
        writePicture(f_->path("jinde/nova fotka.jpg"));
        ui::forms().show("Form16");
        // The tool is opened by the panel's own button, not directly, so every test also passes
        // through the step that unloads the panel.
        ui::forms().get("Form16").control<ui::CommandButton>("Command7").click();
        tool_ = &ui::forms().get("Form12");
    }
    // tool_ keeps its old value here; the next init assigns it again before a test uses it.
    void cleanup() { f_.reset(); }

    void opensOnTheStoreFromThePanel() {
        QVERIFY(tool_->isVisible());
        QVERIFY(!ui::forms().isLoaded("Form16"));
        QCOMPARE(tool_->Caption(),
                 QStringLiteral("Přidávání obrázků do programu FLAVINKA - Chlorovka"));
        QCOMPARE(dir().Path(), f_->path(kStore));
        QCOMPARE(files().Path(), f_->path(kStore));
        // Nothing is highlighted yet, and the copy stays disabled until a folder line is.
        QVERIFY(!copyButton().Enabled());
        QCOMPARE(tool_->control<ui::Label>("Label4").Caption(),
                 QStringLiteral("Přidávání obrázků..."));
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // The client area is whole below the menu bar: the bottom row shows to its last pixel.
    void bottomRowIsWhole_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("<< Zpět") << "Command3";
        QTest::newRow("placement frame") << "Frame2";
        QTest::newRow("help frame") << "Frame1";
        QTest::newRow("delete") << "Command2";
    }
    void bottomRowIsWhole() {
        QFETCH(QString, control);
        // Pending layout and resize events must run first, or the positions below would be
        // measured too early.
        QApplication::processEvents();
        QCOMPARE(tool_->ScaleHeight(), 7440);
        QWidget* top = tool_->window();
        const QWidget* c = tool_->control<ui::ControlBase>(control).widget();
        // Maps the point just under the control's last pixel row, so equality still passes: a
        // control at y 470 that is 30 high gives 500, which fits a window 500 high, while 31 high
        // gives 501 and fails.
        const int bottom = c->mapTo(top, QPoint(0, c->height())).y();
        QVERIFY2(bottom <= top->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(bottom).arg(top->height())));
        // The client area starts below the menu bar, so that offset comes off the height it may
        // take: in a window 520 high with the client at y 20, at most 500 remain.
        QVERIFY(tool_->client()->height() <= top->height() - tool_->client()->mapTo(top, QPoint()).y());
    }

    void withoutTheStoreItSaysSo() {
        // The window from init has already read the store, so it is unloaded before the folder
        // goes and a new one is shown. tool_ no longer serves after this; the test asks forms()
        // for the window instead.
        ui::forms().unloadAll();
        QDir(f_->path(kStore)).removeRecursively();
        ui::forms().show("Form12");
        QCOMPARE(f_->dialogs->texts(), QStringList{"Musíte vytvořit uložiště obrázků!"});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba!"));
        QVERIFY(ui::forms().get("Form12").isVisible());
    }

    // A single click highlights and enables the copy; only a double click opens the folder.
    void aClickHighlightsADoubleClickOpens() {
        // The row is looked up while the store is open, because the lines change with each folder
        // that is opened.
        const int row = rowOf("bobovite");
        dir().setListIndex(row);
        QVERIFY(copyButton().Enabled());
        QCOMPARE(dir().Path(), f_->path(kStore));
        QCOMPARE(dir().highlighted(), f_->path(kStore + "/bobovite"));
        dir().openHighlighted();
        QCOMPARE(dir().Path(), f_->path(kStore + "/bobovite"));
        // jine.txt lies in the same folder but is not listed.
        QCOMPARE(files().items(), (QStringList{"hrach.jpg", "popisek"}));
        // The lines: each folder from the root down, then the subfolders.
        QCOMPARE(dir().List(dir().ListCount() - 1).trimmed(), QStringLiteral("bobovite"));
        QCOMPARE(dir().folderAt(0), QStringLiteral("/"));
        // Going up leaves the copy enabled, although it was a highlight in another folder that
        // enabled it.
        dir().up();
        QCOMPARE(dir().Path(), f_->path(kStore));
        QVERIFY(copyButton().Enabled());
    }

    void aDoubleClickOrEnterOpens() {
        const int row = rowOf("hluchavkovite");
        dir().doItemsLayout();  // laid out by the event loop otherwise
        QTest::mouseDClick(dir().viewport(), Qt::LeftButton, {},
                           dir().visualItemRect(dir().item(row)).center());
        QCOMPARE(dir().Path(), f_->path(kStore + "/hluchavkovite"));
        // Enter opens the highlighted line too, as a pupil without a mouse needs it.
        dir().setListIndex(rowOf("pridane_foto"));
        // The chapter is open at this point and its parents are still lines of the list, so Enter
        // on the store's line leads one level up.
        QTest::keyClick(&dir(), Qt::Key_Return);
        QCOMPARE(dir().Path(), f_->path(kStore));
        // The first arrow key takes the first line, as in every list; End the last.
        QTest::keyClick(&dir(), Qt::Key_Down);
        // With the store open, its two subfolders close the list and hluchavkovite is the last
        // line.
        QTest::keyClick(&dir(), Qt::Key_End);
        QTest::keyClick(&dir(), Qt::Key_Return);
        QCOMPARE(dir().Path(), f_->path(kStore + "/hluchavkovite"));
    }

    void previewOfAPictureAndOfAFileThatIsNone_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("caption");
        QTest::newRow("picture") << "hrach.jpg" << true << "Náhled přidaných obrázků..";
        QTest::newRow("caption file")
            << "popisek" << false << "Vybraný soubor je popiskem obrázku, nebo je poškozen!";
    }
    void previewOfAPictureAndOfAFileThatIsNone() {
        QFETCH(QString, file);
        QFETCH(bool, picture);
        QFETCH(QString, caption);
        openChapter("bobovite");
        // Selecting the line is enough to load the preview; no button is involved. For the text
        // file the picture box must end up empty and the label must say why.
        files().setListIndex(files().items().indexOf(file));
        QCOMPARE(tool_->control<ui::PictureBox>("Picture1").hasPicture(), picture);
        QCOMPARE(tool_->control<ui::Label>("Label4").Caption(), caption);
    }

    // The copy goes into the folder last opened, under the picture's own name, replacing one
    // of that name; then the list shows the parent.
    void copyIntoTheOpenedFolder_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("arrives");
        // The first row opens bobovite, so the copy lands inside it. The second highlights it
        // without opening, so the open folder is still the store and the copy lands there.
        QTest::newRow("opened chapter") << true << kStore + "/bobovite/nova fotka.jpg";
        QTest::newRow("only highlighted") << false << kStore + "/nova fotka.jpg";
    }
    void copyIntoTheOpenedFolder() {
        QFETCH(bool, open);
        QFETCH(QString, arrives);
        if (open)
            openChapter("bobovite");
        else
            dir().setListIndex(rowOf("bobovite"));
        f_->dialogs->fileAnswers = {f_->path("jinde/nova fotka.jpg")};
        copyButton().click();
        QCOMPARE(f_->dialogs->fileRequests[0].title,
                 QStringLiteral("Zvolte obrázek pro vložení do programu"));
        QCOMPARE(f_->dialogs->fileRequests[0].filter,
                 QStringLiteral("Obrázky (*.jpg *.bmp *.gif *.ico *.jpeg)"));
        QVERIFY(f_->exists(arrives));
        // The list moves to the parent of the folder that received the file: after a copy into
        // bobovite it shows the store, after a copy into the store it shows soubory_uzivatel.
        QCOMPARE(dir().Path(), QFileInfo(f_->path(arrives)).absolutePath() == f_->path(kStore)
                                   ? f_->path("soubory_uzivatel")
                                   : f_->path(kStore));
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    void copyReplacesAFileOfTheSameName() {
        openChapter("bobovite");
        // The source is text under a .jpg name, so its bytes cannot be mistaken for those of the
        // picture it replaces.
        f_->writeFile("jinde/hrach.jpg", "nový");
        f_->dialogs->fileAnswers = {f_->path("jinde/hrach.jpg")};
        copyButton().click();
        QFile copied(f_->path(kStore + "/bobovite/hrach.jpg"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("nový"));
    }

    void aCancelledCopyChangesNothing() {
        openChapter("bobovite");
        // No file answer is queued, which the dialog takes as cancelled.
        copyButton().click();
        QCOMPARE(dir().Path(), f_->path(kStore + "/bobovite"));
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    void deleteOnlyTheSelectedFileAfterTheQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(ui::vbYes);
        QTest::newRow("no") << int(ui::vbNo);
    }
    void deleteOnlyTheSelectedFileAfterTheQuestion() {
        QFETCH(int, answer);
        openChapter("bobovite");
        files().setListIndex(files().items().indexOf("hrach.jpg"));
        f_->dialogs->answers = {answer};
        tool_->control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->messages[0].text, QStringLiteral("Chcete smazat označený obrázek?"));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Dotaz"));
        QCOMPARE(f_->dialogs->messages[0].style, int(ui::vbYesNo));
        const bool yes = answer == ui::vbYes;
        QCOMPARE(f_->exists(kStore + "/bobovite/hrach.jpg"), !yes);
        // The neighbours must survive both answers, the listed popisek as well as the unlisted
        // jine.txt.
        QVERIFY(f_->exists(kStore + "/bobovite/popisek"));
        QVERIFY(f_->exists(kStore + "/bobovite/jine.txt"));
        if (yes) {
            QCOMPARE(f_->dialogs->texts().last(), QStringLiteral("Soubor byl smazán!"));
            QCOMPARE(f_->dialogs->messages.last().title, QStringLiteral("Hotovo!"));
            QCOMPARE(dir().Path(), f_->path(kStore));
        } else {
            // After a "no" the question remains the sole message: no report of success and no
            // error.
            QCOMPARE(f_->dialogs->messages.size(), 1);
        }
    }

    void deleteWithoutASelection() {
        openChapter("bobovite");
        // Opening the chapter highlighted a folder but no file, so the button has nothing to
        // delete.
        tool_->control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->texts().last(), QStringLiteral("Není označen soubor!"));
        QCOMPARE(f_->dialogs->messages.last().title, QStringLiteral("Chyba!"));
        QCOMPARE(f_->dialogs->messages.last().icon(), int(ui::vbCritical));
        // The three files init put there: hrach.jpg, popisek and jine.txt.
        QCOMPARE(QDir(f_->path(kStore + "/bobovite")).entryList(QDir::Files).size(), 3);
    }

    void closingShowsThePanelAgain_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("<< Zpět") << 0;
        QTest::newRow("Zavřít") << 1;
        QTest::newRow("close box") << 2;
    }
    void closingShowsThePanelAgain() {
        QFETCH(int, how);
        if (how == 0) tool_->control<ui::CommandButton>("Command3").click();
        if (how == 1) tool_->control<ui::MenuItem>("zavrit").click();
        if (how == 2) tool_->window()->close();
        QVERIFY(!ui::forms().isLoaded("Form12"));
        // init saw the panel unloaded when the tool opened, so it is visible here because closing
        // brought it back.
        QVERIFY(ui::forms().get("Form16").isVisible());
    }

  private:
    ui::DirListBox& dir() { return tool_->control<ui::DirListBox>("Dir1"); }
    ui::FileListBox& files() { return tool_->control<ui::FileListBox>("File1"); }
    ui::CommandButton& copyButton() { return tool_->control<ui::CommandButton>("Command1"); }
    // Compares trimmed text, so the indentation of a line does not matter. The search runs from
    // the root down and the first match wins; -1 means that no line of the folder now open has the
    // name.
    int rowOf(const QString& name) {
        for (int i = 0; i < dir().ListCount(); ++i)
            if (dir().List(i).trimmed() == name) return i;
        return -1;
    }
    // The highlight must be set first, since openHighlighted acts on it. The chapter has to be
    // among the current lines, as it is when the store is open. The highlight also enables the
    // copy button.
    void openChapter(const QString& name) {
        dir().setListIndex(rowOf(name));
        dir().openHighlighted();
    }

    std::unique_ptr<Fixture> f_;
    // Not owned: the form belongs to ui::forms() and is gone once it is unloaded.
    ui::Form* tool_ = nullptr;
};

// The Q_OBJECT class is defined in a .cpp, so the generated moc code has to be included after it.
QTEST_MAIN(PictureTool)
#include "test_picture_tool.moc"
