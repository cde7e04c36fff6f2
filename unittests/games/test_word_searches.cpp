// The word searches: the play of the cells, and both grids played to their end.

#include <QtTest>

#include "common/text_file.h"
#include "content/card.h"
#include "content/game_content.h"
#include "core/history.h"
#include "core/plant_catalogue.h"
#include "games/menu/game_random.h"
#include "games/wordsearch/word_search.h"
#include "games/wordsearch/word_search_window.h"
#include "support/fixture.h"
#include "support/image_difference.h"
#include "ui/forms.h"

using games::CellState;
using testing::Fixture;

namespace {

// Two crossing words on a 3 × 3 grid: a row (cells 1, 2, 3) tested on its other cells, and
// a column (2, 5, 8) in whole-word rows 2 and 3; cell 2 tests the row first.
const games::SearchPuzzle kSmall = {
    .columns = 3,
    .cells = 9,
    .words = {{{1, 2, 3}, "row"}, {{2, 5, 8}, "column"}},
    .shared = {{2, {0, 1}}},
    .wholeWordRows = {2, 3},
};

// Plays the clicks in order on a fresh copy of the small grid and hands back the resulting state.
// What each click returned is dropped here, so a test that checks a returned list makes that last
// click itself.
games::WordSearch played(const QList<int>& clicks) {
    games::WordSearch s(kSmall);
    for (int c : clicks) s.click(c);
    return s;
}

}  // namespace

