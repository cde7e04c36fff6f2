// The chapter's QR codes: the view toggle and the placeholder, the item's code in the QR box
// and what a click on it saves, and the notes' code in the QR note window.

#include <QtTest>

#include "chapters/template/chapter_screen.h"
#include "common/cp1250.h"
#include "core/qr_code.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "support/http_server.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/rich_text_box.h"

using namespace ui;

namespace {

// Both names go into the list file; show() finds the row by name, so the tests do not depend on
// the sorted order.
const QString kBob = QString::fromUtf8("bob obecný");
const QString kPea = QString::fromUtf8("hrách setý");

struct Env {
    testing::Fixture f;
    Form* w = nullptr;
    QString box;
    // Opens a chapter with two items. Form5 goes with the folder key "bobovite" and the QR box
    // Picture12; another window name gets "ruzovite" and Picture14. The key without accents names
    // the user folders, the accented name is part of the list file's name.
    explicit Env(const QString& window = "Form5", bool qrOn = true) {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        const QString key = window == "Form5" ? "bobovite" : "ruzovite";
        const QString name = window == "Form5" ? "bobovité" : "růžovité";
        testing::addUserFolders(f.root(), key);
        QDir(f.root()).mkpath("soubory_uzivatel/qr_polozky");
        f.writeFile(QString::fromUtf8("soubory/seznamy/%1 vše.txt").arg(name),
                    common::encode1250(kBob + "\r\n" + kPea + "\r\n"));
        for (const QString& item : {kBob, kPea}) {
            testing::writeItemPicture(f.root(), item + ".jpg");
            testing::writeItemText(f.root(), "texty/" + item + ".rtf", "Popis: " + item);
        }
        // Set before the form is shown, the same order as in controlsFollowTheFeatureSwitch, since
        // the QR controls are shown or hidden by it when the form opens.
        if (qrOn) core::state().qrSwitch = "zobrazit";
        w = &forms().show(window);
        box = window == "Form5" ? "Picture12" : "Picture14";
    }
    chapters::ChapterScreen& screen() const { return dynamic_cast<chapters::ChapterScreen&>(*w); }
    PictureBox& qr() const { return w->control<PictureBox>(box); }
    // The service answers the code of `text` with a picture of `colour`, or fails.
    void service(const QString& text, QColor colour = Qt::black) {
        // The reply is stored under the exact address for this text at 254 by 254, so a request
        // with other text or another size does not find it. A second call with the same text
        // replaces the first reply. An invalid colour, QColor(), stands for a failing service and
        // gives status 500.
        const QUrl url = QUrl::fromEncoded(core::ClsQrCode::requestUrl(text, 254, 254));
        f.fakes.http->replies[url.toString()] =
            colour.isValid()
                ? platform::HttpReply{.ok = true,
                                      .status = 200,
                                      .body = testing::pngBytes(QSize(254, 254), colour)}
                : platform::HttpReply{.ok = false, .status = 500, .body = {}};
    }
    // A click flips the box, so a second call turns the view off again.
    void tickQr() { w->control<CheckBox>("Check5").click(); }
    // The selector is clicked each time, which fills the list afresh, so choosing the item that is
    // already shown still counts as a new choice.
    void show(const QString& item) {
        w->control<OptionButton>("Option3").click();
        auto& list = w->control<ListBox>("List1");
        list.setListIndex(list.items().indexOf(item));
    }
    // An item's code is saved under its plain name with ".bmp" added; codes of added photos have a
    // longer name.
    QString itemFile(const QString& item) const {
        return f.path("soubory_uzivatel/qr_polozky/" + item + ".bmp");
    }
};

}  // namespace

class ChapterQr : public QObject {
    Q_OBJECT
  private slots:
    void controlsFollowTheFeatureSwitch_data() {
        QTest::addColumn<QString>("qrSwitch");
        QTest::addColumn<bool>("shown");
        QTest::newRow("zobrazit") << "zobrazit" << true;
        QTest::newRow("off") << "0" << false;
        QTest::newRow("no answer yet") << "" << false;
    }
    // Env is not used because the switch must take values other than "zobrazit". The empty value,
    // meaning no answer yet, has to act like "0".
    void controlsFollowTheFeatureSwitch() {
        QFETCH(QString, qrSwitch);
        QFETCH(bool, shown);
        testing::Fixture f;
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        core::state().qrSwitch = qrSwitch;
        Form& w = forms().show("Form5");
        QCOMPARE(w.control<CheckBox>("Check5").Visible(), shown);
        QCOMPARE(w.control<CommandButton>("Command23").Visible(), shown);
        QVERIFY(w.control<CommandButton>("Command23").Enabled());
        // The QR box stays hidden even with the feature on; it appears only when Check5 is ticked.
        QVERIFY(!w.control<PictureBox>("Picture12").Visible());
        QCOMPARE(w.control<PictureBox>("Picture12").ToolTipText(),
                 QString::fromUtf8("Kliknutím ulož QR kód do složky uživatele..."));
    }

