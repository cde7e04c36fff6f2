// The theory chapters on a small content tree: their rows, the load of the panel content with
// its stop, the texts that may be missing, the closing saves and the close box.

#include <QtTest>

#include "chapters/structure/theory_chapters.h"
#include "common/app_folder.h"
#include "common/cp1250.h"
#include "core/history.h"
#include "core/state.h"
#include "support/theory_tree.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"

using namespace ui;

namespace {

// The two stop tests compare this with the whole list of dialog texts, so it must equal the
// program's message letter for letter.
const QString kMissingPicture =
    QString::fromUtf8("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");

using Env = testing::TheoryTree;

Form& open(const QString& window) {
    return testing::openTheory(window);
}

// Takes away the file's permission bits and then tries to open it. A user such as root reads in
// spite of the bits, which gives false. The bits stay cleared, so the caller has to set them again
// before it reads the file.
bool unreadable(const QString& path) {
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    return !probe.open(QIODevice::ReadOnly);
}

}  // namespace

// Each test builds its own content tree as a local Env, changes files in it where needed and then
// opens a window; the order matters, since a chapter loads its content while it opens.
// core::state() is shared by the tests, so a dirty key left in it would reach the next one.
class TheoryChapters : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls this after each data row, also when a failed check made the row return early,
    // so no window stays loaded for the next one. The row's local Env is already destroyed by
    // then.
    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    void eachChapterOpensOnItsContent_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        // The third column is the number in the window's name, as the history stores it; the
        // fourth is the key that names the chapter's folders and its dirty marks. Form109 is the
        // one row whose key lacks the "teorie_" start.
        const char* rows[][4] = {
            {"Form44", "FLAVINKA - ROSTLINNÁ BUŃKA", "44", "teorie_bunka"},
            {"Form70", "FLAVINKA - KOŘENY", "70", "teorie_koreny"},
            {"Form78", "FLAVINKA - LISTY", "78", "teorie_listy"},
            {"Form82", "FLAVINKA - KVĚTY", "82", "teorie_kvety"},
            {"Form84", "FLAVINKA - KVĚTENSTVÍ", "84", "teorie_kvetenstvi"},
            {"Form88", "FLAVINKA - STONKY", "88", "teorie_stonky"},
            {"Form90", "FLAVINKA - OPYLENÍ a OPLOZENÍ", "90", "teorie_opyleni"},
            {"Form104", "FLAVINKA - úvod do flavinky - vědy o rostlinách...", "104",
             "teorie_flavinka"},
            {"Form109", "FLAVINKA - Ochrana přírody", "109", "ochrana"},
            {"Form122", "FLAVINKA - BIOTOPY", "122", "teorie_biotopy"},
        };
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                << QString::fromUtf8(r[2]) << QString::fromUtf8(r[3]);
    }

    void eachChapterOpensOnItsContent() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, code);
        QFETCH(QString, key);
        Env e;
        Form& w = open(window);
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join(" | ")));
        QCOMPARE(w.Caption(), caption);
        QCOMPARE(core::history::entries().last(), code);
        const chapters::TheoryMember* m = chapters::theoryMember(window);
        QVERIFY(m);
        QCOMPARE(m->info.key, key);
        // The walk follows the chapter's own content table, so a file added there is checked
        // without a change here. The box name decides the check: "RichTextBox..." must hold text,
        // and any other name is taken as a PictureBox, so a third kind of box would need its own
        // branch.
        for (const chapters::TheoryFile& file : m->content) {
            const QString box = QString::fromUtf8(file.box);
            if (box.startsWith("RichTextBox"))
                QVERIFY2(!w.control<RichTextBox>(box).Text().isEmpty(), file.file);
            else
                QVERIFY2(w.control<PictureBox>(box).hasPicture(), file.file);
        }
        QVERIFY(w.control<FileListBox>("File2").Path().contains(key));
        // Only the biotope chapter keeps an item list.
        QCOMPARE(w.control<ListBox>("List1").Visible(), window == QLatin1String("Form122"));
    }

    void missingPictureIsTheStop_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::newRow("background") << "Form82"
                                    << "soubory/pozadi.jpg";
        QTest::newRow("photo") << "Form70"
                               << "soubory/image/teorie/70_jmeli.jpg";
        QTest::newRow("folder") << "Form109"
                                << "soubory/image/teorie";
    }

    void missingPictureIsTheStop() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        Env e;
        // One row names a folder, the others a file. For a file path QDir finds no such directory
        // and does nothing, which leaves the removal to removeFile(); for "soubory/image/teorie"
        // this line takes the whole folder away.
        QDir(e.f.path(file)).removeRecursively();
        e.f.removeFile(file);
        open(window);
        // The list must hold exactly one text: the load stops at the first missing picture, so
        // even with the whole photo folder gone no second dialog follows.
        QCOMPARE(e.f.dialogs->texts(), QStringList{kMissingPicture});
        QVERIFY(e.f.app->ended());
    }

    // A rich text that is missing leaves only its own box empty; what follows still loads.
    void missingTextIsNoStop_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("emptyBox");
        QTest::addColumn<QString>("laterBox");
        QTest::newRow("cell text")
            << "Form44" << QString::fromUtf8("soubory/texty/teorie buňka.rtf") << "RichTextBox1"
            << "RichTextBox5";
        QTest::newRow("introduction text")
            << "Form104" << QString::fromUtf8("soubory/texty/teorie flavinka.rtf") << "RichTextBox1"
            << "Picture5";
        QTest::newRow("questions")
            << "Form109" << QString::fromUtf8("soubory/otázky/ochrana.rtf") << "RichTextBox5"
            << "Picture21";
    }

    void missingTextIsNoStop() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(QString, emptyBox);
        QFETCH(QString, laterBox);
        Env e;
        e.f.removeFile(file);
        Form& w = open(window);
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join(" | ")));
        QVERIFY(!e.f.app->ended());
        QVERIFY(w.control<RichTextBox>(emptyBox).Text().isEmpty());
        if (laterBox.startsWith("RichTextBox"))
            QVERIFY(!w.control<RichTextBox>(laterBox).Text().isEmpty());
        else
            QVERIFY(w.control<PictureBox>(laterBox).hasPicture());
    }

    // Questions whose file was absent are written at the closing; a file that is there but
    // could not be read is never written over.
    void questionsAtTheClosing() {
        // One chapter is opened three times: the first opening starts without the file and writes
        // it at the closing, the second reads it back, and the third finds it unreadable and must
        // leave its bytes as they are.
        Env e;
        const QString file = QString::fromUtf8("soubory/otázky/teorie kořeny.rtf");
        e.f.removeFile(file);
        Form& w = open("Form70");
        core::state().questionsDirty = "teorie_koreny";
        w.control<RichTextBox>("RichTextBox5").setText(QString::fromUtf8("nové otázky"));
        w.Unload();
        testing::settle();
        QVERIFY(e.f.exists(file));
        Form& again = open("Form70");
        QCOMPARE(again.control<RichTextBox>("RichTextBox5").Text(),
                 QString::fromUtf8("nové otázky"));
        again.Unload();
        testing::settle();

        // The bytes are read inside a lambda so that the QFile closes at its end. This has to come
        // before unreadable(), which takes away the right to read them.
        const QByteArray before = [&] {
            QFile f(e.f.path(file));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        if (!unreadable(e.f.path(file))) QSKIP("files stay readable for this user");
        // The file holds text while the box comes up empty, so saving the box at this closing
        // would wipe the questions.
        Form& third = open("Form70");
        QVERIFY(third.control<RichTextBox>("RichTextBox5").Text().isEmpty());
        third.Unload();
        testing::settle();
        // Gives the owner's rights back, without which the file could not be opened for the
        // comparison.
        QFile::setPermissions(e.f.path(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile f(e.f.path(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // The stems chapter imports its old notes by the chapter's name, with the blank.
    void legacyNotes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<bool>("imported");
        QTest::newRow("roots") << "Form70"
                               << "teorie_koreny.txt" << true;
        QTest::newRow("stems, blank") << "Form88"
                                      << "teorie stonky.txt" << true;
        // This chapter's key has an underscore and its old notes a blank, so an old file named
        // like the key must be passed over and left where it is.
        QTest::newRow("stems, underscore") << "Form88"
                                           << "teorie_stonky.txt" << false;
    }

    void legacyNotes() {
        QFETCH(QString, window);
        QFETCH(QString, legacy);
        QFETCH(bool, imported);
        Env e;
        const QString path = "soubory_uzivatel/poznamky/" + legacy;
        // Old notes are Windows-1250 bytes; read as UTF-8, the accented letters would come out
        // wrong and the text would not match.
        e.f.writeFile(path, common::encode1250(QString::fromUtf8("staré poznámky")));
        Form& w = open(window);
        const QString shown = w.control<RichTextBox>("RichTextBox4").Text();
        // Comparing booleans lets the same checks serve both outcomes: an import shows the text,
        // removes the .txt and leaves a .rtf, and without one the .txt stays and no .rtf appears.
        QCOMPARE(shown == QString::fromUtf8("staré poznámky"), imported);
        QCOMPARE(e.f.exists(path), !imported);
        const QString key = chapters::theoryMember(window)->info.key;
        QCOMPARE(e.f.exists("soubory_uzivatel/poznamky/" + key + ".rtf"), imported);
    }

    // At the closing each dirty text is tried on its own: notes that cannot be written say so
    // and stay dirty, the questions are written all the same, and "Konec" then keeps the
    // program open.
    void eachDirtyTextOnItsOwn_data() {
        QTest::addColumn<bool>("konec");
        QTest::newRow("unload") << false;
        QTest::newRow("Konec") << true;
    }

    void eachDirtyTextOnItsOwn() {
        QFETCH(bool, konec);
        Env e;
        Form& w = open("Form70");
        w.control<RichTextBox>("RichTextBox4").setText(QString::fromUtf8("moje poznámky"));
        core::state().notesDirty = "teorie_koreny";
        w.control<RichTextBox>("RichTextBox5").setText(QString::fromUtf8("nové otázky"));
        core::state().questionsDirty = "teorie_koreny";
        // A folder where the notes file belongs: no write can replace it.
        QVERIFY(QDir().mkpath(e.f.path("soubory_uzivatel/poznamky/teorie_koreny.rtf")));
        if (konec)
            w.control<MenuItem>("konec").Click();
        else
            w.Unload();
        testing::settle();
        QCOMPARE(
            e.f.dialogs->texts(),
            QStringList{QString::fromUtf8("Na disk nelze zapisovat! Ověřte povolení k zápisu.")});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chyba zápisu"));
        QCOMPARE(core::state().notesDirty, QStringLiteral("teorie_koreny"));
        QVERIFY(!e.f.app->ended());
        // The two ways part here: Unload() closes the window in spite of the failed notes, while
        // "Konec" leaves it loaded.
        QCOMPARE(forms().isLoaded("Form70"), konec);
        // This comes after the dialog checks, because in the "Konec" row the window is still
        // loaded with dirty notes and its closing may bring the message again. The marks are then
        // cleared by hand, since the folder still blocks the notes and their key would reach the
        // next row.
        forms().unloadAll();
        testing::settle();
        core::state().notesDirty.clear();
        core::state().questionsDirty.clear();
        Form& again = open("Form70");
        QCOMPARE(again.control<RichTextBox>("RichTextBox5").Text(),
                 QString::fromUtf8("nové otázky"));
    }

    // The missing-content stop writes the open chapter's dirty notes before the program ends.
    void stopSavesDirtyTextsFirst() {
        Env e;
        Form& roots = open("Form70");
        roots.control<RichTextBox>("RichTextBox4").setText(QString::fromUtf8("před koncem"));
        core::state().notesDirty = "teorie_koreny";
        // Removed only once Form70 is open and its notes are marked, so that the load of Form82
        // meets the gap while another chapter has something to save.
        e.f.removeFile("soubory/pozadi.jpg");
        open("Form82");
        QCOMPARE(e.f.dialogs->texts(), QStringList{kMissingPicture});
        QVERIFY(e.f.app->ended());
        QVERIFY(e.f.exists("soubory_uzivatel/poznamky/teorie_koreny.rtf"));
        QVERIFY(core::state().notesDirty.isEmpty());
    }

    // Without its pictures folder a chapter hides the picture list; its files stay listed.
    void filesWithoutThePicturesFolder() {
        Env e;
        QVERIFY(QDir(e.f.path("soubory_uzivatel/pridane_foto/teorie_listy")).removeRecursively());
        // Added pictures and added files lie in two separate folders, both named by the chapter's
        // key, so one can be missing while the other holds this single file; hence the count of 1
        // below.
        e.f.writeFile("soubory_uzivatel/pridane_soubory/teorie_listy/list.pdf", QByteArray("%PDF"));
        Form& w = open("Form78");
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QVERIFY(!w.control<FileListBox>("File1").Visible());
        QCOMPARE(w.control<CheckBox>("Check2").Value(), int(vbUnchecked));
        auto& files = w.control<FileListBox>("File2");
        QVERIFY(files.Path().contains("pridane_soubory/teorie_listy"));
        QCOMPARE(files.ListCount(), 1);
    }

    void closeBoxBringsTheTheoryMenu() {
        Env e;
        Form& w = open("Form84");
        // The reason passed here makes this a closing by the user, which has to load Form43 in
        // place of the chapter.
        w.Unload(CloseReason::User);
        testing::settle();
        QVERIFY(forms().isLoaded("Form43"));
        QVERIFY(!forms().isLoaded("Form84"));
    }
};

QTEST_MAIN(TheoryChapters)
#include "test_theory_chapters.moc"