// QtTest runs init() before and cleanup() after each test and each data row, so a window, dialog
// or catalogue from one row never reaches the next. A slot ending in _data supplies the rows for
// the slot of the same name without the ending.
class WordSearches : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
        content::writeGameContent(f_->root(), true);
        // QImage leaves these pixels unset, so tests may rely on the pictures being there and on
        // their size, not on their colours.
        for (const char* p : {"soubory/pozadi_9.jpg", "soubory/43_bunka.jpg", "soubory/pozadi.jpg"})
            content::writePicture(f_->path(p), QImage(20, 20, QImage::Format_RGB32));
        // All the plant lists exist but are empty. A test that fills a single list thereby decides
        // which plants can be drawn, whatever the others are called.
        for (const QString& file : core::plantCatalogueFiles())
            f_->writeFile("soubory/seznamy/" + file, QByteArray());
    }
    void cleanup() {
        // The random source is global and would outlive the test that fixed it; the empty function
        // takes that fixed source away again.
        games::setGameRandomSource({});
        // Without this, the assignment in init() would build the next Fixture while the old one
        // was still alive.
        f_.reset();
    }

    // Which words are found after the clicks, and what state cell 2 is left in.
    void play_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("column");
        QTest::addColumn<CellState>("shared");
        // The click on 3 looks at the row's other cells, 1 and 2, finds both marked and completes
        // the row. Cell 2 turns to Found with it, while the column still lacks 5 and 8.
        QTest::newRow("in order") << QList<int>{1, 2, 3} << true << false << CellState::Found;
        QTest::newRow("backwards") << QList<int>{3, 2, 1} << true << false << CellState::Found;
        QTest::newRow("from the middle")
            << QList<int>{2, 3, 1} << true << false << CellState::Found;
        // A click on a marked cell that completes nothing takes the mark away, so an even number
        // of clicks ends Unmarked and an odd number Marked, as the next row shows.
        QTest::newRow("unmark") << QList<int>{2, 2} << false << false << CellState::Unmarked;
        QTest::newRow("mark again") << QList<int>{2, 2, 2} << false << false << CellState::Marked;
        // Cell 2 is already Found through the row when 5 and 8 are clicked. The column is
        // completed all the same, so a found cell must count like a marked one when a crossing
        // word is tested.
        QTest::newRow("crossing lends its cell")
            << QList<int>{1, 2, 3, 5, 8} << true << true << CellState::Found;
        // With 1, 3, 5 and 8 marked, cell 2 is the last gap in both words. The test of the column
        // must therefore still run after the row has been found.
        QTest::newRow("one click finds both")
            << QList<int>{1, 3, 5, 8, 2} << true << true << CellState::Found;
        // The same four cells without the shared one: neither word is complete, and cell 2 was
        // never touched.
        QTest::newRow("gaps find nothing")
            << QList<int>{1, 3, 5, 8} << false << false << CellState::Unmarked;
    }
    void play() {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, row);
        QFETCH(bool, column);
        QFETCH(CellState, shared);
        const games::WordSearch s = played(clicks);
        // Words are numbered from 0 in the order of kSmall.words, so 0 is the row and 1 the
        // column, while cells are numbered from 1.
        QCOMPARE(s.isFound(0), row);
        QCOMPARE(s.isFound(1), column);
        QCOMPARE(s.state(2), shared);
    }

    // Row 1 of the grid is not among wholeWordRows, so a click there looks at the word's other
    // cells and not at the clicked one. The two halves show that rule before and after the word is
    // found.
    void otherCellsTestRefindsOnAFoundCell() {
        games::WordSearch s = played({1, 2});
        s.click(1);  // unmarks 1
        // Cell 3 becomes marked, but of its other cells only 2 still is, so no word comes back.
        QCOMPARE(s.click(3), std::vector<int>{});
        games::WordSearch t = played({1, 2, 3});
        // The list names the words this click completes, not only new ones: whoever acts on it
        // must cope with the same number coming twice.
        QCOMPARE(t.click(1), std::vector<int>{0});  // the others are found: found again
        QCOMPARE(t.state(1), CellState::Found);
    }

    // Whole-word test: a found cell emptied stays empty, the word stays found; the next click
    // marks it and finds the word again.
    void wholeWordCellEmpties() {
        games::WordSearch s = played({2, 5, 8});
        QVERIFY(s.isFound(1));
        // Cell 8 lies in row 3, a whole-word row. The click empties it first and then tests 2, 5
        // and 8 together, so the word fails on the clicked cell itself.
        QCOMPARE(s.click(8), std::vector<int>{});
        QCOMPARE(s.state(8), CellState::Unmarked);
        QVERIFY(s.isFound(1));
        QCOMPARE(s.click(8), std::vector<int>{1});
        QCOMPARE(s.state(5), CellState::Found);
    }

    // Cell 4 belongs to neither word. Unlike a mark, a trap does not toggle: the second click must
    // leave it as it is.
    void trapTwice() {
        games::WordSearch s(kSmall);
        s.click(4);
        QCOMPARE(s.state(4), CellState::Trapped);
        s.click(4);
        QCOMPARE(s.state(4), CellState::Trapped);
    }

    // The plant cell: every word found opens the message stage once, at the next tick; the
    // surnames open the covers.
    void plantCellToTheEnd() {
        ui::Form& w = ui::forms().show("Form111");
        QCOMPARE(core::history::entries().last(), QStringLiteral("111"));
        // show() returns the general form type. The cast is unchecked and holds only while Form111
        // is built as a WordSearchWindow.
        auto& search = static_cast<games::WordSearchWindow&>(w);
        // The test ticks the timer by hand, so it does not wait for the interval and can look at
        // the window between two ticks.
        auto& poll = w.timer("Timer2");
        QCOMPARE(poll.Interval(), 500);
        const auto& words = search.play().puzzle().words;
        for (size_t i = 0; i < words.size(); ++i) {
            for (int c : words[i].cells)
                if (search.play().state(c) == CellState::Unmarked) search.cell(c).click();
            QVERIFY(w.control<ui::Label>(words[i].marker).Visible());
            // Ticks between the words must not open the message stage early. The tick after the
            // last word is left out here, because it is the one that opens the stage and is
            // watched below.
            if (i + 1 < words.size()) {
                poll.tick();
                QVERIFY(!w.control<ui::CommandButton>("Command1").Visible());
            }
        }
        QCOMPARE(search.cell(1).BackColor(), games::WordSearchWindow::foundColor());
        // A running timer can fire again while a message box is open. This handler tries that from
        // inside the dialog: the tick must be refused, otherwise a second message would be stacked
        // on the first.
        f_->dialogs->whileShown = [&](const ui::Message&) { QVERIFY(!poll.tick()); };
        poll.tick();
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Hotovo"));
        QVERIFY(w.control<ui::TextBox>("Text104").Visible());
        // The stage opens once, so the polling has to stop with it.
        QVERIFY(!poll.Enabled());

        auto& check = w.control<ui::CommandButton>("Command1");
        w.control<ui::TextBox>("Text105").setText(QStringLiteral("Morvaně"));
        // Both entries are judged by the same click but each on its own: Frame3 goes while Frame4
        // stays. Before the second check only the letter case of Text104 changes, and that is
        // enough to take Frame4 away.
        w.control<ui::TextBox>("Text104").setText(QStringLiteral("HOOGSTRELEN"));
        check.click();
        QVERIFY(w.control<ui::Frame>("Frame2").Visible());
        QVERIFY(!w.control<ui::Frame>("Frame3").Visible());
        QVERIFY(w.control<ui::Frame>("Frame4").Visible());
        w.control<ui::TextBox>("Text104").setText(QStringLiteral("hoogstrelen"));
        check.click();
        QVERIFY(!w.control<ui::Frame>("Frame4").Visible());
        QCOMPARE(f_->dialogs->beeps, 2);
    }

    // The words' cells spell the words on the grid, and the leftover letters the message.
    void gridsSpell_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("leftover");
        // The words are compared as a list, so they must stand in the order of the puzzle's words,
        // and the leftover letters in the order of the cell numbers.
        QTest::newRow("plant cell")
            << "Form111" << QStringList{"JADÉRKO",  "VAKUOLA",    "STĚNA",      "JÁDRO",
                                        "BUŇKA",    "RIBOZOMY",   "PLETIVO",    "ORGÁN",
                                        "MEMBRÁNA", "CYTOPLAZMA", "ORGANISMUS", "RETIKULUM"}
            << "HOOGSTRELENAMORVANĚ";
        // The three sentences run through each other; two cells of PALEOFLAVINKA show the letters
        // of the words crossing it.
        QTest::newRow("plant science")
            << "Form128" << QStringList{"ANATOMIE",   "BIOCHEMIE",     "CYTOLOGIE",  "DENDROLOGIE",
                                        "EKOLOGIE",   "FYZIOLOGIE",    "GENETIKA",   "HISTOLOGIE",
                                        "MORFOLOGIE", "PALEOFLAAIIKA", "SYSTEMATIKA"}
            << "FFLOATVINOSKYANJTIÉNÝZMANÁZAVSEIMFMYITOLOGLIESTUDUJAEFLÓRUNEBOLIRCOSTELINY";
    }
    void gridsSpell() {
        QFETCH(QString, form);
        QFETCH(QStringList, words);
        QFETCH(QString, leftover);
        // One plant in the lists, its photo on disk and a fixed draw let Form128 open without a
        // message or an end of the program; the same preparation serves both rows.
        games::setGameRandomSource([] { return 0.0; });
        f_->writeFile("soubory/seznamy/mechorosty.txt", "buk\r\n");
        content::writePicture(f_->path("soubory/buk.jpg"), QImage(20, 20, QImage::Format_RGB32));
        auto& search = static_cast<games::WordSearchWindow&>(ui::forms().show(form));
        const auto& puzzle = search.play().puzzle();
        QStringList spelt;
        for (const auto& w : puzzle.words) {
            QString word;
            // A word's cells are listed in reading order, so joining their letters spells it
            // whichever way it runs on the grid. A cell shared by two words gives its letter to
            // both.
            for (int c : w.cells) word += search.cell(c).Text();
            spelt << word;
        }
        QCOMPARE(spelt, words);
        QString rest;
        // Cell numbers start at 1, so the last one is puzzle.cells itself. Letters of word cells
        // are left out, even where two words share them.
        for (int c = 1; c <= puzzle.cells; ++c)
            if (!search.play().isWordCell(c)) rest += search.cell(c).Text();
        QCOMPARE(rest, leftover);
    }

    // Opened from the main menu's games menu, each word search has its border, and Esc leads
    // back to the games menu: through "> Zábava <" in the plant cell, through "<<- Zpět" in plant
    // science.
    void frameAndEsc_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<ui::BorderStyle>("border");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QStringList>("history");
        // The expected histories differ: leaving the plant cell adds a second 24 after 111, while
        // plant science ends with 2 and 24 and no trace of its own number.
        QTest::newRow("plant cell") << "Form111"
                                    << "Command9" << ui::BorderStyle::Sizable << "Command2"
                                    << QStringList{"2", "24", "111", "24"};
        QTest::newRow("plant science")
            << "Form128"
            << "Command10" << ui::BorderStyle::Fixed << "Command4" << QStringList{"2", "24"};
    }
    void frameAndEsc() {
        QFETCH(QString, form);
        QFETCH(QString, menuButton);
        QFETCH(ui::BorderStyle, border);
        QFETCH(QString, cancel);
        QFETCH(QStringList, history);
        games::setGameRandomSource([] { return 0.0; });
        f_->writeFile("soubory/seznamy/mechorosty.txt", "buk\r\n");
        content::writePicture(f_->path("soubory/buk.jpg"), QImage(20, 20, QImage::Format_RGB32));
        ui::forms().show("Form2").control<ui::CommandButton>("Command17").click();
        ui::forms().get("Form24").control<ui::CommandButton>(menuButton).click();
        testing::settle();
        ui::Form& w = ui::forms().get(form);
        QCOMPARE(w.borderStyle(), border);
        QCOMPARE(w.cancelButton(), &w.control<ui::CommandButton>(cancel));
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // window is activated before the focus is set and the key sent.
        QApplication::setActiveWindow(w.window());
        // Command3 is the cancel button in neither row, so Esc has to find its way from another
        // control to the right button.
        w.control<ui::CommandButton>("Command3").SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        testing::settle();
        // The window must be unloaded, not merely hidden behind the menu.
        QVERIFY(!ui::forms().isLoaded(form));
        QVERIFY(ui::forms().get("Form24").isVisible());
        // Joined into one string, both whole histories appear in the message if the comparison
        // fails.
        QCOMPARE(core::history::entries().join(' '), history.join(' '));
    }

    // Plant science: the background covers the whole window whatever the picture's own size, and
    // "Kontrola" lights up in the colour of the games.
    void plantScienceLook() {
        games::setGameRandomSource([] { return 0.0; });
        f_->writeFile("soubory/seznamy/mechorosty.txt", "buk\r\n");
        content::writePicture(f_->path("soubory/buk.jpg"), QImage(20, 20, QImage::Format_RGB32));
        ui::Form& w = ui::forms().show("Form128");
        auto& page = w.control<ui::PictureBox>("Picture9");
        QVERIFY(page.hasPicture());
        // The background pictures written by init() are only 20 × 20, so a picture as large as the
        // page must have been scaled to it.
        QCOMPARE(page.Picture().size(), page.size());
        QVERIFY(page.height() >= w.client()->height());
        QVERIFY(page.width() >= w.client()->width());
        auto& check = w.control<ui::CommandButton>("Command2");
        // The event is sent straight to the button, which handles it before sendEvent() returns;
        // no real pointer is needed and the colour can be read at once.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(check.widget(), &enter);
        QCOMPARE(check.BackColor(), ui::rgb(200, 0, 120));
    }

    // The cells draw their panels from pictures kept for their size, state and colours: a
    // cell of every colour the play gives, and the one with the focus, looks as the style
    // itself draws it (within one step of a colour, where the rounded corners blend).
    void cellsLookAsTheStyleDrawsThem_data() {
        QTest::addColumn<QColor>("back");
        QTest::addColumn<bool>("focused");
        QTest::newRow("unmarked") << games::WordSearchWindow::unmarkedColor() << false;
        QTest::newRow("marked") << games::WordSearchWindow::markedColor() << false;
        QTest::newRow("found") << games::WordSearchWindow::foundColor() << false;
        QTest::newRow("trapped") << QColor(Qt::black) << false;
        QTest::newRow("message") << QColor(255, 255, 0) << false;
        QTest::newRow("focused") << games::WordSearchWindow::unmarkedColor() << true;
    }
    // Grabs the cell twice, first with its own style, which uses the kept pictures, then with the
    // program's style, and compares the two images pixel by pixel.
    void cellsLookAsTheStyleDrawsThem() {
        QFETCH(QColor, back);
        QFETCH(bool, focused);
        ui::Form& w = ui::forms().show("Form111");
        auto& cell = static_cast<games::WordSearchWindow&>(w).cell(5);
        cell.setBackColor(back);
        if (focused) {
            w.window()->activateWindow();
            // A widget has the focus only in an active window, and activation may take a while, so
            // the test waits for both before it grabs.
            QVERIFY(QTest::qWaitForWindowActive(w.window()));
            cell.SetFocus();
            QTRY_VERIFY(cell.hasFocus());
        }
        const QImage kept = cell.grab().toImage();
        QStyle* own = cell.style();
        // If the cell had no style of its own, both grabs would come from the same style and the
        // comparison would prove nothing.
        QVERIFY(own != QApplication::style());
        cell.setStyle(nullptr);  // the program's style, drawing the panel itself
        const QImage drawn = cell.grab().toImage();
        // setStyle() does not take ownership, so the saved pointer is still valid. It is put back
        // before the checks, because a failed check leaves the function at once.
        cell.setStyle(own);
        QCOMPARE(kept.size(), drawn.size());
        const int most = testing::largestDifference(kept, drawn);
        QVERIFY2(most <= 1, qPrintable(QStringLiteral("differs by %1").arg(most)));
        // The same look again from the kept picture.
        QCOMPARE(cell.grab().toImage(), kept);
    }

    void plantCellTrap() {
        ui::Form& w = ui::forms().show("Form111");
        auto& search = static_cast<games::WordSearchWindow&>(w);
        // Cell 100 is in no word. Its state does not change at the second click, yet the message
        // must come again, hence two messages. The letter disappears as the cell turns black.
        search.cell(100).click();
        search.cell(100).click();
        QCOMPARE(f_->dialogs->messages.size(), 2);
        QCOMPARE(f_->dialogs->messages[1].text,
                 QStringLiteral("Smůla! Označil(a) jsi špané políčko."));
        QCOMPARE(search.cell(100).Text(), QString());
        QCOMPARE(search.cell(100).BackColor(), QColor(Qt::black));
    }

    // The plant science grid: the photo of a drawn plant, empty lines never drawn.
    void plantScienceToTheEnd() {
        f_->writeFile("soubory/seznamy/mechorosty.txt", "\r\nbuk\r\n\r\n");
        content::writePicture(f_->path("soubory/buk.jpg"), QImage(20, 20, QImage::Format_RGB32));
        // A value near the top of the range would expose empty lines being counted: of the lines
        // "", "buk" and "", a draw of int(0.99 × 3) = 2 would take the empty last one.
        games::setGameRandomSource([] { return 0.99; });
        ui::Form& w = ui::forms().show("Form128");
        QVERIFY(!f_->app->ended());
        auto& search = static_cast<games::WordSearchWindow&>(w);
        // The caption is filled in at opening, although the label stays hidden until the answers
        // are right, as the end of this test checks.
        QCOMPARE(w.control<ui::Label>("Label1").Caption(), QStringLiteral("Na obrázku je: buk"));
        search.cell(2).click();
        QCOMPARE(f_->dialogs->messages.last().text,
                 QStringLiteral("Smůla! Označil(a) jsi špané políčko."));
        // The two trap messages differ only in their last character, a full stop and an
        // exclamation mark, so the texts are compared exactly.
        search.cell(4).click();
        QCOMPARE(f_->dialogs->messages.last().text,
                 QStringLiteral("Smůla! Označil(a) jsi špané políčko!"));
        for (const auto& word : search.play().puzzle().words)
            for (int c : word.cells)
                if (search.play().state(c) == CellState::Unmarked) search.cell(c).click();
        QVERIFY(w.control<ui::PictureBox>("Picture12").Visible());
        // As in the plant cell, the tick after the last word opens the message stage. Cell 1
        // disappears, cell 6 turns yellow, and cell 2 keeps the black of its trap.
        w.timer("Timer2").tick();
        QVERIFY(!w.control<ui::PictureBox>("Picture12").Visible());
        QVERIFY(!search.cell(1).Visible());
        QCOMPARE(search.cell(6).BackColor(), QColor(255, 255, 0));
        QCOMPARE(search.cell(2).BackColor(), QColor(Qt::black));
        QVERIFY(w.control<ui::Frame>("Frame2").Visible());
        w.control<ui::TextBox>("Text170").setText(
            QStringLiteral("flavinka jiným názvem fytologie studuje flóru neboli rostliny"));
        w.control<ui::TextBox>("Text171").setText(QStringLiteral("asimilace"));
        w.control<ui::TextBox>("Text172").setText(QStringLiteral("fotosyntéza"));
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(f_->dialogs->messages.last().style, int(ui::vbExclamation));
        QVERIFY(!w.control<ui::Label>("Label1").Visible());
        // Only the two words change places between the checks, while Text170 stays as it is, so
        // each word counts only in its own box.
        w.control<ui::TextBox>("Text171").setText(QStringLiteral("fotosyntéza"));
        w.control<ui::TextBox>("Text172").setText(QStringLiteral("asimilace"));
        w.control<ui::CommandButton>("Command2").click();
        QVERIFY(w.control<ui::Label>("Label1").Visible());
    }

    // A catalogue of empty lines only: no plant to draw, said once; the grid still plays.
    void plantScienceEmptyCatalogue() {
        // The other lists are the empty files from init(), so no list holds a name. Unlike a
        // missing photo, this must not end the program.
        f_->writeFile("soubory/seznamy/mechorosty.txt", "\r\n\r\n");
        ui::Form& w = ui::forms().show("Form128");
        QVERIFY(!f_->app->ended());
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].text,
                 QStringLiteral("Seznam rostlin je neúplný! Zkontrolujte instalaci seznamů v "
                                "adresáři programu."));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbCritical));
        QCOMPARE(w.control<ui::Label>("Label1").Caption(), QString());
    }

    // The only name in the lists is "jedle", so it is drawn without fixing the random source, and
    // no picture of that name exists. The fixture records the end of the program instead of the
    // test being ended by it.
    void plantScienceMissingPhotoStops() {
        f_->writeFile("soubory/seznamy/dřeviny.txt", "jedle\r\n");
        ui::forms().show("Form128");
        QVERIFY(f_->app->ended());
    }

    // A drawn line that is no file name counts as a missing photo, even where the path it makes
    // leads to a picture outside the content tree.
    void plantScienceNameLeavingTheFolderStops_data() {
        QTest::addColumn<QString>("line");
        // Put between "soubory/" and ".jpg", this line gives "soubory/../...jpg", which is the
        // file "...jpg" beside the content folder.
        QTest::newRow("../..") << "../..";
        QTest::newRow("up to the application folder") << "../tajné";
        QTest::newRow("backslashes") << "..\\tajné";
        QTest::newRow("a folder in the name") << "mini/tajné";
        QTest::newRow("a control character") << "tajné\x01";
    }
    void plantScienceNameLeavingTheFolderStops() {
        QFETCH(QString, line);
        // A red picture waits at each place the lines could lead to, with backslashes read as
        // slashes. A refusal therefore comes from the name and not from a file that happens to be
        // absent.
        QImage red(20, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        for (const char* p :
             {"tajné.jpg", "...jpg", "soubory/mini/tajné.jpg", "soubory/tajné\x01.jpg"})
            content::writePicture(f_->path(QString::fromUtf8(p)), red);
        common::writeLines(f_->path("soubory/seznamy/mechorosty.txt"), {line});
        ui::Form& w = ui::forms().show("Form128");
        QVERIFY(f_->app->ended());
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(f_->dialogs->messages[0].text,
                 QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři "
                                "programu."));
        QVERIFY(!w.control<ui::PictureBox>("Picture1").hasPicture());
        QCOMPARE(w.control<ui::Label>("Label1").Caption(), QString());
    }

  private:
    std::unique_ptr<Fixture> f_;
};

// Supplies main() with the application object the windows need. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(WordSearches)
#include "test_word_searches.moc"
