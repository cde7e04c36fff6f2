// The six printouts of the theory chapters on PDF: each guard before the printer dialog,
// Cancel, and a page for each printout that passes, the biotope and an added picture among
// them.

#include <QPrinter>
#include <QtTest>

#include "support/chapter_tree.h"
#include "support/theory_screen.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"

using namespace ui;
using testing::openTheoryScreen;

namespace {

// Both refusals are compared whole, so a changed word, accent or final mark fails the rows that
// use them.
const QString kChoose = QString::fromUtf8("Nejdříve vyberte rostlinu!");
const QString kNothing = QString::fromUtf8("Není co tisknout!");

// Prepares the folder and the fake dialogs for one row. Tests construct it before they open a
// window, so the biotope and the added picture are already on disk when the chapter loads.
struct Env : testing::TheoryEnv {
    QString pdf;
    Env() {
        pdf = f.path("tisk.pdf");
        f.dialogs->printToPdf = pdf;
        // The page size is fixed here, as a printer's default depends on the machine the test runs
        // on.
        f.dialogs->printerSetup = [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::A4)); };
        biotope(QStringLiteral("rybnik"));
        // The name must stay the one that prepare() chooses by its text.
        writeFile("soubory/seznamy/teorie_biotopy.txt", "rybnik\r\n");
        // The leading ".." climbs out of the folder the helper starts from, so that the picture
        // lands among the user's added ones.
        testing::writeItemPicture(f.root(),
                                  "../soubory_uzivatel/pridane_foto/teorie_kvety/buk.jpg");
    }
    void writeFile(const QString& relative, const QByteArray& bytes) const {
        f.writeFile(relative, bytes);
    }
    // What the printout needs on screen before it is asked for.
    void prepare(chapters::TheoryChapter& w, const QString& state) const {
        // An empty state matches none of the branches and leaves the window as it opened.
        if (state == QLatin1String("biotope")) {
            // The option comes first, as it brings up the biotopes from which the line is then
            // chosen.
            w.control<OptionButton>("Option1").click();
            testing::chooseLine(w, QStringLiteral("rybnik"));
        } else if (state == QLatin1String("picture")) {
            auto& list = w.control<FileListBox>("File1");
            // The index is looked up by name, so other pictures in the list would not shift the
            // choice.
            list.setListIndex(list.items().indexOf("buk.jpg"));
        } else if (state == QLatin1String("notes")) {
            // Two blanks around a line break: the text is not empty, though it would be after
            // trimming. A page is expected for it, so the guard must not trim.
            w.control<RichTextBox>("RichTextBox4").setText(QStringLiteral(" \r\n "));
        } else if (state == QLatin1String("no questions")) {
            w.control<RichTextBox>("RichTextBox5").setText(QString());
        }
    }
};

// Sends "tisk" through runCommand and takes any other name as a menu item. A failed QVERIFY
// returns from this helper alone, so the caller still goes on to its own checks.
void run(chapters::TheoryChapter& w, const QString& command) {
    if (command == QLatin1String("tisk"))
        QVERIFY(w.runCommand("tisk"));
    else
        w.control<MenuItem>(command).click();
}

}  // namespace

// Q_OBJECT in a source file needs the .moc include at the end of the file, and that include must
// keep this file's name.
class TheoryPrint : public QObject {
    Q_OBJECT
  private slots:
    // Runs after every row, failed ones too. The row's Env was a local variable and is gone by
    // then, while the windows may still be loaded.
    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    void printouts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");  // the refusal, or none: a page is printed
        QTest::addColumn<QString>("title");
        // Three commands with four cases each give twelve rows; the command goes into the row's
        // name to keep the names apart.
        for (const char* c : {"t_popis", "t_obr", "t_obr_popis"}) {
            // The caption frame waits behind the drawings, so a drawing chapter prints it.
            QTest::addRow("%s, roots, frame behind the drawings", c) << "Form70" << c << ""
                                                                     << ""
                                                                     << "";
            // Every theory chapter speaks of a plant, also where it lists none.
            QTest::addRow("%s, biotopes, nothing chosen", c)
                << "Form122" << c << "" << kChoose << QString::fromUtf8("Vybrat položku");
            QTest::addRow("%s, biotope shown", c) << "Form122" << c << "biotope"
                                                  << ""
                                                  << "";
            // Form82 is the chapter whose picture folder received buk.jpg in Env.
            QTest::addRow("%s, added picture shown", c) << "Form82" << c << "picture"
                                                        << ""
                                                        << "";
        }
        QTest::newRow("tisk checks nothing") << "Form44"
                                             << "tisk"
                                             << ""
                                             << ""
                                             << "";
        QTest::newRow("notes empty") << "Form109"
                                     << "t_poznamky"
                                     << "" << kNothing << QString::fromUtf8("Chybí poznámky");
        QTest::newRow("notes of blanks are printed") << "Form109"
                                                     << "t_poznamky"
                                                     << "notes"
                                                     << ""
                                                     << "";
        // Unlike the notes, the questions come filled, so this row has to empty them first; the
        // row after it prints them as they are.
        QTest::newRow("questions empty")
            << "Form90"
            << "t_otazky"
            << "no questions" << kNothing << QString::fromUtf8("Chybí otázky");
        QTest::newRow("questions") << "Form90"
                                   << "t_otazky"
                                   << ""
                                   << ""
                                   << "";
    }
    void printouts() {
        QFETCH(QString, window);
        QFETCH(QString, command);
        QFETCH(QString, state);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Env e;
        chapters::TheoryChapter& w = openTheoryScreen(window);
        e.prepare(w, state);
        // What was said while the screen was being prepared does not count. The dialog counter is
        // not reset, so the 1 expected below also shows that no printer dialog came up earlier.
        e.f.dialogs->messages.clear();
        run(w, command);
        if (text.isEmpty()) {
            QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join('|')));
            QCOMPARE(e.f.dialogs->printerDialogs, 1);
            // QFileInfo gives size 0 for an absent file, so this line checks both that the PDF
            // exists and that it holds something.
            QVERIFY(QFileInfo(e.pdf).size() > 0);
        } else {
            // The whole list is compared, so a second message would fail too. It also makes
            // first() below valid, as an empty list would already have ended the test.
            QCOMPARE(e.f.dialogs->texts(), QStringList{text});
            QCOMPARE(e.f.dialogs->messages.first().title, title);
            QCOMPARE(e.f.dialogs->printerDialogs, 0);
            QVERIFY(!QFileInfo::exists(e.pdf));
        }
    }

    void cancelPrintsNothing() {
        Env e;
        chapters::TheoryChapter& w = openTheoryScreen("Form122");
        e.prepare(w, "biotope");
        // The queued answer stands for Cancel in the printer dialog. The biotope was chosen
        // before, as otherwise the guard would refuse and the dialog would never be reached.
        e.f.dialogs->printerAnswers << false;
        run(w, "t_obr_popis");
        QCOMPARE(e.f.dialogs->texts(), QStringList{QString::fromUtf8("Tisk byl stornován!")});
        QCOMPARE(e.f.dialogs->messages.first().title, QStringLiteral("Storno"));
        QVERIFY(!QFileInfo::exists(e.pdf));
    }
};

QTEST_MAIN(TheoryPrint)
#include "test_theory_print.moc"