    // The placeholder shows at once; a click on it saves nothing and does not beep.
    void placeholderIsNotSaved() {
        Env e;
        core::state().currentItem = kBob;  // left by an earlier screen
        e.tickQr();
        QVERIFY(e.qr().Visible());
        QVERIFY(e.qr().hasPicture());
        QVERIFY(e.f.fakes.http->requested.isEmpty());
        e.qr().click();
        QVERIFY(!QFileInfo::exists(e.itemFile(kBob)));
        // With no item name the path would shrink to a bare ".bmp", so that file is checked too.
        QVERIFY(!QFileInfo::exists(e.f.path("soubory_uzivatel/qr_polozky/.bmp")));
        QCOMPARE(e.f.dialogs->beeps, 0);
    }

    // The item's code in the box: the heading strip's text at the box's inner size; a click
    // saves it under the item's name, again without asking.
    void itemCodeIsShownAndSaved_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form5, Picture12") << "Form5";
        QTest::newRow("Form27, Picture14") << "Form27";
    }
    void itemCodeIsShownAndSaved() {
        QFETCH(QString, window);
        Env e(window);
        // The reply has to be in place before the item is chosen, since the request is made during
        // the display.
        e.service("Popis: " + kPea);
        e.tickQr();
        e.show(kPea);
        // One request in all: ticking the box only puts up the placeholder, and the code is
        // fetched when the item is chosen.
        QCOMPARE(e.f.fakes.http->requested.size(), 1);
        QCOMPARE(e.qr().Picture().size(), QSize(254, 254));
        QVERIFY(e.f.dialogs->messages.isEmpty());
        e.qr().click();
        // The beep is the only sign of a successful save, so the other tests read a count of 0 as
        // nothing saved.
        QCOMPARE(e.f.dialogs->beeps, 1);
        QCOMPARE(QImage(e.itemFile(kPea)).size(), QSize(254, 254));
        // The same text now gets a white picture. After the second save the pixel at (3, 3) is
        // white and no longer black, which proves the old file was overwritten, and the empty
        // message list proves nobody was asked.
        e.service("Popis: " + kPea, Qt::white);
        e.show(kPea);
        e.qr().click();
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QCOMPARE(QImage(e.itemFile(kPea)).pixelColor(3, 3), QColor(Qt::white));
    }

    void failedServiceSaysErrorAndSavesNothing() {
        Env e;
        // The invalid colour makes the service fail for this text.
        e.service("Popis: " + kPea, QColor());
        e.tickQr();
        e.show(kPea);
        QCOMPARE(e.f.dialogs->texts(), QStringList{"Error!"});
        QCOMPARE(e.f.dialogs->messages[0].style, 0);
        QVERIFY(e.f.dialogs->messages[0].title.isEmpty());
        QVERIFY(!e.qr().hasPicture());
        // The rest of the item is shown all the same.
        QCOMPARE(e.w->control<RichTextBox>("RichTextBox1").Text(), "Popis: " + kPea);
        // The box is now empty, so the click has nothing to save and must neither write a file nor
        // beep.
        e.qr().click();
        QVERIFY(!QFileInfo::exists(e.itemFile(kPea)));
        QCOMPARE(e.f.dialogs->beeps, 0);
    }

    void untickedMakesNoRequest() {
        Env e;
        e.show(kBob);
        e.show(kPea);
        // Checked before the ticks below, so it speaks only of the two displays made with the view
        // off.
        QVERIFY(e.f.fakes.http->requested.isEmpty());
        e.tickQr();
        e.tickQr();
        QVERIFY(!e.qr().Visible());
    }

    // An earlier item's code is not saved under the item shown now.
    void earlierItemsCodeIsNotSaved_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("QR unticked for the next item") << "unticked";
        QTest::newRow("next item's picture missing") << "missing";
    }
    // Both cases end with the code of "bob obecný" made earlier and "hrách setý" as the current
    // item. A click must then save under neither name: under the new one the code would be wrong,
    // and the old item is no longer shown.
    void earlierItemsCodeIsNotSaved() {
        QFETCH(QString, how);
        Env e;
        e.service("Popis: " + kBob);
        e.tickQr();
        e.show(kBob);
        QVERIFY(e.qr().hasPicture());
        if (how == "unticked") {
            e.tickQr();
            e.show(kPea);
            e.w->control<CheckBox>("Check5").setValue(vbChecked);  // ticked, the box as it was
        } else {
            // Removed just before the item is chosen, so its display meets the missing picture
            // while the view is still ticked.
            e.f.removeFile("soubory/" + kPea + ".jpg");
            e.show(kPea);
        }
        // Proves that the current item really moved on; otherwise the checks below could pass
        // without the mismatch they are about.
        QCOMPARE(core::state().currentItem, kPea);
        e.qr().click();
        QVERIFY(!QFileInfo::exists(e.itemFile(kPea)));
        QVERIFY(!QFileInfo::exists(e.itemFile(kBob)));
    }

    // A code made for an added photo is saved under the chapter's and the photo's names; a
    // photo selected after an item's code saves nothing.
    void photoCodeIsNamedAfterThePhoto() {
        Env e;
        testing::writeItemPicture(e.f.root(),
                                  "../soubory_uzivatel/pridane_foto/bobovite/foto1.jpg");
        // Black is the item's code and white the caption's, so the colour of the saved picture
        // tells whose code it holds.
        e.service("Popis: " + kBob);
        e.service(QString::fromUtf8("můj popisek"), Qt::white);
        e.tickQr();
        e.show(kBob);
        auto& photos = e.w->control<FileListBox>("File1");
        // The photo was written after the form had opened. Setting the same path again makes the
        // list read the folder anew, so indexOf() can find the file.
        photos.setPath(photos.Path());
        photos.setListIndex(photos.items().indexOf("foto1.jpg"));
        e.qr().click();
        // The name is "_", the chapter's accented name, "_", the photo's full file name and
        // ".bmp". The photo keeps its own ".jpg", and the prefix keeps it apart from an item's
        // file.
        const QString photoFile =
            e.f.path(QString::fromUtf8("soubory_uzivatel/qr_polozky/_bobovité_foto1.jpg.bmp"));
        QVERIFY(!QFileInfo::exists(photoFile));
        QCOMPARE(e.f.dialogs->beeps, 0);
        // What the photo display does.
        e.w->control<RichTextBox>("RichTextBox2").setText(QString::fromUtf8("můj popisek"));
        // The code is made from the heading strip's text, so the caption must be set on the line
        // before; the argument is the name the code is saved under.
        e.screen().showQrCode("foto1.jpg");
        e.qr().click();
        QCOMPARE(QImage(photoFile).pixelColor(3, 3), QColor(Qt::white));
        QVERIFY(!QFileInfo::exists(e.itemFile(kBob)));
        // Choosing an item again clears the photo list: the item's name again.
        e.show(kBob);
        // The file name to save under depends on whether a photo is chosen, so the list must have
        // no selection before the item's own name is used again.
        QVERIFY(photos.FileName().isEmpty());
        e.qr().click();
        QVERIFY(QFileInfo::exists(e.itemFile(kBob)));
    }

    // Choosing an added photo with the view on makes the code of its caption at once.
    void photoDisplayMakesThePhotosCode() {
        Env e;
        testing::writeItemPicture(e.f.root(),
                                  "../soubory_uzivatel/pridane_foto/bobovite/foto1.jpg");
        // The caption lies under the chapter's key and is named after the photo with ".rtf" added.
        // It must exist before the photo is chosen, because the display reads it and makes the
        // code from it.
        testing::writeItemText(e.f.root(),
                               "../soubory_uzivatel/pridane_popisky/bobovite/foto1.jpg.rtf",
                               QString::fromUtf8("můj popisek"));
        e.service(QString::fromUtf8("můj popisek"), Qt::white);
        e.tickQr();
        auto& photos = e.w->control<FileListBox>("File1");
        photos.setPath(photos.Path());
        photos.setListIndex(photos.items().indexOf("foto1.jpg"));
        // Unlike the test before, nothing calls showQrCode() here: choosing the photo alone must
        // bring the white picture into the box.
        QCOMPARE(e.qr().Picture().toImage().pixelColor(3, 3), QColor(Qt::white));
        e.qr().click();
        const QString photoFile =
            e.f.path(QString::fromUtf8("soubory_uzivatel/qr_polozky/_bobovité_foto1.jpg.bmp"));
        QCOMPARE(QImage(photoFile).pixelColor(3, 3), QColor(Qt::white));
    }

    void readOnlyFolderSaysSo() {
        Env e;
        e.service("Popis: " + kBob);
        e.tickQr();
        e.show(kBob);
        // Taking the folder away after the code is shown makes the write fail without changing
        // permissions. The failure gives the message and no beep.
        QDir(e.f.path("soubory_uzivatel/qr_polozky")).removeRecursively();
        e.qr().click();
        QCOMPARE(e.f.dialogs->texts(),
                 QStringList{QString::fromUtf8(
                     "Obrázek QR kódu nebyl uložen! Zřejmě nemáte oprávnění k zápisu.")});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chyba zápisu"));
        QCOMPARE(e.f.dialogs->beeps, 0);
    }

    // "poznámka do QR": the notes' code in the QR note window, under this chapter's key.
    void notesCodeOpensTheNoteWindow_data() {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("answered");
        QTest::newRow("notes") << QString::fromUtf8("řádek 1\r\nřádek 2") << true;
        QTest::newRow("empty notes are sent too") << QString() << true;
        QTest::newRow("service fails") << QString::fromUtf8("poznámka") << false;
    }
    // The window opens whether or not the service answers; only its picture depends on the reply.
    // The chapter stays loaded behind it, and a single request is made even for empty notes.
    void notesCodeOpensTheNoteWindow() {
        QFETCH(QString, notes);
        QFETCH(bool, answered);
        Env e;
        // Starts with another chapter's key, so the later comparison with "bobovite" proves that
        // the button set it.
        core::state().qrKey = "ruzovite";
        e.w->control<RichTextBox>("RichTextBox4").setText(notes);
        // The reply is stored for the notes exactly as typed, line break included, so the button
        // must send them unchanged.
        e.service(notes, answered ? QColor(Qt::black) : QColor());
        e.w->control<CommandButton>("Command23").click();
        QVERIFY(forms().isLoaded("Form134"));
        Form& note = forms().get("Form134");
        QVERIFY(note.isVisible());
        QVERIFY(e.w->isLoaded());
        QCOMPARE(note.control<PictureBox>("Picture12").hasPicture(), answered);
        QCOMPARE(e.f.dialogs->texts(), answered ? QStringList{} : QStringList{"Error!"});
        QCOMPARE(core::state().qrKey, QStringLiteral("bobovite"));
        QCOMPARE(e.f.fakes.http->requested.size(), 1);
    }
    // A photo's name becomes a file stem only through the path helper: a name Windows-1250
    // cannot hold, or one too long for a file name, writes nothing.
    void photoNameThatCannotBeAStem_data() {
        QTest::addColumn<QString>("photo");
        QTest::newRow("not in Windows-1250") << QString::fromUtf8("foto☃.jpg");
        // The photo's own name has 244 characters and fits, but "_bobovité_" adds 10 and ".bmp"
        // another 4, which makes 258 and passes the usual limit of 255.
        QTest::newRow("too long with the prefix") << QString(240, 'a') + ".jpg";
    }
    void photoNameThatCannotBeAStem() {
        QFETCH(QString, photo);
        Env e;
        // An empty file is enough, since only its name matters. If the file system cannot hold the
        // name, the test stops here and not at a later, misleading check.
        QVERIFY(QFile(e.f.path("soubory_uzivatel/pridane_foto/bobovite/" + photo))
                    .open(QIODevice::WriteOnly));
        e.service(QString::fromUtf8("popisek"));
        e.tickQr();
        auto& photos = e.w->control<FileListBox>("File1");
        photos.setPath(photos.Path());
        photos.setListIndex(photos.items().indexOf(photo));
        QCOMPARE(photos.FileName(), photo);
        e.w->control<RichTextBox>("RichTextBox2").setText(QString::fromUtf8("popisek"));
        e.screen().showQrCode(photo);
        // The code is in the box, so the name alone is what keeps the click from saving.
        QVERIFY(e.qr().hasPicture());
        e.qr().click();
        // The whole folder is listed, so a file under a shortened or altered name would be noticed
        // as well.
        QCOMPARE(QDir(e.f.path("soubory_uzivatel/qr_polozky")).entryList(QDir::Files),
                 QStringList{});
        QCOMPARE(e.f.dialogs->beeps, 0);
    }
};

// Supplies main() with the application object the forms need; the moc output is included below
// because the test class is declared in this .cpp file.
QTEST_MAIN(ChapterQr)
#include "test_chapter_qr.moc"
